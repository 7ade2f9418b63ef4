// The message that opens when a worker reaches the tap-bonus milestone: Santa's gold per tap before and
// after the workers' bonus, and the bonus. It is closed through the popup stack.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

class Alba20Msg : public engine::Component {
public:
    static constexpr int GOLD_UNITS = 1;
    static constexpr std::string_view GPC_TERM = "SantaDes1";

    Alba20Msg() { SetWantsUpdate(false); }

    // Scene references, set by the scene builder.
    engine::Text* gpcTxt = nullptr;
    engine::Text* buffTxt = nullptr;

protected:
    void OnEnable() override;
};
