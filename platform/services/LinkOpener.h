// Opens an outside link (a web page, a store page, a "mailto:" mail) in the system's own opener.
#pragma once

#include <string_view>

namespace services {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Fire and forget: the game never learns whether the link opened.
    virtual void Open(std::string_view url) = 0;
};

}  // namespace services
