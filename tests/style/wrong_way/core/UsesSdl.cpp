// Outside library in a game folder.
#include <SDL.h>
