#include "platform/sdl/SpriteCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/DevLog.h"
#include "platform/engine/SpriteNote.h"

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
    sdl::TextureAtlas atlas(renderer);
    sdl::SpriteCache cache(atlas, dir, log);
    const sdl::SpriteLookup first = cache.Get("santa", 20, 20);
    EXPECT_EQ(first.texture, nullptr);  // being made; nothing to draw yet
    EXPECT_FALSE(first.missing);
    cache.Settle();
    const sdl::SpriteTexture* small = cache.Get("santa", 20, 20).texture;
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width, 23);
    EXPECT_EQ(cache.Get("santa", 21, 19).texture, small);  // the same step
    // A larger size is made on a worker; meanwhile the frame draws the size it has.
    EXPECT_EQ(cache.Get("santa", 300, 300).texture, small);
    cache.Settle();
    const sdl::SpriteTexture* large = cache.Get("santa", 300, 300).texture;
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->width, 363);
    EXPECT_EQ(large->height, 363);
    // Back to the small size: drawn from the texture still cached, nothing is asked for.
    EXPECT_EQ(cache.Get("santa", 20, 20).texture, small);
    EXPECT_FALSE(cache.Waiting());
    EXPECT_TRUE(lines.empty());
}

TEST_F(SpriteCacheTest, TheNearestMadeSizeStandsInAndTheScreenCapsTheSize) {
    Write("sprites/santa.svg");
    sdl::TextureAtlas atlas(renderer);
    sdl::SpriteCache cache(atlas, dir, log);
    cache.SetScreenSize(320, 180);
    const std::pair<float, int> sizes[] = {{30.0f, 32}, {200.0f, 256}, {5000.0f, 725}};
    for (const auto& [pixels, width] : sizes) {
        cache.Get("santa", pixels, pixels);
        cache.Settle();
        const sdl::SpriteTexture* made = cache.Get("santa", pixels, pixels).texture;
        ASSERT_NE(made, nullptr) << pixels;
        EXPECT_EQ(made->width, width) << pixels;  // 5000 px is more than twice the screen: capped
    }
    // 100 px is not made: the 128 px texture is nearest in halvings and doublings.
    EXPECT_EQ(cache.Get("santa", 100, 100).texture->width, 256);
    EXPECT_EQ(cache.Get("santa", 40, 40).texture->width, 32);
}

TEST_F(SpriteCacheTest, NoPictureTakesMoreThanItsByteCap) {
    struct Case {
        int step;
        float aspect;
        bool wide;
        int expected;
    };
    const Case cases[] = {
        {2897, 2.53f, true, 2048},  // a wide backdrop zoomed in: 13 MB, made at 2048 × 810 (6.6 MB)
        {2048, 2.53f, true, 2048}, {2048, 1.0f, true, 1449},   // a square at 2048 is 16 MB, at 1449 8.4 MB
        {2048, 1.0f, false, 1449}, {2897, 0.4f, false, 2048},  // tall: 2897 high and 1159 wide is 13 MB
        {2897, 0.2f, false, 2897},                             // narrow enough: 2897 × 580 is 6.7 MB
        {4096, 0.2f, false, 2897}, {512, 1.0f, true, 512},
    };
    for (const Case& c : cases) {
        const int step = sdl::SpriteCache::StepWithinBytes(c.step, c.aspect, c.wide);
        EXPECT_EQ(step, c.expected) << c.step << " at " << c.aspect;
    }
}

TEST_F(SpriteCacheTest, PreviewsOfEverySpriteAreMadeAheadAndKept) {
    Write("sprites/santa.svg");
    Write("sprites/icons/teddy.svg");
    sdl::TextureAtlas atlas(renderer);
    sdl::SpriteCache cache(atlas, dir, log);
    cache.PrepareAll();
    cache.Settle();
    EXPECT_EQ(cache.TextureCount(), 2u);
    // The first sight draws the preview at once while its own size is made.
    const sdl::SpriteTexture* preview = cache.Get("icons/teddy", 300, 300).texture;
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->width, sdl::SpriteCache::PREVIEW_SIZE);
    cache.Settle();
    EXPECT_EQ(cache.Get("icons/teddy", 300, 300).texture->width, 363);
    for (uint64_t i = 0; i < sdl::SpriteCache::EVICT_AFTER_FRAMES + 60; ++i) {
        cache.EndFrame();
    }
    EXPECT_EQ(cache.TextureCount(), 2u);  // the drawn size went, the previews stay
    EXPECT_EQ(cache.Get("icons/teddy", 300, 300).texture, preview);
}

TEST_F(SpriteCacheTest, UnreadableSpritesAreMissingAndReportedOnce) {
    fs::copy_file(fs::path(SDL_TEST_DATA) / "broken.svg", dir / "sprites" / "broken.svg");
    // A PNG that is none: the worker cannot load it. (A broken SVG would do too, but the SVG loader leaks
    // what it parsed when it fails.)
    std::ofstream(dir / "sprites" / "fake.png") << "not a picture";
    sdl::TextureAtlas atlas(renderer);
    sdl::SpriteCache cache(atlas, dir, log);
    for (const char* name : {"nothing", "broken", "fake"}) {
        for (int frame = 0; frame < 3; ++frame) {
            const sdl::SpriteLookup lookup = cache.Get(name, 20, 20);
            EXPECT_EQ(lookup.texture, nullptr) << name;
            cache.Settle();
        }
        EXPECT_TRUE(cache.Get(name, 20, 20).missing) << name;
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("'nothing' has no readable file"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("'broken'"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("'fake' cannot be loaded"), std::string::npos) << lines[2];
}

// A component's note finds its sprite again without a lookup; a renamed sprite, a sprite found unreadable
// after it was noted, and a note made by another cache are looked up afresh.
TEST_F(SpriteCacheTest, ANoteFollowsRenamesAndUnreadableSprites) {
    Write("sprites/santa.svg");
    Write("sprites/deer.svg");
    std::ofstream(dir / "sprites" / "fake.png") << "not a picture";
    sdl::TextureAtlas atlas(renderer);
    engine::SpriteNote note;
    {
        sdl::SpriteCache other(atlas, dir, log);
        other.Get("santa", note, 20, 20);
        other.Settle();
    }
    sdl::SpriteCache cache(atlas, dir, log);
    const auto drawn = [&](const char* name) {
        cache.Get(name, note, 20, 20);
        cache.Settle();
        return cache.Get(name, note, 20, 20);
    };
    // The note of a cache that is gone is not trusted.
    const sdl::SpriteTexture* santa = drawn("santa").texture;
    ASSERT_NE(santa, nullptr);
    EXPECT_EQ(santa, cache.Get("santa", 20, 20).texture);
    const sdl::SpriteTexture* deer = drawn("deer").texture;
    ASSERT_NE(deer, nullptr);
    EXPECT_NE(deer, santa);
    EXPECT_EQ(cache.Get("deer", note, 20, 20).texture, deer);
    // Noted while its picture was being made, then found unreadable: missing, not a stale record.
    engine::SpriteNote fakeNote;
    EXPECT_EQ(cache.Get("fake", fakeNote, 20, 20).texture, nullptr);
    cache.Settle();
    EXPECT_TRUE(cache.Get("fake", fakeNote, 20, 20).missing);
    EXPECT_EQ(cache.Get("santa", note, 20, 20).texture, santa);
}

// Looked up by name alone and through a component's note: a note never holds on to a freed picture.
TEST_F(SpriteCacheTest, UnusedTexturesAreFreedAndComeBackOnDemand) {
    for (const bool noted : {false, true}) {
        SCOPED_TRACE(noted ? "through a note" : "by name");
        Write("sprites/santa.svg");
        sdl::TextureAtlas atlas(renderer);
        sdl::SpriteCache cache(atlas, dir, log);
        engine::SpriteNote note;
        const auto get = [&] {
            return noted ? cache.Get("santa", note, 20, 20) : cache.Get("santa", 20, 20);
        };
        get();
        cache.Settle();
        ASSERT_NE(get().texture, nullptr);
        for (uint64_t i = 0; i < sdl::SpriteCache::EVICT_AFTER_FRAMES - 60; ++i) {
            cache.EndFrame();
        }
        ASSERT_NE(get().texture, nullptr);  // drawn again in time: kept
        for (uint64_t i = 0; i < sdl::SpriteCache::EVICT_AFTER_FRAMES + 60; ++i) {
            cache.EndFrame();
        }
        EXPECT_EQ(cache.TextureCount(), 0u);
        fs::remove(dir / "sprites" / "santa.svg");  // the file was read once; the bytes are kept
        get();
        cache.Settle();
        EXPECT_NE(get().texture, nullptr);
        EXPECT_EQ(cache.TextureCount(), 1u);
    }
}

}  // namespace
