// The Santa panel of the main menu: shows the price and level of the next Santa upgrade, tints the slot
// by affordability, and upgrades once per tap or repeatedly while the button is held.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Process.h"
#include "ui/AssetPanel.h"
#include "ui/HoldRepeat.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Save;

class SantaReinforcement : public AssetPanel {
public:
    static constexpr double REFRESH_SECONDS = 0.2;
    static constexpr double HOLD_DELAY_SECONDS = 0.2;
    static constexpr double HOLD_REPEAT_SECONDS = 0.04;
    static constexpr std::string_view COST_TERM = "Cost";
    static constexpr std::string_view CLICK_TERM = "Click";
    static constexpr std::string_view ITEM_NAME_TERM = "Santa";
    static constexpr std::string_view CLICK_NAME_TERM = "SantaNextLv";
    // "@" becomes gold per tap now and after the upgrade.
    static constexpr std::string_view GPC_NEXT_TERM = "SantaGpcNext";
    static constexpr std::string_view GPC_ARROW = " \u2192 ";

    void Init() override;
    // Press and release of the upgrade button.
    void PointerDown();
    void PointerUp();
    // The button's click: one upgrade, unless the press that ends here already upgraded by holding.
    void OnClickUpgrade();
    // One upgrade when the gold covers it; silently nothing otherwise.
    void PurchasedUpgrad();
    void UpdateUI();
    // Opens the buff board, which explains the gold per tap this panel raises.
    void OnClickBuffBoard();

    // Scene references and settings, set by the scene builder.
    engine::Image* img_slot = nullptr;
    // The upgrade button's picture: greyed while the gold does not cover the price.
    engine::Image* img_upgrade = nullptr;
    static constexpr engine::Color UPGRADE_READY = engine::Color::White();
    static constexpr engine::Color UPGRADE_UNAFFORDABLE{0.62f, 0.62f, 0.66f, 1.0f};
    engine::Text* itemInfo = nullptr;
    engine::Text* nowInfo = nullptr;
    // Beside the level texts: what the next level gives, on a dark strip.
    engine::Text* txt_gpcNext = nullptr;
    // Localization terms of Santa's display name and of the next-level label.
    std::string itemName{ITEM_NAME_TERM};
    std::string clickName{CLICK_NAME_TERM};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Process RefreshProcess();

    std::string costStr;
    std::string clickStr;
    std::string itemNameStr;
    std::string clickNameStr;
    std::string gpcNextStr;
    Save* _save = nullptr;
    HoldRepeat _hold{*this, HOLD_DELAY_SECONDS, HOLD_REPEAT_SECONDS};
    engine::ProcessHandle _refreshProcess;
};
