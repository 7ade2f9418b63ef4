/*
 * Builds the chain-store dialog: a title, two columns of store rows, and a footer with the total
 * and a collect-all button. A row holds the name plus three overlapping groups, for the dimmed
 * pictures, for the price with its purchase button, and for the bought store with its earnings.
 * ChainStoreItem gets pointers to the groups and to the parts it has to fill, so a store changes
 * its look by switching groups and not by rebuilding the row. The rows are collected in the popup
 * in store order, and the dialog is stored in popups at the end.
 */
#include "scene/ChainStorePopupBuilder.h"

#include <string_view>

#include "data/Config.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "scene/Layout.h"
#include "screens/ChainStoreItem.h"
#include "screens/ChainStorePopup.h"
#include "ui/ButtonClick.h"
#include "ui/ButtonClickSound.h"
#include "ui/Popups.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr Vec2 ROW_SIZE{660.0f, 150.0f};
// The columns are centred 340 to either side and each row is 660 wide, so the left one spans -670
// to -10 and the right one 10 to 670, with a gap of 20 between them.
constexpr float COLUMN_X = 340.0f;
constexpr float FIRST_ROW_Y = 235.0f;
// Ten more than the row height, which leaves a gap of 10 between rows.
constexpr float ROW_STEP = 160.0f;
constexpr int ROWS_PER_COLUMN = 4;
constexpr Vec2 ROW_BUTTON_SIZE{170.0f, 60.0f};
// Measured from the row's centre: 330 - 85 - 14 = 231. The button's right edge is then at 316, 14
// short of the row's edge.
constexpr Vec2 ROW_BUTTON_POS{ROW_SIZE.x * 0.5f - ROW_BUTTON_SIZE.x * 0.5f - 14.0f, -40.0f};
// The pictures of a store not bought yet are shown dimmed.
constexpr Color NOT_PURCHASED_TINT{0.35f, 0.35f, 0.4f, 1.0f};
constexpr std::string_view TITLE_TERM = "ChainStore";
constexpr std::string_view PURCHASE_TERM = "Purchase";
constexpr std::string_view GET_EARNED_TERM = "GetEarned";
constexpr std::string_view GET_ALL_TERM = "GetAllEarned";
constexpr std::string_view TOTAL_TERM = "ChainStoreTotalEarned";

// The sprite is left empty because it depends on the store; keeping the aspect lets pictures of
// different shapes share the same square box.
engine::Image* Picture(Runtime& runtime, std::string_view name, GameObject* parent, float x, Vec2 size,
                       Color tint) {
    GameObject* object = Node(runtime, name, parent, {0.0f, 0.5f}, {x, 0.0f}, size);
    engine::Image* image = AddImage(object, "", tint, false);
    image->preserveAspect = true;
    return image;
}

engine::Text* RowText(Runtime& runtime, std::string_view name, GameObject* parent, Vec2 position,
                      int fontSize) {
    GameObject* object = Node(runtime, name, parent, {0.0f, 0.5f}, {0.0f, 0.5f}, position, {400.0f, 44.0f});
    return AddText(object, "", fontSize, TEXT_DARK, engine::eTextAnchor::MiddleLeft);
}

// Both row buttons use the same position and size, so the purchase button and the collect button
// take each other's place when the groups are switched.
engine::Button* RowButton(Runtime& runtime, std::string_view name, GameObject* parent, Color tint,
                          std::string_view term) {
    engine::Button* button =
        AddButton(runtime, name, parent, ROW_BUTTON_POS, ROW_BUTTON_SIZE, "button", tint, term);
    button->Owner().AddComponent<ButtonClick>();
    button->Owner().AddComponent<ButtonClickSound>();
    return button;
}

// Builds the row for one store and returns its item. The name is a child of the row itself and so
// stays visible whichever group is shown.
ChainStoreItem* BuildRow(Runtime& runtime, GameObject* rows, int index) {
    const int column = index / ROWS_PER_COLUMN;
    const int line = index % ROWS_PER_COLUMN;
    const Vec2 position{column == 0 ? -COLUMN_X : COLUMN_X,
                        FIRST_ROW_Y - ROW_STEP * static_cast<float>(line)};
    GameObject* row = Node(runtime, Numbered("ChainStoreItem", index), rows, CENTER, position, ROW_SIZE);
    AddImage(row, "panel", Color::White(), false);
    auto* item = row->AddComponent<ChainStoreItem>();
    item->txt_name = RowText(runtime, "txt_name", row, {250.0f, 45.0f}, 30);
    item->txt_name->bold = true;

    // These pictures have the same places and sizes as the bright ones of the purchased group, so
    // a purchase changes the colours without moving anything.
    GameObject* notPurchased = Stretched(runtime, "_notPurchased", row);
    item->img_buildingNotPurchaseIcon = Picture(runtime, "img_buildingNotPurchaseIcon", notPurchased, 80.0f,
                                                {130.0f, 130.0f}, NOT_PURCHASED_TINT);
    item->img_santaNotPurchaseIcon = Picture(runtime, "img_santaNotPurchaseIcon", notPurchased, 190.0f,
                                             {80.0f, 80.0f}, NOT_PURCHASED_TINT);
    item->_notPurchased = notPurchased;

    // Kept apart from the dimmed pictures so that the price and the button can be shown or hidden
    // while the pictures stay.
    GameObject* before = Stretched(runtime, "_beforePurchase", row);
    item->txt_price = RowText(runtime, "txt_price", before, {250.0f, 8.0f}, 24);
    item->txt_description = RowText(runtime, "txt_description", before, {250.0f, -32.0f}, 24);
    item->btn_purchase = RowButton(runtime, "btn_purchase", before, NEUTRAL_TINT, PURCHASE_TERM);
    item->btn_purchase->onClick.AddListener([item] { item->OnClickPurchase(); });
    item->_beforePurchase = before;

    GameObject* purchased = Stretched(runtime, "_purchased", row);
    item->img_buildingIcon =
        Picture(runtime, "img_buildingIcon", purchased, 80.0f, {130.0f, 130.0f}, Color::White());
    item->img_santaIcon =
        Picture(runtime, "img_santaIcon", purchased, 190.0f, {80.0f, 80.0f}, Color::White());
    GameObject* coin = Node(runtime, "img_coin", purchased, {0.0f, 0.5f}, {270.0f, 6.0f}, {44.0f, 44.0f});
    AddImage(coin, "coin", Color::White(), false);
    item->txt_earned = RowText(runtime, "txt_earned", purchased, {300.0f, 6.0f}, 30);
    item->txt_earned->color = TEXT_GOLD;
    item->txt_earned->bold = true;
    item->btn_getEarned = RowButton(runtime, "btn_getEarned", purchased, CONFIRM_TINT, GET_EARNED_TERM);
    item->btn_getEarned->onClick.AddListener([item] { item->OnClickGetEarned(); });
    // This group lies over the other two, so it starts hidden; otherwise a row would show both
    // states at once before its item is first updated.
    purchased->SetActive(false);
    item->_purchased = purchased;
    return item;
}

}  // namespace

void BuildChainStorePopup(Runtime& runtime, Popups& popups) {
    GameObject* dialog = Dialog(runtime, "_chainStorePopup", &popups.Owner(), PANEL_SIZE);
    auto* popup = dialog->AddComponent<ChainStorePopup>();
    GameObject* title = Node(runtime, "txt_title", dialog, {0.5f, 1.0f}, {0.0f, -55.0f}, {900.0f, 80.0f});
    TermText(title, TITLE_TERM, 50, TEXT_DARK)->bold = true;
    AddCloseButton(runtime, dialog, PANEL_SIZE);

    GameObject* rows = Stretched(runtime, "_items", dialog);
    for (int i = 0; i < Config::CHAINSTORE_CNT; ++i) {
        // The position in the list equals the store's index, because rows are added in the order
        // they are built.
        popup->_items.push_back(BuildRow(runtime, rows, i));
    }

    GameObject* footer =
        Node(runtime, "Footer", dialog, {0.5f, 0.0f}, {0.0f, 55.0f}, {PANEL_SIZE.x - 60.0f, 80.0f});
    GameObject* label =
        Node(runtime, "txt_totalLabel", footer, {0.0f, 0.5f}, {0.0f, 0.5f}, {20.0f, 0.0f}, {420.0f, 60.0f});
    TermText(label, TOTAL_TERM, 30, TEXT_DARK, engine::eTextAnchor::MiddleLeft);
    GameObject* total =
        Node(runtime, "txt_totalEarned", footer, {0.0f, 0.5f}, {0.0f, 0.5f}, {450.0f, 0.0f}, {400.0f, 60.0f});
    popup->txt_totalEarned = AddText(total, "", 36, TEXT_GOLD, engine::eTextAnchor::MiddleLeft);
    popup->txt_totalEarned->bold = true;
    // The centre is 170 left of the footer's right edge. Half of the button's width is 160, so it
    // ends 10 inside the footer whatever the panel's width.
    engine::Button* getAll =
        AddButton(runtime, "btn_getAllEarned", footer, {(PANEL_SIZE.x - 60.0f) * 0.5f - 170.0f, 0.0f},
                  {320.0f, 72.0f}, "button", CONFIRM_TINT, GET_ALL_TERM);
    getAll->Owner().AddComponent<ButtonClick>();
    getAll->Owner().AddComponent<ButtonClickSound>();
    // The listener keeps a pointer to the popup, which sits on the dialog that also holds the
    // button.
    getAll->onClick.AddListener([popup] { popup->GetAllChainStoreEarned(); });
    popups._chainStorePopup = dialog;
}
