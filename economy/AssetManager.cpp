/*
 * Keeps one timed process per asset kind in step with what the player owns. CheckEarnedProcess
 * looks at the values of each kind and starts or stops that kind's process; a running process
 * wakes after each delay and raises every item whose value is above zero. The handles in
 * _processes are the shared state that tells a kind already earning from one that is not.
 */
#include "economy/AssetManager.h"

#include <algorithm>

#include "core/Save.h"
#include "data/AssetKinds.h"

void AssetManager::Awake() {
    SetWantsUpdate(false);
    RegisterSingleton();
}

void AssetManager::Start() {
    _save = Save::Instance();
    CheckEarnedProcess();
}

void AssetManager::CheckEarnedProcess() {
    if (_save == nullptr) {
        _save = Save::Instance();
    }
    if (_save == nullptr) {
        return;
    }
    for (const AssetKind& kind : AssetKinds::Assets()) {
        CheckEarnedProcess(_save->GetAssetData().EarnedPrices(kind.type), kind.type);
    }
}

void AssetManager::CheckEarnedProcess(std::span<const double> values, eAssetType assetType) {
    engine::ProcessHandle& handle = _processes[static_cast<size_t>(ToInt(assetType))];
    // A value above zero is the test of ownership: {0, 0, 12} keeps the kind earning, while {0, 0,
    // 0} or an empty span stops it.
    const bool anyOwned = std::any_of(values.begin(), values.end(), [](double v) { return v > 0.0; });
    const bool running = GetRuntime().Processes().IsRunning(handle);
    if (anyOwned && !running) {
        handle = StartProcess(EarnProcess(assetType));
    } else if (!anyOwned && running) {
        StopProcess(handle);
        handle = {};
    }
}

bool AssetManager::IsEarning(eAssetType assetType) const {
    return GetRuntime().Processes().IsRunning(_processes[static_cast<size_t>(ToInt(assetType))]);
}

engine::Process AssetManager::EarnProcess(eAssetType assetType) {
    while (true) {
        // The wait opens the loop, so when there is no Save the continue below tries again a step
        // later instead of spinning.
        co_await engine::WaitSeconds(EARNED_DELAY_SECONDS);
        Save* save = Save::Instance();
        if (save == nullptr) {
            continue;
        }
        // Items are tested every step, so a sold item stops earning at once.
        AssetData& assets = save->GetAssetData();
        const int count = AssetData::ItemCount(assetType);
        for (int i = 0; i < count; ++i) {
            if (assets.GetAssetEarnedPrice(assetType, i) > 0.0) {
                assets.IncreaseAssetEarnedPrice(assetType, i);
            }
        }
    }
}
