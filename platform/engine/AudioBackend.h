// What the engine asks of a sound device. The SDL host plays through its mixer; the headless host records.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Stops what `sourceId` plays and plays `clip` on it (looping if asked).
    virtual void Play(uint64_t sourceId, std::string_view clip, float volume, float pitch, bool loop) = 0;
    // Plays `clip` over whatever the source plays.
    virtual void PlayOneShot(uint64_t sourceId, std::string_view clip, float volume, float pitch) = 0;
    virtual void Stop(uint64_t sourceId) = 0;
    virtual bool IsPlaying(uint64_t sourceId) const = 0;
    virtual void SetSourceVolume(uint64_t sourceId, float volume) = 0;
    // The listener's volume over every source, 0..1.
    virtual void SetMasterVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

// Used when no device is there: silence, never a failure.
class SilentAudio final : public AudioBackend {
public:
    void Play(uint64_t, std::string_view, float, float, bool) override {}
    void PlayOneShot(uint64_t, std::string_view, float, float) override {}
    void Stop(uint64_t) override {}
    bool IsPlaying(uint64_t) const override { return false; }
    void SetSourceVolume(uint64_t, float) override {}
    void SetMasterVolume(float) override {}
    void SetPaused(bool) override {}
};

}  // namespace engine
