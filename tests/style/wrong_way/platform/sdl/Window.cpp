// The one place that may.
#include <SDL.h>
