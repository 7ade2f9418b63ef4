// The worker panel of the main menu: one slot per worker, refreshed every second while shown.
#pragma once

#include <array>

#include "data/AlbaConfig.h"
#include "platform/engine/Process.h"
#include "ui/AssetPanel.h"

class PanelAlba;
class Save;

class AlbaBuy : public AssetPanel {
public:
    void Init() override;
    void UpdateScreen();

    // Scene references, set by the scene builder; in index order.
    std::array<PanelAlba*, AlbaConfig::ALBA_CNT> _albas{};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Process RefreshProcess();

    Save* _save = nullptr;
    engine::ProcessHandle _refresh;
};
