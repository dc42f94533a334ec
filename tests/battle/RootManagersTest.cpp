/*
 * Loads the game scene in a runtime and checks the managers on its root object: their order, their
 * survival as a single set across a reload, and the fade that comes before a scene change. Results
 * are read from the static manager pointers, the root's components and the captured log, with time
 * advanced by hand in frames of 1/60 second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/BossManager.h"
#include "content/gamescene/SceneGame.h"
#include "core/TweenManager.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace {

// The root's managers, without a data folder: nothing is read or written.
class RootManagers : public ::testing::Test {
  protected:
    platform::Runtime runtime{options()};

    // Static because it runs in the initializer of runtime, while the fixture is still being
    // constructed.
    static platform::RuntimeOptions options() {
        platform::RuntimeOptions o;
        o.logToStderr = false;
        // logged() counts lines in this captured log.
        o.captureLog = true;
        o.language = platform::SystemLanguage::German;
        return o;
    }

    void SetUp() override { runtime.registerScene("Scenes/SceneGame", buildSceneGame); }

    BossManager* startGame() {
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(runtime.loadSceneNow("Scenes/SceneGame"));
        runtime.frame(1.0 / 60);
        return BossManager::sharedBossManager.get();
    }

    template <class T> static int count(const platform::SceneObject* o) {
        return static_cast<int>(o->getComponents<T>().size());
    }

    // Compares whole lines, so a message with anything added to it is not counted.
    int logged(const std::string& exact) const {
        int n = 0;
        for (const auto& l : platform::Log::lines())
            n += l.text == exact;
        return n;
    }
};

} // namespace

TEST_F(RootManagers, RootStartsTheTweenEngineThenTheLanguageManager) {
    BossManager* root = startGame();
    ASSERT_NE(root, nullptr);
    // Holds 1 for a tween manager and 2 for a language manager, in component order. Comparing with
    // {1, 2} also rules out duplicates: a second language manager would give {1, 2, 2}.
    std::vector<int> order;
    const auto& components = root->gameObject()->components();
    for (int i = 0; i < static_cast<int>(components.size()); ++i) {
        if (dynamic_cast<TweenManager*>(components[i].get())) order.push_back(1);
        if (dynamic_cast<LanguageManager*>(components[i].get())) order.push_back(2);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(TweenManager::SharedTweenManager.get(), root->gameObject()->getComponent<TweenManager>());
    // The device's language became active and stored before anything else started.
    EXPECT_EQ(LanguageManager::currentLanguage, LanguageManager::German);
    // The fallback of -1 tells a setting that was never stored from the expected 2.
    EXPECT_EQ(runtime.settings().getInt("bahasa", -1), 2);
    EXPECT_EQ(LanguageManager::GetStringUI("Diamond"), "Diamond");
}

TEST_F(RootManagers, ReloadKeepsOneSetOfManagers) {
    BossManager* root = startGame();
    ASSERT_TRUE(runtime.loadSceneNow("Scenes/SceneGame"));
    runtime.frame(1.0 / 60);
    EXPECT_EQ(BossManager::sharedBossManager.get(), root);
    EXPECT_EQ(count<TweenManager>(root->gameObject()), 1);
    EXPECT_EQ(count<LanguageManager>(root->gameObject()), 1);
    EXPECT_EQ(TweenManager::SharedTweenManager.get(), root->gameObject()->getComponent<TweenManager>());
    EXPECT_EQ(LanguageManager::GetStringUI("Gold"), "Gold");
}

TEST_F(RootManagers, ChangeSceneFadesTheOverlayInThenLoads) {
    BossManager* root = startGame();
    platform::SceneObject* overlay = root->gameObject()->findChild("BlackScreen");
    ASSERT_NE(overlay, nullptr);
    auto* image = overlay->getComponent<platform::Image>();
    ASSERT_NE(image, nullptr);
    // Starts half opaque so that the drop to 0 made by ChangeScene is visible.
    image->color.a = 0.5f;

    root->ChangeScene("Scenes/SceneGame");
    EXPECT_EQ(image->color.a, 0.0f);
    // Twelve frames are 0.2 seconds: the fade is under way and the start line is still logged
    // once, from startGame().
    for (int i = 0; i < 12; ++i)
        runtime.frame(1.0 / 60);
    EXPECT_GT(image->color.a, 0.0f);
    EXPECT_LT(image->color.a, 1.0f);
    EXPECT_EQ(logged("bossmanager start"), 1);
    // After 32 frames in all, about 0.53 seconds, the overlay is opaque and the second load has
    // happened.
    for (int i = 0; i < 20; ++i)
        runtime.frame(1.0 / 60);
    EXPECT_EQ(image->color.a, 1.0f);
    EXPECT_EQ(logged("bossmanager start"), 2) << "the scene was loaded again";
}
