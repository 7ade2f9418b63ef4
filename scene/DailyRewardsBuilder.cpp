/*
 * Assembles the daily-mana popup, the tap-screen button that belongs to it, and the store's
 * attendance button. BuildGetManaPopup has to run before BuildDailyButtons, which finds the
 * finished popup by its scene path and connects its description and watch button to the
 * GetDailyMana component on the tap-screen button. That one component therefore receives the
 * clicks of both the button and the popup's watch button. The two buttons are built independently:
 * a missing tap screen or store is logged and skips just the button that needs it.
 */
#include "scene/DailyRewardsBuilder.h"

#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "rewards/AttendanceButton.h"
#include "rewards/GetDailyMana.h"
#include "scene/Layout.h"
#include "ui/Popups.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr std::string_view POPUP_TITLE_TERM = "DailyManaTitle";
constexpr std::string_view WATCH_TERM = "DailyManaWatch";
constexpr std::string_view ATTENDANCE_BUTTON_TERM = "AttendanceButton";

// Positions from this anchor are negative to go left and down. With the centre pivot that Node
// uses, the mana button's y of -60 and height of 100 put its top edge 10 units below the parent's.
constexpr Vec2 TOP_RIGHT{1.0f, 1.0f};
// Right of the gold read-outs, under the fever gauge and above the world's top row of figures.
constexpr Vec2 MANA_BUTTON_SIZE{100.0f, 100.0f};
// In the mana row, left of the mana read-out it pays into.
constexpr Vec2 MANA_BUTTON_POSITION{-650.0f, -60.0f};
constexpr Vec2 BUTTON_ICON_SIZE{76.0f, 76.0f};
constexpr Vec2 AD_BADGE_SIZE{40.0f, 40.0f};
constexpr Vec2 SEC_TEXT_SIZE{104.0f, 44.0f};
constexpr Vec2 MARK_SIZE{44.0f, 44.0f};
constexpr Vec2 WATCH_BUTTON_SIZE{420.0f, 110.0f};
// In the store, under the Mana-for-advertisement entry.
constexpr Vec2 ATTENDANCE_BUTTON_SIZE{620.0f, 110.0f};
constexpr Vec2 ATTENDANCE_BUTTON_POSITION{-330.0f, -142.0f};

// The path has to match the object name given in BuildGetManaPopup; a rename on one side alone
// makes this lookup fail.
GameObject* ManaPopup(Runtime& runtime) {
    return runtime.Find("UI/Popups/_getManaPopup");
}

// Binds the daily-mana popup, built with the popups, to the button's component.
void BindManaPopup(Runtime& runtime, GetDailyMana* daily) {
    GameObject* popup = ManaPopup(runtime);
    // Without the popup the tap-screen button still exists, but popupText stays unset and no watch
    // listener is added.
    if (popup == nullptr) {
        return;
    }
    if (GameObject* description = popup->FindChild("txt_description")) {
        daily->popupText = description->GetComponent<engine::Text>();
    }
    if (GameObject* watch = popup->FindChild("btn_getManaAds")) {
        // The listener keeps a plain pointer to a component on another object, so the tap-screen
        // button must live as long as this popup can be clicked.
        watch->GetComponent<engine::Button>()->onClick.AddListener(
            [daily] { daily->OnGetManaButtonPopupClick(); });
    }
}

void BuildDailyManaButton(Runtime& runtime, GameObject* tap) {
    GameObject* object =
        Node(runtime, "btn_getDailyMana", tap, TOP_RIGHT, MANA_BUTTON_POSITION, MANA_BUTTON_SIZE);
    // The face catches the touches; the icon, badge, countdown backing and mark laid over it pass
    // false, so those images do not take a tap meant for the button.
    AddImage(object, "button_round", NEUTRAL_TINT, true);
    engine::Button* button = Clickable(object);
    GameObject* picture = Node(runtime, "img_icon", object, CENTER, {}, BUTTON_ICON_SIZE);
    AddImage(picture, "icon_mana", PLAIN_TINT, false)->preserveAspect = true;
    // It pays for an advertisement, as the gold offer does.
    GameObject* badge = Node(runtime, "img_ads", object, {0.0f, 0.0f}, {14.0f, 14.0f}, AD_BADGE_SIZE);
    AddImage(badge, "icon_ads", PLAIN_TINT, false)->preserveAspect = true;
    auto* daily = object->AddComponent<GetDailyMana>();
    daily->_button = button;
    button->onClick.AddListener([daily] { daily->OnGetManaButtonClick(); });
    // The rest countdown covers the button's face on its dark backing.
    GameObject* sec = Node(runtime, "_secText", object, CENTER, {}, SEC_TEXT_SIZE);
    AddImage(sec, "panel_dark", READOUT_TINT, false);
    engine::Text* secText = AddText(sec, "", 30, TEXT_LIGHT);
    secText->bold = true;
    daily->_secText = ShrinkToLine(secText);
    // Text and dark backing sit on this one object, so hiding it hides both until a rest countdown
    // is shown.
    sec->SetActive(false);
    GameObject* mark = Node(runtime, "_markImg", object, {1.0f, 1.0f}, {-14.0f, -14.0f}, MARK_SIZE);
    AddImage(mark, "button_round", MARK_TINT, false);
    AddText(Stretched(runtime, "Text", mark), "!", 32, TEXT_DARK)->bold = true;
    mark->SetActive(false);
    daily->_markImg = mark;
    BindManaPopup(runtime, daily);
}

void BuildAttendanceButton(Runtime& runtime) {
    GameObject* store = runtime.Find("UI/Popups/_store");
    if (store == nullptr) {
        runtime.Log().Error("the attendance button needs the store \"UI/Popups/_store\"");
        return;
    }
    engine::Button* button = AddButton(runtime, "btn_attendance", store, ATTENDANCE_BUTTON_POSITION,
                                       ATTENDANCE_BUTTON_SIZE, "button", NEUTRAL_TINT);
    GameObject* icon =
        Node(runtime, "img_attendance", &button->Owner(), {0.0f, 0.5f}, {70.0f, 0.0f}, {84.0f, 84.0f});
    AddImage(icon, "icon_attendance", PLAIN_TINT, false)->preserveAspect = true;
    // The label is placed by hand to clear the icon. On the 620-wide button the icon covers 28 to
    // 112 from the left edge, and the label, centred at 310 + 55 = 365 and 480 wide, covers 125 to
    // 605.
    GameObject* label = Node(runtime, "Text", &button->Owner(), CENTER, {55.0f, 0.0f}, {480.0f, 100.0f});
    engine::Text* text = TermText(label, ATTENDANCE_BUTTON_TERM, 40, TEXT_DARK);
    text->bold = true;
    ShrinkToFit(text);
    auto* attendance = button->Owner().AddComponent<AttendanceButton>();
    button->onClick.AddListener([attendance] { attendance->OnClickAttendance(); });
}

}  // namespace

// Leaves the description empty and the watch button without a listener; BindManaPopup completes
// both later, finding them by the names "txt_description" and "btn_getManaAds".
void BuildGetManaPopup(Runtime& runtime, Popups& popups) {
    GameObject* dialog = Dialog(runtime, "_getManaPopup", &popups.Owner(), DIALOG_SIZE);
    GameObject* title = Node(runtime, "txt_title", dialog, {0.5f, 1.0f}, {0.0f, -60.0f}, {860.0f, 80.0f});
    engine::Text* titleText = TermText(title, POPUP_TITLE_TERM, 50, TEXT_DARK);
    // Bold goes on before the fit, so that the size is worked out for the wider letters.
    titleText->bold = true;
    ShrinkToFit(titleText);
    GameObject* mana = Node(runtime, "img_mana", dialog, CENTER, {-70.0f, 70.0f}, {110.0f, 110.0f});
    AddImage(mana, "icon_mana", PLAIN_TINT, false)->preserveAspect = true;
    GameObject* golden = Node(runtime, "img_goldenMana", dialog, CENTER, {70.0f, 70.0f}, {110.0f, 110.0f});
    AddImage(golden, "icon_goldenmana", PLAIN_TINT, false)->preserveAspect = true;
    GameObject* description =
        Node(runtime, "txt_description", dialog, CENTER, {0.0f, -40.0f}, {860.0f, 110.0f});
    ShrinkToFit(AddText(description, "", 34, TEXT_DARK));
    engine::Button* watch = AddButton(runtime, "btn_getManaAds", dialog, {0.0f, DIALOG_BUTTON_Y},
                                      WATCH_BUTTON_SIZE, "button", CONFIRM_TINT);
    GameObject* adIcon =
        Node(runtime, "img_ads", &watch->Owner(), {0.0f, 0.5f}, {55.0f, 0.0f}, {70.0f, 70.0f});
    AddImage(adIcon, "icon_ads", PLAIN_TINT, false)->preserveAspect = true;
    // The same arrangement as on the attendance button: on a width of 420 the icon covers 20 to 90
    // and the label 100 to 400.
    GameObject* label = Node(runtime, "Text", &watch->Owner(), CENTER, {40.0f, 0.0f}, {300.0f, 80.0f});
    engine::Text* labelText = TermText(label, WATCH_TERM, 36, TEXT_DARK);
    labelText->bold = true;
    ShrinkToFit(labelText);
    AddCloseButton(runtime, dialog, DIALOG_SIZE);
    popups._getManaPopup = dialog;
}

void BuildDailyButtons(Runtime& runtime) {
    // On the tap screen, so that popups and the loading cover draw over it.
    GameObject* tap = runtime.Find("UI/Click");
    if (tap == nullptr) {
        runtime.Log().Error("the daily-mana button needs the tap screen \"UI/Click\"");
    } else {
        BuildDailyManaButton(runtime, tap);
    }
    BuildAttendanceButton(runtime);
}
