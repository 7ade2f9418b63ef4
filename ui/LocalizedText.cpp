#include "ui/LocalizedText.h"

void LocalizedText::OnEnable() {
    Translate();
    _listener.Listen(GetRuntime());
}

// The game manager is built after most texts; a text shown before it existed listens again here.
void LocalizedText::Start() {
    _listener.Listen(GetRuntime());
}

void LocalizedText::OnDisable() {
    _listener.Stop();
}

void LocalizedText::OnDestroy() {
    _listener.Stop();
}
