// Base of every panel the main menu opens: the standard and affordable slot colours, the one-second
// refresh period, and the rule that the menu's buttons hide while a panel is shown.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class PanelMenu;

class AssetPanel : public engine::Component {
public:
    static constexpr engine::Color STANDARD = engine::Color::White();
    static constexpr engine::Color AFFORDABLE{0.93f, 0.82f, 0.4f, 1.0f};
    // How often a panel that refreshes itself does so (the shops, the workers).
    static constexpr double REFRESH_PERIOD = 1.0;

    // Once, from the main menu's start-up.
    virtual void Init() {}
    // Sell-all button of the shops: gold per tap, owned counts and the earning processes catch up.
    virtual void OnClickAllSell();

    engine::Color standard = STANDARD;
    engine::Color affordable = AFFORDABLE;

protected:
    AssetPanel() { SetWantsUpdate(false); }

    // Subclasses that override these call them first.
    void OnEnable() override;
    void OnDisable() override;

private:
    PanelMenu* Menu() const;
};
