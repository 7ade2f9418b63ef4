// Rasterises sprite files on worker threads, so that the first sight of a sprite or a zoom never holds
// up a frame. The main thread asks for pictures and takes the finished ones each frame; it alone makes
// textures of them, as SDL renderers belong to the thread that made them.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sdl {

struct RasterJob {
    std::string name;
    int sizeKey = 0;  // the caller's name for the size, handed back with the result
    std::shared_ptr<const std::string> bytes;
    bool svg = false;
    int width = 0;  // SVG only: 0 follows the other side's proportions
    int height = 0;
};

struct RasterResult {
    std::string name;
    int sizeKey = 0;
    // 32-bit ARGB; nullptr when the file could not be read. The taker frees it.
    SDL_Surface* surface = nullptr;
    std::string error;
};

class SpriteRasterizer {
public:
    // Two, so that one large picture (a zoomed backdrop) does not hold up the small ones.
    static constexpr int WORKERS = 2;

    SpriteRasterizer();
    // Waits for the pictures being made and drops the rest.
    ~SpriteRasterizer();
    SpriteRasterizer(const SpriteRasterizer&) = delete;
    SpriteRasterizer& operator=(const SpriteRasterizer&) = delete;

    // An urgent job (a sprite on screen) goes before the others (pictures made ahead of need).
    void Request(RasterJob job, bool urgent);
    // Moves every finished picture into `out`.
    void TakeFinished(std::deque<RasterResult>& out);
    // Blocks until every requested picture is finished.
    void WaitUntilIdle();

    // Rasterises on the calling thread; what the workers run.
    static RasterResult Rasterise(const RasterJob& job);

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<RasterJob> _queue;
    std::vector<RasterResult> _finished;
    int _busy = 0;
    bool _stopping = false;
    std::vector<SDL_Thread*> _workers;
};

}  // namespace sdl
