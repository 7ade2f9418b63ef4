// A fixed-size rotating pool: hands out its objects in turn and gives nothing while the next one is
// still busy. Base of the coin and gift pools.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

class PoolingObject;

class ObjectSpawner : public engine::Component {
public:
    ObjectSpawner() { SetWantsUpdate(false); }

    // Creates `_maxCount` inactive copies of the template under the spawner.
    virtual void Init();
    // The next object, moved to `pos` and shown; nullptr when it is still active.
    virtual PoolingObject* PullObj(engine::Vec3 pos);

    const std::vector<PoolingObject*>& Objects() const { return _objects; }
    int CurrentIndex() const { return _currentIndex; }

    // Scene references: the resource path of the template (its root carries a PoolingObject) and the
    // pool size.
    std::string _template;
    int _maxCount = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

    std::vector<PoolingObject*> _objects;
    int _currentIndex = 0;

private:
    void DropPool();

    engine::Event<const std::string&>::ListenerId _sceneListener = 0;
};
