/*
 * Shows the hired workers from their saved levels and passes the booster's speed on to the
 * figures. Init handles the whole group at game start, and ShowObj brings in a single worker
 * later.
 */
#include "world/WorldAlbas.h"

#include "core/Save.h"
#include "platform/engine/GameObject.h"
#include "world/WorldAlba.h"

void WorldAlbas::Init() {
    const Save* save = Save::Instance();
    for (int i = 0; i < Count(); ++i) {
        WorldAlba* alba = GetWorldAlba(i);
        if (alba == nullptr) {
            continue;
        }
        const bool hired = save != nullptr && i < static_cast<int>(save->GetAssetData().AlbaDatas().size()) &&
                           save->GetAssetData().Alba(i).Level() > 0;
        alba->Owner().SetActive(hired);
        // Runs for workers not hired yet as well, so that ShowObj later finds them with their
        // index, group and gauge already in place.
        alba->Init(i);
        if (alba->Owner().ActiveSelf()) {
            alba->OnEnableEvent();
            alba->CheckLevelEvent();
        }
    }
    _bSetUp = true;
}

void WorldAlbas::ShowObj(int index) {
    WorldObjectParent::ShowObj(index);
    // The worker's saved level must already be above 0 here, or OnEnableEvent returns without
    // showing the gauge.
    if (WorldAlba* alba = GetWorldAlba(index); alba != nullptr && alba->Owner().ActiveSelf()) {
        alba->OnEnableEvent();
    }
}

void WorldAlbas::SetBoosterCoef(float coef) {
    _boosterCoef = coef;
    if (!_bSetUp) {
        return;
    }
    for (int i = 0; i < Count(); ++i) {
        if (WorldAlba* alba = GetWorldAlba(i)) {
            alba->SetBoosterCoef(coef);
        }
    }
}

void WorldAlbas::CheckLevelEvent(int index) {
    if (WorldAlba* alba = GetWorldAlba(index)) {
        alba->CheckLevelEvent();
    }
}

WorldAlba* WorldAlbas::GetWorldAlba(int index) const {
    return dynamic_cast<WorldAlba*>(GetObj(index));
}
