// Marks the root of the main menu canvas, which outlives scene reloads; a copy built by a reload removes
// itself so the surviving menu stays the one the UI root finds.
#pragma once

#include "core/DontDestroy.h"

class MainMenuUI : public DontDestroy<MainMenuUI> {
protected:
    void Awake() override {
        SetWantsUpdate(false);
        RegisterSingleton();
    }
};
