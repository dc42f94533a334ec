/*
 * Drives the battle engine through simulated frames and compares scrolling, clocks, spawning,
 * start-up repair, tabs, input and saving with worked figures. A test boots the game through the
 * fixture, often editing the saved record first, then advances it with step, runSeconds or
 * runUntil and reads the engine and pdb. Steps within a test build on the state left by the
 * earlier ones, so their order matters. Where cases run in a loop over saved records, the game is
 * booted anew for each row. One test starts the whole program headless instead and judges its
 * output and save file.
 */
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "battle/BattleFixture.h"
#include "core/Misc.h"
#include "data/MedalKinds.h"
#include "platform/DateTime.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "ui/PopupFeatureLocked.h"

namespace {

float xOf(platform::SceneObject* o) {
    return o->localPosition().x;
}

} // namespace

TEST_F(BattleFixture, FirstAttackComesOnTheFirstFrameOfTheFight) {
    boot();
    ASSERT_TRUE(runUntil([&] { return fighting(); }));
    EXPECT_FLOAT_EQ(xOf(selected()->gameObject()), -0.4f) << "a monster stops exactly at its place";
    // The cooldown is still 0 when the fight is reached, so the very next step may attack. Only
    // the attack itself raises it.
    EXPECT_EQ(engine->attackCooldown, 0.0f);
    g->step();
    EXPECT_EQ(engine->Hero->getAnimationState(), HeroPrefab::Attack);
    EXPECT_GT(engine->attackCooldown, 0.0f);
}

TEST_F(BattleFixture, GameSpeedThreeScalesScrollBossClockAndAttackButNotSkillTimers) {
    boot();
    g->pressKey(platform::Key::D);
    ASSERT_EQ(engine->GameSpeed, 3.0f);
    ASSERT_TRUE(runUntil([&] { return running(); }));

    platform::SceneObject* piece = engine->ArrayBackground[0].get();
    // Starting from x = 0 makes the position after one step equal to the distance covered: -6 *
    // (1/60) * 3 = -0.3. It also keeps the piece far from the wrapping edge.
    piece->setLocalPosition({0.0f, piece->localPosition().y, 0.0f});
    engine->skillAutomatron = 5.0f;
    g->step();
    const float dt = 1.0f / 60.0f;
    EXPECT_NEAR(xOf(piece), -6.0f * dt * 3.0f, 1e-5f);
    EXPECT_NEAR(engine->skillAutomatron, 5.0f - dt, 1e-5f) << "skill timers keep real time";

    ASSERT_TRUE(runUntil([&] { return fighting(); }));
    g->step();
    // The interval is divided by the game speed when the attack starts, and this step takes
    // nothing off it yet, so the full third is still there.
    EXPECT_NEAR(engine->attackCooldown, pdb->getPlayerAttackSpeed(nullptr) / 3.0f, 1e-5f);

    // At speed 3 one frame takes 3/60 = 0.05 s off the boss clock, leaving 9.95, whereas the skill
    // timer above lost only 1/60.
    engine->bossCountdown = engine->bossMaxCountdown = 10.0f;
    g->step();
    EXPECT_NEAR(engine->bossCountdown, 10.0f - dt * 3.0f, 1e-4f);
    g->pressKey(platform::Key::D);
    EXPECT_EQ(engine->GameSpeed, 1.0f);
}

TEST_F(BattleFixture, BackgroundPiecesWrapBy26Point6InTheSameFrame) {
    boot();
    ASSERT_TRUE(runUntil([&] { return running(); }));
    // At speed 6 one frame moves a piece 0.1 to the left.
    struct Case {
        float start;
        float expected;
    } cases[] = {{-13.15f, -13.25f}, {-13.25f, -13.35f + 26.6f}, {0.0f, -0.1f}};
    // A piece at -13.15 moves to -13.25 and stays there. One at -13.25 reaches -13.35, past the
    // edge, and gets 26.6 added at once, landing at 13.25. The third row is an ordinary move far
    // from the edge.
    for (const Case& c : cases) {
        // The background scrolls only while running, and the previous case's step may have brought
        // the heroine to a monster, so the state is awaited again.
        ASSERT_TRUE(runUntil([&] { return running(); }));
        platform::SceneObject* piece = engine->ArrayBackground[1].get();
        piece->setLocalPosition({c.start, 4.0f, 0.0f});
        g->step();
        EXPECT_NEAR(xOf(piece), c.expected, 1e-4f) << "from " << c.start;
    }
}

TEST_F(BattleFixture, WatchdogReplacesAMonsterThatNeverArrivesAfter12Seconds) {
    boot();
    ASSERT_TRUE(runUntil([&] { return running(); }));
    EnemyPrefab* lost = selected();
    // At x = 1,000,000 the monster cannot arrive within the test's time, so only the watchdog can
    // end the wait.
    lost->gameObject()->setLocalPosition({1.0e6f, 2.0f, 0.0f});
    g->clearLog();
    // 11.8 s and then 12.2 s in total enclose the limit of 12 s with a margin of 0.2 s on either
    // side.
    g->runSeconds(11.8);
    EXPECT_EQ(selected(), lost);
    g->runSeconds(0.4);
    EXPECT_TRUE(g->logContains("no monster arrived"));
    ASSERT_NE(selected(), nullptr);
    EXPECT_NE(selected(), lost);
    // The old pointer is read after the replacement, which relies on the monster's object being
    // switched off rather than destroyed.
    EXPECT_FALSE(lost->gameObject()->activeSelf());
    // The replacement runs in normally, the watchdog counting from 0 again.
    g->clearLog();
    EXPECT_TRUE(runUntil([&] { return fighting(); }, 3.0));
    EXPECT_FALSE(g->logContains("no monster arrived"));
}

TEST_F(BattleFixture, StartUpRepairsTheSavedBossFightAndTheAutoProgress) {
    struct Case {
        int mini;
        bool autoProgress;
        int expectedMini;
        bool expectedAuto;
        bool fightBossShown;
    } cases[] = {
        {10, true, 9, false, true}, // saved in a boss fight: farm mini-stage 9
        {8, false, 8, true, false}, // below the boss, auto-progress comes back on
        {9, false, 9, false, true}, // farming mini-stage 9 goes on
        {3, true, 3, true, false},
    };
    for (const Case& c : cases) {
        boot([&](PlayerDatabase& r) {
            r.playerCurrentMiniStage = c.mini;
            r.autoProgress = c.autoProgress;
        });
        // The second start-up phase runs at 0.6 s, so the repaired values are there to read at
        // 0.65 s.
        g->runSeconds(0.65);
        EXPECT_EQ(pdb->playerCurrentMiniStage, c.expectedMini) << "mini-stage " << c.mini;
        EXPECT_EQ(pdb->autoProgress, c.expectedAuto) << "mini-stage " << c.mini;
        // Only the beginning of the log entry is searched for, so this tells whether the button
        // was handled, not which value was logged.
        EXPECT_EQ(g->logContains("ShowButtonFightBoss = "), c.fightBossShown) << "mini-stage " << c.mini;
    }
}

TEST_F(BattleFixture, TheHeroineDashesOnlyAfterARebirth) {
    for (int rebirths : {0, 1}) {
        boot([&](PlayerDatabase& r) {
            r.rebirthCounter = rebirths;
            r.ArrayMedal[0].level = 400; // far above what stage 1 needs
        });
        ASSERT_TRUE(runUntil([&] { return selected() != nullptr; }));
        // The damage covers the first monster's hit points in both rounds, which leaves the
        // rebirth count as the one difference that can decide the dash.
        ASSERT_GE(pdb->getPlayerDamage(), selected()->thisMonster.HP);
        EXPECT_EQ(engine->IsDashing, rebirths > 0);
        EXPECT_EQ(engine->parallaxSpeed, rebirths > 0 ? 24.0f : 6.0f);
        EXPECT_EQ(engine->Hero->getAnimationState(), rebirths > 0 ? HeroPrefab::Dash : HeroPrefab::Running);
        if (rebirths > 0) {
            // The first hit kills whatever the damage; the next monster comes 0.01 s later.
            ASSERT_TRUE(runUntil([&] { return pdb->achievementBeatEnemies > 0; }, 2.0));
            EXPECT_EQ(selected(), nullptr);
            // Two frames last about 0.033 s, longer than the 0.01 s delay, so the next monster
            // must be there.
            g->step(2);
            EXPECT_NE(selected(), nullptr);
        }
    }
}

TEST_F(BattleFixture, BackKeyTwiceWithinOneAndAHalfSecondsQuits) {
    // E and Escape count as the same back key, in either order. Gaps of 0.5 and 1.0 s fall inside
    // the 1.5 s window. After 1.7 s the window has closed, so the second press counts as a first
    // one and restarts the countdown.
    struct Case {
        platform::Key first, second;
        double gap;
        bool quits;
    } cases[] = {
        {platform::Key::Escape, platform::Key::Escape, 0.5, true},
        {platform::Key::E, platform::Key::Escape, 1.0, true},
        {platform::Key::Escape, platform::Key::E, 1.7, false},
    };
    for (const Case& c : cases) {
        boot();
        g->runSeconds(1.0);
        g->pressKey(c.first);
        EXPECT_GT(engine->countdownBack, 1.4f);
        EXPECT_FALSE(g->runtime().quitRequested());
        g->runSeconds(c.gap);
        g->pressKey(c.second);
        EXPECT_EQ(g->runtime().quitRequested(), c.quits) << "gap " << c.gap;
        if (!c.quits) {
            EXPECT_GT(engine->countdownBack, 1.4f) << "the notice shows again";
        }
    }
}

TEST_F(BattleFixture, PauseHandlingWaitsHalfASecondAfterTheSecondPhase) {
    boot();
    g->runSeconds(0.8); // the second phase ran at 0.6 s
    g->pause();
    g->away(60);
    g->resume();
    EXPECT_FALSE(offlineShown()) << "a resume before pause handling is on replays nothing";

    // The battle has now run 0.8 + 0.5 = 1.3 s, past the 0.6 + 0.5 = 1.1 s at which pause handling
    // comes on, so the same pause and resume is answered this time.
    g->runSeconds(0.5);
    g->pause();
    g->away(60);
    // Clearing the log after the pause makes sure that the save entry looked for below was written
    // by the resume.
    g->clearLog();
    g->resume();
    ASSERT_TRUE(offlineShown());
    EXPECT_NE(offlineText(offline()->TextInfo).find("60"), std::string::npos);
    EXPECT_TRUE(g->logContains("SaveGame = PlayerVN_1"));
}

TEST_F(BattleFixture, TheSavedTabReopensExceptShopAndAchievements) {
    struct Case {
        const char* saved;
        const char* opened;
    } cases[] = {
        {"", "ButtonTabMedal"},
        {"ButtonTabShop", "ButtonTabMedal"},
        {"ButtonTabAchievement", "ButtonTabMedal"},
        {"ButtonTabGuardian", "ButtonTabGuardian"},
    };
    for (const Case& c : cases) {
        boot([&](PlayerDatabase& r) {
            r.activeTab = c.saved;
            // Achievements are unlocked and tokens are given so that no lock can explain a
            // fallback to the medal tab: the shop and achievement rows fall back by rule, and the
            // guardian row is free to open.
            r.hasUnlockedAchievements = true;
            r.playerRebirthToken = double_vintrel(5.0);
        });
        g->runSeconds(1.7);
        EXPECT_EQ(pdb->activeTab, c.opened) << "saved '" << c.saved << "'";
        EXPECT_EQ(engine->TabGuardian->activeSelf(), std::string(c.opened) == "ButtonTabGuardian");
        EXPECT_EQ(engine->TabMedal->activeSelf(), std::string(c.opened) == "ButtonTabMedal");
    }
}

TEST_F(BattleFixture, ATabNameThatIsNoneOfTheSixClosesThemAll) {
    boot();
    g->runSeconds(1.7);
    engine->ChangeTab("ButtonTabNothing");
    EXPECT_FALSE(engine->TabMedal->activeSelf());
    EXPECT_FALSE(engine->TabShop->activeSelf());
    // activeTab keeps the last tab that really opened, even though no tab is showing now. The
    // locked tab below leaves it alone too.
    EXPECT_EQ(pdb->activeTab, "ButtonTabMedal");
    engine->ChangeTab("ButtonTabJob");
    EXPECT_TRUE(engine->popupFeatureLocked->gameObject()->activeSelf())
        << "a locked tab answers with the notice";
    EXPECT_EQ(pdb->activeTab, "ButtonTabMedal");
}

TEST_F(BattleFixture, AnEndedBoostAlsoDropsTheCachedAttack) {
    boot([](PlayerDatabase& r) { r.ArrayMedal[0] = MedalWolf(); });
    g->runSeconds(0.7);
    // getPlayerDamage returns a cached attack, so it must be recalculated after the medals or the
    // skill number change. The later reading of after has no such call before it: there the engine
    // has to renew the cache itself when the boost ends.
    pdb->CalculateNewAttack();
    const double_vintrel base = pdb->getPlayerDamage();
    pdb->skillRoarNumber = 2.0f;
    pdb->CalculateNewAttack();
    const double_vintrel boosted = pdb->getPlayerDamage();
    ASSERT_GT(boosted, base);
    // 0.05 s is about three frames, so the boost runs out well within the 0.1 s that follow.
    engine->skillRoarDuration = 0.05f;
    g->runSeconds(0.1);
    EXPECT_EQ(pdb->skillRoarNumber, 0.0f);
    const double_vintrel after = pdb->getPlayerDamage();
    // Equality is expressed as neither greater nor less.
    EXPECT_FALSE(after > base || after < base) << "got " << after.print() << ", base " << base.print();
}

TEST_F(BattleFixture, PlayTimeCountsWholeMinutes) {
    boot();
    // 121 s hold two whole minutes. The extra second keeps the second minute clear of rounding in
    // the frame times and is not counted itself.
    g->runSeconds(121.0);
    EXPECT_EQ(pdb->GetIntSaveObject("PlayTime"), 2);
}

TEST_F(BattleFixture, DeveloperKeys) {
    boot();
    g->runSeconds(1.0);
    const int stage = pdb->playerCurrentStage;
    g->pressKey(platform::Key::P);
    EXPECT_EQ(pdb->playerCurrentStage, stage + 100);

    const double_vintrel gold = pdb->playerGold;
    g->pressKey(platform::Key::T);
    EXPECT_GT(pdb->playerGold, gold);
    EXPECT_GE(pdb->playerCurrentStage, 100);
    EXPECT_EQ(pdb->playerMedalLoot, 50);

    g->pressKey(platform::Key::K);
    EXPECT_TRUE(g->dataFileExists("PlayerVN_7.json"));
    EXPECT_TRUE(g->logContains("SAVE game 7"));

    const size_t costumes = pdb->ArrayCostume.size();
    g->pressKey(platform::Key::S);
    EXPECT_EQ(pdb->ArrayCostume.size(), costumes + 1);
    const size_t medals = pdb->ArrayMedal.size();
    g->pressKey(platform::Key::R);
    // The count was taken before S was pressed, so S and R together make two more costumes.
    EXPECT_EQ(pdb->ArrayCostume.size(), costumes + 2);
    EXPECT_EQ(pdb->ArrayMedal.size(), medals + 1);
    g->pressKey(platform::Key::R);
    EXPECT_EQ(pdb->ArrayMedal.size(), medals + 1) << "a second event medal only stacks";
    EXPECT_EQ(pdb->ArrayMedal.back().stack, 2);

    g->pressKey(platform::Key::Q);
    // This is the largest finite double, which Q sets as the collected gold.
    const double_vintrel most(1.7976931348623157e308);
    EXPECT_FALSE(pdb->achievementCollectGold < most || pdb->achievementCollectGold > most);

    // The flag is shared by the whole process, so the second press also puts it back for the tests
    // that follow.
    g->pressKey(platform::Key::A);
    EXPECT_TRUE(Tuning::IsDebugMode);
    g->pressKey(platform::Key::A);
    EXPECT_FALSE(Tuning::IsDebugMode);

    g->pressKey(platform::Key::O);
    EXPECT_TRUE(g->logContains("beda menit = 240"));
    // O moves the last played time 240 minutes, or four hours, into the past.
    EXPECT_EQ(pdb->last_played_time, Misc::GetCurrentMinutes() - 240);
}

TEST_F(BattleFixture, TabButtonsSwitchTabsThroughTheController) {
    boot();
    g->runSeconds(1.7);
    ASSERT_TRUE(g->tap("ButtonTabShop"));
    EXPECT_EQ(pdb->activeTab, "ButtonTabShop");
    EXPECT_TRUE(engine->TabShop->activeSelf());
    EXPECT_FALSE(engine->TabMedal->activeSelf());
    // The flag is set by hand. The tap still reports true, as the button was found and pressed,
    // but the controller leaves the tab as it is.
    engine->TherePopup = true;
    ASSERT_TRUE(g->tap("ButtonTabMedal"));
    EXPECT_EQ(pdb->activeTab, "ButtonTabShop") << "ignored while a popup is open";
    engine->TherePopup = false;
    ASSERT_TRUE(g->tap("ButtonTabMedal"));
    EXPECT_EQ(pdb->activeTab, "ButtonTabMedal");
}

TEST(BattleProgram, EscapeTwiceQuitsAtOnceAndSavesFirst) {
    TempDir dir;
    {
        // The inner block closes the stream, so the script is completely written before the
        // program reads it.
        std::ofstream script(dir.file("keys.txt"));
        // A line holds the time in seconds, the kind of input and the key. The presses are 0.5 s
        // apart, inside the window for quitting.
        script << "1 key Escape\n1.5 key Escape\n";
    }
    const ProgramResult run =
        runTessarine({"--headless", "--seconds", "600", "--data-dir", dir.path(), "--clock",
                      "2024-06-01 12:00:00", "--script", dir.file("keys.txt")});
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    const size_t quit = run.output.find("quit by the back key");
    ASSERT_NE(quit, std::string::npos) << run.output;
    // The search starts at the quit message, so a save logged before it does not count.
    EXPECT_NE(run.output.find("SaveGame = PlayerVN_1", quit), std::string::npos);
    // The save carries the minute of the quit, 1.5 s into the run, not that of the end of 600 s.
    const platform::DateTime start = *platform::DateTime::parse("2024-06-01 12:00:00");
    // The saved time is in whole minutes since the start of 2017. 1.5 s after 12:00:00 is still
    // the same minute, while a save at the end of 600 s would be 10 higher.
    const int minute = static_cast<int>(start.secondsSince(platform::DateTime{2017, 1, 1}) / 60.0);
    std::ifstream file(dir.file("PlayerVN_1.json"));
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The comma after the number keeps a longer number with the same leading digits from matching.
    EXPECT_NE(saved.find("\"last_played_time\":" + std::to_string(minute) + ","), std::string::npos);
}

TEST_F(BattleFixture, DebugModePressesEveryRowAndSkillButtonOnceASecondEvenWhenStopped) {
    boot();
    g->runSeconds(0.7);
    // Two skill buttons; the scene's medal rows take their presses themselves.
    engine->arrayButtonSkill = {engine->Hero, engine->Hero};
    engine->SetIsPlaying(false, "test");
    // The battle is stopped and a popup is open at the same time, so neither holds back the
    // presses of debug mode.
    engine->TherePopup = true;
    Tuning::IsDebugMode = true;
    // 3.01 s contain three whole seconds, and two buttons pressed once in each give 6.
    g->runSeconds(3.01);
    EXPECT_EQ(hooks.automaticPresses, 3 * 2);
    Tuning::IsDebugMode = false;
    // 1.5 s leave room for a single round of presses, after 1 s, before the skill ends. Two
    // buttons add 2 to the 6 counted so far, although TherePopup is still set.
    engine->skillAutomatron = 1.5f; // the skill presses too, while it lasts and the battle runs
    engine->SetIsPlaying(true, "test");
    g->runSeconds(3.0);
    EXPECT_EQ(hooks.automaticPresses, 3 * 2 + 2);
}
