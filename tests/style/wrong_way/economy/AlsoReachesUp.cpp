// Same fault as economy/ReachesUp.cpp, but not listed: it must be reported.
#include "ui/UIManager.h"
