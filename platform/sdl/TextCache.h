// Texts laid out and rendered to textures once, then drawn from the cache while they stay the same.
// Glyphs are rendered white and tinted when drawn, so colour changes and fades cost no new rendering.
// The rendered pieces share the sprites' atlas, so a panel's images and texts draw from one texture.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/sdl/TextureAtlas.h"

namespace engine {
class Text;
}

namespace sdl {

class FontSet;

struct TextPiece {
    AtlasRegion region;
    float x = 0.0f;  // from the line's left edge
    float y = 0.0f;  // from the line's top edge, downwards
    float width = 0.0f;
    float height = 0.0f;
    std::optional<engine::Color> color;  // empty: the text's own colour
};

struct TextLine {
    float top = 0.0f;  // from the block's top edge, downwards
    float width = 0.0f;
    std::vector<TextPiece> pieces;
};

struct RenderedText {
    std::vector<TextLine> lines;
    float width = 0.0f;
    float height = 0.0f;
};

class TextCache {
public:
    // Entries not drawn for this many frames are freed.
    static constexpr uint64_t EVICT_AFTER_FRAMES = 300;

    // The atlas and the fonts must outlive the cache.
    TextCache(TextureAtlas& atlas, FontSet& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text at `renderScale` pixels per font unit, wrapped to `wrapWidth` pixels (<= 0: no wrapping).
    // Rendered again only when the text, its size or style, the scale or the width changed.
    const RenderedText& Get(const engine::Text& text, float renderScale, int wrapWidth);
    void EndFrame();

    size_t EntryCount() const { return _entries.size(); }
    // How many times a text was laid out and rendered; lets tests see the cache work.
    uint64_t RenderCount() const { return _renders; }

private:
    struct Entry {
        std::string source;
        uint64_t revision = 0;
        bool richText = true;
        bool bold = false;
        int fontSize = 0;
        float renderScale = 0.0f;
        int wrapWidth = 0;
        uint64_t lastUse = 0;
        RenderedText rendered;
    };

    bool Matches(const Entry& entry, const engine::Text& text, float renderScale, int wrapWidth) const;
    RenderedText Render(const engine::Text& text, float renderScale, int wrapWidth);
    void Free(RenderedText& rendered);
    // The atlas takes 32-bit ARGB, which blended glyphs already are.
    AtlasRegion AddToAtlas(SDL_Surface& surface);

    TextureAtlas& _atlas;
    FontSet& _fonts;
    // Keyed by the component; the stored text guards against a new text reusing a freed one's address.
    std::unordered_map<const engine::Text*, Entry> _entries;
    uint64_t _frame = 0;
    uint64_t _renders = 0;
};

}  // namespace sdl
