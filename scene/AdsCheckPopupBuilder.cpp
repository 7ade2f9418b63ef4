/*
 * Assembles a dialog from an icon, a description, a banner and two buttons under the object that
 * owns the popup opener, and stores it in that opener's _adsCheckPopup. The AdsCheckPopup
 * component sits on the dialog itself and keeps pointers to the icon, the description and the
 * banner; both buttons call back into it.
 */
#include "scene/AdsCheckPopupBuilder.h"

#include <string_view>

#include "ads/AdsCheckPopup.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "scene/Layout.h"
#include "ui/Popups.h"

namespace {

using namespace ui_layout;

constexpr std::string_view WATCH_TERM = "WatchAd";
constexpr std::string_view CANCEL_TERM = "Cancel";
constexpr std::string_view BANNER_TERM = "AdsBanner";

}  // namespace

void BuildAdsCheckPopup(engine::Runtime& runtime, Popups& popups) {
    engine::GameObject* dialog = Dialog(runtime, "_adsCheckPopup", &popups.Owner(), DIALOG_SIZE);
    auto* popup = dialog->AddComponent<AdsCheckPopup>();
    engine::GameObject* icon =
        Node(runtime, "img_titleIcon", dialog, {0.5f, 1.0f}, {0.0f, -10.0f}, {140.0f, 140.0f});
    popup->img_titleIcon = AddImage(icon, "icon_ads", PLAIN_TINT, false);
    popup->img_titleIcon->preserveAspect = true;
    engine::GameObject* body =
        Node(runtime, "txt_description", dialog, CENTER, {0.0f, 40.0f}, {860.0f, 200.0f});
    // No wording is set here; the component reaches the label through this field.
    popup->txt_description = AddText(body, "", DIALOG_FONT_SIZE, TEXT_DARK);
    engine::GameObject* banner = Node(runtime, "_adsBanner", dialog, CENTER, {0.0f, -70.0f}, {620.0f, 64.0f});
    AddImage(banner, "panel_dark", NOTICE_TINT, false);
    TermLabel(runtime, "txt_banner", banner, BANNER_TERM, 32, TEXT_LIGHT);
    popup->_adsBanner = banner;
    // The two buttons share one height and mirror each other around the dialog's middle: watching
    // at minus DIALOG_BUTTON_X, cancelling at plus.
    AddButton(runtime, "btn_showAd", dialog, {-DIALOG_BUTTON_X, DIALOG_BUTTON_Y}, DIALOG_BUTTON_SIZE,
              "button", CONFIRM_TINT, WATCH_TERM)
        ->onClick.AddListener([popup] { popup->OnClickShowAd(); });
    AddButton(runtime, "btn_cancel", dialog, {DIALOG_BUTTON_X, DIALOG_BUTTON_Y}, DIALOG_BUTTON_SIZE, "button",
              CANCEL_TINT, CANCEL_TERM)
        ->onClick.AddListener([popup] { popup->OnClickRemovePopup(); });
    popups._adsCheckPopup = dialog;
}
