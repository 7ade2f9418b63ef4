// The rating request shown once, after the first reindeer: its button sends the player to the game's
// store page.
#pragma once

#include "ui/PopupsChild.h"

class RatingPopup : public PopupsChild {
public:
    void OnClickRaiting();
};
