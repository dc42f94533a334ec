/*
 * Checks the player record in memory: its creation values, the fix-ups made by
 * ResetTemporaryVariables, and the lookups and changes done through its methods. Tests that need a
 * whole game get one from newGame; the others start from a bare PlayerDatabase, set the fields
 * that matter and call the method under test. Rules with several outcomes are tables of cases run
 * in a loop, with a fresh record for each row. The record is passed around by value, so no test
 * depends on what another one left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerDatabase.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {

using Kind = Achievement::enumAchievement;
using Used = Achievement::enumNumberUsed;

// Runs ctr first and the fix-ups second, so tests see the record as it stands after both. A plain
// PlayerDatabase has had neither.
PlayerDatabase newGame() {
    PlayerDatabase p;
    p.ctr();
    p.ResetTemporaryVariables();
    return p;
}

Equipment item(const std::string& name) {
    Equipment e;
    e.nama = name;
    return e;
}

Equipment stone(const std::string& name) {
    Equipment e = item(name);
    e.isRefineStone = true;
    return e;
}

// Reduces a list to its names, so an order check needs no equality operator on Equipment and a
// failure prints readable text.
std::vector<std::string> names(const std::vector<Equipment>& list) {
    std::vector<std::string> out;
    for (const Equipment& e : list)
        out.push_back(e.nama);
    return out;
}

} // namespace

TEST(PlayerRecord, NewGameHasItsCreationValues) {
    PlayerDatabase p = newGame();
    EXPECT_EQ(p.playerGold._Value, 5.0);
    EXPECT_EQ(p.enemyHP._Value, 10.0);
    EXPECT_EQ(p.playerCurrentStage, 1);
    EXPECT_EQ(p.playerCurrentMiniStage, 1);
    EXPECT_EQ(p.GetIntSaveObject("newac"), 1);
    // A hard stop, because the loop below indexes entries 0 to 92 and a shorter list would be read
    // past its end.
    ASSERT_EQ(p.ArrayAchievement.size(), 93u);
    for (int k = 0; k < 93; ++k) {
        EXPECT_EQ(static_cast<int>(p.ArrayAchievement[k].typeAchievement), k);
        EXPECT_FALSE(p.ArrayAchievement[k].cleared);
    }
    EXPECT_EQ(p.arrayStringMedalTeam, (std::vector<std::string>{"open", "locked", "locked", "locked"}));
    EXPECT_TRUE(p.canReorderInventoryEquipment);
}

// The "newac" counter decides: missing or 0 means the achievement list is built anew and cleared
// marks are lost, 1 means the list is kept. Both ways leave the counter at 1, so a later run keeps
// the list.
TEST(PlayerRecord, AchievementListIsRebuiltOnceInALife) {
    struct Case {
        const char* what;
        std::vector<ObjectSaved> counters;
        bool keepsClearedMark;
    };
    const std::vector<Case> cases = {
        {"no newac counter", {}, false},
        {"newac at 0", {{"newac", 0}}, false},
        {"newac at 1", {{"PlayTime", 3}, {"newac", 1}}, true},
    };
    for (const Case& c : cases) {
        PlayerDatabase p;
        for (int k = 0; k < 93; ++k)
            p.ArrayAchievement.emplace_back(k);
        // The size is 93 whether or not the list is rebuilt, so this mark is what tells the two
        // outcomes apart.
        p.ArrayAchievement[5].cleared = true;
        p.ArrayObjectSaved = c.counters;
        p.ResetTemporaryVariables();
        EXPECT_EQ(p.ArrayAchievement.size(), 93u) << c.what;
        EXPECT_EQ(p.ArrayAchievement[5].cleared, c.keepsClearedMark) << c.what;
        EXPECT_EQ(p.GetIntSaveObject("newac"), 1) << c.what;
    }
}

TEST(PlayerRecord, SideJobAchievementsAreAppendedWhenMissing) {
    PlayerDatabase p;
    // With the counter at 1 the full rebuild stays off; otherwise the mark on entry 0 would be
    // lost and the appending could not be seen.
    p.SetSaveObject("newac", 1);
    // Kinds 0 to 85 are there, so the fix-ups have to append the seven kinds 86 to 92 to reach 93.
    for (int k = 0; k < 86; ++k)
        p.ArrayAchievement.emplace_back(k);
    p.ArrayAchievement[0].cleared = true;
    p.ResetTemporaryVariables();
    ASSERT_EQ(p.ArrayAchievement.size(), 93u);
    EXPECT_TRUE(p.ArrayAchievement[0].cleared);
    for (int k = 86; k < 93; ++k) {
        EXPECT_EQ(p.ArrayAchievement[k].typeAchievement, static_cast<Kind>(k));
        EXPECT_EQ(p.ArrayAchievement[k].numberUsedAchievement, Used::achievementClearSideJob);
        EXPECT_FALSE(p.ArrayAchievement[k].cleared);
    }
}

TEST(PlayerRecord, EveryAchievementKindIsPresentAfterTheFixUps) {
    PlayerDatabase p;
    p.SetSaveObject("newac", 1);
    // Two kinds are left out of the middle, which gives 91 entries. The check below looks them up
    // by kind, not by position, so it does not matter where the fix-ups put them.
    for (int k = 0; k < 93; ++k)
        if (k != 10 && k != 44) p.ArrayAchievement.emplace_back(k);
    p.ArrayAchievement[3].cleared = true;
    p.ResetTemporaryVariables();
    EXPECT_EQ(p.ArrayAchievement.size(), 93u);
    EXPECT_TRUE(p.ArrayAchievement[3].cleared);
    for (int k = 0; k < 93; ++k) {
        Achievement* a = p.getAchievement(static_cast<Kind>(k));
        ASSERT_NE(a, nullptr) << k;
    }
    EXPECT_FALSE(p.getAchievement(Kind::reachstage_24)->cleared);
}

// Short lists are not padded to four: the whole default set of four is appended. One saved name
// therefore gives 1 + 4 = 5 slots, while a list that already has four is left alone.
TEST(PlayerRecord, TeamSlotsAreFilledUpOnlyWhenThreeOrFewer) {
    struct Case {
        std::vector<std::string> saved;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {{}, {"open", "locked", "locked", "locked"}},
        {{"Dog Medal"}, {"Dog Medal", "open", "locked", "locked", "locked"}},
        {{"open", "open", "locked", "locked"}, {"open", "open", "locked", "locked"}},
    };
    for (const Case& c : cases) {
        PlayerDatabase p;
        p.arrayStringMedalTeam = c.saved;
        p.ResetTemporaryVariables();
        EXPECT_EQ(p.arrayStringMedalTeam, c.expected);
    }
}

TEST(PlayerRecord, FixUpsClearRunningSkillsButKeepFullMoon) {
    PlayerDatabase p;
    p.skillRoarNumber = 0.5f;
    p.skillFullMoonNumber = 0.25f;
    p.skillEnhancedWeaponsNumber = 3.0f;
    p.skillPowersurgeNumber = 2.0f;
    p.ResetTemporaryVariables();
    EXPECT_EQ(p.skillRoarNumber, 0.0f);
    EXPECT_EQ(p.skillFullMoonNumber, 0.25f);
    EXPECT_EQ(p.skillEnhancedWeaponsNumber, 0.0f);
    EXPECT_EQ(p.skillPowersurgeNumber, 0.0f);
}

// Reading a missing key gives null or 0 and creates nothing. Adding creates the entry on first use
// and then sums, 2 + 3 = 5; setting replaces, so 7 becomes 4.
TEST(PlayerRecord, KeyedCounters) {
    PlayerDatabase p;
    EXPECT_EQ(p.GetSaveObject("PlayTime"), nullptr);
    EXPECT_EQ(p.GetIntSaveObject("PlayTime"), 0);
    p.AddSaveObject("PlayTime", 2);
    p.AddSaveObject("PlayTime", 3);
    p.SetSaveObject("WatchVideo", 7);
    p.SetSaveObject("WatchVideo", 4);
    EXPECT_EQ(p.GetIntSaveObject("PlayTime"), 5);
    EXPECT_EQ(p.GetIntSaveObject("WatchVideo"), 4);
    EXPECT_EQ(p.GetIntSaveObject("playtime"), 0) << "keys are case-sensitive";
    // Two entries after four writes and several failed reads: a key is stored once, in the order
    // of first use.
    ASSERT_EQ(p.ArrayObjectSaved.size(), 2u);
    EXPECT_EQ(p.ArrayObjectSaved[0].index, "PlayTime");
    // 5 + 2147483647 does not fit an int, so the sum has to stop at the largest value.
    p.AddSaveObject("PlayTime", 2147483647);
    EXPECT_EQ(p.GetIntSaveObject("PlayTime"), 2147483647) << "saturates, never wraps";
}

TEST(PlayerRecord, WornCostumeDefaultsToPinkVessa) {
    PlayerDatabase p;
    // The first call on a record without a costume adds the default one to the list and returns
    // the record's own playerCostume, not the list entry.
    Costume& worn = p.getPlayerCostume();
    EXPECT_EQ(worn.nama, "Pink Vessa");
    ASSERT_EQ(p.ArrayCostume.size(), 1u);
    EXPECT_EQ(p.ArrayCostume[0].nama, "Pink Vessa");
    EXPECT_EQ(&p.getPlayerCostume(), &p.playerCostume);
    EXPECT_EQ(p.ArrayCostume.size(), 1u) << "a worn costume is kept";
}

TEST(PlayerRecord, AutoProgressCanOnlyBeSwitchedOffNearTheBoss) {
    struct Case {
        int miniStage;
        bool request;
        bool expected;
    };
    const std::vector<Case> cases = {
        {8, false, true}, {9, false, false}, {10, false, false}, {1, true, true}};
    for (const Case& c : cases) {
        PlayerDatabase p;
        // Starts from the opposite of the request, so a refusal shows: at mini stage 8 the
        // switch-off is asked for while the value is true, and it must stay true.
        p.autoProgress = !c.request;
        p.playerCurrentMiniStage = c.miniStage;
        p.setAutoProgress(c.request);
        EXPECT_EQ(p.getAutoProgress(), c.expected) << c.miniStage;
    }
}

// Stones move to the front and both groups keep their inner order. The work is done only while the
// flag is set, and doing it clears the flag.
TEST(PlayerRecord, ReorderPutsRefineStonesFirst) {
    PlayerDatabase p;
    p.arrayInventoryEquipment = {item("A"), stone("S1"), item("B"), stone("S2")};
    p.canReorderInventoryEquipment = true;
    p.ReorderEquipment();
    EXPECT_EQ(names(p.arrayInventoryEquipment), (std::vector<std::string>{"S1", "S2", "A", "B"}));
    EXPECT_FALSE(p.canReorderInventoryEquipment);
    p.arrayInventoryEquipment.push_back(stone("S3"));
    p.ReorderEquipment();
    EXPECT_EQ(p.arrayInventoryEquipment.back().nama, "S3") << "nothing happens until the next stone marks it";
    // Adds two stones and sets the flag again. The list grows from 5 to 7 entries, and the next
    // reorder moves S3 ahead of the plain items, so B is last.
    p.AddRefineStone(2);
    EXPECT_TRUE(p.canReorderInventoryEquipment);
    p.ReorderEquipment();
    EXPECT_EQ(names(p.arrayInventoryEquipment).back(), "B");
    EXPECT_EQ(p.arrayInventoryEquipment.size(), 7u);
}

// Adding a type that is already held raises its stack, 2 + 3 = 5, instead of making a second
// entry.
TEST(PlayerRecord, ItemStacks) {
    using Item = ItemMedal::enumItemMedalType;
    PlayerDatabase p;
    p.AddItemMedal(Item::ToyBone, 2);
    p.AddItemMedal(Item::Whistle, 1);
    p.AddItemMedal(Item::ToyBone, 3);
    ASSERT_EQ(p.ArrayItemMedal.size(), 2u);
    EXPECT_EQ(p.ArrayItemMedal[0].itemType, Item::ToyBone);
    EXPECT_EQ(p.ArrayItemMedal[0].quantity, 5);
    EXPECT_EQ(p.ArrayItemMedal[0].nama, "Toy Bone");
    p.ReduceItemMedal(Item::Whistle, 1);
    ASSERT_EQ(p.ArrayItemMedal.size(), 2u) << "an emptied stack stays";
    EXPECT_EQ(p.ArrayItemMedal[1].quantity, 0);
}

// The first match in list order wins, so entry 1 is returned although entry 2 has the same name
// and a higher level.
TEST(PlayerRecord, MedalByNameSkipsEmptyEntries) {
    PlayerDatabase p;
    p.ArrayMedal.resize(3);
    p.ArrayMedal[1].nama = "Dog Medal";
    p.ArrayMedal[2].nama = "Dog Medal";
    p.ArrayMedal[2].level = 9;
    EXPECT_EQ(p.getMedalByName("Dog Medal"), &p.ArrayMedal[1]);
    EXPECT_EQ(p.getMedalByName(""), nullptr);
    EXPECT_EQ(p.getMedalByName("Cat Medal"), nullptr);
}

TEST(PlayerRecord, MissingAchievementIsLoggedWithItsKindName) {
    platform::RuntimeOptions o;
    o.logToStderr = false;
    // Log::lines is searched below, so captured lines are needed. The runtime is made before the
    // lookup that logs.
    o.captureLog = true;
    platform::Runtime runtime(o);
    PlayerDatabase p;
    EXPECT_EQ(p.getAchievement(Kind::levelup_1), nullptr);
    bool found = false;
    for (const auto& l : platform::Log::lines())
        found |= l.level == platform::LogLevel::Error && l.text == "Found achievement NULL = levelup_1";
    EXPECT_TRUE(found);
}
