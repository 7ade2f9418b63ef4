// The UI root: holds the top-level screen objects and the two premium-currency read-outs, and brings the
// screen up once the game has started.
#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "platform/engine/Event.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class Click;
class MainMenu;
class QuickMenu;
class GetGoldAds;
class TutorialController;
class Popups;

class UIManager : public Singleton<UIManager> {
public:
    static constexpr std::string_view MAIN_MENU_OBJECT = "MainMenuUI";
    static constexpr std::string_view UNIT_TERM = "unit";
    static constexpr std::string_view TUTORIAL_OBJECT = "_tutorialCtrl";

    // Called once by the game-start event, after the particle and world managers.
    void Init();
    void ManaTextUpdate();
    // Whether the tutorial's controller (the scene object TUTORIAL_OBJECT) is shown; the store, the
    // achievements and the gold offer wait for its end.
    bool IsTutorialShown() const;

    // Scene references, set by the scene builder.
    Popups* _popups = nullptr;
    Click* _click = nullptr;
    // Looked up from the "MainMenuUI" object at Init when the scene left it empty.
    MainMenu* _mainMenu = nullptr;
    // The quick booster menu and the gold-for-ad button arrive with the booster and ad screens.
    QuickMenu* _quickMenu = nullptr;
    GetGoldAds* _getGoldAds = nullptr;
    engine::GameObject* _uiParticleParent = nullptr;
    // Shown while the game loads; the game-start event hides it last.
    engine::GameObject* _loadingBlind = nullptr;
    TutorialController* _tutorialCtrl = nullptr;
    engine::Text* txt_mana = nullptr;
    engine::Text* txt_goldenMana = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindMainMenu();
    // Other builders add their screens under the UI root after it is built; once the scene is complete
    // the particle layer, the popups and the loading cover go back on top, in that order.
    void BringOverlaysToFront();

    engine::Event<>::ListenerId _manaListener = 0;
    engine::Event<const std::string&>::ListenerId _sceneListener = 0;
};
