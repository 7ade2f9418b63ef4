/*
 * Holds the running game's balances and carries them between memory and the preferences store.
 * Init makes empty holdings and achievement data and schedules the auto save; Load has to follow,
 * since it fills those new objects. Play then changes the numbers through the Add and Subtract
 * methods, and SaveAll rewrites the whole state and flushes it. While _savePause is set full saves
 * do nothing, and _clearAllPending makes the next Load wipe the store before it reads.
 */
#include "core/Save.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "core/Saturating.h"
#include "core/SaveKey.h"
#include "data/Config.h"
#include "platform/store/Preferences.h"

void Save::Awake() {
    SetWantsUpdate(false);
    RegisterSingleton();
}

// Replacing the two objects destroys the old ones, so a reference kept from GetAssetData or
// GetAchievementData must not be used after this call.
void Save::Init() {
    _assetData = std::make_unique<AssetData>();
    _achievementData = std::make_unique<AchievementData>();
    // The two delays add up: StartAutoSave runs after 10 seconds and waits 10 more, so auto saves
    // come at about 20, 80 and 140 seconds.
    Invoke([this] { StartAutoSave(); }, FIRST_AUTO_SAVE_DELAY);
}

void Save::Load() {
    // Has to come before the first read, or keys written after AllDel would come back as the new
    // game's values.
    if (_clearAllPending) {
        FinishClearAll();
    }
    constexpr int COUNT_MAX = std::numeric_limits<int>::max();
    _teddy = GameServices::ReadFiniteDouble(SaveKey::Teddy, 0.0);
    _mana = GameServices::ReadIntInRange(SaveKey::Mana, 0, COUNT_MAX);
    _golden_mana = GameServices::ReadIntInRange(SaveKey::GoldenMana, 0, COUNT_MAX);
    SantaLevel = GameServices::ReadIntInRange(SaveKey::SantaLv, 0, SANTA_LEVEL_MAX);
    _gpcBooster = -1;
    _gpcSec = 0;
    // The booster start-up sets it again from the stored end time.
    giftPriceBoosterCoef = 1.0f;
    // Nothing of a click-mission booster is stored: a reload starts without one, as a fresh start does.
    _clickMissionBooster = -1;
    _clickMissionSec = 0;
    _assetData->Load();
    _achievementData->Load();
    sawAdCnt = GameServices::ReadIntInRange(SaveKey::SawAdCnt, 0, COUNT_MAX);
}

void Save::FinishClearAll() {
    store::Preferences& prefs = GameServices::Prefs();
    prefs.DeleteAll();
    prefs.Flush();
    _clearAllPending = false;
    _savePause = false;
}

void Save::StartAutoSave() {
    if (_savePause) {
        return;
    }
    InvokeRepeating([this] { AutoSave(); }, FIRST_AUTO_SAVE_DELAY, AUTO_SAVE_PERIOD);
}

void Save::AutoSave() {
    GetRuntime().Log().Write("auto saved!");
    SaveAll();
}

void Save::SaveAll() {
    if (_savePause) {
        return;
    }
    SaveMoney();
    SaveCEO();
    _assetData->SaveTreeDeco();
    _assetData->SaveInterior();
    _assetData->SaveDeer();
    _assetData->SaveAlbaAndHappiness();
    _assetData->SaveFactory();
    _assetData->SaveChainStore();
    _achievementData->DataSave();
    savingAll.Invoke();
    if (!GameServices::Prefs().Flush()) {
        GetRuntime().Log().Error("the game could not be saved; it will be tried again at the next save");
    }
}

void Save::SaveMoney() {
    if (_savePause) {
        return;
    }
    store::Preferences& prefs = GameServices::Prefs();
    prefs.SetDouble(SaveKey::Teddy, _teddy);
    prefs.SetInt(SaveKey::Mana, _mana);
    prefs.SetInt(SaveKey::GoldenMana, _golden_mana);
}

void Save::SaveCEO() {
    GameServices::Prefs().SetInt(SaveKey::SantaLv, SantaLevel);
}

void Save::AddTeddy(double cnt, bool saving) {
    ChangeTeddy(cnt, saving);
}

void Save::SubtractTeddy(double cnt, bool saving) {
    ChangeTeddy(-cnt, saving);
}

void Save::ChangeTeddy(double change, bool saving) {
    // Tested before the sum because std::clamp lets NaN through: it compares false with both ends.
    if (!std::isfinite(change)) {
        GetRuntime().Log().Error("a gold change of " + std::to_string(change) + " was refused; gold stays " +
                                 std::to_string(_teddy));
        return;
    }
    // Two finite amounts can only overflow, never give NaN.
    constexpr double MAX_GOLD = std::numeric_limits<double>::max();
    // An overflow becomes infinity and is pulled back: 1.7e308 plus 1.7e308 ends at about 1.8e308.
    // Gold may go below zero: 5 less 8 leaves -3.
    _teddy = std::clamp(_teddy + change, -MAX_GOLD, MAX_GOLD);
    if (saving) {
        GameServices::Prefs().SetDouble(SaveKey::Teddy, _teddy);
    }
}

namespace {
// The mana methods call this after the change, so the text can show the new amount; with no
// GameManager registered it does nothing.
void ManaChanged() {
    if (GameManager* game = GameManager::Instance()) {
        game->ManaTextUpdate();
    }
}
}  // namespace

void Save::AddMana(int cnt) {
    _mana = Saturating::Add(_mana, cnt);
    ManaChanged();
    _achievementData->Item(eAchievementConditionType::HaveMana).SetValue(_mana);
    GameServices::Prefs().SetInt(SaveKey::Mana, _mana);
}

// Spending is not reported to the achievement: after reaching 50 mana and spending 30, the value
// last reported from here is still 50.
void Save::SubtractMana(int cnt) {
    _mana = Saturating::Subtract(_mana, cnt);
    ManaChanged();
    GameServices::Prefs().SetInt(SaveKey::Mana, _mana);
}

void Save::AddGoldenMana(int cnt) {
    _golden_mana = Saturating::Add(_golden_mana, cnt);
    ManaChanged();
    _achievementData->Item(eAchievementConditionType::HaveGoldenMana).SetValue(_golden_mana);
    GameServices::Prefs().SetInt(SaveKey::GoldenMana, _golden_mana);
}

void Save::SubtractGoldenMana(int cnt) {
    _golden_mana = Saturating::Subtract(_golden_mana, cnt);
    ManaChanged();
    GameServices::Prefs().SetInt(SaveKey::GoldenMana, _golden_mana);
}

// Keeps a copy for GPC(), so a change of SantaLevel or of the workers' tap bonus shows there only
// after another call. The tap booster is not part of it.
void Save::SetGPC() {
    _gpc = GPCwithBuff();
}

// Raises the event after the loop, so a listener that sums GoldPerSec finds every worker on the
// new price.
void Save::SetAlbaTick() {
    const float totalGiftBuff = _assetData->TotalGiftBuff();
    for (auto& alba : _assetData->AlbaDatas()) {
        alba.SetAlbaTick(giftPriceBoosterCoef, totalGiftBuff);
    }
    giftPricesChanged.Invoke();
}

void Save::SaveShowAdCnt() {
    sawAdCnt = Saturating::Add(sawAdCnt, 1);
    GameServices::Prefs().SetInt(SaveKey::SawAdCnt, sawAdCnt);
}

// The code itself is the key, and the flush comes at once instead of waiting for the next full
// save.
void Save::SaveReward(std::string_view code) {
    store::Preferences& prefs = GameServices::Prefs();
    prefs.SetBool(code, true);
    prefs.Flush();
}

void Save::OpenRestart() {
    restartRequested.Invoke();
}

void Save::AllDel() {
    _savePause = true;
    _clearAllPending = true;
    store::Preferences& prefs = GameServices::Prefs();
    prefs.DeleteAll();
    prefs.Flush();
}

double Save::SantaClick() const {
    return SantaClickAt(SantaLevel);
}

// Level 0 gives 1 gold per tap; level 10 gives 0.07 * 10 * 1.219 + 10 + 1, about 11.85.
double Save::SantaClickAt(int santaLevel) {
    const double level = santaLevel;
    return 0.07 * level * std::pow(1.02, level) + level + 1.0;
}

double Save::GPCwithBuff() const {
    return GPCwithBuffAt(SantaLevel);
}

int Save::TapBoosterCoef() const {
    switch (_gpcBooster) {
        case 0:
            return Config::TAP_BOOSTER_COEF;
        case 1:
            return Config::TAP_SUPERBOOSTER_COEF;
        default:
            return 1;
    }
}

double Save::GPCwithBuffAt(int santaLevel) const {
    // The tap bonus factor is a single-precision value in the balance, widened for the product.
    const float factor = 1.0f + static_cast<float>(_assetData->AlbaLv20BuffPercent()) * 0.01f;
    return SantaClickAt(santaLevel) * static_cast<double>(factor);
}

// Level 0 costs 10 + 100 - 10 = 100, and level 10 about 16.3 + 134.4 - 10 = 140.7.
double Save::SantaCost() const {
    const double level = SantaLevel;
    return 10.0 * std::pow(1.05, level) + 100.0 * std::pow(1.03, level) - 10.0;
}

double Save::GoldPerSec() const {
    double total = 0.0;
    for (const auto& alba : _assetData->AlbaDatas()) {
        total += alba.AlbaTick() * alba.Level();
    }
    return total;
}

// A system may end a paused app without a quit call, so this save may be the last one.
void Save::OnApplicationPause(bool paused) {
    if (paused) {
        SaveAll();
    }
}

void Save::OnApplicationQuit() {
    SaveAll();
}
