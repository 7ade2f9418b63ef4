// The particle pools: one instance per kind at start, grown under load, reused in list order.
#include "UiFixture.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/headless/ParticleRecorder.h"

namespace {

// Plays effects through the particle manager and compares the returned instances with the pool of
// their kind, while a recorder attached to the runtime counts the plays. A play takes the first
// inactive instance in the list and adds one when none is free, unless a restart is asked for,
// which takes the first instance even if it is active. Instances switch themselves off when their
// effect ends, so running the clock is what frees them.
class ParticleManagerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        StartAndInitUi();
        runtime->AddObserver(&played);
    }
    void TearDown() override {
        // The recorder is a member of this class and is destroyed before the base fixture's
        // members, so it must be detached here.
        runtime->RemoveObserver(&played);
        UiFixture::TearDown();
    }

    ParticleManager& particles() { return *ParticleManager::Instance(); }
    const std::vector<engine::GameObject*>& Pool(ePARTICLE kind) { return particles().Pool(kind); }
    // The last two arguments ask for a restart and for the UI layer; a touch wants neither.
    engine::GameObject* Touch(engine::Vec3 pos = {}) {
        return particles().PlayParticle(ePARTICLE::TouchEffect, pos, false, false);
    }

    headless::ParticleRecorder played;
};

TEST_F(ParticleManagerTest, InitCreatesOneInactiveInstancePerKindOnItsLayer) {
    struct Case {
        ePARTICLE kind;
        bool uiLayer;
    };
    for (const Case c : {Case{ePARTICLE::Coin, false}, Case{ePARTICLE::TouchEffect, false},
                         Case{ePARTICLE::Smoke, false}, Case{ePARTICLE::ClickMission, true}}) {
        SCOPED_TRACE(ToInt(c.kind));
        ASSERT_EQ(Pool(c.kind).size(), 1u);
        engine::GameObject* instance = Pool(c.kind)[0];
        EXPECT_FALSE(instance->ActiveSelf());
        EXPECT_EQ(instance->Parent(),
                  c.uiLayer ? UIManager::Instance()->_uiParticleParent : &particles().Owner());
    }
}

TEST_F(ParticleManagerTest, FiveTouchesWithinOneEffectGrowThePoolThenReuseInListOrder) {
    for (int i = 0; i < 5; ++i) {
        // No time passes between the calls, so no effect has ended: the first takes the instance
        // made at start and the other four add one each, 1 + 4 = 5.
        Touch({static_cast<float>(i), 1.0f, 0.0f});
    }
    ASSERT_EQ(Pool(ePARTICLE::TouchEffect).size(), 5u);
    EXPECT_EQ(played.Played().size(), 5u);
    for (engine::GameObject* instance : Pool(ePARTICLE::TouchEffect)) {
        EXPECT_TRUE(instance->ActiveSelf());
    }

    // Every effect has ended and switched itself off.
    RunSeconds(1.0);
    for (engine::GameObject* instance : Pool(ePARTICLE::TouchEffect)) {
        EXPECT_FALSE(instance->ActiveSelf());
    }
    EXPECT_EQ(Touch(), Pool(ePARTICLE::TouchEffect)[0]);
    EXPECT_EQ(Touch(), Pool(ePARTICLE::TouchEffect)[1]);
    Pool(ePARTICLE::TouchEffect)[0]->SetActive(false);
    // Instances 2 to 4 are free as well, but the search begins at the front of the list and does
    // not go on from the last one used.
    EXPECT_EQ(Touch(), Pool(ePARTICLE::TouchEffect)[0]);
    EXPECT_EQ(Pool(ePARTICLE::TouchEffect).size(), 5u);
}

TEST_F(ParticleManagerTest, EffectsArePlacedInThePlaneZeroAndPlayThere) {
    engine::GameObject* coin = particles().PlayParticle(ePARTICLE::Coin, {3.0f, -2.0f, 7.5f}, false, false);
    ASSERT_NE(coin, nullptr);
    // The given depth of 7.5 is replaced by 0, while x and y are kept.
    EXPECT_EQ(coin->GetTransform().Position(), (engine::Vec3{3.0f, -2.0f, 0.0f}));
    auto* system = coin->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(system->IsPlaying());
    ASSERT_FALSE(system->Particles().empty());
    EXPECT_EQ(system->Particles()[0].position, (engine::Vec3{3.0f, -2.0f, 0.0f}));
    EXPECT_EQ(played.Played().size(), 1u);
}

TEST_F(ParticleManagerTest, RestartAlwaysTakesTheFirstInstanceAndStartsItOver) {
    engine::GameObject* first = particles().PlayParticle(ePARTICLE::Smoke, {}, true, false);
    // Long enough for particles to exist, so the restart has something to clear.
    RunSeconds(0.3);
    auto* system = first->GetComponent<engine::ParticleSystem>();
    const size_t before = system->Particles().size();
    ASSERT_GT(before, 0u);
    // The instance is still active; without the restart flag this call would have added a second
    // one.
    EXPECT_EQ(particles().PlayParticle(ePARTICLE::Smoke, {1.0f, 1.0f, 0.0f}, true, false), first);
    EXPECT_EQ(Pool(ePARTICLE::Smoke).size(), 1u);
    // The old particles were cleared; only the new burst is there, at the new place.
    for (const engine::Particle& p : system->Particles()) {
        EXPECT_EQ(p.position, (engine::Vec3{1.0f, 1.0f, 0.0f}));
    }
}

TEST_F(ParticleManagerTest, GrownInstancesOfTheUiLayerStayOnTheUiLayer) {
    particles().PlayParticle(ePARTICLE::ClickMission, {}, false, true);
    // The first instance is still playing, so this call has to grow the pool, and the new instance
    // needs the same parent as the first.
    engine::GameObject* second = particles().PlayParticle(ePARTICLE::ClickMission, {}, false, true);
    EXPECT_EQ(second->Parent(), UIManager::Instance()->_uiParticleParent);
    EXPECT_EQ(Pool(ePARTICLE::ClickMission).size(), 2u);
}

TEST_F(ParticleManagerTest, AReloadEmptiesThePoolsUntilTheNextGameStart) {
    Touch();
    Touch();
    runtime->Scenes().ReloadActiveScene();
    Frame();
    EXPECT_TRUE(Pool(ePARTICLE::TouchEffect).empty());
    // An empty pool gives null and does not grow, because instances are made again only by Init.
    EXPECT_EQ(Touch(), nullptr);

    particles().Init();
    EXPECT_EQ(Pool(ePARTICLE::TouchEffect).size(), 1u);
    // Coin, touch and smoke hang under the manager; the click mission effect lives under the UI
    // parent and is not counted here.
    EXPECT_EQ(particles().Owner().Children().size(), 3u);
    EXPECT_EQ(Pool(ePARTICLE::ClickMission)[0]->Parent(), UIManager::Instance()->_uiParticleParent);
}

}  // namespace
