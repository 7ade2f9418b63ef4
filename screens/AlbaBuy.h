// The worker panel of the main menu: one slot per worker, refreshed every second while shown, and the
// button that buys two more hours of auto-selling for every eligible worker at once with Mana.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/AlbaConfig.h"
#include "platform/engine/Process.h"
#include "ui/AssetPanel.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class AlbaData;
class PanelAlba;
class Save;

class AlbaBuy : public AssetPanel {
public:
    static constexpr std::string_view ALL_AUTO_SELL_TERM = "AlbaPanel1";
    static constexpr std::string_view COST_TERM = "Cost";
    static constexpr std::string_view MANA_TERM = "Mana";
    static constexpr std::string_view COUNT_TERM = "Count";
    static constexpr float ALL_AUTO_SELL_MESSAGE_SECONDS = 2.0f;

    void Init() override;
    void UpdateScreen();
    // Workers from the auto-sell level whose time left is under twice the Mana time, in index order.
    int GetSellAbleAlbaCnt() const;
    std::vector<int> GetSellAbleAlba() const;
    // One Mana per eligible worker, after the player confirms.
    void OnClickAllAutoSell();

    // Scene references, set by the scene builder; in index order.
    std::array<PanelAlba*, AlbaConfig::ALBA_CNT> _albas{};
    engine::Text* txt_allAutoSellDescription = nullptr;
    engine::Text* txt_allAutoSellManaPrice = nullptr;
    engine::Button* btn_allAutoSell = nullptr;
    engine::GameObject* _allAlbaAutoSellParent = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Process RefreshProcess();
    void BuyAllAutoSell(int paidCnt);
    static bool IsSellAble(const AlbaData& alba);

    Save* _save = nullptr;
    engine::ProcessHandle _refresh;
};
