// One frame of the battle scene, headless: every component, timer, tween and pool of a running battle.
// Reports the median and the worst of 10,000 frames timed one by one (goal: median under 20 us), and the
// worst frame of the first seconds after the loading frame (goal: none over 20 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "../battle_boot.h"

namespace {

void BM_BattleFrame(benchmark::State& state) {
    BattleBoot game(/*medalLevel=*/60);
    game.runSeconds(30.0); // past start-up, into a steady battle with its pools filled
    std::vector<double> micros;
    micros.reserve(10000);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.runtime->frame();
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
    state.counters["kills"] = game.kills();
}
BENCHMARK(BM_BattleFrame)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// The seconds after the loading frame, which is the last before the first picture is shown: the start
// step, the music, the first monsters and the tab change. A fresh game each round, so nothing is drawn
// or synthesized yet.
void BM_FirstSeconds(benchmark::State& state) {
    double worst = 0, worstAt = 0;
    for (auto _ : state) {
        BattleBoot game(/*medalLevel=*/60);
        while (game.runtime->time().unscaledTime < 6.0) {
            const auto start = std::chrono::steady_clock::now();
            game.runtime->frame();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (ms > worst) {
                worst = ms;
                worstAt = game.runtime->time().unscaledTime;
            }
        }
    }
    state.counters["worst_ms"] = worst;
    state.counters["worst_at_s"] = worstAt;
}
BENCHMARK(BM_FirstSeconds)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
