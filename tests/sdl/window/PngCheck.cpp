// Checks a screenshot from the command line; exits 1 naming the first check that fails.
//   sdl_png_check FILE [--size WxH] [--not-flat] [--has X,Y,W,H R,G,B MIN]...
//                      [--differs OTHER X,Y,W,H MIN] [--same OTHER X,Y,W,H]
// --has wants at least MIN pixels near the colour in the region (top-left origin, as the PNG's rows);
// --differs wants at least MIN pixels of the region changed from another screenshot, --same none.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Largest difference allowed in each colour channel, inclusive. For a wanted colour of 40,200,60 a
// pixel passes with red up to 88, green from 152 to 248 and blue from 12 to 108.
constexpr int TOLERANCE = 48;

// Needs a surface of four bytes per pixel, which LoadRgba provides, and coordinates inside the
// image, since nothing is checked here. Rows are stepped by pitch, which is in bytes and may be
// more than the width times four.
SDL_Color PixelAt(SDL_Surface* image, int x, int y) {
    const auto* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
    const Uint32 value = *reinterpret_cast<const Uint32*>(row + x * 4);
    SDL_Color c;
    SDL_GetRGBA(value, image->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Channels are judged one by one, not as a summed distance, and alpha plays no part.
bool NearColour(SDL_Color c, int r, int g, int b) {
    return std::abs(c.r - r) <= TOLERANCE && std::abs(c.g - g) <= TOLERANCE && std::abs(c.b - b) <= TOLERANCE;
}

// Returns the exit code for failure, so a check can report and leave in one statement; main passes
// that value on.
int Fail(const std::string& message) {
    std::fprintf(stderr, "sdl_png_check: %s\n", message.c_str());
    return 1;
}

// Compares exactly with the top-left pixel, without TOLERANCE: a single pixel one step off in one
// channel already makes the image not flat. Differences in alpha alone do not count.
bool IsFlat(SDL_Surface* image) {
    const SDL_Color first = PixelAt(image, 0, 0);
    for (int y = 0; y < image->h; ++y) {
        for (int x = 0; x < image->w; ++x) {
            const SDL_Color c = PixelAt(image, x, y);
            if (c.r != first.r || c.g != first.g || c.b != first.b) {
                return false;
            }
        }
    }
    return true;
}

// The region is clipped to the image, so only pixels inside it count. A region from x -10 with
// width 30 covers columns 0 to 19, and one wholly outside gives 0.
int CountNear(SDL_Surface* image, int x0, int y0, int w, int h, int r, int g, int b) {
    int count = 0;
    for (int y = std::max(0, y0); y < std::min(image->h, y0 + h); ++y) {
        for (int x = std::max(0, x0); x < std::min(image->w, x0 + w); ++x) {
            count += NearColour(PixelAt(image, x, y), r, g, b) ? 1 : 0;
        }
    }
    return count;
}

// Returns null when either loading or converting fails; otherwise the caller owns the surface and
// must free it.
SDL_Surface* LoadRgba(const char* path) {
    SDL_Surface* loaded = IMG_Load(path);
    if (loaded == nullptr) {
        return nullptr;
    }
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return image;
}

// Pixels of the region that are not near the same pixel of the other image; -1 when the sizes differ.
int CountChanged(SDL_Surface* image, SDL_Surface* other, int x0, int y0, int w, int h) {
    // Equal sizes are what lets one clipped range of coordinates serve both images below.
    if (image->w != other->w || image->h != other->h) {
        return -1;
    }
    int count = 0;
    for (int y = std::max(0, y0); y < std::min(image->h, y0 + h); ++y) {
        for (int x = std::max(0, x0); x < std::min(image->w, x0 + w); ++x) {
            const SDL_Color c = PixelAt(other, x, y);
            count += NearColour(PixelAt(image, x, y), c.r, c.g, c.b) ? 0 : 1;
        }
    }
    return count;
}

// args points just past the option: the other file, the region and, for --differs only, the
// minimum. Returns 0 when the comparison holds and 1 after a printed reason.
int CompareRegion(SDL_Surface* image, const std::string& option, char** args) {
    SDL_Surface* other = LoadRgba(args[0]);
    if (other == nullptr) {
        return Fail(std::string("cannot load ") + args[0]);
    }
    int x = 0, y = 0, w = 0, h = 0;
    const bool parsed = std::sscanf(args[1], "%d,%d,%d,%d", &x, &y, &w, &h) == 4;
    // With a bad region the count is skipped, so the other surface is freed in one place before
    // any of the returns below.
    const int changed = parsed ? CountChanged(image, other, x, y, w, h) : 0;
    SDL_FreeSurface(other);
    if (!parsed) {
        return Fail(std::string("bad region ") + args[1]);
    }
    // Must come before the comparisons: -1 is not above 0, so --same would otherwise pass for
    // screenshots of different sizes.
    if (changed < 0) {
        return Fail(std::string("the sizes of the screenshots differ from ") + args[0]);
    }
    // args[2] is read only for --differs. After --same it may already be the next option or the
    // end of the arguments.
    const int wanted = option == "--differs" ? std::atoi(args[2]) : 0;
    if (option == "--differs" && changed < wanted) {
        return Fail(std::string("region ") + args[1] + " changed in " + std::to_string(changed) +
                    " pixels from " + args[0] + ", expected at least " + std::to_string(wanted));
    }
    if (option == "--same" && changed > 0) {
        return Fail(std::string("region ") + args[1] + " changed in " + std::to_string(changed) +
                    " pixels from " + args[0] + ", expected none");
    }
    return 0;
}

// Options are taken in the order given, and the first that fails ends the run. With no options the
// loop does nothing and an image that loads passes.
int Check(SDL_Surface* image, int argc, char** argv) {
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        // Each option also requires its arguments to be present; one cut short at the end of the
        // line falls through to the last branch and is reported as incomplete.
        if (option == "--size" && i + 1 < argc) {
            int w = 0;
            int h = 0;
            // The index moves onto the argument here, so both messages below quote the size text
            // rather than the option.
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2) {
                return Fail(std::string("bad size ") + argv[i]);
            }
            if (image->w != w || image->h != h) {
                return Fail("size is " + std::to_string(image->w) + "x" + std::to_string(image->h) +
                            ", expected " + argv[i]);
            }
        } else if (option == "--not-flat") {
            if (IsFlat(image)) {
                return Fail("the image is one flat colour");
            }
        } else if (option == "--has" && i + 3 < argc) {
            int x = 0, y = 0, w = 0, h = 0, r = 0, g = 0, b = 0;
            if (std::sscanf(argv[i + 1], "%d,%d,%d,%d", &x, &y, &w, &h) != 4 ||
                std::sscanf(argv[i + 2], "%d,%d,%d", &r, &g, &b) != 3) {
                return Fail(std::string("bad --has arguments at ") + argv[i + 1]);
            }
            const int wanted = std::atoi(argv[i + 3]);
            const int found = CountNear(image, x, y, w, h, r, g, b);
            if (found < wanted) {
                return Fail(std::string("region ") + argv[i + 1] + " has " + std::to_string(found) +
                            " pixels near " + argv[i + 2] + ", expected at least " + std::to_string(wanted));
            }
            // Skips the three arguments; the loop's own step then reaches the next option.
            i += 3;
        } else if (option == "--differs" && i + 3 < argc) {
            if (CompareRegion(image, option, argv + i + 1) != 0) {
                return 1;
            }
            i += 3;
        } else if (option == "--same" && i + 2 < argc) {
            if (CompareRegion(image, option, argv + i + 1) != 0) {
                return 1;
            }
            i += 2;
        } else {
            return Fail("unknown or incomplete option " + option);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Fail("usage: sdl_png_check FILE [--size WxH] [--not-flat] [--has X,Y,W,H R,G,B MIN]...");
    }
    SDL_Surface* image = LoadRgba(argv[1]);
    if (image == nullptr) {
        return Fail(std::string("cannot load ") + argv[1] + ": " + IMG_GetError());
    }
    const int result = Check(image, argc, argv);
    SDL_FreeSurface(image);
    if (result == 0) {
        std::printf("sdl_png_check: %s passes\n", argv[1]);
    }
    return result;
}
