// Grows the value of every owned asset each second: one timed process per asset kind, running only
// while the kind has an owned item.
#pragma once

#include <array>
#include <span>

#include "core/Singleton.h"
#include "data/AssetKinds.h"
#include "data/GameEnums.h"
#include "platform/engine/Process.h"

class Save;

class AssetManager : public Singleton<AssetManager> {
public:
    static constexpr double EARNED_DELAY_SECONDS = 1.0;

    // Starts the process of each kind that has an owned item and stops those of kinds that have none.
    void CheckEarnedProcess();
    void CheckEarnedProcess(std::span<const double> values, eAssetType assetType);
    bool IsEarning(eAssetType assetType) const;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Process EarnProcess(eAssetType assetType);

    Save* _save = nullptr;
    std::array<engine::ProcessHandle, AssetKinds::KIND_CNT> _processes{};
};
