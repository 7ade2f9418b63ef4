// A text that shows one localization term, and shows it again in the new language whenever it is shown,
// a scene has loaded or the player switches the language.
#pragma once

#include <string>
#include <string_view>

#include "ui/LocalizedText.h"

namespace engine {
class Text;
}

class Localize : public LocalizedText {
public:
    // Shows `term` from now on.
    void SetTerm(std::string_view term);
    const std::string& Term() const { return _term; }
    void OnLocalize();
    void Translate() override { OnLocalize(); }

    // Shows `term` in `text`: through the text's Localize component when it has one, so that the text
    // keeps following the language; otherwise as a one-time translation.
    static void ShowTerm(engine::Text* text, std::string_view term);

protected:
    void Awake() override;

private:
    engine::Text* _text = nullptr;
    std::string _term;
};
