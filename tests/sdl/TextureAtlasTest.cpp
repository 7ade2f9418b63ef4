/*
 * Runs the atlas against a real SDL software renderer that draws into a 64x64 memory surface, so
 * no window is needed. Each test builds its own atlas on the fixture's renderer, feeds it solid
 * pictures of chosen sizes and reads the placement out of the returned regions. The page and
 * picture counts then show whether space was shared, given back or newly opened. Regions must be
 * kept by the test, because handing one back is how its place is freed.
 */
#include "platform/sdl/TextureAtlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TextureAtlasTest : public ::testing::Test {
protected:
    TextureAtlasTest() {
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
    }
    // The renderer draws into the target surface, so it is destroyed before that surface. The
    // atlas is a local of each test and is therefore gone before its renderer.
    ~TextureAtlasTest() override {
        for (SDL_Surface* s : pictures) {
            SDL_FreeSurface(s);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }

    // The fixture keeps the surface until teardown. The reference survives later calls because the
    // vector stores pointers: growing it moves those, not the surfaces.
    const SDL_Surface& Picture(int width, int height) {
        pictures.push_back(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(pictures.back(), nullptr, 0xff336699u);
        return *pictures.back();
    }

    // A gap on one side is enough. With a at x 0 and 64 wide, b passes from x = 64 + PADDING on,
    // whatever their rows.
    static bool Apart(const SDL_Rect& a, const SDL_Rect& b) {
        const int gap = sdl::TextureAtlas::PADDING;
        return a.x + a.w + gap <= b.x || b.x + b.w + gap <= a.x || a.y + a.h + gap <= b.y ||
               b.y + b.h + gap <= a.y;
    }

    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Surface*> pictures;
};

TEST_F(TextureAtlasTest, PicturesShareAPageWithoutTouching) {
    sdl::TextureAtlas atlas(renderer);
    std::vector<sdl::AtlasRegion> regions;
    const int sizes[][2] = {{64, 64}, {64, 60}, {30, 12}, {500, 40}, {23, 23}, {128, 91}, {1, 1}, {512, 512}};
    for (const auto& size : sizes) {
        regions.push_back(atlas.Add(Picture(size[0], size[1])));
    }
    EXPECT_EQ(atlas.PageCount(), 1u);
    for (size_t i = 0; i < regions.size(); ++i) {
        EXPECT_EQ(regions[i].texture, regions[0].texture) << i;
        EXPECT_EQ(regions[i].rect.w, sizes[i][0]);
        EXPECT_EQ(regions[i].rect.h, sizes[i][1]);
        EXPECT_LE(regions[i].rect.x + regions[i].rect.w, sdl::TextureAtlas::PAGE_SIZE);
        EXPECT_LE(regions[i].rect.y + regions[i].rect.h, sdl::TextureAtlas::PAGE_SIZE);
        // Earlier regions only, so each pair is compared once: 28 pairs for the eight pictures.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_TRUE(Apart(regions[i].rect, regions[j].rect)) << i << " and " << j;
        }
    }
}

TEST_F(TextureAtlasTest, LargePicturesGetTheirOwnTexture) {
    sdl::TextureAtlas atlas(renderer);
    // One pixel over the limit in width alone is enough to keep a picture off the pages, however
    // low it is.
    const sdl::AtlasRegion large = atlas.Add(Picture(sdl::TextureAtlas::MAX_PACKED + 1, 20));
    EXPECT_EQ(large.page, -1);
    EXPECT_EQ(large.textureWidth, sdl::TextureAtlas::MAX_PACKED + 1);
    EXPECT_EQ(atlas.PageCount(), 0u);
    atlas.Remove(large);
}

TEST_F(TextureAtlasTest, FreedPlacesAreTakenAgainAndFullPagesOpenNewOnes) {
    sdl::TextureAtlas atlas(renderer);
    const sdl::AtlasRegion first = atlas.Add(Picture(100, 30));
    const sdl::AtlasRegion second = atlas.Add(Picture(100, 30));
    atlas.Remove(first);
    const sdl::AtlasRegion again = atlas.Add(Picture(90, 28));  // same shelf height: the freed place
    EXPECT_EQ(again.rect.x, first.rect.x);
    EXPECT_EQ(again.rect.y, first.rect.y);
    EXPECT_EQ(atlas.PackedCount(), 2);
    // Filling the page with 500-pixel pictures: four fit in a 1024 page's width and height.
    std::vector<sdl::AtlasRegion> big;
    for (int i = 0; i < 8; ++i) {
        big.push_back(atlas.Add(Picture(500, 500)));
    }
    // The shelf left by the small pictures leaves room for only one row of two on the first page,
    // since 30 + 500 + 500 exceeds 1024. The second page takes four and the third the last two.
    EXPECT_EQ(atlas.PageCount(), 3u);
    for (const sdl::AtlasRegion& r : big) {
        atlas.Remove(r);
    }
    atlas.Remove(second);
    atlas.Remove(again);
    EXPECT_EQ(atlas.PackedCount(), 0);
    // An emptied page starts over: a picture as wide as the page fits at its top again.
    const sdl::AtlasRegion wide = atlas.Add(Picture(sdl::TextureAtlas::MAX_PACKED, 10));
    EXPECT_EQ(wide.rect.y, sdl::TextureAtlas::PADDING / 2);
    // Emptied pages are kept and reused, so the count stays at three.
    EXPECT_EQ(atlas.PageCount(), 3u);
}

}  // namespace
