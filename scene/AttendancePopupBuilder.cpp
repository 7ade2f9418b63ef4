/*
 * Builds the attendance popup: a title and a description, one card for each day of the cycle, a
 * claim button and a close button. The amounts on the cards are read from
 * AttendancePopup::DAY_REWARDS while building, so they are fixed from then on, whereas day
 * captions and claimed marks are kept in arrays by day for the popup to update. A click on the
 * claim button goes to the popup's OnClickAttendance.
 */
#include "scene/AttendancePopupBuilder.h"

#include <string>
#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "rewards/AttendancePopup.h"
#include "scene/Layout.h"
#include "ui/Popups.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr std::string_view TITLE_TERM = "AttendanceTitle";
constexpr std::string_view DESCRIPTION_TERM = "AttendanceDes";
constexpr Vec2 CARD_SIZE{170.0f, 330.0f};
// With cards 170 wide this leaves 15 between neighbours.
constexpr float CARD_SPACING = 185.0f;
constexpr float CARD_Y = 40.0f;
constexpr Vec2 CLAIM_BUTTON_SIZE{560.0f, 120.0f};
constexpr float CLAIM_BUTTON_Y = -330.0f;
constexpr Vec2 REWARD_ICON_SIZE{80.0f, 80.0f};

struct RewardLook {
    std::string_view icon;
    std::string_view iconName;
    std::string_view amountName;
};
constexpr RewardLook MANA_LOOK{"icon_mana", "img_mana", "txt_mana"};
constexpr RewardLook GOLDEN_MANA_LOOK{"icon_goldenmana", "img_goldenMana", "txt_goldenMana"};

// One currency of a day's reward: its icon and "x" amount, at `y` on the card.
void RewardLine(Runtime& runtime, GameObject* card, const RewardLook& look, int amount, float y) {
    GameObject* icon = Node(runtime, look.iconName, card, CENTER, {-32.0f, y}, REWARD_ICON_SIZE);
    AddImage(icon, look.icon, PLAIN_TINT, false)->preserveAspect = true;
    GameObject* text = Node(runtime, look.amountName, card, CENTER, {44.0f, y}, {80.0f, 60.0f});
    // The amount is turned into text once, so 3 becomes "x3". The label is not kept in any field,
    // and a change of reward shows only after the popup is built anew.
    engine::Text* amountText = AddText(text, "x" + std::to_string(amount), 36, TEXT_LIGHT);
    amountText->bold = true;
    ShrinkToLine(amountText);
}

void BuildDay(Runtime& runtime, GameObject* dialog, AttendancePopup& popup, int day) {
    // Days count from 0 and the row is centred on the dialog. In a cycle of seven, day 0 would
    // stand at (0 - 3) * 185 = -555, day 3 at 0 and day 6 at 555.
    const float x = (static_cast<float>(day) - (AttendancePopup::CYCLE_DAYS - 1) * 0.5f) * CARD_SPACING;
    GameObject* card = Node(runtime, Numbered("day", day), dialog, CENTER, {x, CARD_Y}, CARD_SIZE);
    AddImage(card, "panel_dark", READOUT_TINT, false);
    GameObject* label =
        Node(runtime, "txt_day", card, {0.5f, 1.0f}, {0.0f, -40.0f}, {CARD_SIZE.x - 16.0f, 56.0f});
    engine::Text* dayText = AddText(label, "", 32, TEXT_GOLD);
    dayText->bold = true;
    // ShrinkToLine hands back the text it was given, so the field receives the label made above.
    // It is still empty here.
    popup.txt_days[static_cast<size_t>(day)] = ShrinkToLine(dayText);
    // The day indexes the rewards, the captions and the marks alike, so all three arrays need
    // CYCLE_DAYS entries.
    const AttendancePopup::DayReward& reward = AttendancePopup::DAY_REWARDS[static_cast<size_t>(day)];
    // A day with golden Mana shows two lines, at 20 and -80, to make room for both; a day without
    // it shows a single line at -20. The Mana line appears in both cases, even for an amount of 0.
    if (reward.goldenMana > 0) {
        RewardLine(runtime, card, MANA_LOOK, reward.mana, 20.0f);
        RewardLine(runtime, card, GOLDEN_MANA_LOOK, reward.goldenMana, -80.0f);
    } else {
        RewardLine(runtime, card, MANA_LOOK, reward.mana, -20.0f);
    }
    // Over the card once the day is claimed.
    GameObject* mark = Node(runtime, "img_claimed", card, CENTER, {0.0f, -20.0f}, {150.0f, 150.0f});
    AddImage(mark, "icon_check", PLAIN_TINT, false)->preserveAspect = true;
    // Hidden at first; the popup switches it on through the array below. Being the card's last
    // child, it lies over the reward icons.
    mark->SetActive(false);
    popup._dayAttendanceObjs[static_cast<size_t>(day)] = mark;
}

}  // namespace

void BuildAttendancePopup(Runtime& runtime, Popups& popups) {
    GameObject* dialog = Dialog(runtime, "_attendancePopup", &popups.Owner(), PANEL_SIZE);
    auto* popup = dialog->AddComponent<AttendancePopup>();
    GameObject* title = Node(runtime, "txt_title", dialog, {0.5f, 1.0f}, {0.0f, -70.0f}, {1000.0f, 90.0f});
    engine::Text* titleText = TermText(title, TITLE_TERM, 56, TEXT_DARK);
    titleText->bold = true;
    ShrinkToFit(titleText);
    GameObject* description =
        Node(runtime, "txt_description", dialog, {0.5f, 1.0f}, {0.0f, -150.0f}, {1200.0f, 60.0f});
    ShrinkToFit(TermText(description, DESCRIPTION_TERM, 32, TEXT_DARK));
    for (int day = 0; day < AttendancePopup::CYCLE_DAYS; ++day) {
        BuildDay(runtime, dialog, *popup, day);
    }
    engine::Button* claim =
        AddButton(runtime, "btn_attendance", dialog, {0.0f, CLAIM_BUTTON_Y}, CLAIM_BUTTON_SIZE, "button",
                  CONFIRM_TINT, AttendancePopup::ATTEND_TERM);
    claim->onClick.AddListener([popup] { popup->OnClickAttendance(); });
    popup->btn_attendance = claim;
    // The caption was created by AddButton as a child named "Text". The lookup depends on that
    // name and its result is used unchecked, so a claim button built without a caption or with
    // another name would break here.
    popup->txt_attendance = claim->Owner().FindChild("Text")->GetComponent<engine::Text>();
    AddCloseButton(runtime, dialog, PANEL_SIZE);
    popups._attendancePopup = dialog;
}
