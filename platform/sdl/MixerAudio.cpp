/*
 * Plays named clips for numbered sources on SDL_mixer channels. Until Open succeeds nothing
 * sounds, though the volume setters still store their values. Both play calls fetch the clip from
 * a cache, take a channel, record its owner in _channels and set its level before starting it. The
 * index in _channels is the mixer's channel number, so the two must keep the same length. Later
 * calls find a source's sounds by searching that list, and Poll clears the entries of those that
 * have ended.
 */
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/AssetPath.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/DevLog.h"

namespace sdl {

namespace fs = std::filesystem;

MixerAudio::MixerAudio(fs::path soundDir, engine::DevLog& log) : _soundDir(std::move(soundDir)), _log(log) {}

// Undoes Open in reverse. Channels are halted before their chunks are freed, and the chunks go
// while the mixer is still open.
MixerAudio::~MixerAudio() {
    if (!_open) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : _clips) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::Open(std::string& error) {
    if (_open) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, 2, CHUNK_SAMPLES) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        // The destructor does nothing unless _open is set, so a failed Open has to take back its
        // own steps; it can then be tried again.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Set before SetMasterVolume, which would otherwise return early and leave the new channels at
    // the mixer's own level.
    _open = true;
    // Sized by what the mixer granted, not by what was asked for.
    _channels.assign(static_cast<size_t>(Mix_AllocateChannels(INITIAL_CHANNELS)), Channel{});
    SetMasterVolume(_masterVolume);
    return true;
}

Mix_Chunk* MixerAudio::Clip(std::string_view name) {
    // A null entry is a hit too, so a missing clip costs one search and one log line, not one for
    // each play.
    if (auto it = _clips.find(name); it != _clips.end()) {
        return it->second;
    }
    Mix_Chunk* chunk = nullptr;
    std::string problem = "has no .wav or .ogg file in " + _soundDir.string();
    if (StaysInside(name)) {
        // A .wav wins over an .ogg of the same name. The first file found ends the search even if
        // it fails to load.
        for (const char* extension : {".wav", ".ogg"}) {
            const fs::path path = _soundDir / (std::string(name) + extension);
            // With an error code the check reports false instead of throwing when the path cannot
            // be read.
            std::error_code ec;
            if (fs::is_regular_file(path, ec)) {
                // The file is closed here: the mixer leaves it open when the bytes are no sound.
                SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb");
                chunk = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
                if (file != nullptr) {
                    SDL_RWclose(file);
                }
                problem = "cannot be loaded from " + path.string() + ": " + Mix_GetError();
                break;
            }
        }
    }
    if (chunk == nullptr) {
        _log.Error("sound '" + std::string(name) + "' " + problem);
    }
    _clips.emplace(std::string(name), chunk);
    return chunk;
}

// Asks the mixer, not the entry, so a channel whose sound ended since the last Poll is reused at
// once. With all busy the pool doubles, 16 to 32 and on up to 256, and the first new channel has
// the old size as its index. Returns -1 when it cannot grow.
int MixerAudio::FreeChannel() {
    for (size_t i = 0; i < _channels.size(); ++i) {
        if (!Mix_Playing(static_cast<int>(i))) {
            _channels[i] = Channel{};
            return static_cast<int>(i);
        }
    }
    const int current = static_cast<int>(_channels.size());
    if (current >= MAX_CHANNELS) {
        return -1;
    }
    const int grown = Mix_AllocateChannels(std::min(current * 2, MAX_CHANNELS));
    _channels.resize(static_cast<size_t>(grown), Channel{});
    return grown > current ? current : -1;
}

float MixerAudio::SourceVolume(uint64_t sourceId) const {
    const auto it = _sourceVolumes.find(sourceId);
    return it == _sourceVolumes.end() ? 1.0f : it->second;
}

// Stores the volume as given, without the master volume, so that SetMasterVolume can work the
// level out again. Volume 0.5 under master 0.5 gives 0.25 of 128, which is 32.
void MixerAudio::ApplyVolume(int channel, float volume) {
    _channels[static_cast<size_t>(channel)].volume = volume;
    const float level = std::clamp(volume, 0.0f, 1.0f) * std::clamp(_masterVolume, 0.0f, 1.0f);
    Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

void MixerAudio::HaltSource(uint64_t sourceId, bool oneShotsToo) {
    for (size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        if (channel.source == sourceId && (oneShotsToo || !channel.oneShot)) {
            Mix_HaltChannel(static_cast<int>(i));
            channel = Channel{};
        }
    }
}

void MixerAudio::Play(uint64_t sourceId, std::string_view clip, float volume, float /*pitch*/, bool loop) {
    if (!_open) {
        return;
    }
    // The volume is stored and the old sound halted before the clip is looked up, so a missing
    // clip leaves the source silent instead of playing on. Its one-shots are spared.
    _sourceVolumes[sourceId] = volume;
    HaltSource(sourceId, false);
    Mix_Chunk* chunk = Clip(clip);
    const int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) {
        return;
    }
    _channels[static_cast<size_t>(channel)] = {sourceId, false, 1.0f, volume};
    // Done before the start, or the sound would begin at the level the channel's last user left.
    ApplyVolume(channel, volume);
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void MixerAudio::PlayOneShot(uint64_t sourceId, std::string_view clip, float volume, float /*pitch*/) {
    if (!_open) {
        return;
    }
    Mix_Chunk* chunk = Clip(clip);
    const int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) {
        return;
    }
    // Remembered so a later volume change of the source (muting, say) reaches the one-shot too. A muted
    // source hides the scale; the one-shot then follows the source's volume as it is.
    const float sourceVolume = SourceVolume(sourceId);
    // A one-shot at 0.25 from a source at 0.5 gets scale 0.5; raising the source to 1 then brings
    // it to 0.5.
    const float scale = sourceVolume > 0.0f ? volume / sourceVolume : 1.0f;
    _channels[static_cast<size_t>(channel)] = {sourceId, true, scale, volume};
    ApplyVolume(channel, volume);
    Mix_PlayChannel(channel, chunk, 0);
}

void MixerAudio::Stop(uint64_t sourceId) {
    if (_open) {
        HaltSource(sourceId, true);
    }
}

bool MixerAudio::IsPlaying(uint64_t sourceId) const {
    // Source 0 marks free entries, so it must not be matched against them.
    if (!_open || sourceId == 0) {
        return false;
    }
    for (size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].source == sourceId && Mix_Playing(static_cast<int>(i))) {
            return true;
        }
    }
    return false;
}

// Stored even while closed, and for a source that plays nothing: later one-shots take their scale
// from it.
void MixerAudio::SetSourceVolume(uint64_t sourceId, float volume) {
    _sourceVolumes[sourceId] = volume;
    if (!_open) {
        return;
    }
    for (size_t i = 0; i < _channels.size(); ++i) {
        const Channel& channel = _channels[i];
        if (channel.source == sourceId) {
            ApplyVolume(static_cast<int>(i), channel.oneShot ? volume * channel.scale : volume);
        }
    }
}

void MixerAudio::SetMasterVolume(float volume) {
    _masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (!_open) {
        return;
    }
    for (size_t i = 0; i < _channels.size(); ++i) {
        ApplyVolume(static_cast<int>(i), _channels[i].volume);
    }
    // Music has a level of its own in the mixer, which the loop over the channels does not reach.
    Mix_VolumeMusic(static_cast<int>(std::lround(_masterVolume * MIX_MAX_VOLUME)));
}

void MixerAudio::SetPaused(bool paused) {
    if (!_open) {
        return;
    }
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void MixerAudio::Poll() {
    if (!_open) {
        return;
    }
    for (size_t i = 0; i < _channels.size(); ++i) {
        // The mixer counts a paused channel as playing, so a pause does not cost a source its
        // channel.
        if (_channels[i].source != 0 && !Mix_Playing(static_cast<int>(i))) {
            _channels[i] = Channel{};
        }
    }
}

}  // namespace sdl
