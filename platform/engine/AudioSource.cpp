/*
 * Passes each request to the runtime's audio backend under the serial taken in Awake, which ties
 * later calls to the same source. Volume and mute are kept here, and the backend receives only the
 * level they combine to.
 */
#include "platform/engine/AudioSource.h"

#include "platform/engine/Runtime.h"

namespace engine {

AudioSource::AudioSource() {
    SetWantsUpdate(false);
}

void AudioSource::Awake() {
    _sourceId = GetRuntime().NextSerial();
}

void AudioSource::SetVolume(float volume) {
    _volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    GetRuntime().Audio().SetSourceVolume(_sourceId, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
    // _volume is left alone, so unmuting brings back the earlier level.
    _mute = mute;
    GetRuntime().Audio().SetSourceVolume(_sourceId, EffectiveVolume());
}

void AudioSource::Play() {
    if (clip.empty()) {
        return;
    }
    GetRuntime().Audio().Play(_sourceId, clip, EffectiveVolume(), pitch, loop);
}

void AudioSource::PlayOneShot(std::string_view oneShotClip, float volumeScale) {
    if (oneShotClip.empty()) {
        return;
    }
    GetRuntime().Audio().PlayOneShot(_sourceId, oneShotClip, EffectiveVolume() * volumeScale, pitch);
}

void AudioSource::Stop() {
    GetRuntime().Audio().Stop(_sourceId);
}

bool AudioSource::IsPlaying() const {
    return GetRuntime().Audio().IsPlaying(_sourceId);
}

void AudioSource::OnDestroy() {
    // The backend knows only the id, so a looping clip could otherwise play on after its component
    // is gone.
    GetRuntime().Audio().Stop(_sourceId);
}

}  // namespace engine
