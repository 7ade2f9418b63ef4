#include "platform/sdl/SdlHost.h"

#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/sdl/FontLocator.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/FramePacing.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureAtlas.h"

namespace sdl {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* CLOCK_REFUSED = "the device clock can only be set in the headless host";

}  // namespace

SdlHost::SdlHost(SdlHostOptions options) : _options(std::move(options)) {}

SdlHost::~SdlHost() {
    if (_options.frameStats) {
        std::fprintf(stderr, "%s\n", _stats.Summary().c_str());
    }
    Close();
}

void SdlHost::Close() {
    // The scene outlives the host's devices: it falls back to silence before the mixer goes.
    _runtime.SetAudio(nullptr);
    _audio.reset();
    _drawer.reset();
    _texts.reset();
    _sprites.reset();
    _atlas.reset();
    _fonts.reset();
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    if (_videoStarted) {
        SDL_EnableScreenSaver();
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        _videoStarted = false;
    }
}

bool SdlHost::Open(std::string& error) {
    if (_renderer != nullptr) {
        return true;
    }
    // Without these SDL makes a mouse click out of every tap and a touch out of every click: one tap
    // would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error =
            std::string("cannot open a window: ") + SDL_GetError() + " (--headless runs without a display)";
        return false;
    }
    _videoStarted = true;
    // Without a display SDL falls back to drawing off screen, where the player would see nothing and
    // could never close the game. Only an explicit choice of such a driver (tests) gets one.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        error = "cannot open a window: no display found (--headless runs without a display)";
        Close();
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               _options.windowWidth, _options.windowHeight,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    if (_window != nullptr) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
        if (_renderer == nullptr) {
            _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (_renderer == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }

    const FontFiles fontFiles = FontLocator::Locate(FontLocator::SystemSearch(_options.fontPath));
    if (!fontFiles.error.empty()) {
        error = "cannot draw texts: " + fontFiles.error;
        Close();
        return false;
    }
    if (!fontFiles.warning.empty()) {
        _runtime.Log().Error(fontFiles.warning);
    }
    _fonts = std::make_unique<FontSet>(fontFiles.paths);
    if (!_fonts->Load(error)) {
        error = "cannot draw texts: " + error;
        Close();
        return false;
    }
    _atlas = std::make_unique<TextureAtlas>(_renderer);
    _sprites = std::make_unique<SpriteCache>(*_atlas, _options.assetDir, _runtime.Log());
    _sprites->PrepareAll();
    _texts = std::make_unique<TextCache>(*_atlas, *_fonts);
    _drawer = std::make_unique<SceneDrawer>(_renderer, *_atlas, *_sprites, *_texts);

    _audio = std::make_unique<MixerAudio>(_options.assetDir / "sound", _runtime.Log());
    std::string audioError;
    if (_audio->Open(audioError)) {
        _runtime.SetAudio(_audio.get());
    } else {
        _runtime.Log().Write(audioError + "; the game plays without sound");
        _audio.reset();
    }

    SDL_DisableScreenSaver();
    SyncSizes();
    return true;
}

void SdlHost::SyncSizes() {
    if (_renderer == nullptr) {
        return;
    }
    int windowWidth = 0;
    int windowHeight = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(_renderer, &outputWidth, &outputHeight);
    _input.SetSizes(windowWidth, windowHeight, outputWidth, outputHeight);
    // The game lays out in output pixels, which on a HiDPI screen are more than the window's units.
    if (outputWidth > 0 && outputHeight > 0) {
        _runtime.GetScreen().width = outputWidth;
        _runtime.GetScreen().height = outputHeight;
        if (_sprites) {
            _sprites->SetScreenSize(outputWidth, outputHeight);
        }
    }
}

bool SdlHost::PumpEvents() {
    if (!_videoStarted) {
        return false;
    }
    SyncSizes();
    bool any = false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        any = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            SyncSizes();
        }
        switch (_input.Handle(event, _runtime.GetInput())) {
            case eWindowSignal::Close:
                if (!_windowClosed) {
                    _windowClosed = true;
                    _runtime.Quit();
                }
                break;
            case eWindowSignal::Pause:
                if (_interactive) {
                    _runtime.SetPaused(true);
                }
                break;
            case eWindowSignal::Resume:
                if (_interactive) {
                    _runtime.SetPaused(false);
                }
                break;
            case eWindowSignal::None:
                break;
        }
    }
    return any;
}

void SdlHost::Frame(double dt, bool draw) {
    const Clock::time_point start = Clock::now();
    _runtime.Step(dt);
    if (_audio) {
        _audio->Poll();
    }
    if (!draw) {
        return;
    }
    // A frame that finds pictures in the making, or asks for new ones, is not yet the settled scene.
    const bool makingPictures = _sprites && _sprites->Waiting();
    if (_drawer) {
        _drawer->Draw(_runtime);
    }
    // Presenting waits for the display, which is not the frame's own cost; the renderer's batched
    // commands are handed to the driver first, as they are part of it.
    if (_options.frameStats) {
        if (_renderer != nullptr) {
            SDL_RenderFlush(_renderer);
        }
        _stats.Add(std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
                   DrawsSinceLastFrame());
        if (makingPictures || (_sprites && _sprites->Waiting())) {
            _stats.MarkMakingPictures();
        }
    }
    if (_renderer != nullptr) {
        SDL_RenderPresent(_renderer);
    }
}

FrameDraws SdlHost::DrawsSinceLastFrame() {
    if (!_drawer) {
        return {};
    }
    const FrameDraws total{static_cast<double>(_drawer->DrawCalls()),
                           static_cast<double>(_drawer->PiecesDrawn()), _drawer->PixelsCovered()};
    const FrameDraws frame{total.calls - _drawsSoFar.calls, total.quads - _drawsSoFar.quads,
                           total.pixels - _drawsSoFar.pixels};
    _drawsSoFar = total;
    return frame;
}

int SdlHost::RunInteractive() {
    if (_renderer == nullptr) {
        std::fprintf(stderr, "the window is not open\n");
        return 1;
    }
    _interactive = true;
    SDL_RenderSetVSync(_renderer, 1);
    Clock::time_point previous = Clock::now() - std::chrono::duration_cast<Clock::duration>(
                                                    std::chrono::duration<double>(FIXED_FRAME_TIME));
    Clock::time_point lastInput = previous;
    Clock::time_point lastDrawn = previous;
    // A close or the game's own quit is delivered by one more frame, which ends the loop.
    while (!_runtime.QuitRequested()) {
        const Clock::time_point frameStart = Clock::now();
        if (PumpEvents()) {
            lastInput = frameStart;
        }
        const bool draw = ShouldDraw(std::chrono::duration<double>(frameStart - lastInput).count(),
                                     std::chrono::duration<double>(frameStart - lastDrawn).count());
        Frame(ClampFrameTime(std::chrono::duration<double>(frameStart - previous).count()), draw);
        previous = frameStart;
        if (draw) {
            lastDrawn = frameStart;
        }
        // A minimised window shows nothing and the game is paused: a few frames a second keep it listening.
        const bool minimised = (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
        const auto period = std::chrono::duration<double>(
            minimised ? MAX_FRAME_TIME : FramePeriod(_runtime.GetPlatform().targetFrameRate));
        std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(period));
    }
    _interactive = false;
    SDL_RenderSetVSync(_renderer, 0);
    return 0;
}

void SdlHost::RunFrames(int count) {
    for (int i = 0; i < count && !_runtime.QuitRequested(); ++i) {
        PumpEvents();
        Frame(FIXED_FRAME_TIME);
    }
}

double SdlHost::FrameTime() const {
    return FIXED_FRAME_TIME;
}

bool SdlHost::SetDeviceClock(const std::string& /*localTime*/, std::string& error) {
    error = CLOCK_REFUSED;
    return false;
}

bool SdlHost::AdvanceDeviceClock(double /*seconds*/, std::string& error) {
    error = CLOCK_REFUSED;
    return false;
}

bool SdlHost::Screenshot(const std::string& path, std::string& error) {
    if (_renderer == nullptr || !_drawer) {
        error = "there is no window to take a screenshot of";
        return false;
    }
    // Presenting leaves the back buffer undefined, so the unchanged scene is drawn once more to be read,
    // with every sprite at its own size: a screenshot shows the frame as it settles, not as it began.
    _drawer->Draw(_runtime);
    while (_sprites->Waiting()) {
        _sprites->Settle();
        _drawer->Draw(_runtime);
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = std::string("cannot take a screenshot: ") + SDL_GetError();
        return false;
    }
    bool saved = false;
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) !=
        0) {
        error = std::string("cannot read the window's pixels: ") + SDL_GetError();
    } else if (IMG_SavePNG(surface, path.c_str()) != 0) {
        error = "cannot write the screenshot '" + path + "': " + IMG_GetError();
    } else {
        saved = true;
    }
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace sdl
