#include <gtest/gtest.h>

#include <filesystem>
#include <span>

#include "battle/BossManager.h"
#include "data/MedalKinds.h"
#include "data/SaveLoad.h"
#include "services/CloudSaveManager.h"
#include "services/MonoPeer.h"
#include "services/ServicesFixture.h"

namespace {

namespace fs = std::filesystem;

class CloudBackup : public ServicesFixture {
  protected:
    std::string cloud() const { return g->readDataFile("savedgames/tessarine.bin").value_or(""); }
    BossManager* root() const { return BossManager::sharedBossManager.get(); }
    // The saved members of the record a copy holds.
    static std::string savedRecord(const std::string& copy) {
        auto record = CloudSaveManager::FromBytes(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(copy.data()), copy.size()));
        return record ? SaveLoad::ToJson(*record) : "<unreadable>";
    }
    bool signedIn() const { return account()->isAuthenticated(); }

    // A first run at stage 20, mini-stage 1, signed in, whose save goes to the cloud; gives its bytes.
    std::string backedUpRun() {
        boot([](PlayerDatabase& r) {
            r.playerCurrentStage = 20;
            r.achievementHighestStage = 20;
            r.ArrayMedal.push_back(MedalBear());
        });
        EXPECT_TRUE(runUntil([&] { return signedIn(); }, 3));
        g->step(2);
        pdb->playerCurrentMiniStage = 1;
        root()->SaveGame();
        EXPECT_TRUE(runUntil([&] { return g->logContains("Game  written"); }, 2));
        return cloud();
    }
    // A second run on a fresh data folder without a save file, holding `bytes` as the account's copy.
    void freshDeviceWith(const std::string& bytes) {
        g.reset();
        g = std::make_unique<GameHarness>();
        fs::create_directories(g->dataFilePath("savedgames"));
        g->writeDataFile("savedgames/tessarine.bin", bytes);
        g->boot();
    }
};

TEST_F(CloudBackup, ASaveAtStage20GoesToTheCloudAndAFreshDeviceRestoresIt) {
    const std::string bytes = backedUpRun();
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(g->logContains("save online"));
    EXPECT_TRUE(g->logContains("Saving progress to the cloud... filename: tessarine"));

    freshDeviceWith(bytes);
    // The new game is saved before the restore lands.
    root()->SaveGame();
    ASSERT_TRUE(runUntil([&] { return g->dataFileExists("PlayerVN_1.json"); }, 1));
    ASSERT_TRUE(runUntil([&] { return g->logContains("Merging with existing game progress."); }, 4));
    EXPECT_TRUE(g->logContains("---- load from cloud -----"));
    EXPECT_EQ(platform::Settings::getInt("HasLogin"), 1);
    g->step(3); // the game scene loads again on the restored record
    PlayerDatabase* restored = root()->playerDatabase.get();
    EXPECT_EQ(restored->playerCurrentStage, 20);
    ASSERT_FALSE(restored->ArrayMedal.empty());
    EXPECT_EQ(restored->ArrayMedal.back().kindName, "MedalBear");
    Engine* e = g->find("Engine")->getComponent<Engine>();
    EXPECT_EQ(e->pdb, restored) << "the reloaded scene plays the restored record";
    EXPECT_EQ(g->logCount("---- load from cloud -----"), 1) << "restored once, at the first sign-in";

    // The next save writes it; the new game's file it replaced is kept aside.
    root()->SaveGame();
    g->runSeconds(0.5);
    EXPECT_NE(g->readDataFile("PlayerVN_1.json").value_or("").find("\"playerCurrentStage\":20"),
              std::string::npos);
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(g->dataDir()))
        kept = kept || entry.path().filename().string().rfind("PlayerVN_1.json.before-cloud-", 0) == 0;
    EXPECT_TRUE(kept);
    // The copy may be written again with the attack caches the restored run filled in; the record it
    // holds is the restored one.
    EXPECT_EQ(savedRecord(cloud()), savedRecord(bytes))
        << "nothing of the new game was written over the copy";
}

// A copy written elsewhere with nulls among the lists' entries: the game plays it, and its next
// backup still has them where they were.
TEST_F(CloudBackup, ACopyWithNullsPlaysAndIsBackedUpWithTheNullsInPlace) {
    if (!MonoPeer::available()) GTEST_SKIP() << "mono-mcs and mono-runtime are not installed";
    bool ok = false;
    MonoPeer::run("make nulls " + MonoPeer::path("nulls.bin"), &ok);
    ASSERT_TRUE(ok);
    const std::vector<uint8_t> theirs = MonoPeer::readFile("nulls.bin");
    freshDeviceWith(std::string(theirs.begin(), theirs.end()));
    ASSERT_TRUE(runUntil([&] { return g->logContains("Merging with existing game progress."); }, 4));
    g->step(3);
    PlayerDatabase* restored = root()->playerDatabase.get();
    ASSERT_EQ(restored->ArrayMedal.size(), 8u);
    for (const char* tab : {"ButtonTabMedal", "ButtonTabEquipment", "ButtonTabShop"}) {
        g->tap(tab);
        g->runSeconds(1);
    }
    g->runSeconds(5);
    restored->playerCurrentMiniStage = 1;
    root()->SaveGame();
    ASSERT_TRUE(runUntil([&] { return g->logContains("Game  written"); }, 2));

    const std::string copy = cloud();
    MonoPeer::writeFile("copy.bin", std::vector<uint8_t>(copy.begin(), copy.end()));
    const std::string dump = MonoPeer::run("dump " + MonoPeer::path("copy.bin"), &ok);
    ASSERT_TRUE(ok) << dump;
    for (const char* line :
         {"ArrayObjectSaved[0] null", "ArrayMedal[1] null", "ArrayMedal[6] null", "ArrayCostume[1] null",
          "arrayStringMedalTeam[2] null", "arrayEquipment[3] null", "arrayInventoryEquipment[5] null"})
        EXPECT_TRUE(MonoPeer::hasLine(dump, std::string("record.PlayerDatabase.") + line)) << line;
}

TEST_F(CloudBackup, ABackupAskedWhileTheRestoreIsOpenWaitsAndIsDroppedByTheRestore) {
    const std::string bytes = backedUpRun();
    freshDeviceWith(bytes);
    // The new game saves at mini-stage 1 of a high stage while the restore is on its way.
    ASSERT_TRUE(runUntil([&] { return g->logContains("Loading game progress from the cloud."); }, 4));
    PlayerDatabase* fresh = root()->playerDatabase.get();
    fresh->playerCurrentStage = 30;
    fresh->playerCurrentMiniStage = 1;
    root()->SaveGame();
    ASSERT_TRUE(runUntil([&] { return g->logContains("Merging with existing game progress."); }, 3));
    g->runSeconds(1);
    EXPECT_EQ(cloud(), bytes) << "the new game never replaced the player's copy";
    EXPECT_EQ(root()->playerDatabase->playerCurrentStage, 20);
}

TEST_F(CloudBackup, SignedOutNothingGoesOrComes) {
    g.reset();
    g = std::make_unique<GameHarness>();
    g->writeDataFile("settings.json", R"({"LocalAccountSignInFails":1})");
    g->boot();
    g->runSeconds(2);
    EXPECT_TRUE(g->logContains("Login GAGAL Game Services"));
    BossManager* r = root();
    CloudSaveManager::Instance().SaveToCloud(*r->playerDatabase);
    CloudSaveManager::Instance().LoadFromCloud(*r);
    EXPECT_EQ(g->logCount("Not authenticated!"), 2);
    manager()->achievementUnlock("achievement_first_blood");
    EXPECT_TRUE(g->logContains("Player has NOT login"));
    g->runSeconds(1);
    account()->flush();
    EXPECT_FALSE(g->dataFileExists("savedgames/tessarine.bin"));
    EXPECT_FALSE(g->dataFileExists("gameservices.json")) << "a report made signed out is dropped";
}

TEST_F(CloudBackup, AFirstRunWithNoCopyYetGoesOnWithItsNewGame) {
    g.reset();
    g = std::make_unique<GameHarness>();
    g->boot();
    ASSERT_TRUE(runUntil([&] { return g->logContains("No data saved to the cloud yet..."); }, 4));
    EXPECT_EQ(root()->playerDatabase->playerCurrentStage, 1);
}

} // namespace
