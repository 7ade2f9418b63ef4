// What the object manager hands a card set to: the story's card viewer derives from it, so that the
// object manager opens a set without knowing the story screens above it.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

class CardViewer : public engine::Component {
public:
    // Shows page 1 of `cardSetName`.
    virtual void Show(std::string_view cardSetName) = 0;

protected:
    CardViewer() = default;
};
