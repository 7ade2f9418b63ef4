/*
 * Builds the hidden popup that offers a reward either as it is or through the tripled button with
 * the ad icon. The component sits on the full-screen cover and receives the two amount texts,
 * which start empty for it to fill. Both buttons call back into it, and Popups gets the cover.
 */
#include "scene/NonConnectRewardPopupBuilder.h"

#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "rewards/NonConnectRewardPopup.h"
#include "scene/Layout.h"
#include "ui/Popups.h"

namespace {

using engine::GameObject;
using namespace ui_layout;

constexpr std::string_view TITLE_TERM = "NonconnectionRewardTitle";
constexpr std::string_view DESCRIPTION_TERM = "NonconnectionRewardDes";
constexpr std::string_view TAKE_TERM = "GetReward";
constexpr std::string_view TAKE_WITH_ADS_TERM = "GetRewardx3";
constexpr engine::Vec2 TAKE_BUTTON_SIZE{380.0f, 110.0f};
// Used with both signs to mirror the buttons. Each is 380 wide, so they span 25 to 405 units from
// the centre: a gap of 50 between them, and 75 left to the dialog's edge.
constexpr float TAKE_BUTTON_X = 215.0f;

// The button is made without a term because it carries two lines and an icon instead of one
// centred label. The line boxes, 46 high at 22 and -24, meet at -1 without overlapping.
void BuildTripledButton(engine::Runtime& runtime, GameObject* dialog, NonConnectRewardPopup* popup) {
    engine::Button* withAds = AddButton(runtime, "btn_getRewardx3", dialog, {TAKE_BUTTON_X, DIALOG_BUTTON_Y},
                                        TAKE_BUTTON_SIZE, "button", CONFIRM_TINT);
    withAds->onClick.AddListener([popup] { popup->OnClickGetRewardx3(); });
    GameObject* adIcon =
        Node(runtime, "img_ads", &withAds->Owner(), {0.0f, 0.5f}, {50.0f, 0.0f}, {70.0f, 70.0f});
    AddImage(adIcon, "icon_ads", PLAIN_TINT, false)->preserveAspect = true;
    GameObject* upper =
        Node(runtime, "txt_withAds", &withAds->Owner(), CENTER, {30.0f, 22.0f}, {300.0f, 46.0f});
    engine::Text* withAdsText = TermText(upper, TAKE_WITH_ADS_TERM, 30, TEXT_DARK);
    withAdsText->bold = true;
    ShrinkToFit(withAdsText);
    GameObject* amount =
        Node(runtime, "txt_reward3x", &withAds->Owner(), CENTER, {30.0f, -24.0f}, {300.0f, 46.0f});
    popup->txt_reward3x = ShrinkToLine(AddText(amount, "", 32, TEXT_DARK));
}

}  // namespace

void BuildNonConnectRewardPopup(engine::Runtime& runtime, Popups& popups) {
    GameObject* cover = HiddenStretched(runtime, "_nonConnectionRewardPopup", &popups.Owner());
    // Its own dimmer takes the touches: the popup closes only through its two buttons.
    AddImage(cover, "", DIM);
    auto* popup = cover->AddComponent<NonConnectRewardPopup>();
    GameObject* dialog = Node(runtime, "panel", cover, CENTER, {}, DIALOG_SIZE);
    AddImage(dialog, "panel", PANEL_TINT);
    GameObject* title = Node(runtime, "txt_title", dialog, {0.5f, 1.0f}, {0.0f, -60.0f}, {860.0f, 80.0f});
    engine::Text* titleText = TermText(title, TITLE_TERM, 50, TEXT_DARK);
    titleText->bold = true;
    ShrinkToFit(titleText);
    GameObject* description =
        Node(runtime, "txt_description", dialog, CENTER, {0.0f, 110.0f}, {860.0f, 70.0f});
    ShrinkToFit(TermText(description, DESCRIPTION_TERM, 34, TEXT_DARK));
    // The icon ends at x = -275 and the amount's box starts at -260, so a long amount shrinks
    // before it reaches the coin.
    GameObject* icon = Node(runtime, "img_gold", dialog, CENTER, {-330.0f, 10.0f}, {110.0f, 110.0f});
    AddImage(icon, "coin", PLAIN_TINT, false)->preserveAspect = true;
    GameObject* reward = Node(runtime, "txt_reward", dialog, CENTER, {60.0f, 10.0f}, {640.0f, 90.0f});
    popup->txt_reward = ShrinkToLine(AddText(reward, "", DIALOG_FONT_SIZE, TEXT_DARK));
    AddButton(runtime, "btn_getReward", dialog, {-TAKE_BUTTON_X, DIALOG_BUTTON_Y}, TAKE_BUTTON_SIZE, "button",
              NEUTRAL_TINT, TAKE_TERM)
        ->onClick.AddListener([popup] { popup->OnClickGetReward(); });
    BuildTripledButton(runtime, dialog, popup);
    // The cover is stored and not the inner panel, so switching it shows or hides the dimmer and
    // the dialog together.
    popups._nonConnectionRewardPopup = cover;
}
