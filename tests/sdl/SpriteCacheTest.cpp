#include "platform/sdl/SpriteCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/DevLog.h"

namespace {

namespace fs = std::filesystem;

class SpriteCacheTest : public ::testing::Test {
protected:
    SpriteCacheTest() {
        dir = fs::temp_directory_path() /
              ("jw_sprites_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir / "sprites" / "icons");
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        log.AddSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~SpriteCacheTest() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        fs::remove_all(dir);
    }

    void Write(const fs::path& relative) {
        fs::copy_file(fs::path(SDL_TEST_DATA) / "white_square.svg", dir / relative,
                      fs::copy_options::overwrite_existing);
    }

    fs::path dir;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    engine::DevLog log;
    std::vector<std::string> lines;
};

TEST_F(SpriteCacheTest, ResolvesNamesInsideTheAssetFolderOnly) {
    Write("sprites/santa.svg");
    Write("sprites/santa.png");
    Write("sprites/icons/teddy.png");
    Write("logo.svg");
    Write("sprites/raw.jpg");
    struct Case {
        const char* name;
        const char* expected;  // relative to the asset folder; nullptr: refused or missing
    };
    const Case cases[] = {
        {"santa", "sprites/santa.svg"},  // SVG before PNG
        {"icons/teddy", "sprites/icons/teddy.png"},
        {"logo", "logo.svg"},
        {"raw.jpg", "sprites/raw.jpg"},
        {"nothing", nullptr},
        {"", nullptr},
        {"../sprites/santa", nullptr},
        {"icons/../../logo", nullptr},
    };
    for (const Case& c : cases) {
        const auto found = sdl::SpriteCache::Resolve(dir, c.name);
        if (c.expected == nullptr) {
            EXPECT_FALSE(found.has_value()) << c.name;
        } else {
            ASSERT_TRUE(found.has_value()) << c.name;
            EXPECT_EQ(*found, dir / c.expected);
        }
    }
    EXPECT_FALSE(sdl::SpriteCache::Resolve(dir, (dir / "logo.svg").string()).has_value());
}

TEST_F(SpriteCacheTest, RasterStepsGrowByRootTwo) {
    const std::pair<float, int> cases[] = {
        {0.0f, 16},    {16.0f, 16},     {17.0f, 23},
        {30.0f, 32},   {33.0f, 46},     {100.0f, 128},
        {129.0f, 182}, {1000.0f, 1024}, {100000.0f, sdl::SpriteCache::MAX_RASTER_SIZE},
    };
    for (const auto& [pixels, step] : cases) {
        EXPECT_EQ(sdl::SpriteCache::RasterStep(pixels), step) << pixels;
    }
}

TEST_F(SpriteCacheTest, SvgsAreRasterisedAtTheirDrawnSizeAndReused) {
    Write("sprites/santa.svg");
    sdl::SpriteCache cache(renderer, dir, log);
    const sdl::SpriteTexture* small = cache.Get("santa", 20, 20);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width, 23);
    EXPECT_EQ(cache.Get("santa", 21, 19), small);  // the same step
    const sdl::SpriteTexture* large = cache.Get("santa", 300, 300);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->width, 363);
    EXPECT_EQ(large->height, 363);
    EXPECT_TRUE(lines.empty());
}

TEST_F(SpriteCacheTest, UnusedTexturesAreFreedAndComeBackOnDemand) {
    Write("sprites/santa.svg");
    sdl::SpriteCache cache(renderer, dir, log);
    ASSERT_NE(cache.Get("santa", 20, 20), nullptr);
    for (uint64_t i = 0; i < sdl::SpriteCache::EVICT_AFTER_FRAMES - 60; ++i) {
        cache.EndFrame();
    }
    ASSERT_NE(cache.Get("santa", 20, 20), nullptr);  // drawn again in time: kept
    for (uint64_t i = 0; i < sdl::SpriteCache::EVICT_AFTER_FRAMES + 60; ++i) {
        cache.EndFrame();
    }
    EXPECT_EQ(cache.TextureCount(), 0u);
    fs::remove(dir / "sprites" / "santa.svg");  // the file was read once; the bytes are kept
    EXPECT_NE(cache.Get("santa", 20, 20), nullptr);
    EXPECT_EQ(cache.TextureCount(), 1u);
}

}  // namespace
