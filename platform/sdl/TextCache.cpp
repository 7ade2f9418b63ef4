/*
 * Renders texts into atlas pictures and keeps them while nothing that affects their look changes.
 * Get compares a text with its entry and calls Render on a difference; Render splits the text into
 * runs, has them laid out, and makes one picture for each stretch of a piece that uses a single
 * font face. EndFrame drops entries not drawn for a while. The entries own their atlas regions, so
 * these must go through Free before an entry is overwritten or erased.
 */
#include "platform/sdl/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Text.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/TextLayout.h"

namespace sdl {

namespace {

// Lets the layout measure with the same fonts and weight that Render draws with, so line breaks
// agree with the pictures. It only borrows the font set and lives for one Render.
class FontMeasure final : public TextMeasure {
public:
    FontMeasure(FontSet& fonts, bool bold) : _fonts(fonts), _bold(bold) {}
    float Width(std::string_view text, int pixelSize) const override {
        return _fonts.Width(text, pixelSize, _bold);
    }
    LineMetrics Metrics(int pixelSize) const override { return _fonts.Metrics(pixelSize, _bold); }

private:
    FontSet& _fonts;
    bool _bold;
};

// Rounds to the nearest pixel, halves upwards: 17 units at a scale of 1.5 give 25.5, so 26. The
// result is kept within the sizes the font set allows.
int PixelSize(int fontUnits, float renderScale) {
    const int pixels = static_cast<int>(std::lround(static_cast<float>(fontUnits) * renderScale));
    return std::clamp(pixels, FontSet::MIN_PIXEL_SIZE, FontSet::MAX_PIXEL_SIZE);
}

}  // namespace

TextCache::TextCache(TextureAtlas& atlas, FontSet& fonts) : _atlas(atlas), _fonts(fonts) {}

TextCache::~TextCache() {
    for (auto& [text, entry] : _entries) {
        Free(entry.rendered);
    }
}

// Clearing the lines keeps a region from being removed twice if this runs again; on a new entry it
// does nothing.
void TextCache::Free(RenderedText& rendered) {
    for (TextLine& line : rendered.lines) {
        for (TextPiece& piece : line.pieces) {
            _atlas.Remove(piece.region);
        }
    }
    rendered.lines.clear();
}

// Entries are keyed by the text's address, so the content is compared as well as the revision:
// another text at that address could carry the same number. The scale is compared exactly, so any
// change of it renders anew.
bool TextCache::Matches(const Entry& entry, const engine::Text& text, float renderScale,
                        int wrapWidth) const {
    return entry.revision == text.Revision() && entry.richText == text.richText && entry.bold == text.bold &&
           entry.fontSize == text.fontSize && entry.renderScale == renderScale &&
           entry.wrapWidth == wrapWidth && entry.source == text.GetText();
}

// The result refers into the cache, so read it before EndFrame can evict the entry.
const RenderedText& TextCache::Get(const engine::Text& text, float renderScale, int wrapWidth) {
    Entry& entry = _entries[&text];
    if (entry.lastUse == 0 || !Matches(entry, text, renderScale, wrapWidth)) {
        // Has to come before the assignment, which would lose the old regions and leave them taken
        // in the atlas.
        Free(entry.rendered);
        entry.rendered = Render(text, renderScale, wrapWidth);
        entry.source = text.GetText();
        entry.revision = text.Revision();
        entry.richText = text.richText;
        entry.bold = text.bold;
        entry.fontSize = text.fontSize;
        entry.renderScale = renderScale;
        entry.wrapWidth = wrapWidth;
    }
    // Never 0 once used, so 0 marks an entry that was just made.
    entry.lastUse = _frame + 1;
    return entry.rendered;
}

// The caller still owns `surface`; only the converted copy is freed here. A failed conversion
// gives an empty region, which Render leaves out.
AtlasRegion TextCache::AddToAtlas(SDL_Surface& surface) {
    if (surface.format->format == SDL_PIXELFORMAT_ARGB8888) {
        return _atlas.Add(surface);
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0);
    const AtlasRegion region = converted ? _atlas.Add(*converted) : AtlasRegion{};
    SDL_FreeSurface(converted);
    return region;
}

RenderedText TextCache::Render(const engine::Text& text, float renderScale, int wrapWidth) {
    ++_renders;
    std::vector<StyledRun> runs;
    for (const engine::TextRun& run : text.Runs()) {
        // A run without a size of its own takes the text's; either is scaled to pixels before
        // layout, so `block` is measured in pixels too.
        runs.push_back({run.text, run.color, PixelSize(run.size.value_or(text.fontSize), renderScale)});
    }
    const FontMeasure measure(_fonts, text.bold);
    const TextBlock block = LayOutText(runs, static_cast<float>(wrapWidth), measure);

    RenderedText rendered;
    rendered.width = block.width;
    rendered.height = block.height;
    // Glyphs are made white and each piece carries its run's colour beside the region, so the
    // colour is not in the pixels.
    const SDL_Color white{255, 255, 255, 255};
    for (const LaidOutLine& laidOut : block.lines) {
        TextLine line{laidOut.top, laidOut.width, {}};
        for (const LaidOutPiece& piece : laidOut.pieces) {
            float x = piece.x;
            // One piece may need several faces; each span is a byte range of the piece drawn with
            // a single face.
            for (const FaceSpan& span : _fonts.Split(piece.text)) {
                TTF_Font* font = _fonts.Font(span.face, piece.pixelSize, text.bold);
                const std::string part = piece.text.substr(span.begin, span.end - span.begin);
                SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, part.c_str(), white) : nullptr;
                if (surface == nullptr) {
                    continue;  // nothing visible, such as a run of spaces at a line's end
                }
                const AtlasRegion region = AddToAtlas(*surface);
                if (region.texture != nullptr) {
                    // Every face sits on the line's common baseline.
                    const float y = laidOut.ascent - static_cast<float>(TTF_FontAscent(font));
                    line.pieces.push_back({region, x, y, static_cast<float>(surface->w),
                                           static_cast<float>(surface->h), piece.color});
                }
                // Moves on even when the atlas had no room, so the spans after it keep their
                // place.
                x += static_cast<float>(surface->w);
                SDL_FreeSurface(surface);
            }
        }
        rendered.lines.push_back(std::move(line));
    }
    return rendered;
}

void TextCache::EndFrame() {
    ++_frame;
    if (_frame % 60 != 0) {
        return;
    }
    for (auto it = _entries.begin(); it != _entries.end();) {
        // Get stores the frame number plus one and _frame has just gone up by one, so a text drawn
        // in this frame has age 0. The text itself is never read here, only its entry.
        if (_frame - it->second.lastUse >= EVICT_AFTER_FRAMES) {
            Free(it->second.rendered);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sdl
