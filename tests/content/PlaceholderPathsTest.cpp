#include <gtest/gtest.h>

#include "content/PlaceholderPaths.h"
#include "core/Misc.h"
#include "support/GameHarness.h"

// Only the pictures the game asks for are drawn: a path with a slip in it, even in a folder the artist
// knows, is a missing picture.
TEST(PlaceholderPaths, TheGamesPathsAreDeclaredAndSlipsAreNot) {
    struct Case {
        const char* path;
        bool declared;
    } cases[] = {
        {"UI/ui_gold", true},
        {"UI/tab_job_selected", true},
        {"UI/button_diamond_tab_selected", true},
        {"enemy/white_wolf", true},
        {"medal/medal_tortoise", true},
        {"skill/skill_mimicry", true},
        {"hero/hero_attack_2_3", true},
        {"equipment/katana", true},
        {"toys/toy_7", true},
        {"UI/ui_gol", false},
        {"UI/ui_gold_selected_selected", false},
        {"enemy/white_wolff", false},
        {"medal/medal_unicorn", false},
        {"hero/hero_fly_1", false},
        {"toys/toy_x", false},
        {"equipment/Katana", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceholderPaths::declared(c.path), c.declared) << c.path;
}

TEST(PlaceholderPaths, AMistypedPathInAGameGivesNoPictureAndTheErrorLine) {
    GameHarness game;
    game.boot();
    EXPECT_NE(Misc::GetSprite("UI/ui_gold"), nullptr);
    game.clearLog();
    EXPECT_EQ(Misc::GetSprite("UI/ui_gol"), nullptr);
    EXPECT_EQ(game.logCount("Misc.GetSprite NULL = 'UI/ui_gol'"), 1);
}
