// The game state: currencies, Santa's level, the holdings and the achievement progress; loads them at
// start-up, writes them when they change, every minute and when the app leaves, and can delete everything.
#pragma once

#include <memory>
#include <string_view>

#include "achievements/AchievementData.h"
#include "core/Singleton.h"
#include "economy/AssetData.h"
#include "platform/engine/Event.h"

class Save : public Singleton<Save> {
public:
    static constexpr double FIRST_AUTO_SAVE_DELAY = 10.0;  // StartAutoSave waits this long, then AutoSave too
    static constexpr double AUTO_SAVE_PERIOD = 60.0;
    // The highest level play can reach: from here the next level costs more than the largest gold amount.
    static constexpr int SANTA_LEVEL_MAX = 14501;

    void Init();
    void Load();
    void StartAutoSave();
    void AutoSave();
    void SaveAll();
    void SaveMoney();
    void SaveCEO();

    // Gold stops at the largest finite amount either way; an infinite or NaN amount is refused and logged,
    // so neither the balance nor the store ever holds one.
    void AddTeddy(double cnt, bool saving);
    void SubtractTeddy(double cnt, bool saving);
    // The currencies stop at the ends of the int range instead of wrapping.
    void AddMana(int cnt);
    void SubtractMana(int cnt);
    void AddGoldenMana(int cnt);
    void SubtractGoldenMana(int cnt);
    void SetGPC();
    void SetAlbaTick();
    void SaveShowAdCnt();
    void SaveReward(std::string_view code);
    // Asks for the clear-all popup; bound to a settings control.
    void OpenRestart();
    // Pauses saving and deletes every stored key; the caller reloads the scene. The pause lasts until the
    // reloaded game has loaded: processes that still run before the reload hold the old game, and what
    // they write anyway (the keys written even while paused) is deleted again before that load.
    void AllDel();

    double Teddy() const { return _teddy; }
    int Mana() const { return _mana; }
    int GoldenMana() const { return _golden_mana; }
    double GPC() const { return _gpc; }
    double GPS() const { return _gps; }
    void SetGPS(double gps) { _gps = gps; }
    double SantaClick() const;
    double GPCwithBuff() const;
    // The tap booster's factor on gold per tap: 1 when none runs.
    int TapBoosterCoef() const;
    // Gold per tap with the buffs as they stand, were Santa at `santaLevel`: what an upgrade would give.
    double GPCwithBuffAt(int santaLevel) const;
    double SantaCost() const;
    double GoldPerSec() const;

    bool IsSavePaused() const { return _savePause; }
    void SetSavePause(bool paused) { _savePause = paused; }

    AssetData& GetAssetData() { return *_assetData; }
    const AssetData& GetAssetData() const { return *_assetData; }
    AchievementData& GetAchievementData() { return *_achievementData; }
    const AchievementData& GetAchievementData() const { return *_achievementData; }

    // Raised after a first purchase of an asset (popups close, the world plays the item's arrival) and
    // after every sale attempt that reaches its end (menu marks refresh). They live here, not on the
    // holdings, because every start-up makes new holdings while the game state survives.
    engine::Event<eAssetType, int> firstPurchased;
    engine::Event<> holdingsChanged;
    // The owners of what the game state does not hold listen here, so that the state calls no layer
    // above it: a full save, before its flush (the clock writes the play time); new gift prices (the
    // gold-per-second figure follows); the clear-all popup asked for (the spawner opens it).
    engine::Event<> savingAll;
    engine::Event<> giftPricesChanged;
    engine::Event<> restartRequested;
    // The intro's card set has closed (its end, its skip): the tutorial's entry check runs next. The
    // story raises it; the clock's tutorial check listens.
    engine::Event<> introEnded;

    int SantaLevel = 0;
    int _getManaSec = 0;
    int _gpcBooster = -1;
    // 2 while the gift-price booster runs with enough time left, else 1; SetAlbaTick applies it.
    float giftPriceBoosterCoef = 1.0f;
    int _gpcSec = 0;
    int _clickMissionBooster = -1;
    int _clickMissionSec = 0;
    int sawAdCnt = 0;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static double SantaClickAt(int santaLevel);
    void ChangeTeddy(double change, bool saving);
    void FinishClearAll();

    std::unique_ptr<AssetData> _assetData = std::make_unique<AssetData>();
    std::unique_ptr<AchievementData> _achievementData = std::make_unique<AchievementData>();
    bool _savePause = false;
    bool _clearAllPending = false;
    double _teddy = 0.0;
    int _mana = 0;
    int _golden_mana = 0;
    double _gpc = 0.0;
    double _gps = 0.0;
};
