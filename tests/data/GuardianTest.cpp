/*
 * Checks Guardian as a row of fixed data selected by kind, combined with a level that the caller
 * may change. The effect, description and upgrade cost can each be asked for the guardian's own
 * level or for another one passed in. Text goes through the active language, which the tests
 * supply by keeping a FakeWords object alive; without one the texts are empty.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/FakeWords.h"
#include "data/Guardian.h"

namespace {

using Kind = Guardian::EnumGuardianType;

// Turns the mantissa and power of ten back into an ordinary double, for example 1.5 with a zero
// count of 3 into 1500.
double plain(const double_vintrel& v) {
    return v._Value * std::pow(10.0, v._ZeroCount);
}

TEST(Guardian, ASummonedGuardianStartsAtLevelOneWithItsRow) {
    struct Case {
        Kind kind;
        const char* keyword;
        int maxLevel;
        int costFormula;
        const char* SpriteName;
    };
    // Sprite names are listed in full because they do not always follow the keyword: Tenjin uses
    // guardian_tenzin and Luna uses guardian_tsukuyomi.
    const Case cases[] = {
        {Kind::NinjaFox, "NinjaFox", 100, 1, "guardian/guardian_ninjafox"},
        {Kind::Twice, "Twice", 60, 1, "guardian/guardian_twice"},
        {Kind::Henmez, "Henmez", 30, 0, "guardian/guardian_henmez"},
        {Kind::Tenjin, "Tenjin", 50, 0, "guardian/guardian_tenzin"},
        {Kind::Chrono, "Chrono", 50, 1, "guardian/guardian_chrono"},
        {Kind::Valkyrie, "Valkyrie", 150, 0, "guardian/guardian_valkyrie"},
        {Kind::Virtue, "Virtue", 50, 1, "guardian/guardian_virtue"},
        {Kind::Grecow, "Grecow", 255, 0, "guardian/guardian_grecow"},
        {Kind::Luna, "Luna", 255, 0, "guardian/guardian_tsukuyomi"},
    };
    for (const auto& c : cases) {
        const Guardian g(c.kind);
        EXPECT_EQ(g.guardianType, c.kind);
        EXPECT_EQ(g.level, 1);
        EXPECT_EQ(g.keyword, c.keyword);
        EXPECT_EQ(g.maxLevel, c.maxLevel) << c.keyword;
        EXPECT_EQ(g.cost_formula, c.costFormula) << c.keyword;
        EXPECT_EQ(g.SpriteName, c.SpriteName);
    }
}

TEST(Guardian, EffectIsLevelTimesTheFactorInSinglePrecision) {
    struct Case {
        Kind kind;
        int level;
        int whatLevel;
        float value;
    };
    // A whatLevel of 0 means the guardian's own level; any other value replaces it, even a
    // negative one, so Twice at -4 gives -4 * 0.5 = -2. There is no cap here: Goldia at 999 still
    // gives 999 * 35 = 34965.
    const Case cases[] = {
        {Kind::Twice, 3, 0, 1.5f},        {Kind::LuckyCat, 10, 0, 1.0f},  {Kind::Ares, 2, 0, 200.0f},
        {Kind::LuckyCat, 1, 3, 3 * 0.1f}, {Kind::Bhaal, 7, 255, 5100.0f}, {Kind::Goldia, 1, 999, 34965.0f},
        {Kind::NinjaFox, 42, 0, 42.0f},   {Kind::Twice, 1, -4, -2.0f},
    };
    for (const auto& c : cases) {
        Guardian g(c.kind);
        g.level = c.level;
        // Exact comparison is intended, since the product must be formed in float; 3 * 0.1f
        // differs from the double result.
        EXPECT_EQ(g.getGuardianNumber(c.whatLevel), c.value) << g.keyword << " at " << c.whatLevel;
    }
    // A kind without a row has no factor, so its effect is 0 at every level.
    Guardian unknown(static_cast<Kind>(19));
    unknown.level = 5;
    EXPECT_EQ(unknown.getGuardianNumber(0), 0.0f);
}

TEST(Guardian, DescriptionSplicesTheValueAndReadsDashAboveTheHighestLevel) {
    FakeWords words({{"TwiceDesc", "+xxx% Critical chance"},
                     {"LuckyCatDesc", "+xxx% Treasure Chest spawn rate"},
                     {"ChronoDesc", "+xxx second(s) Boss Timer"},
                     {"GoldiaDesc", "+xxx% offline Gold (xxx)"},
                     {"HenmezDesc", ""}});
    struct Case {
        Kind kind;
        int level;
        int whatLevel;
        const char* text;
    };
    // Twice ends at level 60, so 61 reads as a dash whether it is passed in or is the guardian's
    // own level. Henmez at 31 shows the dash despite its empty text, so the limit is tested first.
    const Case cases[] = {
        {Kind::Twice, 3, 0, "+1.5% Critical chance"},
        {Kind::Twice, 3, 4, "+2% Critical chance"},
        {Kind::Twice, 60, 61, "-"}, // the next level at the top
        {Kind::Twice, 61, 0, "-"},
        {Kind::LuckyCat, 3, 0, "+0.3% Treasure Chest spawn rate"}, // seven digits, not the float's tail
        {Kind::LuckyCat, 7, 0, "+0.7% Treasure Chest spawn rate"},
        {Kind::Chrono, 12, 0, "+12 second(s) Boss Timer"},
        {Kind::Goldia, 999, 0, "-"},
        {Kind::Goldia, 255, 0, "+8925% offline Gold (8925)"}, // every placeholder
        {Kind::Henmez, 2, 0, ""},
        {Kind::Henmez, 31, 0, "-"},
        {Kind::Ares, 1, 0, "AresDesc"}, // a missing word shows its key
    };
    for (const auto& c : cases) {
        Guardian g(c.kind);
        g.level = c.level;
        EXPECT_EQ(g.getGuardianDesc(c.whatLevel), c.text)
            << g.keyword << " " << c.level << "/" << c.whatLevel;
    }
}

// No FakeWords may be alive here. The dash for level 256 still appears, because it needs no word
// lookup.
TEST(Guardian, NameAndDescriptionAreEmptyBeforeAnyLanguageExists) {
    const Guardian g(Kind::Plutus);
    EXPECT_EQ(g.getGuardianName(), "");
    EXPECT_EQ(g.getGuardianDesc(0), "");
    EXPECT_EQ(g.getGuardianDesc(256), "-");
}

TEST(Guardian, NameIsTheKeywordInTheActiveLanguage) {
    FakeWords words({{"LuckyCat", "Kucing Hoki"}});
    EXPECT_EQ(Guardian(Kind::LuckyCat).getGuardianName(), "Kucing Hoki");
    EXPECT_EQ(Guardian(Kind::Luna).getGuardianName(), "Luna");
}

TEST(Guardian, UpgradeCostGrowsWithTheLevelOrItsSquareAndSteepensFrom256) {
    struct Case {
        Kind kind; // NinjaFox squares, Bhaal grows linearly
        int whatLevel;
        double cost;
    };
    // The base is whatLevel + 1, squared for NinjaFox. A multiplier applies from 256 on: 257 * 2 =
    // 514, then 291 * 3 = 873 at 290 and 326 * 4 = 1304 at 325. Unlike in the effect, 0 is taken
    // literally and costs 1; the guardian's own level 1 would cost 2.
    const Case cases[] = {
        {Kind::Bhaal, 1, 2},
        {Kind::NinjaFox, 1, 4},
        {Kind::NinjaFox, 9, 100},
        {Kind::Bhaal, 255, 256},
        {Kind::Bhaal, 256, 514},
        {Kind::Bhaal, 289, 580},
        {Kind::Bhaal, 290, 873},
        {Kind::Bhaal, 324, 975},
        {Kind::Bhaal, 325, 1304},
        {Kind::Bhaal, 998, 999 * 23},
        {Kind::NinjaFox, 256, 257.0 * 257 * 2},
        {Kind::Bhaal, 0, 1},
    };
    for (const auto& c : cases) {
        const Guardian g(c.kind);
        // The tolerance is relative, because rebuilding the number from mantissa and exponent can
        // round its last digits.
        EXPECT_NEAR(plain(g.getGuardianUpgradeCost(c.whatLevel)), c.cost, c.cost * 1e-12)
            << g.keyword << " at " << c.whatLevel;
    }
    Guardian atLevel(Kind::Virtue);
    atLevel.level = 9;
    // Called without an argument, the cost uses the guardian's own level: (9 + 1) squared is 100.
    EXPECT_NEAR(plain(atLevel.getGuardianUpgradeCost()), 100.0, 1e-9);
}

} // namespace
