// A group of world figures of one kind, indexed like the worker or asset items they show. An asset
// figure is shown exactly while the holdings own its item.
#pragma once

#include <vector>

#include "data/GameEnums.h"
#include "platform/engine/Component.h"

class WorldObject;

class WorldObjectParent : public engine::Component {
public:
    explicit WorldObjectParent(eAssetType kind) : _kind(kind) {}

    // Scene set-up: the figures in index order.
    void AddObj(WorldObject* obj) { _objs.push_back(obj); }

    virtual void Init();
    virtual void ShowObj(int index);
    void HideObj(int index);
    void SetAnimationSpeed(float speed);

    eAssetType Kind() const { return _kind; }
    // The figure of an index, or nullptr outside the group.
    WorldObject* GetObj(int index) const;
    int Count() const { return static_cast<int>(_objs.size()); }

protected:
    void Awake() override { SetWantsUpdate(false); }

    std::vector<WorldObject*> _objs;

private:
    eAssetType _kind;
};
