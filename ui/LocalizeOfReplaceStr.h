// A label of one term in which a placeholder is filled with the translation of a second term. It
// translates itself again whenever it is shown, a scene has loaded or the language changes.
#pragma once

#include <string>

#include "ui/LocalizedText.h"

namespace engine {
class Text;
}

class LocalizeOfReplaceStr : public LocalizedText {
public:
    void Localize();
    void Translate() override { Localize(); }

    // Set by the scene builder.
    std::string _key;
    std::string _replaceOldStr;
    std::string _keyToReplace;

protected:
    void Awake() override;

private:
    engine::Text* _text = nullptr;
};
