// A sound player on an object: Play replaces what plays, PlayOneShot plays over it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource();

    // Clip, loop and pitch are read when Play is called; changing them does not alter a sound
    // already started.
    std::string clip;
    bool loop = false;
    float pitch = 1.0f;

    // The level as set, even while muted; EffectiveVolume is what the backend hears.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    void Play();
    void PlayOneShot(std::string_view oneShotClip, float volumeScale = 1.0f);
    void Stop();
    bool IsPlaying() const;
    uint64_t SourceId() const { return _sourceId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float EffectiveVolume() const { return _mute ? 0.0f : _volume; }

    // Zero until Awake assigns a serial, so playback calls belong after it.
    uint64_t _sourceId = 0;
    float _volume = 1.0f;
    bool _mute = false;
};

}  // namespace engine
