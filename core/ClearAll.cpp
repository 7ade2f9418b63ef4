#include "core/ClearAll.h"

#include "core/Save.h"

void ConfirmClearAll() {
    Save* save = Save::Instance();
    if (save == nullptr) {
        return;
    }
    // Saving resumes when the reloaded game has loaded the empty store, not here: the reload waits for the
    // end of the frame, and the processes that run before it would write the old game back.
    save->AllDel();
    save->GetRuntime().Scenes().ReloadActiveScene();
}
