/*
 * Brings the screens up in a fixed order and keeps the currency read-outs current. Awake only
 * registers the object and listens for loaded scenes; Init later looks up the menu, starts the
 * screens and subscribes to currency changes. OnDestroy takes both listeners off again, as they
 * capture this object.
 */
#include "ui/UIManager.h"

#include <string>

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "play/Click.h"
#include "screens/MainMenu.h"
#include "ui/Popups.h"

void UIManager::Awake() {
    SetWantsUpdate(false);
    RegisterSingleton();
    _sceneListener = GetRuntime().Scenes().sceneLoaded.AddListener([this](const std::string&) {
        // A second manager that is not the registered instance leaves the layers alone.
        if (Instance() == this) {
            BringOverlaysToFront();
        }
    });
}

void UIManager::BringOverlaysToFront() {
    // The order of the list matters: each layer in turn becomes the last sibling, so the later
    // ones end up above the earlier. A layer with another parent is skipped.
    for (engine::GameObject* layer :
         {_uiParticleParent, _popups ? &_popups->Owner() : nullptr, _loadingBlind}) {
        if (layer != nullptr && layer->Parent() == &Owner()) {
            layer->SetAsLastSibling();
        }
    }
}

void UIManager::OnDestroy() {
    GetRuntime().Scenes().sceneLoaded.RemoveListener(_sceneListener);
    GameManager* game = GameManager::Instance();
    // The game manager may already be gone at this point, and an id of 0 means Init never
    // subscribed.
    if (game != nullptr && _manaListener != 0) {
        game->manaChanged.RemoveListener(_manaListener);
    }
}

void UIManager::Init() {
    if (_mainMenu == nullptr) {
        FindMainMenu();
    }
    if (_mainMenu != nullptr) {
        _mainMenu->Init();
    }
    if (_popups != nullptr) {
        _popups->Init();
    }
    if (_click != nullptr) {
        _click->Init();
    }
    if (_mainMenu != nullptr) {
        _mainMenu->SetMenuOnOff(false);
    }
    // Every later change of either currency reaches the read-outs through the game manager.
    GameManager* game = GameManager::Instance();
    // The id doubles as a flag, so a repeated Init does not subscribe twice.
    if (game != nullptr && _manaListener == 0) {
        _manaListener = game->manaChanged.AddListener([this] { ManaTextUpdate(); });
    }
    // The listener reports changes only, so the starting amounts are written here.
    ManaTextUpdate();
}

// Found by name: the controller's class belongs to a folder above this one.
bool UIManager::IsTutorialShown() const {
    return GetRuntime().Find("//" + std::string(TUTORIAL_OBJECT)) != nullptr;
}

void UIManager::FindMainMenu() {
    engine::Runtime& runtime = GetRuntime();
    engine::GameObject* menu = runtime.Find(MAIN_MENU_OBJECT);
    if (menu == nullptr) {
        menu = runtime.Find("//" + std::string(MAIN_MENU_OBJECT));
    }
    // The component may sit on a child of the named object. If none is found, the error is logged
    // and Init goes on without a menu.
    _mainMenu = menu != nullptr ? menu->GetComponentInChildren<MainMenu>() : nullptr;
    if (_mainMenu == nullptr) {
        runtime.Log().Error("the scene has no main menu named " + std::string(MAIN_MENU_OBJECT));
    }
}

void UIManager::ManaTextUpdate() {
    const Save* save = Save::Instance();
    if (save == nullptr) {
        return;
    }
    const std::string unit = GameServices::Localization().Get(UNIT_TERM);
    if (txt_mana != nullptr) {
        txt_mana->SetText(std::to_string(save->Mana()) + unit);
    }
    if (txt_goldenMana != nullptr) {
        txt_goldenMana->SetText(std::to_string(save->GoldenMana()) + unit);
    }
}
