// An include that escapes the check by naming no folder.
#include "WorldMap.h"
