// The whole program, as a player's machine runs it: `tessarine --headless --seconds 3600` in a data folder
// on disk (beside this program in the build folder, or $TESSARINE_BENCH_DIR), from a save whose squad
// clears stages and meets bosses, with a save after every kill. Reports game seconds per wall second
// (goal: at least 2000) and whether the folder is on a tmpfs, where the disk syncs cost nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <linux/magic.h>
#include <string>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../battle_boot.h"

namespace {

namespace fs = std::filesystem;

constexpr double kGameSeconds = 3600.0;

fs::path folderForRuns() {
    if (const char* dir = std::getenv("TESSARINE_BENCH_DIR")) return fs::path(dir) / "bench-headless";
    return fs::read_symlink("/proc/self/exe").parent_path() / "bench-headless";
}

// Runs the program once on a fresh copy of the save; returns false when it did not exit cleanly.
bool playOnce(const fs::path& program, const fs::path& folder, const std::string& save) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    std::ofstream(folder / "PlayerVN_1.json") << save;
    const std::string command = "'" + program.string() + "' --headless --seconds " +
                                std::to_string(static_cast<int>(kGameSeconds)) + " --data-dir '" +
                                folder.string() + "' --seed 2024 --clock '2024-06-01 12:00:00' 2>/dev/null";
    const int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_WholeProgramHour(benchmark::State& state) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "tessarine";
    const fs::path folder = folderForRuns();
    const std::string save = SaveLoad::ToJson(BattleBoot::squadOfOne(60));
    double wallSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!playOnce(program, folder, save)) {
            state.SkipWithError(("could not run " + program.string()).c_str());
            return;
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    struct statfs where {};
    state.counters["tmpfs"] = statfs(folder.c_str(), &where) == 0 && where.f_type == TMPFS_MAGIC ? 1 : 0;
    state.counters["game_s_per_wall_s"] =
        kGameSeconds * static_cast<double>(state.iterations()) / wallSeconds;
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_WholeProgramHour)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
