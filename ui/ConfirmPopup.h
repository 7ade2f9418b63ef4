// A popup with one text and a close button.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

class ConfirmPopup : public engine::Component {
public:
    ConfirmPopup() { SetWantsUpdate(false); }

    void SetUI(std::string_view str);

    engine::Text* txt_description = nullptr;
};
