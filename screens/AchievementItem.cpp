/*
 * Fills one popup row from a ladder's record and handles its claim button. Init binds the record
 * and writes icon, reward and title; CheckAchieveRate then writes progress and button state from
 * that same record, and does nothing until one is bound. A claim clears the step through the
 * save's achievement data and runs both again. The row keeps a pointer to the record, not a copy,
 * so the record must outlive the binding.
 */
#include "screens/AchievementItem.h"

#include <algorithm>

#include "achievements/AchievementData.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "data/AssetKinds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "screens/TermText.h"
#include "ui/SpriteManager.h"

namespace {

using Type = eAchievementConditionType;

// The purchase ladders share one title, "Achievement7", naming the item of the step.
constexpr int SHARED_PURCHASE_TITLE = ToInt(Type::PurchaseDeer);

// The worker or asset kind whose item each step of an item ladder names.
eAssetType StepKind(Type type) {
    // A ladder without an asset kind falls back to Alba, so callers need no null check.
    const AssetKind* kind = AssetKinds::OfAchievement(type);
    return kind != nullptr ? kind->type : eAssetType::Alba;
}

// Relies on enum order: the item ladders must stay contiguous, both ends included.
bool IsItemLadder(Type type) {
    return type >= Type::EmployAlba && type <= Type::PurchaseChainStore;
}

// "N0" of the invariant culture: thousands grouped by commas.
std::string GroupedDigits(int value) {
    // Widened before negation, because negating the lowest int would overflow.
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    // Works from the right so an insertion never shifts a position still to come: 1234567 gets
    // commas at 4, then 1, giving 1,234,567. Three digits start at 0 and get none.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), ",");
    }
    // The sign goes on last; counted as a digit, it would turn -123 into -,123.
    return value < 0 ? "-" + digits : digits;
}

const AchievementData* Achievements() {
    const Save* save = Save::Instance();
    return save != nullptr ? &save->GetAchievementData() : nullptr;
}

}  // namespace

std::string AchievementItem::TitleTerm(const AchievementItemData& data) {
    const int condition = ToInt(data.ConditionType());
    // Both bounds are exclusive, so EmployAlba and Ads keep titles numbered by their own enum
    // value. Renumbering the enum changes which terms are looked up.
    const bool purchase = condition > ToInt(Type::EmployAlba) && condition < ToInt(Type::Ads);
    return std::string(TITLE_TERM_PREFIX) + std::to_string(purchase ? SHARED_PURCHASE_TITLE : condition);
}

std::string AchievementItem::Title(const AchievementItemData& data) {
    std::string value;
    if (IsItemLadder(data.ConditionType())) {
        const AssetKind& kind = AssetKinds::Of(StepKind(data.ConditionType()));
        value = GameServices::Localization().Get(std::string(kind.name) + std::to_string(data.CurrentStep()));
    } else {
        value = std::to_string(data.ConditionValue());
    }
    std::string title = TermText::WithValue(TitleTerm(data), value);
    if (data.IsGetRewardClear()) {
        title += MAX_SUFFIX;
    }
    return title;
}

void AchievementItem::Init(AchievementItemData& data) {
    _data = &data;
    // Forgets the last written progress, so the next CheckAchieveRate redraws even if the new
    // record has the same numbers.
    _shownValue = -1;
    _shownTarget = -1;
    ShowIcon();
    ShowReward();
    if (txt_title != nullptr) {
        txt_title->SetText(Title(data));
    }
}

void AchievementItem::ShowIcon() {
    const SpriteManager* sprites = SpriteManager::Instance();
    if (img_icon == nullptr || sprites == nullptr) {
        return;
    }
    switch (_data->ConditionType()) {
        case Type::SantaLv:
            img_icon->sprite = sprites->spr_santaIcon;
            return;
        case Type::AlbaTotalLv:
            img_icon->sprite = sprites->spr_albaGiftLv;
            return;
        case Type::MakeGiftTotalLv:
            img_icon->sprite = sprites->spr_makeGiftLv;
            return;
        case Type::KeepGiftTotalLv:
            img_icon->sprite = sprites->spr_keepGiftLv;
            return;
        case Type::HaveMana:
            img_icon->sprite = sprites->GetWealthIcon(eWealthType::Mana);
            return;
        case Type::HaveGoldenMana:
            img_icon->sprite = sprites->GetWealthIcon(eWealthType::GoldenMana);
            return;
        case Type::Ads:
            img_icon->sprite = sprites->spr_ads;
            return;
        default:
            // Item ladders show the current step's item, so their icon depends on the step, unlike
            // the fixed ones above.
            img_icon->sprite = sprites->GetAssetIcon(StepKind(_data->ConditionType()), _data->CurrentStep());
    }
}

void AchievementItem::ShowReward() {
    if (_rewardObject == nullptr) {
        return;
    }
    const bool stepsLeft = _data->GetRewardStep() < _data->MaxStep();
    _rewardObject->SetActive(stepsLeft);
    if (!stepsLeft) {
        return;
    }
    // The final claim shows golden mana, except for Ads. With a maximum of 5, reward step 4 is the
    // last, and at 5 the reward is already hidden.
    const bool lastStep =
        _data->ConditionType() != Type::Ads && _data->GetRewardStep() + 1 == _data->MaxStep();
    if (const SpriteManager* sprites = SpriteManager::Instance();
        sprites != nullptr && img_rewardIcon != nullptr) {
        img_rewardIcon->sprite =
            sprites->GetWealthIcon(lastStep ? eWealthType::GoldenMana : eWealthType::Mana);
    }
    if (txt_rewardCnt != nullptr) {
        txt_rewardCnt->SetText(REWARD_CNT);
    }
}

void AchievementItem::CheckAchieveRate() {
    const AchievementData* achievements = Achievements();
    if (_data == nullptr || achievements == nullptr) {
        return;
    }
    const int target = _data->ConditionValue();
    const bool hasRate = target > 1;
    if (_achievementRate != nullptr) {
        _achievementRate->SetActive(hasRate);
    }
    // The target is compared too, since a new step can change it while the count stays equal. A
    // target of 1 or less never reaches the division below.
    if (hasRate && (_data->ValueCount() != _shownValue || target != _shownTarget)) {
        _shownValue = _data->ValueCount();
        _shownTarget = target;
        if (txt_condition != nullptr) {
            txt_condition->SetText(GroupedDigits(_shownValue) + " / " + GroupedDigits(target));
        }
        if (img_fill != nullptr) {
            img_fill->SetFillAmount(static_cast<float>(_shownValue) / static_cast<float>(target));
        }
    }
    if (_getRewardBtn != nullptr) {
        // Kept outside the change check, so claimability is asked on each refresh.
        _getRewardBtn->SetActive(achievements->CanClaim(*_data));
    }
}

void AchievementItem::OnClickGetReward() {
    Save* save = Save::Instance();
    // Asked again at the tap, as the button's state dates from the last refresh.
    if (_data == nullptr || save == nullptr || !save->GetAchievementData().CanClaim(*_data)) {
        return;
    }
    // Must come first: Init and CheckAchieveRate read the record this call updates.
    save->GetAchievementData().CurrentStepClear(*_data);
    Init(*_data);
    CheckAchieveRate();
}
