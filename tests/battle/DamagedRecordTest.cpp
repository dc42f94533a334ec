// Records that a damaged or hand-edited save file holds: the game starts on each, keeps playing, and what
// it then writes reads back without a repair.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleFixture.h"
#include "data/SaveLoad.h"
#include "events/ChristmasManager.h"

namespace {

using ordered = nlohmann::ordered_json;

// The Christmas variables: 40 toy slots at 0, then the workshop's start minute and length.
std::string christmas(const std::string& startAndLength) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "0,";
    // The loop leaves a trailing comma, so the start lands in slot 40 and the length in slot 41,
    // counted from 0.
    return text + startAndLength;
}

ordered costume(const std::string& heroSprite) {
    return {{"nama", "Beater"},
            {"SpriteName", "costume/costume_beater"},
            {"heroSpriteName", heroSprite},
            {"desc", "Beater Desc"}};
}

// Tests here call bootOn in place of the fixture's boot. It sets g, engine and pdb itself, so the
// inherited helpers work on the damaged game.
class DamagedRecord : public BattleFixture {
  protected:
    // Boots on the record with `damage` done to its JSON text, as a file the game did not write.
    void bootOn(const std::function<void(ordered&)>& damage) {
        // The damage is done to JSON and not to a PlayerDatabase, because a typed record could not
        // hold such things as text in a number field.
        ordered doc = ordered::parse(SaveLoad::ToJson(tutorialDoneRecord()));
        damage(doc);
        // A new harness replaces the game of the previous case, so engine and pdb must be fetched
        // again. The file has to be in place before boot for the game to start on it.
        g = std::make_unique<GameHarness>();
        g->writeDataFile("PlayerVN_1.json", doc.dump());
        g->boot();
        engine = g->find("Engine")->getComponent<Engine>();
        pdb = engine->pdb;
        ASSERT_NE(pdb, nullptr);
    }
    // The repairs the save file that the game wrote last needs.
    std::vector<std::string> repairsOfTheWrittenSave() const {
        PlayerDatabase onDisk;
        std::vector<std::string> repairs;
        const std::optional<std::string> text = g->readDataFile("PlayerVN_1.json");
        // A missing or unreadable save gives a one-entry list, so it can never pass for a save
        // that needs no repairs.
        if (!text || !SaveLoad::FromJson(*text, onDisk, repairs)) return {"unreadable"};
        return repairs;
    }
};

} // namespace

TEST_F(DamagedRecord, PlayGoesOnAndWhatIsWrittenReadsBackWithoutRepairs) {
    // 1 << 20 is 1,048,576 characters. The cases hold this string by reference, so it must outlive
    // them.
    const std::string megabyte(1 << 20, 'x');
    struct Case {
        const char* what;
        bool repairedOnLoad; // else a value in range that play used to carry beyond it
        std::function<void(ordered&)> damage;
        double seconds;
        // Looks at the live record after the play time. An empty check leaves the case to the log
        // test after boot and the reading back after quit.
        std::function<void(PlayerDatabase&, GameHarness&)> check;
    };
    const std::vector<Case> cases = {
        {"the last stage a save holds, two bosses on", false,
         [](ordered& r) {
             r["playerCurrentStage"] = SaveLoad::maxStage;
             r["achievementHighestStage"] = SaveLoad::maxStage;
             r["playerCurrentMiniStage"] = 9;
             // The largest exponent a save may hold makes the heroine strong enough to beat bosses
             // even on the last stage.
             r["ArrayMedal"][0]["attack"] = {{"_Value", 1.0}, {"_ZeroCount", SaveLoad::maxZeroCount}};
         },
         30.0,
         [](PlayerDatabase& p, GameHarness&) {
             // Two boss wins would carry the stage beyond the limit if it still advanced, so
             // together these lines show that it stays at the top.
             EXPECT_GE(p.achievementBeatBosses, 2);
             EXPECT_EQ(p.playerCurrentStage, SaveLoad::maxStage);
             EXPECT_EQ(p.achievementHighestStage, SaveLoad::maxStage);
         }},
        {"an unreadable medal attack", true, [](ordered& r) { r["ArrayMedal"][0]["attack"]["_Value"] = "x"; },
         20.0,
         [](PlayerDatabase& p, GameHarness&) {
             EXPECT_GT(p.achievementBeatEnemies, 0) << "the heroine kills again";
             EXPECT_EQ(p.ArrayMedal[0].attack.ToInt(), Tuning::commonDefaultAttack);
         }},
        {"a medal attack beyond any exponent", true,
         [](ordered& r) { r["ArrayMedal"][0]["attack"]["_ZeroCount"] = 2147483647; }, 20.0,
         [](PlayerDatabase& p, GameHarness&) { EXPECT_GT(p.achievementBeatEnemies, 0); }},
        {"a medal without cost", true,
         [](ordered& r) {
             r["ArrayMedal"][0]["baseCost"] = {{"_Value", 0}, {"_ZeroCount", 0}};
         },
         2.0,
         [](PlayerDatabase& p, GameHarness&) {
             EXPECT_EQ(p.ArrayMedal[0].baseCost.ToInt(), Tuning::commonDefaultCost);
         }},
        {"negative amounts", true,
         [](ordered& r) {
             r["playerGold"] = {{"_Value", -5.0}, {"_ZeroCount", 12}};
             r["playerRebirthToken"] = {{"_Value", -1.0}, {"_ZeroCount", 0}};
             r["playerDiamond"] = -7;
             r["playerMedalLoot"] = -1;
             r["quickRebirthTicket"] = -2;
             r["HalloweenVariables"][1] = -3;
             r["ArrayItemMedal"] = {
                 {{"nama", "Whistle"}, {"SpriteName", "items/whistle"}, {"quantity", -4}, {"itemType", 0}}};
         },
         5.0,
         [](PlayerDatabase& p, GameHarness&) {
             // Gold is only checked for its sign, since kills during the 5 seconds may already
             // have paid some. The other amounts are expected to stay at exactly 0.
             EXPECT_GE(p.playerGold._Value, 0.0);
             EXPECT_EQ(p.playerRebirthToken._Value, 0.0);
             EXPECT_EQ(p.playerDiamond, 0);
             EXPECT_EQ(p.playerMedalLoot, 0);
             EXPECT_EQ(p.quickRebirthTicket, 0);
             EXPECT_EQ(p.HalloweenVariables[1], 0);
             EXPECT_EQ(p.ArrayItemMedal.at(0).quantity, 0);
         }},
        {"a workshop started at the lowest minute", false,
         [](ordered& r) { r["ChristmasVariables"] = christmas("-2147483648,600"); }, 7.0,
         [](PlayerDatabase&, GameHarness&) {}},
        {"a workshop that runs for ever", false,
         [](ordered& r) { r["ChristmasVariables"] = christmas("1000000,2147483647"); }, 7.0,
         [](PlayerDatabase&, GameHarness&) {}},
        {"a toy count at the top of its range", false,
         [](ordered& r) { r["ChristmasVariables"] = "0,2147483647"; }, 1.0,
         [](PlayerDatabase&, GameHarness&) {
             ChristmasManager* workshop = ChristmasManager::sharedChristmasManager.get();
             ASSERT_NE(workshop, nullptr);
             // The slot already holds the largest 32-bit integer, so adding one more toy must
             // leave it there and not wrap to a negative count.
             workshop->CountToy(1);
             EXPECT_EQ(workshop->ChristmasVariables[1], 2147483647);
         }},
        {"a megabyte where the worn costume names its sprite", true,
         [&](ordered& r) {
             // The same overlong name goes into the costume list and the worn costume, which are
             // separate texts in the save. That is why two warnings are expected below.
             r["ArrayCostume"] = {costume(megabyte)};
             r["playerCostume"] = costume(megabyte);
         },
         3.0,
         [](PlayerDatabase& p, GameHarness& g) {
             EXPECT_EQ(p.getPlayerCostume().heroSpriteName, "");
             int warnings = 0;
             for (const std::string& line : g.logLines()) {
                 // The limit is far below the megabyte, so a warning that quoted the text would
                 // fail here.
                 EXPECT_LT(line.size(), 4096u) << "no line carries the text";
                 if (line.find("longer than any the game writes") != std::string::npos) ++warnings;
             }
             EXPECT_EQ(warnings, 2) << "one for each of the two texts";
         }},
        {"a megabyte where a medal names its picture", true,
         [&](ordered& r) { r["ArrayMedal"][0]["imageName"] = megabyte; }, 3.0,
         [](PlayerDatabase& p, GameHarness&) { EXPECT_EQ(p.ArrayMedal[0].imageName, ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bootOn(c.damage);
        // Tested straight after boot, before play adds to the log. It works both ways: a value
        // within range must load without a repair message.
        EXPECT_EQ(g->logContains("repair(s)"), c.repairedOnLoad);
        g->runSeconds(c.seconds);
        c.check(*pdb, *g);
        // The check comes first because it needs the running game. The save is read only after
        // quit, so anything written on the way out is covered too.
        g->quit();
        EXPECT_EQ(repairsOfTheWrittenSave(), std::vector<std::string>{});
    }
}
