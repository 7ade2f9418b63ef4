// The buff board's worker list: one row per worker with its tap bonus, locked until the worker has
// reached the bonus level. The rows are the children of one parent, taken on the first showing.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

class BonusBuffItem;

class AlbaLv20Buff : public engine::Component {
public:
    AlbaLv20Buff() { SetWantsUpdate(false); }

    const std::vector<BonusBuffItem*>& Items() const { return _items; }

    // Scene references, set by the scene builder: one picture per row, the rows' parent.
    std::vector<std::string> spr_icons;
    engine::GameObject* trs_itemParent = nullptr;

protected:
    void OnEnable() override;

private:
    std::vector<BonusBuffItem*> _items;
};
