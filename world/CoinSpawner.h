// The pool of the auto-click's flying coins, with the point they fly to: every coin takes the target's
// position when the pool is filled.
#pragma once

#include "ui/ObjectSpawner.h"

namespace engine {
class GameObject;
}

class CoinSpawner : public ObjectSpawner {
public:
    // Scene reference: where the coins go.
    engine::GameObject* trs_target = nullptr;
};
