#pragma once
// The real game scene booted headless in a temporary data folder, from a record whose squad (one Dog
// medal at the given level) fights well enough to clear stages and meet bosses.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "battle/BossManager.h"
#include "content/Content.h"
#include "data/MedalKinds.h"
#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"
#include "platform/DateTime.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/Records.h"

class BattleBoot {
  public:
    std::filesystem::path dataDir;
    std::unique_ptr<platform::Runtime> runtime;
    platform::HeadlessBackend backend;

    explicit BattleBoot(int medalLevel) : BattleBoot(squadOfOne(medalLevel)) {}

    // Boots on the given record, written as the save file first.
    explicit BattleBoot(const PlayerDatabase& record) : BattleBoot(SaveLoad::ToJson(record)) {}

    // Boots on the given text of a save file.
    explicit BattleBoot(const std::string& saveText) {
        static int counter = 0;
        dataDir = std::filesystem::temp_directory_path() /
                  ("tessarine-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dataDir);
        std::ofstream(dataDir / "PlayerVN_1.json") << saveText;
        platform::RuntimeOptions options;
        options.dataDir = dataDir.string();
        options.clockStart = platform::DateTime::parse("2024-06-01 12:00:00");
        options.seed = 2024;
        options.logToStderr = false;
        runtime = std::make_unique<platform::Runtime>(options);
        runtime->setBackend(&backend);
        registerContent();
        runtime->loadScene("Scenes/SceneGame");
        runtime->frame();
    }

    // A new record with every tutorial step done (the bubble would otherwise stop the battle at its
    // moments) and one Dog medal at the given level.
    static PlayerDatabase squadOfOne(int medalLevel) {
        PlayerDatabase record = records::tutorialDone();
        MedalDog dog;
        dog.level = medalLevel;
        record.ArrayMedal.push_back(dog);
        return record;
    }
    ~BattleBoot() {
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    void runSeconds(double seconds) {
        const double end = runtime->time().unscaledTime + seconds - 1e-9;
        while (runtime->time().unscaledTime < end)
            runtime->frame();
    }

    int kills() const {
        BossManager* root = BossManager::sharedBossManager.get();
        if (!root || !root->playerDatabase) return 0;
        return root->playerDatabase->achievementBeatEnemies + root->playerDatabase->achievementBeatBosses;
    }
};
