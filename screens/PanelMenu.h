// The open main menu: one button per screen, each pushing its panel on the popup stack with a title,
// the lock covers' answer, and the hiding of the buttons while a panel is shown.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class AssetPanel;
class MenuBtns;

class PanelMenu : public engine::Component {
public:
    static constexpr float LOCK_MESSAGE_SECONDS = 2.0f;
    static constexpr std::string_view SANTA_TERM = "Santa";
    static constexpr std::string_view ALBA_TERM = "Alba";
    static constexpr std::string_view TREE_DECO_TERM = "TreeDeco";
    static constexpr std::string_view INTERIOR_TERM = "Interior";
    static constexpr std::string_view DEER_TERM = "Deer";
    static constexpr std::string_view HAPPINESS_TERM = "Happiness";
    static constexpr std::string_view FACTORY_TERM = "Factory";
    static constexpr std::string_view STORY_TERM = "Story";
    static constexpr std::string_view LOCK_DES_TERM = "MenuBtnLockDes";
    static constexpr std::string_view ACHIEVEMENT_MESSAGE = "Achievement";

    // Init of the seven panels: Santa, workers, tree decorations, interiors, reindeer, happiness, factories.
    void Init();
    void ShowSanta();
    void ShowAlba();
    void ShowTreeDeco();
    void ShowInterior();
    void ShowDeer();
    void ShowHappiness();
    void ShowFactory();
    void ShowChainStore();
    void ShowCard();
    void SetTitle(std::string_view titleName);
    void SetTitleActvieOff();
    void SetMenuBtnActive(bool on);
    // A lock cover was tapped: tells how many gifts the kind still needs. -1 does nothing.
    void OnClickMenuBtnLock(int index);
    void OnClickAchievement();

    // Scene references, set by the scene builder. Panels whose screens are not built stay empty, and
    // their buttons open nothing.
    MenuBtns* _menuBtns = nullptr;
    AssetPanel* _santaPanel = nullptr;
    AssetPanel* _albaPanel = nullptr;
    AssetPanel* _treeDecoPanel = nullptr;
    AssetPanel* _interiorPanel = nullptr;
    AssetPanel* _deerPanel = nullptr;
    AssetPanel* _happinessPanel = nullptr;
    AssetPanel* _factoryPanel = nullptr;
    AssetPanel* _card = nullptr;
    engine::GameObject* _title = nullptr;
    engine::Text* txt_title = nullptr;

protected:
    void Awake() override { SetWantsUpdate(false); }
    // Closed by the toggle, the back key or a clean of the popup stack alike.
    void OnDisable() override;

private:
    void ShowPanel(AssetPanel* panel, std::string_view titleTerm);
};
