// Headless runs through the shop, scripted or tapped by the test: what a player's taps do to the saved
// record.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "battle/Engine.h"
#include "data/MedalKinds.h"
#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"
#include "platform/ScriptPlayer.h"
#include "platform/TapTarget.h"
#include "support/GameHarness.h"
#include "support/Records.h"
#include "ui/PrefabShop.h"

namespace {

constexpr const char* kClock = "2026-12-29 12:00:00";

PlayerDatabase playedRecord() {
    PlayerDatabase r = records::tutorialDone();
    r.ArrayMedal.push_back(MedalDog());
    r.achievementHighestStage = 500;
    return r;
}

PlayerDatabase readSave(const TempDir& dir) {
    std::ifstream in(dir.file("PlayerVN_1.json"));
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PlayerDatabase r;
    std::vector<std::string> repairs;
    EXPECT_TRUE(SaveLoad::FromJson(json, r, repairs));
    return r;
}

ProgramResult play(const TempDir& dir, const std::string& script, const char* clock = kClock) {
    std::ofstream(dir.file("script.txt")) << script;
    return runTessarine({"--headless", "--data-dir", dir.path(), "--clock", clock, "--seed", "5", "--script",
                         dir.file("script.txt")});
}

struct Row {
    std::string desc;
    int price;
    std::string subTab; // the button of the sub-panel that shows it
};

// The rows of the scene, in their order, with their prices.
std::vector<Row> shopRows() {
    GameHarness g;
    g.boot();
    std::vector<Row> rows;
    for (const auto& row : g.find("Engine")->getComponent<Engine>()->arrayPrefabShop) {
        std::string panel;
        for (const platform::SceneObject* o = row->gameObject(); o && panel.empty(); o = o->parent())
            if (o->name == "DiamondTab" || o->name == "CostumeTab") panel = o->name;
        rows.push_back({row->desc, row->price, panel == "CostumeTab" ? "ButtonCostumeTab" : "ButtonDiamondTab"});
    }
    return rows;
}

// Whether a finger at the centre of the named object reaches it: not scrolled out of its list, nothing
// drawn over it.
bool inSight(GameHarness& g, const std::string& name) {
    platform::SceneObject* o = platform::findTapTarget(g.runtime(), name);
    return o && platform::tapTakenInstead(g.runtime(), *o, platform::tapPointOf(*o)).empty();
}

// Opens the shop and presses every row's buy button on its sub-panel, closing what each purchase opens; a
// panel shows a few rows at a time and is dragged up a row at a time until the next buy button is in
// sight. Returns the record saved on quitting.
PlayerDatabase buyEveryRow(const PlayerDatabase& record, const std::vector<Row>& rows) {
    GameHarnessOptions options;
    options.clock = kClock;
    options.seed = 5;
    GameHarness g(options);
    g.writeDataFile("PlayerVN_1.json", SaveLoad::ToJson(record));
    g.boot();
    // The tab waits for the start-up, which reopens the saved tab after a second.
    g.runSeconds(2);
    EXPECT_TRUE(g.tap("ButtonTabShop"));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(g.tap(rows[i].subTab));
        std::vector<std::string> panel; // its panel's rows up to this one, in list order
        for (size_t j = 0; j <= i; ++j)
            if (rows[j].subTab == rows[i].subTab) panel.push_back(rows[j].desc);
        const std::string buy = rows[i].desc + "/ButtonBuy";
        for (size_t drags = 0; drags < rows.size() && panel.size() > 1 && !inSight(g, buy); ++drags) {
            // The lowest row in sight goes up to the place of the one above it.
            size_t lowest = panel.size() - 1;
            while (lowest > 1 && !inSight(g, panel[lowest]))
                --lowest;
            g.backend().queueDrag(panel[lowest], panel[lowest - 1]);
            g.step(platform::ScriptPlayer::dragMoveFrames + platform::ScriptPlayer::dragHoldFrames + 2);
        }
        EXPECT_TRUE(inSight(g, buy)) << buy;
        g.tap(buy);
        g.runSeconds(0.7);
        g.tap("TextGold"); // a tap anywhere closes a notice
        g.runSeconds(0.2);
        g.tap("PopupCostumeInventory/ButtonClose");
        g.runSeconds(0.3);
    }
    g.quit();
    const std::optional<std::string> json = g.readDataFile("PlayerVN_1.json");
    PlayerDatabase after;
    std::vector<std::string> repairs;
    EXPECT_TRUE(json && SaveLoad::FromJson(*json, after, repairs));
    return after;
}

TEST(ShopScript, EveryRowBoughtOnceWithEnoughDiamondsAndNothingWithTooFew) {
    const auto rows = shopRows();
    ASSERT_EQ(rows.size(), 14u);
    int charged = 0;
    for (const auto& [desc, price, subTab] : rows)
        if (desc != "PinkySoldierShop") charged += price;

    PlayerDatabase record = playedRecord();
    record.playerDiamond = 50000;
    record.playerGold = double_vintrel(0);
    PlayerDatabase after = buyEveryRow(record, rows);
    EXPECT_EQ(after.playerDiamond, 50000 - charged) << "each price taken once, the free costume free";
    EXPECT_EQ(after.playerMedalLoot, 2 + 12 + 60);
    EXPECT_TRUE(after.playerGold > double_vintrel(0));
    int stones = 0;
    for (const Equipment& e : after.arrayInventoryEquipment)
        stones += e.nama == "Refine Stone";
    EXPECT_EQ(stones, 1);
    EXPECT_EQ(after.ArrayCostume.size(), 1u + 6u) << "the first costume and the six bought";
    for (bool PlayerDatabase::*flag :
         {&PlayerDatabase::shopCostumeBeater, &PlayerDatabase::shopCostumeLastGirls,
          &PlayerDatabase::shopCostumeYamabuki, &PlayerDatabase::shopCostumePinkySoldier,
          &PlayerDatabase::shopCostumeRedCell, &PlayerDatabase::shopCostumeSmallNinja,
          &PlayerDatabase::shopGoldMultiplier, &PlayerDatabase::shopAtkMultiplier,
          &PlayerDatabase::shopRebornMultiplier})
        EXPECT_TRUE(after.*flag);

    record.playerDiamond = 10; // below the cheapest row
    after = buyEveryRow(record, rows);
    EXPECT_EQ(after.playerDiamond, 10);
    EXPECT_EQ(after.playerMedalLoot, 0);
    EXPECT_EQ(after.ArrayCostume.size(), 1u);
    EXPECT_FALSE(after.shopCostumePinkySoldier) << "the free costume still needs its listed price";
    EXPECT_FALSE(after.shopRebornMultiplier);
}

TEST(ShopScript, TheItemShopKeepsItsOfferForThreeHundredMinutesAndRenewsAtThreeHundredAndOne) {
    TempDir dir;
    PlayerDatabase record = playedRecord();
    record.rebirthCounter = 2;
    record.playerDiamond = 50000;
    std::ofstream(dir.file("PlayerVN_1.json")) << SaveLoad::ToJson(record);

    ProgramResult r =
        play(dir, "2 tap ButtonTabShop\n3 tap ButtonShopItemTab\n4 pause\n4.1 away 300\n4.2 resume\n"
                  "5 tap ButtonShopItemTab\n7 quit\n");
    ASSERT_EQ(r.exitStatus, 0) << r.output;
    PlayerDatabase first = readSave(dir);
    ASSERT_EQ(first.ArrayShopItem.size(), 3u);
    std::set<int> kinds;
    for (const ItemMedal& item : first.ArrayShopItem)
        kinds.insert(static_cast<int>(item.itemType));
    EXPECT_EQ(kinds.size(), 3u) << "three distinct kinds";
    EXPECT_EQ(first.last_played_time - first.cooldownRefreshShopItem, 300) << "kept through 300 minutes";

    // Back at the same minute the offer stands; one more minute away renews it.
    r = play(dir,
             "2 tap ButtonTabShop\n3 tap ButtonShopItemTab\n4 pause\n4.1 away 1\n4.2 resume\n"
             "5 tap ButtonShopItemTab\n7 quit\n",
             "2026-12-29 17:00:06");
    ASSERT_EQ(r.exitStatus, 0) << r.output;
    PlayerDatabase second = readSave(dir);
    ASSERT_EQ(second.ArrayShopItem.size(), 3u);
    EXPECT_EQ(second.cooldownRefreshShopItem, first.cooldownRefreshShopItem + 301);
}

} // namespace
