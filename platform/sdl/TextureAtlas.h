// Pictures packed into a few shared textures, so that a frame draws runs of sprites and texts from one
// texture in one batch. Each page is cut into shelves of one height; a freed place is taken again by a
// picture of the same shelf height, and a page that empties starts over. Large pictures get a texture
// of their own.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace sdl {

struct AtlasRegion {
    SDL_Texture* texture = nullptr;  // nullptr: the renderer could not make a texture
    SDL_Rect rect{};                 // the picture's pixels inside the texture
    int textureWidth = 0;
    int textureHeight = 0;
    int page = -1;  // -1: a texture of its own
};

class TextureAtlas {
public:
    // Making a texture costs in proportion to its size (a software renderer clears it), so pages are
    // kept small enough to be made within a frame.
    static constexpr int PAGE_SIZE = 1024;
    // A picture larger than this on either side gets a texture of its own.
    static constexpr int MAX_PACKED = 512;
    // Transparent pixels around each picture (half on each side), so that filtering at a picture's edge
    // never reads its neighbour.
    static constexpr int PADDING = 2;
    // Shelf heights are rounded up to this, so that pictures of nearly one height share shelves.
    static constexpr int SHELF_ROUNDING = 8;

    explicit TextureAtlas(SDL_Renderer* renderer);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies a 32-bit ARGB picture in.
    AtlasRegion Add(const SDL_Surface& surface);
    // Makes room for a picture of this size without copying it in; Copy fills it, in as many pieces as
    // the caller likes, so that a large picture's upload can be spread over frames.
    AtlasRegion Reserve(int width, int height);
    // Copies `rows` rows of the picture from `firstRow` on into its place.
    static void Copy(const AtlasRegion& region, const SDL_Surface& surface, int firstRow, int rows);
    // Frees the picture's place (or its own texture).
    void Remove(const AtlasRegion& region);

    size_t PageCount() const { return _pages.size(); }
    // Pictures in pages, not counting those with a texture of their own.
    int PackedCount() const;

private:
    struct Span {
        int x = 0;
        int width = 0;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        std::vector<Span> free;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        std::vector<Shelf> shelves;
        int nextY = 0;
        int live = 0;
    };

    static bool Place(Page& page, int width, int height, SDL_Point& at);
    static void Free(Shelf& shelf, int x, int width);
    SDL_Texture* NewTexture(int width, int height) const;

    SDL_Renderer* _renderer;
    std::vector<Page> _pages;
    // Zeros, to clear a place before a picture goes in.
    std::vector<Uint32> _clear;
};

}  // namespace sdl
