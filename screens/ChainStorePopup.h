// The chain-store popup of the main menu: every chain store with its price or its till, the total of
// the tills, and the button that empties every till at once.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Process.h"
#include "ui/PopupsChild.h"

namespace engine {
class Text;
}
class ChainStoreItem;

class ChainStorePopup : public PopupsChild {
public:
    static constexpr double REFRESH_PERIOD = 1.0;
    // Collect-all rests this long after it ran.
    static constexpr float ALL_EARNED_BTN_DELAY = 1.2f;
    // Tills worth this much or less in total are not worth a collect-all.
    static constexpr double MIN_TOTAL_EARNED = 10.0;
    static constexpr int TOTAL_UNIT_CNT = 2;
    static constexpr int MESSAGE_UNIT_CNT = 3;
    static constexpr float MESSAGE_SECONDS = 2.0f;
    static constexpr std::string_view GET_ALL_TERM = "GetGoldFromChainStores";

    // The rows, once, on the first showing.
    void Init();
    void GetAllChainStoreEarned();

    bool IsInitialized() const { return _bInit; }

    // Scene references, set by the scene builder.
    std::vector<ChainStoreItem*> _items;
    engine::Text* txt_totalEarned = nullptr;

protected:
    void OnEnable() override;

private:
    engine::Process RefreshProcess();
    void ShowTotal();

    bool _bInit = false;
    // Game time until which collect-all rests; a time rather than a countdown, so no frame work.
    double _checkBtnDelayUntil = 0.0;
};
