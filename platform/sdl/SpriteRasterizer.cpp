/*
 * Turns the bytes of sprite files into ARGB surfaces on worker threads. Request queues a job, a
 * worker takes it and rasterises it, and TakeFinished hands the results to the caller, who then
 * owns the surfaces. One mutex guards the queue, the results, the busy count and the stop flag,
 * and it is not held during the rasterising itself.
 */
#include "platform/sdl/SpriteRasterizer.h"

#include <SDL_image.h>

namespace sdl {

SpriteRasterizer::SpriteRasterizer() {
    for (int i = 0; i < WORKERS; ++i) {
        // SDL's own threads: SDL keeps per-thread storage (its error text) that it frees only for the
        // threads it started.
        SDL_Thread* thread = SDL_CreateThread(
            [](void* self) {
                static_cast<SpriteRasterizer*>(self)->Work();
                return 0;
            },
            "sprite raster", this);
        if (thread != nullptr) {
            _workers.push_back(thread);
        }
    }
}

SpriteRasterizer::~SpriteRasterizer() {
    {
        const std::lock_guard lock(_mutex);
        // Set under the lock, so a worker about to sleep cannot miss it.
        _stopping = true;
        _queue.clear();
    }
    _wake.notify_all();
    for (SDL_Thread* worker : _workers) {
        // Joined before _finished is freed, since a worker in the middle of a job still adds its
        // result there.
        SDL_WaitThread(worker, nullptr);
    }
    for (RasterResult& result : _finished) {
        SDL_FreeSurface(result.surface);
    }
}

void SpriteRasterizer::Request(RasterJob job, bool urgent) {
    if (_workers.empty()) {
        // No thread could be started: the picture is made here, late but not lost.
        RasterResult result = Rasterise(job);
        const std::lock_guard lock(_mutex);
        _finished.push_back(std::move(result));
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        if (urgent) {
            _queue.push_front(std::move(job));
        } else {
            _queue.push_back(std::move(job));
        }
    }
    _wake.notify_one();
}

void SpriteRasterizer::TakeFinished(std::deque<RasterResult>& out) {
    const std::lock_guard lock(_mutex);
    for (RasterResult& result : _finished) {
        out.push_back(std::move(result));
    }
    // The moved results still hold their surface pointers; clearing them leaves the taker as sole
    // owner.
    _finished.clear();
}

void SpriteRasterizer::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _queue.empty() && _busy == 0; });
}

// Failure is reported as a null surface with a message. The text is copied here because SDL keeps
// its errors per thread.
RasterResult SpriteRasterizer::Rasterise(const RasterJob& job) {
    RasterResult result{job.name, job.sizeKey, nullptr, {}};
    SDL_RWops* rw = SDL_RWFromConstMem(job.bytes->data(), static_cast<int>(job.bytes->size()));
    if (rw == nullptr) {
        result.error = SDL_GetError();
        return result;
    }
    SDL_Surface* loaded = job.svg ? IMG_LoadSizedSVG_RW(rw, job.width, job.height) : IMG_Load_RW(rw, 0);
    // Neither loader closes the stream, so it is closed on both paths.
    SDL_RWclose(rw);
    if (loaded == nullptr) {
        result.error = IMG_GetError();
        return result;
    }
    // The atlas's pixel format, so the main thread only copies the picture into a texture.
    result.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (result.surface == nullptr) {
        result.error = SDL_GetError();
    }
    SDL_FreeSurface(loaded);
    return result;
}

// Each worker loops here, holding the lock except while it rasterises.
void SpriteRasterizer::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping) {
            return;
        }
        const RasterJob job = std::move(_queue.front());
        _queue.pop_front();
        // Counted under the same lock as the pop, so WaitUntilIdle cannot see an empty queue and
        // miss this job.
        ++_busy;
        lock.unlock();
        RasterResult result = Rasterise(job);
        lock.lock();
        --_busy;
        _finished.push_back(std::move(result));
        if (_queue.empty() && _busy == 0) {
            _idle.notify_all();
        }
    }
}

}  // namespace sdl
