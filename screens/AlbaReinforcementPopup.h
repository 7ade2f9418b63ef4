// The worker popup: hires one worker and raises its three levels (gift price, gift-making speed, gift
// storage) by tap or by holding, shows the six milestone stars with the next milestone, plays each
// milestone's event, sells the worker's auto-selling (an advertisement, Mana or GoldenMana) and pages to the
// previous or next worker.
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>

#include "ads/RewardGuard.h"
#include "data/AlbaConfig.h"
#include "data/GameEnums.h"
#include "platform/engine/Process.h"
#include "ui/AlbaDataPopup.h"
#include "ui/HoldRepeat.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class AlbaReinforcementPopupMissionStar;
class Save;
class SpriteManager;

class AlbaReinforcementPopup : public AlbaDataPopup {
public:
    static constexpr double HOLD_DELAY_SECONDS = 0.3;
    static constexpr double HOLD_REPEAT_SECONDS = 0.03;
    static constexpr double SLOT_REFRESH_SECONDS = 0.5;
    static constexpr double CARD_DELAY_SECONDS = 1.0;
    static constexpr int GOLD_UNITS = 2;
    // Story card sets, by worker: shown when it is hired and at its happiness milestone.
    static constexpr std::string_view GIFT_PRICE_TERM = "GiftPrice";
    static constexpr std::string_view MAKE_GIFT_TIME_TERM = "MakeGiftTime";
    static constexpr std::string_view SEC_TERM = "Sec";
    static constexpr std::string_view KEEP_GIFT_TERM = "KeepGiftMaxCnt";
    static constexpr std::string_view COUNT_TERM = "Count";
    static constexpr std::string_view MILESTONE_TERM = "AutoSellLockCondition";
    static constexpr std::string_view MILESTONE_EVENT_TERM_PREFIX = "AlbaLevelAchieveEvent";
    static constexpr std::string_view COMPLETE_TERM = "Complete";
    static constexpr std::string_view MADE_GIFT_TERM = "MadeGiftCnt";
    static constexpr std::string_view NOT_ENOUGH_MANA_TERM = "NonEnoughMana";
    static constexpr std::string_view NOT_ENOUGH_GOLDEN_MANA_TERM = "NonEnoughGoldenMana";
    static constexpr std::string_view GO_TO_STORE_TERM = "GotoStore?";
    static constexpr std::string_view AUTO_SELL_ADDED_TERM = "AutoSellDes2";
    static constexpr std::string_view HOUR_TERM = "@Hour";
    static constexpr float AUTO_SELL_MESSAGE_SECONDS = 2.0f;
    static constexpr double TIMER_DISPLAY_SECONDS = 1.0;
    // From this much left only the advertisement and Mana are offered; from twice the Mana time, nothing.
    static constexpr std::chrono::minutes GOLDEN_MANA_OFFER_BELOW{1};
    static constexpr std::chrono::minutes AUTO_SELL_OFFER_BELOW{2 * AlbaConfig::AUTOSELL_TIME_WITH_MANA};

    // The function check popup that offers the store when a currency runs short.
    static void OfferStore(std::string_view shortageTerm);

    void Init(AlbaData& data) override;
    void UpdateUI();
    void UpdateSlotUI();
    // The three level-ups; `hold` is true when the hold-to-repeat calls, false from a tap.
    void OnClickAlbaLevelUp(bool hold);
    void OnClickMakeGiftLevelUp(bool hold);
    void OnClickKeepGiftLevelUp(bool hold);
    // Press and release of the same three buttons; one hold at a time.
    void LevelUpPointerDown();
    void LevelUpPointerUp();
    void MakeGiftLevelUpPointerDown();
    void MakeGiftLevelUpPointerUp();
    void KeepGiftLevelUpPointerDown();
    void KeepGiftLevelUpPointerUp();
    // The clicks of the three buttons: one level-up (hold flag false), unless the press that ends here
    // levelled by holding; then only what the hold left to do (menu prices, achievement value).
    void LevelUpClicked();
    void MakeGiftLevelUpClicked();
    void KeepGiftLevelUpClicked();
    void OnClickAutoSellWithAds();
    void OnClickAutoSellWithMana();
    void OnClickAutoSellWithGoldenMana();
    // Adds to the shown worker's auto-selling, at most six hours in all, and tells what is left.
    void AddAutoSellTime(int minutes);
    // Which of the three offers show for the time the worker has left.
    void CheckAutoSellBtnState();
    void OnClickPrevAlba();
    void OnClickNextAlba();
    // The first milestone not reached: its index when `getIndex`, else its level; past all six, 6 or 150.
    int GetAlbaLevelAchieveStep(bool getIndex) const;
    // What the next milestone opens.
    std::string GetTempText() const;

    const AlbaData* Shown() const { return _albaData; }
    bool IsHolding() const { return _hold.IsHeld(); }

    // Scene references, set by the scene builder.
    engine::Text* txt_albaName = nullptr;
    engine::Image* img_albaIcon = nullptr;
    engine::GameObject* _albaLock = nullptr;
    engine::Text* txt_albaLockLevelUpCost = nullptr;
    engine::Image* img_levelUpSlotBG = nullptr;
    engine::Text* txt_nameLv = nullptr;
    engine::Text* txt_giftValue = nullptr;
    engine::Text* txt_levelUpCost = nullptr;
    engine::Image* img_makeGiftLevelUpSlotBG = nullptr;
    engine::Text* txt_makeGiftLevel = nullptr;
    engine::Text* txt_makeGiftValue = nullptr;
    engine::Text* txt_makeGiftLevelUpCost = nullptr;
    engine::Image* img_keepGiftLevelUpSlotBG = nullptr;
    engine::Text* txt_keepGiftLevel = nullptr;
    engine::Text* txt_keepGiftValue = nullptr;
    engine::Text* txt_keepGiftLevelUpCost = nullptr;
    engine::Button* btn_prevAlba = nullptr;
    engine::Button* btn_nextAlba = nullptr;
    engine::Text* txt_levelAchieveEvent = nullptr;
    engine::Text* txt_madeGiftCnt = nullptr;
    std::array<AlbaReinforcementPopupMissionStar*, AlbaConfig::ALBA_LEVEL_ACHIEVE_EVENT_CNT> _missionStars{};
    engine::Text* txt_autoSellRemainedTime = nullptr;
    engine::GameObject* _autoSellBtnsParent = nullptr;
    engine::GameObject* _autoSellLock = nullptr;
    engine::GameObject* _autoSellWithAdsBtn = nullptr;
    engine::GameObject* _autoSellWithMana = nullptr;
    engine::GameObject* _autoSellWithGoldenMana = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Process SlotRefreshProcess();
    engine::Process AutoSellTimerProcess();
    void AddAutoSellTimeTo(int index, int minutes);
    void UpdateMakeGiftRow();
    void UpdateKeepGiftRow();
    // The events of the level just reached.
    void LevelEvent(int level);
    void ShowCard(std::string_view cardSet);
    void StartHold(bool (AlbaReinforcementPopup::*affordable)() const,
                   void (AlbaReinforcementPopup::*levelUp)(bool), void (AlbaReinforcementPopup::*closing)(),
                   bool waitBeforeStep);
    void Clicked(void (AlbaReinforcementPopup::*levelUp)(bool), void (AlbaReinforcementPopup::*closing)());
    bool LevelAffordable() const;
    bool MakeGiftAffordable() const;
    bool KeepGiftAffordable() const;
    void CloseLevelHold();
    void CloseMakeGiftHold();
    void CloseKeepGiftHold();
    void SetAchievement(eAchievementConditionType type, int value);
    std::string Gold(double amount) const;

    AlbaData* _albaData = nullptr;
    Save* _save = nullptr;
    SpriteManager* _sprMgr = nullptr;
    HoldRepeat _hold{*this, HOLD_DELAY_SECONDS, HOLD_REPEAT_SECONDS};
    engine::ProcessHandle _slotRefresh;
    engine::ProcessHandle cor_autoSellTimerProcess;
    RewardGuard _adGuard;
};
