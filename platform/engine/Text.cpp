#include "platform/engine/Text.h"

namespace engine {

void Text::SetText(std::string_view text) {
    if (text == _text) {
        return;
    }
    _text.assign(text);
    _runsValid = false;
    ++_revision;
}

void Text::NoticeRichTextChange() const {
    if (richText != _runsRich) {
        _runsRich = richText;
        _runsValid = false;
        ++_revision;
    }
}

uint64_t Text::Revision() const {
    NoticeRichTextChange();
    return _revision;
}

const std::vector<TextRun>& Text::Runs() const {
    NoticeRichTextChange();
    if (!_runsValid) {
        if (richText) {
            _runs = ParseRichText(_text);
        } else {
            _runs.assign(1, TextRun{_text, {}, {}});
        }
        _runsValid = true;
    }
    return _runs;
}

}  // namespace engine
