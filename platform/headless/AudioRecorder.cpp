#include "platform/headless/AudioRecorder.h"

#include <algorithm>

#include "platform/engine/Runtime.h"

namespace headless {

void AudioRecorder::Play(uint64_t sourceId, std::string_view clip, float volume, float pitch, bool loop) {
    const double now = Now();
    Record({_runtime ? _runtime->FrameCount() : 0, now, eSoundKind::Play, sourceId, std::string(clip), volume,
            pitch, loop});
    // Play replaces whatever the source played, one-shots included.
    _playing[sourceId] = {now + ClipLength(clip), loop};
}

void AudioRecorder::PlayOneShot(uint64_t sourceId, std::string_view clip, float volume, float pitch) {
    const double now = Now();
    Record({_runtime ? _runtime->FrameCount() : 0, now, eSoundKind::OneShot, sourceId, std::string(clip),
            volume, pitch, false});
    Playing& playing = _playing[sourceId];
    playing.until = std::max(playing.until, now + ClipLength(clip));
}

void AudioRecorder::Stop(uint64_t sourceId) {
    _playing.erase(sourceId);
}

bool AudioRecorder::IsPlaying(uint64_t sourceId) const {
    const auto it = _playing.find(sourceId);
    // Game time is a sum of frame times that lands a hair short of round values; a clip of 0.5 s has ended
    // at the frame whose time is 0.5.
    constexpr double EPSILON = 1e-9;
    return it != _playing.end() && (it->second.loop || Now() < it->second.until - EPSILON);
}

void AudioRecorder::Record(RecordedSound sound) {
    ++_counts[sound.clip];
    _sounds.Add(std::move(sound));
}

int AudioRecorder::CountOf(std::string_view clip) const {
    const auto it = _counts.find(clip);
    return it == _counts.end() ? 0 : it->second;
}

float AudioRecorder::SourceVolume(uint64_t sourceId) const {
    const auto it = _sourceVolumes.find(sourceId);
    return it == _sourceVolumes.end() ? 1.0f : it->second;
}

double AudioRecorder::Now() const {
    return _runtime ? _runtime->Time() : 0.0;
}

double AudioRecorder::ClipLength(std::string_view clip) const {
    const auto it = _clipLengths.find(clip);
    return it == _clipLengths.end() ? DEFAULT_CLIP_SECONDS : it->second;
}

}  // namespace headless
