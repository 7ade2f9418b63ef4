// The confirmed clear-all: every stored key deleted, then the scene reloaded so the managers load the
// empty state without restarting the program.
#pragma once

void ConfirmClearAll();
