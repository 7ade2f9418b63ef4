// The exit question shown by the back key on an empty stack: quit, or go to the cloud save. Showing it
// saves the game but does not dim the screen.
#pragma once

#include "ui/PopupsChild.h"

class ExitPanel : public PopupsChild {
public:
    void OnClickCloud();
    void OnClickQuit();

protected:
    void OnEnable() override;
};
