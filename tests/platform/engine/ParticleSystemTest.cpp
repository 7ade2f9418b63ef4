/*
 * Checks when a ParticleSystem starts, how much it emits and when it switches its object off.
 * Effect builds a configured system on a hidden object and usually shows it, which starts
 * playback. Stepping the runtime then emits and ages particles. A runtime observer records the
 * plays, so tests can tell a fresh start from one that is still running.
 */
#include "platform/engine/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using enginetest::FRAME;

class PlayRecorder : public engine::RuntimeObserver {
public:
    void OnParticlePlayed(const ParticleSystem& particles) override {
        // Copies the settings at the moment of playing, which shows whether they were in place
        // before the effect started.
        played.push_back({particles.Owner().Name(), particles.burstCount, particles.startSize});
    }
    struct Played {
        std::string name;
        int burst;
        float size;
        bool operator==(const Played&) const = default;
    };
    std::vector<Played> played;
};

class ParticleSystemTest : public enginetest::EngineTest {
protected:
    void SetUp() override { runtime.AddObserver(&recorder); }
    // The recorder is a member of this fixture and is destroyed before the base class's runtime,
    // so it has to be unregistered first.
    void TearDown() override { runtime.RemoveObserver(&recorder); }

    // Set up the way scene code does it: created hidden, filled in, then shown.
    ParticleSystem* Effect(const char* name, bool loop, float lifetime = 0.5f, bool show = true) {
        // Overwrites the member, so object refers to the latest effect made.
        object = Create(name);
        // Must come before AddComponent: on an active object the system would be enabled, and
        // could play, before the fields below are set.
        object->SetActive(false);
        auto* ps = object->AddComponent<ParticleSystem>();
        ps->loop = loop;
        ps->duration = 1.0f;
        ps->burstCount = 5;
        ps->emissionRate = 10;
        ps->startSize = 0.7f;
        ps->startLifetime = lifetime;
        object->SetActive(show);
        return ps;
    }

    PlayRecorder recorder;
    GameObject* object = nullptr;
};

TEST_F(ParticleSystemTest, PlaysWhenEnabledWithTheSettingsItWasGiven) {
    ParticleSystem* ps = Effect("coin", false);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(recorder.played, (std::vector<PlayRecorder::Played>{{"coin", 5, 0.7f}}));
    // No frame has been stepped yet, so the burst of 5 must be emitted by the act of playing.
    ASSERT_GE(ps->Particles().size(), 5u);
    for (const auto& p : ps->Particles()) {
        EXPECT_FLOAT_EQ(p.size, 0.7f);
    }
}

TEST_F(ParticleSystemTest, EmitsItsBurstAndRateOverTheDuration) {
    // A lifetime of 10 s outlasts the two seconds stepped, so no particle dies and the count
    // equals the number emitted: 5 from the burst plus 10 per second for 1 s, about 15.
    ParticleSystem* ps = Effect("snow", false, 10.0f);
    enginetest::StepFrames(runtime, 60);
    EXPECT_NEAR(static_cast<double>(ps->Particles().size()), 15.0, 1.0);
    EXPECT_FALSE(ps->IsPlaying());
    const size_t emitted = ps->Particles().size();
    enginetest::StepFrames(runtime, 60);
    EXPECT_EQ(ps->Particles().size(), emitted);
}

TEST_F(ParticleSystemTest, AHiddenEffectWaitsToBeShown) {
    ParticleSystem* ps = Effect("hidden", false, 0.5f, false);
    enginetest::StepFrames(runtime, 5);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(recorder.played.empty());
}

TEST_F(ParticleSystemTest, SwitchesItselfOffOnceEveryParticleIsGone) {
    struct Case {
        const char* name;
        bool loop;
        bool disableWhenDone;
        bool stopAfterHalfASecond;
        int frames;
        bool activeAfter;
    };
    // Emission lasts 1 s and particles live 0.5 s, so a one-shot is empty after about 90 frames:
    // still active at 80, off at 95. The stopped loop ends emission after 31 frames, and its last
    // particles are gone about 30 frames later, before frame 70.
    const Case cases[] = {
        {"one-shot, still fading", false, true, false, 80, true},
        {"one-shot, done", false, true, false, 95, false},
        {"one-shot kept on", false, false, false, 200, true},
        {"looping", true, true, false, 300, true},
        {"looping, stopped", true, true, true, 70, false},
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = Effect(c.name, c.loop);
        ps->disableWhenDone = c.disableWhenDone;
        for (int i = 0; i < c.frames; ++i) {
            runtime.Step(FRAME);
            if (c.stopAfterHalfASecond && i == 30) {
                ps->Stop();
                EXPECT_FALSE(ps->IsPlaying());
                // Stop ends emission but leaves the particles already in flight, so the system is
                // alive though no longer playing.
                EXPECT_TRUE(ps->IsAlive());
            }
        }
        EXPECT_EQ(object->ActiveSelf(), c.activeAfter) << c.name;
        EXPECT_EQ(ps->IsPlaying(), c.loop && !c.stopAfterHalfASecond) << c.name;
        object->Destroy();
    }
}

TEST_F(ParticleSystemTest, APooledEffectPlaysAgainEachTimeItIsShown) {
    ParticleSystem* ps = Effect("pop", false);
    // 120 frames exceed the roughly 90 that a one-shot needs, so the effect has hidden itself by
    // default.
    enginetest::StepFrames(runtime, 120);
    ASSERT_FALSE(object->ActiveSelf());
    object->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(recorder.played.size(), 2u);

    // Set during the second play, which still runs to its end; the flag matters the next time the
    // object is shown.
    ps->playOnEnable = false;
    enginetest::StepFrames(runtime, 120);
    ASSERT_FALSE(object->ActiveSelf());
    object->SetActive(true);
    enginetest::StepFrames(runtime, 10);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(object->ActiveSelf());  // waits to be played rather than switching itself off
    EXPECT_EQ(recorder.played.size(), 2u);
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(recorder.played.size(), 3u);
}

}  // namespace
