// The cross-promotion banner's close mark, which leads to the second promoted game's web store page
// rather than closing the banner.
#pragma once

#include "platform/engine/Component.h"

class Banner_Close : public engine::Component {
public:
    Banner_Close() { SetWantsUpdate(false); }

    void OnClick();
};
