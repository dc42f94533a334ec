/*
 * Starts the game scene in a runtime on a temporary folder and checks the root object that owns
 * the player's record: how it is created, outlives scene loads, saves, loads and copes with a
 * damaged file. A test prepares the folder first if it needs a save there, then starts the game
 * and works on the root it gets back. Captured log lines stand as evidence for steps that leave no
 * other trace.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BossManager.h"
#include "content/gamescene/SceneGame.h"
#include "managers/ParticleManager.h"
#include "managers/SoundManager.h"
#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"
#include "data/Tuning.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

// Set-up only registers the scene and loads nothing, which leaves a test room to write a save file
// or register another scene before startGame.
class RootObject : public ::testing::Test {
  protected:
    TempDir folder;
    // Initialised from the folder above, so it must stay declared after it.
    fs::path data{folder.path()};
    std::unique_ptr<platform::Runtime> runtime;

    void SetUp() override {
        // game clock minute 1450
        runtime =
            std::make_unique<platform::Runtime>(quietRuntimeOptions(data.string(), "2017-01-02 00:10:30"));
        runtime->registerScene("Scenes/SceneGame", buildSceneGame);
    }
    void TearDown() override {
        runtime.reset();
        // The flag is static and would otherwise stay set for the tests that follow.
        Tuning::DisableSaveGame = false;
    }

    // Loads the scene and runs one frame, so that the start steps have run before the root is
    // returned.
    BossManager* startGame() {
        EXPECT_TRUE(runtime->loadSceneNow("Scenes/SceneGame"));
        runtime->frame(1.0 / 60);
        return BossManager::sharedBossManager.get();
    }
    // Counts captured lines whose whole text matches; a line that merely contains the text does
    // not count.
    int countLogged(const std::string& exact) const {
        int n = 0;
        for (const auto& l : platform::Log::lines())
            n += l.text == exact;
        return n;
    }
    static std::string read(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
};

} // namespace

TEST_F(RootObject, StartWithoutSaveMakesANewRecordAndWritesNothing) {
    BossManager* root = startGame();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->playerDatabase, nullptr);
    PlayerDatabase& p = *root->playerDatabase;
    EXPECT_TRUE(root->isNewGame);
    EXPECT_EQ(p.playerGold._Value, 5.0);
    EXPECT_EQ(p.playerCurrentStage, 1);
    EXPECT_EQ(p.playerCurrentMiniStage, 1);
    EXPECT_EQ(p.ArrayAchievement.size(), 93u);
    EXPECT_EQ(p.GetIntSaveObject("newac"), 1);
    EXPECT_FALSE(fs::exists(data / "PlayerVN_1.json"));
    EXPECT_EQ(root->gameObject()->layer, "BlackSceneTransition");
    EXPECT_TRUE(root->gameObject()->keptAcrossLoads());
    EXPECT_EQ(root->gameObject()->localScale().x, 2.0f);
    EXPECT_EQ(countLogged("bossmanager start"), 1);
}

TEST_F(RootObject, ReloadedSceneKeepsTheFirstRootAndItsRecord) {
    BossManager* root = startGame();
    // Holding the pointer lets the later comparison prove that it is the same record object, not
    // an equal copy.
    std::shared_ptr<PlayerDatabase> record = root->playerDatabase;
    record->playerDiamond = 77;

    ASSERT_TRUE(runtime->loadSceneNow("Scenes/SceneGame"));
    runtime->frame(1.0 / 60);
    runtime->frame(1.0 / 60);

    EXPECT_EQ(BossManager::sharedBossManager.get(), root);
    EXPECT_EQ(root->playerDatabase, record);
    EXPECT_EQ(countLogged("bossmanager start"), 2) << "the surviving root's start step runs again";
    // A single load line shows that the save was not read a second time.
    EXPECT_EQ(countLogged("LoadGame = PlayerVN_1"), 1) << "nothing else happens";
    int roots = 0;
    for (const auto& r : runtime->roots())
        if (r->alive() && r->getComponent<BossManager>()) ++roots;
    EXPECT_EQ(roots, 1);
}

TEST_F(RootObject, SecondRootCreatedDirectlyIsDestroyedAtOnce) {
    BossManager* root = startGame();
    platform::SceneObject* second = platform::createObject("BossManager");
    // Taken before the component is added, because adding it destroys the object and leaves the
    // raw pointer unusable; the reference then tests false.
    platform::Ref<platform::SceneObject> secondRef(second);
    second->addComponent<BossManager>();
    EXPECT_FALSE(secondRef) << "destroyed at once";
    EXPECT_EQ(BossManager::sharedBossManager.get(), root);
    EXPECT_EQ(countLogged("bossmanager start"), 2);
}

TEST_F(RootObject, SaveStampsTheMinuteAndLoadsBack) {
    BossManager* root = startGame();
    root->playerDatabase->playerDiamond = 42;
    root->SaveGame();
    // Waits for the write to finish, since the file is read back below.
    root->WaitForSaves();
    // The runtime starts at 00:10:30 on 2 January 2017, which is 1440 + 10 minutes after the start
    // of 1 January. The 30 seconds left in that minute keep the few frames run here from reaching
    // 1451.
    EXPECT_EQ(root->playerDatabase->last_played_time, 1450);
    EXPECT_EQ(countLogged("SaveGame = PlayerVN_1"), 1);
    auto loaded = SaveLoad::LoadGame("PlayerVN_1");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->playerDiamond, 42);
    EXPECT_EQ(loaded->last_played_time, 1450);
}

TEST_F(RootObject, DisabledSaveNeitherWritesNorStamps) {
    BossManager* root = startGame();
    Tuning::DisableSaveGame = true;
    root->SaveGame();
    // Still the value of a new record, which catches a save that skips the file but sets the
    // stamp.
    EXPECT_EQ(root->playerDatabase->last_played_time, 0);
    EXPECT_FALSE(fs::exists(data / "PlayerVN_1.json"));
}

TEST_F(RootObject, CloudCopyOnlyAtTheFirstMiniStageOfLaterStagesOrAfterARebirth) {
    struct Case {
        int stage, miniStage, rebirths;
        bool online;
    };
    // The cases sit on both sides of each condition. Mini stage 1 is needed throughout, together
    // with stage 15 or a rebirth: 15/1 without a rebirth is copied and 14/1 is not, while after
    // one rebirth 1/1 is copied and 1/2 is not.
    const std::vector<Case> cases = {
        {15, 1, 0, true}, {14, 1, 0, false}, {15, 2, 0, false}, {1, 1, 1, true}, {1, 2, 1, false},
    };
    BossManager* root = startGame();
    for (const Case& c : cases) {
        // Cleared on each pass so that the counts below belong to this save alone.
        runtime->log().clearCaptured();
        root->playerDatabase->playerCurrentStage = c.stage;
        root->playerDatabase->playerCurrentMiniStage = c.miniStage;
        root->playerDatabase->rebirthCounter = c.rebirths;
        root->SaveGame();
        root->WaitForSaves();
        EXPECT_EQ(countLogged("save online"), c.online ? 1 : 0)
            << c.stage << "/" << c.miniStage << "/" << c.rebirths;
        // The local save must succeed in every case, with or without the online copy.
        EXPECT_EQ(countLogged("savegame successful"), 1);
    }
}

TEST_F(RootObject, GoingToTheBackgroundAndQuittingSave) {
    BossManager* root = startGame();
    root->playerDatabase->playerDiamond = 5;
    runtime->setPaused(true);
    // Read without waiting for saves, so the pause must have finished writing by the time it
    // returns. The comma in the searched text keeps 5 from matching a longer number such as 50.
    EXPECT_NE(read(data / "PlayerVN_1.json").find("\"playerDiamond\":5,"), std::string::npos);
    runtime->setPaused(false);
    // A new value tells the save made on quitting from the one made on pausing.
    root->playerDatabase->playerDiamond = 6;
    runtime->runQuitHooks();
    EXPECT_NE(read(data / "PlayerVN_1.json").find("\"playerDiamond\":6,"), std::string::npos);
}

TEST_F(RootObject, LoadedMedalsGetFreshSkillConstants) {
    PlayerDatabase saved;
    saved.ctr();
    saved.ResetTemporaryVariables();
    Medal m;
    m.nama = "Bear Medal";
    m.medalSkill[0] = Skill(Skill::HugeImpact);
    m.medalSkill[0].skillLevel = 4;
    m.medalSkill[0].skillMaxCooldown = 1.0f; // an older table's value
    m.medalSkill[0].skillNumberBasic = 0.0f;
    saved.ArrayMedal.push_back(m);
    // Set after the reset above so that the file holds a value other than 0, which loading has to
    // clear.
    saved.skillRoarNumber = 3.0f;
    ASSERT_TRUE(SaveLoad::SaveGame(saved, "PlayerVN_1"));

    BossManager* root = startGame();
    ASSERT_EQ(root->playerDatabase->ArrayMedal.size(), 1u);
    const Skill& s = root->playerDatabase->ArrayMedal[0].medalSkill[0];
    EXPECT_FALSE(root->isNewGame);
    // The cooldown of 1 and the number 0 from the file give way to the current constants, while
    // the level, which is the player's progress, stays 4.
    EXPECT_EQ(s.skillMaxCooldown, 70.0f);
    EXPECT_EQ(s.skillNumberBasic, 6.0f);
    EXPECT_EQ(s.skillLevel, 4);
    EXPECT_EQ(root->playerDatabase->skillRoarNumber, 0.0f);
}

TEST_F(RootObject, ChangeSceneFadesTheOverlayInThenLoadsTheScene) {
    bool built = false;
    runtime->registerScene("Scenes/Other", [&] { built = true; });
    BossManager* root = startGame();
    root->ChangeScene("Scenes/Other");
    // Twelve frames are 0.2 seconds, too short for the fade; the thirty after them bring the total
    // to 0.7 seconds, by which time the scene must be loaded.
    for (int i = 0; i < 12; ++i)
        runtime->frame(1.0 / 60);
    EXPECT_FALSE(built) << "still fading";
    for (int i = 0; i < 30; ++i)
        runtime->frame(1.0 / 60);
    EXPECT_TRUE(built);
    EXPECT_EQ(runtime->activeScene(), "Scenes/Other");
    EXPECT_EQ(BossManager::sharedBossManager.get(), root) << "the root survives the load";
}

TEST_F(RootObject, DamagedSaveStartsANewGameAndIsKept) {
    {
        // The inner block closes the stream, so all 512 bytes are in the file before the game
        // starts.
        std::ofstream f(data / "PlayerVN_1.json", std::ios::binary);
        f << std::string(512, '\0');
    }
    BossManager* root = startGame();
    ASSERT_NE(root->playerDatabase, nullptr);
    EXPECT_TRUE(root->isNewGame);
    EXPECT_EQ(root->playerDatabase->playerGold._Value, 5.0);
    int kept = 0;
    // Searching backwards from position 0 can match only at the start of the name, so this tests
    // for a prefix and leaves the ending open.
    for (const auto& e : fs::directory_iterator(data))
        if (e.path().filename().string().rfind("PlayerVN_1.json.corrupt-", 0) == 0) {
            ++kept;
            // The damaged file must be kept byte for byte under its new name.
            EXPECT_EQ(read(e.path()), std::string(512, '\0'));
        }
    EXPECT_EQ(kept, 1);
    bool named = false;
    // One line at error level has to hold both the notice and the name of the kept file.
    for (const auto& l : platform::Log::lines())
        named |= l.level == platform::LogLevel::Error &&
                 l.text.find("starting a new game") != std::string::npos &&
                 l.text.find("PlayerVN_1.json.corrupt-") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(RootObject, RestoredRecordGoesThroughThePostLoadSteps) {
    BossManager* root = startGame();
    auto restored = std::make_shared<PlayerDatabase>();
    restored->SetSaveObject("newac", 1);
    Medal m;
    m.nama = "Lion Medal";
    m.medalSkill[0] = Skill(Skill::Roar);
    m.medalSkill[0].skillMaxCooldown = 5.0f;
    restored->ArrayMedal.push_back(m);
    restored->skillRoarNumber = 0.5f;
    restored->optionSFX = false;

    // The record is swapped in first because the steps work on the one the root holds.
    root->playerDatabase = restored;
    root->PostLoadSteps(true);

    EXPECT_EQ(restored->ArrayMedal[0].medalSkill[0].skillMaxCooldown, 22.0f);
    EXPECT_EQ(restored->skillRoarNumber, 0.0f);
    EXPECT_EQ(restored->ArrayAchievement.size(), 93u);
    // The managers keep their own plain pointers to the record and would otherwise still point at
    // the one just replaced.
    EXPECT_EQ(ParticleManager::sharedParticleManager->pdb, restored.get());
    EXPECT_EQ(SoundManager::sharedSoundManager->pdb, restored.get());
}
