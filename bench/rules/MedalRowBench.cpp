// One medal row refresh of a late-game record in the "max" level-up mode: the attack, the cost of
// the next step (up to a thousand levels summed) and the attack that step adds, in the order the
// medal list asks for them.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include "data/MedalKinds.h"
#include "data/PlayerDatabase.h"

namespace {

constexpr int kLateLevel = 3000;

PlayerDatabase lateGameRecord() {
    PlayerDatabase pdb;
    pdb.optionMedalLevelup = 2;
    pdb.playerGold = double_vintrel::make(1.0, 240); // more than the next thousand levels cost
    pdb.playerRebirthToken = double_vintrel::make(3.0, 12);
    pdb.ArrayMedal = {MedalDog(),  MedalCat(),   MedalHamster(), MedalLion(),
                      MedalBear(), MedalPanda(), MedalYinFish()};
    for (Medal& m : pdb.ArrayMedal) {
        m.level = kLateLevel;
        m.stack = 5;
        for (Skill& s : m.medalSkill)
            if (!s.isEmpty()) s.skillLevel = 40;
    }
    for (Guardian::EnumGuardianType g : {Guardian::EnumGuardianType::Tenjin, Guardian::EnumGuardianType::Ares,
                                         Guardian::EnumGuardianType::Henmez}) {
        Guardian guardian(g);
        guardian.level = 20;
        pdb.ArrayGuardian.push_back(guardian);
    }
    return pdb;
}

struct Row {
    double_vintrel attack, cost, gain;
};

Row refresh(PlayerDatabase& pdb, Medal& m) {
    Row r;
    r.attack = m.getAttack(pdb);
    r.cost = m.getCostUpgrade(pdb);
    r.gain = m.getAttackNextLevelWithBonus(pdb);
    return r;
}

// The same cost step summed level by level, every power raised anew: what the row did before.
double_vintrel plainCost(PlayerDatabase& pdb, Medal& m) {
    // The record below gives this medal no discount.
    auto levelCost = [&](int w) {
        double_vintrel raw;
        if (w <= 300)
            raw = m.baseCost * (double_vintrel(1.14) ^ w);
        else if (w <= 1000)
            raw = m.baseCost * (double_vintrel(1.14) ^ 300) * (double_vintrel(1.125) ^ (w - 300));
        else
            raw = m.baseCost * (double_vintrel(1.14) ^ 300) * (double_vintrel(1.125) ^ 700) *
                  (double_vintrel(1.115) ^ (w - 1000));
        double_vintrel cost = raw - raw * double_vintrel(0.0);
        cost.Round();
        return cost;
    };
    double_vintrel sum = levelCost(m.level);
    for (int k = 1; k < 1000; ++k) {
        const double_vintrel next = levelCost(m.level + k);
        if (!(pdb.playerGold >= sum + next)) break;
        sum = sum + next;
    }
    return sum;
}

void BM_MedalRowRefresh(benchmark::State& state) {
    PlayerDatabase pdb = lateGameRecord();
    Medal& m = pdb.ArrayMedal[0];
    for (auto _ : state) {
        Row r = refresh(pdb, m);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_MedalRowRefresh)->Unit(benchmark::kMicrosecond);

// Every row of the list refreshed, the gold changing between frames as kills pay.
void BM_MedalListRefreshGoldChanging(benchmark::State& state) {
    PlayerDatabase pdb = lateGameRecord();
    double_vintrel gold = pdb.playerGold;
    for (auto _ : state) {
        gold = gold + double_vintrel::make(1.0, 230);
        pdb.playerGold = gold;
        for (Medal& m : pdb.ArrayMedal) {
            Row r = refresh(pdb, m);
            benchmark::DoNotOptimize(r);
        }
    }
    state.counters["rows"] = static_cast<double>(pdb.ArrayMedal.size());
}
BENCHMARK(BM_MedalListRefreshGoldChanging)->Unit(benchmark::kMicrosecond);

// The first refresh after a level-up: nothing summed yet for the new level.
void BM_MedalRowRefreshAfterLevelUp(benchmark::State& state) {
    PlayerDatabase pdb = lateGameRecord();
    Medal& m = pdb.ArrayMedal[0];
    int step = 0;
    for (auto _ : state) {
        m.level = kLateLevel + step++ % 97; // more distinct levels than are kept
        Row r = refresh(pdb, m);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_MedalRowRefreshAfterLevelUp)->Unit(benchmark::kMicrosecond);

void BM_MedalRowCostPlain(benchmark::State& state) {
    PlayerDatabase pdb = lateGameRecord();
    pdb.ArrayGuardian.clear(); // no discount, so the plain sum is the row's cost
    Medal& m = pdb.ArrayMedal[0];
    for (auto _ : state)
        benchmark::DoNotOptimize(plainCost(pdb, m));
}
BENCHMARK(BM_MedalRowCostPlain)->Unit(benchmark::kMillisecond)->Iterations(3);

bool sameBits(const double_vintrel& a, const double_vintrel& b) {
    return std::memcmp(&a._Value, &b._Value, sizeof(double)) == 0 && a._ZeroCount == b._ZeroCount;
}

} // namespace

int main(int argc, char** argv) {
    {
        PlayerDatabase pdb = lateGameRecord();
        pdb.ArrayGuardian.clear();
        Medal& m = pdb.ArrayMedal[0];
        const double_vintrel remembered = m.getCostUpgrade(pdb);
        const double_vintrel again = m.getCostUpgrade(pdb);
        const double_vintrel plain = plainCost(pdb, m);
        std::printf("medal row at level %d, max mode: cost (%.17g, %d), plain sum (%.17g, %d): %s\n",
                    kLateLevel, remembered._Value, remembered._ZeroCount, plain._Value, plain._ZeroCount,
                    sameBits(remembered, plain) && sameBits(again, plain) ? "bit-identical" : "DIFFERENT");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
