// The stand-in for the picture of the game's scene until the real one is built: a camera, a background,
// one figure in the world, a title and a button that counts its clicks in the developer log.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

// Counts the clicks of the placeholder button, in the developer log and on the button's label.
class ClickCounter : public engine::Component {
public:
    ClickCounter() { SetWantsUpdate(false); }

    int Clicks() const { return _clicks; }
    // Writes "button clicked N" to the developer log and "Clicked N" on the label.
    void Count();

private:
    int _clicks = 0;
};

class PlaceholderScene {
public:
    static constexpr const char* BUTTON_PATH = "UI/btn_count";
    static constexpr const char* LABEL_PATH = "UI/btn_count/Text";
    static constexpr const char* TITLE_PATH = "UI/txt_title";
    static constexpr const char* FIGURE_PATH = "World/santa";
    static constexpr const char* FIGURE_SPRITE = "placeholder_santa";
    static constexpr const char* BACKGROUND_SPRITE = "background";
    static void Build(engine::Runtime& runtime);
};
