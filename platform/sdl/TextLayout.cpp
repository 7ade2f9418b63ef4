/*
 * Turns styled runs into positioned lines in one forward pass. LayOutText cuts each run into words
 * that keep their trailing spaces and feeds them to a LineBuilder, which collects tokens until a
 * word no longer fits or a '\n' arrives. Finishing a line merges its tokens into pieces, measures
 * those and adds the line to the block, whose height so far is the next line's top.
 */
#include "platform/sdl/TextLayout.h"

#include <algorithm>
#include <cstdint>

namespace sdl {

namespace {

struct Token {
    size_t run = 0;
    std::string text;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// Steps over one UTF-8 character by skipping its continuation bytes (10xxxxxx), so that a cut does
// not split it: from 0 in the bytes C3 A9 it returns 2. `at` must lie before the end.
size_t NextCodepoint(std::string_view text, size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        ++at;
    }
    return at;
}

std::string_view TrimTrailingSpaces(std::string_view text) {
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

class LineBuilder {
public:
    LineBuilder(const std::vector<StyledRun>& runs, float wrapWidth, const TextMeasure& measure)
        : _runs(runs), _wrapWidth(wrapWidth), _measure(measure) {}

    // Only the word without its trailing spaces has to fit. With a width of 100 and _x at 60, a
    // word 40 wide with a space of 5 stays on the line, _x becomes 105 and the next word wraps.
    void AddWord(size_t run, std::string_view word) {
        const int size = _runs[run].pixelSize;
        const float trimmed = _measure.Width(TrimTrailingSpaces(word), size);
        if (Wraps() && !_tokens.empty() && _x + trimmed > _wrapWidth) {
            EndLine(run);
        }
        // Tested after the wrap above, so a long word first moves to a fresh line and is broken
        // only if that is too narrow as well.
        if (Wraps() && _tokens.empty() && trimmed > _wrapWidth) {
            word = BreakLongWord(run, word);
        }
        _tokens.push_back({run, std::string(word)});
        _x += _measure.Width(word, size);
    }

    void EndLine(size_t run) {
        // Noted before Finish, which takes an empty line's height from this run.
        _lastRun = run;
        Finish();
    }

    // The line being filled is always open: the text's end closes it, as each '\n' closes one.
    TextBlock Take() {
        Finish();
        return std::move(_block);
    }

private:
    bool Wraps() const { return _wrapWidth > 0.0f; }

    // Emits whole lines of as many characters as fit and returns the rest of the word.
    std::string_view BreakLongWord(size_t run, std::string_view word) {
        const int size = _runs[run].pixelSize;
        while (_measure.Width(TrimTrailingSpaces(word), size) > _wrapWidth) {
            // One character is taken even if it alone is too wide, so each round makes progress.
            // At 10 per character and a width of 35, "abcdefgh" emits "abc" and "def" and returns
            // "gh".
            size_t end = NextCodepoint(word, 0);
            for (size_t next = end; next < word.size(); next = NextCodepoint(word, next)) {
                if (_measure.Width(word.substr(0, NextCodepoint(word, next)), size) > _wrapWidth) {
                    break;
                }
                end = NextCodepoint(word, next);
            }
            if (end >= word.size()) {
                break;
            }
            _tokens.push_back({run, std::string(word.substr(0, end))});
            EndLine(run);
            word.remove_prefix(end);
        }
        return word;
    }

    void Finish() {
        LaidOutLine line;
        line.top = _block.height;
        size_t previousRun = SIZE_MAX;
        for (const Token& token : _tokens) {
            // Words of one run become one piece: fewer textures, and kerning across spaces stays right.
            if (token.run == previousRun) {
                line.pieces.back().text += token.text;
            } else {
                line.pieces.push_back({token.text, _runs[token.run].color, _runs[token.run].pixelSize, 0, 0});
                previousRun = token.run;
            }
        }
        // Trimmed before measuring, so that spaces at the line's end do not add to its width.
        if (!line.pieces.empty()) {
            std::string& last = line.pieces.back().text;
            last.resize(TrimTrailingSpaces(last).size());
        }
        Measure(line);
        _block.height += line.height;
        _block.width = std::max(_block.width, line.width);
        _block.lines.push_back(std::move(line));
        _tokens.clear();
        _x = 0.0f;
    }

    // Measures the merged pieces anew instead of adding up token widths. The largest ascent and
    // line skip win, so pieces of mixed sizes can share one baseline.
    void Measure(LaidOutLine& line) const {
        float x = 0.0f;
        for (LaidOutPiece& piece : line.pieces) {
            piece.x = x;
            piece.width = _measure.Width(piece.text, piece.pixelSize);
            x += piece.width;
            const LineMetrics metrics = _measure.Metrics(piece.pixelSize);
            line.ascent = std::max(line.ascent, metrics.ascent);
            line.height = std::max(line.height, metrics.lineSkip);
        }
        line.width = x;
        if (line.pieces.empty() && !_runs.empty()) {
            // An empty line still takes the height of the text it breaks.
            const LineMetrics metrics = _measure.Metrics(_runs[_lastRun].pixelSize);
            line.ascent = metrics.ascent;
            line.height = metrics.lineSkip;
        }
    }

    const std::vector<StyledRun>& _runs;
    float _wrapWidth;
    const TextMeasure& _measure;
    std::vector<Token> _tokens;
    size_t _lastRun = 0;
    float _x = 0.0f;
    TextBlock _block;
};

}  // namespace

TextBlock LayOutText(const std::vector<StyledRun>& runs, float wrapWidth, const TextMeasure& measure) {
    LineBuilder builder(runs, wrapWidth, measure);
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string_view text = runs[r].text;
        size_t at = 0;
        while (at < text.size()) {
            if (text[at] == '\n') {
                builder.EndLine(r);
                ++at;
                continue;
            }
            // A run that starts with spaces gives a token of spaces alone. One of the two loops
            // moves `end` in either case, so `at` always advances.
            size_t end = at;
            while (end < text.size() && text[end] != '\n' && !IsSpace(text[end])) {
                ++end;
            }
            while (end < text.size() && IsSpace(text[end])) {
                ++end;
            }
            builder.AddWord(r, text.substr(at, end - at));
            at = end;
        }
    }
    return builder.Take();
}

}  // namespace sdl
