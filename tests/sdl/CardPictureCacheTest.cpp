// The story's page pictures in the window's sprite cache: none is made at start-up with the previews of
// the sprites, a page is made when it is first drawn, drawn again from the same texture, and let go once
// the viewer has moved on, so paging through a long set does not pile up pictures.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/DevLog.h"
#include "platform/sdl/SpriteCache.h"

namespace {

namespace fs = std::filesystem;

class CardPictureCacheTest : public ::testing::Test {
protected:
    CardPictureCacheTest() {
        dir = fs::temp_directory_path() /
              ("jw_card_pictures_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir / "sprites");
        fs::create_directories(dir / "cards" / "Remember400");
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~CardPictureCacheTest() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        fs::remove_all(dir);
    }
    void Write(const fs::path& relative) const {
        fs::copy_file(fs::path(SDL_TEST_DATA) / "white_square.svg", dir / relative,
                      fs::copy_options::overwrite_existing);
    }

    fs::path dir;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    engine::DevLog log;
};

TEST_F(CardPictureCacheTest, PagesAreMadeOnDemandSharedByNameAndLetGoWhenNoLongerDrawn) {
    Write("sprites/santa.svg");
    for (const char* page : {"01", "02", "03"}) {
        Write(fs::path("cards") / "Remember400" / (std::string(page) + ".svg"));
    }
    sdl::TextureAtlas atlas(renderer);
    sdl::SpriteCache cache(atlas, dir, log);
    cache.PrepareAll();
    cache.Settle();
    EXPECT_EQ(cache.TextureCount(), 1u) << "only the sprites are previewed at start-up";

    // Paging: each page drawn for a while, then the next; the page on top is the only one drawn.
    for (const char* page : {"cards/Remember400/01", "cards/Remember400/02", "cards/Remember400/03"}) {
        ASSERT_FALSE(cache.Get(page, 660.0f, 370.0f).missing) << page;
        cache.Settle();
        for (int frame = 0; frame < 60; ++frame) {
            cache.BeginFrame();
            ASSERT_NE(cache.Get(page, 660.0f, 370.0f).texture, nullptr) << page;
            cache.EndFrame();
        }
    }
    EXPECT_EQ(cache.TextureCount(), 4u) << "one texture per page seen, none twice";
    const sdl::SpriteTexture* first = cache.Get("cards/Remember400/01", 660.0f, 370.0f).texture;
    cache.Settle();
    EXPECT_EQ(cache.Get("cards/Remember400/01", 660.0f, 370.0f).texture, first)
        << "the same page, the same texture";
    EXPECT_EQ(cache.TextureCount(), 4u);

    for (uint64_t frame = 0; frame < sdl::SpriteCache::EVICT_AFTER_FRAMES + 1; ++frame) {
        cache.BeginFrame();
        cache.EndFrame();
    }
    EXPECT_EQ(cache.TextureCount(), 1u) << "pages no longer drawn are let go; the sprite previews stay";
}

}  // namespace
