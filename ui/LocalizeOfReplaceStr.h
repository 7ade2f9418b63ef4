// A label of one term in which a placeholder is filled with the translation of a second term. It
// translates itself again whenever it is shown, a scene has loaded or the language changes.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "ui/LocalizeListener.h"

namespace engine {
class Text;
}

class LocalizeOfReplaceStr : public engine::Component {
public:
    LocalizeOfReplaceStr() : _listener([this] { Localize(); }) { SetWantsUpdate(false); }

    void Localize();

    // Set by the scene builder.
    std::string _key;
    std::string _replaceOldStr;
    std::string _keyToReplace;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Text* _text = nullptr;
    LocalizeListener _listener;
};
