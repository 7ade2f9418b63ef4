// The achievement popup: one row per ladder, bound whenever the popup shows and refreshed every 0.3 s of
// game time while it stays shown.
#pragma once

#include <vector>

#include "platform/engine/Process.h"
#include "ui/PopupsChild.h"

namespace engine {
class GameObject;
}
class AchievementItem;

class AchievementPopup : public PopupsChild {
public:
    static constexpr double CHECK_PERIOD = 0.3;

    // Binds row i to ladder i and shows each row's progress.
    void BindItems();
    // Every row's progress and claim button.
    void Refresh();

    // Scene references, set by the scene builder: the list container and its rows, one per ladder.
    engine::GameObject* trs_parent = nullptr;
    std::vector<AchievementItem*> _items;

protected:
    void OnEnable() override;

private:
    engine::Process RefreshProcess();
};
