#include "core/ClearAll.h"

#include "core/Save.h"

void ConfirmClearAll() {
    Save* save = Save::Instance();
    if (save == nullptr) {
        return;
    }
    save->AllDel();
    // The pause only keeps saves out while the keys are deleted; the reloaded game saves again.
    save->SetSavePause(false);
    save->GetRuntime().Scenes().ReloadActiveScene();
}
