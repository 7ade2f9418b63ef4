// The timed boosters' countdowns: auto-click, the gift-price and making-time boosters and each worker's
// auto-sell, one process each, resumed at every game start from the end times in the store.
#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "play/CoroutineItem.h"

class QuickMenu;

class CoroutineProcessManager : public Singleton<CoroutineProcessManager> {
public:
    static constexpr float BOOSTER_COEF = 2.0f;
    // The auto-click taps at the first frame after each tenth of a second and counts a second of its
    // time at the first tap after a second has gathered.
    static constexpr float AUTO_CLICK_TAP_PERIOD = 0.1f;
    static constexpr float AUTO_CLICK_SECOND = 1.0f;
    static constexpr double STEP_SECONDS = 1.0;

    // Once per game start: fresh items, then every booster resumed from its stored end. The workers'
    // auto-sell countdowns are world/AlbaAutoSellTimers, which the gauges read.
    void OnStartProcess();
    // Fresh items; whatever ran before is stopped.
    void Init();
    // With `restart` the running process of that booster stops and its callbacks go; then a process
    // starts unless one runs.
    void PlayAutoClickProcess(bool restart);
    void PlayGiftPriceBoosterProcess(bool restart);
    void PlayMakeGiftTimeBoosterProcess(bool restart);

    // The stored end of a booster; the trusted time now (so: not running) when the key is missing or
    // holds no date, which is logged.
    LocalTime ReadEndTime(std::string_view key);
    bool IsRunning(const CoroutineItem& item) const;

    CoroutineItem& GiftPriceBooster() { return _giftPriceBooster; }
    CoroutineItem& AutoClick() { return _autoClick; }
    CoroutineItem& MakeGiftTimeBooster() { return _makeGiftTimeBooster; }
    float GiftPriceBoosterCoef() const { return _giftPriceBoosterCoef; }
    float MakeGiftTimeBoosterCoef() const { return _makeGiftTimeBoosterCoef; }

protected:
    void Awake() override;

private:
    void Play(CoroutineItem& item, bool restart, engine::Process process);
    engine::Process AutoClickProcess();
    engine::Process GiftPriceBoosterProcess();
    engine::Process MakeGiftTimeBoosterProcess();
    engine::Process CountDownEverySecond(CoroutineItem& item);
    void SetGiftPriceBoosterCoef(float coef);
    void SetMakeGiftTimeBoosterCoef(float coef);
    static QuickMenu* Menu();

    CoroutineItem _giftPriceBooster;
    CoroutineItem _autoClick;
    CoroutineItem _makeGiftTimeBooster;
    float _giftPriceBoosterCoef = 1.0f;
    float _makeGiftTimeBoosterCoef = 1.0f;
};
