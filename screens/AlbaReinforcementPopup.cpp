/*
 * Shows and raises one worker at a time: Init binds it, redraws the popup and restarts its
 * countdown, and paging or added auto-sell time goes through Init again. A press starts the shared
 * hold, which repeats a level-up with its flag true and leaves totals and menu prices for later.
 * The click that ends the press either settles that remainder or makes a single level-up. A worker
 * level gained passes through LevelEvent, which can close popups and end the hold. Two processes
 * run alongside, one retinting the slots and one counting down the auto-sell time.
 */
#include "screens/AlbaReinforcementPopup.h"

#include <cstdio>
#include <string>

#include "ads/AdManager.h"
#include "core/ConvertUnit.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "core/Util.h"
#include "data/CardList.h"
#include "economy/AlbaData.h"
#include "economy/Trade.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "play/Click.h"
#include "play/NumberText.h"
#include "screens/AlbaNames.h"
#include "screens/AlbaReinforcementPopupMissionStar.h"
#include "screens/MainMenu.h"
#include "screens/MainMenuUI.h"
#include "screens/MenuBtns.h"
#include "screens/PanelMenu.h"
#include "screens/TermText.h"
#include "ui/Localize.h"
#include "ui/ObjectManager.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/SoundManager.h"
#include "ui/SpriteManager.h"
#include "ui/UIManager.h"
#include "world/AlbaAutoSellTimers.h"
#include "world/GiftGage.h"
#include "world/WorldAlba.h"
#include "world/WorldAlbas.h"
#include "world/WorldManager.h"

namespace {

constexpr int LAST_ALBA = AlbaConfig::ALBA_CNT - 1;

std::string Term(std::string_view term) {
    return GameServices::Localization().Get(term);
}

std::string Red(std::string_view text) {
    return Util::GetColorStr("red", text);
}

void SetText(engine::Text* text, std::string_view value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

void SetActive(engine::GameObject* object, bool on) {
    if (object != nullptr) {
        object->SetActive(on);
    }
}

// The level-up button that holds a cost text hides with it once that level is at its maximum.
void SetCostShown(engine::Text* cost, bool on) {
    if (cost != nullptr && cost->Owner().Parent() != nullptr) {
        cost->Owner().Parent()->SetActive(on);
    }
}

// The price buttons hang under the main menu, reached through the object that holds MainMenuUI. A
// missing link ends the walk quietly. Held level-ups skip this call, and the closing step makes it
// once.
void UpdateMenuPrices() {
    MainMenuUI* menuUi = MainMenuUI::Instance();
    MainMenu* menu = menuUi != nullptr ? menuUi->Owner().GetComponent<MainMenu>() : nullptr;
    if (menu != nullptr && menu->_panelMenu != nullptr && menu->_panelMenu->_menuBtns != nullptr) {
        menu->_panelMenu->_menuBtns->UpdateMinCost();
    }
}

// Null when the world or its worker list is absent, so callers test the result before they play an
// effect.
WorldAlba* WorldFigure(int index) {
    WorldManager* world = WorldManager::Instance();
    return world != nullptr && world->Albas() != nullptr ? world->Albas()->GetWorldAlba(index) : nullptr;
}

void CleanPopups() {
    if (PopupMgr* popups = PopupMgr::Instance()) {
        popups->PopupClean();
    }
}

std::string Seconds(float seconds) {
    return NumberText::OneDecimal(seconds) + Term(AlbaReinforcementPopup::SEC_TERM);
}

std::string Count(int count) {
    return std::to_string(count) + Term(AlbaReinforcementPopup::COUNT_TERM);
}

GiftGage* GageOf(int index) {
    WorldAlba* figure = WorldFigure(index);
    return figure != nullptr ? figure->Gage() : nullptr;
}

// Missing timers read as zero time left, which the callers treat the same as auto-selling that has
// run out.
AlbaAutoSellTimers::Span AutoSellLeft(int index) {
    const AlbaAutoSellTimers* timers = AlbaAutoSellTimers::Instance();
    return timers != nullptr ? timers->RemainedTime(index) : AlbaAutoSellTimers::Span{0};
}

Popups* PopupsOfUi() {
    UIManager* ui = UIManager::Instance();
    return ui != nullptr ? ui->_popups : nullptr;
}

// hh:mm:ss of what is left, then the cap.
std::string RemainedTimeText(AlbaAutoSellTimers::Span left) {
    using namespace std::chrono;
    // Each unit is cut off the remainder of the one before: 3 h 5 min 9 s gives h = 3, then 5 from
    // the remaining 309 seconds, then 9, written as 03:05:09. That is eight characters and the end
    // mark, within the buffer of 16.
    const auto h = duration_cast<hours>(left);
    const auto m = duration_cast<minutes>(left - h);
    const auto sec = left - h - m;
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", static_cast<int>(h.count() % 24),
                  static_cast<int>(m.count()), static_cast<int>(sec.count()));
    const auto cap = duration_cast<hours>(AlbaAutoSellTimers::MAX_TIME).count();
    return std::string(clock) + "   (max " +
           TermText::WithValue(AlbaReinforcementPopup::HOUR_TERM, std::to_string(cap)) + ")";
}

}  // namespace

// Binds the popup to a worker and can be called again while it is open. The click handlers and
// refreshes return early until this has set the worker and the save.
void AlbaReinforcementPopup::Init(AlbaData& data) {
    if (_save == nullptr) {
        _save = Save::Instance();
        _sprMgr = SpriteManager::Instance();
    }
    _albaData = &data;
    // Through the text's own term, so the name follows a language switch.
    Localize::ShowTerm(txt_albaName, AlbaNames::Term(data.Index()));
    if (img_albaIcon != nullptr && _sprMgr != nullptr) {
        img_albaIcon->sprite = _sprMgr->GetAssetIcon(eAssetType::Alba, data.Index());
    }
    UpdateUI();
    UpdateSlotUI();
    // The countdown of the worker shown before is stopped first; otherwise two processes would
    // write the same text after paging.
    StopProcess(cor_autoSellTimerProcess);
    // UpdateUI returns at level 0 before it reaches this lock, so an unhired worker gets it here.
    // Unlocking is left to UpdateUI.
    if (data.Level() < GiftGage::AutoSellLevel()) {
        SetActive(_autoSellLock, true);
    }
    if (AutoSellLeft(data.Index()) > AlbaAutoSellTimers::Span{0}) {
        cor_autoSellTimerProcess = StartProcess(AutoSellTimerProcess());
    } else {
        SetText(txt_autoSellRemainedTime, "");
    }
    CheckAutoSellBtnState();
}

// The slot refresh lives from enable to disable, while the countdown is started by Init, because
// only a worker with time left needs one.
void AlbaReinforcementPopup::OnEnable() {
    AlbaDataPopup::OnEnable();
    _slotRefresh = StartProcess(SlotRefreshProcess());
}

void AlbaReinforcementPopup::OnDisable() {
    AlbaDataPopup::OnDisable();
    StopProcess(_slotRefresh);
    // A hidden button hears no release: the hold ends with the popup.
    _hold.Release();
}

engine::Process AlbaReinforcementPopup::SlotRefreshProcess() {
    while (true) {
        // The wait comes first because Init has already drawn the slots. Later rounds pick up gold
        // and finished gifts that change while the popup stays open.
        co_await engine::WaitSeconds(SLOT_REFRESH_SECONDS);
        UpdateSlotUI();
    }
}

std::string AlbaReinforcementPopup::Gold(double amount) const {
    return ConvertUnit::ConvertCash(amount, GOLD_UNITS, true);
}

// Redraws what depends on levels. Slot colours and the count of made gifts are left to
// UpdateSlotUI, since they change without a level-up.
void AlbaReinforcementPopup::UpdateUI() {
    if (_albaData == nullptr) {
        return;
    }
    const AlbaData& alba = *_albaData;
    const int level = alba.Level();
    const int index = alba.Index();
    SetText(txt_nameLv, Term(GIFT_PRICE_TERM) + Red(" Lv" + std::to_string(level)));

    if (btn_prevAlba != nullptr) {
        btn_prevAlba->Owner().SetActive(index == LAST_ALBA || index > 0);
    }
    if (btn_nextAlba != nullptr) {
        btn_nextAlba->Owner().SetActive(index != LAST_ALBA);
        // The button stays visible but cannot be pressed until this worker reaches the level that
        // opens the next one. On the last worker it is hidden.
        btn_nextAlba->interactable = level >= AlbaNames::Milestone(eAlbaLevelAchieveEvent::NextAlbaOpen);
    }
    for (size_t i = 0; i < _missionStars.size(); ++i) {
        if (_missionStars[i] == nullptr) {
            continue;
        }
        // Star i belongs to entry i of the milestone table, and a level equal to the entry already
        // counts as reached.
        if (level >= AlbaConfig::ALBA_LEVEL_ACHIEVE_EVENT[i]) {
            _missionStars[i]->On();
        } else {
            _missionStars[i]->Off();
        }
    }

    // An unhired worker has no current value to compare, so the gift text shows only what level 1
    // would give. The return leaves the other rows as they were, under the lock; the stars and
    // page buttons above are already updated.
    if (level == 0) {
        SetActive(_albaLock, true);
        SetText(txt_albaLockLevelUpCost, Gold(alba.LevelUpCost()));
        SetText(txt_giftValue, Red(Gold(alba.GetAlbaTickAddLv(1))));
        SetText(txt_levelAchieveEvent, "-");
        return;
    }
    SetActive(_albaLock, false);
    SetText(txt_giftValue, Gold(alba.GetAlbaTickAddLv(0)) + " -> " + Red(Gold(alba.GetAlbaTickAddLv(1))));
    SetActive(_autoSellLock, level < GiftGage::AutoSellLevel());
    // The level and the description both come from GetAlbaLevelAchieveStep, once as a level and
    // once as an index, so they name the same milestone.
    SetText(txt_levelAchieveEvent,
            TermText::WithValue(MILESTONE_TERM, std::to_string(GetAlbaLevelAchieveStep(false))) + " : " +
                GetTempText());
    SetText(txt_levelUpCost, Gold(alba.LevelUpCost()));
    UpdateMakeGiftRow();
    UpdateKeepGiftRow();
}

void AlbaReinforcementPopup::UpdateMakeGiftRow() {
    const AlbaData& alba = *_albaData;
    const int m = alba.MakeGiftLevel();
    if (m < AlbaData::MAKE_GIFT_LEVEL_MAX) {
        SetText(txt_makeGiftLevel, Term(MAKE_GIFT_TIME_TERM) + Red(" Lv" + std::to_string(m)));
        const std::string next = Red(NumberText::OneDecimal(alba.TimeToMakeGift(1))) + Term(SEC_TERM);
        // At level 0 there is no present time to show, so only the next one is written. From level
        // 1 the text reads "current -> next", and at the maximum only the current time is left.
        SetText(txt_makeGiftValue, m > 0 ? Seconds(alba.TimeToMakeGift(0)) + " -> " + next : next);
        SetCostShown(txt_makeGiftLevelUpCost, true);
    } else {
        SetText(txt_makeGiftLevel, Term(MAKE_GIFT_TIME_TERM) + Red(" Lv" + std::to_string(m) + " (MAX)"));
        SetText(txt_makeGiftValue, Seconds(alba.TimeToMakeGift(0)));
        SetCostShown(txt_makeGiftLevelUpCost, false);
    }
    SetText(txt_makeGiftLevelUpCost, Gold(alba.MakeGiftLevelUpCost()));
}

void AlbaReinforcementPopup::UpdateKeepGiftRow() {
    const AlbaData& alba = *_albaData;
    const int k = alba.KeepGiftLevel();
    if (k < AlbaData::KEEP_GIFT_LEVEL_MAX) {
        SetText(txt_keepGiftLevel, Term(KEEP_GIFT_TERM) + Red(" Lv" + std::to_string(k)));
        // The storage size is worked out here as level + 9, so level 1 reads 10 -> 11. A change to
        // the storage rule in the worker's data has to be matched in both of these texts.
        SetText(txt_keepGiftValue, Count(k + 9) + " -> " + Count(k + 10));
        SetCostShown(txt_keepGiftLevelUpCost, true);
    } else {
        SetText(txt_keepGiftLevel, Term(KEEP_GIFT_TERM) + Red(" Lv" + std::to_string(k) + " (MAX)"));
        SetText(txt_keepGiftValue, Count(k + 9));
        SetCostShown(txt_keepGiftLevelUpCost, false);
    }
    SetText(txt_keepGiftLevelUpCost, Gold(alba.KeepGiftLevelUpCost()));
}

void AlbaReinforcementPopup::UpdateSlotUI() {
    if (_albaData == nullptr || _save == nullptr || _sprMgr == nullptr) {
        return;
    }
    const AlbaData& alba = *_albaData;
    const double gold = _save->Teddy();
    // The maximum is tested before the gold, so a finished row keeps its own colour however much
    // gold there is. Gold equal to the cost counts as affordable, as in the level-up checks.
    const auto tint = [&](engine::Image* slot, double cost, bool atMax) {
        if (slot != nullptr) {
            slot->color = atMax          ? _sprMgr->color_affordableMax
                          : gold >= cost ? _sprMgr->color_affordable
                                         : _sprMgr->color_standard;
        }
    };
    // The worker level passes false because this row has no colour for a maximum.
    tint(img_levelUpSlotBG, alba.LevelUpCost(), false);
    tint(img_makeGiftLevelUpSlotBG, alba.MakeGiftLevelUpCost(), alba.IsMakeGiftMaxLevel());
    tint(img_keepGiftLevelUpSlotBG, alba.KeepGiftLevelUpCost(), alba.IsKeepGiftMaxLevel());
    SetText(txt_madeGiftCnt, Term(MADE_GIFT_TERM) + " : " + std::to_string(alba.MadeGiftCnt()));
}

int AlbaReinforcementPopup::GetAlbaLevelAchieveStep(bool getIndex) const {
    const int level = _albaData != nullptr ? _albaData->Level() : 0;
    for (int i = 0; i < AlbaConfig::ALBA_LEVEL_ACHIEVE_EVENT_CNT; ++i) {
        // The first entry above the level wins, so the table must rise from entry to entry.
        // Standing exactly on a milestone moves on to the following one. With all of them reached,
        // the index is one past the table and the level is that of the last entry.
        if (level < AlbaConfig::ALBA_LEVEL_ACHIEVE_EVENT[static_cast<size_t>(i)]) {
            return getIndex ? i : AlbaConfig::ALBA_LEVEL_ACHIEVE_EVENT[static_cast<size_t>(i)];
        }
    }
    return getIndex ? AlbaConfig::ALBA_LEVEL_ACHIEVE_EVENT_CNT : AlbaConfig::ALBA_LEVEL_ACHIEVE_EVENT.back();
}

std::string AlbaReinforcementPopup::GetTempText() const {
    // The index is compared with event values, so the order of eAlbaLevelAchieveEvent must stay
    // the order of the milestone table. An index past the last milestone matches neither extra
    // object and falls through to the text marked complete.
    const int step = GetAlbaLevelAchieveStep(true);
    const std::string prefix(MILESTONE_EVENT_TERM_PREFIX);
    // The two extra world objects share one text, told apart by their number.
    if (step <= ToInt(eAlbaLevelAchieveEvent::OpenAlbaHappiness)) {
        return Term(prefix + std::to_string(step));
    }
    const std::string subObj = Term(prefix + std::to_string(ToInt(eAlbaLevelAchieveEvent::OpenSubObj1)));
    if (step == ToInt(eAlbaLevelAchieveEvent::OpenSubObj1)) {
        return subObj + "1";
    }
    if (step == ToInt(eAlbaLevelAchieveEvent::OpenSubObj2)) {
        return subObj + "2";
    }
    return subObj + "2 (" + Term(COMPLETE_TERM) + ")";
}

void AlbaReinforcementPopup::SetAchievement(eAchievementConditionType type, int value) {
    _save->GetAchievementData().Item(type).SetValue(value);
}

void AlbaReinforcementPopup::OnClickAlbaLevelUp(bool hold) {
    if (_albaData == nullptr || _save == nullptr) {
        return;
    }
    AlbaData& alba = *_albaData;
    // Hiring closes this popup and its worker with it; the worker to act on is taken first.
    const int index = alba.Index();
    // A refused level-up leaves here, before any event, sound or redraw.
    if (!Trade::LevelUpAlba(*_save, index)) {
        return;
    }
    const AssetData& assets = _save->GetAssetData();
    // A hold can step many times a second, so the total is not written on each step;
    // CloseLevelHold writes it once at the end.
    if (!hold) {
        SetAchievement(eAchievementConditionType::AlbaTotalLv, assets.AlbaTotalLevel());
    }
    // The event runs before the redraw, with the level read again after the purchase, so it sees
    // the level just reached.
    LevelEvent(alba.Level());
    if (WorldManager* world = WorldManager::Instance(); world != nullptr && world->Albas() != nullptr) {
        world->Albas()->CheckLevelEvent(index);
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SoundPlay(eEffectSound::ButtonClick, false);
    }
    UpdateUI();
    if (!hold) {
        UpdateMenuPrices();
    }
}

// Levels are compared for equality, so an event plays on reaching its milestone and not at the
// levels after it. Only one branch runs per level. The milestone that opens the next worker has no
// branch, as UpdateUI handles it through the button.
void AlbaReinforcementPopup::LevelEvent(int level) {
    const int index = _albaData->Index();
    const AssetData& assets = _save->GetAssetData();
    if (level == 1) {
        if (WorldManager* world = WorldManager::Instance()) {
            world->ShowObj(eAssetType::Alba, index);
        }
        if (WorldAlba* figure = WorldFigure(index)) {
            figure->ShowSmokeEffect();
        }
        CleanPopups();
        // Hiring writes both gift totals as well, which are otherwise written only when a gift
        // level is bought.
        SetAchievement(eAchievementConditionType::MakeGiftTotalLv, assets.MakeGiftTotalLevel());
        SetAchievement(eAchievementConditionType::KeepGiftTotalLv, assets.KeepGiftTotalLevel());
        // Ending the hold here keeps a finger still on the button from buying further levels while
        // the hiring is being shown.
        _hold.Release();
        ShowCard(CardList::ALBA[static_cast<size_t>(index)]);
        // The mission card appears with the first worker, not only at the next start.
        if (UIManager* ui = UIManager::Instance(); index == 0 && ui != nullptr && ui->_click != nullptr) {
            ui->_click->CheckClickMission();
        }
    } else if (level == AlbaNames::Milestone(eAlbaLevelAchieveEvent::AvailablePurchase)) {
        // This milestone does not release the hold, so a held button levels straight on through
        // it.
        if (GiftGage* gage = GageOf(index)) {
            gage->CheckAutoSellWhenLevelAchieveAutoSellLevel();
        }
    } else if (level == AlbaNames::Milestone(eAlbaLevelAchieveEvent::ClickBuff)) {
        if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->_popups != nullptr) {
            ui->_popups->OpenAlba20Msg();
        }
        _hold.Release();
        _save->SetGPC();
    } else if (level == AlbaNames::Milestone(eAlbaLevelAchieveEvent::OpenAlbaHappiness)) {
        if (ObjectManager* objects = ObjectManager::Instance()) {
            // This branch does not clear the popups, so the card is shown at once, without the
            // delay that hiring uses.
            objects->ShowCardMessage(CardList::ALBA_GOMINS[static_cast<size_t>(index)]);
        }
        _hold.Release();
    } else if (level == AlbaNames::Milestone(eAlbaLevelAchieveEvent::OpenSubObj1) ||
               level == AlbaNames::Milestone(eAlbaLevelAchieveEvent::OpenSubObj2)) {
        // Both extra objects share this branch, and the flag picks the performance: 0 for the
        // first, 1 for the second.
        const bool second = level == AlbaNames::Milestone(eAlbaLevelAchieveEvent::OpenSubObj2);
        if (WorldAlba* figure = WorldFigure(index)) {
            figure->ShowMovePerformance(second ? 1 : 0);
        }
        CleanPopups();
        _hold.Release();
    }
}

// The popup has closed by the time the card shows, so the delay runs on the object manager, which stays.
void AlbaReinforcementPopup::ShowCard(std::string_view cardSet) {
    ObjectManager* objects = ObjectManager::Instance();
    if (objects == nullptr) {
        return;
    }
    // The callback runs a second later and a string_view owns no text, so the name is copied. The
    // popup itself is not captured.
    const std::string set(cardSet);
    objects->Invoke([objects, set] { objects->ShowCardMessage(set); }, CARD_DELAY_SECONDS);
}

void AlbaReinforcementPopup::OnClickMakeGiftLevelUp(bool hold) {
    if (_albaData == nullptr || _save == nullptr) {
        return;
    }
    AlbaData& alba = *_albaData;
    // The cost is read once, before the level rises, so the amount checked is the amount taken.
    const double cost = alba.MakeGiftLevelUpCost();
    if (_save->Teddy() < cost || alba.IsMakeGiftMaxLevel()) {
        // Too little gold or the maximum level ends the hold as well, so it does not keep
        // repeating a step that can no longer succeed.
        MakeGiftLevelUpPointerUp();
        return;
    }
    _save->SubtractTeddy(cost, true);
    alba.MakeGiftLevelUp();
    if (!hold) {
        SetAchievement(eAchievementConditionType::MakeGiftTotalLv,
                       _save->GetAssetData().MakeGiftTotalLevel());
    }
    // The redraw follows the payment and the new level, so the row shows the next step and its
    // next cost.
    UpdateUI();
    // The gift being made already takes the new time.
    if (GiftGage* gage = GageOf(alba.Index())) {
        gage->SetTimeToMake();
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SoundPlay(eEffectSound::ButtonClick, false);
    }
    if (!hold) {
        UpdateMenuPrices();
    }
}

void AlbaReinforcementPopup::OnClickKeepGiftLevelUp(bool hold) {
    if (_albaData == nullptr || _save == nullptr) {
        return;
    }
    AlbaData& alba = *_albaData;
    const double cost = alba.KeepGiftLevelUpCost();
    // Same rule as for the gift-making speed: a step that cannot be paid or is past the maximum
    // buys nothing and releases the hold.
    if (_save->Teddy() < cost || alba.IsKeepGiftMaxLevel()) {
        KeepGiftLevelUpPointerUp();
        return;
    }
    _save->SubtractTeddy(cost, true);
    alba.KeepGiftLevelUp();
    if (!hold) {
        SetAchievement(eAchievementConditionType::KeepGiftTotalLv,
                       _save->GetAssetData().KeepGiftTotalLevel());
    }
    UpdateUI();
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SoundPlay(eEffectSound::ButtonClick, false);
    }
    if (!hold) {
        UpdateMenuPrices();
    }
}

bool AlbaReinforcementPopup::LevelAffordable() const {
    return _albaData != nullptr && _save != nullptr && _save->Teddy() >= _albaData->LevelUpCost();
}
// Only gold is tested here. The maximum level is caught in the level-up method, which then
// releases the hold.
bool AlbaReinforcementPopup::MakeGiftAffordable() const {
    return _albaData != nullptr && _save != nullptr && _save->Teddy() >= _albaData->MakeGiftLevelUpCost();
}
bool AlbaReinforcementPopup::KeepGiftAffordable() const {
    return _albaData != nullptr && _save != nullptr && _save->Teddy() >= _albaData->KeepGiftLevelUpCost();
}

// Does what the held steps left out: menu prices and the achievement total, each once for the
// whole hold. Init must have set the save by then.
void AlbaReinforcementPopup::CloseLevelHold() {
    UpdateMenuPrices();
    SetAchievement(eAchievementConditionType::AlbaTotalLv, _save->GetAssetData().AlbaTotalLevel());
}
void AlbaReinforcementPopup::CloseMakeGiftHold() {
    SetAchievement(eAchievementConditionType::MakeGiftTotalLv, _save->GetAssetData().MakeGiftTotalLevel());
    UpdateMenuPrices();
}
void AlbaReinforcementPopup::CloseKeepGiftHold() {
    UpdateMenuPrices();
    SetAchievement(eAchievementConditionType::KeepGiftTotalLv, _save->GetAssetData().KeepGiftTotalLevel());
}

// Ties one button's three methods to the shared hold. The step passes true, which is what makes
// the level-up leave prices and totals to the closing method. Of the three buttons only
// gift-making sets waitBeforeStep.
void AlbaReinforcementPopup::StartHold(bool (AlbaReinforcementPopup::*affordable)() const,
                                       void (AlbaReinforcementPopup::*levelUp)(bool),
                                       void (AlbaReinforcementPopup::*closing)(), bool waitBeforeStep) {
    _hold.Press({.canStep = [this, affordable] { return (this->*affordable)(); },
                 .step = [this, levelUp] { (this->*levelUp)(true); },
                 .closing = [this, closing] { (this->*closing)(); },
                 .waitBeforeStep = waitBeforeStep});
}

void AlbaReinforcementPopup::LevelUpPointerDown() {
    StartHold(&AlbaReinforcementPopup::LevelAffordable, &AlbaReinforcementPopup::OnClickAlbaLevelUp,
              &AlbaReinforcementPopup::CloseLevelHold, false);
}
void AlbaReinforcementPopup::LevelUpPointerUp() {
    _hold.Release();
}
void AlbaReinforcementPopup::MakeGiftLevelUpPointerDown() {
    StartHold(&AlbaReinforcementPopup::MakeGiftAffordable, &AlbaReinforcementPopup::OnClickMakeGiftLevelUp,
              &AlbaReinforcementPopup::CloseMakeGiftHold, true);
}
void AlbaReinforcementPopup::MakeGiftLevelUpPointerUp() {
    _hold.Release();
}
void AlbaReinforcementPopup::KeepGiftLevelUpPointerDown() {
    StartHold(&AlbaReinforcementPopup::KeepGiftAffordable, &AlbaReinforcementPopup::OnClickKeepGiftLevelUp,
              &AlbaReinforcementPopup::CloseKeepGiftHold, false);
}
void AlbaReinforcementPopup::KeepGiftLevelUpPointerUp() {
    _hold.Release();
}

// The release of a hold is also a click; a second level on top of the hold would carry a hold that
// stopped at a milestone past it.
void AlbaReinforcementPopup::Clicked(void (AlbaReinforcementPopup::*levelUp)(bool),
                                     void (AlbaReinforcementPopup::*closing)()) {
    // If a hold bought five levels, its release must not buy a sixth, so only the closing method
    // runs. A short tap that stepped nothing buys its single level here, with prices and totals
    // updated at once.
    if (_hold.TakeStepped()) {
        (this->*closing)();
    } else {
        (this->*levelUp)(false);
    }
}

void AlbaReinforcementPopup::LevelUpClicked() {
    Clicked(&AlbaReinforcementPopup::OnClickAlbaLevelUp, &AlbaReinforcementPopup::CloseLevelHold);
}
void AlbaReinforcementPopup::MakeGiftLevelUpClicked() {
    Clicked(&AlbaReinforcementPopup::OnClickMakeGiftLevelUp, &AlbaReinforcementPopup::CloseMakeGiftHold);
}
void AlbaReinforcementPopup::KeepGiftLevelUpClicked() {
    Clicked(&AlbaReinforcementPopup::OnClickKeepGiftLevelUp, &AlbaReinforcementPopup::CloseKeepGiftHold);
}

void AlbaReinforcementPopup::OfferStore(std::string_view shortageTerm) {
    if (Popups* popups = PopupsOfUi()) {
        popups->OpenFunctionCheckPopup(
            [] {
                // The answer comes later, so the popups are looked up again when the player
                // confirms instead of keeping the earlier pointer.
                if (Popups* again = PopupsOfUi()) {
                    again->OpenStore();
                }
            },
            Term(shortageTerm) + "\n" + Term(GO_TO_STORE_TERM));
    }
}

// The reward may come after the player paged on: it goes to the worker the advertisement was for.
void AlbaReinforcementPopup::OnClickAutoSellWithAds() {
    AdManager* ads = AdManager::Instance();
    if (_albaData == nullptr || ads == nullptr) {
        return;
    }
    const int index = _albaData->Index();
    // The advertisement gives the same number of minutes as one Mana.
    ads->ShowAd(
        _adGuard.Wrap([this, index] { AddAutoSellTimeTo(index, AlbaConfig::AUTOSELL_TIME_WITH_MANA); }),
        eAdType::AutoSell);
}

void AlbaReinforcementPopup::OnClickAutoSellWithMana() {
    if (_albaData == nullptr || _save == nullptr) {
        return;
    }
    // With none left the store is offered and nothing is taken or added. Otherwise exactly one is
    // spent for one portion of time.
    if (_save->Mana() <= 0) {
        OfferStore(NOT_ENOUGH_MANA_TERM);
        return;
    }
    _save->SubtractMana(1);
    AddAutoSellTime(AlbaConfig::AUTOSELL_TIME_WITH_MANA);
}

void AlbaReinforcementPopup::OnClickAutoSellWithGoldenMana() {
    if (_albaData == nullptr || _save == nullptr) {
        return;
    }
    // Works like the Mana purchase, but with its own currency, shortage text and number of
    // minutes.
    if (_save->GoldenMana() <= 0) {
        OfferStore(NOT_ENOUGH_GOLDEN_MANA_TERM);
        return;
    }
    _save->SubtractGoldenMana(1);
    AddAutoSellTime(AlbaConfig::AUTOSELL_TIME_WITH_GOLDENMANA);
}

void AlbaReinforcementPopup::AddAutoSellTime(int minutes) {
    if (_albaData != nullptr) {
        AddAutoSellTimeTo(_albaData->Index(), minutes);
    }
}

// Takes the worker by index, not from the popup, so a late reward still reaches the right one.
void AlbaReinforcementPopup::AddAutoSellTimeTo(int index, int minutes) {
    AlbaAutoSellTimers* timers = AlbaAutoSellTimers::Instance();
    if (timers == nullptr || _save == nullptr) {
        return;
    }
    timers->AddTime(index, std::chrono::minutes(minutes));
    // The popup is rebuilt only if it is open and still shows this worker. After paging on, the
    // time is added without pulling the player back. Init also starts the countdown when the
    // worker had no time before.
    if (_albaData != nullptr && _albaData->Index() == index && Owner().ActiveInHierarchy()) {
        Init(_save->GetAssetData().Alba(index));
    }
    // Told from the restarted countdown, which has already counted its first second.
    using namespace std::chrono;
    const auto left = timers->RemainedTime(index);
    const auto h = duration_cast<hours>(left);
    // The parameter named minutes hides the chrono type, hence the full name. With 125 minutes
    // left, h is 2 and m is 5, which replace @ and # in the text.
    const auto m = duration_cast<std::chrono::minutes>(left - h);
    std::string text = TermText::Replace(Term(AUTO_SELL_ADDED_TERM), "@", std::to_string(h.count()));
    if (Popups* popups = PopupsOfUi()) {
        popups->ShowMessageBoard(TermText::Replace(std::move(text), "#", std::to_string(m.count())),
                                 AUTO_SELL_MESSAGE_SECONDS);
    }
}

void AlbaReinforcementPopup::CheckAutoSellBtnState() {
    const AlbaAutoSellTimers::Span left =
        _albaData != nullptr ? AutoSellLeft(_albaData->Index()) : AlbaAutoSellTimers::Span{0};
    // The checks run from the longer time down. With 30 seconds left all offers show; at exactly
    // one minute GoldenMana goes, and at twice the Mana time the whole group is hidden.
    if (left >= GOLDEN_MANA_OFFER_BELOW) {
        SetActive(_autoSellWithGoldenMana, false);
        SetActive(_autoSellBtnsParent, left < AUTO_SELL_OFFER_BELOW);
    } else {
        SetActive(_autoSellWithGoldenMana, true);
        SetActive(_autoSellBtnsParent, true);
    }
}

engine::Process AlbaReinforcementPopup::AutoSellTimerProcess() {
    while (true) {
        // The time is read again on each round instead of being counted down here, so time added
        // elsewhere shows at the next tick.
        const AlbaAutoSellTimers::Span left =
            _albaData != nullptr ? AutoSellLeft(_albaData->Index()) : AlbaAutoSellTimers::Span{0};
        // At zero the text is cleared and the buttons are checked a last time, which brings back
        // all offers before the process ends.
        if (left <= AlbaAutoSellTimers::Span{0}) {
            SetText(txt_autoSellRemainedTime, "");
            CheckAutoSellBtnState();
            co_return;
        }
        SetText(txt_autoSellRemainedTime, RemainedTimeText(left));
        CheckAutoSellBtnState();
        co_await engine::WaitSeconds(TIMER_DISPLAY_SECONDS);
    }
}

void AlbaReinforcementPopup::OnClickPrevAlba() {
    // The first worker has none before it, so the call does nothing there. Elsewhere Init rebinds
    // the whole popup to index - 1.
    if (_albaData != nullptr && _save != nullptr && _albaData->Index() > 0) {
        Init(_save->GetAssetData().Alba(_albaData->Index() - 1));
    }
}

void AlbaReinforcementPopup::OnClickNextAlba() {
    // Only the range is tested here; the level needed to move on is enforced by the button state
    // that UpdateUI sets.
    if (_albaData != nullptr && _save != nullptr && _albaData->Index() < LAST_ALBA) {
        Init(_save->GetAssetData().Alba(_albaData->Index() + 1));
    }
}
