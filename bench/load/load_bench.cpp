// Big records: a start of the game scene on a save of 3,000 medals (to the running battle, time and
// heap), and the saves of records with 3,000 medals or 2,000 inventory items: what the game thread
// spends handing one over (goal: under 0.5 ms), what the writer thread spends turning it into text and
// putting that on disk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <vector>

#include "../battle_boot.h"
#include "../bench_items.h"
#include "data/MedalKinds.h"
#include "data/SaveWriter.h"
#include "platform/Files.h"

// The heap as the benchmarks see it: bytes in use now and the most in use since the last reset.
namespace {
std::atomic<size_t> heapNow{0}, heapPeak{0};

void countIn(void* p) {
    if (!p) return;
    const size_t now = heapNow.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
    size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
}
void countOut(void* p) {
    if (p) heapNow.fetch_sub(malloc_usable_size(p));
}
} // namespace

// The replaced operators pair malloc with free; the compiler's check cannot see through them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    countIn(p);
    return p;
}
void operator delete(void* p) noexcept {
    countOut(p);
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    countOut(p);
    std::free(p);
}

namespace {

// A long-played record: medals of every set at assorted levels, stacks and skill levels.
PlayerDatabase bigRecord(int medals, int items) {
    PlayerDatabase record = BattleBoot::squadOfOne(60);
    record.ArrayMedal.clear();
    const Medal kinds[] = {MedalDog(),   MedalCat(),     MedalHamster(), MedalLion(),  MedalBear(),
                           MedalPanda(), MedalYinFish(), MedalCow(),     MedalEagle(), MedalWhale()};
    for (int i = 0; i < medals; ++i) {
        Medal m = kinds[i % std::size(kinds)];
        m.level = 40 + (i * 37) % 900;
        m.stack = 1 + i % 4;
        for (Skill& s : m.medalSkill)
            if (!s.isEmpty()) s.skillLevel = 1 + i % 20;
        record.ArrayMedal.push_back(m);
    }
    for (int i = 0; i < items; ++i)
        record.arrayInventoryEquipment.push_back(benchItem(i));
    return record;
}

void BM_StartOnMedals(benchmark::State& state) {
    const std::string save = SaveLoad::ToJson(bigRecord(static_cast<int>(state.range(0)), 0));
    double startSeconds = 0, peakMB = 0, keptMB = 0;
    for (auto _ : state) {
        const size_t before = heapNow.load();
        heapPeak.store(before);
        const auto start = std::chrono::steady_clock::now();
        BattleBoot game(save);
        game.runSeconds(2.0); // the delayed tab change and the first enemy
        const auto end = std::chrono::steady_clock::now();
        startSeconds += std::chrono::duration<double>(end - start).count();
        peakMB += static_cast<double>(heapPeak.load() - before) / 1e6;
        keptMB += static_cast<double>(heapNow.load() - before) / 1e6;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["start_s"] = startSeconds / n;
    state.counters["heap_peak_MB"] = peakMB / n;
    state.counters["heap_kept_MB"] = keptMB / n;
}
BENCHMARK(BM_StartOnMedals)->Arg(1)->Arg(3000)->Iterations(3)->Unit(benchmark::kMillisecond);

// The reading part of that start: the text of 3,000 medals into a record.
void BM_Read3000Medals(benchmark::State& state) {
    const std::string save = SaveLoad::ToJson(bigRecord(3000, 0));
    double peakMB = 0;
    for (auto _ : state) {
        const size_t before = heapNow.load();
        heapPeak.store(before);
        PlayerDatabase record;
        std::vector<std::string> repairs;
        if (!SaveLoad::FromJson(save, record, repairs)) state.SkipWithError("not read");
        peakMB = static_cast<double>(heapPeak.load() - before) / 1e6;
    }
    state.counters["file_MB"] = static_cast<double>(save.size()) / 1e6;
    state.counters["heap_peak_MB"] = peakMB;
}
BENCHMARK(BM_Read3000Medals)->Unit(benchmark::kMillisecond);

// The battle on that record: the worst frame and the median of a minute of play, a save after every kill.
void BM_FrameOn3000Medals(benchmark::State& state) {
    BattleBoot game(SaveLoad::ToJson(bigRecord(3000, 0)));
    game.runSeconds(30.0); // past start-up and the first saves
    std::vector<double> micros;
    for (auto _ : state) {
        micros.clear();
        for (int frame = 0; frame < 3600; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            game.runtime->frame();
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
    state.counters["kills"] = game.kills();
}
BENCHMARK(BM_FrameOn3000Medals)->Iterations(1)->Unit(benchmark::kMillisecond);

// What the game thread does for one save (medals, inventory items): the checks before it and the copy
// of the record handed to the writer thread. The writer is held meanwhile, so each save replaces the
// waiting one and its copy is the one the next save fills, as in a run of kills.
void BM_Prepare(benchmark::State& state) {
    const PlayerDatabase record =
        bigRecord(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    BattleBoot game(BattleBoot::squadOfOne(60)); // a data folder and a running game
    SaveWriter writer(game.runtime->files());
    writer.holdForTesting(true);
    for (auto _ : state)
        if (SaveLoad::PrepareSave("PlayerBench")) writer.submit("PlayerBench", record);
    writer.holdForTesting(false);
    writer.flush();
}
BENCHMARK(BM_Prepare)->Args({24, 2000})->Args({3000, 0})->Args({3000, 2000})->Unit(benchmark::kMicrosecond);

// What the writer thread does with the copy first: its text, the unchanged medals and items as the
// last save wrote them.
void BM_SaveText(benchmark::State& state) {
    const PlayerDatabase record =
        bigRecord(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = SaveLoad::SaveText(record);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveText)->Args({24, 2000})->Args({3000, 0})->Unit(benchmark::kMicrosecond);

// What the writer thread does with it: the safe write on disk.
void BM_Store2000Items(benchmark::State& state) {
    const PlayerDatabase record = bigRecord(24, 2000);
    BattleBoot game(BattleBoot::squadOfOne(60));
    const std::string text = SaveLoad::ToJson(record);
    for (auto _ : state)
        if (!SaveLoad::StoreSave(game.runtime->files(), "PlayerBench", text))
            state.SkipWithError("save failed");
}
BENCHMARK(BM_Store2000Items)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
