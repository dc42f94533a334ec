/*
 * Checks three sets of balance rules: the multiplier for owning several medals of a set, the
 * member and display names of the sets, and the gold a monster pays for its hit points. The cases
 * concentrate on the edges, such as values outside the enum, results too large for an int and
 * amounts below one gold. Names go through the language layer, which FakeWords replaces for the
 * length of a test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "data/FakeWords.h"
#include "data/Tuning.h"

namespace {

struct SetBonusCase {
    Medal::enumMedalSet set;
    int howMuch;
    int expected;
};

// For n medals the multiplier is 2^(n-1), so 3 give 4 and 5 give 16; zero or fewer give 0. Harmony
// gives 6 from its second medal on. 31 medals give 2^30, the last power that fits an int.
TEST(TuningSetBonus, FollowsThePowersOfTwoExceptForHarmony) {
    const SetBonusCase cases[] = {
        {Medal::Predator, 1, 1},
        {Medal::Harmony, 1, 1},
        {Medal::Harmony, 2, 6},
        {Medal::Harmony, 5, 6},
        {Medal::HomePet, 2, 2},
        {Medal::Herbivore, 3, 4},
        {Medal::Predator, 4, 8},
        {Medal::Gigantic, 5, 16},
        {Medal::Livestock, 0, 0},
        {Medal::HomePet, -3, 0},
        {Medal::SpesialEvent, 2, 2},
        {Medal::Mythical, 31, 1 << 30},
        // 2^31 and beyond do not fit an int: the multiplier stops at the largest
        // one.
        {Medal::HomePet, 32, INT_MAX},
        {Medal::HomePet, 200, INT_MAX},
        {Medal::HomePet, INT_MAX, INT_MAX},
        {Medal::HomePet, INT_MIN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tuning::getSetBonusMultiplier(c.set, c.howMuch), c.expected)
            << "set " << c.set << ", " << c.howMuch << " medals";
}

TEST(TuningMedalSets, ListMembersInOrderAndPadUnknownSetsWithFiveEmptyNames) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(Tuning::getMedalSet(Medal::HomePet),
              (Names{"Dog Medal", "Cat Medal", "Hamster Medal", "Parrot Medal", "Dalmatian Medal"}));
    EXPECT_EQ(Tuning::getMedalSet(Medal::Gigantic),
              (Names{"Elephant Medal", "Giraffe Medal", "Whale Medal", "Bear Medal"}));
    EXPECT_EQ(Tuning::getMedalSet(Medal::Harmony), (Names{"Yang Fish Medal", "Yin Fish Medal"}));
    EXPECT_EQ(Tuning::getMedalSet(Medal::SpesialEvent), (Names{"Year 2019 Pig Medal"}));
    // Names(5) is five empty strings: Mythical lists no members and is padded like a value outside
    // the enum.
    EXPECT_EQ(Tuning::getMedalSet(Medal::Mythical), Names(5));
    EXPECT_EQ(Tuning::getMedalSet(static_cast<Medal::enumMedalSet>(8)), Names(5));
    EXPECT_EQ(Tuning::getMedalSet(static_cast<Medal::enumMedalSet>(-1)), Names(5));
}

TEST(TuningMedalSets, NamesComeFromTheActiveLanguage) {
    // Only this one text has a translation; the others come back as they were asked for.
    FakeWords words({{"Home-Pet Set", "Set Hewan Peliharaan"}});
    EXPECT_EQ(Tuning::getSetName(Medal::HomePet), "Set Hewan Peliharaan");
    EXPECT_EQ(Tuning::getSetName(Medal::SpesialEvent), "Spesial Event Set");
    EXPECT_EQ(Tuning::getSetName(Medal::Mythical), "Mythical Set");
    // Forgets the lookups made so far, so that the check below sees only those for the two invalid
    // sets.
    words.asked.clear();
    EXPECT_EQ(Tuning::getSetName(static_cast<Medal::enumMedalSet>(8)), "");
    EXPECT_EQ(Tuning::getSetName(static_cast<Medal::enumMedalSet>(-1)), "");
    EXPECT_TRUE(words.asked.empty()) << "a value outside the sets looks nothing up";
}

TEST(TuningMedalSets, NamesAreEmptyBeforeAnyLanguageExists) {
    EXPECT_EQ(Tuning::getSetName(Medal::Predator), "");
}

} // namespace

namespace {

double plain(const double_vintrel& v) {
    return v._Value * std::pow(10.0, v._ZeroCount);
}

// Has just the two members the gold formula reads, which shows that its record overload accepts a
// type it has never heard of.
struct Monster {
    double_vintrel MaxHP;
    bool isBoss = false;
};

TEST(TuningGold, PaysAFifteenthOfTheHitPointsDoubledForBossesAndAtLeastOne) {
    struct Case {
        double hp;
        bool boss;
        double gold;
    };
    const Case cases[] = {
        {10, false, 1},                                              // 0.67 is raised to 1
        {30, true, 4},         {15, false, 1},       {7.5, true, 1}, // exactly 1 stays 1
        {0, false, 1},         {0, true, 1},         {150, false, 10},
        {1.5e30, false, 1e29}, {1.5e30, true, 2e29}, {3e300, false, 2e299},
    };
    for (const auto& c : cases) {
        const double gold = plain(Tuning::getFormulaGoldFromHP(double_vintrel(c.hp), c.boss));
        // The tolerance scales with the amount, since a fixed one would mean nothing at 2e299.
        EXPECT_NEAR(gold, c.gold, c.gold * 1e-12) << c.hp << " HP, boss " << c.boss;
    }
}

TEST(TuningGold, AMonsterRecordPaysByItsMaxHitPointsAndBossFlag) {
    const Monster boss{double_vintrel(300.0), true};
    EXPECT_NEAR(plain(Tuning::getFormulaGoldFromHP(boss)), 40.0, 1e-9);
    const Monster weak{double_vintrel(3.0), false};
    EXPECT_NEAR(plain(Tuning::getFormulaGoldFromHP(weak)), 1.0, 1e-12);
}

} // namespace
