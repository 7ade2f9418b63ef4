// A cover with a message over the whole screen; while it shows, the back key does nothing.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

class BlindMessage : public engine::Component {
public:
    BlindMessage() { SetWantsUpdate(false); }

    void SetUI(std::string_view message);

    engine::Text* txt_message = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
