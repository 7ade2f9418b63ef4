// Builds the achievement popup "_achievementPopup" (a row per ladder) and the main screen's achievement
// button "btn_achievement" with its marker.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine
class Popups;

void BuildAchievementPopup(engine::Runtime& runtime, Popups& popups);
void BuildAchievementButton(engine::Runtime& runtime, engine::GameObject* ui);
