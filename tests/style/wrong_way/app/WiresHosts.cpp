// app/ wires the hosts through their platform headers.
#include "platform/sdl/SdlHost.h"
