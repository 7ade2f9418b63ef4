// The cross-promotion banner's picture: opens the first promoted game in the store app.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

class BannerIcon : public engine::Component {
public:
    static constexpr std::string_view STORE_APP_PREFIX = "market://details?id=";

    BannerIcon() { SetWantsUpdate(false); }

    void GoLink();
};
