// The main menu's toggle: opens and closes the menu panel through the popup stack, keeps the open
// button and its finger hint, and marks the open button once a second when something can be bought.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

class PanelMenu;

class MainMenu : public engine::Component {
public:
    static constexpr float MARK_CHECK_SECONDS = 1.0f;

    // From the UI root's start-up, at every game start.
    void Init();
    void SetMenuOnOff(bool on);
    // The open button and the panel's close button.
    void OnClickMenuOnOff();
    // The menu panel went hidden, however that happened.
    void SetMenuOffFromRemovePopup();
    void OnClickSaveMode();

    bool IsOpeningPanel() const { return _bOpeningPanel; }

    // Scene references, set by the scene builder.
    PanelMenu* _panelMenu = nullptr;
    engine::GameObject* _menuOnBtn = nullptr;
    engine::GameObject* _clickFingerOfMenuOnBtn = nullptr;
    engine::GameObject* _exclamationMark = nullptr;

protected:
    void Update() override;

private:
    void SetMenuPanel(bool on);
    static void SetQuickMenuAside(bool aside);

    bool _bOpeningPanel = false;
    float _checkTime = 0.0f;
};
