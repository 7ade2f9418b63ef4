// The scene building on a host.
#include "app/GameSetup.h"
