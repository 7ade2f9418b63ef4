// The world-map panel: the player buys the places of the map with gold, and each place bought opens the
// ending story. A place once bought stays bought across restarts.
#pragma once

#include <string_view>
#include <vector>

#include "ui/AssetPanel.h"

class WorldMap;

class SantaWorldmap : public AssetPanel {
public:
    // Scene set-up: the places in index order.
    void AddWorldMap(WorldMap* place) { _worldMaps.push_back(place); }

    void Init() override;
    void OnClickPurchase(int index);
    void ChkEnding();
    bool IsEndingOK() const { return true; }

    const std::vector<WorldMap*>& WorldMaps() const { return _worldMaps; }

protected:
    void OnEnable() override;

private:
    std::vector<WorldMap*> _worldMaps;
};
