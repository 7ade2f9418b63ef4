/*
 * Keeps the parsed runs, the revision and the fitted font size in step with the text: SetText
 * marks the runs stale before Refit, which measures them through Runs and so has them parsed anew.
 */
#include "platform/engine/Text.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/TextMetrics.h"

namespace engine {

void Text::SetText(std::string_view text) {
    if (text == _text) {
        return;
    }
    _text.assign(text);
    _runsValid = false;
    ++_revision;
    Refit();
}

void Text::EnableBestFit(int minSize, bool wrap) {
    // The size set now stays the ceiling of later fits, so a text shrunk from 40 to 30 can grow
    // back.
    _bestFitMax = fontSize;
    _bestFitMin = minSize;
    _bestFitWraps = wrap;
    Refit();
}

void Text::Refit() {
    if (_bestFitMax <= 0) {
        return;
    }
    const RectTransform* rect = Rect();
    if (rect == nullptr) {
        return;
    }
    const engine::Rect box = rect->LocalRect();
    fontSize = TextMetrics::FittedSize(Runs(), _bestFitMax, _bestFitMin, {box.width, box.height}, bold,
                                       _bestFitWraps);
}

void Text::NoticeRichTextChange() const {
    // `richText` is a public field without a setter, so a change is found by comparing it with the
    // value last seen.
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
