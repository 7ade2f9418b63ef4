// Base of the objects an ObjectSpawner hands out; knows the spawner it belongs to.
#pragma once

#include "platform/engine/Component.h"

class ObjectSpawner;

class PoolingObject : public engine::Component {
public:
    virtual void Init(ObjectSpawner* spawner) { _spawner = spawner; }
    ObjectSpawner* Spawner() const { return _spawner; }

protected:
    ObjectSpawner* _spawner = nullptr;
};
