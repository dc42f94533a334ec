/*
 * Checks the rules kept in PlayerDatabase by setting its public fields by hand and comparing what
 * its getters return, from damage, critical chance and hit points to gold, medal loot and stage
 * progress. The plain tests build their own record, while the Progress tests share a fixture in
 * which RecordingEngine and RecordingJobs write into one list, so the order of calls across both
 * can be compared. Squad attack and equipment attack are cached in the record, so a changed input
 * shows up after CalculateNewAttack and not before. Time and chance are pinned through FixedClock
 * and Random::initState, which makes exact results possible.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "data/hooks/EngineHooks.h"
#include "data/hooks/GameServicesHooks.h"
#include "data/hooks/HookScope.h"
#include "data/FakeWords.h"
#include "data/hooks/JobHooks.h"
#include "data/MedalKinds.h"
#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Runtime.h"

namespace {

using GuardianType = Guardian::EnumGuardianType;
using NumberUsed = Achievement::enumNumberUsed;
using Prefix = Equipment::enumEquipmentPrefix;
using Suffix = Equipment::enumEquipmentSuffix;

// The controller as the rules reach it, writing down every call in order.
class RecordingEngine : public EngineHooks {
  public:
    // Points the inherited pdb at the record under test, so the record must outlive this object.
    explicit RecordingEngine(PlayerDatabase& record) { pdb = &record; }
    std::vector<std::string> calls;

    void RefreshBackground() override { calls.push_back("RefreshBackground"); }
    void RefreshBottomTab() override { calls.push_back("RefreshBottomTab"); }
    void RefreshTabEquipment() override { calls.push_back("RefreshTabEquipment"); }
    void RefreshTabAchievement() override { calls.push_back("RefreshTabAchievement"); }
    // Records the call and then forwards it, because the base version is what pays into the
    // record; without the forward the tests on playerDiamond would read no reward.
    void AddDiamond(int32_t what) override {
        calls.push_back("AddDiamond " + std::to_string(what));
        EngineHooks::AddDiamond(what);
    }
    void SaveGame() override { calls.push_back("SaveGame"); }
    void ShowTutorial(const std::string& what) override { calls.push_back("ShowTutorial " + what); }
    void ShowAchievementClear(Achievement& what) override { calls.push_back("Toast " + what.nama); }

    // Compares whole strings, arguments included: "ShowTutorial job" finds that tutorial, while
    // "ShowTutorial" alone would count nothing.
    int count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call;
        return n;
    }
};

// The side-job manager, writing into the same list of calls while it is installed.
class RecordingJobs : public JobHooks {
  public:
    explicit RecordingJobs(std::vector<std::string>& calls) : calls_(calls) {}
    // Leaves no entry on purpose of the call lists: the exact lists expected below hold SetNewJobs
    // as the one trace of the job manager.
    void IncrementJobNumber(Job::enumJobName, int) override {}
    void SetNewJobs(int index) override { calls_.push_back("SetNewJobs " + std::to_string(index)); }

  private:
    std::vector<std::string>& calls_;
    // Declared after calls_, since members are built in order and destroyed in reverse: the list
    // is bound before the hook goes in, and the hook comes out before the reference goes.
    HookScope<JobHooks> install_{this};
};

// Sets the level directly, with no limit applied, so tests can use levels far beyond normal play
// to reach the caps.
Guardian guardian(GuardianType type, int level) {
    Guardian g(type);
    g.level = level;
    return g;
}

// Rarity is fixed at Legendary, so attack follows from the level alone: level 1 counts 50 % and
// level 2 counts 100 % in the tests below.
Equipment worn(const char* nama, int level, Prefix prefix = Prefix::None, Suffix suffix = Suffix::None) {
    Equipment e;
    e.nama = nama;
    e.level = level;
    e.equipRarity = Equipment::Legendary;
    e.equipPrefix = prefix;
    e.equipSuffix = suffix;
    return e;
}

TEST(PlayerDatabaseRules, ANewRecordWithTheDogMedalHitsForOne) {
    PlayerDatabase pdb;
    pdb.ArrayMedal.push_back(MedalDog());
    // Reading the damage also updates highestAttack, so this call has to come before the check on
    // the next line.
    EXPECT_EQ(pdb.getPlayerDamage().print(), "1");
    EXPECT_EQ(pdb.highestAttack.print(), "1");
}

TEST(PlayerDatabaseRules, SquadDamageIsCachedUntilAttackChanges) {
    PlayerDatabase pdb;
    pdb.ArrayMedal.push_back(MedalDog());
    EXPECT_EQ(pdb.getPlayerDamage().print(), "1");
    pdb.ArrayMedal.push_back(MedalDog());
    EXPECT_EQ(pdb.getPlayerDamage().print(), "1") << "the cache holds until CalculateNewAttack";
    pdb.CalculateNewAttack();
    // Two Dogs of one set: each 1 + 1 x (2 - 1).
    EXPECT_EQ(pdb.getPlayerDamage().print(), "4");
    EXPECT_EQ(pdb.highestAttack.print(), "4");
}

TEST(PlayerDatabaseRules, OnlyTheFirstSixMedalsFight) {
    PlayerDatabase pdb;
    // The two medals beyond the sixth do not strike, yet they still count towards the set: 6
    // fighters x 1 x 2^7 = 768, where a set of six would give each fighter 2^5.
    for (int i = 0; i < 8; ++i)
        pdb.ArrayMedal.push_back(MedalDalmatian());
    // Eight of one set: multiplier 2^7 for each of the six fighting.
    EXPECT_EQ(pdb.getPlayerDamage().print(), "768");
}

// A runtime whose clock stands still at a known game-clock second.
struct FixedClock {
    static constexpr int kNow = 100000000; // 2020-03-03 09:46:40 is this many seconds after 2017-01-01
    // The lambda finishes the options before the runtime is built from them. Capturing the log is
    // what lets a test read platform::Log::lines() afterwards. Tests declare the clock first, so
    // the runtime outlives the records that ask it for the time.
    platform::Runtime runtime{[] {
        platform::RuntimeOptions options;
        options.clockStart = platform::DateTime{2017, 1, 1, 0, 0, 0, 0}.plusSeconds(kNow);
        options.logToStderr = false;
        options.captureLog = true;
        return options;
    }()};
};

TEST(PlayerDatabaseRules, AdBoostsRunSixHoursFromTheirStampAndThenClearIt) {
    FixedClock clock;
    // Six hours are 21,600 seconds and the limit is inclusive: an age of 21,600 still runs, while
    // 21,601 ends the boost and resets the stamp to 0. Zero and negative stamps mean no boost and
    // are left as they are. A stamp 50 seconds ahead of the clock counts as running.
    struct Case {
        int stamp;
        bool runs;
        int stampAfter;
    } cases[] = {
        {0, false, 0},
        {-5, false, -5},
        {FixedClock::kNow, true, FixedClock::kNow},
        {FixedClock::kNow - 21600, true, FixedClock::kNow - 21600},
        {FixedClock::kNow - 21601, false, 0},
        {FixedClock::kNow + 50, true, FixedClock::kNow + 50},
    };
    for (const Case& c : cases) {
        // A new record for each case, because asking whether a boost is active can itself write to
        // the stamp.
        PlayerDatabase pdb;
        pdb.ads_double_attack = c.stamp;
        pdb.ads_double_gold = c.stamp;
        EXPECT_EQ(pdb.GetIsAttackAdsActive(), c.runs) << "stamp " << c.stamp;
        EXPECT_EQ(pdb.GetIsGoldAdsActive(), c.runs) << "stamp " << c.stamp;
        EXPECT_EQ(pdb.ads_double_attack, c.stampAfter);
        EXPECT_EQ(pdb.ads_double_gold, c.stampAfter);
    }
}

TEST(PlayerDatabaseRules, TheAttackBoostDoublesTheCachedDamageUntilItEnds) {
    FixedClock clock;
    PlayerDatabase pdb;
    pdb.ArrayMedal.push_back(MedalDog());
    // Exactly on the inclusive limit, so the boost has its last second left.
    pdb.ads_double_attack = FixedClock::kNow - 21600;
    EXPECT_EQ(pdb.getPlayerDamage().print(), "2");
    EXPECT_EQ(pdb.highestAttack.print(), "1") << "the boost stays out of the squad attack";
    // One more second makes the age 21,601. The damage falls back to 1 without CalculateNewAttack,
    // which shows that the doubling is applied on each read and is not part of the cached figure.
    clock.runtime.clock().advance(1.0);
    EXPECT_EQ(pdb.getPlayerDamage().print(), "1");
    EXPECT_EQ(pdb.ads_double_attack, 0);
}

TEST(PlayerDatabaseRules, BluntSetGoldBonusIsLogged) {
    FixedClock clock;
    PlayerDatabase pdb;
    // Weapon sets count from stage 125; at a lower stage this pair would give no gold bonus and
    // log nothing.
    pdb.achievementHighestStage = 125;
    pdb.arrayEquipment[0] = worn("Tonfa", 1);
    pdb.arrayEquipment[1] = worn("Club", 1);
    EXPECT_FLOAT_EQ(pdb.getEquipmentStats(Equipment::GoldDrop), 40.0f);
    std::vector<std::string> lines;
    for (const platform::LogLine& line : platform::Log::lines())
        lines.push_back(line.text);
    // The whole log is compared, so one extra line from any call above would fail the test as
    // surely as a missing one.
    EXPECT_EQ(lines, std::vector<std::string>{"Bonus GOLD set = 40"});
}

TEST(PlayerDatabaseRules, NoMedalMeansNoDamage) {
    PlayerDatabase pdb;
    EXPECT_EQ(pdb.getPlayerDamage().print(), "0");
}

TEST(PlayerDatabaseRules, SkillSumsCoverTheFirstSixMedalsOnly) {
    PlayerDatabase pdb;
    for (int i = 0; i < 7; ++i)
        pdb.ArrayMedal.push_back(MedalDog());
    // Index 6 is the seventh medal. Raising its skill must change neither the sum nor the critical
    // chance built on it.
    pdb.ArrayMedal[6].getSkill(Skill::LuckySeven)->skillLevel = 5;
    EXPECT_FLOAT_EQ(pdb.getSkillNumberAccumulative(Skill::LuckySeven), 0.0f) << "the seventh medal sits out";
    EXPECT_EQ(pdb.getPlayerCriticalChance(nullptr), 30);
    pdb.ArrayMedal[0].getSkill(Skill::LuckySeven)->skillLevel = 5; // 0.4 + 4 x 0.4
    pdb.ArrayMedal[5].getSkill(Skill::LuckySeven)->skillLevel = 1;
    EXPECT_FLOAT_EQ(pdb.getSkillNumberAccumulative(Skill::LuckySeven), 2.4f);
    // Critical chance is counted per mille, so the skill sum of 2.4 % adds 24 to the base of 30.
    EXPECT_EQ(pdb.getPlayerCriticalChance(nullptr), 54);
    EXPECT_FLOAT_EQ(pdb.getSkillNumberAccumulative(Skill::Weaponry), 0.0f) << "no Dog has it";
}

TEST(PlayerDatabaseRules, GuardianValueIsTheLastOfItsKind) {
    PlayerDatabase pdb;
    EXPECT_FLOAT_EQ(pdb.getGuardianNumberAccumulative(GuardianType::Plutus), 0.0f);
    pdb.ArrayGuardian.push_back(guardian(GuardianType::Plutus, 2));
    pdb.ArrayGuardian.push_back(guardian(GuardianType::Luna, 9));
    pdb.ArrayGuardian.push_back(guardian(GuardianType::Plutus, 3));
    // Level 3 is worth 3 x 15 = 45. Adding both Plutus entries would give 75, and taking the first
    // would give 30; the Luna between them plays no part.
    EXPECT_FLOAT_EQ(pdb.getGuardianNumberAccumulative(GuardianType::Plutus), 45.0f);
}

TEST(PlayerDatabaseRules, CriticalChanceStartsAtThirtyAndStopsAtNineHundred) {
    PlayerDatabase pdb;
    RecordingEngine engine(pdb);
    EXPECT_EQ(pdb.getPlayerCriticalChance(nullptr), 30);
    EXPECT_EQ(pdb.getPlayerCriticalChance(&engine), 30);

    // The duration lives in the controller and not in the record. While it is above zero it adds
    // 300 per mille, and a call with a null controller leaves it out.
    engine.skillEagleEyeDuration = 1.0f;
    EXPECT_EQ(pdb.getPlayerCriticalChance(&engine), 330);
    EXPECT_EQ(pdb.getPlayerCriticalChance(nullptr), 30) << "Eagle Eye needs the controller";

    pdb.ArrayGuardian.push_back(guardian(GuardianType::Twice, 60)); // 30 %: 300 per mille
    pdb.arrayEquipment[0] = worn("Katana", 100, Prefix::Sharp);     // capped at 9.9 %: 99
    // 30 base + 300 from the guardian + 99 from the item = 429.
    EXPECT_EQ(pdb.getPlayerCriticalChance(nullptr), 429);
    pdb.ArrayGuardian.back().level = 1000; // only a hand-edited file holds this
    // Eagle Eye is still running here, so every source is added first and the limit of 900 is
    // applied to the total.
    EXPECT_EQ(pdb.getPlayerCriticalChance(&engine), 900);
}

TEST(PlayerDatabaseRules, ChaosChanceStartsAtZeroAndStopsAtFiveHundred) {
    PlayerDatabase pdb;
    RecordingEngine engine(pdb);
    EXPECT_EQ(pdb.getPlayerChaosChance(nullptr), 0);
    engine.skillHugeImpactDuration = 3.0f;
    EXPECT_EQ(pdb.getPlayerChaosChance(&engine), 250);
    pdb.arrayEquipment[0] = worn("Katana", 1000, Prefix::None, Suffix::Willpower); // capped 6.6 %
    pdb.arrayEquipment[1] = worn("Club", 1000, Prefix::None, Suffix::Willpower);
    pdb.arrayEquipment[2] = worn("Sai", 1000, Prefix::None, Suffix::Willpower);
    pdb.arrayEquipment[3] = worn("Tonfa", 1000, Prefix::None, Suffix::Willpower);
    // Each item is capped on its own at 66 per mille, and the four add up to 264. Huge Impact
    // would bring 250 more, 514 in all, which the overall limit cuts to 500.
    EXPECT_EQ(pdb.getPlayerChaosChance(nullptr), 264);
    EXPECT_EQ(pdb.getPlayerChaosChance(&engine), 500);
    EXPECT_FLOAT_EQ(pdb.getPlayerChaosDamage(nullptr), 5.0f);
}

TEST(PlayerDatabaseRules, CriticalDamageAddsEagleEyeOnlyWhileItRuns) {
    PlayerDatabase pdb;
    RecordingEngine engine(pdb);
    // Set while the duration is still zero, so the first reading stays at the base of 2.0; the
    // same amount counts as soon as the duration is above zero.
    engine.skillEagleEyeCritDamage = 1.5f;
    EXPECT_FLOAT_EQ(pdb.getPlayerCriticalDamage(&engine), 2.0f);
    engine.skillEagleEyeDuration = 0.5f;
    EXPECT_FLOAT_EQ(pdb.getPlayerCriticalDamage(&engine), 3.5f);
    pdb.ArrayGuardian.push_back(guardian(GuardianType::Bhaal, 5)); // 100 %
    // With no controller Eagle Eye drops out, leaving 2.0 base + 1.0 from the guardian's 100 %.
    EXPECT_FLOAT_EQ(pdb.getPlayerCriticalDamage(nullptr), 3.0f);
}

TEST(PlayerDatabaseRules, AttackIntervalAndRapidAttackCharges) {
    PlayerDatabase pdb;
    RecordingEngine engine(pdb);
    EXPECT_FLOAT_EQ(pdb.getPlayerAttackSpeed(&engine), 0.75f);

    // Two charges for two reads: the interval spends the first and the percentage spends the
    // second, so the third read finds none and returns 1.0. The interval is the base divided by
    // the speed, 0.75 / 1.5 = 0.5.
    engine.skillRapidAttackCount = 2;
    engine.skillRapidAttackNumber = 0.5f;
    EXPECT_FLOAT_EQ(pdb.getPlayerAttackSpeed(&engine), 0.5f);
    EXPECT_FLOAT_EQ(pdb.getPercentageAttackSpeed(&engine), 1.5f);
    EXPECT_EQ(engine.skillRapidAttackCount, 0);
    EXPECT_FLOAT_EQ(pdb.getPercentageAttackSpeed(&engine), 1.0f) << "no charge left";
    engine.skillRapidAttackCount = 2;
    // Passing false gives the same figures but leaves the count alone. Display code must use this
    // form, or drawing a screen would use up the player's charges.
    EXPECT_FLOAT_EQ(pdb.getPercentageAttackSpeed(&engine, false), 1.5f);
    EXPECT_FLOAT_EQ(pdb.getPlayerAttackSpeed(&engine, false), 0.5f);
    EXPECT_EQ(engine.skillRapidAttackCount, 2) << "a figure read for a screen spends no charge";
    engine.skillRapidAttackCount = 0;

    pdb.ArrayGuardian.push_back(guardian(GuardianType::NinjaFox, 100)); // +100 %
    // +100 % halves the interval, 0.75 / 2 = 0.375.
    EXPECT_FLOAT_EQ(pdb.getPlayerAttackSpeed(nullptr), 0.375f);
    pdb.ArrayGuardian.back().level = 100000;
    // However high the speed goes, the interval stops at 0.08 and so stays above zero.
    EXPECT_FLOAT_EQ(pdb.getPlayerAttackSpeed(nullptr), 0.08f);
}

TEST(PlayerDatabaseRules, BossTimerAddsWholeSecondsOfGuardianAndItems) {
    PlayerDatabase pdb;
    EXPECT_EQ(pdb.getBossTimer(), 30);
    pdb.ArrayGuardian.push_back(guardian(GuardianType::Chrono, 5));
    pdb.arrayEquipment[0] = worn("Katana", 35, Prefix::Taboo); // 0.05 x 35 + 0.2 = 1.95: one second
    // 30 base + 5 from the guardian + 1 whole second from the item = 36; the fraction of 1.95 is
    // dropped, not rounded.
    EXPECT_EQ(pdb.getBossTimer(), 36);
    pdb.arrayEquipment[1] = worn("Sai", 1000, Prefix::Taboo, Suffix::Ignorance); // capped at 30
    // The second item adds its capped 30 to the 36 above.
    EXPECT_EQ(pdb.getBossTimer(), 66);
}

// Base hit points in single precision up to stage 140, then in double precision.
TEST(PlayerDatabaseRules, EnemyHitPointsByStage) {
    // Stages below 1 give the hit points of stage 1. Some expected values are float literals
    // widened to double, because the rule rounds in single precision there and a plain double
    // literal such as 39.6 would not match.
    struct Case {
        int stage;
        double hp;
    } cases[] = {
        {-5, 10.0},
        {1, 10.0},
        {2, 24.0},
        {3, double(39.599998f)},
        {5, double(97.720047f)}, // 97.72 as shown
        {22, 113872.25},
        {140, double(1.6984536e28f)},
    };
    for (const Case& c : cases) {
        PlayerDatabase pdb;
        pdb.playerCurrentStage = c.stage;
        double_vintrel hp = pdb.CalculateEnemyHP();
        // A double_vintrel holds a value and a count of zeros; the number it stands for is _Value
        // x 10^_ZeroCount.
        EXPECT_DOUBLE_EQ(hp._Value * std::pow(10.0, hp._ZeroCount), c.hp) << "stage " << c.stage;
        // The result is also stored in the record, so both parts must agree with what was
        // returned.
        EXPECT_EQ(pdb.enemyHP._Value, hp._Value);
        EXPECT_EQ(pdb.enemyHP._ZeroCount, hp._ZeroCount);
    }
}

TEST(PlayerDatabaseRules, EnemyHitPointsPastStage140StayFiniteAndGrow) {
    // Hit points grow by a factor of 1.145 per stage here. Stage 316 is the first telling one:
    // about 3.8e38 is more than a float can hold (about 3.4e38), so single precision would give
    // infinity.
    struct Case {
        int stage;
        double about;
    } cases[] = {
        {141, 1.145 * 1.6984536e28},
        {316, 3.8e38},
        {500, 2.5e49},
    };
    for (const Case& c : cases) {
        PlayerDatabase pdb;
        pdb.playerCurrentStage = c.stage;
        double_vintrel hp = pdb.CalculateEnemyHP();
        double value = hp._Value * std::pow(10.0, hp._ZeroCount);
        // The expected figures are rounded to a few digits, so the ratio is compared within 2 %
        // instead of the values themselves.
        EXPECT_NEAR(value / c.about, 1.0, 0.02) << "stage " << c.stage;
    }
    double_vintrel previous;
    // The list must stay in rising order, since each stage is compared with the one before. It
    // crowds around 140, 500 and 1000, where a change of formula could leave a step down.
    for (int stage : {139, 140, 141, 499, 500, 501, 502, 999, 1000, 1001, 1002, 2000, 10000}) {
        PlayerDatabase pdb;
        pdb.playerCurrentStage = stage;
        double_vintrel hp = pdb.CalculateEnemyHP();
        EXPECT_TRUE(std::isfinite(hp._Value)) << "stage " << stage;
        EXPECT_TRUE(hp > previous) << "stage " << stage;
        previous = hp;
    }
}

TEST(PlayerDatabaseRules, LateStageHitPointsAreTheStepByStepPowerBitForBit) {
    PlayerDatabase at1000;
    at1000.playerCurrentStage = 1000;
    // Stage 1000 is the base for every later stage: hit points there are multiplied by 1.15 once
    // per stage beyond it.
    const double_vintrel base = at1000.CalculateEnemyHP();
    // Around the end of the single-precision power (stage 1,635) and far past it, in any order.
    for (int stage : {1634, 1635, 1636, 1001, 5000, 1637, 120000, 3000, 1000000}) {
        PlayerDatabase pdb;
        pdb.playerCurrentStage = stage;
        const double_vintrel hp = pdb.CalculateEnemyHP();
        // For stage 1634 this is 1.15^634, which still fits a float, while 1.15^635 for the next
        // stage does not. The list jumps down as well as up, so a result must depend on the stage
        // alone and not on which stage was asked for before.
        const double_vintrel expected = (double_vintrel(1.15) ^ (stage - 1000)) * base;
        // Compares the bytes of the doubles, so even a difference in the last bit fails. A faster
        // way to compute the power has to round exactly as the step-by-step one does.
        EXPECT_EQ(std::memcmp(&hp._Value, &expected._Value, sizeof(double)), 0) << "stage " << stage;
        EXPECT_EQ(hp._ZeroCount, expected._ZeroCount) << "stage " << stage;
    }
}

TEST(PlayerDatabaseRules, BossHitPointsByStageAndNergal) {
    // The boss factor depends on the stage: 8.5 at 4 and 9, 10 at later stages ending in 4 or 9,
    // and 6 at the multiples of five listed.
    struct Case {
        int stage;
        double factor;
    } cases[] = {{4, 8.5}, {9, 8.5}, {10, 6.0}, {14, 10.0}, {19, 10.0}, {24, 10.0}, {25, 6.0}, {99, 10.0}};
    for (const Case& c : cases) {
        PlayerDatabase pdb;
        pdb.playerCurrentStage = c.stage;
        const double_vintrel base = pdb.CalculateEnemyHP();
        // Mini stage 9 is an ordinary enemy with the base hit points; the factor applies at mini
        // stage 10, the boss.
        pdb.playerCurrentMiniStage = 9;
        EXPECT_EQ(pdb.getEnemyHP().print(), base.print()) << "stage " << c.stage;
        pdb.playerCurrentMiniStage = 10;
        EXPECT_EQ(pdb.getEnemyHP().print(), (base * double_vintrel(c.factor)).print()) << "stage " << c.stage;
    }
    PlayerDatabase pdb;
    pdb.playerCurrentStage = 10;
    pdb.playerCurrentMiniStage = 10;
    const double_vintrel boss = pdb.getEnemyHP();
    pdb.ArrayGuardian.push_back(guardian(GuardianType::Nergal, 20));
    // Nergal at level 20 takes 20 % off, on top of the boss factor.
    EXPECT_EQ(pdb.getEnemyHP().print(), (boss * double_vintrel(0.8)).print());
}

TEST(PlayerDatabaseRules, GuardianSummonCostDoublesAndVirtueLowersIt) {
    PlayerDatabase pdb;
    EXPECT_EQ(pdb.getCostSummonGuardian().print(), "1");
    pdb.ArrayGuardian.push_back(guardian(GuardianType::Luna, 1));
    EXPECT_EQ(pdb.getCostSummonGuardian().print(), "2");
    pdb.ArrayGuardian.push_back(guardian(GuardianType::Ares, 1));
    pdb.ArrayGuardian.push_back(guardian(GuardianType::Virtue, 25));
    // Three guardians make 2^3 = 8, and Virtue at level 25 takes a quarter off: 8 x 0.75 = 6.
    // Virtue itself counts among the three.
    EXPECT_EQ(pdb.getCostSummonGuardian().print(), "6");
}

TEST(PlayerDatabaseRules, AHandMadeGuardianListGivesAFiniteSummonCost) {
    PlayerDatabase pdb;
    // 2^200 is about 1.6e60, far outside the range of an int or a float, so the doubling has to be
    // done in double_vintrel.
    pdb.ArrayGuardian.assign(200, guardian(GuardianType::Luna, 1));
    double_vintrel cost = pdb.getCostSummonGuardian();
    EXPECT_TRUE(std::isfinite(cost._Value));
    EXPECT_TRUE(cost > double_vintrel(1e59));
}

TEST(PlayerDatabaseRules, TreasureChestNeedsStageTwenty) {
    PlayerDatabase pdb;
    pdb.achievementHighestStage = 19;
    EXPECT_EQ(pdb.getTreasureChestChance(), 0);
    pdb.achievementHighestStage = 20;
    EXPECT_EQ(pdb.getTreasureChestChance(), 100);
    pdb.ArrayGuardian.push_back(guardian(GuardianType::LuckyCat, 10)); // value 1
    // The guardian's value of 1 lifts the chance from 100 to 200 and is also returned as the extra
    // gold.
    EXPECT_EQ(pdb.getTreasureChestChance(), 200);
    EXPECT_FLOAT_EQ(pdb.getTreasureChestGoldPlus(), 1.0f);
}

TEST(PlayerDatabaseRules, GoldBonusesWithNothingOwned) {
    PlayerDatabase pdb;
    EXPECT_FLOAT_EQ(pdb.getMonsterGoldPlus(), 1.0f);
    EXPECT_EQ(pdb.getFortunaChance(), 0);
    EXPECT_FLOAT_EQ(pdb.getOfflineGoldBonus(), 1.0f);
    EXPECT_FLOAT_EQ(pdb.getBossKiller(), 0.0f);
    EXPECT_FLOAT_EQ(pdb.getMonsterKiller(), 0.0f);
    pdb.shopGoldMultiplier = true;
    pdb.ArrayGuardian.push_back(guardian(GuardianType::Plutus, 2)); // 30 %
    // The shop doubling and the guardian multiply: 2 x (1 + 0.30) = 2.6.
    EXPECT_FLOAT_EQ(pdb.getMonsterGoldPlus(), 2.6f);
    pdb.ArrayGuardian.push_back(guardian(GuardianType::Goldia, 2)); // 70 %
    // The offline bonus is 1 + 0.70. Neither the shop doubling nor Plutus, both still set, enters
    // it.
    EXPECT_FLOAT_EQ(pdb.getOfflineGoldBonus(), 1.7f);
}

TEST(PlayerDatabaseRules, MedalBoxesDropOnlyAtTheHighestStage) {
    PlayerDatabase pdb;
    pdb.achievementHighestStage = 30;
    pdb.playerCurrentStage = 30;
    EXPECT_EQ(pdb.getChanceDropMedal(), 100);
    // One stage below the record is enough to stop the drops, so replaying easier stages yields no
    // medal boxes.
    pdb.playerCurrentStage = 29;
    EXPECT_EQ(pdb.getChanceDropMedal(), 0);
}

TEST(PlayerDatabaseRules, WeaponSetsCountFromStage125) {
    PlayerDatabase pdb;
    pdb.arrayEquipment[0] = worn("Katana", 1);
    pdb.arrayEquipment[1] = worn("Lance", 1);
    // Two items of level 1, each 10 per level x 5 for its rarity, make 100.
    const float items = 2 * 10 * 5.0f;
    pdb.achievementHighestStage = 124;
    EXPECT_FLOAT_EQ(pdb.getAttackEquipment(), items);
    pdb.achievementHighestStage = 125;
    EXPECT_FLOAT_EQ(pdb.getAttackEquipment(), items) << "cached";
    // Raising the stage alone leaves the cached sum in place. After this call the pair of sharp
    // weapons adds its 50.
    pdb.CalculateNewAttack();
    EXPECT_FLOAT_EQ(pdb.getAttackEquipment(), items + 50.0f);
}

TEST(PlayerDatabaseRules, SetBonusesOfPocketAndBluntWeapons) {
    PlayerDatabase pdb;
    pdb.achievementHighestStage = 200;
    pdb.arrayEquipment[0] = worn("Kunai", 1);
    pdb.arrayEquipment[1] = worn("Shuriken", 1);
    pdb.arrayEquipment[2] = worn("Tonfa", 1);
    pdb.arrayEquipment[3] = worn("Sai", 1);
    pdb.arrayEquipment[4] = worn("Club", 1);
    EXPECT_FLOAT_EQ(pdb.getEquipmentStats(Equipment::AttackSpeed), 2 * 12.0f);
    // Three blunt weapons earn 40 each, 120 in all, while the pair in the log test above earns 40
    // together, so the bonus grows faster than the count.
    EXPECT_FLOAT_EQ(pdb.getEquipmentStats(Equipment::GoldDrop), 3 * 40.0f);
    EXPECT_FLOAT_EQ(pdb.getEquipmentStats(Equipment::CriticalDamage), 0.0f);
    // Without any sharp weapon the attack has no set bonus.
    EXPECT_FLOAT_EQ(pdb.getAttackEquipment(), 5 * 50.0f);
}

TEST(PlayerDatabaseRules, EnhancedWeaponsRaisesEachItemsAttack) {
    PlayerDatabase pdb;
    pdb.arrayEquipment[0] = worn("Club", 2); // 100 %
    // Must be set before the first read, because the sum is cached from then on. The 50 is a
    // percentage on the item's own attack: 100 x 1.5 = 150.
    pdb.skillEnhancedWeaponsNumber = 50.0f;
    EXPECT_FLOAT_EQ(pdb.getAttackEquipment(), 150.0f);
}

TEST(PlayerDatabaseRules, EmptySlotsCountForNothing) {
    PlayerDatabase pdb;
    pdb.achievementHighestStage = 200;
    pdb.arrayEquipment[2].level = 9; // no name: an empty slot, whatever else it holds
    EXPECT_FLOAT_EQ(pdb.getAttackEquipment(), 0.0f);
    EXPECT_FLOAT_EQ(pdb.getEquipmentStats(Equipment::GoldDrop), 0.0f);
}

// The order of the members matters: the engine takes the record and the jobs take the engine's
// list, so each must exist before the next is built. Destruction runs in reverse, which removes
// the job hook before its list is gone. The test library builds a new fixture for each test, so no
// state carries over.
class Progress : public ::testing::Test {
  protected:
    PlayerDatabase pdb;
    RecordingEngine engine{pdb};
    RecordingJobs jobs{engine.calls};
    FakeWords words{};

    // Adds one uncleared achievement of each kind, with lastAchievement as the end mark. Tests
    // that compare the exact list of calls for an unlock empty this array first, so that no toasts
    // or rewards mix in.
    void SetUp() override {
        for (int kind = 0; kind < int(Achievement::enumAchievement::lastAchievement); ++kind)
            pdb.ArrayAchievement.emplace_back(kind);
    }
    // Jumps straight to mini stage 10, so one call passes a whole stage whatever the mini stage
    // was.
    void beatBoss() {
        pdb.playerCurrentMiniStage = 10;
        pdb.ProgressMiniStage(&engine);
    }
};

TEST_F(Progress, MiniStagesAdvanceUpToTheBoss) {
    for (int mini = 2; mini <= 10; ++mini) {
        pdb.ProgressMiniStage(&engine);
        EXPECT_EQ(pdb.playerCurrentMiniStage, mini);
        EXPECT_EQ(pdb.playerCurrentStage, 1);
    }
    // Nine steps lead from mini stage 1 to 10, and none of them may reach the controller; the
    // tenth call beats the boss.
    EXPECT_TRUE(engine.calls.empty());
    pdb.ProgressMiniStage(&engine);
    EXPECT_EQ(pdb.playerCurrentStage, 2);
    EXPECT_EQ(pdb.playerCurrentMiniStage, 1);
    EXPECT_EQ(pdb.achievementHighestStage, 2);
}

TEST_F(Progress, BeatingTheBossOfStageFiveMovesToTheNextLocation) {
    using Location = PlayerDatabase::enumLocation;
    pdb.playerCurrentStage = 5;
    beatBoss();
    EXPECT_EQ(pdb.playerCurrentStage, 6);
    EXPECT_EQ(pdb.playerLocation, Location::OldTemple);
    EXPECT_EQ(engine.count("RefreshBackground"), 1);

    // Five bosses lie between moves, so these locations are reached at stages 11, 16, 21 and 26.
    const Location order[] = {Location::Plain, Location::ColdLand, Location::City, Location::Forest};
    for (Location next : order) {
        for (int i = 0; i < 5; ++i)
            beatBoss();
        EXPECT_EQ(pdb.playerLocation, next) << "stage " << pdb.playerCurrentStage;
    }
}

TEST_F(Progress, ReachingStageTenClearsTheFirstStageAchievement) {
    pdb.playerCurrentStage = 9;
    pdb.achievementHighestStage = 9;
    beatBoss();
    EXPECT_EQ(pdb.achievementHighestStage, 10);
    for (const Achievement& a : pdb.ArrayAchievement) {
        if (a.numberUsedAchievement == NumberUsed::achievementHighestStage) {
            // Among the achievements that count the highest stage, the first must be cleared at 10
            // and the others must stay open. Kinds with other counters are left out of the check.
            EXPECT_EQ(a.cleared, a.typeAchievement == Achievement::enumAchievement::reachstage_1) << a.nama;
        }
    }
    // Exactly one reward of 10 was paid, so no other achievement was cleared along the way.
    EXPECT_EQ(pdb.playerDiamond, 10);
    EXPECT_TRUE(pdb.hasUnlockedAchievements);
}

// Words answer with their keys; game-services reports are written down.
class RecordingReports : public FakeWords, public GameServicesHooks {
  public:
    // An empty word table makes each lookup return its key, which is why the reports can be
    // compared with names such as achievement_the_explorer.
    RecordingReports() : FakeWords({}) {}
    void achievementUnlock(const std::string& whatID) override { reports.push_back("unlock " + whatID); }
    void leaderboardSubmit(const std::string& whatID, int32_t stage) override {
        reports.push_back("submit " + whatID + " " + std::to_string(stage));
    }
    std::vector<std::string> reports;

  private:
    HookScope<GameServicesHooks> install_{this};
};

TEST_F(Progress, ANewHighestStageGoesToTheLeaderboardAndStage100UnlocksTheExplorer) {
    // Each new highest stage is submitted. From 100 on the unlock is sent before it, and sent
    // again for later records, as the case from 150 shows. With a highest stage of 400, reaching
    // 151 is no record and reports nothing.
    struct Case {
        int from, highest;
        std::vector<std::string> reports;
    } cases[] = {
        {5, 5, {"submit leaderboard_the_greatest_adventurer 6"}},
        {98, 98, {"submit leaderboard_the_greatest_adventurer 99"}},
        {99, 99, {"unlock achievement_the_explorer", "submit leaderboard_the_greatest_adventurer 100"}},
        {150, 150, {"unlock achievement_the_explorer", "submit leaderboard_the_greatest_adventurer 151"}},
        {150, 400, {}},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so each case starts with an empty list. The record is
        // shared between cases, which is why both stage fields are set anew.
        RecordingReports services;
        pdb.playerCurrentStage = c.from;
        pdb.achievementHighestStage = c.highest;
        beatBoss();
        EXPECT_EQ(services.reports, c.reports) << "from stage " << c.from;
    }
}

TEST_F(Progress, ReplayingAStageBelowTheHighestChangesNoRecord) {
    pdb.playerCurrentStage = 9;
    pdb.achievementHighestStage = 40;
    beatBoss();
    EXPECT_EQ(pdb.achievementHighestStage, 40);
    // Stage 10 is reached and its achievement is still open, yet nothing is paid: achievements for
    // the highest stage are tried on a new record only.
    EXPECT_EQ(pdb.playerDiamond, 0);
}

TEST_F(Progress, StageSixtyFiveOpensSideJobsOnce) {
    pdb.ArrayAchievement.clear();
    pdb.playerCurrentStage = 64;
    pdb.achievementHighestStage = 64;
    // Marks the achievements as already unlocked, so that their own unlock adds no calls to the
    // list.
    pdb.hasUnlockedAchievements = true;
    beatBoss();
    EXPECT_TRUE(pdb.hasUnlockedJob);
    // Saving comes last, after the tab, the three job slots and the tutorial, so the save holds
    // the finished unlock.
    const std::vector<std::string> expected = {"RefreshBottomTab", "SetNewJobs 0",     "SetNewJobs 1",
                                               "SetNewJobs 2",     "ShowTutorial job", "SaveGame"};
    EXPECT_EQ(engine.calls, expected);

    engine.calls.clear();
    // Reaching 65 a second time must stay silent, as side jobs are already open and the stage is
    // no new record.
    pdb.playerCurrentStage = 64;
    beatBoss();
    EXPECT_TRUE(engine.calls.empty());
}

TEST_F(Progress, StageEightyOpensEquipmentOnceAndSkipsASeenTutorial) {
    pdb.ArrayAchievement.clear();
    pdb.playerCurrentStage = 79;
    pdb.achievementHighestStage = 79;
    pdb.hasUnlockedAchievements = true;
    pdb.hasUnlockedJob = true;
    pdb.tutorial_equipment = true;
    beatBoss();
    EXPECT_TRUE(pdb.hasUnlockedEquipments);
    const std::vector<std::string> expected = {"RefreshBottomTab", "RefreshTabEquipment", "SaveGame"};
    EXPECT_EQ(engine.calls, expected);
    engine.calls.clear();
    // Moves on to stage 81, a new record above the limit, so the unlocked flag is what keeps the
    // unlock and its save from running again.
    beatBoss();
    EXPECT_EQ(engine.count("SaveGame"), 0);
}

TEST_F(Progress, AJumpPastBothUnlocksOpensBoth) {
    // Going from 124 to 125 skips the exact stages 65 and 80, so both limits must be tested as "at
    // least" and not as "equal to". Each unlock shows its tutorial and saves once, hence two
    // saves.
    pdb.playerCurrentStage = 124;
    pdb.achievementHighestStage = 124;
    pdb.hasUnlockedAchievements = true;
    beatBoss();
    EXPECT_TRUE(pdb.hasUnlockedJob);
    EXPECT_TRUE(pdb.hasUnlockedEquipments);
    EXPECT_EQ(engine.count("ShowTutorial job"), 1);
    EXPECT_EQ(engine.count("ShowTutorial equipment"), 1);
    EXPECT_EQ(engine.count("SaveGame"), 2);
    // Stage 125 also opens the weapon sets.
    pdb.arrayEquipment[0] = worn("Tonfa", 1);
    EXPECT_EQ(pdb.arrayEquipment[0].getWeaponSet(pdb), Equipment::setBluntWeapon);
}

TEST_F(Progress, TheStageStopsAtTheLastOneASaveHolds) {
    // The last stage is played again rather than passed, so what is saved always reads back.
    const struct {
        int stage, after;
    } cases[] = {{SaveLoad::maxStage - 1, SaveLoad::maxStage},
                 {SaveLoad::maxStage, SaveLoad::maxStage},
                 {INT_MAX, SaveLoad::maxStage}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        pdb.playerCurrentStage = c.stage;
        pdb.achievementHighestStage = c.stage;
        beatBoss();
        EXPECT_EQ(pdb.playerCurrentStage, c.after);
        EXPECT_EQ(pdb.playerCurrentMiniStage, 1);
        // The highest stage may keep a larger value it already held, but beating a boss must not
        // push it beyond that or the limit.
        EXPECT_LE(pdb.achievementHighestStage, std::max(c.stage, c.after));
    }
}

TEST_F(Progress, ACounterReachingTwoGoalsClearsBothInOrderAndPaysBoth) {
    EXPECT_TRUE(pdb.TryClearAchievement(NumberUsed::achievementBeatBosses, double_vintrel(100.0), &engine));
    // The goals are 10 and 100, and a count of 100 meets both in one call. The first clear also
    // opens the achievements tab and saves, so the two extra calls appear after the first reward
    // and not after the second.
    const std::vector<std::string> expected = {
        "Toast Boss Hunter", "RefreshTabAchievement",   "AddDiamond 10",         "RefreshBottomTab",
        "SaveGame",          "Toast Boss Exterminator", "RefreshTabAchievement", "AddDiamond 10"};
    EXPECT_EQ(engine.calls, expected);
    EXPECT_EQ(pdb.playerDiamond, 20);
    EXPECT_FALSE(pdb.TryClearAchievement(NumberUsed::achievementBeatBosses, double_vintrel(100.0), &engine))
        << "cleared achievements stay cleared";
    // The next goal is 1000: a count of 999 misses it, and an exact hit clears it.
    EXPECT_FALSE(pdb.TryClearAchievement(NumberUsed::achievementBeatBosses, double_vintrel(999.0), &engine));
    EXPECT_TRUE(pdb.TryClearAchievement(NumberUsed::achievementBeatBosses, double_vintrel(1000.0), &engine));
}

TEST_F(Progress, DiamondRewardsSaturate) {
    // Five below the limit, so a reward of 10 must stop at INT_MAX instead of wrapping round to a
    // negative balance.
    pdb.playerDiamond = INT_MAX - 5;
    EXPECT_TRUE(pdb.TryClearAchievement(NumberUsed::achievementBeatBosses, double_vintrel(10.0), &engine));
    EXPECT_EQ(pdb.playerDiamond, INT_MAX);
    // With no controller the achievement is still cleared, and the balance stays at the limit.
    EXPECT_TRUE(pdb.TryClearAchievement(NumberUsed::achievementBeatBosses, double_vintrel(100.0), nullptr));
    EXPECT_EQ(pdb.playerDiamond, INT_MAX);
}

TEST(PlayerDatabaseRules, MedalBoxAtStageTwentyGivesOnlyTheFirstSix) {
    const std::set<std::string> allowed = {"Hamster Medal", "Crocodile Medal", "Bunny Medal",
                                           "Horse Medal",   "Panda Medal",     "Tortoise Medal"};
    PlayerDatabase pdb;
    pdb.achievementHighestStage = 20;
    std::set<std::string> seen;
    // A fixed seed gives the same 600 draws on each run. Comparing whole sets fails on a medal
    // that is missing as well as on one that should not drop.
    platform::Random::initState(7);
    for (int i = 0; i < 600; ++i)
        seen.insert(pdb.GetRandomMedalLoot().nama);
    EXPECT_EQ(seen, allowed);
}

// Which medal each roll gives, predicted from a generator with the same seed as the game's.
TEST(PlayerDatabaseRules, MedalBoxBucketsOfTenWithTheLastTakingTheRest) {
    // Each medal owns ten rolls in list order, so roll 57 gives index 5, Horse. With 161 rolls,
    // roll 160 would give index 16, which is held at 15, so Giraffe gets one roll more than the
    // others.
    struct Case {
        int highest;
        int rolls;
        std::vector<const char*> medals;
    } cases[] = {
        {21, 80, {"Cat", "Dog", "Hamster", "Parrot", "Bunny", "Horse", "Panda", "Tortoise"}},
        {40,
         161,
         {"Cat", "Dog", "Hamster", "Parrot", "Bunny", "Horse", "Panda", "Tortoise", "Lion", "Eagle",
          "Crocodile", "Wolf", "Bear", "Elephant", "Whale", "Giraffe"}},
        {124, 201, {"Cat",      "Dog",     "Hamster", "Parrot",    "Bunny", "Horse", "Panda",
                    "Tortoise", "Lion",    "Eagle",   "Crocodile", "Wolf",  "Bear",  "Elephant",
                    "Whale",    "Giraffe", "Chicken", "Sheep",     "Pig",   "Cow"}},
    };
    for (const Case& c : cases) {
        PlayerDatabase pdb;
        pdb.achievementHighestStage = c.highest;
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            // Makes the same draw as the game would, but from its own state. This holds as long as
            // GetRandomMedalLoot starts with one draw over the same range; an extra draw before it
            // would shift every prediction.
            platform::RandomGenerator twin(seed);
            const int r = twin.range(0, c.rolls);
            const size_t bucket = std::min<size_t>(size_t(r / 10), c.medals.size() - 1);
            platform::Random::initState(seed);
            EXPECT_EQ(pdb.GetRandomMedalLoot().nama, std::string(c.medals[bucket]) + " Medal")
                << "highest " << c.highest << " roll " << r;
        }
    }
}

TEST(PlayerDatabaseRules, FromStage125AOneIn255RollGivesADalmatian) {
    PlayerDatabase pdb;
    pdb.achievementHighestStage = 125;
    int dalmatians = 0, checked = 0;
    for (uint64_t seed = 1; seed <= 3000; ++seed) {
        platform::RandomGenerator twin(seed);
        // The order of the two draws is part of the rule: first the lucky one, then the ordinary
        // roll. Swapping them would change which medal a given seed yields.
        const bool lucky = twin.range(0, 255) == 42;
        const int r = twin.range(0, 220);
        platform::Random::initState(seed);
        const std::string nama = pdb.GetRandomMedalLoot().nama;
        if (lucky) {
            ++dalmatians;
            EXPECT_EQ(nama, "Dalmatian Medal");
        } else if (r >= 200) {
            // Checks just the top twenty rolls, where the two fish medals sit: 200 to 209 give Yin
            // and 210 to 219 give Yang.
            ++checked;
            EXPECT_EQ(nama, r < 210 ? "Yin Fish Medal" : "Yang Fish Medal");
        }
    }
    // Guards against a loop that passes without testing anything. With 3000 seeds about 12 lucky
    // draws are expected (3000 / 255).
    EXPECT_GT(dalmatians, 0);
    EXPECT_GT(checked, 0);
}

} // namespace
