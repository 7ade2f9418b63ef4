/*
 * Creates the two objects that carry the account and cloud-save components, and separately the
 * popup through which the player saves, restores or retries the login. The popup's buttons only
 * forward clicks to CloudSavePopup, which also receives pointers to the time text, the two action
 * buttons and the retry button.
 */
#include "scene/CloudBuilder.h"

#include <string_view>

#include "cloud/AccountManager.h"
#include "cloud/CloudSavePopup.h"
#include "cloud/CloudSaving.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "scene/Layout.h"
#include "ui/FunctionCheckPopup.h"
#include "ui/Popups.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr std::string_view TITLE_TERM = "CloudSave_Title";
constexpr std::string_view SAVE_TERM = "CloudSave_Upload";
constexpr std::string_view LOAD_TERM = "CloudSave_Restore";
constexpr std::string_view TRY_LOGIN_TERM = "CloudSave_TryLogin";
constexpr Vec2 ACTION_SIZE{420.0f, 130.0f};
constexpr float ACTION_Y = -120.0f;
// Half the button width is 210, so the two buttons span 40 to 460 on either side and leave 80
// between them.
constexpr float ACTION_X = 250.0f;

}  // namespace

void BuildCloud(Runtime& runtime) {
    runtime.CreateObject("AccountManager")->AddComponent<AccountManager>();
    runtime.CreateObject("CloudSaving")->AddComponent<CloudSaving>();
}

void BuildCloudSavePopup(Runtime& runtime, Popups& popups) {
    GameObject* panel = Dialog(runtime, "_cloudSavePopup", &popups.Owner(), PANEL_SIZE);
    auto* popup = panel->AddComponent<CloudSavePopup>();
    GameObject* title = Node(runtime, "txt_title", panel, {0.5f, 1.0f}, {0.0f, -90.0f}, {900.0f, 110.0f});
    TermText(title, TITLE_TERM, 64, TEXT_DARK)->bold = true;
    GameObject* time = Node(runtime, "txt_saveTime", panel, CENTER, {0.0f, 110.0f}, {1200.0f, 120.0f});
    // Shows the placeholder for a missing time until the popup writes a real one, shrunk to stay
    // on one line.
    popup->txt_saveTime = ShrinkToLine(AddText(time, CloudSavePopup::NO_TIME_TEXT, 48, TEXT_DARK));
    popup->btn_save = AddButton(runtime, "btn_save", panel, {-ACTION_X, ACTION_Y}, ACTION_SIZE, "button",
                                CONFIRM_TINT, SAVE_TERM);
    popup->btn_save->onClick.AddListener([popup] { popup->OnClickSave(); });
    popup->btn_load = AddButton(runtime, "btn_load", panel, {ACTION_X, ACTION_Y}, ACTION_SIZE, "button",
                                NEUTRAL_TINT, LOAD_TERM);
    popup->btn_load->onClick.AddListener([popup] { popup->OnClickLoad(); });
    engine::Button* retry = AddButton(runtime, "_tryLoginBtn", panel, {0.0f, -310.0f}, ACTION_SIZE, "button",
                                      CANCEL_TINT, TRY_LOGIN_TERM);
    retry->onClick.AddListener([popup] { popup->OnClickTryLogin(); });
    // Hidden from the start, so the popup has to switch it on through the pointer stored below
    // when a login retry is wanted.
    retry->Owner().SetActive(false);
    popup->_tryLoginBtn = &retry->Owner();
    AddCloseButton(runtime, panel, PANEL_SIZE);
    popups._cloudSavePopup = panel;
    // The restore asks its question in the function check popup, which must draw over this one.
    if (popups._functionCheckPopup != nullptr) {
        // Needs the function check popup to exist already. If it is built after this call, the
        // pointer is still null here and the order is left alone.
        popups._functionCheckPopup->Owner().SetAsLastSibling();
    }
}
