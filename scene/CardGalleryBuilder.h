// Builds the story gallery "CardGallery" of the main menu: a row of small cards per kind of story, each
// opening its set; which ones show is the gallery's own rule.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine
class PanelMenu;

void BuildCardGallery(engine::Runtime& runtime, engine::GameObject* menuPanel, PanelMenu& panelMenu);
