// Base of the visible UI elements: a colour and whether the element catches pointer input.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Graphic() { SetWantsUpdate(false); }

    Color color = Color::White();
    // Hit-testable: a pointer over it counts as over the UI and reaches buttons beneath it in the tree.
    bool raycastTarget = true;

    RectTransform* Rect() const;
};

}  // namespace engine
