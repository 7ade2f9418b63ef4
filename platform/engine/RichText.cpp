/*
 * Turns tagged text into runs of uniform colour and size in three passes. The text is first cut
 * into literal and tag tokens, then closing tags are paired with opening ones, and finally the
 * tokens are walked with one stack of colours and one of sizes. Pairing comes before output
 * because an opening tag can only be judged once its close has been seen or found missing. Tags
 * that fail to parse or pair up fall back to their own characters, so no input is rejected as an
 * error.
 */
#include "platform/engine/RichText.h"

#include <array>
#include <charconv>
#include <utility>

namespace engine {

namespace {

enum class eTagKind { Color, Size };

// Tokens view the caller's text instead of copying it, so that text must outlive them.
struct Token {
    enum class eType { Literal, Open, Close } type = eType::Literal;
    eTagKind kind = eTagKind::Color;
    std::string_view raw;  // the token's own characters, shown if the tag is not used
    std::optional<Color> color;
    int size = 0;
    // Set by MatchTags on both halves of a pair; a tag still false at output time is printed from
    // raw.
    bool matched = false;
};

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array<NamedColor, 22> NAMED_COLORS = {{
    {"aqua", Color::FromRgba8(0, 255, 255)},     {"black", Color::FromRgba8(0, 0, 0)},
    {"blue", Color::FromRgba8(0, 0, 255)},       {"brown", Color::FromRgba8(165, 42, 42)},
    {"cyan", Color::FromRgba8(0, 255, 255)},     {"darkblue", Color::FromRgba8(0, 0, 160)},
    {"fuchsia", Color::FromRgba8(255, 0, 255)},  {"green", Color::FromRgba8(0, 128, 0)},
    {"grey", Color::FromRgba8(128, 128, 128)},   {"lightblue", Color::FromRgba8(173, 216, 230)},
    {"lime", Color::FromRgba8(0, 255, 0)},       {"magenta", Color::FromRgba8(255, 0, 255)},
    {"maroon", Color::FromRgba8(128, 0, 0)},     {"navy", Color::FromRgba8(0, 0, 128)},
    {"olive", Color::FromRgba8(128, 128, 0)},    {"orange", Color::FromRgba8(255, 165, 0)},
    {"purple", Color::FromRgba8(128, 0, 128)},   {"red", Color::FromRgba8(255, 0, 0)},
    {"silver", Color::FromRgba8(192, 192, 192)}, {"teal", Color::FromRgba8(0, 128, 128)},
    {"white", Color::FromRgba8(255, 255, 255)},  {"yellow", Color::FromRgba8(255, 255, 0)},
}};

// Gives 0 to 15 for a digit of either case and -1 for other characters, which ParseHexColor uses
// to reject the whole value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    // Alpha starts at 255, so the six-digit form is opaque: "ff8000" gives 255, 128, 0, 255, while
    // "ff800080" overwrites alpha with 128.
    std::array<uint8_t, 4> bytes{0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::FromRgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote character from counting as both the opening and the
    // closing one. Mismatched quotes are left in place, and the value then fails to parse.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// Reads a tag starting at text[pos] == '<'; returns false when it is not a known, well-formed tag.
bool ReadTag(std::string_view text, size_t pos, Token& token) {
    const size_t end = text.find('>', pos);
    if (end == std::string_view::npos) {
        return false;
    }
    const std::string_view body = text.substr(pos + 1, end - pos - 1);
    // Filled in before the tag is known to be valid; on false, Tokenize drops the token and keeps
    // the characters as literal text.
    token.raw = text.substr(pos, end - pos + 1);
    if (body == "/color" || body == "/size") {
        token.type = Token::eType::Close;
        token.kind = body == "/color" ? eTagKind::Color : eTagKind::Size;
        return true;
    }
    if (body.starts_with("color=")) {
        token.color = ParseColorName(Unquote(body.substr(6)));
        token.type = Token::eType::Open;
        token.kind = eTagKind::Color;
        // An unknown colour makes the opening tag literal here, so a later </color> cannot pair
        // with it.
        return token.color.has_value();
    }
    if (body.starts_with("size=")) {
        const std::string_view value = Unquote(body.substr(5));
        int size = 0;
        auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must fill the whole value and be positive: "12" passes, while "12px", "0",
        // "-3", an empty value or one too large for int leaves the tag as text.
        if (ec != std::errc() || ptr != value.data() + value.size() || size <= 0) {
            return false;
        }
        token.type = Token::eType::Open;
        token.kind = eTagKind::Size;
        token.size = size;
        return true;
    }
    return false;
}

Token Literal(std::string_view raw) {
    Token token;
    token.raw = raw;
    return token;
}

// Literal text is not copied while scanning: literalStart marks where the current stretch began,
// and the stretch is emitted when a valid tag or the end of the text is reached.
std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t literalStart = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        Token tag;
        if (text[pos] == '<' && ReadTag(text, pos, tag)) {
            if (pos > literalStart) {
                tokens.push_back(Literal(text.substr(literalStart, pos - literalStart)));
            }
            tokens.push_back(tag);
            pos += tag.raw.size();
            literalStart = pos;
        } else {
            // Moves on by one character, not past the next '>', so a real tag right after a stray
            // '<' is still found. In "<<size=5>" the first '<' fails with the body "<size=5", and
            // the second opens a size tag.
            ++pos;
        }
    }
    if (literalStart < text.size()) {
        tokens.push_back(Literal(text.substr(literalStart)));
    }
    return tokens;
}

// Pairs each closing tag with the innermost open tag; a close that does not match it stays literal.
void MatchTags(std::vector<Token>& tokens) {
    // A stack of indices into tokens, innermost tag last. For
    // "<color=red><size=5>x</color></size>", </color> meets the size tag on top and stays literal,
    // then </size> pairs with it. The colour tag is left unmatched, giving "<color=red>" in the
    // default style and "x</color>" at size 5.
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.type == Token::eType::Open) {
            open.push_back(i);
        } else if (t.type == Token::eType::Close && !open.empty() && tokens[open.back()].kind == t.kind) {
            tokens[open.back()].matched = true;
            t.matched = true;
            open.pop_back();
        }
    }
}

void Append(std::vector<TextRun>& runs, std::string_view text, const std::optional<Color>& color,
            const std::optional<int>& size) {
    if (text.empty()) {
        return;
    }
    // Extends the last run when the style is unchanged, so neighbouring runs differ in colour or
    // size. This also joins an unused tag's characters to the text around them.
    if (!runs.empty() && runs.back().color == color && runs.back().size == size) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back(TextRun{std::string(text), color, size});
}

}  // namespace

std::optional<Color> ParseColorName(std::string_view value) {
    if (value.starts_with('#')) {
        return ParseHexColor(value.substr(1));
    }
    // Names are compared exactly, so "Red" is not found.
    for (const auto& named : NAMED_COLORS) {
        if (named.name == value) {
            return named.color;
        }
    }
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<Token> tokens = Tokenize(text);
    MatchTags(tokens);

    std::vector<TextRun> runs;
    // The bottom entry of each stack means no override. It is not popped, because MatchTags marks
    // closes only together with an earlier open of the same kind, so each pop has its push.
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<std::optional<int>> sizes{std::nullopt};
    for (const Token& t : tokens) {
        if (t.type == Token::eType::Literal || !t.matched) {
            Append(runs, t.raw, colors.back(), sizes.back());
        } else if (t.type == Token::eType::Open) {
            if (t.kind == eTagKind::Color) {
                colors.push_back(t.color);
            } else {
                sizes.push_back(t.size);
            }
        } else if (t.kind == eTagKind::Color) {
            colors.pop_back();
        } else {
            sizes.pop_back();
        }
    }
    return runs;
}

// Uses the same parser, so tags that would be shown as plain text stay in the result.
std::string StripRichText(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseRichText(text)) {
        plain += run.text;
    }
    return plain;
}

}  // namespace engine
