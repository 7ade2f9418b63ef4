/*
 * Draws one worker's slot from the worker's data and the current gold, and answers taps on it.
 * Init binds the data and the save, which the other methods read live. UpdateUI first separates
 * locked slots from open ones, then leaves hired and not yet hired workers to AlbaLevelCheck.
 * UpdateUI and OnClickSlot check that Init has run, while IsLocked, AlbaLevelCheck and AbleLevelUp
 * rely on it.
 */
#include "screens/PanelAlba.h"

#include <string>
#include <utility>

#include "core/Save.h"
#include "data/AlbaConfig.h"
#include "economy/AlbaData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "screens/AlbaNames.h"
#include "screens/TermText.h"
#include "ui/Localize.h"
#include "ui/Popups.h"
#include "ui/SpriteManager.h"
#include "ui/UIManager.h"

namespace {
Popups* PopupOpener() {
    UIManager* ui = UIManager::Instance();
    return ui != nullptr ? ui->_popups : nullptr;
}
}  // namespace

void PanelAlba::Init(AlbaData& data) {
    // Keeps a pointer, not a copy, so the slot sees later level changes and the data must outlive
    // it.
    _albaData = &data;
    _save = Save::Instance();
    if (const SpriteManager* sprites = SpriteManager::Instance()) {
        color_affordable = sprites->color_affordable;
        color_standard = sprites->color_standard;
        if (img_albaIcon != nullptr) {
            img_albaIcon->sprite = sprites->GetAssetIcon(eAssetType::Alba, data.Index());
        }
    }
    // Through the text's own term, so the name follows a language switch.
    Localize::ShowTerm(txt_albaName, AlbaNames::Term(data.Index()));
}

bool PanelAlba::IsLocked() const {
    // The first worker has no predecessor and is never locked; testing the index first also keeps
    // index - 1 from going negative. With a milestone of 10, a predecessor at 9 locks this slot
    // and one at 10 opens it.
    const int index = _albaData->Index();
    return index > 0 && _save->GetAssetData().Alba(index - 1).Level() <
                            AlbaNames::Milestone(eAlbaLevelAchieveEvent::NextAlbaOpen);
}

void PanelAlba::UpdateUI() {
    if (_albaData == nullptr || _save == nullptr) {
        return;
    }
    const SpriteManager* sprites = SpriteManager::Instance();
    if (IsLocked()) {
        if (img_albaIcon != nullptr && sprites != nullptr) {
            img_albaIcon->sprite = sprites->spr_lock;
        }
        if (img_slotBG != nullptr) {
            img_slotBG->color = LOCKED_COLOR;
        }
        return;
    }
    if (img_albaIcon != nullptr && sprites != nullptr) {
        // Puts the worker's icon back, since a slot that was locked earlier still shows the lock
        // sprite.
        img_albaIcon->sprite = sprites->GetAssetIcon(eAssetType::Alba, _albaData->Index());
    }
    AlbaLevelCheck();
}

void PanelAlba::AlbaLevelCheck() {
    // Level 0 means not hired. The mark is for hiring only, so a hired worker has it switched off
    // and shows an affordable upgrade by the slot's tint.
    if (_albaData->Level() > 0) {
        if (img_slotBG != nullptr) {
            img_slotBG->color = AbleLevelUp() ? color_affordable : color_standard;
        }
        if (_exclamationMark != nullptr) {
            _exclamationMark->SetActive(false);
        }
        return;
    }
    if (_exclamationMark != nullptr) {
        _exclamationMark->SetActive(_save->Teddy() >=
                                    AlbaConfig::ALBA_COST[static_cast<size_t>(_albaData->Index())]);
    }
    if (img_slotBG != nullptr) {
        img_slotBG->color = LOCKED_COLOR;
    }
}

bool PanelAlba::AbleLevelUp() const {
    const double gold = _save->Teddy();
    // One affordable price is enough: 250 gold against 300, 200 and 900 gives true through the
    // second.
    return gold >= _albaData->LevelUpCost() || gold >= _albaData->MakeGiftLevelUpCost() ||
           gold >= _albaData->KeepGiftLevelUpCost();
}

void PanelAlba::OnClickSlot() {
    Popups* popups = PopupOpener();
    if (_albaData == nullptr || _save == nullptr || popups == nullptr) {
        return;
    }
    if (IsLocked()) {
        const int milestone = AlbaNames::Milestone(eAlbaLevelAchieveEvent::NextAlbaOpen);
        // A locked slot always has an index above 0, so the previous worker exists and can be
        // named.
        std::string text = TermText::WithValue(LOCK_MESSAGE_TERM, AlbaNames::Name(_albaData->Index() - 1));
        // The name goes in first, then the milestone replaces the "#" left in the text.
        popups->ShowMessageBoard(TermText::Replace(std::move(text), "#", std::to_string(milestone)),
                                 LOCK_MESSAGE_SECONDS);
        return;
    }
    popups->OpenAlbaReinforcementPopup(*_albaData);
}

void PanelAlba::SetAutoSellTag(bool active) {
    if (_autoSellActiveTag != nullptr && _albaData != nullptr) {
        _autoSellActiveTag->SetActive(
            active && _albaData->Level() >= AlbaNames::Milestone(eAlbaLevelAchieveEvent::AvailablePurchase));
    }
}
