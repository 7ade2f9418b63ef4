// The sound device on SDL2_mixer: clips by name from the sound folder, loaded once; Play replaces what
// a source plays on the source's own channel, PlayOneShot plays over it on any free channel. Pitch is
// not supported by the mixer and is ignored. Everything runs on the main thread: channel state is
// polled, never taken from the mixer's callbacks, which run on the audio thread.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AudioBackend.h"

namespace engine {
class DevLog;
}

namespace sdl {

class MixerAudio final : public engine::AudioBackend {
public:
    static constexpr int INITIAL_CHANNELS = 16;
    static constexpr int MAX_CHANNELS = 256;
    // The rate every clip is recorded at: the device plays at it, so loading a clip converts no rate (the
    // resampling of the first music track was a third of the start's main-thread work).
    static constexpr int FREQUENCY = 22050;
    // Samples a mixing pass; 23 ms at FREQUENCY, so a tap's sound starts as soon as before.
    static constexpr int CHUNK_SAMPLES = 512;

    // Clips are <soundDir>/<name>.wav or .ogg.
    MixerAudio(std::filesystem::path soundDir, engine::DevLog& log);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the audio device; false with the reason when there is none (the caller stays silent).
    bool Open(std::string& error);

    void Play(uint64_t sourceId, std::string_view clip, float volume, float pitch, bool loop) override;
    void PlayOneShot(uint64_t sourceId, std::string_view clip, float volume, float pitch) override;
    void Stop(uint64_t sourceId) override;
    bool IsPlaying(uint64_t sourceId) const override;
    void SetSourceVolume(uint64_t sourceId, float volume) override;
    void SetMasterVolume(float volume) override;
    void SetPaused(bool paused) override;

    // Once a frame: hands the channels whose sound has ended back to the pool.
    void Poll();
    int ChannelCount() const { return static_cast<int>(_channels.size()); }

private:
    struct Channel {
        uint64_t source = 0;  // 0: free
        bool oneShot = false;
        float scale = 1.0f;   // a one-shot's volume relative to its source's
        float volume = 1.0f;  // before the master volume
    };

    Mix_Chunk* Clip(std::string_view name);
    int FreeChannel();
    void ApplyVolume(int channel, float volume);
    float SourceVolume(uint64_t sourceId) const;
    // Play replaces only what the source itself plays; Stop silences its one-shots as well.
    void HaltSource(uint64_t sourceId, bool oneShotsToo);

    std::filesystem::path _soundDir;
    engine::DevLog& _log;
    bool _open = false;
    float _masterVolume = 1.0f;
    std::vector<Channel> _channels;
    std::map<uint64_t, float> _sourceVolumes;
    std::map<std::string, Mix_Chunk*, std::less<>> _clips;  // nullptr: missing, already reported
};

}  // namespace sdl
