/*
 * Runs Costume::ctr on a default-constructed record and checks the text fields it leaves behind.
 * The tests cover exact values for chosen kinds, then non-empty values for the whole enum range,
 * then numbers the table does not hold. Each pass uses a fresh Costume, so nothing carries over
 * from one kind to the next.
 */
#include <gtest/gtest.h>

#include "data/Costume.h"

namespace {

using Kind = Costume::enumCostumeName;

struct CostumeCase {
    Kind kind;
    const char* nama;
    const char* SpriteName;
    const char* heroSpriteName;
};

TEST(Costume, FillsNameDescriptionIconAndHeroPrefixFromTheTable) {
    const CostumeCase cases[] = {
        {Kind::PinkVessa, "Pink Vessa", "costume/costume_pinkvessa", "hero"},
        {Kind::BlueJacket, "Blue Jacket", "costume/costume_bluejacket", "jacket"},
        {Kind::LastGirlsUniform, "LastGirlsCostume", "costume/costume_soldier", "soldier"},
        {Kind::PinkySoldier, "Pinky Soldier", "costume/costume_ggo", "ggo"},
        {Kind::SnowWinter, "SnowWinter", "costume/costume_snow", "snow"},
        {Kind::SmallNinja, "SmallNinja", "costume/costume_ninja", "ninja"},
        {Kind::LuckyFighter, "LuckyFighterCostume", "costume/costume_chinese", "chinese"},
    };
    for (const auto& c : cases) {
        Costume costume;
        costume.ctr(c.kind);
        EXPECT_EQ(costume.nama, c.nama);
        // The description is derived, not listed: "Pink Vessa" must give "Pink Vessa Desc".
        EXPECT_EQ(costume.desc, std::string(c.nama) + " Desc");
        EXPECT_EQ(costume.SpriteName, c.SpriteName);
        EXPECT_EQ(costume.heroSpriteName, c.heroSpriteName);
    }
}

TEST(Costume, EveryKindIsAPresentCostume) {
    for (int kind = 0; kind <= static_cast<int>(Kind::LuckyFighter); ++kind) {
        Costume costume;
        costume.ctr(static_cast<Kind>(kind));
        EXPECT_FALSE(costume.nama.empty()) << "kind " << kind;
        // rfind with start position 0 can only match at the very beginning, so a result of 0 means
        // "starts with" and anything else is npos.
        EXPECT_EQ(costume.SpriteName.rfind("costume/costume_", 0), 0u) << "kind " << kind;
        EXPECT_FALSE(costume.heroSpriteName.empty()) << "kind " << kind;
    }
}

TEST(Costume, AKindOutsideTheTableStaysAnEmptyCostume) {
    // A new kind with the value 12 would break this list.
    for (int kind : {-1, 12, 1000}) {
        Costume costume;
        costume.ctr(static_cast<Kind>(kind));
        EXPECT_EQ(costume.nama, "") << "kind " << kind;
        EXPECT_EQ(costume.desc, "");
        EXPECT_EQ(costume.SpriteName, "");
        EXPECT_EQ(costume.heroSpriteName, "");
    }
}

} // namespace
