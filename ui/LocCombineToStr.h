// A label built from several pieces, each a localization term (with placeholders replaced) or a plain
// text, joined in order. It translates itself again whenever it is shown, a scene has loaded or the
// language changes.
#pragma once

#include <string>
#include <vector>

#include "ui/LocalizedText.h"

namespace engine {
class Text;
}

struct ReplaceStr {
    std::string oldStr;
    std::string newStr;
};

struct CombineStr {
    // A term key when isLocKey, else a literal text.
    std::string keyOrStr;
    bool isLocKey = false;
    // Applied to the translated term, in order.
    std::vector<ReplaceStr> replaceStrs;
};

class LocCombineToStr : public LocalizedText {
public:
    void Localize();
    void Translate() override { Localize(); }

    // The label of `strs` in the current language, with every two-character "\n" turned into a line break.
    static std::string Combine(const std::vector<CombineStr>& strs);

    // Set by the scene builder.
    std::vector<CombineStr> strs;
    engine::Text* txt_getComponent = nullptr;

protected:
    void Awake() override;
};
