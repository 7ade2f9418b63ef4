// Everything here points the right way.
#include <string>

#include "core/Save.h"
#include "platform/engine/Text.h"
#include "ui/Popups.h"
