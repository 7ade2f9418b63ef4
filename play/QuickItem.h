// A booster button of the quick menu and the mission card: while its booster runs it shows a cover, a
// countdown and a pulse; `On` and `Off` make it pressable or not.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class QuickItem : public engine::Component {
public:
    QuickItem() { SetWantsUpdate(false); }

    void On();
    void Off();
    // The running look: cover, countdown text and pulse shown or hidden together.
    void SetRunning(bool running);
    void SetCount(std::string_view text);

    // Scene references, set by the scene builder.
    engine::Button* myself = nullptr;
    engine::Text* countText = nullptr;
    engine::GameObject* _blind = nullptr;
    engine::Component* _anim = nullptr;
};
