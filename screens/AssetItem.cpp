/*
 * Drives one shop row, from its first setup through repeated refreshes to buying and selling. Init
 * stores the kind, index and price that the other methods use to look the item up, so it has to
 * run before them. UpdateUI repaints what changes over time, while the purchased mark is touched
 * only by Init and by the buy and sell handlers. A purchase or sale changes the save first or
 * alongside the row, then brings the world object and, for single trades, the menu's figures into
 * line. Card, rating popup and returning buy button are delayed calls.
 */
#include "screens/AssetItem.h"

#include "core/ConvertUnit.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "data/AlbaConfig.h"
#include "data/AssetKinds.h"
#include "data/CardList.h"
#include "economy/AssetData.h"
#include "economy/Trade.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/services/Analytics.h"
#include "platform/services/Localization.h"
#include "play/NumberText.h"
#include "screens/MainMenu.h"
#include "screens/MenuBtns.h"
#include "screens/PanelMenu.h"
#include "screens/TermText.h"
#include "ui/AssetPanel.h"
#include "ui/Localize.h"
#include "ui/ObjectManager.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "world/WorldManager.h"

namespace {

// A worker's name is this term with the worker's index.
const std::string ALBA_NAME_TERM = "Alba";

// A happiness item opens when its worker reaches this level.
int HappinessOpenLevel() {
    // The table is indexed by the event's enum value, so the order of the enum and that of the
    // table must stay in step.
    return AlbaConfig::ALBA_LEVEL_ACHIEVE_EVENT[static_cast<size_t>(
        ToInt(eAlbaLevelAchieveEvent::OpenAlbaHappiness))];
}

void SetText(engine::Text* text, std::string_view value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

std::string Labelled(std::string_view term, double gold, int unitCnt) {
    return GameServices::Localization().Get(term) + " : " + ConvertUnit::ConvertCash(gold, unitCnt, true);
}

}  // namespace

std::string AssetItem::CardSetName(eAssetType type, int index) {
    return CardList::AssetCard(type, index);
}

void AssetItem::Init(std::string_view icon, std::string_view nameTerm, eAssetType type, double price,
                     int index) {
    // These three are set before the calls below: ShowPrice reads the price, and ShowPurchased
    // looks the item up by kind and index.
    _assetType = type;
    _index = index;
    _oldPrice = price;
    if (img_icon != nullptr) {
        img_icon->sprite = std::string(icon);
    }
    // Through the texts' own localization, so the names follow a language switch.
    Localize::ShowTerm(txt_name, nameTerm);
    Localize::ShowTerm(txt_purchasedName, nameTerm);
    ShowPrice();
    ShowPurchased();
}

void AssetItem::ShowPrice() {
    const std::string priceText = ConvertUnit::ConvertCash(_oldPrice, BUTTON_PRICE_UNIT_CNT, true);
    SetText(txt_oldPriceToPurchaseBtn, priceText);
    SetText(txt_oldprice, GameServices::Localization().Get(PURCHASE_PRICE_TERM) + " : " + priceText);
}

void AssetItem::ShowPurchased() {
    const Save* save = Save::Instance();
    if (_purchased != nullptr) {
        // With no save loaded the row counts as not purchased.
        _purchased->SetActive(save != nullptr && save->GetAssetData().IsAssetPurchased(_assetType, _index));
    }
}

double AssetItem::EarnedPrice() const {
    const Save* save = Save::Instance();
    return save != nullptr ? save->GetAssetData().GetAssetEarnedPrice(_assetType, _index) : 0.0;
}

void AssetItem::UpdateUI() {
    const Save* save = Save::Instance();
    if (save == nullptr) {
        return;
    }
    const AssetData& assets = save->GetAssetData();
    if (_assetType == eAssetType::Happiness) {
        // The item's index doubles as its worker's index, so item 2 waits for worker 2. Reaching
        // the opening level exactly is enough, since only a lower level locks.
        const bool locked = assets.Alba(_index).Level() < HappinessOpenLevel();
        if (_lock != nullptr) {
            _lock->SetActive(locked);
        }
        if (locked) {
            // The term has two placeholders, filled in turn: first the worker's name, then the
            // required level in place of "#".
            std::string condition = TermText::WithValue(
                LOCK_CONDITION_TERM,
                GameServices::Localization().Get(ALBA_NAME_TERM + std::to_string(_index)));
            SetText(txt_lockCondition,
                    TermText::Replace(condition, "#", std::to_string(HappinessOpenLevel())));
        }
    } else {
        SetText(txt_giftBuff, TermText::WithValue(GIFT_BUFF_TERM, NumberText::Grouped(assets.GetAssetGiftBuff(
                                                                      _assetType, _index))));
    }
    if (img_base != nullptr) {
        // Strictly more gold than the price: with exactly the price the row stays plain, though buying works.
        img_base->color = save->Teddy() > _oldPrice ? AssetPanel::AFFORDABLE : AssetPanel::STANDARD;
    }
    // For an item priced 500 that has earned 120 this shows 620.
    SetText(txt_nowPrice, Labelled(CURRENT_PRICE_TERM, _oldPrice + EarnedPrice(), PRICE_UNIT_CNT));
    // Again each refresh: a language switch changes the label.
    ShowPrice();
}

void AssetItem::OnClickBuy() {
    Save* save = Save::Instance();
    if (save == nullptr) {
        return;
    }
    // The trade decides the outcome before anything on screen changes, so a refusal for lack of
    // gold leaves the row, world and menu as they were.
    const eTradeResult result = Trade::BuyAsset(*save, _assetType, _index);
    if (result == eTradeResult::NotEnoughGold) {
        return;
    }
    // Only a first purchase cleans the popups, shows the story card and is reported to analytics.
    // Any other result that gets this far skips to the shared updates below.
    if (result == eTradeResult::FirstPurchase) {
        if (PopupMgr* popups = PopupMgr::Instance()) {
            popups->PopupClean();
        }
        Invoke([this] { ShowCard(); }, SHOW_CARD_DELAY);
        GameServices::Analytics().SendEvent(std::string(ANALYTICS_PREFIX) +
                                            std::string(AssetKinds::Of(_assetType).name) + "_" +
                                            std::to_string(_index));
        // Only the first deer item leads to the rating popup. It comes at 5.0 seconds and the card
        // at 2.5, so the card has 2.5 seconds before it.
        if (_assetType == eAssetType::Deer && _index == 0) {
            Invoke([this] { ShowRatingPopup(); }, RATING_POPUP_DELAY);
        }
    }
    if (_purchased != nullptr) {
        _purchased->SetActive(true);
    }
    if (WorldManager* world = WorldManager::Instance()) {
        world->ShowObj(_assetType, _index);
    }
    // Repaints this row at once; the shop's other rows pick up the changed gold at the panel's
    // next refresh.
    UpdateUI();
    if (MenuBtns* menu = Menu()) {
        menu->UpdateMinCost();
        menu->UpdatePurchasedCountText();
    }
}

void AssetItem::OnClickSell(bool isAllSell) {
    Save* save = Save::Instance();
    if (save == nullptr) {
        return;
    }
    if (_purchased != nullptr) {
        _purchased->SetActive(false);
    }
    // Sell-all goes straight to the holdings and leaves out the menu count, because
    // AssetBuy::SellAll does the closing work once after its loop. A single sale goes through
    // Trade and updates the count itself.
    if (isAllSell) {
        save->GetAssetData().SellAsset(_assetType, _index);
    } else {
        Trade::SellAsset(*save, _assetType, _index);
        if (MenuBtns* menu = Menu()) {
            menu->UpdatePurchasedCountText();
        }
    }
    // The button is hidden only after the save check above, so each path that hides it also
    // schedules its return below.
    if (engine::GameObject* button = PurchaseBtn()) {
        button->SetActive(false);
    }
    if (WorldManager* world = WorldManager::Instance()) {
        world->HideObj(_assetType, _index);
    }
    Invoke([this] { ShowPurchaseBtn(); }, SHOW_PURCHASE_BTN_DELAY);
}

void AssetItem::ShowPurchaseBtn() {
    if (engine::GameObject* button = PurchaseBtn()) {
        button->SetActive(true);
    }
}

void AssetItem::ShowCard() {
    if (ObjectManager* objects = ObjectManager::Instance()) {
        objects->ShowCardMessage(CardSetName(_assetType, _index));
    }
}

void AssetItem::ShowRatingPopup() {
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->_popups != nullptr) {
        ui->_popups->OpenRatingPopup();
    }
}

engine::GameObject* AssetItem::PurchaseBtn() const {
    // The button is reached as the parent of its price text. Putting another object between the
    // two in the scene would make a sale hide that object instead.
    return txt_oldPriceToPurchaseBtn != nullptr ? txt_oldPriceToPurchaseBtn->Owner().Parent() : nullptr;
}

MenuBtns* AssetItem::Menu() const {
    // The menu is searched for up the hierarchy. A row outside a PanelMenu gets null, and its
    // callers then skip the menu updates.
    const PanelMenu* panelMenu = Owner().GetComponentInParent<PanelMenu>();
    return panelMenu != nullptr ? panelMenu->_menuBtns : nullptr;
}
