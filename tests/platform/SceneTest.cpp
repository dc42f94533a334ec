/*
 * Covers scene loading, the refusal of unknown scenes and building objects from templates.
 * Builders are registered by path as callbacks; a load runs its builder at the end of the frame,
 * after which the objects of the old scene are gone and kept roots live on with their children.
 * The tests follow objects across a load through Ref, which reads empty once its target is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "platform/PlatformTestSupport.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

using namespace platform;

namespace {
// A root object that survives scene loads, as the game's root does, with a timer running on it.
struct Root : Component {
    int ticks = 0;
    void onCreate() override {
        gameObject()->setKeepAcrossLoads();
        // Capturing this ties the callback to the component. The count must go on rising across
        // the load, which shows that a kept object's timers are kept too.
        scheduleRepeating("Tick", 0.1f, 0.1f, [this] { ++ticks; });
    }
};
} // namespace

TEST(Scenes, LoadHappensAtTheEndOfTheFrameAndKeepsKeptRootsWithTheirChildren) {
    Runtime rt(quietOptions());
    int builds = 0;
    Ref<Root> root;
    Ref<SceneObject> pooled, sceneThing;
    Lines log;
    registerScene("Scenes/SceneGame", [&] {
        ++builds;
        // The builder runs again on the reload, when the kept root is still alive. Without this
        // check a second root would be created beside it.
        if (!root) {
            SceneObject* r = createObject("BossManager");
            root = r->addComponent<Root>();
            pooled = createObject("ParticleMedalBurst", r);
        }
        SceneObject* s = createObject("Engine");
        s->addComponent<HookRecorder>(&log, "engine");
        s->addComponent<Plain>()->schedule("SpawnNewEnemy", 5.0f, [&] { log.push_back("spawned"); });
        sceneThing = s;
    });
    ASSERT_TRUE(rt.loadScene("Scenes/SceneGame"));
    rt.frame();
    EXPECT_EQ(builds, 1);
    // Copied now because the next build points sceneThing at the new engine.
    Ref<SceneObject> firstEngine = sceneThing;

    struct Reloader : Component {
        void onUpdate() override {
            // The object that asks for the load destroys itself in the same update; the load must
            // still go through.
            loadScene("Scenes/SceneGame");
            gameObject()->destroy();
        }
    };
    firstEngine->addComponent<Reloader>();
    rt.frame();
    // Still this frame's scene until the end of the frame; then the new one is built.
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(firstEngine);
    EXPECT_TRUE(sceneThing);
    EXPECT_TRUE(root && pooled);
    EXPECT_EQ(pooled->parent(), root->gameObject());
    for (int i = 0; i < 400; ++i)
        rt.frame();
    // The first engine's timer died with it; the new engine's fired once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "spawned"), 1);
    // More than 60 ticks of 0.1 s means over 6 s have run, enough for the new engine's 5 s timer.
    EXPECT_GT(root->ticks, 60);
    EXPECT_EQ(rt.activeScene(), "Scenes/SceneGame");
}

TEST(Scenes, UnknownScenesAreRefusedWithALogLine) {
    Runtime rt(quietOptions());
    EXPECT_FALSE(rt.loadScene("Scenes/Nowhere"));
    // back() on an empty vector is undefined, so the test ends here if nothing was logged.
    ASSERT_FALSE(rt.log().captured().empty());
    EXPECT_EQ(rt.log().captured().back().level, LogLevel::Error);
}

TEST(Scenes, TemplatesBuildUnderTheirParentWithTheirOwnName) {
    Runtime rt(quietOptions());
    registerTemplate("Prefabs/PrefabReward", [](SceneObject& root) {
        createObject("Image", &root);
        createObject("Text", &root);
    });
    SceneObject* holder = createObject("HolderReward");
    SceneObject* a = instantiate("Prefabs/PrefabReward", holder);
    SceneObject* b = instantiate("Prefabs/PrefabReward", holder);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(holder->childCount(), 2);
    // The instance is named after the last part of the template's path.
    EXPECT_EQ(a->name, "PrefabReward");
    // Sibling indices count from zero, so the second instance has 1.
    EXPECT_EQ(b->siblingIndex(), 1);
    EXPECT_NE(a->findChild("Image"), nullptr);
    EXPECT_NE(b->findChild("Text"), nullptr);
}
