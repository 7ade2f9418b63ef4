// Builds the click-mission card beside the tap area: the worker's icon, the reward, the tap counter over
// its fill bar, the two booster buttons and the booster's timer.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

class ClickMission;

ClickMission* BuildClickMission(engine::Runtime& runtime, engine::GameObject* tap);
