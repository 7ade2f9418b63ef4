/*
 * Builds two dialogs from the same small helpers: a board with two summary lines above a grid of
 * icons, and a message with two lines of text. The summary and message lines start empty, and
 * their pointers go into the component that sits on the same dialog, so that component can fill
 * them. Both public functions finish by storing their dialog in popups.
 */
#include "scene/BuffBoardBuilder.h"

#include <string_view>

#include "data/AlbaConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "scene/Layout.h"
#include "screens/Alba20Msg.h"
#include "screens/AlbaLv20Buff.h"
#include "screens/BonusBuffItem.h"
#include "screens/TotalBuffBoard.h"
#include "ui/Popups.h"
#include "ui/PopupsChild.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr std::string_view BOARD_TITLE_TERM = "BuffBoard";
constexpr std::string_view MESSAGE_TITLE_TERM = "Alba20MsgTitle";
constexpr int ROWS_PER_LINE = 6;
constexpr Vec2 ITEM_SIZE{180.0f, 230.0f};
constexpr float ITEM_SPACING = 200.0f;
constexpr float FIRST_LINE_Y = 30.0f;
constexpr float LINE_SPACING = 250.0f;

engine::Text* Line(Runtime& runtime, std::string_view name, GameObject* parent, float y, int fontSize) {
    GameObject* object = Node(runtime, name, parent, CENTER, {0.0f, y}, {1240.0f, 64.0f});
    return AddText(object, "", fontSize, TEXT_DARK);
}

// The title is placed from the dialog's centre, so half the height minus 60 keeps it 60 below the
// top edge for either dialog. A height of 700 would give y = 290.
void Title(Runtime& runtime, GameObject* dialog, Vec2 size, std::string_view term) {
    GameObject* title =
        Node(runtime, "txt_title", dialog, CENTER, {0.0f, size.y * 0.5f - 60.0f}, {900.0f, 80.0f});
    TermText(title, term, 52, TEXT_DARK)->bold = true;
}

// The rows' own image is the icon; the text sits under it.
void BuildRows(Runtime& runtime, GameObject* dialog, AlbaLv20Buff& list) {
    GameObject* parent = Node(runtime, "trs_itemParent", dialog, CENTER, {0.0f, -150.0f}, {1240.0f, 520.0f});
    list.trs_itemParent = parent;
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        const int line = i / ROWS_PER_LINE;
        const int inLine = i % ROWS_PER_LINE;
        // The count is needed only to centre the line. The first line counts as full and the
        // second takes the remainder, so the layout fits from six to twelve entries; more would
        // need a third line with a count of its own.
        const int lineCount = line == 0 ? ROWS_PER_LINE : AlbaConfig::ALBA_CNT - ROWS_PER_LINE;
        // Centres the line on x = 0. With six items the offsets run from (0 - 2.5) * 200 = -500 to
        // (5 - 2.5) * 200 = 500.
        const float x =
            (static_cast<float>(inLine) - static_cast<float>(lineCount - 1) * 0.5f) * ITEM_SPACING;
        // The first line gets 130 and the second 130 - 250 = -120; the icon is then raised by 40
        // to leave room for the text under it.
        const float y = 130.0f - static_cast<float>(line) * LINE_SPACING;
        GameObject* row =
            Node(runtime, Numbered("BonusBuffItem", i), parent, CENTER, {x, y + 40.0f}, {130.0f, 130.0f});
        AddImage(row, "icon_lock", engine::Color::White(), false)->preserveAspect = true;
        row->AddComponent<BonusBuffItem>();
        GameObject* text = Node(runtime, "txt_buff", row, {0.5f, 0.0f}, {0.0f, -50.0f}, {ITEM_SIZE.x, 90.0f});
        AddText(text, "", 30, BonusBuffItem::LOCKED_COLOR)->bold = true;
    }
    list.spr_icons = NumberedNames("alba_icon", AlbaConfig::ALBA_CNT);
}

}  // namespace

void BuildBuffBoard(Runtime& runtime, Popups& popups) {
    GameObject* dialog = Dialog(runtime, "_buffBoard", &popups.Owner(), PANEL_SIZE);
    dialog->AddComponent<PopupsChild>();
    Title(runtime, dialog, PANEL_SIZE, BOARD_TITLE_TERM);
    auto* board = dialog->AddComponent<TotalBuffBoard>();
    board->gpcText = Line(runtime, "gpcText", dialog, 250.0f, 40);
    board->buff1Text = Line(runtime, "buff1Text", dialog, 180.0f, 40);
    // The grid's component shares the dialog object with TotalBuffBoard, and BuildRows fills in
    // its parent and icon names.
    BuildRows(runtime, dialog, *dialog->AddComponent<AlbaLv20Buff>());
    AddCloseButton(runtime, dialog, PANEL_SIZE);
    popups._buffBoard = dialog;
}

void BuildAlba20Msg(Runtime& runtime, Popups& popups) {
    GameObject* dialog = Dialog(runtime, "_alba20Msg", &popups.Owner(), DIALOG_SIZE);
    auto* message = dialog->AddComponent<Alba20Msg>();
    Title(runtime, dialog, DIALOG_SIZE, MESSAGE_TITLE_TERM);
    message->gpcTxt = Line(runtime, "gpcTxt", dialog, 40.0f, 42);
    message->buffTxt = Line(runtime, "buffTxt", dialog, -50.0f, 48);
    message->buffTxt->color = TEXT_GOLD;
    message->buffTxt->bold = true;
    AddCloseButton(runtime, dialog, DIALOG_SIZE);
    popups._alba20Msg = dialog;
}
