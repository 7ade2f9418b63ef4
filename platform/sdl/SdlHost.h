// The desktop host: a resizable window that draws the scene, real frame time capped at 60 fps for the
// player, fixed 1/60 s frames for scripts, mouse, touch and keys as engine input, window events as pause
// and quit, and sound through the mixer (silence when there is no audio device).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/engine/Runtime.h"
#include "platform/script/ScriptHost.h"
#include "platform/sdl/FrameStats.h"
#include "platform/sdl/InputMapper.h"
#include "platform/sdl/SdlHostOptions.h"

namespace sdl {

class FontSet;
class MixerAudio;
class SceneDrawer;
class SpriteCache;
class TextCache;
class TextureAtlas;

class SdlHost final : public script::ScriptHost {
public:
    explicit SdlHost(SdlHostOptions options = {});
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Opens the window, the renderer, the fonts and the sound device. False with a message for the
    // player when there is no display or no font; a missing sound device only means silence.
    bool Open(std::string& error);

    // The player's loop: real frame time, capped and clamped, until the window closes or the game quits.
    // Focus loss and minimising pause the game. After a few seconds without input only a few frames a
    // second are drawn, while the game still steps every frame. Returns the process exit code.
    int RunInteractive();

    engine::Runtime& GetRuntime() override { return _runtime; }
    // Steps and draws `count` frames of FrameTime(), processing window events; stops early once the game
    // has quit. Window focus does not pause a scripted run, so scripts stay deterministic.
    void RunFrames(int count) override;
    double FrameTime() const override;
    bool SetDeviceClock(const std::string& localTime, std::string& error) override;
    bool AdvanceDeviceClock(double seconds, std::string& error) override;
    // Saves the last drawn frame as a PNG of the renderer's output size.
    bool Screenshot(const std::string& path, std::string& error) override;

    bool WindowClosed() const { return _windowClosed; }

private:
    // True when any event came: input, or the window being shown, moved or resized.
    bool PumpEvents();
    void SyncSizes();
    void Frame(double dt, bool draw = true);
    // What the drawer handed the renderer since the last call.
    FrameDraws DrawsSinceLastFrame();
    void Close();

    SdlHostOptions _options;
    engine::Runtime _runtime;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<MixerAudio> _audio;
    std::unique_ptr<FontSet> _fonts;
    std::unique_ptr<TextureAtlas> _atlas;
    std::unique_ptr<SpriteCache> _sprites;
    std::unique_ptr<TextCache> _texts;
    std::unique_ptr<SceneDrawer> _drawer;
    InputMapper _input;
    FrameStats _stats;
    FrameDraws _drawsSoFar;  // the drawer's totals when the last frame was counted
    bool _videoStarted = false;
    bool _interactive = false;
    bool _windowClosed = false;
};

}  // namespace sdl
