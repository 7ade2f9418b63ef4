/*
 * Assembles the gold offer: a title, a coin beside the reward amount, and two buttons that take
 * the reward without or with an advertisement. Both clicks go to the GetGoldAdsPopup component on
 * the dialog, which also holds the two amount labels left empty here. Popups receives the dialog
 * object rather than that component.
 */
#include "scene/GetGoldAdsPopupBuilder.h"

#include <string_view>

#include "ads/GetGoldAdsPopup.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "scene/Layout.h"
#include "ui/Popups.h"

namespace {

using namespace ui_layout;

constexpr std::string_view TITLE_TERM = "GetGoldAdsTitle";
constexpr std::string_view TAKE_TERM = "GetReward";
constexpr std::string_view TAKE_WITH_ADS_TERM = "GetRewardWithAds";
constexpr engine::Vec2 TAKE_BUTTON_SIZE{380.0f, 110.0f};
// Used with both signs: two buttons 380 wide, centred at -215 and 215, have their inner edges at
// -25 and 25.
constexpr float TAKE_BUTTON_X = 215.0f;

}  // namespace

void BuildGetGoldAdsPopup(engine::Runtime& runtime, Popups& popups) {
    engine::GameObject* dialog = Dialog(runtime, "_getGoldAdsPopup", &popups.Owner(), DIALOG_SIZE);
    auto* popup = dialog->AddComponent<GetGoldAdsPopup>();
    engine::GameObject* title =
        Node(runtime, "txt_title", dialog, {0.5f, 1.0f}, {0.0f, -60.0f}, {860.0f, 80.0f});
    TermText(title, TITLE_TERM, 50, TEXT_DARK)->bold = true;
    engine::GameObject* icon = Node(runtime, "img_gold", dialog, CENTER, {-330.0f, 40.0f}, {120.0f, 120.0f});
    AddImage(icon, "coin", PLAIN_TINT, false)->preserveAspect = true;
    engine::GameObject* reward = Node(runtime, "txt_reward", dialog, CENTER, {60.0f, 40.0f}, {640.0f, 90.0f});
    popup->txt_reward = AddText(reward, "", DIALOG_FONT_SIZE, TEXT_DARK);
    AddButton(runtime, "btn_getReward", dialog, {-TAKE_BUTTON_X, DIALOG_BUTTON_Y}, TAKE_BUTTON_SIZE, "button",
              NEUTRAL_TINT, TAKE_TERM)
        ->onClick.AddListener([popup] { popup->OnClickGetReward(); });
    // Built without a term, because an icon and two lines of text take the place of AddButton's
    // single label.
    engine::Button* withAds =
        AddButton(runtime, "btn_getRewardWithAds", dialog, {TAKE_BUTTON_X, DIALOG_BUTTON_Y}, TAKE_BUTTON_SIZE,
                  "button", CONFIRM_TINT);
    withAds->onClick.AddListener([popup] { popup->OnClickGetRewardWithAds(); });
    engine::GameObject* adIcon =
        Node(runtime, "img_ads", &withAds->Owner(), {0.0f, 0.5f}, {50.0f, 0.0f}, {70.0f, 70.0f});
    AddImage(adIcon, "icon_ads", PLAIN_TINT, false)->preserveAspect = true;
    // The two lines meet without overlapping: this one is centred at 22 and 46 high, so it ends at
    // -1, where the amount centred at -24 begins.
    engine::GameObject* upper =
        Node(runtime, "txt_withAds", &withAds->Owner(), CENTER, {30.0f, 22.0f}, {300.0f, 46.0f});
    TermText(upper, TAKE_WITH_ADS_TERM, 30, TEXT_DARK)->bold = true;
    engine::GameObject* amount =
        Node(runtime, "txt_reward3x", &withAds->Owner(), CENTER, {30.0f, -24.0f}, {300.0f, 46.0f});
    popup->txt_reward3x = AddText(amount, "", 32, TEXT_DARK);
    AddCloseButton(runtime, dialog, DIALOG_SIZE);
    popups._getGoldAdsPopup = dialog;
}
