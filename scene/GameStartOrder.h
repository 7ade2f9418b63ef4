// What the game start brings up, in order: the scene's half of the start-up, handed to the clock, which
// decides when it runs. A new start-up step is a new row of this list.
#pragma once

#include "time/TimeManager.h"

TimeManager::StartOrder GameStartOrder();
