/*
 * Collects the row items from the parent's children on the first showing, then refills them from
 * the save on each showing, so a worker who reached the bonus level meanwhile is unlocked at the
 * next opening.
 */
#include "screens/AlbaLv20Buff.h"

#include <algorithm>

#include "core/Save.h"
#include "data/AlbaConfig.h"
#include "platform/engine/GameObject.h"
#include "screens/AlbaNames.h"
#include "screens/BonusBuffItem.h"

void AlbaLv20Buff::OnEnable() {
    if (_items.empty() && trs_itemParent != nullptr) {
        for (const auto& child : trs_itemParent->Children()) {
            if (auto* item = child->GetComponent<BonusBuffItem>()) {
                item->Init();
                _items.push_back(item);
            }
        }
    }
    const Save* save = Save::Instance();
    if (save == nullptr) {
        return;
    }
    // The shortest list sets the count: 10 rows with 8 pictures fill at most rows 0 to 7, and no
    // array is read past its end.
    const size_t rows =
        std::min({_items.size(), spr_icons.size(), static_cast<size_t>(AlbaConfig::ALBA_CNT)});
    for (size_t i = 0; i < rows; ++i) {
        const int index = static_cast<int>(i);
        _items[i]->SetValue(spr_icons[i], AlbaNames::Name(index),
                            save->GetAssetData().IsAlbaLv20Buffed(index), AlbaConfig::ALBA_LV20_BUFF[i]);
    }
}
