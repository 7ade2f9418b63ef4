// The mixer backend on SDL's dummy audio driver, which plays in real time without a sound card.
#include "platform/sdl/MixerAudio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/engine/DevLog.h"

namespace {

namespace fs = std::filesystem;

// Silence of the given length as 8 kHz mono 16-bit PCM.
void WriteWav(const fs::path& path, double seconds) {
    const uint32_t rate = 8000;
    // 30 seconds make 240000 samples and 480000 data bytes.
    const auto samples = static_cast<uint32_t>(rate * seconds);
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // The numbers are copied in the machine's own byte order, which matches the little-endian
    // fields of a WAV file on a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36, plus the
    // data.
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    // The format block is 16 bytes long: PCM, one channel, the rate, bytes per second, bytes per
    // sample and bits per sample, in that fixed order.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    const std::string silence(dataBytes, '\0');
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

class MixerAudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // CTest runs each case as its own process, in parallel: each needs a folder of its own.
        dir = fs::temp_directory_path() / ("jw_mixer_sounds_" + std::to_string(getpid()));
        fs::create_directories(dir);
        // Long enough that nothing ends by itself while a test runs.
        WriteWav(dir / "bell.wav", 30.0);
        WriteWav(dir / "coin.wav", 30.0);
        // Exists but cannot be decoded, unlike a clip with no file at all.
        std::ofstream(dir / "broken.wav") << "not a sound";
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }

    MixerAudioTest() {
        // Must come before Open, since SDL picks its driver from this variable when audio starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The sink is handed a view, so a copy of each line is kept.
        log.AddSink([this](std::string_view line) { lines.emplace_back(line); });
        std::string error;
        opened = audio.Open(error);
        EXPECT_TRUE(opened) << error;
    }

    int Mentions(const std::string& text) const {
        int n = 0;
        for (const auto& line : lines) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    static inline fs::path dir;
    engine::DevLog log;
    std::vector<std::string> lines;
    // Declared after log, so it is built later and destroyed earlier, and the log outlives it.
    sdl::MixerAudio audio{dir, log};
    bool opened = false;
};

TEST_F(MixerAudioTest, PlayReplacesWhatTheSourcePlaysOneShotsPlayOver) {
    ASSERT_TRUE(opened);
    audio.Play(1, "bell", 1.0f, 1.0f, true);
    audio.Play(1, "coin", 1.0f, 1.0f, false);
    // Channel -1 asks about all channels. The looping bell would never end by itself, so a count
    // of 1 means the second Play stopped it.
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.PlayOneShot(1, "coin", 1.0f, 1.0f);
    audio.PlayOneShot(2, "bell", 1.0f, 1.0f);
    EXPECT_EQ(Mix_Playing(-1), 3);
    EXPECT_TRUE(audio.IsPlaying(1));
    EXPECT_TRUE(audio.IsPlaying(2));
    EXPECT_FALSE(audio.IsPlaying(3));

    audio.Stop(1);  // its one-shot with it
    EXPECT_FALSE(audio.IsPlaying(1));
    EXPECT_TRUE(audio.IsPlaying(2));
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerAudioTest, ChannelsGrowWhenAllAreBusy) {
    ASSERT_TRUE(opened);
    // More than twice the starting count, so doubling the channels once would not be enough.
    const int many = sdl::MixerAudio::INITIAL_CHANNELS * 2 + 3;
    for (int i = 0; i < many; ++i) {
        audio.PlayOneShot(10, "coin", 0.5f, 1.0f);
    }
    EXPECT_EQ(Mix_Playing(-1), many);
    EXPECT_GE(audio.ChannelCount(), many);
}

TEST_F(MixerAudioTest, EndedSoundsFreeTheirChannelAndStopCountingAsPlaying) {
    ASSERT_TRUE(opened);
    audio.Play(1, "bell", 1.0f, 1.0f, false);
    ASSERT_TRUE(audio.IsPlaying(1));
    // Ends the sound through SDL_mixer without any call on audio, so the Poll that follows is its
    // chance to catch up.
    Mix_HaltChannel(-1);  // as if the clip had run to its end
    audio.Poll();
    EXPECT_FALSE(audio.IsPlaying(1));
    audio.PlayOneShot(2, "coin", 1.0f, 1.0f);
    EXPECT_FALSE(audio.IsPlaying(1));  // the reused channel now belongs to source 2
    EXPECT_TRUE(audio.IsPlaying(2));
}

TEST_F(MixerAudioTest, VolumesCombineSourceOneShotScaleAndMaster) {
    ASSERT_TRUE(opened);
    audio.Play(1, "bell", 1.0f, 1.0f, true);
    audio.PlayOneShot(1, "coin", 0.5f, 1.0f);
    // A volume of -1 only reads the value. Channel 0 holds the bell and channel 1 the coin,
    // because free channels are taken in the order of the calls.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 2);

    // The factors multiply: out of 128 the bell gets 128 * 0.5 = 64 and the coin 128 * 0.5 * 0.5 =
    // 32.
    audio.SetMasterVolume(0.5f);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 4);

    audio.SetSourceVolume(1, 0.0f);  // muted
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_EQ(Mix_Volume(1, -1), 0);
    audio.SetSourceVolume(1, 1.0f);
    // Back to 32 after being at 0, so the one-shot's scale is remembered; scaling the current
    // volume could not recover from a mute.
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 4);
}

TEST_F(MixerAudioTest, PauseHoldsEverySound) {
    ASSERT_TRUE(opened);
    audio.Play(1, "bell", 1.0f, 1.0f, true);
    audio.PlayOneShot(2, "coin", 1.0f, 1.0f);
    audio.SetPaused(true);
    EXPECT_EQ(Mix_Paused(-1), 2);
    EXPECT_TRUE(audio.IsPlaying(1));  // paused, not ended
    audio.SetPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(MixerAudioTest, MissingOrBrokenClipsAreReportedOnceAndPlayNothing) {
    ASSERT_TRUE(opened);
    for (int i = 0; i < 3; ++i) {
        audio.Play(1, "nope", 1.0f, 1.0f, false);
        audio.PlayOneShot(1, "broken", 1.0f, 1.0f);
        // A name that would lead out of the sound folder is refused and reported like the other
        // two.
        audio.PlayOneShot(1, "../bell", 1.0f, 1.0f);
    }
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(audio.IsPlaying(1));
    // Three tries for each name, but one line in the log.
    EXPECT_EQ(Mentions("'nope'"), 1);
    EXPECT_EQ(Mentions("'broken'"), 1);
    EXPECT_EQ(Mentions("'../bell'"), 1);
}

TEST(MixerAudioOpenTest, NoAudioDeviceIsAReasonNotACrash) {
    // Uses no fixture, because the fixture selects the dummy driver and expects Open to succeed.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    engine::DevLog log;
    sdl::MixerAudio audio(fs::temp_directory_path(), log);
    std::string error;
    EXPECT_FALSE(audio.Open(error));
    EXPECT_NE(error.find("no audio device"), std::string::npos) << error;
    audio.Play(1, "bell", 1.0f, 1.0f, false);  // silently nothing
    EXPECT_FALSE(audio.IsPlaying(1));
    // The environment belongs to the whole process, so the working driver is put back for whatever
    // runs next.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
