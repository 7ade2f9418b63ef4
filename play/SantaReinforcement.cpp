/*
 * Drives the upgrade panel that trades gold for a higher SantaLevel. While the panel is enabled,
 * RefreshProcess redraws it at a fixed interval, so a change in gold made elsewhere shows up too.
 * A held button and a plain click both end in PurchasedUpgrad, which checks the price itself,
 * pays, raises the level and redraws. Init has to run before figures can be shown or a level
 * bought, as both need _save.
 */
#include "play/SantaReinforcement.h"

#include "core/ConvertUnit.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "play/NumberText.h"
#include "ui/Popups.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

void SantaReinforcement::Init() {
    const services::Localization& localization = GameServices::Localization();
    // The texts are looked up once here, so they keep their language until Init runs again.
    costStr = localization.Get(COST_TERM);
    clickStr = localization.Get(CLICK_TERM);
    itemNameStr = localization.Get(itemName);
    clickNameStr = localization.Get(clickName);
    gpcNextStr = localization.Get(GPC_NEXT_TERM);
    _save = Save::Instance();
}

void SantaReinforcement::OnEnable() {
    AssetPanel::OnEnable();
    _refreshProcess = StartProcess(RefreshProcess());
}

void SantaReinforcement::OnDisable() {
    AssetPanel::OnDisable();
    // A hidden button hears no release: the hold ends with the panel.
    StopProcess(_refreshProcess);
    _hold.Release();
}

engine::Process SantaReinforcement::RefreshProcess() {
    while (true) {
        UpdateUI();
        co_await engine::WaitSeconds(REFRESH_SECONDS);
    }
}

void SantaReinforcement::UpdateUI() {
    if (_save == nullptr) {
        return;
    }
    const double cost = _save->SantaCost();
    const std::string level = std::to_string(_save->SantaLevel);
    // This text names the level to be bought and the next one the level owned: at level 4 they
    // read 5 and Lv4.
    if (itemInfo != nullptr) {
        itemInfo->SetText(costStr + NumberText::Grouped(cost) + "\n" + clickNameStr +
                          std::to_string(_save->SantaLevel + 1) + " / " + clickStr);
    }
    if (nowInfo != nullptr) {
        nowInfo->SetText(itemNameStr + " Lv" + level);
    }
    if (txt_gpcNext != nullptr) {
        const std::string now = ConvertUnit::ConvertCashOnDark(_save->GPCwithBuff(), 2, true);
        const std::string next =
            ConvertUnit::ConvertCashOnDark(_save->GPCwithBuffAt(_save->SantaLevel + 1), 2, true);
        std::string text = gpcNextStr;
        const size_t at = text.find('@');
        const std::string values = now + std::string(GPC_ARROW) + next;
        // A translation without the @ marker still shows the values, added at the end.
        txt_gpcNext->SetText(at == std::string::npos ? text + values : text.replace(at, 1, values));
    }
    const bool canPay = _save->Teddy() >= cost;
    if (img_slot != nullptr) {
        img_slot->color = canPay ? affordable : standard;
    }
    if (img_upgrade != nullptr) {
        img_upgrade->color = canPay ? UPGRADE_READY : UPGRADE_UNAFFORDABLE;
    }
}

void SantaReinforcement::PurchasedUpgrad() {
    if (_save == nullptr) {
        return;
    }
    const double cost = _save->SantaCost();
    // Too little gold ends the attempt without a sound or a save; each step of a hold passes this
    // check again.
    if (_save->Teddy() < cost) {
        return;
    }
    _save->SubtractTeddy(cost, false);
    _save->SantaLevel += 1;
    // Gold per tap is recomputed before the redraw, so the panel shows figures for the new level.
    _save->SetGPC();
    UpdateUI();
    _save->GetAchievementData().Item(eAchievementConditionType::SantaLv).SetValue(_save->SantaLevel);
    // Saved once payment, level and achievement value have all changed, so this save cannot catch
    // a half-done purchase.
    _save->SaveCEO();
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SoundPlay(eEffectSound::ButtonClick, false);
    }
}

void SantaReinforcement::PointerDown() {
    _hold.Press(
        {.canStep = {}, .step = [this] { PurchasedUpgrad(); }, .closing = {}, .waitBeforeStep = false});
}

void SantaReinforcement::PointerUp() {
    _hold.Release();
}

void SantaReinforcement::OnClickUpgrade() {
    // The click that ends a hold adds nothing; the hold's upgrades were the press.
    if (!_hold.TakeStepped()) {
        PurchasedUpgrad();
    }
}

void SantaReinforcement::OnClickBuffBoard() {
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->_popups != nullptr) {
        ui->_popups->OpenBuffBoard();
    }
}
