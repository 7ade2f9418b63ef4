// The developer commands of the automation script ("debug add-teddy 100"): currencies, gifts, worker
// levels, purchases and sales through the same model operations the screens use, and clear-all.
#pragma once

#include <string>
#include <vector>

class DebugCommands {
public:
    static constexpr const char* NAME = "debug";

    // An empty text when the arguments are well formed, else the reason.
    static std::string Validate(const std::vector<std::string>& args);
    static bool Run(const std::vector<std::string>& args, std::string& error);
};
