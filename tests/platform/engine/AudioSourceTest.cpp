/*
 * Checks what AudioSource and the runtime tell an audio device, with a recording backend in the
 * device's place. The fixture hands that backend to the runtime, adds two sources and empties the
 * log, so each test starts from its own first call. Most checks compare the log as a whole, which
 * makes an extra, missing or reordered call fail as well. Clips are only names here and no sound
 * is loaded.
 */
#include "platform/engine/AudioSource.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace {

using engine::AudioSource;
using Lines = std::vector<std::string>;

// Keeps what a device would do: one replaceable clip per source, one-shots on top, and a call log.
class RecordingAudio : public engine::AudioBackend {
public:
    void Play(uint64_t source, std::string_view clip, float volume, float pitch, bool loop) override {
        current[source] = std::string(clip);
        Record("play", source, clip, volume, pitch, loop);
    }
    // Leaves `current` alone, so IsPlaying answers for the clip started by Play and not for
    // one-shots.
    void PlayOneShot(uint64_t source, std::string_view clip, float volume, float pitch) override {
        Record("shot", source, clip, volume, pitch, false);
    }
    void Stop(uint64_t source) override {
        current.erase(source);
        calls.push_back("stop " + std::to_string(source));
    }
    bool IsPlaying(uint64_t source) const override { return current.contains(source); }
    void SetSourceVolume(uint64_t source, float volume) override {
        // A stream writes 0.5 as "0.5", where std::to_string would give "0.500000"; the expected
        // lines in the tests depend on the short form.
        std::ostringstream line;
        line << "volume " << source << " " << volume;
        calls.push_back(line.str());
    }
    // Kept as a value and not logged, so the expected call lists need no line for it.
    void SetMasterVolume(float volume) override { master = volume; }
    void SetPaused(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }

    std::map<uint64_t, std::string> current;
    Lines calls;
    // Lies outside the 0 to 1 range that the runtime clamps to, so a volume that was never passed
    // on cannot look like a real one.
    float master = -1;

private:
    void Record(const char* kind, uint64_t source, std::string_view clip, float volume, float pitch,
                bool loop) {
        std::ostringstream line;
        // A looping clip from source 7 gives "play 7 bgm_main v1 p1 loop"; the last word is left
        // out when the clip does not loop.
        line << kind << " " << source << " " << clip << " v" << volume << " p" << pitch
             << (loop ? " loop" : "");
        calls.push_back(line.str());
    }
};

class AudioSourceTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        runtime.SetAudio(&audio);
        bgm = Create("BGM")->AddComponent<AudioSource>();
        sfx = Create("SFX")->AddComponent<AudioSource>();
        audio.calls.clear();
    }

    // Ids are handed out at run time, so expected lines are built from the source's own id and not
    // from fixed numbers.
    std::string Id(const AudioSource* source) const { return std::to_string(source->SourceId()); }

    // Declared after the runtime, so it dies first: the runtime must not reach it while tearing down.
    RecordingAudio audio;
    AudioSource* bgm = nullptr;
    AudioSource* sfx = nullptr;
};

TEST_F(AudioSourceTest, EachSourceHasItsOwnId) {
    EXPECT_NE(bgm->SourceId(), sfx->SourceId());
    EXPECT_NE(bgm->SourceId(), 0u);
}

TEST_F(AudioSourceTest, PlayReplacesWhatPlaysAndOneShotsPlayOverIt) {
    bgm->clip = "bgm_main";
    bgm->loop = true;
    bgm->Play();
    bgm->PlayOneShot("coin");
    bgm->PlayOneShot("coin");
    // Changing the clip alone sends nothing to the device; the next Play does, and with no Stop in
    // between. The loop flag is still set and goes along with it.
    bgm->clip = "bgm_fever";
    bgm->Play();
    EXPECT_EQ(audio.calls,
              (Lines{"play " + Id(bgm) + " bgm_main v1 p1 loop", "shot " + Id(bgm) + " coin v1 p1",
                     "shot " + Id(bgm) + " coin v1 p1", "play " + Id(bgm) + " bgm_fever v1 p1 loop"}));
    EXPECT_TRUE(bgm->IsPlaying());
    EXPECT_EQ(audio.current[bgm->SourceId()], "bgm_fever");
    EXPECT_FALSE(sfx->IsPlaying());

    bgm->Stop();
    EXPECT_FALSE(bgm->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeMuteAndPitchReachTheDevice) {
    sfx->SetVolume(0.5f);
    sfx->pitch = 1.5f;
    sfx->clip = "click";
    sfx->Play();
    // The one-shot's own volume multiplies the source's: 0.5 times 0.5 gives the 0.25 in the log.
    sfx->PlayOneShot("coin", 0.5f);
    // Muting sends volume 0 but keeps the source's own 0.5, which unmuting sends again. A one-shot
    // started while muted still reaches the device, at volume 0.
    sfx->SetMute(true);
    sfx->PlayOneShot("coin");
    sfx->SetMute(false);
    // Out of range on both sides: 3 arrives as 1 and -1 as 0.
    sfx->SetVolume(3.0f);
    sfx->SetVolume(-1.0f);
    // With no clip name neither call may reach the device, so the expected log ends at the volume
    // lines.
    sfx->clip.clear();
    sfx->Play();
    sfx->PlayOneShot("");
    const std::string id = Id(sfx);
    EXPECT_EQ(audio.calls,
              (Lines{"volume " + id + " 0.5", "play " + id + " click v0.5 p1.5",
                     "shot " + id + " coin v0.25 p1.5", "volume " + id + " 0", "shot " + id + " coin v0 p1.5",
                     "volume " + id + " 0.5", "volume " + id + " 1", "volume " + id + " 0"}));
}

TEST_F(AudioSourceTest, MasterVolumeIsClampedAndCarriedToANewDevice) {
    const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {2.0f, 1.0f}, {-0.5f, 0.0f}, {1.0f, 1.0f}};
    for (const auto& [set, expected] : cases) {
        runtime.SetMasterVolume(set);
        EXPECT_FLOAT_EQ(runtime.MasterVolume(), expected) << set;
        EXPECT_FLOAT_EQ(audio.master, expected) << set;
    }
    runtime.SetMasterVolume(0.4f);
    // The runtime is a fixture member and outlives this local device, so SetAudio(nullptr) below
    // has to detach it before the test ends.
    RecordingAudio replacement;
    runtime.SetAudio(&replacement);
    // Nothing set the volume after the change of device, so the 0.4 can only have come from
    // SetAudio.
    EXPECT_FLOAT_EQ(replacement.master, 0.4f);
    runtime.SetAudio(nullptr);
    EXPECT_FALSE(bgm->IsPlaying());  // silence, not a failure
}

TEST_F(AudioSourceTest, PauseReachesTheDeviceAndADestroyedSourceStops) {
    bgm->clip = "bgm_main";
    bgm->Play();
    runtime.SetPaused(true);
    runtime.Step(enginetest::FRAME);
    runtime.SetPaused(false);
    runtime.Step(enginetest::FRAME);
    // Copied before the object is destroyed, because the source goes with it and `bgm` must not be
    // read afterwards.
    const uint64_t id = bgm->SourceId();
    bgm->Owner().Destroy();
    runtime.Step(enginetest::FRAME);
    EXPECT_FALSE(audio.current.contains(id));
    EXPECT_EQ(audio.calls, (Lines{"play " + std::to_string(id) + " bgm_main v1 p1", "pause", "resume",
                                  "stop " + std::to_string(id)}));
}

}  // namespace
