// Opens a configured outside link through the system's opener; an empty setting means the link is not
// offered, which the developer log says.
#pragma once

#include <string>
#include <string_view>

class OutsideLink {
public:
    OutsideLink() = delete;

    static void Open(const std::string& url, std::string_view setting);
};
