/*
 * Turns a table of five entries into five shop panels of the same layout. For each entry BuildShop
 * makes a hidden panel under the menu panel, fills it with one row per item of the kind, a footer
 * and a close button, and BuildShops stores the result in the entry's slot of PanelMenu. Clicks in
 * a row go to its AssetItem, the sell-all click to the shop's AssetBuy. Item numbers run through
 * everything: row, name term and icon of an item share one index.
 */
#include "scene/ShopsBuilder.h"

#include <array>
#include <string>
#include <string_view>

#include "data/AssetKinds.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "scene/Layout.h"
#include "screens/AssetBuy.h"
#include "screens/AssetItem.h"
#include "screens/PanelMenu.h"
#include "ui/ButtonClick.h"
#include "ui/ButtonClickSound.h"
#include "ui/FitToCanvasWidth.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

// A shop rises from the bottom of the menu panel over most of the screen, under the gold read-outs.
constexpr Vec2 SHOP_SIZE{1880.0f, 750.0f};
// With the step of 84 the rows lie 4 apart. Two columns centred at 462 left and right leave 14
// between them and end at 917, inside the panel's half width of 940.
constexpr Vec2 ROW_SIZE{910.0f, 80.0f};
constexpr float ROW_STEP = 84.0f;
// How far the close button stands above its usual corner place: its lower edge then meets the first row's
// top.
constexpr float CLOSE_RAISE = 44.0f;
constexpr float COLUMN_X = 462.0f;
// 375 - 105 = 270 above the panel's middle; each further line of a column lies ROW_STEP lower.
constexpr float FIRST_ROW_Y = SHOP_SIZE.y * 0.5f - 105.0f;
constexpr Vec2 TRADE_BUTTON_SIZE{190.0f, 66.0f};
// 455 - 95 - 10 = 350 from the row's middle, so the button ends 10 short of the row's right edge.
// It follows when either size changes.
constexpr float TRADE_BUTTON_X = ROW_SIZE.x * 0.5f - TRADE_BUTTON_SIZE.x * 0.5f - 10.0f;
constexpr int ROW_FONT_SIZE = 20;
constexpr int NAME_FONT_SIZE = 28;
constexpr int FOOTER_FONT_SIZE = 25;
constexpr Color OWNED_NAME{0.12f, 0.45f, 0.16f, 1.0f};
constexpr std::string_view SELL_TERM = "Sell";
constexpr std::string_view ALL_SELL_TERM = "AllSell";

// What differs between the shops besides their kind's row: their names in the scene and their slot on
// the menu panel.
struct ShopEntry {
    eAssetType type;
    std::string_view panelName;
    std::string_view rowsName;
    // Names a member of PanelMenu without belonging to a particular menu. It is joined to a real
    // one only in BuildShops, which is what lets the table be a compile-time constant.
    AssetPanel* PanelMenu::*slot;
};

// Panels are made in this order. Each entry needs a slot of its own, since a repeated one would
// replace the pointer to the shop built earlier.
constexpr std::array<ShopEntry, 5> SHOPS{{
    {eAssetType::Deer, "DeerBuy", "_deers", &PanelMenu::_deerPanel},
    {eAssetType::TreeDeco, "TreeDecoBuy", "_treeDecoes", &PanelMenu::_treeDecoPanel},
    {eAssetType::Interior, "InteriorBuy", "_interiors", &PanelMenu::_interiorPanel},
    {eAssetType::Happiness, "AlbaHappinessBuy", "_happiness", &PanelMenu::_happinessPanel},
    {eAssetType::Factory, "FactoryBuy", "_factorys", &PanelMenu::_factoryPanel},
}};

// Anchor and pivot are both the middle of the left edge, so the given x is where the text begins
// and not its centre: left 104 with width 290 covers 104 to 394 of the row.
GameObject* RowPlace(Runtime& runtime, std::string_view name, GameObject* row, float left, float y,
                     float width) {
    return Node(runtime, name, row, {0.0f, 0.5f}, {0.0f, 0.5f}, {left, y}, {width, 40.0f});
}

// Starts empty and is kept by the caller in a field of the item, which supplies the wording.
engine::Text* RowText(Runtime& runtime, std::string_view name, GameObject* row, float left, float y,
                      float width, int fontSize) {
    return AddText(RowPlace(runtime, name, row, left, y, width), "", fontSize, TEXT_DARK,
                   engine::eTextAnchor::MiddleLeft);
}

// An item's name, in the current language from now on.
engine::Text* NameText(Runtime& runtime, std::string_view name, GameObject* row, std::string_view term,
                       Color color) {
    // The place is fixed here because a row has two such names, the plain and the owned one, and
    // they must lie exactly on top of each other.
    engine::Text* text = TermText(RowPlace(runtime, name, row, 104.0f, 18.0f, 290.0f), term, NAME_FONT_SIZE,
                                  color, engine::eTextAnchor::MiddleLeft);
    text->bold = true;
    return text;
}

// Buy and sell buttons share this place and size, so the sell button covers the buy button
// completely. The caller adds the click action to the returned button.
engine::Button* TradeButton(Runtime& runtime, std::string_view name, GameObject* parent, Color tint,
                            std::string_view term) {
    engine::Button* button =
        AddButton(runtime, name, parent, {TRADE_BUTTON_X, 0.0f}, TRADE_BUTTON_SIZE, "button", tint, term);
    button->Owner().AddComponent<ButtonClick>();
    button->Owner().AddComponent<ButtonClickSound>();
    return button;
}

// The lock of a happiness item: it covers the row and says which worker level opens it.
void BuildLock(Runtime& runtime, GameObject* row, AssetItem& item) {
    GameObject* lock = Stretched(runtime, "_lock", row);
    AddImage(lock, "panel_dark", LOCK_TINT, true);
    GameObject* icon = Node(runtime, "img_lock", lock, {0.0f, 0.5f}, {60.0f, 0.0f}, {70.0f, 70.0f});
    AddImage(icon, "icon_lock", Color::White(), false)->preserveAspect = true;
    GameObject* text = Node(runtime, "txt_lockCondition", lock, CENTER, {50.0f, 0.0f}, {760.0f, 80.0f});
    item.txt_lockCondition = AddText(text, "", 26, TEXT_LIGHT);
    // Hidden at first; the item keeps the object and can show it.
    lock->SetActive(false);
    item._lock = lock;
}

// Builds the row of one item and stores its parts in the AssetItem. The index must be at least 0
// and below the kind's count.
AssetItem* BuildRow(Runtime& runtime, GameObject* rows, eAssetType type, int index) {
    // Two columns, the left one taking the odd item.
    const int rowsPerColumn = (AssetKinds::Of(type).count + 1) / 2;
    // Seven items give (7 + 1) / 2 = 4 rows per column: items 0 to 3 stand left, 4 to 6 right. The
    // division cannot be by zero, because BuildShop asks for a row only when the count is at least
    // one.
    const int column = index / rowsPerColumn;
    const int line = index % rowsPerColumn;
    const Vec2 position{column == 0 ? -COLUMN_X : COLUMN_X,
                        FIRST_ROW_Y - ROW_STEP * static_cast<float>(line)};
    GameObject* row = Node(runtime, Numbered("AssetItem", index), rows, CENTER, position, ROW_SIZE);
    auto* item = row->AddComponent<AssetItem>();
    item->img_base = AddImage(row, "panel", AssetPanel::STANDARD, true);

    GameObject* icon = Node(runtime, "img_icon", row, {0.0f, 0.5f}, {52.0f, 0.0f}, {84.0f, 84.0f});
    item->img_icon = AddImage(icon, "", Color::White(), false);
    item->img_icon->preserveAspect = true;
    // Used for both the plain and the owned name, so the two show the same words.
    const std::string nameTerm = Numbered(AssetKinds::Of(type).name, index);
    item->txt_name = NameText(runtime, "txt_name", row, nameTerm, TEXT_DARK);
    item->txt_oldprice = RowText(runtime, "txt_oldprice", row, 104.0f, -18.0f, 290.0f, ROW_FONT_SIZE);
    item->txt_nowPrice = RowText(runtime, "txt_nowPrice", row, 380.0f, 18.0f, 330.0f, ROW_FONT_SIZE);
    item->txt_giftBuff = RowText(runtime, "txt_giftBuff", row, 380.0f, -18.0f, 330.0f, ROW_FONT_SIZE);

    // Made without a term: its label changes with the item and is therefore a plain text, added
    // next and kept by the item.
    engine::Button* buy = TradeButton(runtime, "btn_purchase", row, NEUTRAL_TINT, {});
    item->txt_oldPriceToPurchaseBtn =
        AddLabel(runtime, "txt_oldPriceToPurchaseBtn", &buy->Owner(), "", 24, TEXT_DARK);
    item->txt_oldPriceToPurchaseBtn->bold = true;
    buy->onClick.AddListener([item] { item->OnClickBuy(); });

    // Owned: the name in the owned colour over the plain one, and the sell button over the buy button.
    GameObject* purchased = Stretched(runtime, "_purchased", row);
    item->txt_purchasedName = NameText(runtime, "txt_purchasedName", purchased, nameTerm, OWNED_NAME);
    // Placed under _purchased and not on the row, so it appears and disappears together with the
    // owned name.
    TradeButton(runtime, "btn_sell", purchased, CANCEL_TINT, SELL_TERM)->onClick.AddListener([item] {
        item->OnClickSell(false);
    });
    // A new row starts as not owned. Switching this one object changes name and button at once.
    purchased->SetActive(false);
    item->_purchased = purchased;

    // Built after everything else in the row, so the lock is drawn over the price texts and over
    // both the buy and the sell button.
    if (type == eAssetType::Happiness) {
        BuildLock(runtime, row, *item);
    }
    return item;
}

// Like the row texts, placed by its left edge. Fields are 400 wide, so those at 20, 420, 820 and
// 1220 follow each other directly.
engine::Text* FooterText(Runtime& runtime, std::string_view name, GameObject* footer, float x) {
    GameObject* object = Node(runtime, name, footer, {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, {400.0f, 60.0f});
    return AddText(object, "", FOOTER_FONT_SIZE, TEXT_DARK, engine::eTextAnchor::MiddleLeft);
}

void BuildFooter(Runtime& runtime, GameObject* panel, AssetBuy& shop, bool hasGiftBuff) {
    GameObject* footer =
        Node(runtime, "Footer", panel, {0.5f, 0.0f}, {0.0f, 55.0f}, {SHOP_SIZE.x - 40.0f, 80.0f});
    AddImage(footer, "panel_dark", Color{1.0f, 1.0f, 1.0f, 0.25f}, false);
    shop.txt_oldTotalPrice = FooterText(runtime, "txt_oldTotalPrice", footer, 20.0f);
    shop.txt_nowTotalPrice = FooterText(runtime, "txt_nowTotalPrice", footer, 420.0f);
    shop.txt_totalEarnedPrice = FooterText(runtime, "txt_totalEarnedPrice", footer, 820.0f);
    // For a kind without a gift buff the fourth field is not made and txt_totalGiftBuff is left as
    // it was; code using it has to allow for that.
    if (hasGiftBuff) {
        shop.txt_totalGiftBuff = FooterText(runtime, "txt_totalGiftBuff", footer, 1220.0f);
    }
    // The footer is 1840 wide, so the centre lies at 920 - 130 = 790 right of the middle and the
    // button ends 10 before the edge.
    engine::Button* sellAll =
        AddButton(runtime, "btn_allSell", footer, {(SHOP_SIZE.x - 40.0f) * 0.5f - 130.0f, 0.0f},
                  {240.0f, 68.0f}, "button", CANCEL_TINT, ALL_SELL_TERM);
    sellAll->Owner().AddComponent<ButtonClick>();
    sellAll->Owner().AddComponent<ButtonClickSound>();
    // The parameter is itself a reference, so the capture refers to the shop component on the
    // panel and not to anything local to this function.
    sellAll->onClick.AddListener([&shop] { shop.OnClickAllSell(); });
}

AssetBuy* BuildShop(Runtime& runtime, GameObject* menuPanel, const ShopEntry& entry) {
    const AssetKind& kind = AssetKinds::Of(entry.type);
    GameObject* panel = Node(runtime, entry.panelName, menuPanel, {0.5f, 0.0f}, {0.5f, 0.0f}, {}, SHOP_SIZE);
    // Hidden before its components arrive: the panel shows only through the popup stack.
    panel->SetActive(false);
    AddImage(panel, "panel", PANEL_TINT, true);
    // The kind is passed to the constructor, so the shop knows what it sells before any row is
    // added.
    auto* shop = panel->AddComponent<AssetBuy>(entry.type);
    panel->AddComponent<FitToCanvasWidth>();
    GameObject* title = Node(runtime, "txt_title", panel, {0.5f, 1.0f}, {0.0f, -38.0f}, {900.0f, 56.0f});
    TermText(title, kind.name, 40, TEXT_DARK)->bold = true;

    GameObject* rows = Stretched(runtime, entry.rowsName, panel);
    for (int i = 0; i < kind.count; ++i) {
        // Pushed in index order, so _items[i] is item i and matches entry i of the icon names set
        // below.
        shop->_items.push_back(BuildRow(runtime, rows, entry.type, i));
    }
    shop->spr_icons = NumberedNames(kind.icon, kind.count);
    BuildFooter(runtime, panel, *shop, kind.HasGiftBuff());
    // Last, so that it is drawn over the right-hand column's first row, which reaches under its corner,
    // and takes the taps there; raised onto the panel's rim, clear of that row's buy button.
    engine::Button* close = AddCloseButton(runtime, panel, SHOP_SIZE);
    // Added to the position the helper has already chosen, so it has to come after that call; a
    // positive value moves the button up.
    close->Owner().GetComponent<engine::RectTransform>()->anchoredPosition.y += CLOSE_RAISE;
    return shop;
}

}  // namespace

void BuildShops(Runtime& runtime, GameObject* menuPanel, PanelMenu& panelMenu) {
    for (const ShopEntry& entry : SHOPS) {
        // Picks the member named by the entry out of this menu. The slots have the base type
        // AssetPanel, to which the shop's pointer converts.
        panelMenu.*entry.slot = BuildShop(runtime, menuPanel, entry);
    }
}
