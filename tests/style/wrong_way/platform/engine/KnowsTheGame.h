// The engine knowing the game.
#include "core/Save.h"
