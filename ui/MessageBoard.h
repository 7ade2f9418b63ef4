// A short notice that shows for a few seconds and hides itself; it lives outside the popup stack.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

class MessageBoard : public engine::Component {
public:
    // A new message while shown replaces the text and restarts the time.
    void SetMessageBoard(std::string_view str, float offDelay);

    // The board's own child text unless the scene set another.
    engine::Text* messageText = nullptr;

protected:
    void Update() override;

private:
    engine::Text* MessageText();

    float _checkTime = 0.0f;
    float _offDelay = 0.0f;
};
