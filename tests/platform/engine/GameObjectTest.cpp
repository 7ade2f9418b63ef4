#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "platform/engine/Image.h"

namespace {

using engine::GameObject;
using enginetest::EngineTest;
using enginetest::FRAME;
using enginetest::Probe;
using Lines = std::vector<std::string>;

class GameObjectTest : public EngineTest {};

TEST_F(GameObjectTest, AwakeAndOnEnableAtCreationStartBeforeTheFirstUpdate) {
    GameObject* object = Create("A");
    AddProbe(object, "a");
    EXPECT_EQ(journal.lines, (Lines{"a.Awake", "a.OnEnable"}));

    journal.Clear();
    runtime.Step(FRAME);
    EXPECT_EQ(journal.lines, (Lines{"a.Start", "a.Update"}));
    journal.Clear();
    runtime.Step(FRAME);
    EXPECT_EQ(journal.lines, (Lines{"a.Update"}));
}

TEST_F(GameObjectTest, UnderAnInactiveParentOnlyAwakeRunsUntilActivation) {
    GameObject* parent = Create("P");
    parent->SetActive(false);
    AddProbe(Create("C", parent), "c");
    EXPECT_EQ(journal.lines, (Lines{"c.Awake"}));

    journal.Clear();
    enginetest::StepFrames(runtime, 3);
    EXPECT_TRUE(journal.lines.empty());

    parent->SetActive(true);
    EXPECT_EQ(journal.lines, (Lines{"c.OnEnable"}));
    journal.Clear();
    runtime.Step(FRAME);
    EXPECT_EQ(journal.lines, (Lines{"c.Start", "c.Update"}));
}

TEST_F(GameObjectTest, EffectiveOnlyWhenItAndEveryParentIsActive) {
    struct Case {
        bool root, mid, leaf, leafEffective;
    };
    const Case cases[] = {
        {true, true, true, true},    {false, true, true, false},   {true, false, true, false},
        {true, true, false, false},  {false, false, true, false},  {false, true, false, false},
        {true, false, false, false}, {false, false, false, false},
    };
    for (const Case& c : cases) {
        enginetest::Journal j;
        engine::Runtime rt;
        GameObject* root = rt.CreateObject("root");
        GameObject* mid = rt.CreateObject("mid", root);
        GameObject* leaf = rt.CreateObject("leaf", mid);
        leaf->AddComponent<Probe>(j, "leaf");
        leaf->SetActive(c.leaf);
        mid->SetActive(c.mid);
        root->SetActive(c.root);
        SCOPED_TRACE(testing::Message() << c.root << c.mid << c.leaf);
        EXPECT_EQ(leaf->ActiveSelf(), c.leaf);
        EXPECT_EQ(leaf->ActiveInHierarchy(), c.leafEffective);
        EXPECT_EQ(leaf->GetComponent<Probe>()->IsEffective(), c.leafEffective);
        // Every disable answers an enable, so the balance says whether the component is enabled now.
        EXPECT_EQ(j.Count("leaf.OnEnable") - j.Count("leaf.OnDisable"), c.leafEffective ? 1 : 0);
    }
}

TEST_F(GameObjectTest, TogglingAParentReachesOnlyTheDescendantsItChanges) {
    GameObject* root = Create("root");
    GameObject* a = Create("a", root);
    GameObject* a1 = Create("a1", a);
    GameObject* b = Create("b", root);
    GameObject* b1 = Create("b1", b);
    AddProbe(root, "root");
    AddProbe(a, "a");
    AddProbe(a1, "a1");
    AddProbe(b, "b");
    AddProbe(b1, "b1");
    b->SetActive(false);
    journal.Clear();

    root->SetActive(false);
    EXPECT_EQ(journal.lines, (Lines{"root.OnDisable", "a.OnDisable", "a1.OnDisable"}));
    EXPECT_FALSE(a1->ActiveInHierarchy());
    EXPECT_TRUE(a1->ActiveSelf());

    journal.Clear();
    root->SetActive(false);
    EXPECT_TRUE(journal.lines.empty());

    root->SetActive(true);
    EXPECT_EQ(journal.lines, (Lines{"root.OnEnable", "a.OnEnable", "a1.OnEnable"}));
    EXPECT_FALSE(b1->ActiveInHierarchy());
}

TEST_F(GameObjectTest, ReactivatingFromOnDisableLeavesAConsistentTree) {
    GameObject* root = Create("root");
    GameObject* a = Create("a", root);
    GameObject* b = Create("b", root);
    bool reactivated = false;
    Probe* aProbe = AddProbe(a, "a");
    aProbe->onDisable = [&](Probe&) {
        if (!reactivated) {
            reactivated = true;
            root->SetActive(true);
        }
    };
    Probe* bProbe = AddProbe(b, "b");
    root->SetActive(false);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_TRUE(b->ActiveInHierarchy());
    EXPECT_TRUE(bProbe->IsEffective());
    EXPECT_EQ(journal.Count("a.OnEnable") - journal.Count("a.OnDisable"), 1);
    EXPECT_EQ(journal.Count("b.OnEnable") - journal.Count("b.OnDisable"), 1);
    aProbe->onDisable = nullptr;  // the runtime's teardown disables it again, after this test's locals
}

TEST_F(GameObjectTest, MovingUnderAnotherParentTakesItsEffectiveState) {
    struct Case {
        bool fromActive, toActive;
        Lines expected;
    };
    const Case cases[] = {
        {true, false, {"x.OnDisable"}},
        {false, true, {"x.OnEnable"}},
        {true, true, {}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        enginetest::Journal j;
        engine::Runtime rt;
        GameObject* from = rt.CreateObject("from");
        GameObject* to = rt.CreateObject("to");
        GameObject* x = rt.CreateObject("x", from);
        x->AddComponent<Probe>(j, "x");
        from->SetActive(c.fromActive);
        to->SetActive(c.toActive);
        j.Clear();
        x->SetParent(to);
        EXPECT_EQ(j.lines, c.expected) << c.fromActive << " -> " << c.toActive;
        EXPECT_EQ(x->Parent(), to);
        EXPECT_EQ(x->ActiveInHierarchy(), c.toActive);
        EXPECT_TRUE(from->Children().empty());
    }
}

TEST_F(GameObjectTest, SetParentRefusesToMakeACycle) {
    GameObject* a = Create("a");
    GameObject* b = Create("b", a);
    GameObject* c = Create("c", b);
    a->SetParent(c);
    a->SetParent(a);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(c->Parent(), b);
    EXPECT_EQ(runtime.Find("a/b/c"), c);
}

TEST_F(GameObjectTest, ADisabledComponentGetsNoStartOrUpdateUntilEnabled) {
    GameObject* object = Create("A");
    Probe* probe = AddProbe(object, "a");
    probe->SetEnabled(false);
    enginetest::StepFrames(runtime, 2);
    EXPECT_EQ(journal.lines, (Lines{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    EXPECT_FALSE(probe->IsEffective());

    journal.Clear();
    probe->SetEnabled(true);
    runtime.Step(FRAME);
    EXPECT_EQ(journal.lines, (Lines{"a.OnEnable", "a.Start", "a.Update"}));
}

// Hidden screens wait for their first sight: switched on and off between frames, a component starts only
// in a frame where it is on, and only once however often it was toggled.
TEST_F(GameObjectTest, AComponentToggledBetweenFramesStartsOnceWhenAFrameFindsItOn) {
    GameObject* parent = Create("P");
    parent->SetActive(false);
    AddProbe(Create("C", parent), "c");
    parent->SetActive(true);
    parent->SetActive(false);
    runtime.Step(FRAME);
    EXPECT_EQ(journal.lines, (Lines{"c.Awake", "c.OnEnable", "c.OnDisable"}));

    journal.Clear();
    parent->SetActive(true);
    parent->SetActive(false);
    parent->SetActive(true);
    runtime.Step(FRAME);
    parent->SetActive(false);
    parent->SetActive(true);
    runtime.Step(FRAME);
    EXPECT_EQ(journal.lines, (Lines{"c.OnEnable", "c.OnDisable", "c.OnEnable", "c.Start", "c.Update",
                                    "c.OnDisable", "c.OnEnable", "c.Update"}));
}
TEST_F(GameObjectTest, DestructionWaitsForTheEndOfTheFrame) {
    GameObject* a = Create("A");
    GameObject* a1 = Create("A1", a);
    GameObject* b = Create("B");
    AddProbe(a, "a");
    AddProbe(a1, "a1");
    Probe* killer = AddProbe(b, "b");
    runtime.Step(FRAME);
    journal.Clear();
    bool seenDuringFrame = false;
    killer->onUpdate = [&](Probe&) {
        a->Destroy();
        seenDuringFrame = !runtime.Roots().empty() && runtime.Roots()[0].get() == a && a->IsDestroyPending();
        EXPECT_EQ(runtime.Find("A"), nullptr);
        EXPECT_EQ(runtime.Find("//A1"), nullptr);
    };
    runtime.Step(FRAME);

    EXPECT_TRUE(seenDuringFrame);
    EXPECT_EQ(journal.Count("a.OnDestroy"), 1);
    EXPECT_EQ(journal.Count("a1.OnDestroy"), 1);
    for (const char* tag : {"a", "a1"}) {
        const std::string name(tag);
        const auto disable = std::find(journal.lines.begin(), journal.lines.end(), name + ".OnDisable");
        const auto destroy = std::find(journal.lines.begin(), journal.lines.end(), name + ".OnDestroy");
        EXPECT_LT(disable, destroy) << tag;
    }
    ASSERT_EQ(runtime.Roots().size(), 1u);
    EXPECT_EQ(runtime.Roots()[0].get(), b);
}

TEST_F(GameObjectTest, DestroyingAParentAndItsChildInOneFrameEndsEachOnce) {
    for (const bool parentFirst : {true, false}) {
        enginetest::Journal j;
        engine::Runtime rt;
        GameObject* parent = rt.CreateObject("parent");
        GameObject* child = rt.CreateObject("child", parent);
        GameObject* grandchild = rt.CreateObject("grandchild", child);
        parent->AddComponent<Probe>(j, "parent");
        child->AddComponent<Probe>(j, "child");
        grandchild->AddComponent<Probe>(j, "grandchild");
        if (parentFirst) {
            parent->Destroy();
            grandchild->Destroy();
        } else {
            grandchild->Destroy();
            parent->Destroy();
        }
        rt.Step(FRAME);
        SCOPED_TRACE(parentFirst ? "parent first" : "child first");
        EXPECT_EQ(j.Count("parent.OnDestroy"), 1);
        EXPECT_EQ(j.Count("child.OnDestroy"), 1);
        EXPECT_EQ(j.Count("grandchild.OnDestroy"), 1);
        EXPECT_TRUE(rt.Roots().empty());
    }
}

TEST_F(GameObjectTest, OnDestroyMayDestroyASiblingThatDiesWithTheSameParent) {
    GameObject* parent = Create("parent");
    GameObject* first = Create("first", parent);
    GameObject* second = Create("second", parent);
    AddProbe(second, "second");
    AddProbe(first, "first")->onDestroy = [&](Probe&) { second->Destroy(); };
    parent->Destroy();
    runtime.Step(FRAME);
    runtime.Step(FRAME);
    EXPECT_EQ(journal.Count("first.OnDestroy"), 1);
    EXPECT_EQ(journal.Count("second.OnDestroy"), 1);
    EXPECT_TRUE(runtime.Roots().empty());
}

TEST_F(GameObjectTest, AnObjectWaitingForDestructionGetsNoMoreUpdates) {
    GameObject* a = Create("A");
    GameObject* b = Create("B");
    Probe* a1 = AddProbe(a, "a1");
    AddProbe(a, "a2");
    AddProbe(b, "b");
    runtime.Step(FRAME);
    journal.Clear();

    // a1 ends its own object and a later one; neither runs further Update calls this frame.
    a1->onUpdate = [&](Probe&) {
        a->Destroy();
        b->Destroy();
    };
    runtime.Step(FRAME);
    EXPECT_EQ(journal.Count("a1.Update"), 1);
    EXPECT_EQ(journal.Count("a2.Update"), 0);
    EXPECT_EQ(journal.Count("b.Update"), 0);
    EXPECT_EQ(journal.Count("a2.OnDestroy"), 1);
    EXPECT_EQ(journal.Count("b.OnDestroy"), 1);
    EXPECT_TRUE(runtime.Roots().empty());
}

TEST_F(GameObjectTest, EveryComponentUpdatesOnceAFrameWhileTheTreeIsRearranged) {
    struct Case {
        const char* name;
        const char* mover;
        std::function<void(std::map<std::string, GameObject*>&)> move;
    };
    const Case cases[] = {
        {"a later root is moved to the front", "A", [](auto& o) { o["C"]->SetAsFirstSibling(); }},
        {"the mover moves itself to the back", "A", [](auto& o) { o["A"]->SetAsLastSibling(); }},
        {"an earlier root moves under a later one", "B", [](auto& o) { o["A"]->SetParent(o["C"]); }},
        {"a later root moves under the mover", "A", [](auto& o) { o["C"]->SetParent(o["A"]); }},
        {"a child moves to the scene root", "A", [](auto& o) { o["D"]->SetParent(nullptr); }},
        {"the mover moves under a later root", "A", [](auto& o) { o["A"]->SetParent(o["D"]); }},
    };
    for (const Case& c : cases) {
        enginetest::Journal j;
        engine::Runtime rt;
        std::map<std::string, GameObject*> objects;
        objects["A"] = rt.CreateObject("A");
        objects["B"] = rt.CreateObject("B");
        objects["C"] = rt.CreateObject("C");
        objects["D"] = rt.CreateObject("D", objects["C"]);
        std::map<std::string, Probe*> probes;
        for (auto& [name, object] : objects) {
            probes[name] = object->AddComponent<Probe>(j, name);
        }
        bool moved = false;
        probes[c.mover]->onUpdate = [&](Probe&) {
            if (!moved) {
                moved = true;
                c.move(objects);
            }
        };
        rt.Step(FRAME);
        for (auto& [name, probe] : probes) {
            EXPECT_EQ(probe->updates, 1) << c.name << ": " << name;
        }
    }
}

TEST_F(GameObjectTest, UpdatesReachComponentsWhereverTheyMoveAndWhenTheyAskAgain) {
    // A quiet tree, like most of the UI: nothing below it wants Update at first.
    GameObject* quiet = Create("quiet");
    GameObject* deep = Create("deep", Create("mid", quiet));
    Probe* idle = AddProbe(Create("idle", deep), "idle");
    idle->WantsUpdate(false);
    GameObject* moverObject = Create("mover");
    Probe* mover = AddProbe(moverObject, "mover");
    Probe* doomed = AddProbe(Create("doomed", deep), "doomed");

    struct Step {
        const char* what;
        std::function<void()> act;
        int idleUpdates, moverUpdates;
    };
    const Step steps[] = {
        {"at first", [] {}, 0, 1},
        {"moved deep into the quiet tree", [&] { moverObject->SetParent(deep); }, 0, 1},
        {"a sibling updater destroyed", [&] { doomed->Owner().Destroy(); }, 0, 1},
        {"the idle one asks for Update", [&] { idle->WantsUpdate(true); }, 1, 1},
        {"the mover stops asking", [&] { mover->WantsUpdate(false); }, 1, 0},
        {"the mover asks again and moves out",
         [&] {
             mover->WantsUpdate(true);
             moverObject->SetParent(nullptr);
         },
         1, 1},
        {"the idle one stops asking", [&] { idle->WantsUpdate(false); }, 0, 1},
        {"a new updater deep in the quiet tree", [&] { AddProbe(Create("late", deep), "late"); }, 0, 1},
    };
    for (const Step& step : steps) {
        step.act();
        runtime.Step(FRAME);
        const int idleBefore = idle->updates;
        const int moverBefore = mover->updates;
        runtime.Step(FRAME);
        EXPECT_EQ(idle->updates - idleBefore, step.idleUpdates) << step.what;
        EXPECT_EQ(mover->updates - moverBefore, step.moverUpdates) << step.what;
    }
    journal.Clear();
    runtime.Step(FRAME);
    EXPECT_EQ(journal.Count("late.Update"), 1);
}

// The frame keeps its list of who updates while nothing changes it; every change that adds an updater
// back or reorders the tree shows in the next frame's updates, in scene order.
TEST_F(GameObjectTest, TheUpdateOrderFollowsEveryChangeOfTheTree) {
    GameObject* a = Create("a");
    GameObject* b = Create("b");
    GameObject* panel = Create("panel");
    GameObject* c = Create("c", panel);
    GameObject* d = Create("d", panel);
    AddProbe(a, "a");
    AddProbe(b, "b");
    Probe* cProbe = AddProbe(c, "c");
    AddProbe(d, "d");
    runtime.Step(FRAME);

    // Each step also reorders the roots at times, so that the list is made again while something is
    // hidden or switched off, and must take it back when it returns.
    struct Step {
        const char* what;
        std::function<void()> act;
        Lines updates;
    };
    const Step steps[] = {
        {"nothing changed", [] {}, {"a.Update", "b.Update", "c.Update", "d.Update"}},
        {"d first in the panel",
         [&] { d->SetAsFirstSibling(); },
         {"a.Update", "b.Update", "d.Update", "c.Update"}},
        {"c first again", [&] { c->SetAsFirstSibling(); }, {"a.Update", "b.Update", "c.Update", "d.Update"}},
        {"the panel hidden, b first",
         [&] {
             panel->SetActive(false);
             b->SetAsFirstSibling();
         },
         {"b.Update", "a.Update"}},
        {"the panel shown",
         [&] { panel->SetActive(true); },
         {"b.Update", "a.Update", "c.Update", "d.Update"}},
        {"c switched off, a first",
         [&] {
             cProbe->SetEnabled(false);
             a->SetAsFirstSibling();
         },
         {"a.Update", "b.Update", "d.Update"}},
        {"c switched on",
         [&] { cProbe->SetEnabled(true); },
         {"a.Update", "b.Update", "c.Update", "d.Update"}},
        {"c moved under b", [&] { c->SetParent(b); }, {"a.Update", "b.Update", "c.Update", "d.Update"}},
        {"b destroyed with c", [&] { b->Destroy(); }, {"a.Update", "d.Update"}},
    };
    for (const Step& step : steps) {
        step.act();
        runtime.Step(FRAME);  // a destruction takes effect at the end of this frame
        journal.Clear();
        runtime.Step(FRAME);
        Lines updates;
        for (const std::string& line : journal.lines) {
            if (line.ends_with(".Update")) {
                updates.push_back(line);
            }
        }
        EXPECT_EQ(updates, step.updates) << step.what;
    }
}

TEST_F(GameObjectTest, AComponentAddedInOnEnableIsEnabledOnceAndStartsWithTheOthers) {
    GameObject* object = Create("A");
    object->SetActive(false);
    Probe* first = AddProbe(object, "first");
    first->onEnable = [&](Probe&) {
        if (object->Components().size() == 1) {
            AddProbe(object, "added");
        }
    };
    journal.Clear();
    object->SetActive(true);
    EXPECT_EQ(journal.lines, (Lines{"first.OnEnable", "added.Awake", "added.OnEnable"}));

    journal.Clear();
    runtime.Step(FRAME);
    EXPECT_EQ(journal.lines, (Lines{"first.Start", "added.Start", "first.Update", "added.Update"}));
}

TEST_F(GameObjectTest, AComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    GameObject* spawner = Create("spawner");
    GameObject* target = Create("target");
    Probe* added = nullptr;
    AddProbe(spawner, "spawner")->onUpdate = [&](Probe&) {
        if (added == nullptr) {
            added = AddProbe(target, "added");
        }
    };
    runtime.Step(FRAME);
    EXPECT_EQ(journal.lines, (Lines{"spawner.Awake", "spawner.OnEnable", "spawner.Start", "spawner.Update",
                                    "added.Awake", "added.OnEnable"}));
    journal.Clear();
    runtime.Step(FRAME);
    EXPECT_EQ(journal.lines, (Lines{"added.Start", "spawner.Update", "added.Update"}));
}

TEST_F(GameObjectTest, FindByPathAndByName) {
    std::map<std::string, GameObject*> o;
    o["menu"] = Create("MainMenuUI");
    o["panel"] = Create("PanelMenu", o["menu"]);
    o["santa"] = Create("btn_santa", o["panel"]);
    o["panelItem"] = Create("Item", o["panel"]);
    o["panelItem"]->SetActive(false);
    o["hidden"] = Create("Hidden", o["menu"]);
    o["hiddenItem"] = Create("Item", o["hidden"]);
    o["hidden"]->SetActive(false);
    o["world"] = Create("World");
    o["deep"] = Create("Deep", o["world"]);
    o["deepItem"] = Create("Item", o["deep"]);
    o["worldItem"] = Create("Item", o["world"]);
    o["none"] = nullptr;

    const std::pair<const char*, const char*> cases[] = {
        {"MainMenuUI/PanelMenu/btn_santa", "santa"},
        {"MainMenuUI/PanelMenu", "panel"},
        {"MainMenuUI", "menu"},
        {"MainMenuUI/PanelMenu/Item", "panelItem"},  // a path reaches inactive objects
        {"MainMenuUI/Hidden/Item", "hiddenItem"},
        {"MainMenuUI/Nope", "none"},
        {"Nope/PanelMenu", "none"},
        {"PanelMenu", "none"},  // paths start at the scene roots
        {"", "none"},
        {"//btn_santa", "santa"},
        {"//Item", "deepItem"},  // the first effective one in scene order
        {"//Hidden", "none"},
        {"//Missing", "none"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(runtime.Find(path), o[expected]) << path;
    }
}

TEST_F(GameObjectTest, FindFollowsRenamesAndSkipsObjectsAboutToBeDestroyed) {
    GameObject* root = Create("Root");
    GameObject* child = Create("Child", root);
    child->SetName("Renamed");
    EXPECT_EQ(runtime.Find("Root/Child"), nullptr);
    EXPECT_EQ(runtime.Find("Root/Renamed"), child);

    GameObject* twin = Create("Renamed", root);
    child->Destroy();
    EXPECT_EQ(runtime.Find("Root/Renamed"), twin);
    EXPECT_EQ(runtime.Find("//Renamed"), twin);
}

// The interface's drawing skips subtrees that hold no image or text: the counts follow the tree as
// elements are added, moved and destroyed.
TEST_F(GameObjectTest, ASubtreeKnowsWhetherItHoldsImagesOrTexts) {
    GameObject* panel = Create("panel");
    GameObject* row = Create("row", panel);
    GameObject* other = Create("other");
    EXPECT_FALSE(panel->HasGraphicsBelow());

    GameObject* icon = Create("icon", row);
    icon->AddComponent<engine::Image>();
    EXPECT_EQ(icon->GraphicCount(), 1);
    EXPECT_TRUE(panel->HasGraphicsBelow());
    EXPECT_EQ(row->GraphicCount(), 0);

    icon->SetParent(other);
    EXPECT_FALSE(panel->HasGraphicsBelow());
    EXPECT_TRUE(other->HasGraphicsBelow());

    icon->SetParent(row);
    other->Destroy();
    runtime.Step(FRAME);
    EXPECT_TRUE(panel->HasGraphicsBelow());
    icon->Destroy();
    runtime.Step(FRAME);
    EXPECT_FALSE(panel->HasGraphicsBelow());
}

}  // namespace
