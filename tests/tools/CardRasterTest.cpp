// Every committed story-card page loads through SDL2_image the way the game loads it, fills its whole
// page in one of the two page sizes, and keeps its caption band plain parchment, so the text drawn there
// by the viewer stays readable.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each SVG page under the cards folder becomes one test case, named after its path. A case reads
// the file into memory once, takes the page height from that text, then has the same bytes drawn
// at a quarter of the page's width and walks over each pixel. The walk makes two counts, pixels
// that are not opaque anywhere on the page and pixels in the caption band that are off the
// parchment colour, and both must be zero. Page measures are scaled to raster rows before they are
// compared.
constexpr int PAGE_WIDTH = 1000;
constexpr int NORMAL_HEIGHT = 560;
constexpr int TALL_HEIGHT = 720;
constexpr int BAND_HEIGHT = 150;
// The band's top edge is a drawn rule; below it the band is one flat colour.
constexpr int BAND_RULE = 14;
// A quarter of PAGE_WIDTH, so both page heights scale to whole rows: 560 becomes 140 and 720
// becomes 180.
constexpr int RASTER_WIDTH = 250;
constexpr Uint8 PARCHMENT[3] = {0xf6, 0xea, 0xd0};

struct Rgba {
    Uint8 r, g, b, a;
};

// Sole owner of its surface. Copies are deleted because two owners would free the same surface
// twice.
class Raster {
public:
    // Takes over the loaded surface and frees it once converted. A null input leaves surface_
    // null, so Loaded() is false for a failed load as well as for a failed conversion.
    explicit Raster(SDL_Surface* loaded) {
        if (loaded != nullptr) {
            // RGBA32 lays the bytes out as r, g, b, a in memory on either byte order, which At()
            // relies on.
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Raster() { SDL_FreeSurface(surface_); }
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    bool Loaded() const { return surface_ != nullptr; }
    // Width(), Height() and At() read through surface_, so they may be called only once Loaded()
    // has been found true.
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    Rgba At(int x, int y) const {
        // Rows are pitch bytes apart, which can be more than four bytes times the width.
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<fs::path> CardFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(JW_ASSET_DIR) / "cards")) {
        if (entry.path().extension() == ".svg") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting keeps the order of the cases the same from
    // run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// The page's height as its own width/height attributes give it (its width must be PAGE_WIDTH).
int PageHeight(const std::string& text) {
    // The match is literal, so width must come directly before height with one space between. The
    // number is read up to its closing quote, and 0 means that no such text was found.
    const std::string width = "width=\"" + std::to_string(PAGE_WIDTH) + "\" height=\"";
    const auto at = text.find(width);
    return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + width.size());
}

bool IsParchment(Rgba c) {
    // The subtraction is done in int so that it can go below zero. A channel may be off by 6, so
    // red passes from 240 to 252.
    const auto near = [](Uint8 a, Uint8 b) {
        return std::abs(static_cast<int>(a) - static_cast<int>(b)) <= 6;
    };
    return c.a > 250 && near(c.r, PARCHMENT[0]) && near(c.g, PARCHMENT[1]) && near(c.b, PARCHMENT[2]);
}

class CardRasterTest : public testing::TestWithParam<fs::path> {};

TEST_P(CardRasterTest, FillsItsPageAndKeepsTheCaptionBandPlain) {
    const std::string text = ReadAll(GetParam());
    const int height = PageHeight(text);
    ASSERT_TRUE(height == NORMAL_HEIGHT || height == TALL_HEIGHT) << "page height " << height;

    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    // A height of 0 lets the loader derive it from the picture's own proportions.
    const Raster raster(IMG_LoadSizedSVG_RW(rw, RASTER_WIDTH, 0));
    SDL_RWclose(rw);
    ASSERT_TRUE(raster.Loaded()) << IMG_GetError();
    EXPECT_NEAR(raster.Height(), RASTER_WIDTH * height / PAGE_WIDTH, 1);

    const double scale = static_cast<double>(raster.Width()) / PAGE_WIDTH;
    // A 560 page gives (560 - 150 + 14) * 0.25 = 106, plus 1 is row 107; a 720 page gives row 147.
    // The extra row skips the one where the rule's edge may blend into the band.
    const int bandTop = static_cast<int>((height - BAND_HEIGHT + BAND_RULE) * scale) + 1;
    int transparent = 0;
    int marked = 0;
    for (int y = 0; y < raster.Height(); ++y) {
        for (int x = 0; x < raster.Width(); ++x) {
            const Rgba c = raster.At(x, y);
            transparent += c.a < 250 ? 1 : 0;
            marked += y >= bandTop && !IsParchment(c) ? 1 : 0;
        }
    }
    EXPECT_EQ(transparent, 0) << "the picture leaves holes in the page";
    EXPECT_EQ(marked, 0) << "something is drawn over the caption band";
}

std::string TestName(const testing::TestParamInfo<fs::path>& info) {
    // The path below the cards folder is kept in the name, so files of the same name in different
    // folders stay apart.
    std::string name =
        fs::relative(info.param, fs::path(JW_ASSET_DIR) / "cards").replace_extension().string();
    // GoogleTest accepts only letters, digits and underscores in a parameter name.
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cards, CardRasterTest, testing::ValuesIn(CardFiles()), TestName);

}  // namespace
