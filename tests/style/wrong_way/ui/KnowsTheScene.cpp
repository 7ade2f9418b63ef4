// The game including the scene that builds it.
#include "scene/MainScene.h"
