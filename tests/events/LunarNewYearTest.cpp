/*
 * Boots the battle fixture on chosen dates and checks the event's decoration, ornament swing,
 * lanterns and medal drop against what the scene, log and player data then show. Each test goes
 * through bootOn, which sets the clock before booting and then caches the manager pointer the
 * assertions use. Time moves only when a test runs the game on, so checks after a delay depend on
 * the sum of the earlier runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/ControllerFixture.h"
#include "data/MedalKinds.h"
#include "events/LunarNewYearManager.h"
#include "platform/Image.h"
#include "platform/ui/DrawList.h"

namespace {

class LunarNewYearTest : public ControllerFixture {
  protected:
    LunarNewYearManager* m = nullptr;

    // The date goes into the clock before the boot so that the manager already starts on it.
    // Current and highest stage are set together, which keeps the saved progress consistent.
    void bootOn(const std::string& date, int stage = 1) {
        clock = date;
        bootPastStart([&](PlayerDatabase& r) {
            r.playerCurrentStage = stage;
            r.achievementHighestStage = stage;
        });
        // Fetched again after every boot, because tests with a case table boot repeatedly and a
        // pointer from an earlier boot must not be reused.
        m = LunarNewYearManager::sharedLunarNewYearManager.get();
        ASSERT_NE(m, nullptr);
    }
    int medals(int rolls) {
        int n = 0;
        for (int i = 0; i < rolls; ++i)
            n += m->canPlayerGetEventPigMedal() ? 1 : 0;
        return n;
    }
    // Searches by name, so the medal's position in the array doesn't matter. A player who has no
    // such entry counts as zero.
    int pigs() const {
        const std::string name = MedalEventPig().nama;
        for (const Medal& medal : pdb->ArrayMedal)
            if (medal.nama == name) return medal.stack;
        return 0;
    }
};

} // namespace

// The third case repeats the first one's day and month a year later, so the year has to take part
// in the check. The constructor's log line is expected in every case, also on days when the
// decoration is hidden.
TEST_F(LunarNewYearTest, TheDecorationShowsInItsDaysOnly) {
    struct Case {
        const char* date;
        bool shows;
    } cases[] = {
        {"2019-01-29 10:00:00", true}, {"2019-02-01 10:00:00", false}, {"2020-01-29 10:00:00", false}};
    for (const Case& c : cases) {
        bootOn(c.date);
        EXPECT_EQ(m->HolderLunarDecoration->activeSelf(), c.shows) << c.date;
        EXPECT_TRUE(g->logContains("constructor LunarNewYear manager"));
    }
}

TEST_F(LunarNewYearTest, TheDecorationHangsBehindTheBattleAndOverItsBackground) {
    bootOn("2019-01-29 10:00:00");
    // Climbs the parent chain and counts the holder itself as a match, so nested ornaments and
    // lanterns are recognised at any depth.
    const auto under = [](const platform::SceneObject* o, const platform::SceneObject* holder) {
        for (; o; o = o->parent())
            if (o == holder) return true;
        return false;
    };
    const std::vector<platform::DrawItem> items = platform::DrawList::build(g->runtime());
    // Minimums start one past the end, so any real index replaces them and an untouched value of
    // first shows that no decoration was drawn.
    size_t first = items.size(), last = 0, backgrounds = 0, figures = items.size();
    for (size_t i = 0; i < items.size(); ++i) {
        const platform::SceneObject* o = items[i].object;
        if (under(o, m->HolderLunarDecoration.get())) {
            first = std::min(first, i);
            last = i;
        } else if (o->name.rfind("Background_", 0) == 0) {
            backgrounds = i;
        } else if (o == engine->Hero->gameObject() || o->name.rfind("EnemyPrefab_", 0) == 0 ||
                   o->name == "Shadow") {
            figures = std::min(figures, i);
        }
    }
    ASSERT_LT(first, items.size()) << "the decoration is drawn";
    // Compares the closest pairs. With backgrounds up to index 3, decoration at 4 to 9 and figures
    // from 10, both 4 > 3 and 9 < 10 hold.
    EXPECT_GT(first, backgrounds) << "over the background";
    EXPECT_LT(last, figures) << "behind the heroine, the monsters and their shadows";
    ASSERT_TRUE(g->tap("PrefabGlowLantern_2"));
    EXPECT_GT(g->find("PrefabGlowLantern_2")->getComponent<platform::Image>()->color.a, 0.0f)
        << "the lanterns still light up under a tap";
}

TEST_F(LunarNewYearTest, TheOrnamentsSwingBackOncePerDashAndReturnAtItsEnd) {
    bootOn("2019-01-29 10:00:00");
    platform::SceneObject* ornament = m->LunarDecoration_1.get();
    m->ChangeDashState(true);
    // The repeated call must neither restart the wait nor add a second turn: the angle asserted
    // below is still a single -35 degrees.
    m->ChangeDashState(true);
    EXPECT_TRUE(m->isSwungBack());
    g->runSeconds(0.9);
    EXPECT_EQ(ornament->localRotationZ(), 0.0f) << "the swing waits a second";
    // This makes 1.7 seconds in total, the one-second wait plus 0.7 for the turn to finish.
    g->runSeconds(0.8);
    EXPECT_NEAR(ornament->localRotationZ(), -35.0f, 0.01f);
    EXPECT_NEAR(m->LunarDecoration_2->localRotationZ(), -35.0f, 0.01f);
    m->ChangeDashState(false);
    m->ChangeDashState(false);
    EXPECT_FALSE(m->isSwungBack());
    // The way back has no such wait, as 0.6 seconds must be enough for it.
    g->runSeconds(0.6);
    EXPECT_NEAR(ornament->localRotationZ(), 0.0f, 0.01f);
}

TEST_F(LunarNewYearTest, ADashOfTheHeroineSwingsTheOrnaments) {
    bootOn("2019-01-29 10:00:00");
    pdb->rebirthCounter = 1;
    pdb->ArrayMedal[0].level = 1000;
    // The level was written straight into the medal, so the attack has to be recalculated before
    // the fight can use it.
    pdb->CalculateNewAttack();
    EXPECT_TRUE(runUntil([&] { return engine->IsDashing; }, 20.0));
    EXPECT_TRUE(m->isSwungBack());
}

TEST_F(LunarNewYearTest, ATappedLanternGlowsThenDims) {
    bootOn("2019-01-29 10:00:00");
    platform::SceneObject* lantern = g->find("PrefabGlowLantern_1");
    ASSERT_NE(lantern, nullptr);
    auto* image = lantern->getComponent<platform::Image>();
    EXPECT_EQ(image->color.a, 0.0f);
    ASSERT_TRUE(g->tap("PrefabGlowLantern_1"));
    g->runSeconds(1.0);
    EXPECT_NEAR(image->color.a, 1.0f, 0.05f);
    g->runSeconds(2.0);
    EXPECT_GT(image->color.a, 0.3f);
    EXPECT_LT(image->color.a, 0.9f);
    // The three runs add up to 5.2 seconds after the tap: full glow at 1.0, partly dimmed at 3.0,
    // dark again here.
    g->runSeconds(2.2);
    EXPECT_NEAR(image->color.a, 0.0f, 0.01f);
}

// Rolls are random, hence ranges. The logged chance of 48 read as thousandths gives 480 medals in
// 10000 rolls, the middle of 400 to 560. Cases with both bounds at zero allow no medal at all: a
// stage of 195 on an event day, or a high stage outside the event.
TEST_F(LunarNewYearTest, TheEventMedalsChanceFollowsTheStageInItsDays) {
    struct Case {
        const char* date;
        int stage, low, high; // medals in 10000 rolls
    } cases[] = {{"2019-01-28 10:00:00", 200, 70, 150},
                 {"2019-01-31 10:00:00", 960, 400, 560},
                 {"2019-01-29 10:00:00", 195, 0, 0},
                 {"2019-02-01 10:00:00", 200, 0, 0},
                 {"2020-01-28 10:00:00", 500, 0, 0}};
    for (const Case& c : cases) {
        bootOn(c.date, c.stage);
        const int n = medals(10000);
        EXPECT_GE(n, c.low) << c.date << " stage " << c.stage;
        EXPECT_LE(n, c.high) << c.date << " stage " << c.stage;
        if (c.stage == 960) {
            EXPECT_TRUE(g->logContains("Lunar drop chance = 48"));
        }
    }
}

TEST_F(LunarNewYearTest, AStage200BossCanGiveTheEventMedal) {
    bootOn("2019-01-29 10:00:00", 200);
    ASSERT_TRUE(runUntil([&] { return fighting(); }));
    for (int i = 0; i < 2000 && pigs() == 0; ++i) {
        // Stage and mini stage are set again on each pass, so that every kill counts as a stage
        // 200 boss whatever the previous one did to the progress.
        pdb->playerCurrentStage = 200;
        pdb->playerCurrentMiniStage = 10;
        Monster& monster = selected()->thisMonster;
        monster.isBoss = true;
        // Leaves so little health that the single hit below is meant to kill.
        monster.HP = double_vintrel(0.1);
        const int before = pdb->playerMedalLoot;
        engine->DamageEnemy(false);
        if (pigs() > 0) {
            EXPECT_EQ(pdb->playerMedalLoot, before) << "the event medal replaces the box roll";
        }
        // The next pass takes the selected monster, so a new fight must have begun first.
        ASSERT_TRUE(runUntil([&] { return fighting(); }));
    }
    // The loop stops at the first medal, so the count can't exceed one unless a single kill gives
    // several. At about 1 in 100, 2000 kills without any would be a chance of roughly 2 in a
    // billion.
    EXPECT_EQ(pigs(), 1);
}
