/*
 * Boots the whole game and checks the decoration of its scene: shadows that show their figure's
 * sprite, a field and canvas scaled to the screen, and a frame counter that draws only while
 * active. Each test has a harness of its own, steps it, and reads objects found by name.
 */
#include <gtest/gtest.h>
#include <string>
#include "core/ScalerHolderGame.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/ui/Canvas.h"
#include "support/GameHarness.h"

using platform::SceneObject;

namespace {

// Null stands for a missing object, renderer or sprite alike, so the result of findChild can be
// passed in unchecked.
platform::Sprite* spriteOf(const SceneObject* object) {
    const auto* renderer = object ? object->getComponent<platform::SpriteRenderer>() : nullptr;
    return renderer ? renderer->sprite : nullptr;
}

// The shadows of the battle show what their figure shows, frame after frame of its animation.
TEST(SceneDecor, ShadowsFollowTheHeroineAndTheMonsters) {
    GameHarness game;
    game.boot();
    ASSERT_TRUE(game.pickFirstMedal());
    game.runSeconds(2.5); // the first monster has walked in
    SceneObject* hero = game.find("Hero");
    ASSERT_NE(hero, nullptr);
    SceneObject* monster = nullptr;
    // Takes the first of the four numbered monsters that shows a sprite.
    for (int i = 1; i <= 4 && !monster; ++i) {
        SceneObject* e = game.find("EnemyPrefab_" + std::to_string(i));
        if (spriteOf(e)) monster = e;
    }
    ASSERT_NE(monster, nullptr);
    for (int frame = 0; frame < 40; ++frame) {
        game.step();
        SCOPED_TRACE("frame " + std::to_string(frame));
        ASSERT_NE(spriteOf(hero), nullptr);
        EXPECT_EQ(spriteOf(hero->findChild("Shadow")), spriteOf(hero));
        // The monster may vanish during the forty frames; the heroine is checked in each of them
        // regardless.
        if (monster->activeInHierarchy() && spriteOf(monster)) {
            EXPECT_EQ(spriteOf(monster->findChild("Shadow")), spriteOf(monster));
        }
    }
}

TEST(SceneDecor, TheBattleFieldAndTheCanvasFitTheScreen) {
    GameHarness game;
    game.boot();
    game.step();
    SceneObject* field = game.find("BattleField");
    ASSERT_NE(field, nullptr);
    // The default 540 x 960 window is a 16:9 phone.
    EXPECT_EQ(game.logCount("Player Ratio = 1.777778"), 1);
    // The screen ratio 960 / 540 over 1.6 gives a scale of about 1.111.
    EXPECT_NEAR(field->localScale().x, 1.7777778f / 1.6f, 1e-5f);
    EXPECT_NEAR(field->worldPosition().y, -0.4f, 1e-6f);

    SceneObject* canvas = game.find("Canvas");
    ASSERT_NE(canvas, nullptr);
    game.backend().setScreenSize(1536, 2048);
    field->getComponent<ScalerHolderGame>()->UpdateScreen = true;
    game.step();
    // 2048 / 1536 is 1.333, which over 1.6 would be 0.833, yet the scale stays at 1.
    EXPECT_EQ(field->localScale().x, 1.0f);
    EXPECT_EQ(canvas->getComponent<platform::CanvasScaler>()->matchWidthOrHeight, 1.0f);
}

TEST(SceneDecor, TheFrameCounterDrawsOnlyWhileShown) {
    GameHarness game;
    game.boot();
    game.runSeconds(1);
    // The counter starts inactive, hence the second argument of find.
    SceneObject* counter = game.find("TextFpsCounter", true);
    ASSERT_NE(counter, nullptr);
    EXPECT_FALSE(counter->activeInHierarchy());
    EXPECT_TRUE(game.runtime().guiLabels().empty());

    counter->setActive(true); // as the controller's hidden switch does
    game.step(30);
    ASSERT_EQ(game.runtime().guiLabels().size(), 1u);
    EXPECT_NE(game.runtime().guiLabels()[0].text.find(" ms ("), std::string::npos);
}

} // namespace
