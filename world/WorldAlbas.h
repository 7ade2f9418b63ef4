// The group of the eleven worker figures: a worker is shown once hired, and the group runs at the
// make-gift-time booster's speed instead of the world speed.
#pragma once

#include "world/WorldObjectParent.h"

class WorldAlba;

class WorldAlbas : public WorldObjectParent {
public:
    WorldAlbas() : WorldObjectParent(eAssetType::Alba) {}

    void Init() override;
    void ShowObj(int index) override;
    // Remembered at any time; applied to the figures once the group is set up.
    void SetBoosterCoef(float coef);
    void CheckLevelEvent(int index);
    WorldAlba* GetWorldAlba(int index) const;

    float BoosterCoef() const { return _boosterCoef; }

private:
    float _boosterCoef = 1.0f;
    bool _bSetUp = false;
};
