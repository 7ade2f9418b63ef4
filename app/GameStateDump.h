// The whole model as JSON for the automation script's dump: currencies, Santa, every worker, every asset
// and every achievement ladder.
#pragma once

#include <nlohmann/json.hpp>

nlohmann::ordered_json DumpGameState();
