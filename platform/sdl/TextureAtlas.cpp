/*
 * Packs pictures into shared page textures and keeps track of the free spans on each shelf.
 * Reserve finds or opens a place, clears it and returns a region; Copy uploads rows into that
 * region, and Add does both at once. Remove finds the shelf again from the region's rectangle
 * alone. Pages stay in the list until the atlas is destroyed, so the page index inside a region
 * remains valid.
 */
#include "platform/sdl/TextureAtlas.h"

#include <algorithm>

namespace sdl {

TextureAtlas::TextureAtlas(SDL_Renderer* renderer) : _renderer(renderer) {}

// Only page textures are destroyed here; a picture with its own texture is released through
// Remove. SDL_DestroyRenderer frees a renderer's textures too, so the atlas has to go before its
// renderer.
TextureAtlas::~TextureAtlas() {
    for (Page& page : _pages) {
        SDL_DestroyTexture(page.texture);
    }
}

SDL_Texture* TextureAtlas::NewTexture(int width, int height) const {
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

int TextureAtlas::PackedCount() const {
    int count = 0;
    for (const Page& page : _pages) {
        count += page.live;
    }
    return count;
}

// Takes the first wide enough span on a shelf of exactly this height, and opens a new shelf at
// nextY only when there is none. `at` is set only on success and includes the padding.
bool TextureAtlas::Place(Page& page, int width, int height, SDL_Point& at) {
    for (Shelf& shelf : page.shelves) {
        if (shelf.height != height) {
            continue;
        }
        for (auto span = shelf.free.begin(); span != shelf.free.end(); ++span) {
            if (span->width < width) {
                continue;
            }
            at = {span->x, shelf.y};
            span->x += width;
            span->width -= width;
            if (span->width == 0) {
                shelf.free.erase(span);
            }
            return true;
        }
    }
    if (page.nextY + height > PAGE_SIZE) {
        return false;
    }
    page.shelves.push_back({page.nextY, height, {{width, PAGE_SIZE - width}}});
    at = {0, page.nextY};
    page.nextY += height;
    return true;
}

// Keeps the spans sorted by x, with no two touching. With {0, 50} and {150, 874} free, giving back
// x 50, width 100 first joins the right one to {50, 974}, then the left one to {0, 1024}.
void TextureAtlas::Free(Shelf& shelf, int x, int width) {
    auto next = std::find_if(shelf.free.begin(), shelf.free.end(), [x](const Span& s) { return s.x > x; });
    next = shelf.free.insert(next, {x, width});
    // Join the place with free neighbours, so that wider pictures fit again.
    if (auto after = next + 1; after != shelf.free.end() && next->x + next->width == after->x) {
        next->width += after->width;
        shelf.free.erase(after);
    }
    if (next != shelf.free.begin()) {
        if (auto before = next - 1; before->x + before->width == next->x) {
            before->width += next->width;
            shelf.free.erase(next);
        }
    }
}

AtlasRegion TextureAtlas::Add(const SDL_Surface& surface) {
    const AtlasRegion region = Reserve(surface.w, surface.h);
    if (region.texture != nullptr) {
        Copy(region, surface, 0, surface.h);
    }
    return region;
}

// Offsets the source by whole pitches, since a surface's rows may be longer than its visible
// pixels. The caller keeps firstRow + rows within the picture's height.
void TextureAtlas::Copy(const AtlasRegion& region, const SDL_Surface& surface, int firstRow, int rows) {
    const SDL_Rect part{region.rect.x, region.rect.y + firstRow, region.rect.w, rows};
    SDL_UpdateTexture(region.texture, &part,
                      static_cast<const Uint8*>(surface.pixels) + firstRow * surface.pitch, surface.pitch);
}

AtlasRegion TextureAtlas::Reserve(int pictureWidth, int pictureHeight) {
    if (pictureWidth > MAX_PACKED || pictureHeight > MAX_PACKED) {
        return {NewTexture(pictureWidth, pictureHeight),
                {0, 0, pictureWidth, pictureHeight},
                pictureWidth,
                pictureHeight,
                -1};
    }
    const int width = pictureWidth + PADDING;
    // Rounded up to a multiple of 8: picture heights 15 to 22 all give a shelf of 24.
    const int height = (pictureHeight + PADDING + SHELF_ROUNDING - 1) / SHELF_ROUNDING * SHELF_ROUNDING;
    SDL_Point at{};
    // Place claims the spot while it tests the page, so the search stops with `at` already filled
    // in.
    auto page =
        std::find_if(_pages.begin(), _pages.end(), [&](Page& p) { return Place(p, width, height, at); });
    if (page == _pages.end()) {
        SDL_Texture* texture = NewTexture(PAGE_SIZE, PAGE_SIZE);
        if (texture == nullptr) {
            return {};
        }
        _pages.push_back({texture, {}, 0, 0});
        page = _pages.end() - 1;
        // Cannot fail on an empty page: the largest place is 514 by 520.
        Place(*page, width, height, at);
    }
    ++page->live;
    // The place may hold an earlier picture's pixels; the ring around the picture must be transparent.
    const SDL_Rect place{at.x, at.y, width, pictureHeight + PADDING};
    _clear.resize(static_cast<size_t>(place.w) * static_cast<size_t>(place.h), 0u);
    SDL_UpdateTexture(page->texture, &place, _clear.data(), place.w * 4);
    const SDL_Rect rect{at.x + PADDING / 2, at.y + PADDING / 2, pictureWidth, pictureHeight};
    return {page->texture, rect, PAGE_SIZE, PAGE_SIZE, static_cast<int>(page - _pages.begin())};
}

void TextureAtlas::Remove(const AtlasRegion& region) {
    if (region.page < 0) {
        SDL_DestroyTexture(region.texture);
        return;
    }
    if (region.page >= static_cast<int>(_pages.size())) {
        return;
    }
    Page& page = _pages[static_cast<size_t>(region.page)];
    // Undoes the padding offset that Reserve added; a shelf's y is unique within its page.
    auto shelf = std::find_if(page.shelves.begin(), page.shelves.end(),
                              [&](const Shelf& s) { return s.y == region.rect.y - PADDING / 2; });
    if (shelf == page.shelves.end()) {
        return;
    }
    Free(*shelf, region.rect.x - PADDING / 2, region.rect.w + PADDING);
    // Dropping the shelves lets the page be cut into other heights; its texture is kept for reuse.
    if (--page.live == 0) {
        page.shelves.clear();
        page.nextY = 0;
    }
}

}  // namespace sdl
