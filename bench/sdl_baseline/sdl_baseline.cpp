// The yardstick for the game's window: a minimal SDL2 program that draws the same amount a late game
// draws (by default 276 textured quads from 17 textures a frame, one of them a full-screen backdrop) and
// reports what the window's figures are compared with.
//   sdl_baseline frames N [MPX [QUADS]]  N frames back to back: "baseline: N frames, median X ms, p99 Y
//                            ms"; with MPX the small quads grow until a frame covers MPX million screen
//                            pixels, and with QUADS a frame draws that many quads, so the baseline can
//                            draw as many pixels and pictures as the game's frame does
//   sdl_baseline first       window, one frame presented, then "baseline: first frame" and out
//   sdl_baseline idle S      S seconds at 10 frames a second: "baseline: idle P % of a core"
//   sdl_baseline initquit    SDL started and stopped, no window: "baseline: init/quit"
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int TEXTURES = 17;
constexpr int DEFAULT_QUADS = 276;
constexpr int SPRITE_SIZE = 128;

struct Scene {
    float quadScale = 1.0f;     // the small quads' sizes are multiplied by this
    int quads = DEFAULT_QUADS;  // the backdrop among them
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;
};

// A soft disc in a colour of its own, so each texture blends like a sprite with transparent edges.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int size, Uint32 seed) {
    std::vector<Uint32> pixels(static_cast<size_t>(size) * size);
    const Uint32 colour = (seed * 2654435761u) & 0x00ffffffu;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f) / size - 0.5f;
            const float dy = (y + 0.5f) / size - 0.5f;
            const float alpha = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy) * 2.0f, 0.0f, 1.0f);
            pixels[static_cast<size_t>(y) * size + x] = (static_cast<Uint32>(alpha * 255.0f) << 24) | colour;
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), size * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

bool Open(Scene& scene) {
    // As the game's window: linear filtering, the same window flags.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "baseline: %s\n", SDL_GetError());
        return false;
    }
    scene.window = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT,
                                    SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    scene.renderer = scene.window ? SDL_CreateRenderer(scene.window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (scene.renderer == nullptr) {
        std::fprintf(stderr, "baseline: %s\n", SDL_GetError());
        return false;
    }
    scene.textures.push_back(MakeTexture(scene.renderer, 1024, 1));  // the backdrop
    for (int i = 1; i < TEXTURES; ++i) {
        scene.textures.push_back(MakeTexture(scene.renderer, SPRITE_SIZE, static_cast<Uint32>(i + 1)));
    }
    return true;
}

// Where small quad i lies in a frame: 16 to 80 pixels wide at scale 1, moving one pixel a frame.
SDL_FRect QuadPlace(int i, int frame, float scale) {
    const float size = (16.0f + static_cast<float>((i * 37) % 64)) * scale;
    const float x = static_cast<float>((i * 97 + frame) % (WIDTH - 100));
    const float y = static_cast<float>((i * 53) % (HEIGHT - 100));
    return {x, y, size, size};
}

// The screen pixels a frame's quads cover, each counted by its part inside the screen, as the game's
// --frame-stats counts them.
double PixelsCovered(float scale, int quads) {
    const SDL_FRect screen{0.0f, 0.0f, static_cast<float>(WIDTH), static_cast<float>(HEIGHT)};
    double pixels = static_cast<double>(WIDTH) * HEIGHT;
    for (int i = 1; i < quads; ++i) {
        const SDL_FRect quad = QuadPlace(i, 0, scale);
        SDL_FRect inside{};
        if (SDL_IntersectFRect(&quad, &screen, &inside) == SDL_TRUE) {
            pixels += static_cast<double>(inside.w) * inside.h;
        }
    }
    return pixels;
}

// The scale at which a frame covers `pixels`, found by halving (coverage grows with the scale).
float ScaleCovering(double pixels, int quads) {
    float low = 0.0f;
    float high = 64.0f;
    for (int step = 0; step < 40; ++step) {
        const float middle = (low + high) * 0.5f;
        (PixelsCovered(middle, quads) < pixels ? low : high) = middle;
    }
    return high;
}

// The backdrop, then small quads (16 to 80 pixels, as a scene's icons, figures and text runs) grouped by
// texture: 17 texture changes a frame, the least SDL can draw them with.
void Draw(const Scene& scene, int frame) {
    SDL_SetRenderDrawColor(scene.renderer, 20, 40, 80, 255);
    SDL_RenderClear(scene.renderer);
    SDL_RenderCopyF(scene.renderer, scene.textures[0], nullptr, nullptr);
    for (int i = 1; i < scene.quads; ++i) {
        SDL_Texture* texture = scene.textures[1 + (i - 1) * (TEXTURES - 1) / (scene.quads - 1)];
        const SDL_FRect dest = QuadPlace(i, frame, scene.quadScale);
        SDL_RenderCopyF(scene.renderer, texture, nullptr, &dest);
    }
}

double Percentile(std::vector<double> samples, double p) {
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<size_t>(std::ceil(p * static_cast<double>(samples.size())));
    return samples[std::max<size_t>(rank, 1) - 1];
}

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const size_t mid = samples.size() / 2;
    return samples.size() % 2 == 1 ? samples[mid] : (samples[mid - 1] + samples[mid]) * 0.5;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

void Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
}

// Like the game's --frame-stats: drawing and handing the commands to the driver, not the present.
int Frames(Scene& scene, int count) {
    std::vector<double> samples;
    for (int frame = 0; frame < count; ++frame) {
        Pump();
        const Clock::time_point start = Clock::now();
        Draw(scene, frame);
        SDL_RenderFlush(scene.renderer);
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        SDL_RenderPresent(scene.renderer);
    }
    std::printf("baseline: %d frames, median %.3f ms, p99 %.3f ms, %.2f Mpx covered a frame\n", count,
                Median(samples), Percentile(samples, 0.99),
                PixelsCovered(scene.quadScale, scene.quads) / 1e6);
    return 0;
}

int Idle(Scene& scene, double seconds) {
    const double cpuStart = CpuSeconds();
    const Clock::time_point start = Clock::now();
    for (int frame = 0; Clock::now() - start < std::chrono::duration<double>(seconds); ++frame) {
        const Clock::time_point frameStart = Clock::now();
        Pump();
        Draw(scene, frame);
        SDL_RenderPresent(scene.renderer);
        std::this_thread::sleep_until(frameStart + std::chrono::milliseconds(100));
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("baseline: idle %.1f %% of a core\n", 100.0 * (CpuSeconds() - cpuStart) / wall);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "initquit") == 0) {
        const int failed = SDL_Init(SDL_INIT_EVENTS);
        SDL_Quit();
        std::printf("baseline: init/quit%s\n", failed != 0 ? " (init failed)" : "");
        return 0;
    }
    Scene scene;
    if (!Open(scene)) {
        return 1;
    }
    int code = 0;
    if (std::strcmp(mode, "first") == 0) {
        Draw(scene, 0);
        SDL_RenderPresent(scene.renderer);
        std::printf("baseline: first frame\n");
    } else if (std::strcmp(mode, "frames") == 0 && argc > 2) {
        if (argc > 3) {
            scene.quads = argc > 4 ? std::max(2, std::atoi(argv[4])) : DEFAULT_QUADS;
            scene.quadScale = ScaleCovering(std::atof(argv[3]) * 1e6, scene.quads);
        }
        code = Frames(scene, std::atoi(argv[2]));
    } else if (std::strcmp(mode, "idle") == 0 && argc > 2) {
        code = Idle(scene, std::atof(argv[2]));
    } else {
        std::fprintf(stderr,
                     "usage: sdl_baseline frames N [MPX [QUADS]] | first | idle SECONDS | initquit\n");
        code = 2;
    }
    std::fflush(stdout);
    for (SDL_Texture* texture : scene.textures) {
        SDL_DestroyTexture(texture);
    }
    SDL_DestroyRenderer(scene.renderer);
    SDL_DestroyWindow(scene.window);
    SDL_Quit();
    return code;
}
