// The local account's files in a running game: what cannot be read is kept, never written over.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/BossManager.h"
#include "services/ServicesFixture.h"

namespace {

namespace fs = std::filesystem;

// The tests build the harness without booting it, so that a damaged file can be in the data folder
// before the game first reads it.
class LocalAccount : public ServicesFixture {
  protected:
    // Full paths of the entries in `dir` whose file name starts with `prefix`, in no fixed order;
    // "" for `dir` means the data folder itself. The folder must exist, or the iterator throws.
    std::vector<std::string> named(const std::string& dir, const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(g->dataFilePath(dir)))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().string());
        return out;
    }
};

TEST_F(LocalAccount, ADamagedAccountFileIsKeptAndTheGameSignsInToAFreshOne) {
    g = std::make_unique<GameHarness>();
    // Valid JSON up to the point where it stops: three objects are opened and none is closed, so
    // it cannot be parsed.
    const std::string damaged = R"({"achievements":{"achievement_first_blood":{"percent":10)";
    g->writeDataFile("gameservices.json", damaged);
    g->boot();
    EXPECT_TRUE(g->logContains(g->dataFilePath("gameservices.json") + " is not a readable account"));
    ASSERT_TRUE(runUntil([&] { return account()->isAuthenticated(); }, 3));
    manager()->achievementUnlock("achievement_first_blood");
    ASSERT_TRUE(
        runUntil([&] { return g->logContains("achievement unlock successs achievement_first_blood"); }, 1));
    // The harness waits for saves and settings before it reads a file, but not for the account, so
    // the account is flushed here first.
    account()->flush();
    const std::vector<std::string> kept = named("", "gameservices.json.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(g->readDataFile(fs::path(kept[0]).filename().string()), damaged);
    // A missing file turns into "", in which find() gives npos, so the check fails rather than
    // reading an empty optional.
    EXPECT_NE(g->readDataFile("gameservices.json").value_or("").find("achievement_first_blood"),
              std::string::npos);
}

TEST_F(LocalAccount, ABackupThatCouldNotBeRestoredIsKeptWhenTheNextBackupReplacesIt) {
    g = std::make_unique<GameHarness>();
    fs::create_directories(g->dataFilePath("savedgames"));
    // The length is given because the bytes include NULs, at which a plain C string would end: 9
    // escaped bytes and the 4 of " cut" make 13.
    const std::string damaged("\x00\x01\x00\x00\x00\xff\xff\xff\xff cut", 13);
    g->writeDataFile("savedgames/tessarine.bin", damaged);
    g->boot();
    // No PlayerVN_1.json was written, so this start asks the account for its saved game and meets
    // the damaged backup.
    ASSERT_TRUE(runUntil([&] { return g->logContains("Loaded save string doesn't have any content"); }, 4));
    BossManager* root = BossManager::sharedBossManager.get();
    root->playerDatabase->playerCurrentStage = 20;
    root->playerDatabase->playerCurrentMiniStage = 1;
    root->SaveGame();
    ASSERT_TRUE(runUntil([&] { return g->logContains("Game  written"); }, 2));
    const std::vector<std::string> kept = named("savedgames", "tessarine.bin.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(g->readDataFile("savedgames/" + fs::path(kept[0]).filename().string()), damaged);
    EXPECT_TRUE(g->logContains(g->dataFilePath("savedgames/tessarine.bin") + " is not the copy"));
    EXPECT_NE(g->readDataFile("savedgames/tessarine.bin"), damaged) << "the new backup is in place";
}

} // namespace
