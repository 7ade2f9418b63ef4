// A host header in the game.
#include "platform/sdl/SdlHost.h"
