/*
 * Runs one chain store's row in two states, unbought and owned, chosen in Init by whether the till
 * holds anything. Refresh then either shows the till or enables the purchase button. A purchase
 * goes through Trade, starts the store's appearance in the world and runs Init again to change the
 * row's state. A collection pays the till into the gold, restarts it through PurchaseChainStore
 * and rests the button until a delayed call enables it.
 */
#include "screens/ChainStoreItem.h"

#include <string>

#include "core/ConvertUnit.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "core/Util.h"
#include "data/Config.h"
#include "economy/AssetData.h"
#include "economy/Trade.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "screens/MainMenu.h"
#include "screens/MainMenuUI.h"
#include "screens/MenuBtns.h"
#include "screens/PanelMenu.h"
#include "screens/TermText.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/SpriteManager.h"
#include "ui/UIManager.h"
#include "world/WorldManager.h"
#include "world/WorldObject.h"
#include "world/WorldObjectParent.h"

namespace {

double Price(int index) {
    // No range check is made, so the index must lie within the price table.
    return Config::CHAINSTORE_PRICE[static_cast<size_t>(index)];
}

void SetSprite(engine::Image* image, const std::string& sprite) {
    if (image != nullptr) {
        image->sprite = sprite;
    }
}

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

// The main menu survives reloads; its buttons are found through its root.
MenuBtns* MenuButtons() {
    const MainMenuUI* root = MainMenuUI::Instance();
    const MainMenu* menu = root != nullptr ? root->Owner().GetComponent<MainMenu>() : nullptr;
    return menu != nullptr && menu->_panelMenu != nullptr ? menu->_panelMenu->_menuBtns : nullptr;
}

}  // namespace

double ChainStoreItem::Earned() const {
    const Save* save = Save::Instance();
    return save != nullptr ? save->GetAssetData().GetAssetEarnedPrice(eAssetType::ChainStore, _index) : 0.0;
}

void ChainStoreItem::Init(int index) {
    _index = index;
    if (const SpriteManager* sprites = SpriteManager::Instance()) {
        const std::string santa = sprites->GetAssetIcon(eAssetType::ChainStore, index);
        const auto i = static_cast<size_t>(index);
        // A store without a building picture gets an empty sprite name instead of a read past the
        // list's end.
        const std::string building =
            i < sprites->spr_chainStoreBuildingIcons.size() ? sprites->spr_chainStoreBuildingIcons[i] : "";
        SetSprite(img_santaIcon, santa);
        SetSprite(img_buildingIcon, building);
        SetSprite(img_santaNotPurchaseIcon, santa);
        SetSprite(img_buildingNotPurchaseIcon, building);
    }
    // Ownership is inferred from the till, with no separate flag read. An owned store's till must
    // therefore stay above zero, even just after a collection, or the next Init would offer the
    // store for sale again. Without a save it shows as unbought.
    _bPurchased = Earned() > 0.0;
    SetActive(_beforePurchase, !_bPurchased);
    SetActive(_notPurchased, !_bPurchased);
    SetActive(_purchased, _bPurchased);
    SetTextUI();
}

void ChainStoreItem::SetTextUI() {
    services::Localization& localization = GameServices::Localization();
    if (txt_name != nullptr) {
        txt_name->SetText(localization.Get(std::string(NAME_TERM_STEM) + std::to_string(_index)));
    }
    // An owned store needs no price or description. Its till text is blanked here and filled by
    // the next Refresh.
    if (_bPurchased) {
        if (txt_earned != nullptr) {
            txt_earned->SetText("");
        }
        return;
    }
    if (txt_price != nullptr) {
        txt_price->SetText(localization.Get(PURCHASE_PRICE_TERM) + " : " +
                           ConvertUnit::ConvertCash(Price(_index), PRICE_UNIT_CNT, true));
    }
    if (txt_description != nullptr) {
        const double perSec = Config::CHAINSTORE_EARNED_PER_SEC[static_cast<size_t>(_index)];
        txt_description->SetText(
            "+ " + Util::GetColorStr("red", ConvertUnit::ConvertCash(perSec, EARNED_PER_SEC_UNIT_CNT, true)) +
            " / " + localization.Get(SEC_TERM));
    }
}

void ChainStoreItem::Refresh() {
    if (_bPurchased) {
        ShowEarned();
        return;
    }
    const Save* save = Save::Instance();
    if (btn_purchase != nullptr) {
        // Having exactly the price is enough: with 500 gold, a store costing 500 can be bought.
        // Without a save the button is disabled.
        btn_purchase->interactable = save != nullptr && save->Teddy() >= Price(_index);
    }
}

void ChainStoreItem::ShowEarned() {
    if (txt_earned != nullptr) {
        txt_earned->SetText(ConvertUnit::ConvertCash(Earned(), EARNED_UNIT_CNT, true));
    }
}

void ChainStoreItem::OnClickPurchase() {
    Save* save = Save::Instance();
    if (save == nullptr) {
        return;
    }
    // The button's state dates from the last Refresh and the gold may have changed since, so the
    // trade's own answer decides. A store already owned is left alone, without replaying its
    // appearance.
    const eTradeResult result = Trade::BuyAsset(*save, eAssetType::ChainStore, _index);
    if (result == eTradeResult::NotEnoughGold || result == eTradeResult::AlreadyOwned) {
        return;
    }
    if (WorldManager* world = WorldManager::Instance()) {
        // The store is shown before its movement is started, so the performance plays on a visible
        // object.
        world->ShowObj(eAssetType::ChainStore, _index);
        if (WorldObjectParent* group = world->GetWorldObjParent(eAssetType::ChainStore)) {
            if (WorldObject* store = group->GetObj(_index)) {
                store->ShowMovePerformance(0);
            }
        }
    }
    // Running Init again reads ownership back from the save, which swaps the object groups and
    // rewrites the texts in one place.
    Init(_index);
    if (PopupMgr* popups = PopupMgr::Instance()) {
        popups->PopupClean();
    }
    if (MenuBtns* menu = MenuButtons()) {
        menu->UpdatePurchasedCountText();
        menu->UpdateMinCost();
    }
}

void ChainStoreItem::OnClickGetEarned() {
    // The resting button refuses the tap; so does this, for whoever calls it directly.
    if (btn_getEarned != nullptr && !btn_getEarned->interactable) {
        return;
    }
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->_popups != nullptr) {
        // The amount is put into words before GetEarned restarts the till; afterwards Earned would
        // give the new, smaller figure.
        const std::string amount =
            Util::GetColorStr("yellow", ConvertUnit::ConvertCash(Earned(), EARNED_UNIT_CNT, true));
        ui->_popups->ShowMessageBoard(TermText::WithValue(GET_GOLD_TERM, amount), MESSAGE_SECONDS);
    }
    GetEarned();
}

void ChainStoreItem::GetEarned() {
    Save* save = Save::Instance();
    const double earned = Earned();
    // An empty till or a missing save ends the collection here, with the button still enabled and
    // no delayed call pending from this tap.
    if (save == nullptr || earned <= 0.0) {
        return;
    }
    // The amount was copied before the till restarts, so with 300 in the till exactly 300 is
    // passed on to the gold. Restarting first and reading Earned again would lose it.
    save->AddTeddy(earned, true);
    save->GetAssetData().PurchaseChainStore(_index);
    // Shows the restarted till at once instead of leaving the collected amount up until the next
    // Refresh.
    ShowEarned();
    if (btn_getEarned != nullptr) {
        btn_getEarned->interactable = false;
    }
    // Refresh never touches this button, so this delayed call is what ends its rest.
    Invoke([this] { EnableGetEarnedBtn(); }, GET_EARNED_BTN_DELAY);
}

void ChainStoreItem::EnableGetEarnedBtn() {
    if (btn_getEarned != nullptr) {
        btn_getEarned->interactable = true;
    }
}
