/*
 * Keeps the figures of one kind in index order and switches them on and off. Init sets them all
 * from the save, and ShowObj and HideObj then change single ones, ignoring an index outside the
 * group.
 */
#include "world/WorldObjectParent.h"

#include "core/Save.h"
#include "platform/engine/GameObject.h"
#include "world/WorldObject.h"

void WorldObjectParent::Init() {
    const Save* save = Save::Instance();
    for (int i = 0; i < Count(); ++i) {
        WorldObject* obj = _objs[static_cast<size_t>(i)];
        // Without a save every figure is hidden.
        obj->Owner().SetActive(save != nullptr && save->GetAssetData().IsAssetPurchased(_kind, i));
        // Hidden figures are set up too, so ShowObj only has to activate them.
        obj->Init(i);
    }
}

WorldObject* WorldObjectParent::GetObj(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return _objs[static_cast<size_t>(index)];
}

void WorldObjectParent::ShowObj(int index) {
    if (WorldObject* obj = GetObj(index)) {
        obj->Owner().SetActive(true);
    }
}

void WorldObjectParent::HideObj(int index) {
    if (WorldObject* obj = GetObj(index)) {
        obj->Owner().SetActive(false);
    }
}

void WorldObjectParent::SetAnimationSpeed(float speed) {
    for (WorldObject* obj : _objs) {
        obj->SetAnimationSpeed(speed);
    }
}
