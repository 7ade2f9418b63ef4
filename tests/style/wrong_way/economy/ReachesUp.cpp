// A game folder below ui/ reaching up into it.
#include "ui/UIManager.h"
