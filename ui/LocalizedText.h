// Base of the texts that translate themselves: again whenever they are shown, after a scene has loaded
// and after a language switch. Subclasses say how their text is made.
#pragma once

#include "platform/engine/Component.h"
#include "ui/LocalizeListener.h"

class LocalizedText : public engine::Component {
public:
    // Writes the text in the current language.
    virtual void Translate() = 0;

protected:
    LocalizedText() : _listener([this] { Translate(); }) { SetWantsUpdate(false); }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    LocalizeListener _listener;
};
