/*
 * Builds the worker popup as one dialog with an AlbaReinforcementPopup component, to which each
 * helper adds a section and whose fields it fills with the parts that change at run time. The
 * three upgrade rows come from one routine driven by tables of names and member pointers. Two
 * covers lie over the rows and the auto-sell band, so each is built after the content it hides.
 * Buttons call the popup's methods through references to the component, which therefore has to
 * live as long as they do. The finished dialog is stored in the popup opener at the end.
 */
#include "scene/AlbaReinforcementPopupBuilder.h"

#include <string_view>

#include "data/AlbaConfig.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "scene/Layout.h"
#include "screens/AlbaNames.h"
#include "screens/AlbaReinforcementPopup.h"
#include "screens/AlbaReinforcementPopupMissionStar.h"
#include "ui/Popups.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

using Popup = AlbaReinforcementPopup;

constexpr Vec2 ROW_SIZE{1140.0f, 150.0f};
// The rows stand at 60, -110 and -280. A spacing of 170 against a height of 150 leaves a gap of
// 20, and the hiring cover is sized from these same constants, so it follows when they change.
constexpr float FIRST_ROW_Y = 60.0f;
constexpr float ROW_SPACING = 170.0f;
constexpr Vec2 ROW_BUTTON_SIZE{330.0f, 126.0f};
constexpr Vec2 STAR_SIZE{56.0f, 56.0f};
constexpr float STAR_SPACING = 64.0f;
constexpr Vec2 PAGE_BUTTON_SIZE{90.0f, 160.0f};
constexpr std::string_view HIRE_TERM = "Employ";
constexpr std::string_view UPGRADE_TERM = "Upgrade";
constexpr std::string_view AUTO_SELL_TERM = "AutoSell";
constexpr std::string_view AUTO_SELL_LOCK_TERM = "AutoSellLock";
constexpr std::string_view AD_HOURS_TERM = "AutoSellAdHours";
// The auto-sell band between the header and the rows.
constexpr Vec2 AUTO_SELL_SIZE{1140.0f, 86.0f};
// The band reaches from 182 - 43 = 139 to 225, while the first row ends at 60 + 75 = 135. That
// leaves only 4 between them, so a taller band or a higher row makes them overlap.
constexpr float AUTO_SELL_Y = 182.0f;
constexpr Vec2 OFFER_SIZE{190.0f, 76.0f};
// At a width of 190 each, this leaves 10 between neighbouring offers.
constexpr float OFFER_SPACING = 200.0f;
// Opaque: the offers under it must not show through.
constexpr engine::Color AUTO_SELL_LOCK_TINT{LOCK_TINT.r, LOCK_TINT.g, LOCK_TINT.b, 1.0f};

// Anchor and pivot are both at the left middle, so the position marks where the text begins and a
// wider box grows only to the right. The text starts empty and is written later through the
// returned pointer.
engine::Text* LeftText(Runtime& runtime, std::string_view name, GameObject* parent, Vec2 position, Vec2 size,
                       int fontSize) {
    GameObject* object = Node(runtime, name, parent, {0.0f, 0.5f}, {0.0f, 0.5f}, position, size);
    return AddText(object, "", fontSize, TEXT_DARK, engine::eTextAnchor::MiddleLeft);
}

// What differs between the upgrade rows: object names and icon first, then the popup fields that
// receive the created parts, then the handlers for pressing, releasing and clicking. The pointers
// name members of the class, not of one popup, so the tables can be constants made before a popup
// exists.
struct RowFields {
    std::string_view slot;
    std::string_view icon;
    std::string_view level;
    std::string_view value;
    std::string_view button;
    std::string_view cost;
    engine::Image* Popup::*slotField;
    engine::Text* Popup::*levelField;
    engine::Text* Popup::*valueField;
    engine::Text* Popup::*costField;
    void (Popup::*down)();
    void (Popup::*up)();
    void (Popup::*click)();
};

// The values are matched to RowFields by position. Neighbours often share a type, so swapping
// txt_nameLv and txt_giftValue, for example, would still compile and show the level in the value
// line; keep the order of the struct.
constexpr RowFields LEVEL_ROW{"img_levelUpSlotBG",
                              "icon_albagiftlv",
                              "txt_nameLv",
                              "txt_giftValue",
                              "btn_levelUp",
                              "txt_levelUpCost",
                              &Popup::img_levelUpSlotBG,
                              &Popup::txt_nameLv,
                              &Popup::txt_giftValue,
                              &Popup::txt_levelUpCost,
                              &Popup::LevelUpPointerDown,
                              &Popup::LevelUpPointerUp,
                              &Popup::LevelUpClicked};
constexpr RowFields MAKE_GIFT_ROW{"img_makeGiftLevelUpSlotBG",
                                  "icon_makegiftlv",
                                  "txt_makeGiftLevel",
                                  "txt_makeGiftValue",
                                  "btn_makeGiftLevelUp",
                                  "txt_makeGiftLevelUpCost",
                                  &Popup::img_makeGiftLevelUpSlotBG,
                                  &Popup::txt_makeGiftLevel,
                                  &Popup::txt_makeGiftValue,
                                  &Popup::txt_makeGiftLevelUpCost,
                                  &Popup::MakeGiftLevelUpPointerDown,
                                  &Popup::MakeGiftLevelUpPointerUp,
                                  &Popup::MakeGiftLevelUpClicked};
constexpr RowFields KEEP_GIFT_ROW{"img_keepGiftLevelUpSlotBG",
                                  "icon_keepgiftlv",
                                  "txt_keepGiftLevel",
                                  "txt_keepGiftValue",
                                  "btn_keepGiftLevelUp",
                                  "txt_keepGiftLevelUpCost",
                                  &Popup::img_keepGiftLevelUpSlotBG,
                                  &Popup::txt_keepGiftLevel,
                                  &Popup::txt_keepGiftValue,
                                  &Popup::txt_keepGiftLevelUpCost,
                                  &Popup::KeepGiftLevelUpPointerDown,
                                  &Popup::KeepGiftLevelUpPointerUp,
                                  &Popup::KeepGiftLevelUpClicked};

// A row: its tinted background, icon, level and value lines, and the held button that carries the cost.
void BuildRow(Runtime& runtime, GameObject* parent, Popup& popup, float y, const RowFields& row) {
    GameObject* slot = Node(runtime, row.slot, parent, CENTER, {0.0f, y}, ROW_SIZE);
    // The table decides which field of the popup is written: for LEVEL_ROW this is
    // img_levelUpSlotBG.
    popup.*row.slotField = AddImage(slot, "panel", engine::Color::White(), false);
    GameObject* icon = Node(runtime, "img_icon", slot, {0.0f, 0.5f}, {80.0f, 0.0f}, {110.0f, 110.0f});
    AddImage(icon, row.icon, engine::Color::White(), false)->preserveAspect = true;
    // The brackets in the line after this one are needed, because -> binds tighter than .* and
    // would otherwise be applied to the member pointer.
    popup.*row.levelField = LeftText(runtime, row.level, slot, {150.0f, 30.0f}, {620.0f, 60.0f}, 40);
    (popup.*row.levelField)->bold = true;
    popup.*row.valueField = LeftText(runtime, row.value, slot, {150.0f, -35.0f}, {620.0f, 56.0f}, 36);

    // The x is 1140 * 0.5 - 185 = 385 from the row's middle. With a width of 330 the button
    // reaches to 550, which is 20 short of the row's right edge.
    engine::Button* button = AddButton(runtime, row.button, slot, {ROW_SIZE.x * 0.5f - 185.0f, 0.0f},
                                       ROW_BUTTON_SIZE, "button", NEUTRAL_TINT);
    GameObject* label = Node(runtime, "Text", &button->Owner(), CENTER, {0.0f, 28.0f}, {310.0f, 50.0f});
    TermText(label, UPGRADE_TERM, 34, TEXT_DARK)->bold = true;
    GameObject* cost = Node(runtime, row.cost, &button->Owner(), CENTER, {0.0f, -26.0f}, {310.0f, 50.0f});
    popup.*row.costField = AddText(cost, "", 32, TEXT_DARK);
    // The member pointer is copied into each callback, so nothing there refers to the row table;
    // only the popup is held by reference. Press and release are wired apart from the click, which
    // lets the popup know how long the button is held.
    button->onPress.AddListener([&popup, down = row.down] { (popup.*down)(); });
    button->onRelease.AddListener([&popup, up = row.up] { (popup.*up)(); });
    button->onClick.AddListener([&popup, click = row.click] { (popup.*click)(); });
}

void BuildHeader(Runtime& runtime, GameObject* dialog, Popup& popup) {
    GameObject* icon =
        Node(runtime, "img_albaIcon", dialog, {0.0f, 1.0f}, {150.0f, -120.0f}, {180.0f, 180.0f});
    // Picture and name start with those of worker 0, so the header has valid content before the
    // popup is pointed at a particular worker.
    popup.img_albaIcon = AddImage(icon, "alba_icon0", engine::Color::White(), false);
    popup.img_albaIcon->preserveAspect = true;
    GameObject* name =
        Node(runtime, "txt_albaName", dialog, {0.0f, 1.0f}, {0.0f, 0.5f}, {260.0f, -70.0f}, {500.0f, 70.0f});
    popup.txt_albaName = TermText(name, AlbaNames::Term(0), 50, TEXT_DARK, engine::eTextAnchor::MiddleLeft);
    popup.txt_albaName->bold = true;

    // The strip is as wide as its stars need, 64 for each one. Its left edge lines up with the
    // name above, both at 260.
    GameObject* stars = Node(runtime, "_missionStars", dialog, {0.0f, 1.0f}, {0.0f, 0.5f}, {260.0f, -140.0f},
                             {STAR_SPACING * AlbaConfig::ALBA_LEVEL_ACHIEVE_EVENT_CNT, STAR_SIZE.y});
    for (int i = 0; i < AlbaConfig::ALBA_LEVEL_ACHIEVE_EVENT_CNT; ++i) {
        // Half a star is added so that the first one begins at the strip's left edge: the centres
        // fall at 28, 92, 156 and so on.
        GameObject* slot = Node(runtime, Numbered("star", i), stars, {0.0f, 0.5f},
                                {STAR_SIZE.x * 0.5f + STAR_SPACING * static_cast<float>(i), 0.0f}, STAR_SIZE);
        AddImage(slot, "button_round", TEXT_MUTED, false);
        auto* star = slot->AddComponent<AlbaReinforcementPopupMissionStar>();
        // The gold star is a child of its own over the muted disc, so it can be shown or hidden
        // while the empty place stays visible.
        star->_star = Stretched(runtime, "_star", slot);
        AddImage(star->_star, "sparkle", TEXT_GOLD, false)->preserveAspect = true;
        popup._missionStars[static_cast<size_t>(i)] = star;
    }
    // LeftText measures from the dialog's left middle, so these two lines have positive heights,
    // while the picture, name and stars count downwards from the upper left corner.
    popup.txt_levelAchieveEvent =
        LeftText(runtime, "txt_levelAchieveEvent", dialog, {700.0f, 320.0f}, {640.0f, 56.0f}, 32);
    popup.txt_madeGiftCnt =
        LeftText(runtime, "txt_madeGiftCnt", dialog, {700.0f, 260.0f}, {640.0f, 56.0f}, 32);
}

// Covers the rows while the worker is not hired: the hiring price and the button that hires.
void BuildLock(Runtime& runtime, GameObject* dialog, Popup& popup) {
    // Placed on the middle row and tall enough for all three: the height is 170 * 2 + 150 = 490
    // around -110, so it runs from -355, the bottom of the last row, to 135, the top of the first.
    GameObject* lock = Node(runtime, "_albaLock", dialog, CENTER, {0.0f, FIRST_ROW_Y - ROW_SPACING},
                            {ROW_SIZE.x, ROW_SPACING * 2.0f + ROW_SIZE.y});
    // The last argument lets the cover take touches, as on the auto-sell cover, so the upgrade
    // buttons beneath cannot be pressed while it is shown.
    AddImage(lock, "panel_dark", LOCK_TINT, true);
    engine::Button* hire =
        AddButton(runtime, "btn_hire", lock, {0.0f, -40.0f}, {420.0f, 150.0f}, "button", CONFIRM_TINT);
    GameObject* label = Node(runtime, "Text", &hire->Owner(), CENTER, {0.0f, 32.0f}, {400.0f, 56.0f});
    TermText(label, HIRE_TERM, 40, TEXT_DARK)->bold = true;
    GameObject* cost =
        Node(runtime, "txt_albaLockLevelUpCost", &hire->Owner(), CENTER, {0.0f, -30.0f}, {400.0f, 56.0f});
    popup.txt_albaLockLevelUpCost = AddText(cost, "", 36, TEXT_DARK);
    // Hiring goes through the worker's level-up method. That method takes an argument, so it is
    // wrapped here instead of being given as a member pointer.
    hire->onClick.AddListener([&popup] { popup.OnClickAlbaLevelUp(false); });
    GameObject* icon = Node(runtime, "img_lock", lock, CENTER, {0.0f, 110.0f}, {110.0f, 110.0f});
    AddImage(icon, "icon_lock", engine::Color::White(), false)->preserveAspect = true;
    popup._albaLock = lock;
}

// One way to buy auto-selling: its currency's icon and what it costs or gives.
GameObject* BuildOffer(Runtime& runtime, GameObject* group, float x, std::string_view name,
                       std::string_view icon, engine::Text* (*label)(GameObject*), void (Popup::*click)(),
                       Popup& popup) {
    engine::Button* button = AddButton(runtime, name, group, {x, 0.0f}, OFFER_SIZE, "button", NEUTRAL_TINT);
    GameObject* image =
        Node(runtime, "img_icon", &button->Owner(), {0.0f, 0.5f}, {40.0f, 0.0f}, {56.0f, 56.0f});
    AddImage(image, icon, engine::Color::White(), false)->preserveAspect = true;
    GameObject* text = Node(runtime, "Text", &button->Owner(), {0.0f, 0.5f}, {120.0f, 0.0f}, {120.0f, 60.0f});
    // The caller's function creates the caption, which lets one offer use a translated term and
    // another a plain number. It must return the created text, since the result is used at once,
    // and it is a plain function pointer, so a lambda passed for it cannot capture anything.
    label(text)->bold = true;
    button->onClick.AddListener([&popup, click] { (popup.*click)(); });
    // Returns the button's object, not the button, so the popup can show or hide the whole offer
    // with its icon and caption.
    return &button->Owner();
}

void BuildAutoSell(Runtime& runtime, GameObject* dialog, Popup& popup) {
    GameObject* band = Node(runtime, "_autoSell", dialog, CENTER, {0.0f, AUTO_SELL_Y}, AUTO_SELL_SIZE);
    AddImage(band, "panel", engine::Color::White(), false);
    GameObject* title =
        Node(runtime, "txt_autoSellTitle", band, {0.0f, 0.5f}, {0.0f, 0.5f}, {20.0f, 14.0f}, {380.0f, 44.0f});
    ShrinkToFit(TermText(title, AUTO_SELL_TERM, 30, TEXT_DARK, engine::eTextAnchor::MiddleLeft))->bold = true;
    // Runs from 20 to 500 within the band. The offers begin at 1140 - 620 = 520, so a long time
    // text shrinks on its line and does not reach them.
    GameObject* time = Node(runtime, "txt_autoSellRemainedTime", band, {0.0f, 0.5f}, {0.0f, 0.5f},
                            {20.0f, -22.0f}, {480.0f, 40.0f});
    popup.txt_autoSellRemainedTime =
        ShrinkToLine(AddText(time, "", 28, TEXT_DARK, engine::eTextAnchor::MiddleLeft));

    // The group is 3 * 200 = 600 wide and centred 320 from the band's right edge, so it ends 20
    // before that edge. The offers sit at -200, 0 and 200 inside it.
    GameObject* group = Node(runtime, "_autoSellBtnsParent", band, {1.0f, 0.5f}, {-320.0f, 0.0f},
                             {3.0f * OFFER_SPACING, AUTO_SELL_SIZE.y});
    popup._autoSellBtnsParent = group;
    popup._autoSellWithAdsBtn = BuildOffer(
        runtime, group, -OFFER_SPACING, "_autoSellWithAdsBtn", "icon_ads",
        [](GameObject* text) { return TermText(text, AD_HOURS_TERM, 30, TEXT_DARK); },
        &Popup::OnClickAutoSellWithAds, popup);
    popup._autoSellWithMana = BuildOffer(
        runtime, group, 0.0f, "_autoSellWithMana", "icon_mana",
        [](GameObject* text) { return AddText(text, "1", 34, TEXT_DARK); }, &Popup::OnClickAutoSellWithMana,
        popup);
    popup._autoSellWithGoldenMana = BuildOffer(
        runtime, group, OFFER_SPACING, "_autoSellWithGoldenMana", "icon_goldenmana",
        [](GameObject* text) { return AddText(text, "1", 34, TEXT_DARK); },
        &Popup::OnClickAutoSellWithGoldenMana, popup);

    // Covers the band below the auto-sell level; it catches the touches meant for the offers.
    GameObject* lock = Stretched(runtime, "_autoSellLock", band);
    AddImage(lock, "panel_dark", AUTO_SELL_LOCK_TINT, true);
    GameObject* lockIcon = Node(runtime, "img_lock", lock, {0.0f, 0.5f}, {60.0f, 0.0f}, {60.0f, 60.0f});
    AddImage(lockIcon, "icon_lock", engine::Color::White(), false)->preserveAspect = true;
    GameObject* lockText = Node(runtime, "Text", lock, CENTER, {40.0f, 0.0f}, {900.0f, 60.0f});
    ShrinkToFit(TermText(lockText, AUTO_SELL_LOCK_TERM, 32, TEXT_LIGHT))->bold = true;
    // The cover is left active here, like the hiring cover; uncovering is up to the popup, which
    // holds both.
    popup._autoSellLock = lock;
}

void BuildPaging(Runtime& runtime, GameObject* dialog, Popup& popup) {
    // Half the panel less half a button less 10, so each button's outer edge stays 10 inside the
    // panel. The same x with its sign changed serves the left side.
    const float x = PANEL_SIZE.x * 0.5f - PAGE_BUTTON_SIZE.x * 0.5f - 10.0f;
    popup.btn_prevAlba =
        AddButton(runtime, "btn_prevAlba", dialog, {-x, -100.0f}, PAGE_BUTTON_SIZE, "button", NEUTRAL_TINT);
    AddLabel(runtime, "Text", &popup.btn_prevAlba->Owner(), "<", 60, TEXT_DARK)->bold = true;
    popup.btn_prevAlba->onClick.AddListener([&popup] { popup.OnClickPrevAlba(); });
    popup.btn_nextAlba =
        AddButton(runtime, "btn_nextAlba", dialog, {x, -100.0f}, PAGE_BUTTON_SIZE, "button", NEUTRAL_TINT);
    AddLabel(runtime, "Text", &popup.btn_nextAlba->Owner(), ">", 60, TEXT_DARK)->bold = true;
    popup.btn_nextAlba->onClick.AddListener([&popup] { popup.OnClickNextAlba(); });
}

}  // namespace

void BuildAlbaReinforcementPopup(Runtime& runtime, Popups& popups) {
    GameObject* dialog = Dialog(runtime, "_albaReinforcementPopup", &popups.Owner(), PANEL_SIZE);
    // The helpers take this component by reference and their callbacks keep that reference. It
    // belongs to the dialog, the same object the buttons hang under.
    auto* popup = dialog->AddComponent<Popup>();
    BuildHeader(runtime, dialog, *popup);
    BuildRow(runtime, dialog, *popup, FIRST_ROW_Y, LEVEL_ROW);
    BuildRow(runtime, dialog, *popup, FIRST_ROW_Y - ROW_SPACING, MAKE_GIFT_ROW);
    BuildRow(runtime, dialog, *popup, FIRST_ROW_Y - 2.0f * ROW_SPACING, KEEP_GIFT_ROW);
    // Has to follow the three rows so that it lies over them; built earlier, it would end up
    // beneath the buttons it is meant to block.
    BuildLock(runtime, dialog, *popup);
    BuildAutoSell(runtime, dialog, *popup);
    BuildPaging(runtime, dialog, *popup);
    // Added after both covers and outside their areas' parents, directly on the dialog, so the
    // popup can be closed for a worker not yet hired as well.
    AddCloseButton(runtime, dialog, PANEL_SIZE);
    popups._albaReinforcementPopup = dialog;
}
