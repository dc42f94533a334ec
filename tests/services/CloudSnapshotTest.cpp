/*
 * Checks the byte stream that carries a player's record to the cloud, in both directions, against
 * a peer program run under Mono. `ToBytes` and `FromBytes` do the work here, while the peer makes,
 * dumps, describes and rewrites streams; the two sides exchange them as files through `MonoPeer`,
 * and a stream has to be written before the peer is asked to read it. The peer's dumps are
 * compared as text, so nulls and hidden fields count as well. The CloudSnapshot tests are skipped
 * where Mono is not installed; the CloudSnapshotChecks tests need no peer and compare with the
 * save file's path or patch bytes by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "data/MedalKinds.h"
#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"
#include "services/CloudSaveManager.h"
#include "services/MonoPeer.h"

namespace {

// A record well into the game, built here: kinds, equipment, lists and hidden values.
PlayerDatabase lateRecord() {
    PlayerDatabase r;
    // Runs first, so that the values set below are the ones that stay.
    r.ctr();
    r.playerCurrentStage = 320;
    r.achievementHighestStage = 330;
    r.rebirthCounter = 6;
    r.playerGold = double_vintrel(4.25);
    r.playerGold._ZeroCount = 90;
    // Other tests lean on this content: the odd-value cases index medals 0 to 2 and inventory
    // entries 0 and 3, and the refusal test looks for the name MedalBear in the bytes. Shortening
    // either list breaks them.
    r.ArrayMedal = {MedalBear(), MedalDog(), MedalYinFish()};
    r.ArrayMedal[1].level = 400;
    r.arrayStringMedalTeam = {"locked", "open", "Dog Medal"};
    r.HalloweenVariables[7] = 11;
    r.ChristmasVariables = "4,5";
    Equipment sword;
    sword.nama = "Sword";
    sword.level = 20;
    r.arrayEquipment[2] = sword;
    for (int i = 0; i < 200; ++i) {
        Equipment stone;
        // A name of its own for each stone makes a lost or swapped entry show up when two records
        // are compared.
        stone.nama = "Stone " + std::to_string(i);
        stone.isRefineStone = true;
        r.arrayInventoryEquipment.push_back(stone);
    }
    return r;
}

class CloudSnapshot : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip raised in `SetUp` keeps the test body from running, so the tests need no check of
        // their own.
        if (!MonoPeer::available()) GTEST_SKIP() << "mono-mcs and mono-runtime are not installed";
    }
    static std::string peer(const std::string& args) {
        bool ok = false;
        std::string out = MonoPeer::run(args, &ok);
        // An ASSERT cannot be used in a function that returns a value. A failed command is
        // therefore recorded with its output, and the test goes on.
        EXPECT_TRUE(ok) << out;
        return out;
    }
};

TEST_F(CloudSnapshot, StreamsOfThePeerDecodeHereWithTheirKindsAndHiddenFields) {
    for (const char* which : {"late", "new"}) {
        SCOPED_TRACE(which);
        peer(std::string("make ") + which + " " + MonoPeer::path("theirs.bin"));
        const std::string described = peer("describe " + MonoPeer::path("theirs.bin"));
        // Taken from the peer's own stream before anything is decoded here, as the yardstick for
        // our rewrite below. Dumps are compared and not bytes, so our stream may be laid out
        // differently and still pass.
        const std::string dumped = peer("dump " + MonoPeer::path("theirs.bin"));
        std::unique_ptr<PlayerDatabase> record =
            CloudSaveManager::FromBytes(MonoPeer::readFile("theirs.bin"));
        ASSERT_NE(record, nullptr);
        // Written again here, the peer reads the same record back: kinds, hidden fields and all.
        MonoPeer::writeFile("ours.bin", CloudSaveManager::ToBytes(*record));
        EXPECT_EQ(peer("dump " + MonoPeer::path("ours.bin")), dumped);
        // These numbers belong to the late record the peer makes, not to `lateRecord` above: stage
        // 250 against 320, and 300 inventory entries against 200.
        if (std::string(which) == "late") {
            ASSERT_EQ(record->ArrayMedal.size(), 4u);
            EXPECT_EQ(record->ArrayMedal[0].kindName, "MedalBear");
            EXPECT_EQ(record->ArrayMedal[2].kindName, "MedalYinFish");
            EXPECT_EQ(record->ArrayMedal[3].kindName, "Medal") << "a plain medal stays plain";
            EXPECT_EQ(record->playerCurrentStage, 250);
            EXPECT_EQ(record->arrayInventoryEquipment.size(), 300u);
            EXPECT_NE(
                described.find("medal MedalBear Bear Medal level 120 cost 7.25e30 option3 12 skill0max 5"),
                std::string::npos)
                << described;
        }
    }
}

TEST_F(CloudSnapshot, OurStreamsDecodeThereAndComeBackTheSame) {
    for (bool late : {true, false}) {
        SCOPED_TRACE(late);
        PlayerDatabase record = late ? lateRecord() : PlayerDatabase();
        // `lateRecord` has already done this for its own record.
        if (!late) record.ctr();
        MonoPeer::writeFile("ours.bin", CloudSaveManager::ToBytes(record));
        const std::string described = peer("describe " + MonoPeer::path("ours.bin"));
        if (late) {
            EXPECT_NE(described.find("medal MedalYinFish Yin Fish Medal"), std::string::npos) << described;
        }
        peer("roundtrip " + MonoPeer::path("ours.bin") + " " + MonoPeer::path("back.bin"));
        std::unique_ptr<PlayerDatabase> back = CloudSaveManager::FromBytes(MonoPeer::readFile("back.bin"));
        ASSERT_NE(back, nullptr);
        // Compared as JSON first, where a difference can be read. The byte comparison after it
        // also covers what the save file leaves out, and needs `ToBytes` to give equal bytes for
        // equal records.
        EXPECT_EQ(SaveLoad::ToJson(*back), SaveLoad::ToJson(record));
        EXPECT_EQ(CloudSaveManager::ToBytes(*back), CloudSaveManager::ToBytes(record)) << "hidden fields too";
    }
}

// Follows one record full of nulls through decoding, writing, the peer's rewrite and the save
// file. The peer's dump is checked for its nulls first, as the later comparisons would prove
// little about nulls if it held none.
TEST_F(CloudSnapshot, NullsOfThePeerStayNullsWhereTheyWere) {
    peer("make nulls " + MonoPeer::path("theirs.bin"));
    const std::string theirs = peer("dump " + MonoPeer::path("theirs.bin"));
    // The stream has them in every kind of place: list items, whole lists, texts, records, array
    // slots and whole arrays.
    for (const char* line :
         {"record.PlayerDatabase.ArrayObjectSaved[0] null", "record.PlayerDatabase.ArrayMedal[1] null",
          "record.PlayerDatabase.ArrayMedal[0].Medal.medalSkill[1] null",
          "record.PlayerDatabase.ArrayMedal[2].Medal.medalSkill null",
          "record.PlayerDatabase.ArrayMedal[0].Medal.skillImageName[0] null",
          "record.PlayerDatabase.ArrayCostume[1] null", "record.PlayerDatabase.ArrayJob null",
          "record.PlayerDatabase.playerCostume null", "record.PlayerDatabase.arrayStringMedalTeam[2] null",
          "record.PlayerDatabase.arrayEquipment[1] null",
          "record.PlayerDatabase.arrayEquipment[0].Equipment.SpriteName null",
          "record.PlayerDatabase.HalloweenVariables null", "record.PlayerDatabase.ChristmasVariables null"})
        ASSERT_TRUE(MonoPeer::hasLine(theirs, line)) << line;

    std::unique_ptr<PlayerDatabase> record = CloudSaveManager::FromBytes(MonoPeer::readFile("theirs.bin"));
    ASSERT_NE(record, nullptr);
    // The game sees every list at its length with an empty value in place of each null.
    EXPECT_EQ(record->arrayStringMedalTeam,
              (std::vector<std::string>{"Dog Medal", "open", "", "Bear Medal,Dog Medal", "", "locked"}));
    // Nulls count towards the length: dropping them would shift the later medals, and anything
    // that refers to them by position.
    ASSERT_EQ(record->ArrayMedal.size(), 8u);
    EXPECT_EQ(record->ArrayMedal[1].nama, "");
    EXPECT_EQ(record->ArrayMedal[2].kindName, "MedalDog") << "the medal after the null keeps its kind";
    EXPECT_EQ(record->ArrayMedal[2].level, 300);
    EXPECT_EQ(record->ArrayObjectSaved.size(), 3u);
    EXPECT_EQ(record->GetIntSaveObject("WatchVideo"), 17);
    EXPECT_EQ(record->ArrayCostume.size(), 4u);
    EXPECT_EQ(record->arrayInventoryEquipment.size(), 304u);
    EXPECT_EQ(record->playerCostume.nama, "") << "no costume worn";
    EXPECT_EQ(record->arrayEquipment[0].nama, "Golden Sword");
    EXPECT_EQ(record->arrayEquipment[1].nama, "");
    EXPECT_TRUE(record->ArrayMedal[0].medalSkill[1].isEmpty());

    // Written again here, the peer reads the record it wrote, field by field.
    MonoPeer::writeFile("ours.bin", CloudSaveManager::ToBytes(*record));
    // The lists above showed empty values, yet the nulls are back in the dump, so the decoded
    // record has to remember which places held one.
    EXPECT_EQ(peer("dump " + MonoPeer::path("ours.bin")), theirs);

    // And what we write comes back from the peer as we wrote it.
    peer("roundtrip " + MonoPeer::path("ours.bin") + " " + MonoPeer::path("back.bin"));
    std::unique_ptr<PlayerDatabase> back = CloudSaveManager::FromBytes(MonoPeer::readFile("back.bin"));
    ASSERT_NE(back, nullptr);
    // Measured against our own stream, not the peer's first one, whose layout may differ from ours
    // for the same record.
    EXPECT_EQ(CloudSaveManager::ToBytes(*back), MonoPeer::readFile("ours.bin"));

    // The save file holds no null: empty texts and records in their default state, in place.
    const std::string json = SaveLoad::ToJson(*record);
    // Searches the whole text, so a name containing this word would fail it as well.
    EXPECT_EQ(json.find("null"), std::string::npos);
    PlayerDatabase viaFile;
    std::vector<std::string> repairs;
    ASSERT_TRUE(SaveLoad::FromJson(json, viaFile, repairs));
    EXPECT_EQ(viaFile.arrayStringMedalTeam, record->arrayStringMedalTeam);
    EXPECT_EQ(viaFile.ArrayMedal.size(), 8u);
    // Still at index 2: the empty medal before it was saved as an entry and not left out.
    EXPECT_EQ(viaFile.ArrayMedal[2].nama, "Dog Medal");
}

// A place the copy held none is written as none only while it stays empty: what the game puts
// there is written.
TEST_F(CloudSnapshot, WhatTheGamePutsWhereANullWasIsWritten) {
    // Puts a value into places that came as null, one of each sort, and leaves others alone. The
    // dump has to show the new values and also the nulls that nobody touched.
    peer("make nulls " + MonoPeer::path("theirs.bin"));
    std::unique_ptr<PlayerDatabase> record = CloudSaveManager::FromBytes(MonoPeer::readFile("theirs.bin"));
    ASSERT_NE(record, nullptr);
    PlayerDatabase& r = *record;
    r.arrayStringMedalTeam[2] = "open";
    r.ChristmasVariables = "1,2";
    // The call alone is enough: asking for the costume makes it a record to be written, though
    // nothing is set on it.
    r.getPlayerCostume();
    Equipment axe;
    axe.nama = "Axe";
    r.arrayEquipment[1] = axe;
    r.AddItemMedal(ItemMedal::enumItemMedalType::Whistle, 2);
    r.ArrayShopItem.push_back(r.ArrayItemMedal[0]);
    // The whole array was null here. Setting one entry brings all of it into the stream, at length
    // 20.
    r.HalloweenVariables[3] = 4;
    // This medal came without any skill array. One skill in slot 0 gives an array of 10 in the
    // dump, in which slot 1 is null.
    r.ArrayMedal[2].medalSkill[0] = Skill(Skill::SkillType::Bite);
    r.ArrayMedal[1] = MedalBear();
    MonoPeer::writeFile("ours.bin", CloudSaveManager::ToBytes(r));
    const std::string dump = peer("dump " + MonoPeer::path("ours.bin"));
    const std::string at = "record.PlayerDatabase.";
    for (const char* line : {
             "arrayStringMedalTeam[2] \"open\"",
             "ChristmasVariables \"1,2\"",
             "playerCostume Costume",
             "arrayEquipment[1].Equipment.nama \"Axe\"",
             "ArrayShopItem list count 1",
             "HalloweenVariables Int32[] length 20",
             "HalloweenVariables[3] 4",
             "ArrayMedal[2].Medal.medalSkill Skill[] length 10",
             "ArrayMedal[2].Medal.medalSkill[1] null",
             "ArrayMedal[1] MedalBear",
             // Untouched, the other nulls stay.
             "arrayEquipment[3] null",
             "ArrayJob null",
             "ArrayCostume[1] null",
             "activeTab null",
         })
        EXPECT_TRUE(MonoPeer::hasLine(dump, at + line)) << line;
    // Taken from a fresh skill and not spelled out, so the test holds if the skill's name is
    // changed.
    const std::string bite = Skill(Skill::SkillType::Bite).skillName;
    EXPECT_TRUE(
        MonoPeer::hasLine(dump, at + "ArrayMedal[2].Medal.medalSkill[0].Skill.skillName \"" + bite + "\""));
}

// A new record wears no costume and no item: none there, as in the record's classes; a costume
// or item once worn is written.
TEST_F(CloudSnapshot, ANewRecordsEmptyCostumeAndSlotsAreNullRecords) {
    PlayerDatabase r;
    r.ctr();
    r.ArrayMedal.push_back(MedalBear());
    MonoPeer::writeFile("ours.bin", CloudSaveManager::ToBytes(r));
    std::string dump = peer("dump " + MonoPeer::path("ours.bin"));
    const std::string at = "record.PlayerDatabase.";
    EXPECT_TRUE(MonoPeer::hasLine(dump, at + "playerCostume null"));
    // Every slot is checked, since one written as an empty item would read as an item worn on the
    // other side.
    for (int slot = 0; slot < PlayerDatabase::equipmentSlots; ++slot)
        EXPECT_TRUE(MonoPeer::hasLine(dump, at + "arrayEquipment[" + std::to_string(slot) + "] null"))
            << slot;
    // A medal's skill slots past its four skills are empty slots too.
    EXPECT_TRUE(MonoPeer::hasLine(dump, at + "ArrayMedal[0].Medal.medalSkill[3] Skill"));
    // Slots 0 to 3 hold the four skills, so the empty ones start at 4; the check on slot 3 above
    // marks the border from the other side.
    for (int slot = 4; slot < Medal::SkillSlotCount; ++slot)
        EXPECT_TRUE(
            MonoPeer::hasLine(dump, at + "ArrayMedal[0].Medal.medalSkill[" + std::to_string(slot) + "] null"))
            << slot;

    r.getPlayerCostume();
    Equipment sword;
    sword.nama = "Sword";
    r.arrayEquipment[2] = sword;
    MonoPeer::writeFile("ours.bin", CloudSaveManager::ToBytes(r));
    dump = peer("dump " + MonoPeer::path("ours.bin"));
    EXPECT_TRUE(MonoPeer::hasLine(dump, at + "playerCostume Costume"));
    EXPECT_TRUE(MonoPeer::hasLine(dump, at + "arrayEquipment[2].Equipment.nama \"Sword\""));
    // Filling slot 2 must not turn its empty neighbour into a record.
    EXPECT_TRUE(MonoPeer::hasLine(dump, at + "arrayEquipment[1] null"));
}

// Damages a good stream in one way at a time: wrong root, cut short, foreign class names, an
// absurd array length. Each has to come back as a null pointer, without an exception reaching the
// caller.
TEST_F(CloudSnapshot, StreamsThatAreNotOurRecordAreRefused) {
    peer("wrongroot " + MonoPeer::path("medal.bin"));
    EXPECT_EQ(CloudSaveManager::FromBytes(MonoPeer::readFile("medal.bin")), nullptr) << "the root is a medal";

    const std::vector<uint8_t> good = CloudSaveManager::ToBytes(lateRecord());
    // Shows that the untouched stream decodes, so each refusal below is due to the change made to
    // it.
    ASSERT_NE(CloudSaveManager::FromBytes(good), nullptr);
    // The cuts run from an empty stream to one that lacks just its last byte; a partly read record
    // must not be returned.
    for (size_t cut : {size_t(0), size_t(1), size_t(17), good.size() / 3, good.size() / 2, good.size() - 1})
        EXPECT_EQ(CloudSaveManager::FromBytes(std::span(good).first(cut)), nullptr) << "cut at " << cut;

    // A class outside the record's own, by its name.
    auto renamed = [&](const std::string& from, const std::string& to) {
        std::vector<uint8_t> b = good;
        auto at = std::search(b.begin(), b.end(), from.begin(), from.end());
        EXPECT_NE(at, b.end());
        // With no match the failure is already recorded; copying to the end of the vector would
        // write outside it.
        if (at != b.end()) std::copy(to.begin(), to.end(), at);
        return b;
    };
    // The first literal is split because C is a hex digit: written together, the escape would
    // swallow it. H is not one, so the second needs no split.
    EXPECT_EQ(CloudSaveManager::FromBytes(renamed(std::string("\x07") + "Costume\x02", "\x07Hostile\x02")),
              nullptr);
    EXPECT_EQ(CloudSaveManager::FromBytes(renamed("MedalBear", "System.IO")), nullptr);

    // The Halloween array claiming two billion entries.
    std::vector<uint8_t> huge = good;
    const uint8_t head[] = {20, 0, 0, 0, 8};
    bool patched = false;
    // Looks for a byte 15, any four bytes, then the length 20 as a little-endian 32-bit number and
    // a byte 8. Starting at 5 and stopping 5 short of the end keeps both reads inside the stream.
    for (size_t i = 5; i + 5 <= huge.size() && !patched; ++i)
        if (huge[i - 5] == 15 && std::memcmp(&huge[i], head, 5) == 0) {
            // FF FF FF 7F, lowest byte first, is 2147483647, the largest signed 32-bit number,
            // while 20 entries follow. The length has to be refused before memory is set aside for
            // it.
            huge[i] = 0xff, huge[i + 1] = 0xff, huge[i + 2] = 0xff, huge[i + 3] = 0x7f;
            patched = true;
        }
    ASSERT_TRUE(patched);
    EXPECT_EQ(CloudSaveManager::FromBytes(huge), nullptr);
}

// What a snapshot cannot hold as it stands comes back as the save file brings it back: the same value
// checks run on both.
TEST(CloudSnapshotChecks, OddValuesComeBackAsTheSaveFileBringsThemBack) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        // A plain function pointer, which a lambda converts to only if it captures nothing. That
        // is why the cases spell out infinity again and do not use `inf`.
        void (*odd)(PlayerDatabase&);
    };
    const Case cases[] = {
        {"non-finite numbers",
         [](PlayerDatabase& r) {
             r.skillRoarNumber = std::nanf("");
             r.ArrayMedal[0].stackDamageBonus = std::numeric_limits<float>::infinity();
             r.arrayInventoryEquipment[0].exp = -std::numeric_limits<float>::infinity();
             r.ArrayMedal[1].medalSkill[2].skillCooldown = std::nanf("");
         }},
        {"big numbers beyond their bounds",
         [](PlayerDatabase& r) {
             r.playerGold._Value = std::numeric_limits<double>::infinity();
             r.playerGold._ZeroCount = 5000000;
             r.enemyHP._ZeroCount = -5000;
             r.ArrayMedal[2].attack._Value = std::nan("");
         }},
        {"undeclared enumerators",
         [](PlayerDatabase& r) {
             r.playerLocation = static_cast<PlayerDatabase::enumLocation>(77);
             r.ArrayMedal[0].medalSet = static_cast<Medal::enumMedalSet>(-3);
             r.arrayInventoryEquipment[3].equipRarity = static_cast<Equipment::enumEquipmentRarity>(99);
         }},
        {"broken UTF-8",
         [](PlayerDatabase& r) {
             // FF never occurs in UTF-8, and the C3 below is a lead byte with nothing after it. ED
             // A0 80 would encode a surrogate, which is not allowed, and F5 lies above the highest
             // lead byte. The 01 is valid UTF-8 but a control character.
             r.ArrayMedal[0].nama = "Bear\xff";
             r.arrayInventoryEquipment[0].nama = "\xc3";
             r.ChristmasVariables = "\xed\xa0\x80 ok \x01";
             r.arrayStringMedalTeam.push_back("\xf5x");
         }},
        {"values out of range",
         [](PlayerDatabase& r) {
             r.playerCurrentStage = 0;
             r.playerCurrentMiniStage = 44;
             r.ArrayMedal[0].baseLevel = 5000;
             r.ArrayMedal[1].stack = 0;
             r.ArrayMedal[2].popupSkillSelected = 9;
             r.optionMedalLevelup = 9;
             r.achievementCollectGold._Value = -3;
             r.rebirthCounter = -4;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerDatabase odd = lateRecord();
        c.odd(odd);
        PlayerDatabase viaFile;
        std::vector<std::string> repairs;
        // The expected result is the odd record after a trip through the save file, not the odd
        // record itself, which still holds the raw values.
        ASSERT_TRUE(SaveLoad::FromJson(SaveLoad::ToJson(odd), viaFile, repairs));
        std::unique_ptr<PlayerDatabase> back = CloudSaveManager::FromBytes(CloudSaveManager::ToBytes(odd));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(SaveLoad::ToJson(*back), SaveLoad::ToJson(viaFile));
    }
    // The loop shows that both ways agree, not what they agree on; a few exact results are pinned
    // here.
    PlayerDatabase odd = lateRecord();
    odd.ArrayMedal[1].stackDamageBonus = -inf;
    odd.ArrayMedal[0].nama = "Bear\xff";
    std::unique_ptr<PlayerDatabase> back = CloudSaveManager::FromBytes(CloudSaveManager::ToBytes(odd));
    ASSERT_NE(back, nullptr);
    // Infinity becomes the largest finite float and keeps its sign.
    EXPECT_EQ(back->ArrayMedal[1].stackDamageBonus, -std::numeric_limits<float>::max());
    // The bad byte becomes U+FFFD, the replacement character, whose three UTF-8 bytes are EF BF
    // BD.
    EXPECT_EQ(back->ArrayMedal[0].nama, "Bear\xEF\xBF\xBD");
    EXPECT_EQ(back->ArrayMedal[0].kindName, "") << "renamed, the medal's kind is no longer known";
    EXPECT_EQ(back->ArrayMedal[1].kindName, "MedalDog");
}

// One long text named over and over by reference: refused (the record would be beyond what the save
// file holds) without copying it each time.
TEST(CloudSnapshotChecks, ATextReferencedOverAndOverIsRefused) {
    // Builds a stream that is small but would unfold into 20000 copies of a text of a million
    // bytes, about 20 GB. It is made by patching our own bytes, because `ToBytes` is given empty
    // texts in those places.
    PlayerDatabase r;
    r.ctr();
    const std::string longText(1000000, 'x');
    r.arrayStringMedalTeam = {longText};
    r.arrayStringMedalTeam.resize(1 + 20000);
    std::vector<uint8_t> b = CloudSaveManager::ToBytes(r);
    // The record decodes before the patch, so the refusal at the end comes from the references.
    ASSERT_NE(CloudSaveManager::FromBytes(b), nullptr);
    // The long text's record: its id, then its length in three 7-bit groups, then the text.
    const uint8_t length[] = {0xc0, 0x84, 0x3d};
    auto at = std::search(b.begin(), b.end(), std::begin(length), std::end(length));
    ASSERT_NE(at, b.end());
    // The four bytes just before the length are the text's id, which each reference has to repeat.
    std::vector<uint8_t> id(at - 4, at);
    const auto rest = at + 3 + static_cast<ptrdiff_t>(longText.size());
    // Each empty text after it (record, id, length 0) becomes a reference to the long one.
    std::vector<uint8_t> patched(b.begin(), rest);
    auto p = rest;
    // Each empty text takes 6 bytes: one for the record, four for the id, one for the length. A
    // reference takes 5, so the patched stream ends up 20000 bytes shorter.
    for (int i = 0; i < 20000; ++i, p += 6) {
        // Stops at once if the entries do not lie back to back as assumed, before other parts of
        // the stream are overwritten as texts.
        ASSERT_EQ(*p, 6);
        patched.push_back(9);
        patched.insert(patched.end(), id.begin(), id.end());
    }
    // Whatever follows the texts is carried over unchanged, so the stream is still complete.
    patched.insert(patched.end(), p, b.end());
    EXPECT_EQ(CloudSaveManager::FromBytes(patched), nullptr);
}

} // namespace
