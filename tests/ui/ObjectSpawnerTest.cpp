// The fixed-size rotating pool.
#include "UiFixture.h"
#include "ui/ObjectSpawner.h"
#include "ui/PoolingObject.h"

namespace {

// Fills a spawner from a registered template and pulls objects from it to check the order in which
// the pool hands them out. The pool never grows: a pull gives the object at the current index if
// it is inactive, and otherwise nothing. Objects return to the pool by being deactivated, and a
// scene load empties it until Init runs again.
constexpr const char* TEMPLATE = "Test/Pooled";

// Counts its Init calls, so a test can tell that the spawner initialized each copy exactly once.
class Pooled : public PoolingObject {
public:
    void Init(ObjectSpawner* spawner) override {
        PoolingObject::Init(spawner);
        ++inits;
    }
    int inits = 0;
};

class ObjectSpawnerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        StartGame();
        runtime->GetResources().Register(TEMPLATE, [](engine::Runtime& rt, engine::GameObject* parent) {
            engine::GameObject* object = rt.CreateObject("pooled", parent);
            object->AddComponent<Pooled>();
            return object;
        });
    }

    // The template and the count must be set before Init, which makes the copies from them.
    ObjectSpawner* MakeSpawner(int maxCount, bool survivesLoads = false) {
        engine::GameObject* object = runtime->CreateObject("spawner");
        if (survivesLoads) {
            object->DontDestroyOnLoad();
        }
        auto* spawner = object->AddComponent<ObjectSpawner>();
        spawner->_template = TEMPLATE;
        spawner->_maxCount = maxCount;
        spawner->Init();
        return spawner;
    }
};

TEST_F(ObjectSpawnerTest, InitMakesInactiveCopiesThatKnowTheirSpawner) {
    ObjectSpawner* spawner = MakeSpawner(3);
    ASSERT_EQ(spawner->Objects().size(), 3u);
    for (PoolingObject* pooled : spawner->Objects()) {
        EXPECT_FALSE(pooled->Owner().ActiveSelf());
        EXPECT_EQ(pooled->Owner().Parent(), &spawner->Owner());
        EXPECT_EQ(pooled->Spawner(), spawner);
        // The cast holds because the registered template adds a Pooled to its object.
        EXPECT_EQ(static_cast<Pooled*>(pooled)->inits, 1);
    }
}

TEST_F(ObjectSpawnerTest, AnExhaustedPoolGivesNothingAndTheNextPullContinuesInTurn) {
    ObjectSpawner* spawner = MakeSpawner(3);
    const auto& objects = spawner->Objects();
    EXPECT_EQ(spawner->PullObj({1.0f, 2.0f, 3.0f}), objects[0]);
    EXPECT_EQ(objects[0]->GetTransform().Position(), (engine::Vec3{1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(objects[0]->Owner().ActiveSelf());
    EXPECT_EQ(spawner->PullObj({}), objects[1]);
    EXPECT_EQ(spawner->PullObj({}), objects[2]);
    // Three pulls brought the index round to 0 again, and objects[0] is still active.
    EXPECT_EQ(spawner->PullObj({}), nullptr);

    // A free object further on is not taken: the pool waits for the one whose turn it is.
    objects[1]->Owner().SetActive(false);
    EXPECT_EQ(spawner->PullObj({}), nullptr);
    objects[0]->Owner().SetActive(false);
    EXPECT_EQ(spawner->PullObj({}), objects[0]);
    EXPECT_EQ(spawner->PullObj({}), objects[1]);
    // After the full round, objects 0 and 1 were pulled again, so the next turn is that of index
    // 2.
    EXPECT_EQ(spawner->CurrentIndex(), 2);
}

TEST_F(ObjectSpawnerTest, AnEmptyPoolGivesNothing) {
    EXPECT_EQ(MakeSpawner(0)->PullObj({}), nullptr);
}

TEST_F(ObjectSpawnerTest, ASceneLoadDropsThePoolOfASurvivingSpawner) {
    ObjectSpawner* spawner = MakeSpawner(3, true);
    spawner->PullObj({});
    runtime->Scenes().ReloadActiveScene();
    // The list is empty right after the load, while the copies themselves are checked as gone a
    // frame later.
    EXPECT_TRUE(spawner->Objects().empty());
    EXPECT_EQ(spawner->PullObj({}), nullptr);
    Frame();
    EXPECT_TRUE(spawner->Owner().Children().empty());

    spawner->Init();
    EXPECT_EQ(spawner->Objects().size(), 3u);
    // The earlier pull had moved the index on; a new Init starts again at the first object.
    EXPECT_EQ(spawner->CurrentIndex(), 0);
}

}  // namespace
