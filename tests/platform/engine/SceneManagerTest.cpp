/*
 * Loads scenes made by registered builder functions and checks which roots survive, in what order
 * callbacks come and when a load takes effect. A load requested between frames is done at once,
 * while one requested during a frame or from inside a builder waits for the end of a frame.
 * Objects marked with DontDestroyOnLoad stay, and the singleton slots held by the runtime decide
 * which copy of a manager remains. The fixture registers builders but loads nothing, so each test
 * starts without a scene.
 */
#include "platform/engine/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using enginetest::EngineTest;
using enginetest::FRAME;
using enginetest::Journal;
using enginetest::Probe;
using Lines = std::vector<std::string>;

// The game's registration scheme in miniature: the first instance of a type takes the slot and survives
// scene loads; a later copy destroys its own object but its creation code runs on.
template <class T>
class Singleton : public engine::Component {
public:
    // Looks in the slots of the runtime that is current at the time of the call. The result is
    // null before registration, after the instance is destroyed, and while another runtime without
    // such an instance is current.
    static T* Instance() { return Runtime::Current()->Singletons().Get<T>(); }

protected:
    // Returns true if this object holds the slot, also when it held it already. Otherwise its
    // owner is marked for destruction and false is returned, but the object still exists at that
    // point, so the caller's remaining code runs normally.
    bool RegisterSingleton() {
        engine::SingletonRegistry& slots = GetRuntime().Singletons();
        if (T* current = slots.Get<T>(); current != nullptr && current != this) {
            Owner().Destroy();
            return false;
        }
        // The cast is valid only if T is the class deriving from this template, as in Manager
        // deriving from Singleton<Manager>.
        slots.Set<T>(static_cast<T*>(this));
        Owner().DontDestroyOnLoad();
        return true;
    }
};

// A manager that counts what its creation code did, so a reload can be checked against the survivor.
class Manager : public Singleton<Manager> {
public:
    explicit Manager(Journal& journal) : _journal(journal) {}

    // Counts the Awake calls of all copies, but on the surviving instance: 1 after the first load
    // and 2 after a reload.
    int loads = 0;
    int gold = 0;

protected:
    void Awake() override {
        // Has to come before Instance() is used below. Afterwards the slot is filled either way,
        // by this object or by the earlier one, so the pointer is not null.
        const bool first = RegisterSingleton();
        _journal.Add(first ? "Manager registered" : "Manager duplicate");
        // Runs for the duplicate too, against the surviving instance: how a reload re-runs start-up.
        ++Instance()->loads;
    }
    void Start() override { _journal.Add("Manager.Start"); }
    void Update() override { _journal.Add("Manager.Update"); }
    void OnDestroy() override { _journal.Add("Manager.OnDestroy"); }

private:
    // The journal must outlive the manager, which still writes to it from OnDestroy.
    Journal& _journal;
};

class OtherManager : public Singleton<OtherManager> {
protected:
    void Awake() override { RegisterSingleton(); }
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        runtime.Scenes().RegisterBuilder("Main", [this](Runtime& rt) {
            GameObject* managers = rt.CreateObject("Managers");
            // Awake runs inside AddComponent, so a second manager is recognised while the builder
            // is still at work.
            managers->AddComponent<Manager>(journal);
            rt.CreateObject("Menu");
            GameObject* keep = rt.CreateObject("Keep");
            rt.CreateObject("KeepChild", keep);
            keep->AddComponent<Probe>(journal, "keep");
            rt.CreateObject("KeepChild2", keep)->DontDestroyOnLoad();  // marks the whole tree
            journal.Add("built Main");
        });
        runtime.Scenes().RegisterBuilder("Other", [this](Runtime& rt) {
            rt.CreateObject("OtherRoot");
            journal.Add("built Other");
        });
        // The number of roots is taken at the moment of the announcement, which shows whether
        // discarded objects are already gone by then.
        runtime.Scenes().sceneLoaded.AddListener([this](const std::string& name) {
            journal.Add("loaded " + name + " with " + std::to_string(runtime.Roots().size()) + " roots");
        });
    }

    std::vector<std::string> RootNames() const {
        std::vector<std::string> names;
        for (const auto& root : runtime.Roots()) {
            names.push_back(root->Name());
        }
        return names;
    }
};

TEST_F(SceneTest, LoadingBuildsTheSceneAndAnnouncesIt) {
    runtime.Scenes().LoadScene("Main");
    EXPECT_EQ(runtime.Scenes().ActiveScene(), "Main");
    EXPECT_EQ(RootNames(), (Lines{"Managers", "Menu", "Keep"}));
    EXPECT_EQ(journal.lines.back(), "loaded Main with 3 roots");
    EXPECT_EQ(journal.Count("loaded Main with 3 roots"), 1);
    ASSERT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance()->loads, 1);
}

TEST_F(SceneTest, AnUnknownSceneIsLoggedAndChangesNothing) {
    runtime.Scenes().LoadScene("Main");
    journal.Clear();
    runtime.Scenes().LoadScene("Nowhere");
    // Would carry out a load that had wrongly been left pending.
    runtime.Step(FRAME);
    EXPECT_EQ(runtime.Scenes().ActiveScene(), "Main");
    EXPECT_EQ(RootNames(), (Lines{"Managers", "Menu", "Keep"}));
    EXPECT_TRUE(log.Contains("no scene named 'Nowhere'"));
    EXPECT_EQ(journal.Count("loaded Nowhere with 3 roots"), 0);
}

TEST_F(SceneTest, LoadingAnotherSceneKeepsOnlyTheSurvivors) {
    runtime.Scenes().LoadScene("Main");
    runtime.Step(FRAME);
    Manager* manager = Manager::Instance();
    manager->gold = 1234;
    journal.Clear();

    runtime.Scenes().LoadScene("Other");
    // Menu was not marked and is gone. The survivors keep their order and the roots of the new
    // scene follow them.
    EXPECT_EQ(RootNames(), (Lines{"Managers", "Keep", "OtherRoot"}));
    EXPECT_EQ(runtime.Find("Keep/KeepChild")->Parent()->Name(), "Keep");
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(manager->gold, 1234);
    // The survivors' callbacks would show up here if the load had disabled, destroyed or woken
    // them again.
    EXPECT_EQ(journal.lines, (Lines{"built Other", "loaded Other with 3 roots"}));
}

TEST_F(SceneTest, ReloadDestroysDuplicatesAtCreationWhileTheirCreationCodeRuns) {
    runtime.Scenes().LoadScene("Main");
    runtime.Step(FRAME);
    Manager* manager = Manager::Instance();
    manager->gold = 77;
    GameObject* keep = runtime.Find("Keep");
    journal.Clear();

    runtime.Scenes().ReloadActiveScene();
    // The second manager is marked for destruction in its Awake, but its OnDestroy follows only
    // once the builder has finished, and still before the announcement. The four roots are the two
    // survivors, the new Menu and the new Keep.
    EXPECT_EQ(journal.lines, (Lines{"Manager duplicate", "keep.Awake", "keep.OnEnable", "built Main",
                                    "Manager.OnDestroy", "loaded Main with 4 roots"}));
    // The duplicate manager is gone before any frame sees it; a plain surviving object is built again.
    EXPECT_EQ(RootNames(), (Lines{"Managers", "Keep", "Menu", "Keep"}));
    // Two roots are now named Keep, and Find returns the earlier one, which is the survivor.
    EXPECT_EQ(runtime.Find("Keep"), keep);
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(manager->gold, 77);
    EXPECT_EQ(manager->loads, 2);

    journal.Clear();
    runtime.Step(FRAME);
    // The survivor had its Start in the frame before the reload, and the duplicate is destroyed
    // before it could get one.
    EXPECT_EQ(journal.Count("Manager.Start"), 0);
    EXPECT_EQ(journal.Count("Manager.Update"), 1);
}

TEST_F(SceneTest, UnloadingCopesWithOnDestroyEndingOtherObjects) {
    runtime.Scenes().LoadScene("Other");
    GameObject* first = runtime.CreateObject("first");
    GameObject* second = runtime.CreateObject("second");
    GameObject* secondChild = runtime.CreateObject("secondChild", second);
    secondChild->AddComponent<Probe>(journal, "secondChild");
    // Runs in the middle of unloading and destroys a child and its parent that the same unload has
    // to remove anyway. Each probe must still get exactly one OnDestroy.
    first->AddComponent<Probe>(journal, "first")->onDestroy = [&](Probe&) {
        secondChild->Destroy();
        second->Destroy();
    };
    journal.Clear();
    runtime.Scenes().LoadScene("Other");
    EXPECT_EQ(journal.Count("first.OnDestroy"), 1);
    EXPECT_EQ(journal.Count("secondChild.OnDestroy"), 1);
    EXPECT_EQ(RootNames(), (Lines{"OtherRoot"}));
    runtime.Step(FRAME);
    EXPECT_EQ(RootNames(), (Lines{"OtherRoot"}));
}

TEST_F(SceneTest, ALoadRequestedDuringAFrameHappensAtItsEndAfterItsDestructions) {
    runtime.Scenes().LoadScene("Main");
    runtime.Step(FRAME);
    GameObject* menu = runtime.Find("Menu");
    menu->AddComponent<Probe>(journal, "menu")->onUpdate = [&](Probe& self) {
        self.Owner().Destroy();
        runtime.Scenes().LoadScene("Other");
        // Inside a frame the request is only noted, so the old scene is still the active one.
        EXPECT_TRUE(runtime.Scenes().LoadPending());
        EXPECT_EQ(runtime.Scenes().ActiveScene(), "Main");
    };
    journal.Clear();
    runtime.Step(FRAME);
    // Only menu gets a Start, since the other two had theirs in the earlier step. Updates follow
    // the order of the roots, and keep is still updated although the load was requested before its
    // turn. The destruction of menu is complete before the new scene is built.
    EXPECT_EQ(journal.lines,
              (Lines{"menu.Start", "Manager.Update", "menu.Update", "keep.Update", "menu.OnDisable",
                     "menu.OnDestroy", "built Other", "loaded Other with 3 roots"}));
    EXPECT_FALSE(runtime.Scenes().LoadPending());
}

TEST_F(SceneTest, ALoadRequestedWhileBuildingWaitsForTheNextFrameEnd) {
    runtime.Scenes().RegisterBuilder("Chain", [this](Runtime& rt) {
        rt.CreateObject("ChainRoot");
        // Requested while Chain is still being built, so Chain is finished and becomes active
        // first. The next Step then ends by loading Other.
        rt.Scenes().LoadScene("Other");
        journal.Add("built Chain");
    });
    runtime.Scenes().LoadScene("Chain");
    EXPECT_EQ(runtime.Scenes().ActiveScene(), "Chain");
    EXPECT_EQ(RootNames(), (Lines{"ChainRoot"}));
    runtime.Step(FRAME);
    EXPECT_EQ(runtime.Scenes().ActiveScene(), "Other");
    EXPECT_EQ(RootNames(), (Lines{"OtherRoot"}));
}

TEST_F(SceneTest, SingletonSlotsAreEmptyUntilRegistrationAndBelongToTheRuntime) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    runtime.Scenes().LoadScene("Main");
    EXPECT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(OtherManager::Instance(), nullptr);
    {
        // A new runtime becomes the current one, with empty slots of its own. When it goes out of
        // scope the fixture's runtime is current again, and its Manager is still registered.
        Runtime fresh;
        EXPECT_EQ(Manager::Instance(), nullptr);
        fresh.CreateObject("other")->AddComponent<OtherManager>();
        EXPECT_NE(OtherManager::Instance(), nullptr);
    }
    EXPECT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(OtherManager::Instance(), nullptr);
}

TEST_F(SceneTest, ADestroyedSingletonEmptiesItsSlot) {
    runtime.Scenes().LoadScene("Main");
    runtime.Find("Managers")->Destroy();
    // Destroy takes effect within this frame, and the slot must then be null instead of pointing
    // to a dead object.
    runtime.Step(FRAME);
    EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
