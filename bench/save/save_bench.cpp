// One save of a late-game record, as the game does after every kill: serialize, then write atomically
// (temporary file, flush, rename, backup kept).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "../bench_items.h"
#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"
#include "platform/Files.h"
#include "platform/Runtime.h"

namespace {

// Builds one large player record and times three operations on it: turning it into text, saving it
// to disk and reading the text back. The first and the last work in memory through
// SaveLoad::ToJson and FromJson. The disk benchmark first creates a Folder, which starts a Runtime
// on a temporary data folder and removes both afterwards. The record is filled from constants and
// loop counters, so file_bytes can be compared between runs.
PlayerDatabase lateGameRecord() {
    PlayerDatabase p;
    p.ctr();
    p.ResetTemporaryVariables();
    for (int i = 0; i < 24; ++i) {
        Medal m;
        m.nama = "Medal number " + std::to_string(i);
        m.level = 3000 + i * 37;
        m.stack = 12 + i;
        m.attack._Value = 123.456789 + i;
        m.attack._ZeroCount = 900 + 3 * i;
        m.baseCost._Value = 10;
        m.medalSet = static_cast<Medal::enumMedalSet>(i % 7);
        m.skillPointAvailable = i;
        m.imageName = "medal/medal_" + std::to_string(i);
        for (int s = 0; s < 4; ++s) {
            // The type moves on by one with each skill and wraps at SkillTypeCount, so the medals
            // carry different skills: medal 5 starts at 20 before wrapping, medal 6 at 24.
            Skill sk(static_cast<Skill::SkillType>((i * 4 + s) % Skill::SkillTypeCount));
            sk.skillLevel = 40 + s;
            sk.skillCooldown = 3.7f * static_cast<float>(s);
            m.medalSkill[s] = sk;
        }
        m.baseLevel = 25;
        m.stackDamageBonus = 0.3f;
        p.ArrayMedal.push_back(m);
    }
    for (int g = 0; g < Guardian::maxGuardian; ++g) {
        Guardian gd(static_cast<Guardian::EnumGuardianType>(g));
        gd.level = 150 + g;
        p.ArrayGuardian.push_back(gd);
    }
    // Entries are set by index and not appended, so the array must already hold at least 60 of
    // them here.
    for (int k = 0; k < 60; ++k)
        p.ArrayAchievement[k].cleared = true;
    for (int c = 0; c < 12; ++c) {
        Costume co;
        co.ctr(static_cast<Costume::enumCostumeName>(c));
        p.ArrayCostume.push_back(co);
    }
    p.playerCostume = p.ArrayCostume[3];
    for (int j = 0; j < 3; ++j) {
        Job job;
        job.maxProgressNumber = 100;
        job.currentProgressNumber = 37;
        job.rewardMultiplier = 7.5f;
        p.ArrayJob.push_back(job);
    }
    for (int t = 0; t < 9; ++t)
        p.AddItemMedal(static_cast<ItemMedal::enumItemMedalType>(t), 3 + t);
    for (int i = 0; i < 200; ++i) {
        const Equipment e = benchItem(i);
        // The first five items go both into an equipment slot and into the inventory, so the
        // record holds them twice.
        if (i < 5) p.arrayEquipment[i] = e;
        p.arrayInventoryEquipment.push_back(e);
    }
    p.playerCurrentStage = 4321;
    p.playerGold._Value = 456.789;
    p.playerGold._ZeroCount = 1200;
    p.dailyOfferSavedtime = 134100000000000000LL;
    p.ChristmasVariables = "0,2,5,1,0,0,3";
    return p;
}

struct Folder {
    std::filesystem::path path;
    std::unique_ptr<platform::Runtime> runtime;
    Folder() {
        path =
            std::filesystem::temp_directory_path() / ("tessarine-bench-save-" + std::to_string(::getpid()));
        // The folder is made before the runtime that gets it as its data folder.
        std::filesystem::create_directories(path);
        platform::RuntimeOptions options;
        options.dataDir = path.string();
        options.logToStderr = false;
        runtime = std::make_unique<platform::Runtime>(options);
    }
    ~Folder() {
        // The runtime goes first, so that it is no longer using the folder when the files are
        // removed.
        runtime.reset();
        // With an error code, a failed removal is reported there and not thrown; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void BM_SerializeLateGame(benchmark::State& state) {
    PlayerDatabase p = lateGameRecord();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = SaveLoad::ToJson(p);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SerializeLateGame)->Unit(benchmark::kMillisecond);

void BM_SaveLateGame(benchmark::State& state) {
    // SaveGame gets only a name, so the runtime in this folder must exist before the loop and
    // still be there when the size is read.
    Folder folder;
    PlayerDatabase p = lateGameRecord();
    for (auto _ : state) {
        if (!SaveLoad::SaveGame(p, "PlayerVN_1")) state.SkipWithError("save failed");
    }
    auto size = platform::Files::size("PlayerVN_1.json");
    // If no size is available, the counter shows 0.
    state.counters["file_bytes"] = size ? static_cast<double>(*size) : 0.0;
}
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMillisecond);

void BM_LoadLateGame(benchmark::State& state) {
    PlayerDatabase p = lateGameRecord();
    std::string text = SaveLoad::ToJson(p);
    for (auto _ : state) {
        // A new record and repair list for each reading keep one iteration's result out of the
        // next; making them is part of the time.
        PlayerDatabase q;
        std::vector<std::string> repairs;
        benchmark::DoNotOptimize(SaveLoad::FromJson(text, q, repairs));
    }
}
BENCHMARK(BM_LoadLateGame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
