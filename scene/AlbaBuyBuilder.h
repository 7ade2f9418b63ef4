// Builds the worker panel of the main menu: eleven worker slots in a row over the menu's buttons.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

class AlbaBuy;

AlbaBuy* BuildAlbaBuy(engine::Runtime& runtime, engine::GameObject* panelMenu);
