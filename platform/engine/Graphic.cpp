/*
 * Looks up the owner's cached RectTransform, nullptr if it has none; needs an owner.
 */
#include "platform/engine/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace engine {

RectTransform* Graphic::Rect() const {
    return Owner().GetComponent<RectTransform>();
}

}  // namespace engine
