// The worker's shown name, the term "Alba" followed by its roster index, and the milestone levels by
// their event, as the worker screens and the buff board write them.
#pragma once

#include <string>
#include <string_view>

#include "data/AlbaConfig.h"
#include "data/GameEnums.h"

class AlbaNames {
public:
    static constexpr std::string_view NAME_TERM_PREFIX = "Alba";

    AlbaNames() = delete;

    // The term of the name, "Alba3".
    static std::string Term(int index);
    // The name in the current language.
    static std::string Name(int index);
    static constexpr int Milestone(eAlbaLevelAchieveEvent event) {
        return AlbaConfig::ALBA_LEVEL_ACHIEVE_EVENT[static_cast<size_t>(ToInt(event))];
    }
};
