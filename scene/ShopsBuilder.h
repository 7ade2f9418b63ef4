// Builds the five asset shops of the menu panel, one layout for every sellable kind of the asset-kind
// table: the rows, the footer of totals and the sell-all button, and hands each to the menu panel.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine
class PanelMenu;

void BuildShops(engine::Runtime& runtime, engine::GameObject* menuPanel, PanelMenu& panelMenu);
