/*
 * Checks the medal rules against a PlayerDatabase built for each situation: starting values per
 * kind, level steps, attack, upgrade cost, cooldown, rebirth and refresh after a load. A medal's
 * own level and skills combine with what the record holds, such as other medals, guardians, gold
 * and the level-up option. In the max mode getCostUpgrade has to run before LevelUP, since it
 * works out how many levels the step takes. Big numbers are compared bit for bit where the order
 * of arithmetic matters and by ratio or logarithm elsewhere.
 */
#include <gtest/gtest.h>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include "data/hooks/HookScope.h"
#include "data/hooks/JobHooks.h"
#include "data/Medal.h"
#include "data/MedalKinds.h"
#include "data/PlayerDatabase.h"

namespace {

using S = Skill::SkillType;

// The number is _Value × 10^_ZeroCount, so its logarithm is a plain sum. This stays finite where
// the number itself would not fit a double: (1.0, 3000) gives 3000. The value must be above zero.
double log10Of(const double_vintrel& v) {
    return std::log10(v._Value) + v._ZeroCount;
}

// Turns the big number into a double, which works while the power of ten stays within the double
// range of about 308. Larger amounts have to go through log10Of.
double approx(const double_vintrel& v) {
    return v._Value * std::pow(10.0, v._ZeroCount);
}

// Compares the stored form and not the amount: two ways of writing the same number count as
// different, and so do 0.0 and -0.0. Tests that use it therefore have to repeat the additions and
// multiplications in the same order as the code under test.
bool sameBits(const double_vintrel& a, const double_vintrel& b) {
    return std::memcmp(&a._Value, &b._Value, sizeof(double)) == 0 && a._ZeroCount == b._ZeroCount;
}

::testing::AssertionResult Identical(const double_vintrel& a, const double_vintrel& b) {
    if (sameBits(a, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a._Value << ", " << a._ZeroCount << ") vs (" << b._Value << ", " << b._ZeroCount << ")";
}

// Stands in for the job manager and adds up the reported amounts, not the number of calls.
// Anything reported for a job other than LevelUpMedal lands in otherSteps, so a wrong job name
// shows up.
struct CountingJobs : JobHooks {
    int levelUpSteps = 0;
    int otherSteps = 0;
    void IncrementJobNumber(Job::enumJobName whatJob, int number) override {
        (whatJob == Job::enumJobName::LevelUpMedal ? levelUpSteps : otherSteps) += number;
    }
};

class MedalTest : public ::testing::Test {
  protected:
    // Has to be declared before installJobs, which takes its address. Members are destroyed in
    // reverse order, so the scope ends while the counter still exists.
    CountingJobs jobs;
    HookScope<JobHooks> installJobs{&jobs};
    PlayerDatabase pdb;
};

// Expected starting values of one kind. The factory returns a plain Medal, so whatever the kind's
// own class sets up must survive the conversion to that type.
struct KindCase {
    std::function<Medal()> make;
    const char* nama;
    Medal::enumMedalSet set;
    // Order matters: the first entry is the skill that starts at level 1, and the other three
    // start present but locked at level 0.
    S slots[4];
    const char* image;
};

// One row for each of the 24 kinds. The second skill follows the set: BasicInstinct for home pets
// and herbivores, HunterInstinct for predators and gigantic medals, FarmInstinct for livestock.
// The exceptions are the event pig, which is livestock with EventInstinct, and the two harmony
// fishes, which each have their own.
const KindCase kKinds[] = {
    {[] { return MedalBear(); },
     "Bear Medal",
     Medal::Gigantic,
     {S::HugeImpact, S::HunterInstinct, S::SecondHand, S::WeakSpot},
     "medal/medal_bear"},
    {[] { return MedalBunny(); },
     "Bunny Medal",
     Medal::Herbivore,
     {S::EasterEgg, S::BasicInstinct, S::Impatient, S::RichieRich},
     "medal/medal_bunny"},
    {[] { return MedalCat(); },
     "Cat Medal",
     Medal::HomePet,
     {S::RapidAttack, S::BasicInstinct, S::RichieRich, S::FastReflex},
     "medal/medal_cat"},
    {[] { return MedalChicken(); },
     "Chicken Medal",
     Medal::Livestock,
     {S::EnhancedWeapons, S::FarmInstinct, S::HighHeat, S::Fortune},
     "medal/medal_chicken"},
    {[] { return MedalCow(); },
     "Cow Medal",
     Medal::Livestock,
     {S::DoubleSalary, S::FarmInstinct, S::FastCheck, S::LongLifespan},
     "medal/medal_cow"},
    {[] { return MedalCrocodile(); },
     "Crocodile Medal",
     Medal::Predator,
     {S::PowerSurge, S::HunterInstinct, S::MonsterKiller, S::LongLifespan},
     "medal/medal_crocodile"},
    {[] { return MedalDalmatian(); },
     "Dalmatian Medal",
     Medal::HomePet,
     {S::LoudBark, S::BasicInstinct, S::HomeAlone, S::FastForward},
     "medal/medal_dalmatian"},
    {[] { return MedalDog(); },
     "Dog Medal",
     Medal::HomePet,
     {S::HeavyHit, S::BasicInstinct, S::BossKiller, S::LuckySeven},
     "medal/medal_dog"},
    {[] { return MedalEagle(); },
     "Eagle Medal",
     Medal::Predator,
     {S::EagleEye, S::HunterInstinct, S::DisasterSix, S::Constitution},
     "medal/medal_eagle"},
    {[] { return MedalElephant(); },
     "Elephant Medal",
     Medal::Gigantic,
     {S::Stomp, S::HunterInstinct, S::MonsterKiller, S::LongLifespan},
     "medal/medal_elephant"},
    {[] { return MedalEventPig(); },
     "Year 2019 Pig Medal",
     Medal::Livestock,
     {S::HappyNewYear, S::EventInstinct, S::Negotiation, S::LuckyPoint},
     "medal/medal_eventpig"},
    {[] { return MedalGiraffe(); },
     "Giraffe Medal",
     Medal::Gigantic,
     {S::StealGold, S::HunterInstinct, S::Constitution, S::OfflineCable},
     "medal/medal_giraffe"},
    {[] { return MedalHamster(); },
     "Hamster Medal",
     Medal::HomePet,
     {S::Automatron, S::BasicInstinct, S::LowMaintenance, S::Fortune},
     "medal/medal_hamster"},
    {[] { return MedalHorse(); },
     "Horse Medal",
     Medal::Herbivore,
     {S::Gallop, S::BasicInstinct, S::Impatient, S::Constitution},
     "medal/medal_horse"},
    {[] { return MedalLion(); },
     "Lion Medal",
     Medal::Predator,
     {S::Roar, S::HunterInstinct, S::FastReflex, S::WeakSpot},
     "medal/medal_lion"},
    {[] { return MedalPanda(); },
     "Panda Medal",
     Medal::Herbivore,
     {S::BigPunch, S::BasicInstinct, S::LowMaintenance, S::Babysitter},
     "medal/medal_panda"},
    {[] { return MedalParrot(); },
     "Parrot Medal",
     Medal::HomePet,
     {S::Mimicry, S::BasicInstinct, S::Tracking, S::TreasureHunter},
     "medal/medal_parrot"},
    {[] { return MedalPig(); },
     "Pig Medal",
     Medal::Livestock,
     {S::Smelting, S::FarmInstinct, S::Weaponry, S::OfflineCable},
     "medal/medal_pig"},
    {[] { return MedalSheep(); },
     "Sheep Medal",
     Medal::Livestock,
     {S::CheatDay, S::FarmInstinct, S::Poultry, S::Impatient},
     "medal/medal_sheep"},
    {[] { return MedalTortoise(); },
     "Tortoise Medal",
     Medal::Herbivore,
     {S::MidasTouch, S::BasicInstinct, S::Fortune, S::LongLifespan},
     "medal/medal_tortoise"},
    {[] { return MedalWhale(); },
     "Whale Medal",
     Medal::Gigantic,
     {S::ChestCaller, S::HunterInstinct, S::RichieRich, S::TreasureHunter},
     "medal/medal_whale"},
    {[] { return MedalWolf(); },
     "Wolf Medal",
     Medal::Predator,
     {S::Bite, S::HunterInstinct, S::FirstStrike, S::BossKiller},
     "medal/medal_wolf"},
    {[] { return MedalYangFish(); },
     "Yang Fish Medal",
     Medal::Harmony,
     {S::Sunshine, S::LifeInstinct, S::Prosperity, S::Negotiation},
     "medal/medal_yangfish"},
    {[] { return MedalYinFish(); },
     "Yin Fish Medal",
     Medal::Harmony,
     {S::FullMoon, S::DeathInstinct, S::Suffer, S::SecondHand},
     "medal/medal_yinfish"},
};

TEST_F(MedalTest, EveryKindStartsFromItsRow) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.nama);
        const Medal m = c.make();
        EXPECT_EQ(m.nama, c.nama);
        EXPECT_EQ(m.medalSet, c.set);
        EXPECT_EQ(m.imageName, c.image);
        EXPECT_EQ(m.level, 0);
        // The shown level is one ahead of a fresh medal's internal level, because the display
        // counts from 1.
        EXPECT_EQ(m.getLevelDisplay(), 1);
        EXPECT_EQ(m.stack, 1);
        EXPECT_EQ(m.skillPointAvailable, 0);
        EXPECT_EQ(m.baseLevel, 0);
        EXPECT_EQ(m.stackDamageBonus, 0.0f);
        EXPECT_TRUE(Identical(m.attack, double_vintrel(1.0)));
        EXPECT_TRUE(Identical(m.baseCost, double_vintrel(10.0)));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(m.medalSkill[i].skillType, c.slots[i]) << "slot " << i;
        EXPECT_TRUE(m.medalSkill[0].isActive());
        EXPECT_EQ(m.medalSkill[0].skillLevel, 1);
        for (int i = 1; i < 4; ++i) {
            EXPECT_FALSE(m.medalSkill[i].isActive()) << "slot " << i;
            EXPECT_EQ(m.medalSkill[i].skillLevel, 0) << "slot " << i;
        }
        // Slots past the fourth must be empty and not merely locked, since a locked skill still
        // counts as present.
        for (int i = 4; i < Medal::SkillSlotCount; ++i)
            EXPECT_TRUE(m.medalSkill[i].isEmpty()) << "slot " << i;
        for (const std::string& name : m.skillImageName)
            EXPECT_EQ(name, "");
    }
}

TEST_F(MedalTest, EveryKindCarriesItsOwnClassName) {
    // The pairs hold plain Medal objects, so the class name has to travel as data in kindName; the
    // dynamic type is gone by the time it is read.
    const std::pair<Medal, std::string_view> made[] = {
        {MedalBear(), "MedalBear"}, {MedalEventPig(), "MedalEventPig"}, {MedalYinFish(), "MedalYinFish"}};
    for (const auto& [medal, cls] : made)
        EXPECT_EQ(medal.kindName, cls);
    // Sets drop duplicates, so a size of 24 proves that no two rows share a class name or a
    // display name. kindOf finds the class by display name and would be ambiguous otherwise.
    std::set<std::string_view> classes, names;
    for (const MedalKindName& kind : medalKindTable()) {
        classes.insert(kind.className);
        names.insert(kind.nama);
        EXPECT_EQ(Medal::kindOf(std::string(kind.nama)), kind.className);
    }
    EXPECT_EQ(classes.size(), 24u);
    EXPECT_EQ(names.size(), 24u);
    // A name that is not in the table falls back to the base class name instead of failing.
    EXPECT_STREQ(Medal::kindOf("Unicorn Medal"), "Medal");
}

// A default medal differs from a created kind: its attack is the default big number and not 1.0,
// and no slot holds a skill. The stack still starts at 1.
TEST_F(MedalTest, PlainMedalIsEmpty) {
    const Medal m;
    EXPECT_EQ(m.nama, "");
    EXPECT_EQ(m.stack, 1);
    EXPECT_EQ(m.level, 0);
    EXPECT_TRUE(Identical(m.attack, double_vintrel()));
    for (const Skill& s : m.medalSkill)
        EXPECT_TRUE(s.isEmpty());
}

TEST_F(MedalTest, GetSkillFindsTheFirstPresentSlotOfThatType) {
    MedalYinFish m;
    ASSERT_NE(m.getSkill(S::SecondHand), nullptr);
    // The result points into the medal's own slot array and is no copy. Later tests rely on this
    // when they set a skill level through the returned pointer; a type the medal lacks gives null,
    // so check before writing.
    EXPECT_EQ(m.getSkill(S::SecondHand), &m.medalSkill[3]);
    EXPECT_EQ(m.getSkill(S::BossKiller), nullptr);
    // Empty slots read as type 0 from the save but are no Heavy Hit.
    EXPECT_EQ(m.getSkill(S::HeavyHit), nullptr);
}

TEST_F(MedalTest, LevelDisplay) {
    const Medal m;
    // The shown level is level / 5 + 1 in whole numbers: 244 / 5 = 48 gives 49, and 245 / 5 = 49
    // gives 50. The largest int gives 429496729 + 1, so the addition cannot overflow.
    const std::pair<int, int> cases[] = {
        {0, 1}, {4, 1}, {5, 2}, {244, 49}, {245, 50}, {495, 100}, {INT_MAX, 429496730}};
    for (auto [internal, shown] : cases)
        EXPECT_EQ(m.getLevelDisplay(internal), shown) << internal;
}

TEST_F(MedalTest, StackMultiplier) {
    MedalDog dog;
    // The multiplier is what one extra copy adds to the attack: 0.7 for an ordinary medal plus its
    // stackDamageBonus, and a full 1.0 for a harmony medal.
    EXPECT_FLOAT_EQ(dog.getDamageStackMultiplier(), 0.7f);
    dog.stackDamageBonus = 0.2f;
    EXPECT_FLOAT_EQ(dog.getDamageStackMultiplier(), 0.9f);
    MedalYangFish fish;
    EXPECT_FLOAT_EQ(fish.getDamageStackMultiplier(), 1.0f);
}

// ---- Level-up steps ----

TEST_F(MedalTest, LevelUpSteps) {
    // Points are earned by reaching a multiple of five: toLevel / 5 - fromLevel / 5. From 4 to 5
    // gives 1 - 0 = 1, from 5 to 6 gives 1 - 1 = 0. A five-level step crosses exactly one multiple
    // wherever it starts, as from 3 to 8.
    struct Case {
        int mode;
        int fromLevel;
        int toLevel;
        int points;
    };
    const Case cases[] = {
        {0, 4, 5, 1},
        {0, 5, 6, 0},
        {0, 9, 10, 1},
        {1, 3, 8, 1},
        {1, 5, 10, 1},
        {1, 0, 5, 1},
        // An option outside the three modes steps one level, like the cost it was charged.
        {3, 4, 5, 1},
        {-1, 5, 6, 0},
        {INT_MAX, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " from " + std::to_string(c.fromLevel));
        MedalDog m;
        m.level = c.fromLevel;
        // The counter belongs to the fixture and would otherwise carry the steps of the previous
        // row into this one.
        jobs.levelUpSteps = 0;
        EXPECT_EQ(m.LevelUP(c.mode), c.points);
        EXPECT_EQ(m.level, c.toLevel);
        EXPECT_EQ(m.skillPointAvailable, c.points);
        // The job advances by the points gained, that is by shown levels, and not by internal
        // levels.
        EXPECT_EQ(jobs.levelUpSteps, c.points);
    }
    EXPECT_EQ(jobs.otherSteps, 0);
}

TEST_F(MedalTest, LevelUpWithTheRecordUsesItsOption) {
    MedalDog m;
    m.level = 3;
    // The overload that takes the record reads the mode from optionMedalLevelup, so option 1 moves
    // the medal five levels, from 3 to 8.
    pdb.optionMedalLevelup = 1;
    EXPECT_EQ(m.LevelUP(pdb), 1);
    EXPECT_EQ(m.level, 8);
}

TEST_F(MedalTest, MaxModeWithoutACostComputedFirstDoesNothing) {
    MedalDog m;
    m.level = 7;
    // Mode 2 takes the number of levels found by the last getCostUpgrade on this medal. None has
    // run here, so the step is zero levels and no job is reported.
    EXPECT_EQ(m.LevelUP(2), 0);
    EXPECT_EQ(m.level, 7);
    EXPECT_EQ(jobs.levelUpSteps, 0);
}

TEST_F(MedalTest, LevelsSaturateAtTheLargestInt) {
    MedalDog m;
    // Two levels below the limit, a step of five would overflow; the level has to stop at INT_MAX,
    // and a further step must leave it there.
    m.level = INT_MAX - 2;
    m.LevelUP(1);
    EXPECT_EQ(m.level, INT_MAX);
    m.LevelUP(0);
    EXPECT_EQ(m.level, INT_MAX);
    // Skill points saturate in the same way. Going from 4 to 5 still returns the 1 point earned,
    // although the stored total cannot grow any more.
    m.skillPointAvailable = INT_MAX;
    m.level = 4;
    EXPECT_EQ(m.LevelUP(0), 1);
    EXPECT_EQ(m.skillPointAvailable, INT_MAX);
}

TEST_F(MedalTest, LevelUpWithoutJobManagerStillLevels) {
    // A nested scope replaces the fixture's counter with no hook at all. Levels and points must
    // not depend on a job manager being present.
    HookScope<JobHooks> noJobs{nullptr};
    MedalDog m;
    m.level = 4;
    EXPECT_EQ(m.LevelUP(0), 1);
    EXPECT_EQ(m.skillPointAvailable, 1);
}

// ---- Attack ----

TEST_F(MedalTest, NewDogMedalHasAttackOne) {
    // The medal has to be in the record's list before its attack is read, because the set bonus
    // counts the medals found there, this one included.
    pdb.ArrayMedal.push_back(MedalDog());
    EXPECT_TRUE(Identical(pdb.ArrayMedal[0].getAttack(pdb), double_vintrel(1.0)));
}

// Base attack (level + 1) × 1.4^(level div 5), doubled per 50 displayed levels, in a record
// that gives no bonus.
TEST_F(MedalTest, AttackByLevel) {
    // The last factor is 1 below shown level 50 and 2 × (shown level / 50) from there on. Level
    // 245 shows 50 and gets 2, level 495 shows 100 and gets 4, level 745 shows 150 and gets 2 × 3
    // = 6. Levels 244 and 245 sit on either side of the first threshold.
    const std::pair<int, double> cases[] = {
        {0, 1.0},
        {4, 5.0},
        {5, 8.0}, // 6 × 1.4 = 8.4, rounded
        {244, 245.0 * std::pow(1.4, 48)},
        {245, 246.0 * std::pow(1.4, 49) * 2},
        {249, 250.0 * std::pow(1.4, 49) * 2},
        {495, 496.0 * std::pow(1.4, 99) * 4},
        {745, 746.0 * std::pow(1.4, 149) * 6},
    };
    pdb.ArrayMedal.push_back(MedalDog());
    Medal& dog = pdb.ArrayMedal[0];
    for (auto [level, expected] : cases) {
        const double got = approx(dog.getAttackAtLevel(pdb, level));
        // Checks the ratio, so the same relative tolerance serves for an attack of 1 and for one
        // with more than twenty digits.
        EXPECT_NEAR(got / expected, 1.0, 1e-5) << "level " << level;
    }
}

// Far past the single-precision range the power stays a finite big number.
TEST_F(MedalTest, AttackAtLateLevelsStaysFinite) {
    pdb.ArrayMedal.push_back(MedalDog());
    Medal& dog = pdb.ArrayMedal[0];
    // At level 60000 the power is 1.4^12000, with more than 1700 digits. That is beyond a double
    // too, so the check works on logarithms.
    for (int level : {1300, 3000, 10000, 60000}) {
        const double_vintrel a = dog.getAttackAtLevel(pdb, level);
        ASSERT_TRUE(std::isfinite(a._Value)) << level;
        const int display = level / 5 + 1;
        // The product rule turned into a sum of logarithms. Level 1300 shows 261, and 261 / 50 = 5
        // gives a last factor of 10. The formula needs a shown level of at least 50, or it would
        // take the logarithm of zero.
        const double expected =
            std::log10(level + 1.0) + (level / 5) * std::log10(1.4) + std::log10(2.0 * (display / 50));
        EXPECT_NEAR(log10Of(a), expected, 1e-3 * expected) << level;
    }
}

// Each bonus multiplies the attack of a medal at internal level 100 by the factor shown.
TEST_F(MedalTest, AttackBonuses) {
    // One situation: make creates the medal under test, setUp changes the record or the medal, and
    // factor is the attack afterwards divided by the attack before.
    struct Case {
        const char* what;
        std::function<void(PlayerDatabase&, Medal&)> setUp;
        std::function<Medal()> make;
        double factor;
    };
    // Factors follow from the bonuses. Extra copies add the stack multiplier: three copies give 1
    // + 2 × 0.7 = 2.4, and two with a toy bonus of 0.3 give 1 + 1.0 = 2. The 25 rebirth tokens add
    // 0.1 each, so 1 + 2.5 = 3.5. BasicInstinct at level 3 gives 1.3. The Roar, Full Moon and
    // Powersurge numbers are added to 1, so 0.5 becomes 1.5 and 2.0 becomes 3.
    const Case cases[] = {
        {"two of the set", [](PlayerDatabase& p, Medal&) { p.ArrayMedal.push_back(MedalCat()); },
         [] { return MedalDog(); }, 2.0},
        {"three of the set",
         [](PlayerDatabase& p, Medal&) {
             p.ArrayMedal.push_back(MedalCat());
             p.ArrayMedal.push_back(MedalHamster());
         },
         [] { return MedalDog(); }, 4.0},
        {"other sets do not count", [](PlayerDatabase& p, Medal&) { p.ArrayMedal.push_back(MedalLion()); },
         [] { return MedalDog(); }, 1.0},
        {"harmony pair", [](PlayerDatabase& p, Medal&) { p.ArrayMedal.push_back(MedalYinFish()); },
         [] { return MedalYangFish(); }, 6.0},
        {"event pig counts for livestock",
         [](PlayerDatabase& p, Medal&) { p.ArrayMedal.push_back(MedalEventPig()); },
         [] { return MedalPig(); }, 2.0},
        {"three copies", [](PlayerDatabase&, Medal& m) { m.stack = 3; }, [] { return MedalDog(); }, 2.4},
        {"copies with toy bonus",
         [](PlayerDatabase&, Medal& m) {
             m.stack = 2;
             m.stackDamageBonus = 0.3f;
         },
         [] { return MedalDog(); }, 2.0},
        {"harmony copy", [](PlayerDatabase&, Medal& m) { m.stack = 2; }, [] { return MedalYinFish(); }, 2.0},
        {"rebirth tokens", [](PlayerDatabase& p, Medal&) { p.playerRebirthToken = double_vintrel(25.0); },
         [] { return MedalDog(); }, 3.5},
        {"shop multiplier", [](PlayerDatabase& p, Medal&) { p.shopAtkMultiplier = true; },
         [] { return MedalDog(); }, 2.0},
        {"three costumes", [](PlayerDatabase& p, Medal&) { p.ArrayCostume.assign(3, Costume()); },
         [] { return MedalDog(); }, 1.2},
        {"one costume", [](PlayerDatabase& p, Medal&) { p.ArrayCostume.assign(1, Costume()); },
         [] { return MedalDog(); }, 1.0},
        {"basic instinct level 3",
         [](PlayerDatabase&, Medal& m) { m.getSkill(S::BasicInstinct)->skillLevel = 3; },
         [] { return MedalDog(); }, 1.3},
        {"death instinct level 2",
         [](PlayerDatabase&, Medal& m) { m.getSkill(S::DeathInstinct)->skillLevel = 2; },
         [] { return MedalYinFish(); }, 1.45},
        {"roar on a predator", [](PlayerDatabase& p, Medal&) { p.skillRoarNumber = 0.5f; },
         [] { return MedalLion(); }, 1.5},
        {"roar on a home pet", [](PlayerDatabase& p, Medal&) { p.skillRoarNumber = 0.5f; },
         [] { return MedalDog(); }, 1.0},
        {"full moon on harmony", [](PlayerDatabase& p, Medal&) { p.skillFullMoonNumber = 1.0f; },
         [] { return MedalYangFish(); }, 2.0},
        {"full moon elsewhere", [](PlayerDatabase& p, Medal&) { p.skillFullMoonNumber = 1.0f; },
         [] { return MedalLion(); }, 1.0},
        {"powersurge on the crocodile", [](PlayerDatabase& p, Medal&) { p.skillPowersurgeNumber = 2.0f; },
         [] { return MedalCrocodile(); }, 3.0},
        {"powersurge on another predator", [](PlayerDatabase& p, Medal&) { p.skillPowersurgeNumber = 2.0f; },
         [] { return MedalWolf(); }, 1.0},
        // After a load the crocodile is a plain record known by its name.
        {"powersurge on a loaded crocodile",
         [](PlayerDatabase& p, Medal&) { p.skillPowersurgeNumber = 2.0f; },
         [] {
             // The conversion leaves a plain Medal without its kind's class. The bonus must still
             // find the crocodile, which it could not do through the dynamic type.
             Medal plain = MedalCrocodile();
             return plain;
         },
         3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The untouched record gives the attack to divide by, so the medal's own level cancels
        // out. At level 100 the attack is about 101 × 1.4^20, or roughly 84,500, large enough that
        // rounding to a whole number stays well inside the tolerance.
        PlayerDatabase base;
        base.ArrayMedal.push_back(c.make());
        base.ArrayMedal[0].level = 100;
        const double before = approx(base.ArrayMedal[0].getAttack(base));

        PlayerDatabase with;
        with.ArrayMedal.push_back(c.make());
        Medal& m = with.ArrayMedal[0];
        m.level = 100;
        c.setUp(with, m);
        // Looks the medal up again instead of using m. A setUp that adds medals can make the
        // vector move its elements, which leaves the earlier reference dangling. For the same
        // reason a setUp must not touch its medal after adding others.
        const double after = approx(with.ArrayMedal[0].getAttack(with));
        EXPECT_NEAR(after / before, c.factor, 1e-4 * c.factor);
    }
}

// A medal that is not in the record's list counts no medal of its set: the set bonus of zero
// medals is 0, as the set rule gives it.
TEST_F(MedalTest, MedalOutsideTheListHasNoSetShare) {
    MedalDog loose;
    EXPECT_TRUE(Identical(loose.getAttack(pdb), double_vintrel(0.0)));
}

TEST_F(MedalTest, NextLevelAttackFollowsTheMode) {
    pdb.ArrayMedal.push_back(MedalDog());
    Medal& dog = pdb.ArrayMedal[0];
    dog.level = 40;
    // Taken once before the loop. The preview is the gain over the present attack, not the new
    // attack itself, so this value is subtracted from each expected result.
    const double_vintrel now = dog.getAttack(pdb);
    // Mode 0 looks one level ahead and mode 1 five. The unknown mode 9 looks one ahead, in line
    // with the step LevelUP takes.
    const std::pair<int, int> steps[] = {{0, 1}, {1, 5}, {9, 1}};
    for (auto [mode, step] : steps) {
        pdb.optionMedalLevelup = mode;
        EXPECT_TRUE(
            Identical(dog.getAttackNextLevelWithBonus(pdb), dog.getAttackAtLevel(pdb, 40 + step) - now))
            << "mode " << mode;
    }
    pdb.optionMedalLevelup = 2;
    pdb.playerGold = double_vintrel::make(1.0, 300);
    // Run for its side effect: it stores how many levels the gold pays for, and the preview uses
    // that number. With 10^300 gold the step reaches its cap of 1000 levels, hence 40 + 1000.
    dog.getCostUpgrade(pdb);
    EXPECT_TRUE(Identical(dog.getAttackNextLevelWithBonus(pdb), dog.getAttackAtLevel(pdb, 1040) - now));
}

// ---- Cost ----

TEST_F(MedalTest, LevelCostValues) {
    MedalDog dog;
    // The argument is the level the medal leaves, so level 0 costs the base cost of 10 and level w
    // costs 10 × 1.14^w in the first band, rounded to whole gold.
    EXPECT_TRUE(Identical(dog.getLevelUPcost(0, pdb), double_vintrel(10.0)));
    EXPECT_TRUE(Identical(dog.getLevelUPcost(1, pdb), double_vintrel(11.0)));  // 11.4 rounded
    EXPECT_TRUE(Identical(dog.getLevelUPcost(2, pdb), double_vintrel(13.0)));  // 12.996
    EXPECT_TRUE(Identical(dog.getLevelUPcost(10, pdb), double_vintrel(37.0))); // 37.07
    // 10 × 1.14^300 before any discount, and 1.125 times that one level later.
    EXPECT_NEAR(log10Of(dog.getLevelUPcost(300, pdb)), 1.0 + 300 * std::log10(1.14), 1e-4);
    // Growth slows in bands. The step from 300 to 301 is the first at 1.125, and the one from 1000
    // to 1001 the first at 1.115. Costs are this large, so rounding does not show in the ratio.
    EXPECT_NEAR(approx(dog.getLevelUPcost(301, pdb)) / approx(dog.getLevelUPcost(300, pdb)), 1.125, 1e-6);
    EXPECT_NEAR(approx(dog.getLevelUPcost(1001, pdb)) / approx(dog.getLevelUPcost(1000, pdb)), 1.115, 1e-6);
}

TEST_F(MedalTest, LevelCostGrowsByTheRateOfItsBand) {
    MedalDog dog;
    double_vintrel previous = dog.getLevelUPcost(0, pdb);
    for (int w = 1; w <= 4000; ++w) {
        const double_vintrel cost = dog.getLevelUPcost(w, pdb);
        ASSERT_TRUE(std::isfinite(cost._Value)) << w;
        // Costs must rise strictly even at the bottom, where rounding could make neighbours equal:
        // 10, 11, 13.
        ASSERT_TRUE(cost > previous) << w;
        // Below level 100 rounding to whole gold shows in the ratio; where a power leaves single
        // precision its float base gives way to the exact one, a step of a few millionths.
        if (w > 100) {
            // Levels 300 and 1000 still belong to the lower band, so the comparisons include them.
            // Moving a boundary by one level fails here.
            const double rate = w <= 300 ? 1.14 : w <= 1000 ? 1.125 : 1.115;
            ASSERT_NEAR(log10Of(cost) - log10Of(previous), std::log10(rate), 1e-5) << w;
        }
        previous = cost;
    }
}

// The cost of levels 1 to 1000 in each mode against its definition by single levels.
TEST_F(MedalTest, StepCostInEachModeForLevels1To1000) {
    pdb.ArrayMedal.push_back(MedalDog());
    Medal& dog = pdb.ArrayMedal[0];
    for (int level = 1; level <= 1000; ++level) {
        dog.level = level;
        pdb.optionMedalLevelup = 0;
        ASSERT_TRUE(Identical(dog.getCostUpgrade(pdb), dog.getLevelUPcost(level, pdb))) << level;

        pdb.optionMedalLevelup = 1;
        // Adds the five single costs from the lowest level upwards. The order is part of the
        // expectation, since another order could round differently and the comparison is bit for
        // bit.
        double_vintrel five = dog.getLevelUPcost(level, pdb);
        for (int i = 1; i < 5; ++i)
            five = five + dog.getLevelUPcost(level + i, pdb);
        ASSERT_TRUE(Identical(dog.getCostUpgrade(pdb), five)) << level;

        // Gold for about seven levels: the max mode takes exactly those.
        pdb.optionMedalLevelup = 2;
        double_vintrel seven = dog.getLevelUPcost(level, pdb);
        for (int i = 1; i < 7; ++i)
            seven = seven + dog.getLevelUPcost(level + i, pdb);
        // The gold equals the sum of seven costs exactly, so the seventh level has to be
        // affordable at equality, while an eighth would need more.
        pdb.playerGold = seven;
        ASSERT_TRUE(Identical(dog.getCostUpgrade(pdb), seven)) << level;
        const int before = dog.level;
        // Takes the count stored by the getCostUpgrade call just above, so both calls must see the
        // same level and mode.
        dog.LevelUP(pdb);
        ASSERT_EQ(dog.level, before + 7) << level;
        dog.level = level;
    }
}

TEST_F(MedalTest, MaxModeLimits) {
    pdb.ArrayMedal.push_back(MedalDog());
    Medal& dog = pdb.ArrayMedal[0];
    pdb.optionMedalLevelup = 2;
    dog.level = 20;
    struct Case {
        // Limits of the max mode: at least one level, whatever the gold, and at most 1000. Without
        // gold the cost shown is that of a single level, and LevelUP still takes that level
        // because it does not look at the gold.
        const char* what;
        double_vintrel gold;
        int levels;
    };
    const double_vintrel one = dog.getLevelUPcost(20, pdb);
    // Costs at levels 20 and 21 are 137 and 157 gold, so two levels need 294. With 293 the step
    // stays at one level.
    const double_vintrel two = one + dog.getLevelUPcost(21, pdb);
    const Case cases[] = {
        {"no gold", double_vintrel(0.0), 1},
        {"gold for one level", one, 1},
        {"just short of two", two - double_vintrel(1.0), 1},
        {"exactly two", two, 2},
        {"unlimited", double_vintrel::make(1.0, 3000), 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pdb.playerGold = c.gold;
        double_vintrel expected = dog.getLevelUPcost(20, pdb);
        for (int i = 1; i < c.levels; ++i)
            expected = expected + dog.getLevelUPcost(20 + i, pdb);
        EXPECT_TRUE(Identical(dog.getCostUpgrade(pdb), expected));
        // Levels a copy, so the original stays at 20 for the next row. The copy carries along the
        // level count that getCostUpgrade has just stored.
        Medal copy = dog;
        jobs.levelUpSteps = 0;
        const int points = copy.LevelUP(pdb);
        EXPECT_EQ(copy.level, 20 + c.levels);
        // Shown levels gained, where 4 is 20 / 5. Two levels give 22 / 5 - 4 = 0 points, a
        // thousand give 1020 / 5 - 4 = 200.
        EXPECT_EQ(points, (20 + c.levels) / 5 - 4);
        EXPECT_EQ(jobs.levelUpSteps, points);
    }
}

// Near the largest level the max mode never goes past it.
TEST_F(MedalTest, MaxModeStopsAtTheLargestLevel) {
    pdb.ArrayMedal.push_back(MedalDog());
    Medal& dog = pdb.ArrayMedal[0];
    pdb.optionMedalLevelup = 2;
    // Costs at this height have roughly a hundred million digits, and the gold has two billion.
    // Money is therefore no limit, and the step must end because just three levels remain.
    pdb.playerGold = double_vintrel::make(1.0, 2000000000);
    dog.level = INT_MAX - 3;
    dog.getCostUpgrade(pdb);
    dog.LevelUP(pdb);
    EXPECT_EQ(dog.level, INT_MAX);
}

// The running sums are kept between refreshes; a change of gold, level, base cost or discount must
// never reuse sums that belong to another state.
TEST_F(MedalTest, MaxModeCostFollowsEveryChangeOfState) {
    pdb.optionMedalLevelup = 2;
    pdb.ArrayMedal.push_back(MedalDog());
    pdb.ArrayMedal.push_back(MedalHamster());
    // The reference calculation without any kept sums. It reads gold, level and discount anew on
    // each call, so a result left over from an earlier state would differ from it.
    auto plain = [&](Medal& m) {
        double_vintrel sum = m.getLevelUPcost(m.level, pdb);
        int k = 1;
        while (k < 1000) {
            const double_vintrel next = m.getLevelUPcost(m.level + k, pdb);
            // The first level is taken without asking for gold, and each further one while the
            // gold covers the whole sum. It uses the same greater-or-equal test and the same order
            // of addition as the expected result needs.
            if (!(pdb.playerGold >= sum + next)) break;
            sum = sum + next;
            ++k;
        }
        return sum;
    };
    Medal& dog = pdb.ArrayMedal[0];
    Medal& hamster = pdb.ArrayMedal[1];
    // Gold rises within a round and drops back to 1e3 at the start of the next, so kept sums have
    // to serve both a longer and a shorter step.
    const double golds[] = {1e3, 1e9, 1e30, 1e80};
    for (int round = 0; round < 3; ++round) {
        for (double g : golds) {
            pdb.playerGold = double_vintrel(g);
            // Alternating between two medals in one record shows that the sums of one are not used
            // for the other.
            for (Medal* m : {&dog, &hamster}) {
                SCOPED_TRACE(m->nama + " gold " + std::to_string(g) + " level " + std::to_string(m->level));
                ASSERT_TRUE(Identical(m->getCostUpgrade(pdb), plain(*m)));
            }
        }
        // The dog changes its level alone, while the hamster keeps its level and changes discount
        // and base cost. Each of these must make the old sums invalid even when the others stay
        // the same.
        dog.level += 37;
        hamster.getSkill(S::LowMaintenance)->skillLevel += 5; // a discount of its own
        hamster.baseCost = hamster.baseCost * 2;
    }
}

TEST_F(MedalTest, OwnLowMaintenanceDiscountsTheCost) {
    MedalHamster hamster;
    // Each level of this skill takes one percent off, so 40 levels leave 0.6 of the price. A fresh
    // dog serves as the full price because all kinds start with the same base cost.
    hamster.getSkill(S::LowMaintenance)->skillLevel = 40; // 40 %
    const double full = approx(MedalDog().getLevelUPcost(200, pdb));
    EXPECT_NEAR(approx(hamster.getLevelUPcost(200, pdb)) / full, 0.6, 1e-6);
}

// ---- Cooldown ----

TEST_F(MedalTest, ActiveCooldown) {
    struct Case {
        std::function<Medal()> make;
        int skillLevel;
        float expected;
    };
    // Two expectations are written as the full time minus what the skill level takes off, for
    // example 305 - 200 = 105 seconds for the whale at level 40.
    const Case cases[] = {
        {[] { return MedalPig(); }, 1, 2400.0f}, // Smelting: the number is seconds taken off
        {[] { return MedalPig(); }, 99, 930.0f},
        {[] { return MedalWhale(); }, 40, 305.0f - 200.0f},
        {[] { return MedalYangFish(); }, 80, 1200.0f - 632.0f},
        {[] { return MedalDog(); }, 99, 8.0f}, // Heavy Hit keeps its cooldown at every level
    };
    for (const Case& c : cases) {
        Medal m = c.make();
        // The first slot holds the active skill, the one whose cooldown is returned, so the other
        // skills do not matter here.
        m.medalSkill[0].skillLevel = c.skillLevel;
        EXPECT_FLOAT_EQ(m.getSkillActiveMaxCooldown(pdb), c.expected) << m.nama << " level " << c.skillLevel;
    }
}

TEST_F(MedalTest, HenmezShortensTheCooldownWithoutFloor) {
    // The guardian takes one percent off per level. A cooldown set to 100 below makes that
    // readable: level 20 leaves 80.
    const std::pair<int, float> cases[] = {{20, 80.0f}, {30, 70.0f}};
    for (auto [guardianLevel, expected] : cases) {
        PlayerDatabase p;
        Guardian henmez(Guardian::EnumGuardianType::Henmez);
        henmez.level = guardianLevel;
        p.ArrayGuardian.push_back(henmez);
        MedalDog m;
        m.medalSkill[0].skillMaxCooldown = 100.0f;
        EXPECT_FLOAT_EQ(m.getSkillActiveMaxCooldown(p), expected) << guardianLevel;
    }
    // A hand-edited guardian beyond 100 % leaves a cooldown at or below zero: ready at once.
    PlayerDatabase p;
    Guardian henmez(Guardian::EnumGuardianType::Henmez);
    henmez.level = 150;
    p.ArrayGuardian.push_back(henmez);
    MedalDog m;
    // At level 150 the factor is 1 - 1.5, so the dog's 8 seconds become -4. Callers must treat a
    // result at or below zero as no waiting time.
    EXPECT_LE(m.getSkillActiveMaxCooldown(p), 0.0f);
}

// ---- Rebirth and load ----

TEST_F(MedalTest, ResetMedalKeepsWhatItemsGave) {
    // Every value that a reset could touch is first moved away from its starting value, so a field
    // that is wrongly kept or wrongly cleared becomes visible.
    MedalYinFish m;
    m.level = 812;
    m.baseLevel = 15;
    m.stack = 4;
    m.stackDamageBonus = 0.3f;
    m.skillPointAvailable = 9;
    m.medalSkill[0].skillLevel = 40;
    m.medalSkill[0].skillCooldown = 12.0f;
    m.medalSkill[1].skillLevel = 30;
    m.medalSkill[1].whistleEffect = 6;
    m.medalSkill[2].skillLevel = 2;
    m.medalSkill[2].skillCooldown = 3.0f;

    m.ResetMedal();
    // The level goes back to baseLevel and not to 0. The first skill returns to level 1, its
    // starting state, while the other skills lock again at 0.
    EXPECT_EQ(m.level, 15);
    EXPECT_EQ(m.skillPointAvailable, 0);
    EXPECT_EQ(m.stack, 4);
    EXPECT_EQ(m.baseLevel, 15);
    EXPECT_EQ(m.stackDamageBonus, 0.3f);
    EXPECT_EQ(m.medalSkill[0].skillLevel, 1);
    EXPECT_EQ(m.medalSkill[1].skillLevel, 0);
    EXPECT_EQ(m.medalSkill[2].skillLevel, 0);
    EXPECT_EQ(m.medalSkill[3].skillLevel, 0);
    // The whistle effect sits in the skill slot, next to the level and cooldown that are cleared,
    // so a reset must not simply rebuild the slot.
    EXPECT_EQ(m.medalSkill[1].whistleEffect, 6);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m.medalSkill[i].skillCooldown, 0.0f) << i;
    for (int i = 4; i < Medal::SkillSlotCount; ++i)
        EXPECT_TRUE(m.medalSkill[i].isEmpty()) << i;
}

TEST_F(MedalTest, CallForUpdateGameRefreshesEveryPresentSlot) {
    Medal loaded = MedalHamster();
    // Wipes the derived numbers in all slots, as if just the saved fields had been read. The
    // refresh has to restore them from the skill type, and the wipe also reaches the empty slots,
    // which must not turn into skills.
    for (Skill& s : loaded.medalSkill) {
        s.skillNumberBasic = 0.0f;
        s.skillMaxCooldown = 0.0f;
    }
    loaded.medalSkill[2].skillLevel = 40;
    loaded.CallForUpdateGame();
    EXPECT_EQ(loaded.medalSkill[0].skillMaxCooldown, 180.0f);
    EXPECT_EQ(loaded.medalSkill[1].skillNumberBasic, 10.0f);
    EXPECT_EQ(loaded.medalSkill[2].getSkillMaxLevel(), 40);
    // The refresh fills in table numbers but leaves progress alone: a level equal to the maximum
    // of 40 is neither reset nor lowered.
    EXPECT_EQ(loaded.medalSkill[2].skillLevel, 40);
    for (int i = 4; i < Medal::SkillSlotCount; ++i)
        EXPECT_TRUE(loaded.medalSkill[i].isEmpty()) << i;
}

} // namespace

namespace {

// A late-game row in the max mode: the remembered powers and sums give exactly the cost of the
// plain level-by-level sum with every power raised anew.
TEST_F(MedalTest, LateGameMaxStepMatchesThePlainSum) {
    pdb.optionMedalLevelup = 2;
    pdb.ArrayMedal.push_back(MedalDog());
    Medal& dog = pdb.ArrayMedal[0];
    // Price of one level, computed from the start without remembered powers. Above 300 the lower
    // bands are used in full: level 1200 takes 300 steps at 1.14, 700 at 1.125 and 200 at 1.115.
    // The multiplications run from left to right, and that order affects the last bits.
    auto plainLevelCost = [&](int w) {
        double_vintrel raw;
        if (w <= 300)
            raw = dog.baseCost * (double_vintrel(1.14) ^ w);
        else if (w <= 1000)
            raw = dog.baseCost * (double_vintrel(1.14) ^ 300) * (double_vintrel(1.125) ^ (w - 300));
        else
            raw = dog.baseCost * (double_vintrel(1.14) ^ 300) * (double_vintrel(1.125) ^ 700) *
                  (double_vintrel(1.115) ^ (w - 1000));
        double_vintrel cost = raw - raw * double_vintrel(0.0); // this record gives no discount
        // Rounds in place, after the discount step. Rounding before it could give another whole
        // number once a discount applies.
        cost.Round();
        return cost;
    };
    // The start level first falls and then rises, so kept sums cannot simply be extended. The
    // thousand levels from 3000 lie in the last band; those from 1 cross 300, and those from 650
    // cross 1000.
    for (int level : {3000, 1, 650}) {
        SCOPED_TRACE(level);
        dog.level = level;
        double_vintrel sum = plainLevelCost(level);
        for (int k = 1; k < 1000; ++k)
            sum = sum + plainLevelCost(level + k);
        pdb.playerGold = sum; // gold for the full thousand levels
        // The second pass changes nothing in the record, so an answer taken from kept sums must
        // equal the freshly computed one to the last bit.
        for (int refresh = 0; refresh < 2; ++refresh)
            EXPECT_TRUE(Identical(dog.getCostUpgrade(pdb), sum));
        Medal copy = dog;
        copy.LevelUP(pdb);
        EXPECT_EQ(copy.level, level + 1000);
    }
}

} // namespace

namespace {

// The constructor takes just the type, so the level is set afterwards. The guardian is returned by
// value, ready to be put into a record.
Guardian guardianAt(Guardian::EnumGuardianType type, int level) {
    Guardian g(type);
    g.level = level;
    return g;
}

// Bonuses the record gives from its guardians and its squad, on a medal at internal level 100.
TEST_F(MedalTest, GuardianAndSquadBonuses) {
    using G = Guardian::EnumGuardianType;
    struct Case {
        const char* what;
        std::function<Medal()> make;
        std::function<void(PlayerDatabase&)> setUp;
        double factor;
    };
    // These guardians add 100 % per level to the sets they serve: level 1 gives 2, and Grecow at
    // level 2 gives 1 + 2 = 3. The event pig counts as livestock here too. For the lion, a
    // dalmatian is of another set, so neither its skill nor a pair bonus applies.
    const Case cases[] = {
        {"Ares on a home pet", [] { return MedalDog(); },
         [](PlayerDatabase& p) { p.ArrayGuardian.push_back(guardianAt(G::Ares, 1)); }, 2.0},
        {"Ares on a predator", [] { return MedalLion(); },
         [](PlayerDatabase& p) { p.ArrayGuardian.push_back(guardianAt(G::Ares, 1)); }, 1.0},
        {"Grecow on the event pig", [] { return MedalEventPig(); },
         [](PlayerDatabase& p) { p.ArrayGuardian.push_back(guardianAt(G::Grecow, 2)); }, 3.0},
        {"Luna on harmony", [] { return MedalYinFish(); },
         [](PlayerDatabase& p) { p.ArrayGuardian.push_back(guardianAt(G::Luna, 1)); }, 2.0},
        {"Atlas on gigantic", [] { return MedalWhale(); },
         [](PlayerDatabase& p) { p.ArrayGuardian.push_back(guardianAt(G::Atlas, 1)); }, 2.0},
        {"Home Alone in the squad on a home pet", [] { return MedalDog(); },
         [](PlayerDatabase& p) {
             MedalDalmatian d;
             d.getSkill(S::HomeAlone)->skillLevel = 2; // 10 %
             p.ArrayMedal.push_back(d);
         },
         1.1 * 2.0}, // the dalmatian also makes a pair of the set
        {"Home Alone in the squad on a predator", [] { return MedalLion(); },
         [](PlayerDatabase& p) {
             MedalDalmatian d;
             d.getSkill(S::HomeAlone)->skillLevel = 2;
             p.ArrayMedal.push_back(d);
         },
         1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerDatabase base;
        base.ArrayMedal.push_back(c.make());
        base.ArrayMedal[0].level = 100;
        const double before = approx(base.ArrayMedal[0].getAttack(base));

        PlayerDatabase with;
        with.ArrayMedal.push_back(c.make());
        with.ArrayMedal[0].level = 100;
        // Added after the medal under test, which therefore stays at index 0. It is reached by
        // index afterwards, because adding to the list may move its elements.
        c.setUp(with);
        const double after = approx(with.ArrayMedal[0].getAttack(with));
        EXPECT_NEAR(after / before, c.factor, 1e-4 * c.factor);
    }
}

// The discount adds the medal's own skill, the squad's set skills and the Tenjin guardian, and
// stops at 80 %.
TEST_F(MedalTest, CostDiscount) {
    using G = Guardian::EnumGuardianType;
    struct Case {
        const char* what;
        std::function<void(PlayerDatabase&)> setUp;
        // The helper can be a different medal from the one that pays. In the rows with index 1,
        // entry 0 brings the skill and entry 1 is priced.
        size_t medal; // which entry's cost
        double share; // of the full cost
    };
    // Sets both discount skills at once: the first works for the panda itself, the second for the
    // herbivores in the squad, which include the panda.
    auto panda = [](int lowMaintenance, int babysitter) {
        MedalPanda p;
        p.getSkill(S::LowMaintenance)->skillLevel = lowMaintenance;
        p.getSkill(S::Babysitter)->skillLevel = babysitter;
        return p;
    };
    // Shares are added and not multiplied: 20 % of its own and 20 % from Babysitter at level 40
    // leave 0.6, not 0.64. In the last row 40 + 40 + 50 = 130 % is cut to 80 %, so a level never
    // becomes free or pays gold back.
    const Case cases[] = {
        {"nothing", [](PlayerDatabase& p) { p.ArrayMedal.push_back(MedalDog()); }, 0, 1.0},
        {"Tenjin",
         [](PlayerDatabase& p) {
             p.ArrayMedal.push_back(MedalDog());
             p.ArrayGuardian.push_back(guardianAt(G::Tenjin, 25));
         },
         0, 0.75},
        {"own Low Maintenance and squad Babysitter on a herbivore",
         [&](PlayerDatabase& p) { p.ArrayMedal.push_back(panda(20, 40)); }, 0, 1.0 - 0.2 - 0.2},
        {"Babysitter only helps herbivores",
         [&](PlayerDatabase& p) {
             p.ArrayMedal.push_back(panda(0, 40));
             p.ArrayMedal.push_back(MedalDog());
         },
         1, 1.0},
        {"Poultry helps livestock",
         [](PlayerDatabase& p) {
             MedalSheep sheep;
             sheep.getSkill(S::Poultry)->skillLevel = 30; // 30 %
             p.ArrayMedal.push_back(sheep);
             p.ArrayMedal.push_back(MedalCow());
         },
         1, 0.7},
        {"above 80 % is 80 %",
         [&](PlayerDatabase& p) {
             p.ArrayMedal.push_back(panda(40, 80));
             p.ArrayGuardian.push_back(guardianAt(G::Tenjin, 50));
         },
         0, 1.0 - 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerDatabase p;
        c.setUp(p);
        Medal& m = p.ArrayMedal[c.medal];
        // The full price comes from a fresh dog in the fixture's empty record, where no discount
        // applies. It must not be read from p, whose guardians and medals could lower it.
        const double full = approx(MedalDog().getLevelUPcost(250, pdb));
        EXPECT_NEAR(approx(m.getLevelUPcost(250, p)) / full, c.share, 1e-6);
    }
}

} // namespace
