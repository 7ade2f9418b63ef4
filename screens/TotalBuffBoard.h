// The buff board's summary: Santa's gold per tap, with the workers' bonus when there is one, and the
// bonus itself; refreshed five times a second while shown.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

class Save;

class TotalBuffBoard : public engine::Component {
public:
    static constexpr float REFRESH_SECONDS = 0.2f;
    static constexpr int GOLD_UNITS = 3;
    static constexpr std::string_view GPC_TERM = "SantaDes1";
    static constexpr std::string_view BUFF_TERM = "SantaDes2";

    void UpdateScreen();

    // Scene references, set by the scene builder.
    engine::Text* gpcText = nullptr;
    engine::Text* buff1Text = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Save* save = nullptr;
    float checkTime = 0.0f;
};
