// Names of the message templates spawned by name, relative to the resource folder "Prefebs/".
#pragma once

#include <string_view>

struct PrefebList {
    static constexpr std::string_view FOLDER = "Prefebs/";
    static constexpr std::string_view CardMessage = "CardMessage";
    static constexpr std::string_view Restart = "Restart";
    // The card sets, one template per page, below the resource folder.
    static constexpr std::string_view CARDS_FOLDER = "Cards/";
};
