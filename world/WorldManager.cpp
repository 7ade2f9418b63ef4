/*
 * Passes changes of the world view on to the figure groups, Santa and the snow. SetGroup files
 * each group under its kind during scene set-up, and Init then sets the groups up in a fixed
 * order. Later calls find their group by kind and do nothing where none was set. A first purchase
 * reported by the save starts the figure's arrival show through a listener.
 */
#include "world/WorldManager.h"

#include "core/Save.h"
#include "platform/engine/GameObject.h"
#include "world/Snow.h"
#include "world/WorldAlba.h"
#include "world/WorldAlbas.h"
#include "world/WorldObjectParent.h"

namespace {

// The order in which the groups are set up.
constexpr std::array INIT_ORDER{eAssetType::Alba,      eAssetType::Deer,      eAssetType::TreeDeco,
                                eAssetType::Interior,  eAssetType::Happiness, eAssetType::Factory,
                                eAssetType::ChainStore};

}  // namespace

void WorldManager::Awake() {
    SetWantsUpdate(false);
    RegisterSingleton();
}

void WorldManager::OnDestroy() {
    // The listener captures this manager, so it has to be removed before the manager is gone. An
    // id of 0 means none was added.
    if (Save* save = Save::Instance(); save != nullptr && _arrivalListener != 0) {
        save->firstPurchased.RemoveListener(_arrivalListener);
    }
}

void WorldManager::SetGroup(WorldObjectParent* group) {
    // The kind serves directly as the array index, so it must lie within 0 to KIND_CNT - 1.
    const auto kind = static_cast<size_t>(ToInt(group->Kind()));
    _groups[kind] = group;
    if (group->Kind() == eAssetType::Alba) {
        _albas = dynamic_cast<WorldAlbas*>(group);
    }
}

void WorldManager::Init() {
    for (eAssetType kind : INIT_ORDER) {
        if (WorldObjectParent* group = GetWorldObjParent(kind)) {
            group->Init();
        }
    }
    for (Snow* snow : _snows) {
        snow->Owner().SetActive(false);
    }
    ListenForArrivals();
}

void WorldManager::ListenForArrivals() {
    Save* save = Save::Instance();
    if (save == nullptr) {
        return;
    }
    // Init runs at every game start; one listener is enough for the life of this manager.
    if (_arrivalListener != 0) {
        return;
    }
    _arrivalListener =
        save->firstPurchased.AddListener([this](eAssetType type, int index) { PlayArrival(type, index); });
}

void WorldManager::PlayArrival(eAssetType type, int index) {
    if (WorldObjectParent* group = GetWorldObjParent(type)) {
        if (WorldObject* obj = group->GetObj(index)) {
            // Starts only the figure's first show component; a figure that has none ignores the
            // call.
            obj->ShowMovePerformance(0);
        }
    }
}

void WorldManager::ShowObj(eAssetType type, int index) {
    if (WorldObjectParent* group = GetWorldObjParent(type)) {
        group->ShowObj(index);
    }
}

void WorldManager::HideObj(eAssetType type, int index) {
    if (WorldObjectParent* group = GetWorldObjParent(type)) {
        group->HideObj(index);
    }
}

void WorldManager::SetAnimationSpeedToAll(float speed) {
    if (_santa != nullptr) {
        _santa->SetAnimationSpeed(speed);
    }
    for (WorldObjectParent* group : _groups) {
        // _albas points to the same group as its entry in _groups, so this comparison keeps the
        // world speed away from the workers.
        if (group != nullptr && group != _albas) {
            group->SetAnimationSpeed(speed);
        }
    }
    for (Snow* snow : _snows) {
        // Strictly above: at exactly SHOW_SPEED the snow is hidden. Hidden snow is given the speed
        // too.
        snow->Owner().SetActive(speed > Snow::SHOW_SPEED);
        snow->SetAnimationSpeed(speed);
    }
}

WorldObjectParent* WorldManager::GetWorldObjParent(eAssetType type) const {
    const int kind = ToInt(type);
    // With seven kinds, 0 to 6 pass while -1 and 7 give nullptr. A kind whose group was not set
    // gives nullptr as well.
    if (kind < 0 || kind >= static_cast<int>(KIND_CNT)) {
        return nullptr;
    }
    return _groups[static_cast<size_t>(kind)];
}
