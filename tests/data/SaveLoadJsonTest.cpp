/*
 * Checks the text form of a save without touching the disk: SaveLoad::ToJson writes a record as
 * compact JSON, and SaveLoad::FromJson reads it back and lists what it had to repair. Writer tests
 * look at member order, exact numbers and broken text. Reader tests change one part of a new
 * game's text and check the value that comes out, the repair lines, and which texts are refused
 * whole. Further tests tie both together: what is written reads back without repairs, and later
 * saves on a thread equal a first save made on a new one.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/MedalKinds.h"
#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"

namespace {

using ordered = nlohmann::ordered_json;

// Runs ctr and then the fix-ups, which give the "newac" counter, the 93 achievements and the four
// team slots that the expected texts below contain.
PlayerDatabase newGame() {
    PlayerDatabase p;
    p.ctr();
    p.ResetTemporaryVariables();
    return p;
}

// Leaves out the optional counts of non-finite and clamped numbers, which some tests pass to
// ToJson themselves.
std::string toJson(const PlayerDatabase& p) {
    return SaveLoad::ToJson(p);
}

// The outcome of one read. When ok is false the text was refused as a whole and the record should
// not be looked at; when it is true, repairs tells what was changed on the way in.
struct Loaded {
    bool ok = false;
    PlayerDatabase record;
    std::vector<std::string> repairs;
};

// The record starts as a bare PlayerDatabase without ctr or fix-ups, so a member the text does not
// set shows its plain default.
Loaded load(const std::string& text) {
    Loaded l;
    l.ok = SaveLoad::FromJson(text, l.record, l.repairs);
    return l;
}

// A save of a new game with one member replaced by raw JSON text.
const std::string& newGameText() {
    // Built on first use and shared by the tests. Callers parse it or copy from it, so it stays
    // the same for each case.
    static const std::string text = toJson(newGame());
    return text;
}

// Parses the new game, sets the member and writes it out again. An existing member keeps its place
// and an unknown one goes to the end. The value has to be valid JSON.
std::string withMember(const std::string& name, const std::string& rawValue) {
    ordered doc = ordered::parse(newGameText());
    // The arguments mean no callback, exceptions on and no comments allowed, so a mistyped case
    // throws instead of running with some other value.
    doc[name] = ordered::parse(rawValue, nullptr, true, false);
    return doc.dump();
}

// Same, written by hand, for values nlohmann would not produce (NaN, 1e999).
std::string withRawMember(const std::string& name, const std::string& rawValue) {
    // Cuts the closing brace and appends the member as raw text. The name then occurs twice, and
    // the tests rely on the later value being the one that counts.
    const std::string& text = newGameText();
    return text.substr(0, text.size() - 1) + ",\"" + name + "\":" + rawValue + "}";
}

// Goes down through objects and arrays and stops at the first null. A null has to be found at
// depth too, since medals contain skills.
bool containsNull(const ordered& j) {
    if (j.is_null()) return true;
    if (j.is_structured())
        for (const auto& e : j)
            if (containsNull(e)) return true;
    return false;
}

// The top-level members in the order they are written. The list is compared as a whole, so a
// member added to, removed from or moved in the saved record needs the same change here.
const std::vector<std::string> recordMembers = {"ArrayObjectSaved",
                                                "ArrayMedal",
                                                "ArrayGuardian",
                                                "ArrayAchievement",
                                                "ArrayCostume",
                                                "ArrayJob",
                                                "ArrayItemMedal",
                                                "ArrayShopItem",
                                                "playerCurrentStage",
                                                "playerCurrentMiniStage",
                                                "playerGold",
                                                "playerDiamond",
                                                "playerMedalLoot",
                                                "playerRebirthToken",
                                                "enemyHP",
                                                "last_played_time",
                                                "event_watch_ads_cooldown",
                                                "ads_double_attack",
                                                "ads_double_gold",
                                                "playerCostume",
                                                "arrayStringMedalTeam",
                                                "hasUnlockPhaseTwo",
                                                "lastActiveTab",
                                                "autoProgress",
                                                "optionMusic",
                                                "optionSFX",
                                                "optionParticle",
                                                "optionShowNumber",
                                                "optionSaveOnline",
                                                "optionOfflineMode",
                                                "optionMedalLevelup",
                                                "hasUnlockedAchievements",
                                                "hasUnlockedEquipments",
                                                "hasUnlockedJob",
                                                "hasRateApps",
                                                "shopAtkMultiplier",
                                                "shopGoldMultiplier",
                                                "shopRebornMultiplier",
                                                "shopCostumeBeater",
                                                "shopCostumeLastGirls",
                                                "shopCostumeYamabuki",
                                                "shopCostumePinkySoldier",
                                                "shopCostumeRedCell",
                                                "shopCostumeSmallNinja",
                                                "shopCooldownWatchVideo",
                                                "cooldownRefreshJob",
                                                "cooldownRefreshJobWatchAds",
                                                "cooldownRefreshShopItem",
                                                "tutorial_first_cleared",
                                                "tutorial_use_skill",
                                                "tutorial_upgrade",
                                                "tutorial_loseboss",
                                                "tutorial_7medals",
                                                "tutorial_rebirth",
                                                "tutorial_guardian",
                                                "tutorial_equipment",
                                                "tutorial_job",
                                                "tutorial_refine_stone",
                                                "dailyOfferSavedtime",
                                                "arrayEquipment",
                                                "arrayInventoryEquipment",
                                                "craftingTimeStart",
                                                "craftingTimeMaximumSeconds",
                                                "craftingHour",
                                                "pityTimerEpic",
                                                "HalloweenVariables",
                                                "HalloweenIsSet",
                                                "ChristmasVariables",
                                                "achievementHighestStage",
                                                "achievementBeatEnemies",
                                                "achievementBeatBosses",
                                                "achievementMedalLevelUP",
                                                "achievementUseSkills",
                                                "achievementHaveMedal",
                                                "achievementCollectGold",
                                                "achievementEquipmentCrafted",
                                                "achievementJobFinish",
                                                "achievementCriticalDone",
                                                "rebirthCounter",
                                                "highestAttack",
                                                "playerLocation",
                                                "skillRoarNumber",
                                                "skillFullMoonNumber",
                                                "skillEnhancedWeaponsNumber",
                                                "skillPowersurgeNumber",
                                                "activeTab",
                                                "canReorderInventoryEquipment",
                                                "quickRebirthTicket"};

// Walks the text and remembers whether it is inside a string, because spaces are allowed there. A
// backslash skips the next character, so the escaped quote in "a\" b" does not end the string and
// the space after it is not reported.
bool whitespaceBetweenTokens(const std::string& text) {
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            return true;
        }
    }
    return false;
}

// The ordered JSON type hands the keys back as they stood in the text. The plain type would sort
// them by name and hide a wrong order.
std::vector<std::string> keysOf(const ordered& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// A record that uses every kind of saved value, in every nested record.
PlayerDatabase richRecord() {
    // Starting from a new game matters: the fixed indexes used below, such as achievement 67,
    // equipment 4 and Halloween slot 19, already exist then.
    PlayerDatabase p = newGame();
    p.ArrayObjectSaved.emplace_back("PlayTime", 12345);
    Medal m;
    m.nama = "Bear Medal";
    m.level = 317;
    m.stack = 4;
    // More digits than a float can hold, so a detour through float would show.
    m.attack._Value = 123.456789012345;
    m.attack._ZeroCount = 4521;
    m.baseCost._Value = 10;
    m.medalSet = Medal::Gigantic;
    m.skillPointAvailable = 3;
    m.imageName = "medal/medal_bear";
    m.popupSkillSelected = 2;
    m.medalSkill[0].skillType = Skill::HugeImpact;
    m.medalSkill[0].skillName = "Huge Impact";
    m.medalSkill[0].skillLevel = 7;
    m.medalSkill[0].skillNumberBasic = 6.0f;
    m.medalSkill[0].skillNumberIncrement = 0.6f;
    m.medalSkill[0].whistleEffect = 2;
    m.medalSkill[0].skillIconImage = "skill/skill_hugeimpact";
    m.medalSkill[0].skillCooldown = 12.345678f;
    m.medalSkill[0].skillMaxCooldown = 70.0f;
    // Slots 1 and 2 stay empty between two filled ones, so the text also has to keep a skill's
    // position.
    m.medalSkill[3].skillType = Skill::WeakSpot;
    m.medalSkill[3].skillName = "Weak Spot";
    m.skillImageName[9] = "x";
    m.baseLevel = 15;
    m.stackDamageBonus = 0.3f;
    p.ArrayMedal.push_back(m);
    Guardian g;
    g.guardianType = Guardian::EnumGuardianType::Luna;
    g.level = 200;
    g.maxLevel = 255;
    g.keyword = "Luna";
    g.SpriteName = "guardian/guardian_tsukuyomi";
    g.cost_formula = 1;
    p.ArrayGuardian.push_back(g);
    p.ArrayAchievement[67].cleared = true;
    Costume c;
    c.nama = "Beater";
    c.SpriteName = "costume/costume_beater";
    c.heroSpriteName = "beater";
    c.desc = "Beater Desc";
    p.ArrayCostume.push_back(c);
    p.playerCostume = c;
    Job j;
    j.currentProgressNumber = 3;
    j.maxProgressNumber = 20;
    j.rewardMultiplier = 0.1f;
    j.jobName = Job::enumJobName::BeatTreasureChest;
    j.whatReward = 2;
    p.ArrayJob.push_back(j);
    ItemMedal im;
    im.nama = "Toy Crab";
    im.SpriteName = "items/toycrab";
    im.quantity = 9;
    im.itemType = ItemMedal::enumItemMedalType::ToyCrab;
    p.ArrayItemMedal.push_back(im);
    // The same item with another type goes into the shop list. The bag received a copy and keeps
    // its ToyCrab.
    im.itemType = ItemMedal::enumItemMedalType::RefineStone;
    p.ArrayShopItem.push_back(im);
    p.playerCurrentStage = 1234;
    p.playerCurrentMiniStage = 10;
    // Negative zero equals zero in a comparison, so the round-trip test has to look at the sign
    // bit.
    p.playerGold._Value = -0.0;
    p.playerDiamond = 2147483647;
    p.playerMedalLoot = 2147483647;
    // The largest finite double; rounding its text upwards would turn it into infinity.
    p.playerRebirthToken._Value = 1.7976931348623157e308;
    p.playerRebirthToken._ZeroCount = 999;
    // The smallest positive double, which a careless conversion would turn into 0.
    p.enemyHP._Value = 4.9406564584124654e-324;
    p.last_played_time = 5259600;
    p.dailyOfferSavedtime = 130000000000000001LL; // above 2^53: a double would round it
    p.arrayStringMedalTeam[1] = "Bear Medal,Dog Medal";
    p.optionMusic = false;
    p.optionMedalLevelup = 2;
    p.shopCostumeSmallNinja = true;
    p.tutorial_refine_stone = true;
    Equipment e;
    e.level = 12;
    e.exp = 33.3f;
    e.nama = "Katana";
    e.SpriteName = "equipment/katana";
    e.equipRarity = Equipment::Legendary;
    e.equipPrefix = Equipment::enumEquipmentPrefix::Awkward;
    e.equipSuffix = Equipment::enumEquipmentSuffix::Heat;
    p.arrayEquipment[4] = e;
    // Slot 4 already holds its own copy, so these two changes reach only the inventory item.
    e.isRefineStone = true;
    e.maxExp = 0.0f;
    p.arrayInventoryEquipment.push_back(e);
    p.HalloweenVariables[19] = -7;
    p.HalloweenIsSet = true;
    // Holds a comma, quotes, a backslash, a line break, a tab, a control byte, and UTF-8
    // characters of two and three bytes: quotes, backslash and control characters need escaping,
    // the others must pass unchanged.
    p.ChristmasVariables = "0,2,\"quoted\"\\ back\nline\ttab \x01 \xC3\xA9t\xC3\xA9 \xE2\x82\xAC";
    p.achievementCollectGold._Value = 999.999;
    p.achievementCollectGold._ZeroCount = 300;
    p.playerLocation = PlayerDatabase::enumLocation::City;
    p.skillRoarNumber = 1.0e-7f;
    // The largest finite float. Together with the tiny value above and the third below it tests
    // that floats are written with enough digits to give the same float back.
    p.skillFullMoonNumber = 3.4028235e38f;
    p.skillEnhancedWeaponsNumber = -2.5f;
    p.skillPowersurgeNumber = 1.0f / 3.0f;
    p.activeTab = "ButtonTabEquipment";
    p.quickRebirthTicket = 5;
    return p;
}

} // namespace

TEST(SaveJson, NewGameIsCompactInDeclarationOrderWithoutNull) {
    std::string text = toJson(newGame());
    ordered doc = ordered::parse(text);
    EXPECT_EQ(keysOf(doc), recordMembers);
    EXPECT_FALSE(containsNull(doc));
    EXPECT_FALSE(whitespaceBetweenTokens(text)) << "compact: no whitespace between tokens";
    // A whole number is written without a decimal part: 5.0 becomes 5.
    EXPECT_NE(text.find("\"playerGold\":{\"_Value\":5,\"_ZeroCount\":0}"), std::string::npos);
    // Enum values are saved as numbers, so changing the order of an enum would change the meaning
    // of existing saves.
    EXPECT_NE(text.find("\"playerLocation\":0,"), std::string::npos);
    EXPECT_NE(text.find("\"ArrayObjectSaved\":[{\"index\":\"newac\",\"dataFloat\":1}]"), std::string::npos);
    EXPECT_NE(text.find("\"arrayStringMedalTeam\":[\"open\",\"locked\",\"locked\",\"locked\"]"),
              std::string::npos);
    EXPECT_NE(text.find("\"activeTab\":\"\""), std::string::npos);
    EXPECT_EQ(doc["ArrayAchievement"].size(), 93u);
    EXPECT_EQ(doc["arrayEquipment"].size(), 5u);
    EXPECT_EQ(doc["HalloweenVariables"].size(), 20u);
}

// Checks the member order inside each kind of nested record. The rich record is used because a new
// game has no medals, guardians or jobs whose members could be listed.
TEST(SaveJson, NestedRecordsWriteTheirSavedMembersInOrder) {
    ordered doc = ordered::parse(toJson(richRecord()));
    struct Case {
        const char* where;
        ordered value;
        std::vector<std::string> members;
    };
    const ordered& medal = doc["ArrayMedal"][0];
    const std::vector<Case> cases = {
        {"ObjectSaved", doc["ArrayObjectSaved"][0], {"index", "dataFloat"}},
        {"Medal",
         medal,
         {"nama", "level", "stack", "attack", "baseCost", "medalSet", "skillPointAvailable", "imageName",
          "popupSkillSelected", "medalSkill", "skillImageName", "baseLevel", "stackDamageBonus"}},
        {"Skill",
         medal["medalSkill"][0],
         {"skillType", "skillName", "skillLevel", "skillNumberBasic", "skillNumberIncrement", "whistleEffect",
          "skillIconImage", "skillCooldown", "skillMaxCooldown"}},
        {"empty Skill slot",
         medal["medalSkill"][9],
         {"skillType", "skillName", "skillLevel", "skillNumberBasic", "skillNumberIncrement", "whistleEffect",
          "skillIconImage", "skillCooldown", "skillMaxCooldown"}},
        {"Guardian",
         doc["ArrayGuardian"][0],
         {"guardianType", "level", "maxLevel", "keyword", "SpriteName", "cost_formula"}},
        {"Achievement",
         doc["ArrayAchievement"][0],
         {"nama", "SpriteName", "cleared", "typeAchievement", "goalNumber", "numberUsedAchievement",
          "diamondReward"}},
        {"Costume", doc["playerCostume"], {"nama", "SpriteName", "heroSpriteName", "desc"}},
        {"Job",
         doc["ArrayJob"][0],
         {"currentProgressNumber", "maxProgressNumber", "rewardMultiplier", "jobName", "whatReward"}},
        {"ItemMedal", doc["ArrayItemMedal"][0], {"nama", "SpriteName", "quantity", "itemType"}},
        {"Equipment",
         doc["arrayEquipment"][0],
         {"level", "exp", "maxExp", "nama", "SpriteName", "isRefineStone", "equipRarity", "equipPrefix",
          "equipSuffix"}},
        {"big number", doc["playerGold"], {"_Value", "_ZeroCount"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keysOf(c.value), c.members) << c.where;
    // Just two skills were filled in, yet ten slots are written: position is what ties a skill to
    // its slot.
    EXPECT_EQ(medal["medalSkill"].size(), 10u);
    EXPECT_EQ(medal["skillImageName"].size(), 10u);
    EXPECT_FALSE(containsNull(doc));
}

// Writes a record, reads it and writes it again. Equal texts cover the saved members together; the
// single checks after that catch a value the first write had already rounded, which would look the
// same in both texts.
TEST(SaveJson, EveryValueRoundTripsExactly) {
    PlayerDatabase p = richRecord();
    std::string text = toJson(p);
    Loaded l = load(text);
    ASSERT_TRUE(l.ok);
    // The message is evaluated only if the check fails, and then the list has a first entry to
    // print.
    EXPECT_TRUE(l.repairs.empty()) << l.repairs.front();
    EXPECT_EQ(toJson(l.record), text);

    const PlayerDatabase& r = l.record;
    EXPECT_EQ(r.dailyOfferSavedtime, 130000000000000001LL);
    EXPECT_NE(text.find("\"dailyOfferSavedtime\":130000000000000001"), std::string::npos);
    EXPECT_EQ(r.playerDiamond, 2147483647);
    EXPECT_EQ(r.playerMedalLoot, 2147483647);
    // An ordinary comparison would pass for +0.0 as well.
    EXPECT_TRUE(std::signbit(r.playerGold._Value));
    EXPECT_EQ(r.playerRebirthToken._Value, 1.7976931348623157e308);
    EXPECT_EQ(r.playerRebirthToken._ZeroCount, 999);
    EXPECT_EQ(r.enemyHP._Value, 4.9406564584124654e-324);
    EXPECT_EQ(r.ArrayMedal[0].attack._Value, 123.456789012345);
    EXPECT_EQ(r.ArrayMedal[0].attack._ZeroCount, 4521);
    // Exact comparison is meant: the decimal text has to lead back to the very same float, not to
    // one close by.
    EXPECT_EQ(r.ArrayMedal[0].medalSkill[0].skillNumberIncrement, 0.6f);
    EXPECT_EQ(r.ArrayMedal[0].medalSkill[0].skillCooldown, 12.345678f);
    EXPECT_EQ(r.ArrayMedal[0].stackDamageBonus, 0.3f);
    EXPECT_EQ(r.ArrayJob[0].rewardMultiplier, 0.1f);
    EXPECT_EQ(r.skillRoarNumber, 1.0e-7f);
    EXPECT_EQ(r.skillFullMoonNumber, 3.4028235e38f);
    EXPECT_EQ(r.skillPowersurgeNumber, 1.0f / 3.0f);
    EXPECT_EQ(r.ChristmasVariables, p.ChristmasVariables);
    EXPECT_EQ(r.playerLocation, PlayerDatabase::enumLocation::City);
    EXPECT_EQ(r.arrayEquipment[4].equipPrefix, Equipment::enumEquipmentPrefix::Awkward);
    EXPECT_EQ(r.arrayEquipment[4].equipSuffix, Equipment::enumEquipmentSuffix::Heat);
    EXPECT_EQ(r.ArrayGuardian[0].guardianType, Guardian::EnumGuardianType::Luna);
    EXPECT_TRUE(r.ArrayAchievement[67].cleared);
    EXPECT_EQ(r.playerCostume.nama, "Beater");
    EXPECT_FALSE(r.optionMusic);
}

// JSON has no infinity or NaN. An infinity is written as the largest finite number of its type
// with its sign kept, and NaN as 0, so the file stays readable.
TEST(SaveJson, NonFiniteNumbersAreWrittenAsLargestFinite) {
    PlayerDatabase p = newGame();
    p.playerGold._Value = INFINITY;
    p.playerGold._ZeroCount = 42;
    p.enemyHP._Value = -INFINITY;
    p.highestAttack._Value = NAN;
    p.skillFullMoonNumber = -INFINITY;
    p.skillRoarNumber = NAN;
    int nonFinite = 0;
    std::string text = SaveLoad::ToJson(p, &nonFinite);
    // Three big numbers and two skill floats were made non-finite above.
    EXPECT_EQ(nonFinite, 5);
    Loaded l = load(text);
    ASSERT_TRUE(l.ok);
    // The replacements lie within the reader's bounds, so loading has nothing to repair.
    EXPECT_TRUE(l.repairs.empty());
    EXPECT_EQ(l.record.playerGold._Value, DBL_MAX);
    // Replacing the infinite _Value leaves the _ZeroCount beside it alone.
    EXPECT_EQ(l.record.playerGold._ZeroCount, 42);
    EXPECT_EQ(l.record.enemyHP._Value, -DBL_MAX);
    EXPECT_EQ(l.record.highestAttack._Value, 0.0);
    // A float is limited by the float range. The largest double would not fit when read back into
    // this member.
    EXPECT_EQ(l.record.skillFullMoonNumber, -FLT_MAX);
    EXPECT_EQ(l.record.skillRoarNumber, 0.0f);
}

TEST(SaveJson, BrokenTextUTF8IsWrittenAsReplacementCharacters) {
    PlayerDatabase p = newGame();
    // The first C3 A9 is a valid character and stays. FF cannot start a character, and the second
    // C3 is followed by a space instead of its second byte, so each of the two becomes the
    // replacement character, EF BF BD in UTF-8.
    p.activeTab = std::string("ok\xC3\xA9 bad\xFF\xC3 end");
    Loaded l = load(toJson(p));
    ASSERT_TRUE(l.ok) << "the file must stay readable";
    EXPECT_EQ(l.record.activeTab, "ok\xC3\xA9 bad\xEF\xBF\xBD\xEF\xBF\xBD end");
}

// One bad member must not cost the rest of the save. Each row replaces a single member in a new
// game's text and states the value expected and whether a repair line has to appear.
TEST(SaveJson, MembersAreReadOneByOne) {
    struct Case {
        const char* member;
        std::string raw;
        // True when the reader is expected to change the value or fall back to a default; false
        // when the value is taken as it stands or ignored.
        bool repaired;
        std::function<void(const PlayerDatabase&)> check;
    };
    // A wrong type falls back to the default, and so does a fraction such as 12.5, while 12.0
    // counts as the whole number 12. Whole numbers that are too large or too small go to the
    // nearest bound: 1e12 diamonds become 2147483647 and mini stage 11 becomes 10. An enum number
    // outside its range has no nearest meaning and takes the default, so location 5 reads as
    // Forest. Unknown members are skipped without a repair line.
    const std::vector<Case> cases = {
        {"playerDiamond", "12.0", false, [](auto& r) { EXPECT_EQ(r.playerDiamond, 12); }},
        {"playerDiamond", "\"12\"", true, [](auto& r) { EXPECT_EQ(r.playerDiamond, 0); }},
        {"playerDiamond", "12.5", true, [](auto& r) { EXPECT_EQ(r.playerDiamond, 0); }},
        {"playerDiamond", "1e12", true, [](auto& r) { EXPECT_EQ(r.playerDiamond, 2147483647); }},
        // Diamonds are only ever spent down to zero.
        {"playerDiamond", "-99999999999", true, [](auto& r) { EXPECT_EQ(r.playerDiamond, 0); }},
        {"playerDiamond", "18446744073709551615", true,
         [](auto& r) { EXPECT_EQ(r.playerDiamond, 2147483647); }},
        {"playerDiamond", "null", true, [](auto& r) { EXPECT_EQ(r.playerDiamond, 0); }},
        {"playerCurrentStage", "[3]", true, [](auto& r) { EXPECT_EQ(r.playerCurrentStage, 1); }},
        {"optionMusic", "0", true, [](auto& r) { EXPECT_TRUE(r.optionMusic); }},
        {"optionMusic", "false", false, [](auto& r) { EXPECT_FALSE(r.optionMusic); }},
        {"activeTab", "7", true, [](auto& r) { EXPECT_EQ(r.activeTab, ""); }},
        {"skillRoarNumber", "2", false, [](auto& r) { EXPECT_EQ(r.skillRoarNumber, 2.0f); }},
        {"skillFullMoonNumber", "1e40", true, [](auto& r) { EXPECT_EQ(r.skillFullMoonNumber, 0.0f); }},
        {"dailyOfferSavedtime", "9223372036854775807", false,
         [](auto& r) { EXPECT_EQ(r.dailyOfferSavedtime, INT64_MAX); }},
        {"playerGold", "{\"_Value\":2.5,\"_ZeroCount\":9}", false,
         [](auto& r) {
             EXPECT_EQ(r.playerGold._Value, 2.5);
             EXPECT_EQ(r.playerGold._ZeroCount, 9);
         }},
        {"playerGold", "{\"_Value\":25000,\"_ZeroCount\":-2}", false, // taken as stored, not normalized
         [](auto& r) {
             EXPECT_EQ(r.playerGold._Value, 25000.0);
             EXPECT_EQ(r.playerGold._ZeroCount, -2);
         }},
        {"playerGold", "{\"_ZeroCount\":3}", false,
         [](auto& r) {
             // A missing half reads as 0 without a repair, so _Value is 0 here and not the 5 of a
             // new game. A half that is present but unusable, as in the rows below, brings back
             // the whole default instead.
             EXPECT_EQ(r.playerGold._Value, 0.0);
             EXPECT_EQ(r.playerGold._ZeroCount, 3);
         }},
        {"playerGold", "7", true, [](auto& r) { EXPECT_EQ(r.playerGold._Value, 5.0); }},
        {"playerGold", "{\"_Value\":\"5\",\"_ZeroCount\":0}", true,
         [](auto& r) { EXPECT_EQ(r.playerGold._Value, 5.0); }},
        {"playerGold", "{\"_Value\":NaN,\"_ZeroCount\":0}", true,
         [](auto& r) {
             // NaN is not valid JSON, but the reader accepts it as a token for a bad number. It
             // costs this one value and not the whole file.
             EXPECT_EQ(r.playerGold._Value, 5.0);
             EXPECT_EQ(r.playerGold._ZeroCount, 0);
         }},
        {"playerGold", "{\"_Value\":-Infinity,\"_ZeroCount\":0}", true,
         [](auto& r) { EXPECT_EQ(r.playerGold._Value, 5.0); }},
        {"playerGold", "{\"_Value\":1e999,\"_ZeroCount\":0}", true,
         [](auto& r) { EXPECT_EQ(r.playerGold._Value, 5.0); }},
        {"playerGold", "{\"_Value\":3,\"_ZeroCount\":2000000000}", true,
         [](auto& r) {
             // The 3 is readable, yet it is dropped with its _ZeroCount: the two halves make one
             // number, and keeping one without the other would give a quite different amount.
             EXPECT_EQ(r.playerGold._Value, 5.0);
             EXPECT_EQ(r.playerGold._ZeroCount, 0);
         }},
        {"enemyHP", "{\"_Value\":3,\"_ZeroCount\":-2000000000}", true,
         [](auto& r) { EXPECT_EQ(r.enemyHP._Value, 10.0); }},
        {"playerLocation", "3", false,
         [](auto& r) { EXPECT_EQ(r.playerLocation, PlayerDatabase::enumLocation::ColdLand); }},
        {"playerLocation", "5", true,
         [](auto& r) { EXPECT_EQ(r.playerLocation, PlayerDatabase::enumLocation::Forest); }},
        {"playerLocation", "-1", true,
         [](auto& r) { EXPECT_EQ(r.playerLocation, PlayerDatabase::enumLocation::Forest); }},
        {"playerCurrentMiniStage", "0", true, [](auto& r) { EXPECT_EQ(r.playerCurrentMiniStage, 1); }},
        {"playerCurrentMiniStage", "11", true, [](auto& r) { EXPECT_EQ(r.playerCurrentMiniStage, 10); }},
        {"optionMedalLevelup", "7", true, [](auto& r) { EXPECT_EQ(r.optionMedalLevelup, 2); }},
        {"optionMedalLevelup", "-1", true, [](auto& r) { EXPECT_EQ(r.optionMedalLevelup, 0); }},
        {"someFutureMember", "{\"a\":[1,2]}", false, [](auto&) {}},
        {"HalloweenVariables", "[1,2,3]", true,
         [](auto& r) {
             // A short list fills the array from the front and leaves the other slots at their
             // defaults. In the next row 22 numbers arrive for 20 slots: the twentieth, 9, is kept
             // and the 8 and 7 after it are dropped.
             EXPECT_EQ(r.HalloweenVariables[2], 3);
             EXPECT_EQ(r.HalloweenVariables[19], 0);
         }},
        {"HalloweenVariables", "[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,9,8,7]", true,
         [](auto& r) { EXPECT_EQ(r.HalloweenVariables[19], 9); }},
        {"arrayStringMedalTeam", "[\"open\",3,\"locked\",\"locked\"]", true,
         [](auto& r) {
             // The bad entry becomes an empty text instead of being removed, so the slots behind
             // it do not move up.
             EXPECT_EQ(r.arrayStringMedalTeam, (std::vector<std::string>{"open", "", "locked", "locked"}));
         }},
        {"ArrayMedal",
         "[5,{\"nama\":\"Dog Medal\",\"popupSkillSelected\":9,\"medalSkill\":[{\"skillName\":\"Heavy "
         "Hit\"}]}]",
         true,
         [](auto& r) {
             // The number 5 in the list becomes a default medal and keeps its place, so the real
             // medal stays at index 1. Its popup selection of 9 comes down to 3, and a skill list
             // with one entry leaves the last slot empty. The next row has eleven skills for ten
             // slots, and a medal set out of range that falls back to HomePet.
             ASSERT_EQ(r.ArrayMedal.size(), 2u);
             EXPECT_EQ(r.ArrayMedal[0].nama, "");
             EXPECT_EQ(r.ArrayMedal[1].popupSkillSelected, 3);
             EXPECT_EQ(r.ArrayMedal[1].medalSkill[0].skillName, "Heavy Hit");
             EXPECT_TRUE(r.ArrayMedal[1].medalSkill[9].isEmpty());
         }},
        {"ArrayMedal",
         "[{\"medalSkill\":[{},{},{},{},{},{},{},{},{},{},{\"skillName\":\"extra\"}],\"medalSet\":8}]", true,
         [](auto& r) { EXPECT_EQ(r.ArrayMedal[0].medalSet, Medal::HomePet); }},
        {"ArrayGuardian", "[{\"guardianType\":19,\"level\":50,\"maxLevel\":20}]", true,
         [](auto& r) {
             // The level is limited by the maxLevel in the same entry, so 50 becomes 20. Type 19
             // is not accepted and falls back to NinjaFox.
             EXPECT_EQ(r.ArrayGuardian[0].level, 20);
             EXPECT_EQ(r.ArrayGuardian[0].guardianType, Guardian::EnumGuardianType::NinjaFox);
         }},
        {"arrayEquipment",
         "[{\"nama\":\"A\"},{},{},{},{\"nama\":\"E\"},{\"nama\":\"F\",\"level\":3},{},{\"nama\":\"H\"}]",
         true,
         [](auto& r) {
             // There are five worn slots, so entries 0 to 4 stay. Items behind them are moved to
             // the inventory instead of being lost: F and H go there in order with their values,
             // while the empty entry between them is left out, which gives two.
             EXPECT_EQ(r.arrayEquipment[4].nama, "E");
             ASSERT_EQ(r.arrayInventoryEquipment.size(), 2u);
             EXPECT_EQ(r.arrayInventoryEquipment[0].nama, "F");
             EXPECT_EQ(r.arrayInventoryEquipment[0].level, 3);
             EXPECT_EQ(r.arrayInventoryEquipment[1].nama, "H");
         }},
        {"arrayEquipment", "[{\"nama\":\"A\",\"equipRarity\":9,\"equipPrefix\":18,\"equipSuffix\":14}]", true,
         [](auto& r) {
             // Three bad enum numbers do not cost the item: they take their defaults and the name
             // stays. The slots the short list did not mention are default items, hence the 100 in
             // slot 1.
             EXPECT_EQ(r.arrayEquipment[0].nama, "A");
             EXPECT_EQ(r.arrayEquipment[0].equipRarity, Equipment::Common);
             EXPECT_EQ(r.arrayEquipment[0].equipPrefix, Equipment::enumEquipmentPrefix::None);
             EXPECT_EQ(r.arrayEquipment[0].equipSuffix, Equipment::enumEquipmentSuffix::None);
             EXPECT_EQ(r.arrayEquipment[1].maxExp, 100.0f);
         }},
        {"ArrayAchievement", "[{\"typeAchievement\":93,\"numberUsedAchievement\":10}]", true,
         [](auto& r) {
             // The known kinds run from 0 to 92, so 93 is the first number outside and falls back
             // to the first kind.
             EXPECT_EQ(r.ArrayAchievement[0].typeAchievement, Achievement::enumAchievement::levelup_1);
             EXPECT_EQ(r.ArrayAchievement[0].numberUsedAchievement,
                       Achievement::enumNumberUsed::achievementMedalLevelUP);
         }},
        {"ArrayJob", "[{\"jobName\":8,\"rewardMultiplier\":2.5}]", true,
         [](auto& r) {
             // The bad job name falls back while the multiplier beside it, which is fine, is kept.
             EXPECT_EQ(r.ArrayJob[0].jobName, Job::enumJobName::LevelUpMedal);
             EXPECT_EQ(r.ArrayJob[0].rewardMultiplier, 2.5f);
         }},
        {"ArrayItemMedal", "[{\"itemType\":13,\"quantity\":4.0}]", true,
         [](auto& r) {
             // The type falls back to Whistle; the 4.0 is taken as the whole number 4.
             EXPECT_EQ(r.ArrayItemMedal[0].itemType, ItemMedal::enumItemMedalType::Whistle);
             EXPECT_EQ(r.ArrayItemMedal[0].quantity, 4);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.raw);
        // NaN, Infinity and 1e999 would make the JSON library throw while the case is being built,
        // so those rows are put together by hand. The others go through the library, which also
        // checks that the row itself is valid JSON.
        std::string text =
            (c.raw.find("NaN") != std::string::npos || c.raw.find("Infinity") != std::string::npos ||
             c.raw.find("1e999") != std::string::npos)
                ? withRawMember(c.member, c.raw)
                : withMember(c.member, c.raw);
        Loaded l = load(text);
        ASSERT_TRUE(l.ok);
        // Checked in both directions: a changed value without a line would go unnoticed by the
        // player, and a line for a good value would be a false alarm.
        EXPECT_EQ(!l.repairs.empty(), c.repaired);
        // A repair line has to name the member it is about, or the log would not tell what was
        // changed.
        for (const auto& line : l.repairs)
            EXPECT_NE(line.find(c.member), std::string::npos) << line;
        c.check(l.record);
    }
}

// These texts are not one complete JSON object, or are nested too deep, so there is nothing to
// repair member by member. Even a single missing byte at the end, the closing brace, is enough for
// a refusal.
TEST(SaveJson, UnreadableTextIsRefusedWhole) {
    std::string good = toJson(richRecord());
    // The brackets match, so this is valid JSON and the depth of 200 is what gets it refused.
    std::string deep = "{\"a\":" + std::string(200, '[') + std::string(200, ']') + "}";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"last byte missing", good.substr(0, good.size() - 1)},
        {"zero-filled", std::string(4096, '\0')},
        {"garbage", "\x89PNG\r\n\x1a\n garbage \xff\xfe"},
        {"an array", "[1,2,3]"},
        {"a number", "5"},
        {"a string", "\"PlayerVN\""},
        {"bare NaN", "NaN"},
        {"nested too deep", deep},
        {"two objects", "{}{}"},
    };
    for (const auto& [what, text] : cases) {
        PlayerDatabase p;
        std::vector<std::string> repairs;
        // Only the answer is checked. What the record holds after a refusal is left open, so a
        // caller should not use it.
        EXPECT_FALSE(SaveLoad::FromJson(text, p, repairs)) << what;
    }
}

// A save without some members still loads, and those members have the defaults of a bare record.
// That is how a save stays readable when the record gets a new member.
TEST(SaveJson, MissingMembersKeepTheirDefaults) {
    Loaded l = load("{\"playerDiamond\":7}");
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.record.playerDiamond, 7);
    EXPECT_EQ(l.record.playerGold._Value, 5.0);
    EXPECT_EQ(l.record.enemyHP._Value, 10.0);
    EXPECT_EQ(l.record.achievementHaveMedal, 1);
    EXPECT_TRUE(l.record.autoProgress);
    EXPECT_EQ(l.record.arrayEquipment[0].maxExp, 100.0f);
    EXPECT_TRUE(l.record.ArrayAchievement.empty()) << "made up by the fix-ups, not by the reader";
}

// A medal's class is not saved. Its name, level, set and skills come back as data in a plain
// Medal, and what the class tables supply is missing until CallForUpdateGame runs.
TEST(SaveJson, MedalKindsComeBackAsPlainMedalsWithTheirSavedMembers) {
    PlayerDatabase p = newGame();
    MedalBear bear;
    bear.level = 12;
    bear.medalSkill[1].whistleEffect = 3;
    // The list holds Medal by value, so the MedalBear is already cut down to its Medal part here,
    // before anything is written.
    p.ArrayMedal.push_back(bear);
    Loaded l = load(toJson(p));
    ASSERT_TRUE(l.ok);
    ASSERT_EQ(l.record.ArrayMedal.size(), 1u);
    const Medal& m = l.record.ArrayMedal[0];
    EXPECT_EQ(typeid(m), typeid(Medal));
    EXPECT_EQ(m.nama, "Bear Medal");
    EXPECT_EQ(m.level, 12);
    EXPECT_EQ(m.medalSet, Medal::Gigantic);
    EXPECT_EQ(m.medalSkill[0].skillType, Skill::HugeImpact);
    EXPECT_EQ(m.medalSkill[0].skillMaxCooldown, 70.0f);
    // The level cap is not in the file: until the table refresh it is only the whistles.
    EXPECT_EQ(m.medalSkill[1].getSkillMaxLevel(), 3);
    // The same slot on the original: 500 from the table plus the 3 whistles makes 503. The loaded
    // medal has only the 3 until it is refreshed.
    EXPECT_EQ(bear.medalSkill[1].getSkillMaxLevel(), 503);
    // A copy, because m is a constant reference into the record and the refresh changes the medal.
    Medal refreshed = m;
    refreshed.CallForUpdateGame();
    EXPECT_EQ(refreshed.medalSkill[1].getSkillMaxLevel(), 503);
}

TEST(SaveJson, WornCostumeIsASeparateEqualRecordAfterLoading) {
    PlayerDatabase p = newGame();
    // Called for its effect: on a record without a costume it puts the default one both into the
    // list and onto the player.
    p.getPlayerCostume();
    Loaded l = load(toJson(p));
    ASSERT_TRUE(l.ok);
    ASSERT_EQ(l.record.ArrayCostume.size(), 1u);
    EXPECT_EQ(l.record.playerCostume.nama, "Pink Vessa");
    EXPECT_EQ(l.record.playerCostume.heroSpriteName, l.record.ArrayCostume[0].heroSpriteName);
    // Compares addresses: the worn costume is its own object, so changing it does not change the
    // list entry that looks the same.
    EXPECT_NE(&l.record.getPlayerCostume(), &l.record.ArrayCostume[0]);
}

// The writer keeps to the bounds the reader checks. Otherwise the game's own save would be
// reported as damaged at the next start.
TEST(SaveJson, WhatTheWriterWritesReadsBackUnchanged) {
    PlayerDatabase p = newGame();
    p.playerGold = double_vintrel::make(1.5, 62761533); // far past what a save holds
    // Below the lower bound, so both ends of the range are tried in one record.
    p.enemyHP._ZeroCount = -5000;
    int clamped = 0;
    const std::string first = SaveLoad::ToJson(p, nullptr, &clamped);
    // One for the gold and one for the enemy's HP.
    EXPECT_EQ(clamped, 2);
    Loaded l = load(first);
    ASSERT_TRUE(l.ok);
    EXPECT_TRUE(l.repairs.empty()) << l.repairs.front();
    // The writer moves _ZeroCount to the nearest bound and keeps _Value. This differs from the
    // reader, which gives up the whole number when _ZeroCount is out of bounds.
    EXPECT_EQ(l.record.playerGold._Value, 1.5);
    EXPECT_EQ(l.record.playerGold._ZeroCount, SaveLoad::maxZeroCount);
    EXPECT_EQ(l.record.enemyHP._ZeroCount, SaveLoad::minZeroCount);
    EXPECT_EQ(SaveLoad::ToJson(l.record), first);
}

// Saves after the first copy the medals and items that did not change: each change below must reach the
// next save's text exactly as a writer that never saw the record before writes it (one on a new thread),
// counts of bounded values included.
TEST(SaveJson, ASaveAfterAChangeWritesTheRecordAsItIsNow) {
    // Some of these changes are easy to miss when old and new are compared: -0.0f equals 0.0f
    // under ==, and after a swap the list has the same length and the same medals. Others make a
    // value non-finite or out of bounds, so the counts have to change along with the text.
    struct Case {
        const char* what;
        std::function<void(PlayerDatabase&)> change;
    } cases[] = {
        {"a skill's cooldown", [](PlayerDatabase& p) { p.ArrayMedal[1].medalSkill[0].skillCooldown = 2.5f; }},
        {"a level", [](PlayerDatabase& p) { p.ArrayMedal[2].level += 1; }},
        {"a name", [](PlayerDatabase& p) { p.ArrayMedal[0].nama = "Medal \"zero\""; }},
        {"zero's sign", [](PlayerDatabase& p) { p.ArrayMedal[1].stackDamageBonus = -0.0f; }},
        {"an attack past the bounds", [](PlayerDatabase& p) { p.ArrayMedal[2].attack._ZeroCount = 2000000; }},
        {"an infinite bonus", [](PlayerDatabase& p) { p.ArrayMedal[0].stackDamageBonus = INFINITY; }},
        {"two medals swapped", [](PlayerDatabase& p) { std::swap(p.ArrayMedal[0], p.ArrayMedal[2]); }},
        {"a medal gone", [](PlayerDatabase& p) { p.ArrayMedal.erase(p.ArrayMedal.begin()); }},
        {"an item's experience", [](PlayerDatabase& p) { p.arrayInventoryEquipment[1].exp = 0.1f; }},
        {"an item added", [](PlayerDatabase& p) { p.arrayInventoryEquipment.push_back(Equipment()); }},
    };
    struct Saved {
        std::string text;
        int nonFinite = 0, clamped = 0;
    };
    // Each call starts with its own zeroed counts, so the results of two saves can be compared
    // directly.
    auto save = [](const PlayerDatabase& p) {
        Saved s;
        s.text = SaveLoad::ToJson(p, &s.nonFinite, &s.clamped);
        return s;
    };
    for (const Case& c : cases) {
        PlayerDatabase p = newGame();
        // Three medals with levels 0, 10 and 20 and three items with the same name but different
        // experience. They are so alike that text copied from the wrong entry would show up as
        // just one wrong number.
        for (int i = 0; i < 3; ++i) {
            MedalBear m;
            m.level = 10 * i;
            p.ArrayMedal.push_back(m);
            Equipment e;
            e.nama = "Katana";
            e.exp = static_cast<float>(i);
            p.arrayInventoryEquipment.push_back(e);
        }
        // Two saves before the change: the first gives the later ones something to copy from, and
        // the second already works by copying.
        save(p);
        save(p);
        c.change(p);
        const Saved again = save(p);
        // The second save after the change shows that the changed entry was remembered correctly
        // as well, not just written correctly once.
        const Saved twice = save(p);
        Saved fresh;
        // A new thread has made no save before, so its text is written from the record alone.
        // Joining at once keeps the captured variables alive and makes sure fresh is complete
        // before it is read.
        std::thread([&] { fresh = save(p); }).join();
        EXPECT_EQ(again.text, fresh.text) << c.what;
        EXPECT_EQ(twice.text, fresh.text) << c.what;
        // The counts must cover copied entries too: an infinite bonus is still in the record on
        // the second save, although its text is not written anew.
        EXPECT_EQ(twice.nonFinite, fresh.nonFinite) << c.what;
        EXPECT_EQ(twice.clamped, fresh.clamped) << c.what;
    }
}

// These values have the right type but cannot come from playing. Each must be changed, must be
// named in a repair line, and must leave a record that then saves and loads without repairs.
TEST(SaveJson, ValuesNoPlayProducesAreBroughtIntoRangeAndLogged) {
    struct Case {
        const char* what;
        // Works on the parsed document, so a case can change more than one member.
        std::function<void(ordered&)> edit;
        // The start of the expected repair line: a member name, or a path with an index such as
        // "ArrayMedal[0].stack".
        const char* repairMentions;
        std::function<void(const PlayerDatabase&)> check;
    };
    // A stage goes to the nearest bound, so 0 becomes 1 and INT_MAX becomes maxStage, and negative
    // counters become 0. Some bounds depend on the entry itself: a medal at level 2 with a base
    // level of 10 is raised to 10.
    const std::vector<Case> cases = {
        {"stage INT_MAX", [](ordered& d) { d["playerCurrentStage"] = 2147483647; }, "playerCurrentStage",
         [](auto& r) { EXPECT_EQ(r.playerCurrentStage, SaveLoad::maxStage); }},
        {"stage 0", [](ordered& d) { d["playerCurrentStage"] = 0; }, "playerCurrentStage",
         [](auto& r) { EXPECT_EQ(r.playerCurrentStage, 1); }},
        {"highest stage INT_MAX", [](ordered& d) { d["achievementHighestStage"] = 2147483647; },
         "achievementHighestStage",
         [](auto& r) { EXPECT_EQ(r.achievementHighestStage, SaveLoad::maxStage); }},
        {"exponent past the bound",
         [](ordered& d) { d["playerGold"] = ordered::parse(R"({"_Value":2,"_ZeroCount":1000002})"); },
         "playerGold", [](auto& r) { EXPECT_EQ(r.playerGold._ZeroCount, 0); }},
        {"negative kills", [](ordered& d) { d["achievementBeatEnemies"] = -7; }, "achievementBeatEnemies",
         [](auto& r) { EXPECT_EQ(r.achievementBeatEnemies, 0); }},
        {"negative rebirths", [](ordered& d) { d["rebirthCounter"] = -1; }, "rebirthCounter",
         [](auto& r) { EXPECT_EQ(r.rebirthCounter, 0); }},
        {"negative gold collected",
         [](ordered& d) { d["achievementCollectGold"] = ordered::parse(R"({"_Value":-3,"_ZeroCount":0})"); },
         "achievementCollectGold", [](auto& r) { EXPECT_EQ(r.achievementCollectGold._Value, 0.0); }},
        {"negative medal stack",
         [](ordered& d) {
             // A new game has no medals, so the one pushed next is entry 0, the index the repair
             // line has to show. Its stack of -4 is raised to 1.
             d["ArrayMedal"] = ordered::parse(toJson(newGame())).at("ArrayMedal");
             d["ArrayMedal"].push_back(ordered::parse(R"({"nama":"Dog","level":5,"stack":-4})"));
         },
         "ArrayMedal[0].stack", [](auto& r) { EXPECT_EQ(r.ArrayMedal.at(0).stack, 1); }},
        {"level below the base level",
         [](ordered& d) { d["ArrayMedal"] = ordered::parse(R"([{"nama":"Dog","level":2,"baseLevel":10}])"); },
         "ArrayMedal[0].level", [](auto& r) { EXPECT_EQ(r.ArrayMedal.at(0).level, 10); }},
        {"medal list of the wrong type",
         [](ordered& d) {
             d["ArrayMedal"] = ordered::parse(R"({"nama":"Dog"})");
             // Set to true on purpose: when the medal list is lost, this flag has to be cleared
             // along with it, as checked below.
             d["tutorial_first_cleared"] = true;
         },
         "ArrayMedal",
         [](auto& r) {
             EXPECT_TRUE(r.ArrayMedal.empty());
             EXPECT_FALSE(r.tutorial_first_cleared) << "the first medal is offered again";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ordered doc = ordered::parse(newGameText());
        c.edit(doc);
        Loaded l = load(doc.dump());
        ASSERT_TRUE(l.ok);
        bool mentioned = false;
        for (const std::string& r : l.repairs)
            mentioned |= r.rfind(c.repairMentions, 0) == 0;
        EXPECT_TRUE(mentioned) << "no repair line for " << c.repairMentions;
        c.check(l.record);
        // Repaired once, the record saves as a file that needs no repair.
        Loaded again = load(SaveLoad::ToJson(l.record));
        EXPECT_TRUE(again.repairs.empty()) << again.repairs.front();
    }
}
