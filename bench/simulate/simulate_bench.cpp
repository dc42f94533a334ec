// A long headless battle as `tessarine --headless` plays it: fixed 1/60 s frames as fast as the machine
// allows, with a save after every kill. Reports game seconds per wall second (goal: at least 2000).
#include <benchmark/benchmark.h>

#include <chrono>

#include "../battle_boot.h"

namespace {

void BM_SimulateHour(benchmark::State& state) {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    int kills = 0;
    for (auto _ : state) {
        BattleBoot game(/*medalLevel=*/60);
        const auto start = std::chrono::steady_clock::now();
        game.runSeconds(3600.0);
        const auto end = std::chrono::steady_clock::now();
        wallSeconds += std::chrono::duration<double>(end - start).count();
        gameSeconds += 3600.0;
        kills += game.kills();
    }
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.counters["kills_per_hour"] = static_cast<double>(kills) / state.iterations();
}
BENCHMARK(BM_SimulateHour)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
