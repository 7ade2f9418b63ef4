/*
 * Builds the achievement popup and the main-screen button that belongs to it, entirely in code.
 * Each builder creates nodes, adds images and texts, and stores the pointers in the fields of
 * AchievementItem, AchievementPopup, Popups or AchievementButton, which work with them later.
 * Texts and pictures that depend on an achievement are created empty here. Positions are worked
 * out from the constants below, so sizes and offsets have to be changed together.
 */
#include "scene/AchievementPopupBuilder.h"

#include <string_view>

#include "data/GameEnums.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "scene/Layout.h"
#include "screens/AchievementButton.h"
#include "screens/AchievementItem.h"
#include "screens/AchievementPopup.h"
#include "ui/Popups.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr std::string_view TITLE_TERM = "AchievementTitle";
constexpr std::string_view GET_REWARD_TERM = "GetReward";
// The same term as the popup's title, so one translation names both the button and the popup.
constexpr std::string_view BUTTON_TERM = "AchievementTitle";

// Rows are 660 wide with centres 340 either side of the middle, which leaves 20 between the
// columns; a step of 100 for a height of 96 leaves 4 between rows.
constexpr Vec2 ROW_SIZE{660.0f, 96.0f};
constexpr float COLUMN_X = 340.0f;
constexpr float FIRST_ROW_Y = 250.0f;
constexpr float ROW_STEP = 100.0f;
// Two columns of seven hold 14 rows. BuildRow puts every index from 7 up in the right column, so
// index 14 would land on the place of index 7.
constexpr int ROWS_PER_COLUMN = 7;
constexpr float ICON_SIZE = 80.0f;
constexpr float TEXT_LEFT = 100.0f;
constexpr Vec2 TITLE_SIZE{330.0f, 44.0f};
constexpr Vec2 RATE_SIZE{330.0f, 30.0f};
constexpr Vec2 REWARD_ICON_SIZE{44.0f, 44.0f};
constexpr Vec2 CLAIM_SIZE{140.0f, 64.0f};
constexpr float CLAIM_RIGHT = 12.0f;
// Dark enough that the light read-out over it stays readable however far it fills.
constexpr Color FILL_TINT{0.12f, 0.42f, 0.20f, 1.0f};

// On the main screen, left of the store button along the top edge.
// The second row of the top band, right of the read-outs and after the store button: the mana row above
// leaves no room for it on a 4:3 screen.
constexpr Vec2 BUTTON_SIZE{200.0f, 76.0f};
// Counted from the top-left corner of the parent, hence the negative y for a place below the top
// edge.
constexpr Vec2 BUTTON_POSITION{910.0f, -160.0f};
constexpr Vec2 MARKER_SIZE{44.0f, 44.0f};

GameObject* LeftNode(Runtime& runtime, std::string_view name, GameObject* row, float left, float y,
                     Vec2 size) {
    // Anchor and pivot both sit at the middle of the left edge, so `left` is the gap between the
    // row's left edge and the node's, whatever the node's width.
    return Node(runtime, name, row, {0.0f, 0.5f}, {0.0f, 0.5f}, {left, y}, size);
}

// The progress group: a dark track, its fill and the "value / target" read-out on it.
void BuildRate(Runtime& runtime, GameObject* row, AchievementItem& item) {
    // Shares its left edge with the title above: the 30 high track centred at -22 reaches up to
    // -7, and the 44 high title centred at 18 reaches down to -4.
    GameObject* rate = LeftNode(runtime, "_achievementRate", row, TEXT_LEFT, -22.0f, RATE_SIZE);
    AddImage(rate, "", TRACK_TINT, false);
    item.img_fill = AddImage(Stretched(runtime, "img_fill", rate), "", FILL_TINT, false);
    // Filled horizontally, the picture can show progress through its fill amount while its node
    // keeps the full size of the track.
    item.img_fill->type = engine::eImageType::Filled;
    item.img_fill->fillMethod = engine::eFillMethod::Horizontal;
    item.txt_condition = AddText(Stretched(runtime, "txt_condition", rate), "", 22, TEXT_LIGHT);
    item.txt_condition->bold = true;
    ShrinkToLine(item.txt_condition);
    item._achievementRate = rate;
}

void BuildReward(Runtime& runtime, GameObject* row, AchievementItem& item) {
    // Starts 10 past the title's right edge: 100 + 330 + 10 = 440 from the row's left. A wider
    // title moves the whole reward group.
    const float left = TEXT_LEFT + TITLE_SIZE.x + 10.0f;
    GameObject* reward = LeftNode(runtime, "_rewardObject", row, left, 0.0f, {90.0f, 60.0f});
    GameObject* icon = Node(runtime, "img_rewardIcon", reward, {0.0f, 0.5f},
                            {REWARD_ICON_SIZE.x * 0.5f, 0.0f}, REWARD_ICON_SIZE);
    item.img_rewardIcon = AddImage(icon, "", Color::White(), false);
    item.img_rewardIcon->preserveAspect = true;
    // The icon takes the first 44 units and the count starts at 48, so its 40 wide box ends at 88,
    // inside the group's 90.
    GameObject* count = Node(runtime, "txt_rewardCnt", reward, {0.0f, 0.5f}, {0.0f, 0.5f},
                             {REWARD_ICON_SIZE.x + 4.0f, 0.0f}, {40.0f, 44.0f});
    item.txt_rewardCnt = AddText(count, "", 30, TEXT_DARK, engine::eTextAnchor::MiddleLeft);
    item.txt_rewardCnt->bold = true;
    item._rewardObject = reward;
}

AchievementItem* BuildRow(Runtime& runtime, GameObject* rows, int index) {
    const int column = index / ROWS_PER_COLUMN;
    const int line = index % ROWS_PER_COLUMN;
    const Vec2 position{column == 0 ? -COLUMN_X : COLUMN_X,
                        FIRST_ROW_Y - ROW_STEP * static_cast<float>(line)};
    GameObject* row = Node(runtime, Numbered("AchievementItem", index), rows, CENTER, position, ROW_SIZE);
    AddImage(row, "panel", Color::White(), false);
    auto* item = row->AddComponent<AchievementItem>();

    GameObject* icon = LeftNode(runtime, "img_icon", row, 10.0f, 0.0f, {ICON_SIZE, ICON_SIZE});
    item->img_icon = AddImage(icon, "", Color::White(), false);
    item->img_icon->preserveAspect = true;

    GameObject* title = LeftNode(runtime, "txt_title", row, TEXT_LEFT, 18.0f, TITLE_SIZE);
    item->txt_title = AddText(title, "", 26, TEXT_DARK, engine::eTextAnchor::MiddleLeft);
    item->txt_title->bold = true;
    ShrinkToFit(item->txt_title);

    BuildRate(runtime, row, *item);
    BuildReward(runtime, row, *item);

    // Placed from the row's centre: 330 - 70 - 12 = 248, which puts the button's right edge 12
    // inside the row.
    engine::Button* claim = AddButton(runtime, "_getRewardBtn", row,
                                      {ROW_SIZE.x * 0.5f - CLAIM_SIZE.x * 0.5f - CLAIM_RIGHT, 0.0f},
                                      CLAIM_SIZE, "button", CONFIRM_TINT, GET_REWARD_TERM);
    // The lambda keeps a plain pointer to the item, so the item must live as long as this button
    // can be clicked; both belong to the same row.
    claim->onClick.AddListener([item] { item->OnClickGetReward(); });
    claim->Owner().SetActive(false);
    // The item gets the button's game object, not the Button component, so it can show or hide the
    // whole button, which starts hidden.
    item->_getRewardBtn = &claim->Owner();
    return item;
}

}  // namespace

void BuildAchievementPopup(Runtime& runtime, Popups& popups) {
    GameObject* dialog = Dialog(runtime, "_achievementPopup", &popups.Owner(), PANEL_SIZE);
    auto* popup = dialog->AddComponent<AchievementPopup>();
    GameObject* title = Node(runtime, "txt_title", dialog, {0.5f, 1.0f}, {0.0f, -50.0f}, {900.0f, 70.0f});
    engine::Text* titleText = TermText(title, TITLE_TERM, 48, TEXT_DARK);
    titleText->bold = true;
    ShrinkToFit(titleText);
    AddCloseButton(runtime, dialog, PANEL_SIZE);

    GameObject* rows = Stretched(runtime, "trs_parent", dialog);
    popup->trs_parent = rows;
    // One row for each condition type, appended in enum order, so a row's place on the screen
    // follows its type's value.
    for (int i = 0; i < ToInt(eAchievementConditionType::Max); ++i) {
        popup->_items.push_back(BuildRow(runtime, rows, i));
    }
    popups._achievementPopup = dialog;
}

void BuildAchievementButton(Runtime& runtime, GameObject* ui) {
    GameObject* object = Node(runtime, "btn_achievement", ui, {0.0f, 1.0f}, BUTTON_POSITION, BUTTON_SIZE);
    AddImage(object, "button", NEUTRAL_TINT, true);
    auto* button = object->AddComponent<AchievementButton>();
    Clickable(object)->onClick.AddListener([button] { button->OnClickAchievement(); });
    TermLabel(runtime, "Text", object, BUTTON_TERM, 30, TEXT_DARK)->bold = true;
    // The marker's centre lies 6 inside the button's top-right corner; being 44 wide, it sticks
    // out 16 past both edges.
    GameObject* marker = Node(runtime, "_exclamationMark", object, {1.0f, 1.0f}, {-6.0f, -6.0f}, MARKER_SIZE);
    AddImage(marker, "button_round", MARK_TINT, false);
    AddText(Stretched(runtime, "Text", marker), "!", 32, TEXT_DARK)->bold = true;
    // Hidden from the start; the AchievementButton receives the object below and can switch it on.
    marker->SetActive(false);
    button->_exclamationMark = marker;
}
