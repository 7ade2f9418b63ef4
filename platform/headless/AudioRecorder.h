// The headless sound device: records every sound the game plays, with the frame and game time (the
// latest are kept, see RecentWindow; the count per clip stays exact), and keeps each source "playing"
// for a clip's length of game time so that code waiting for a sound behaves.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AudioBackend.h"
#include "platform/headless/RecentWindow.h"

namespace engine {
class Runtime;
}

namespace headless {

enum class eSoundKind { Play, OneShot };

struct RecordedSound {
    uint64_t frame = 0;
    double time = 0.0;
    eSoundKind kind = eSoundKind::Play;
    uint64_t sourceId = 0;
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
};

class AudioRecorder final : public engine::AudioBackend {
public:
    static constexpr double DEFAULT_CLIP_SECONDS = 1.0;

    // Frame and game time are read from the runtime at each call; it must be attached before sounds play.
    void Attach(const engine::Runtime* runtime) { _runtime = runtime; }
    // Game seconds a clip plays for; clips not set here play DEFAULT_CLIP_SECONDS.
    void SetClipLength(std::string clip, double seconds) { _clipLengths[std::move(clip)] = seconds; }

    void Play(uint64_t sourceId, std::string_view clip, float volume, float pitch, bool loop) override;
    void PlayOneShot(uint64_t sourceId, std::string_view clip, float volume, float pitch) override;
    void Stop(uint64_t sourceId) override;
    bool IsPlaying(uint64_t sourceId) const override;
    void SetSourceVolume(uint64_t sourceId, float volume) override { _sourceVolumes[sourceId] = volume; }
    void SetMasterVolume(float volume) override { _masterVolume = volume; }
    void SetPaused(bool paused) override { _paused = paused; }

    const std::vector<RecordedSound>& Sounds() const { return _sounds.Items(); }
    int CountOf(std::string_view clip) const;
    float MasterVolume() const { return _masterVolume; }
    float SourceVolume(uint64_t sourceId) const;
    bool IsPaused() const { return _paused; }
    void Clear() {
        _sounds.Clear();
        _counts.clear();
    }

private:
    double Now() const;
    double ClipLength(std::string_view clip) const;
    void Record(RecordedSound sound);

    // Until when (game time) each source plays; a looping sound until it is stopped.
    struct Playing {
        double until = 0.0;
        bool loop = false;
    };

    const engine::Runtime* _runtime = nullptr;
    RecentWindow<RecordedSound> _sounds;
    std::map<std::string, int, std::less<>> _counts;
    std::map<uint64_t, Playing> _playing;
    std::map<uint64_t, float> _sourceVolumes;
    std::map<std::string, double, std::less<>> _clipLengths;
    float _masterVolume = 1.0f;
    bool _paused = false;
};

}  // namespace headless
