/*
 * Finds a picture's size by scanning the start of its SVG text, without a full XML parser.
 * PageSize builds the path, answers from its cache when it can, and otherwise hands the head of
 * the file to ParseSvgSize, which isolates the opening tag and reads both attributes from it.
 */
#include "story/CardPicture.h"

#include <charconv>
#include <fstream>
#include <map>
#include <string>

#include "core/GameServices.h"

namespace {

// The <svg> element opens the file; its attributes are in the first few hundred bytes.
constexpr std::streamsize HEAD_BYTES = 4096;

// Yields the number at the start of the quoted value and ignores what follows, so "560px" gives
// 560. Zero, a negative number or text gives none.
std::optional<float> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name: "width", not "stroke-width".
        const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t');
        size_t value = at + name.size();
        // The length test comes first, because the next two characters are read after it.
        if (!starts || value + 1 >= tag.size() || tag[value] != '=' ||
            (tag[value + 1] != '"' && tag[value + 1] != '\'')) {
            continue;
        }
        value += 2;
        float number = 0.0f;
        const auto [end, error] = std::from_chars(tag.data() + value, tag.data() + tag.size(), number);
        if (error != std::errc() || number <= 0.0f) {
            return std::nullopt;
        }
        return number;
    }
    return std::nullopt;
}

}  // namespace

std::optional<engine::Vec2> CardPicture::ParseSvgSize(std::string_view svg) {
    const size_t open = svg.find("<svg");
    if (open == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t close = svg.find('>', open);
    // If the head ends before the tag does, the search covers all that was read.
    const std::string_view tag = svg.substr(open, close == std::string_view::npos ? svg.npos : close - open);
    const std::optional<float> width = Attribute(tag, "width");
    const std::optional<float> height = Attribute(tag, "height");
    if (!width || !height) {
        return std::nullopt;
    }
    return engine::Vec2{*width, *height};
}

std::optional<engine::Vec2> CardPicture::PageSize(std::string_view pictureName) {
    // By the whole path, so that another asset folder (a test's) is read anew.
    static std::map<std::string, std::optional<engine::Vec2>, std::less<>> sizes;
    const std::string path = (GameServices::Assets() / (std::string(pictureName) + ".svg")).string();
    if (auto known = sizes.find(path); known != sizes.end()) {
        return known->second;
    }
    std::optional<engine::Vec2> size;
    // A failed read is remembered as well, so a missing picture is not looked for on each opening.
    if (std::ifstream file(path, std::ios::binary); file && !GameServices::Assets().empty()) {
        std::string head(static_cast<size_t>(HEAD_BYTES), '\0');
        file.read(head.data(), HEAD_BYTES);
        // Cut to the bytes read, so that a short file leaves no zero padding to parse.
        head.resize(static_cast<size_t>(file.gcount()));
        size = ParseSvgSize(head);
    }
    sizes.emplace(path, size);
    return size;
}
