/*
 * Builds a fixed set of inactive objects and lends them out in a fixed rotation. Init must run
 * before PullObj can return anything, and again after each scene load, because that drops the
 * pool. An object's active flag is the only sign that it is busy: PullObj sets it, and the object
 * is free once it is inactive again.
 */
#include "ui/ObjectSpawner.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "ui/PoolingObject.h"

void ObjectSpawner::Awake() {
    // A reloaded scene no longer has the objects this pool handed out; it must be built again.
    _sceneListener =
        GetRuntime().Scenes().sceneLoaded.AddListener([this](const std::string&) { DropPool(); });
}

void ObjectSpawner::OnDestroy() {
    GetRuntime().Scenes().sceneLoaded.RemoveListener(_sceneListener);
}

void ObjectSpawner::Init() {
    DropPool();
    engine::Resources& resources = GetRuntime().GetResources();
    for (int i = 0; i < _maxCount; ++i) {
        engine::GameObject* object = resources.Instantiate(_template, &Owner());
        PoolingObject* pooled = object != nullptr ? object->GetComponent<PoolingObject>() : nullptr;
        // A copy without a PoolingObject is destroyed and skipped, so the pool can end up smaller
        // than `_maxCount`.
        if (pooled == nullptr) {
            GetRuntime().Log().Error("pool template " + _template + " has no pooled object");
            if (object != nullptr) {
                object->Destroy();
            }
            continue;
        }
        object->SetActive(false);
        pooled->Init(this);
        _objects.push_back(pooled);
    }
    _currentIndex = 0;
}

void ObjectSpawner::DropPool() {
    for (PoolingObject* pooled : _objects) {
        pooled->Owner().Destroy();
    }
    _objects.clear();
    _currentIndex = 0;
}

PoolingObject* ObjectSpawner::PullObj(engine::Vec3 pos) {
    if (_objects.empty()) {
        return nullptr;
    }
    PoolingObject* next = _objects[static_cast<size_t>(_currentIndex)];
    // Only the next object in turn is tested; idle ones behind it are not searched for.
    if (next->Owner().ActiveSelf()) {
        return nullptr;
    }
    next->GetTransform().SetPosition(pos);
    next->Owner().SetActive(true);
    // Wraps at the real pool size, not `_maxCount`: with 3 objects, index 2 goes to (2 + 1) % 3 =
    // 0. A refused pull leaves the index where it was.
    _currentIndex = (_currentIndex + 1) % static_cast<int>(_objects.size());
    return next;
}
