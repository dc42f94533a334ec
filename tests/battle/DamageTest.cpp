/*
 * Boots the battle scene, strikes with Engine::DamageEnemy or pays with AddGold, then checks the
 * monster, the player record, the save file or the log. A test waits with runUntil for a monster
 * that can be fought, overwrites its hit points or flags and strikes at once, so the outcome rests
 * on values set by hand. Where the size of a hit matters, a separate probe generator first finds a
 * seed with the wanted rolls. The game's shared random state is set to that seed just before the
 * strike, because a draw in between would shift the rolls.
 */
#include <cmath>
#include <limits>
#include <string>

#include "battle/BattleFixture.h"
#include "core/Misc.h"
#include "managers/NumberManager.h"
#include "data/MedalKinds.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"

// Without medals the squad deals no damage, so each case sets the monster's hit points by hand and a
// hit only tests what is left.
TEST_F(BattleFixture, AMonsterAtOrBelowTheSinglePrecisionThresholdDies) {
    boot({}, false);
    struct Case {
        double hp;
        bool dies;
    } cases[] = {
        {0.49, true}, // below the float 0.49, which is 0.4900000095...
        {0.4900000095367431, true},
        {0.49000002, false},
        {0.5, false},
        {0.0, true},
        {-3.0, true},
        // Hit points that are not a number at all end the fight too, so the battle never stalls.
        {std::numeric_limits<double>::quiet_NaN(), true},
        {std::numeric_limits<double>::infinity(), true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(runUntil([&] { return fighting(); })) << c.hp;
        Monster& m = selected()->thisMonster;
        m.MaxHP = double_vintrel(10.0);
        m.HP = double_vintrel();
        // Written straight into the mantissa field, so DamageEnemy meets the raw number, NaN and
        // infinity included.
        m.HP._Value = c.hp;
        engine->DamageEnemy(false);
        EXPECT_EQ(selected() == nullptr, c.dies) << "hit points " << c.hp;
        // A survivor is finished off with 0 hit points, so the next case waits for a new monster
        // instead of reusing this one.
        if (selected()) {
            selected()->thisMonster.HP = double_vintrel(0.0);
            engine->DamageEnemy(false);
        }
    }
}

TEST_F(BattleFixture, EveryKillIsSavedAtOnce) {
    boot({}, false);
    for (int kill = 1; kill <= 3; ++kill) {
        ASSERT_TRUE(runUntil([&] { return fighting(); }));
        selected()->thisMonster.HP = double_vintrel(0.2);
        engine->DamageEnemy(false);
        const std::string file = *g->readDataFile("PlayerVN_1.json");
        // The comma ends the number, so a count of 1 cannot match 10 or 12. No game time runs
        // between the hit and the read, so a save delayed to a later frame fails here.
        EXPECT_NE(file.find("\"achievementBeatEnemies\":" + std::to_string(kill) + ","), std::string::npos)
            << "after kill " << kill;
    }
}

TEST_F(BattleFixture, GoldOfAMonsterABossAndAChest) {
    boot({}, false);
    // The Fortuna chance and the gold ad are pinned to off, since the expected sum below has no
    // factor for either.
    ASSERT_EQ(pdb->getFortunaChance(), 0);
    ASSERT_FALSE(pdb->GetIsGoldAdsActive());
    struct Case {
        bool boss, chest;
        double factor; // on MaxHP / 15
    } cases[] = {{false, false, 1.0}, {true, false, 2.0}, {false, true, 10.0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(runUntil([&] { return fighting(); }));
        Monster& m = selected()->thisMonster;
        m.isBoss = c.boss;
        m.isTreasureChest = c.chest;
        // 1500 / 15 = 100, so the base payouts are 100 for a monster, 200 for a boss and 1000 for
        // a chest, before the bonuses from the record and the rounding.
        m.MaxHP = double_vintrel(1500.0);
        m.HP = double_vintrel(0.1);
        const double_vintrel before = pdb->playerGold;
        engine->bossCountdown = 0.0f;
        engine->DamageEnemy(false);
        const float chestPlus = c.chest ? pdb->getTreasureChestGoldPlus() : 1.0f;
        const double expected = 100.0 * c.factor * chestPlus * pdb->getMonsterGoldPlus();
        EXPECT_DOUBLE_EQ(static_cast<double>(pdb->playerGold - before), std::round(expected))
            << "boss " << c.boss << " chest " << c.chest;
        // Puts progress back to the first mini-stage after the boss kill, so that the chest case
        // does not start from wherever that kill led.
        if (c.boss) pdb->playerCurrentMiniStage = 1;
    }
}

TEST_F(BattleFixture, AddGoldMultipliesEasterEggAndTheGoldAd) {
    boot({}, false);
    g->runSeconds(0.7);
    // With no selected monster and no position passed, AddGold has nowhere to show its number. The
    // pool size tells whether one was made.
    engine->selectedEnemyPrefab.reset();
    const size_t pool = engine->numberManager->goldPoolSize();
    engine->skillEasterEggDuration = 5.0f;
    engine->skillEasterEggNumber = 2.0f;
    pdb->ads_double_gold = Misc::GetCurrentSeconds();
    const double_vintrel before = pdb->playerGold;
    engine->AddGold(double_vintrel(100.0));
    // 100 becomes 600, which fits (1 + 2) for the skill number 2 times 2 for the ad that starts
    // now.
    EXPECT_DOUBLE_EQ(static_cast<double>(pdb->playerGold - before), 600.0);
    EXPECT_EQ(engine->numberManager->goldPoolSize(), pool) << "no position and no monster: no number";
    engine->AddGold(double_vintrel(1.0), {0.5f, 0.5f, 0.0f});
    EXPECT_EQ(engine->numberManager->goldPoolSize(), pool + 1);
}

TEST_F(BattleFixture, CriticalAndChaosRollsMultiplyTheHit) {
    boot();
    ASSERT_TRUE(runUntil([&] { return fighting(); }));
    engine->skillHugeImpactDuration = 100.0f; // raises the chaos chance above 0
    // Chances are in thousandths: with a chance of 50, a draw of 49 is a critical hit and a draw
    // of 50 is not.
    const int critChance = pdb->getPlayerCriticalChance(engine);
    const int chaosChance = pdb->getPlayerChaosChance(engine);
    ASSERT_GT(critChance, 0);
    ASSERT_GT(chaosChance, 0);
    // Seeds whose first two draws land in each of the four combinations.
    struct Found {
        uint64_t seed = 0;
        bool found = false;
    } combos[2][2];
    for (uint64_t seed = 1; seed < 20000; ++seed) {
        // The probe must draw as DamageEnemy does, critical first and chaos second, with the same
        // range. If the order of the rolls in the engine changes, the seeds found here no longer
        // give the combination they are filed under.
        platform::RandomGenerator probe(seed);
        const bool crit = probe.range(0, 1000) < critChance;
        const bool chaos = probe.range(0, 1000) < chaosChance;
        if (!combos[crit][chaos].found) combos[crit][chaos] = {seed, true};
    }
    for (int crit = 0; crit < 2; ++crit) {
        for (int chaos = 0; chaos < 2; ++chaos) {
            ASSERT_TRUE(combos[crit][chaos].found);
            Monster& m = selected()->thisMonster;
            m.MaxHP = double_vintrel(654321.0);
            m.HP = double_vintrel(123456.0); // no first strike: the mantissas differ
            const int criticals = pdb->achievementCriticalDone;
            double_vintrel expected = pdb->getPlayerDamage();
            if (crit) expected = expected * pdb->getPlayerCriticalDamage(engine);
            if (chaos) expected = expected * pdb->getPlayerChaosDamage(engine);
            // Seeded after the expected damage is worked out, so that nothing in those getters can
            // use up a draw.
            platform::Random::initState(combos[crit][chaos].seed);
            const double_vintrel before = m.HP;
            engine->DamageEnemy(false);
            EXPECT_NEAR(static_cast<double>((before - m.HP) / expected), 1.0, 1e-9)
                << "crit " << crit << " chaos " << chaos;
            // Only the critical roll counts towards the achievement; a chaos hit alone leaves it
            // as it was.
            EXPECT_EQ(pdb->achievementCriticalDone, criticals + crit);
        }
    }
}

TEST_F(BattleFixture, OneShotSkillsApplyOneAtATime) {
    boot();
    ASSERT_TRUE(runUntil([&] { return fighting(); }));
    pdb->achievementCriticalDone = 0;
    Monster& m = selected()->thisMonster;
    m.isBoss = false;
    // Strikes once on refilled hit points and returns the damage as a multiple of the plain player
    // damage, so 1.0 means that no skill took part. The search for a seed has no upper limit and
    // ends only if both chances leave room for a miss.
    auto hit = [&] {
        m.MaxHP = double_vintrel(654321.0);
        m.HP = double_vintrel(123456.0);
        // A seed that rolls neither a critical nor a chaos hit.
        for (uint64_t seed = 1;; ++seed) {
            platform::RandomGenerator probe(seed);
            if (probe.range(0, 1000) >= pdb->getPlayerCriticalChance(engine) &&
                probe.range(0, 1000) >= pdb->getPlayerChaosChance(engine)) {
                platform::Random::initState(seed);
                break;
            }
        }
        const double_vintrel before = m.HP;
        engine->DamageEnemy(false);
        return static_cast<double>((before - m.HP) / pdb->getPlayerDamage());
    };
    engine->skillHeavyHit = 3.0f;
    engine->skillBigPunchCount = 2;
    engine->skillBigPunchNumber = 1.0f;
    // The four hits trace the order of use. Heavy hit gives 3 and is spent while both punches
    // wait, then two punches give 1 + 1 = 2 apiece, and the fourth hit is back at 1.
    EXPECT_NEAR(hit(), 3.0, 1e-9) << "heavy hit first, no punch used";
    EXPECT_EQ(engine->skillBigPunchCount, 2);
    EXPECT_NEAR(hit(), 2.0, 1e-9);
    EXPECT_NEAR(hit(), 2.0, 1e-9);
    EXPECT_NEAR(hit(), 1.0, 1e-9);
    engine->skillBite = 2.0f;
    EXPECT_NEAR(hit(), 2.0, 1e-9) << "bite doubles against bosses only";
    engine->skillStomp = 2.0f;
    EXPECT_NEAR(hit(), 4.0, 1e-9) << "stomp doubles against other monsters";
    m.isBoss = true;
    // Set again because the earlier hit used it up. Against a boss the bite's 2 is doubled to 4,
    // then the boss killer share is added: a share of 0.5 would give 4 * 1.5 = 6.
    engine->skillBite = 2.0f;
    const float bossKiller = pdb->getBossKiller();
    EXPECT_NEAR(hit(), 4.0 * (1.0 + bossKiller), 1e-6);
}

TEST_F(BattleFixture, FirstStrikeNeedsAnUntouchedMonster) {
    boot([](PlayerDatabase& r) {
        MedalWolf wolf;
        wolf.medalSkill[2].skillLevel = 10;
        r.ArrayMedal.push_back(wolf);
    });
    const float firstStrike = pdb->getSkillNumberAccumulative(Skill::FirstStrike);
    ASSERT_GT(firstStrike, 0.0f);
    ASSERT_TRUE(runUntil([&] { return fighting(); }));
    Monster& m = selected()->thisMonster;
    m.isBoss = false;
    // Unlike the helper in the skill test, this one leaves the hit points alone, so the second
    // call finds the monster already hurt.
    auto hit = [&] {
        for (uint64_t seed = 1;; ++seed) {
            platform::RandomGenerator probe(seed);
            if (probe.range(0, 1000) >= pdb->getPlayerCriticalChance(engine) &&
                probe.range(0, 1000) >= pdb->getPlayerChaosChance(engine)) {
                platform::Random::initState(seed);
                break;
            }
        }
        const double_vintrel before = m.HP;
        engine->DamageEnemy(false);
        return static_cast<double>((before - m.HP) / pdb->getPlayerDamage());
    };
    m.MaxHP = double_vintrel(5.0e6);
    m.HP = double_vintrel(5.0e6);
    // The two bonuses have different units: monster killer is a fraction, first strike a
    // percentage. A first strike of 50 would give a factor of 1.5.
    const double killer = 1.0 + pdb->getMonsterKiller();
    EXPECT_NEAR(hit(), (1.0 + firstStrike / 100.0) * killer, 1e-6) << "untouched: the bonus";
    EXPECT_NEAR(hit(), killer, 1e-6) << "touched: none";
}

TEST_F(BattleFixture, ALostBossLeavesMiniStageNineWithAutoProgressOff) {
    boot([](PlayerDatabase& r) { r.playerCurrentMiniStage = 9; }, false);
    ASSERT_TRUE(runUntil([&] { return fighting(); }));
    selected()->thisMonster.HP = double_vintrel(0.1);
    engine->DamageEnemy(false);
    ASSERT_EQ(pdb->playerCurrentMiniStage, 10);
    ASSERT_TRUE(runUntil([&] { return selected() && selected()->thisMonster.isBoss; }, 2.0));
    EXPECT_EQ(engine->bossCountdown, static_cast<float>(pdb->getBossTimer()));
    // Cleared so that the messages looked for below can only come from this lost fight.
    g->clearLog();
    // The squad deals no damage here, so the boss outlives its timer. The extra 3 seconds leave
    // room for the escape to be logged.
    EXPECT_TRUE(runUntil([&] { return g->logContains("BossRunAway"); }, pdb->getBossTimer() + 3.0));
    EXPECT_FALSE(engine->IsPlaying);
    g->runSeconds(0.6);
    EXPECT_TRUE(engine->IsPlaying);
    EXPECT_EQ(pdb->playerCurrentMiniStage, 9);
    EXPECT_FALSE(pdb->autoProgress);
    EXPECT_TRUE(g->logContains("ShowButtonFightBoss = "));
    EXPECT_TRUE(engine->ButtonFightBoss->activeSelf());
    ASSERT_NE(selected(), nullptr);
    EXPECT_FALSE(selected()->thisMonster.isBoss);
}

TEST_F(BattleFixture, BossesOfEveryFifthStageDropMedalBoxes) {
    struct Case {
        int stage;
        bool drops;
    } cases[] = {{5, true}, {10, true}, {4, false}, {6, false}};
    for (const Case& c : cases) {
        // A fresh boot for each stage lets the loot and boss counts below be compared with plain 0
        // and 1.
        boot(
            [&](PlayerDatabase& r) {
                r.playerCurrentStage = c.stage;
                r.achievementHighestStage = c.stage;
                r.playerCurrentMiniStage = 10;
                r.autoProgress = true;
            },
            false);
        ASSERT_TRUE(runUntil([&] { return fighting(); })) << c.stage;
        // The saved boss fight restarted at mini-stage 9: fight the boss again.
        pdb->playerCurrentMiniStage = 10;
        Monster& m = selected()->thisMonster;
        m.isBoss = true;
        m.HP = double_vintrel(0.1);
        // A certain drop chance leaves the stage number as the only reason for a box to be absent.
        ASSERT_EQ(pdb->getChanceDropMedal(), 100);
        engine->DamageEnemy(false);
        EXPECT_EQ(pdb->playerMedalLoot, c.drops ? 1 : 0) << "stage " << c.stage;
        EXPECT_EQ(pdb->achievementBeatBosses, 1);
    }
}
