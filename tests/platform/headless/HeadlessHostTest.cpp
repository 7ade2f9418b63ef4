/*
 * Runs a headless host for a counted number of frames and reads back its clocks and what it
 * recorded. Each frame moves the device clock and game time by the frame time; a pause stops game
 * time, and sounds with it, but not the device clock. Sounds, particles, log lines, links and
 * analytics events enter through the engine objects or service interfaces and are read from
 * recorders that the host hands out.
 */
#include "platform/headless/HeadlessHost.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"

namespace {

using headless::HeadlessHost;
using headless::HeadlessOptions;

TEST(HeadlessHost, DefaultsToTheWindowsScreenAFixedFrameAndTheDocumentedClock) {
    HeadlessHost host;
    EXPECT_EQ(host.GetRuntime().GetScreen().width, 1280);
    EXPECT_EQ(host.GetRuntime().GetScreen().height, 720);
    EXPECT_DOUBLE_EQ(host.FrameTime(), 1.0 / 60.0);
    // Compares addresses: the runtime must read the host's own clock, since a copy would stop
    // following it as soon as a frame ran.
    EXPECT_EQ(&host.GetRuntime().Clock(), &host.Clock());
    EXPECT_EQ(host.Clock().LocalTimeText(), "2026/12/01 09:00:00");
}

TEST(HeadlessHost, TheDeviceClockMovesWithEveryFramePausedOrNot) {
    HeadlessOptions options;
    options.frameTime = 0.5;
    options.startLocalTime = "2026/12/31 23:59:58";
    HeadlessHost host(options);
    // Four frames of 0.5 s make 2 s, which carries 23:59:58 over the end of the year.
    host.RunFrames(4);
    EXPECT_EQ(host.Clock().LocalTimeText(), "2027/01/01 00:00:00");
    EXPECT_DOUBLE_EQ(host.GetRuntime().Time(), 2.0);

    host.GetRuntime().SetPaused(true);
    host.RunFrames(4);
    EXPECT_EQ(host.Clock().LocalTimeText(), "2027/01/01 00:00:02");
    EXPECT_DOUBLE_EQ(host.GetRuntime().Time(), 2.0) << "game time stands still in the background";
}

TEST(HeadlessHost, RunSecondsRoundsUpToWholeFrames) {
    HeadlessHost host;
    // One second is exactly 60 frames. As 1.0 / 60.0 is not exact in binary, the rounding up must
    // not turn a tiny error into a 61st frame.
    host.RunSeconds(1.0);
    EXPECT_EQ(host.GetRuntime().FrameCount(), 60u);
    // 0.02 s is 1.2 frames, so two are run and the count goes from 60 to 62.
    host.RunSeconds(0.02);
    EXPECT_EQ(host.GetRuntime().FrameCount(), 62u);
}

TEST(HeadlessHost, TheSeedDecidesTheRandomNumbers) {
    // Builds a new host for each call, so every list starts at the first number of its seed and
    // two lists can be compared directly.
    auto draw = [](uint64_t seed) {
        HeadlessOptions options;
        options.seed = seed;
        HeadlessHost host(options);
        std::vector<uint32_t> numbers;
        for (int i = 0; i < 8; ++i) {
            numbers.push_back(host.GetRuntime().GetRandom().NextU32());
        }
        return numbers;
    };
    EXPECT_EQ(draw(7), draw(7));
    // Eight numbers are drawn because a single one could happen to agree between two seeds.
    EXPECT_NE(draw(7), draw(8));
    EXPECT_EQ(draw(HeadlessOptions::DEFAULT_SEED), draw(HeadlessOptions{}.seed));
}

TEST(HeadlessHost, RefusesOptionsItCannotRun) {
    const std::vector<HeadlessOptions> bad = [] {
        // Each entry starts from the default options and has one field spoiled, so a throw can be
        // put down to that field.
        std::vector<HeadlessOptions> list(6);
        list[0].frameTime = 0.0;
        list[1].frameTime = -1.0 / 60.0;
        // NaN compares false with everything, so a plain test for frameTime <= 0 would let it
        // pass.
        list[2].frameTime = std::numeric_limits<double>::quiet_NaN();
        list[3].screenWidth = 0;
        list[4].screenHeight = -720;
        list[5].startLocalTime = "tomorrow";
        return list;
    }();
    for (size_t i = 0; i < bad.size(); ++i) {
        // The braces matter: HeadlessHost(bad[i]) as a statement would declare an array named bad
        // instead of building a host from the options.
        EXPECT_THROW(HeadlessHost{bad[i]}, std::invalid_argument) << "case " << i;
    }
}

TEST(HeadlessHost, RecordsTheDeveloperLogLinksAndAnalyticsEvents) {
    HeadlessHost host;
    host.GetRuntime().Log().Write("auto saved!");
    host.GetRuntime().Log().Error("no scene");
    // The link goes in through the LinkOpener interface and is read back through host.Links(),
    // which shows that both are one object. Analytics is handled the same way.
    services::LinkOpener& links = host.Links();
    links.Open("mailto:help@jingleworks.invalid?subject=Hi");
    services::Analytics& analytics = host.Analytics();
    analytics.SendEvent("Tutorial_Clear_Android");

    // Errors share the list with ordinary lines, in the order written, and are told apart by their
    // prefix.
    EXPECT_EQ(host.Log().Lines(), (std::vector<std::string>{"auto saved!", "ERROR: no scene"}));
    // Count looks for a part of a line: "saved" is found inside "auto saved!".
    EXPECT_EQ(host.Log().Count("saved"), 1);
    EXPECT_EQ(host.Links().Opened(),
              (std::vector<std::string>{"mailto:help@jingleworks.invalid?subject=Hi"}));
    EXPECT_EQ(host.Analytics().Events(), (std::vector<std::string>{"Tutorial_Clear_Android"}));
}

TEST(HeadlessHost, RecordsParticlesWithTheirPathFrameAndTime) {
    HeadlessHost host;
    engine::Runtime& rt = host.GetRuntime();
    engine::GameObject* fx = rt.CreateObject("fx", rt.CreateObject("World"));
    auto* particles = fx->AddComponent<engine::ParticleSystem>();
    particles->sprite = "coin";
    ASSERT_EQ(host.Particles().Played().size(), 1u) << "a new effect plays as it is enabled";
    // Drops the play recorded when the component was added, so that only the explicit Play below
    // is left to check.
    host.Particles().Clear();
    host.RunFrames(3);
    particles->Play();

    ASSERT_EQ(host.Particles().Played().size(), 1u);
    const headless::RecordedParticles& played = host.Particles().Played()[0];
    EXPECT_EQ(played.path, "World/fx");
    EXPECT_EQ(played.sprite, "coin");
    // The stamp counts the frames already run, so a Play after three frames has frame 3 and time 3
    // / 60 = 0.05 s.
    EXPECT_EQ(played.frame, 3u);
    EXPECT_DOUBLE_EQ(played.time, 3.0 / 60.0);
    EXPECT_EQ(host.Particles().CountAt("World/fx"), 1);
}

// Puts two sources on one object, so the tests can tell state kept for each source from state
// shared by the object. The tests do not delete the sources, and use the pointers only while the
// host lives.
class HeadlessHostAudio : public ::testing::Test {
protected:
    HeadlessHostAudio() {
        engine::GameObject* object = host.GetRuntime().CreateObject("Sound");
        source = object->AddComponent<engine::AudioSource>();
        other = object->AddComponent<engine::AudioSource>();
    }

    HeadlessHost host;
    engine::AudioSource* source = nullptr;
    engine::AudioSource* other = nullptr;
};

TEST_F(HeadlessHostAudio, RecordsEverySoundWithFrameAndGameTime) {
    host.RunFrames(6);
    source->clip = "bgm_1";
    source->loop = true;
    source->Play();
    other->PlayOneShot("coin", 0.5f);

    const auto& sounds = host.Audio().Sounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].kind, headless::eSoundKind::Play);
    EXPECT_EQ(sounds[0].clip, "bgm_1");
    EXPECT_TRUE(sounds[0].loop);
    EXPECT_EQ(sounds[0].frame, 6u);
    // Six frames of 1/60 s are 0.1 s of game time.
    EXPECT_DOUBLE_EQ(sounds[0].time, 0.1);
    EXPECT_EQ(sounds[1].kind, headless::eSoundKind::OneShot);
    EXPECT_EQ(sounds[1].sourceId, other->SourceId());
    EXPECT_FLOAT_EQ(sounds[1].volume, 0.5f);
    EXPECT_EQ(host.Audio().CountOf("coin"), 1);
}

TEST_F(HeadlessHostAudio, ASoundPlaysForItsClipLengthOfGameTime) {
    // Half a second is 30 frames. After 29 the sound has played for about 0.483 s and goes on, and
    // the 30th frame ends it.
    host.Audio().SetClipLength("jingle", 0.5);
    source->clip = "jingle";
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    host.RunFrames(29);
    EXPECT_TRUE(source->IsPlaying());
    host.RunFrames(1);
    EXPECT_FALSE(source->IsPlaying());

    // Paused frames are not game time: the sound waits with the game.
    source->Play();
    host.GetRuntime().SetPaused(true);
    // 120 frames are two seconds on the device clock, four times the clip's length, so a sound
    // timed by that clock would have ended.
    host.RunFrames(120);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(host.Audio().IsPaused());
}

TEST_F(HeadlessHostAudio, LoopsPlayUntilStoppedAndPlayReplacesAOneShot) {
    source->clip = "bgm";
    source->loop = true;
    source->Play();
    // 600 frames are ten seconds, far past the default clip length of one second, so only the loop
    // flag keeps the sound playing.
    host.RunFrames(600);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    other->PlayOneShot("coin");  // one second by default
    host.RunFrames(30);
    EXPECT_TRUE(other->IsPlaying());
    host.RunFrames(30);
    EXPECT_FALSE(other->IsPlaying());
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(HeadlessHostAudio, KeepsTheVolumesItWasGiven) {
    source->SetVolume(0.25f);
    host.GetRuntime().SetMasterVolume(0.5f);
    // The two volumes are kept apart: the source still reports 0.25, not its product with the
    // master volume, 0.125.
    EXPECT_FLOAT_EQ(host.Audio().SourceVolume(source->SourceId()), 0.25f);
    EXPECT_FLOAT_EQ(host.Audio().MasterVolume(), 0.5f);
}

}  // namespace
