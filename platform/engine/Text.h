// A UI text in UTF-8 with rich-text tags; the parsed runs are cached until the text changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Graphic.h"
#include "platform/engine/RichText.h"

namespace engine {

enum class eTextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    int fontSize = 40;
    eTextAnchor alignment = eTextAnchor::MiddleCenter;
    bool richText = true;
    bool bold = false;

    // Best fit, as a UI toolkit's auto-size: whenever the text changes, the font size goes from the size
    // set now down to `minSize` until the text fits the rectangle, as TextMetrics measures it: wrapped at
    // its spaces when `wrap`, else each line of it on one line (a read-out). Call once the rectangle has
    // its size and the style is set.
    void EnableBestFit(int minSize, bool wrap);
    // Whether the text may wrap at its spaces to fit: false for a read-out under best fit.
    bool WrapsToFit() const { return _bestFitWraps; }
    // Fits again, for a rectangle that changed its size.
    void Refit();

    const std::vector<TextRun>& Runs() const;
    // Changes whenever the shown text changes (its characters or `richText`), so renderers can keep their
    // textures while it stays the same.
    uint64_t Revision() const;

private:
    void NoticeRichTextChange() const;

    std::string _text;
    int _bestFitMax = 0;
    int _bestFitMin = 0;
    bool _bestFitWraps = true;
    mutable std::vector<TextRun> _runs;
    mutable bool _runsValid = false;
    mutable bool _runsRich = true;
    mutable uint64_t _revision = 0;
};

}  // namespace engine
