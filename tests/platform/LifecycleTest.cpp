/*
 * Pins down when component hooks run and in which order. Recording components append a line per
 * hook to a list, and a test compares that list after changing activity, destroying objects,
 * loading scenes or running frames. Creation and enabling follow activation directly, while start
 * and update come from the frame and removal waits for its end. Small local components make
 * changes from inside a frame, where the order matters most.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/PlatformTestSupport.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

using namespace platform;

TEST(Lifecycle, AddToActiveObjectCreatesAndEnablesAtOnceAndStartsBeforeTheFirstUpdate) {
    Runtime rt(quietOptions());
    Lines log;
    SceneObject* o = createObject("A");
    o->addComponent<HookRecorder>(&log, "a");
    // Checked before any frame has run: adding alone triggers these two hooks, and start waits for
    // the frame.
    EXPECT_EQ(log, (Lines{"a:create", "a:enable"}));
    rt.frame();
    rt.frame();
    EXPECT_EQ(log, (Lines{"a:create", "a:enable", "a:start", "a:update", "a:update"}));
}

TEST(Lifecycle, AddToInactiveObjectWaitsForItsFirstActivation) {
    Runtime rt(quietOptions());
    Lines log;
    SceneObject* parent = createObject("Parent");
    SceneObject* child = createObject("Child", parent);
    // The child stays active itself; its parent alone keeps it from being created.
    parent->setActive(false);
    child->addComponent<HookRecorder>(&log, "c");
    rt.frame();
    rt.frame();
    EXPECT_TRUE(log.empty());
    parent->setActive(true);
    EXPECT_EQ(log, (Lines{"c:create", "c:enable"}));
    rt.frame();
    EXPECT_EQ(log, (Lines{"c:create", "c:enable", "c:start", "c:update"}));
}

TEST(Lifecycle, PerFrameStepOnlyWhileActiveAndEnabledAndStartRunsOnce) {
    Runtime rt(quietOptions());
    Lines log;
    SceneObject* parent = createObject("Parent");
    SceneObject* o = createObject("A", parent);
    auto* r = o->addComponent<HookRecorder>(&log, "a");
    rt.frame();
    // Create, enable and start are dropped here, so a second start would stand out in the final
    // comparison.
    log.clear();

    r->setEnabled(false);
    rt.frame();
    r->setEnabled(true);
    rt.frame();
    parent->setActive(false);
    rt.frame();
    o->setActive(false); // already inactive through the parent: no hook
    // The object was switched off itself in the meantime, so bringing back the parent gives no
    // enable and the next frame no update.
    parent->setActive(true);
    rt.frame();
    o->setActive(true);
    rt.frame();
    EXPECT_EQ(log, (Lines{"a:disable", "a:enable", "a:update", "a:disable", "a:enable", "a:update"}));
}

TEST(Lifecycle, DisabledAtAddIsCreatedButNotEnabledOrStarted) {
    Runtime rt(quietOptions());
    Lines log;
    SceneObject* o = createObject("A");
    o->setActive(false);
    auto* r = o->addComponent<HookRecorder>(&log, "a");
    r->setEnabled(false);
    // Activation creates the component although it is disabled; enabling and starting wait until
    // it is switched on.
    o->setActive(true);
    rt.frame();
    EXPECT_EQ(log, (Lines{"a:create"}));
    r->setEnabled(true);
    rt.frame();
    EXPECT_EQ(log, (Lines{"a:create", "a:enable", "a:start", "a:update"}));
}

TEST(Lifecycle, ComponentAddedDuringAFrameStartsInTheNextFrameBeforeItsFirstUpdate) {
    Runtime rt(quietOptions());
    Lines log;
    struct Spawner : Component {
        Lines* log;
        bool done = false;
        explicit Spawner(Lines* l) : log(l) {}
        void onUpdate() override {
            // Without the flag every frame would add another recorder.
            if (done) return;
            done = true;
            gameObject()->addComponent<HookRecorder>(log, "late");
        }
    };
    createObject("A")->addComponent<Spawner>(&log);
    // The recorder is added in the middle of the update pass and gets neither start nor update in
    // that same frame.
    rt.frame();
    EXPECT_EQ(log, (Lines{"late:create", "late:enable"}));
    rt.frame();
    EXPECT_EQ(log, (Lines{"late:create", "late:enable", "late:start", "late:update"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameWithDisableThenDestroy) {
    Runtime rt(quietOptions());
    Lines log;
    struct Killer : Component {
        Ref<SceneObject> victim;
        void onUpdate() override {
            // The reference is still empty in the first frame, so nothing is destroyed until the
            // test sets it.
            if (auto* v = victim.get()) v->destroy();
        }
    };
    // The killer steps before the victims; once destroyed they get no step of their own in that frame.
    auto* killer = createObject("Killer")->addComponent<Killer>();
    SceneObject* parent = createObject("Parent");
    SceneObject* child = createObject("Child", parent);
    parent->addComponent<HookRecorder>(&log, "p");
    child->addComponent<HookRecorder>(&log, "c");
    // Lets the victims start while the killer has no target, so that the next frame's log holds
    // only what destruction causes.
    rt.frame();
    log.clear();
    killer->victim = parent;
    Ref<SceneObject> childRef(child);
    rt.frame();
    EXPECT_FALSE(childRef);
    // Both objects are disabled, parent first, before either is destroyed. There is no update
    // line, because the killer steps ahead of them.
    EXPECT_EQ(log, (Lines{"p:disable", "c:disable", "p:destroy", "c:destroy"}));
    EXPECT_EQ(rt.findObject("Parent", true), nullptr);
}

TEST(Lifecycle, DestroyedObjectStaysInItsParentUntilTheEndOfTheFrame) {
    Runtime rt(quietOptions());
    SceneObject* parent = createObject("Parent");
    SceneObject* child = createObject("Child", parent);
    Ref<SceneObject> ref(child);
    child->destroy();
    // The reference and the search by name give up the child at once, while the parent's count
    // changes only when the frame removes it.
    EXPECT_FALSE(ref);
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(parent->findChild("Child"), nullptr);
    rt.frame();
    EXPECT_EQ(parent->childCount(), 0);
}

TEST(Lifecycle, BuilderComponentsAreCreatedAfterTheBuilderWiredThem) {
    Runtime rt(quietOptions());
    // The creation step looks for a child the builder adds after the component.
    struct FindsChild : Component {
        bool sawChild = false;
        // Would record false if the component were created as soon as the builder added it, since
        // the label does not exist yet at that point.
        void onCreate() override { sawChild = gameObject()->findChild("Label") != nullptr; }
    };
    FindsChild* seen = nullptr;
    registerTemplate("Prefabs/PrefabRow", [&](SceneObject& root) {
        seen = root.addComponent<FindsChild>();
        createObject("Label", &root);
    });
    SceneObject* row = instantiate("Prefabs/PrefabRow");
    ASSERT_NE(row, nullptr);
    // The new object takes the last part of the template's path as its name.
    EXPECT_EQ(row->name, "PrefabRow");
    EXPECT_TRUE(seen->created());
    EXPECT_TRUE(seen->sawChild);
    EXPECT_EQ(instantiate("Prefabs/Missing"), nullptr);
}

TEST(Lifecycle, BuilderObjectLeftInactiveIsCreatedAtItsFirstActivation) {
    Runtime rt(quietOptions());
    Lines log;
    SceneObject* popup = nullptr;
    registerScene("Scenes/Test", [&] {
        popup = createObject("Popup");
        popup->addComponent<HookRecorder>(&log, "popup");
        // The component is added while the popup is active, but creation waits for the end of the
        // builder, and by then the popup is inactive.
        popup->setActive(false);
        createObject("Shown")->addComponent<HookRecorder>(&log, "shown");
    });
    rt.loadSceneNow("Scenes/Test");
    // The popup was built first, so its missing lines come from being inactive, not from its place
    // in the order.
    EXPECT_EQ(log, (Lines{"shown:create", "shown:enable"}));
    popup->setActive(true);
    EXPECT_EQ(log, (Lines{"shown:create", "shown:enable", "popup:create", "popup:enable"}));
}

TEST(Lifecycle, PauseAndQuitReachTheComponents) {
    Runtime rt(quietOptions());
    Lines log;
    createObject("A")->addComponent<HookRecorder>(&log, "a");
    bool callback = false;
    rt.onQuit([&] { callback = true; });
    rt.frame();
    log.clear();
    // No frame runs between these calls, so the log holds the hooks alone, without updates.
    rt.setPaused(true);
    rt.setPaused(false);
    rt.runQuitHooks();
    rt.runQuitHooks(); // once only
    EXPECT_EQ(log, (Lines{"a:pause", "a:resume", "a:quit"}));
    EXPECT_TRUE(callback);
}

TEST(Lifecycle, RunStopsAfterTheGivenPlayTimeAndRunsTheQuitHooks) {
    Runtime rt(quietOptions());
    Lines log;
    createObject("A")->addComponent<HookRecorder>(&log, "a");
    // Half a second of play time is 30 frames at 60 per second.
    rt.run(0.5);
    EXPECT_EQ(rt.time().frameCount, 30);
    EXPECT_EQ(log.back(), "a:quit");
}

TEST(Lifecycle, QuitRequestEndsTheRunAtTheEndOfTheFrame) {
    Runtime rt(quietOptions());
    struct Quitter : Component {
        int frames = 0;
        void onUpdate() override {
            if (++frames == 3) App::quit();
        }
    };
    auto* q = createObject("A")->addComponent<Quitter>();
    // The run has no time limit here and ends only through the quit request made in the third
    // update.
    rt.run();
    EXPECT_EQ(q->frames, 3);
}

TEST(Lifecycle, DeactivatedBeforeItsFirstFrameStartsOnlyOnceActiveAgain) {
    Runtime rt(quietOptions());
    Lines log;
    SceneObject* o = createObject("EnemyPrefab");
    o->addComponent<HookRecorder>(&log, "e");
    o->setActive(false);
    // These frames must not start the component: it has been enabled once, but was switched off
    // before a frame reached it.
    rt.frame();
    rt.frame();
    EXPECT_EQ(log, (Lines{"e:create", "e:enable", "e:disable"}));
    o->setActive(true);
    // Each switch gives its own enable or disable line at once, yet a single start follows in the
    // next frame.
    o->setActive(false);
    o->setActive(true);
    rt.frame();
    EXPECT_EQ(log, (Lines{"e:create", "e:enable", "e:disable", "e:enable", "e:disable", "e:enable", "e:start",
                          "e:update"}));
}

// The per-frame pass sees what an earlier step of the same pass changed: a component disabled or
// destroyed there is skipped, one disabled and enabled again still runs, and after the destroyed ones are
// removed the rest keep their order, among many that have no step of their own.
TEST(Lifecycle, UpdatePassFollowsChangesMadeByEarlierStepsOfTheSameFrame) {
    struct Meddler : Component {
        // Has to be set before a frame runs, since calling an empty std::function throws.
        std::function<void()> step;
        void onUpdate() override { step(); }
    };
    Runtime rt(quietOptions());
    Lines log;
    // Created first so that its step runs before those of the objects it changes.
    auto* first = createObject("First")->addComponent<Meddler>();
    for (int i = 0; i < 150; ++i)
        createObject("Idle")->addComponent<Plain>();
    SceneObject* disabled = createObject("Disabled");
    disabled->addComponent<HookRecorder>(&log, "disabled");
    SceneObject* destroyed = createObject("Destroyed");
    destroyed->addComponent<HookRecorder>(&log, "destroyed");
    SceneObject* flicker = createObject("Flicker");
    flicker->addComponent<HookRecorder>(&log, "flicker");
    for (int i = 0; i < 150; ++i)
        createObject("Idle")->addComponent<Plain>();
    createObject("Last")->addComponent<HookRecorder>(&log, "last");
    // A step that does nothing for the frame in which the recorders start.
    first->step = [] {};
    rt.frame();
    log.clear();

    // Runs in the middle of the update pass. Deactivation logs its line at once, while the
    // destroyed object's lines follow at the end of the frame, after the last update.
    first->step = [&] {
        disabled->setActive(false);
        destroyed->destroy();
        flicker->setActive(false);
        flicker->setActive(true);
    };
    rt.frame();
    EXPECT_EQ(log, (Lines{"disabled:disable", "flicker:disable", "flicker:enable", "flicker:update",
                          "last:update", "destroyed:disable", "destroyed:destroy"}));

    log.clear();
    // The object is switched on before the pass reaches it, so it updates in the same frame, at
    // its old place ahead of Flicker. It started in the first frame and does not start again.
    first->step = [&] { disabled->setActive(true); };
    rt.frame();
    EXPECT_EQ(log, (Lines{"disabled:enable", "disabled:update", "flicker:update", "last:update"}));
}
