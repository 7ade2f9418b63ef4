// The popup opener's view of a popup that shows one worker: opening it hands it the worker, so the
// opener needs nothing of the screen above it.
#pragma once

#include "ui/PopupsChild.h"

class AlbaData;

class AlbaDataPopup : public PopupsChild {
public:
    // Called after the popup was pushed and shown.
    virtual void Init(AlbaData& data) = 0;
};
