// Every committed sprite loads through SDL2_image the way the game loads it, shows a picture (not an
// empty or nearly empty raster) in its own proportions, and, apart from the backdrop, has a
// transparent background.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each SVG directly in the sprites folder becomes one test case. The proportions written in the
// file decide which side of the raster is fixed, and the drawn picture is converted to one known
// pixel layout before it is measured. The checks then go from the proportions to the share of
// opaque pixels to the four corners; the backdrop stops after the second, because it must cover
// its corners.
constexpr int RASTER = 128;

// Frees whatever surface the pointer holds at the end of the scope, null included, so a failed
// ASSERT leaks nothing.
struct Raster {
    SDL_Surface* surface = nullptr;
    ~Raster() { SDL_FreeSurface(surface); }
    // Reads four bytes for a pixel, so the surface must already be in a 32-bit format; the test
    // converts it first. Both coordinates must lie inside the surface.
    Uint8 AlphaAt(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + x * 4, 4);
        Uint8 r, g, b, a;
        SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
        return a;
    }
    double OpaqueShare() const {
        int opaque = 0;
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                // A pixel counts as opaque when it is more than about half covered, so faint edges
                // add nothing to the share.
                opaque += AlphaAt(x, y) > 128 ? 1 : 0;
            }
        }
        return static_cast<double>(opaque) / (surface->w * surface->h);
    }
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<fs::path> SpriteFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(JW_ASSET_DIR) / "sprites")) {
        if (entry.path().extension() == ".svg") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The width / height of the viewBox, read from the file itself.
double ViewBoxAspect(const std::string& text) {
    std::smatch match;
    // Four numbers are expected. The first two, the origin, may be negative and are not captured;
    // the groups hold width and height, so "0 0 64 32" gives 64 / 32 = 2.
    const std::regex box(R"re(viewBox="\s*[-\d.]+\s+[-\d.]+\s+([\d.]+)\s+([\d.]+)\s*")re");
    if (!std::regex_search(text, match, box)) {
        // No real picture has the aspect 0, so the caller takes it as a missing viewBox.
        return 0;
    }
    return std::stod(match[1]) / std::stod(match[2]);
}

class SpriteRasterTest : public testing::TestWithParam<fs::path> {};

TEST_P(SpriteRasterTest, LoadsAsAPictureInItsOwnProportions) {
    const std::string text = ReadAll(GetParam());
    const double aspect = ViewBoxAspect(text);
    ASSERT_GT(aspect, 0) << "no viewBox";

    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    Raster raster;
    // The longer side is fixed and the 0 leaves the other to the loader: an aspect of 2 gives 128
    // by 64, an aspect of 0.5 gives 64 by 128.
    raster.surface = IMG_LoadSizedSVG_RW(rw, aspect >= 1 ? RASTER : 0, aspect >= 1 ? 0 : RASTER);
    SDL_RWclose(rw);
    ASSERT_NE(raster.surface, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raster.surface, SDL_PIXELFORMAT_RGBA32, 0);
    // The first surface is freed here because the destructor will see only the converted one.
    SDL_FreeSurface(raster.surface);
    raster.surface = rgba;

    EXPECT_NEAR(static_cast<double>(raster.surface->w) / raster.surface->h, aspect, 0.05);
    const double share = raster.OpaqueShare();
    const bool backdrop = GetParam().stem() == "background";
    if (backdrop) {
        EXPECT_GT(share, 0.99) << "the backdrop covers the whole screen";
        return;
    }
    EXPECT_GT(share, 0.05) << "almost nothing is drawn";
    // The last column and row, so the corners below are valid coordinates.
    const int w = raster.surface->w - 1;
    const int h = raster.surface->h - 1;
    // The first element names the pair type for the whole list; the bare braces after it could not
    // be deduced alone.
    for (auto [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) {
        EXPECT_LT(raster.AlphaAt(x, y), 16) << "corner " << x << "," << y << " is not transparent";
    }
}

INSTANTIATE_TEST_SUITE_P(Sprites, SpriteRasterTest, testing::ValuesIn(SpriteFiles()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                             // The stem is used as it is, so a sprite's file name may hold only
                             // letters, digits and underscores.
                             return info.param.stem().string();
                         });

}  // namespace
