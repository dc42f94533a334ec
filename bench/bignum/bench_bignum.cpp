// Big-number arithmetic and text on a spread of values. The operands come from values.json,
// which the peer run (peer.js) reads too, so both sides do the same work.
#include "core/double_vintrel.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Category {
    std::string name;
    int32_t power = 2;
    std::vector<double_vintrel> a, b;
};

std::vector<Category> loadCategories() {
    // From the source tree (not __FILE__, which a compiler cache may leave relative to the build folder).
    std::filesystem::path path =
        std::filesystem::path(TESSARINE_SOURCE_DIR) / "bench" / "bignum" / "values.json";
    if (const char* env = std::getenv("BIGNUM_VALUES")) path = env;
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "bench_bignum: cannot read %s\n", path.string().c_str());
        std::exit(1);
    }
    const nlohmann::json doc = nlohmann::json::parse(in);
    std::vector<Category> out;
    for (const auto& c : doc.at("categories")) {
        Category cat;
        cat.name = c.at("name").get<std::string>();
        cat.power = c.at("power").get<int32_t>();
        for (const auto& p : c.at("pairs")) {
            cat.a.push_back(double_vintrel::make(p[0][0].get<double>(), p[0][1].get<int32_t>()));
            cat.b.push_back(double_vintrel::make(p[1][0].get<double>(), p[1][1].get<int32_t>()));
        }
        out.push_back(std::move(cat));
    }
    return out;
}

template <class Op> void binary(benchmark::State& state, const Category& c, Op op) {
    const size_t n = c.a.size();
    for (auto _ : state) {
        for (size_t i = 0; i < n; ++i) {
            auto r = op(c.a[i], c.b[i]);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
}

} // namespace

int main(int argc, char** argv) {
    // A runtime with the settings a player has, so print() pays for its real settings lookup.
    platform::RuntimeOptions options;
    options.logToStderr = false;
    platform::Runtime runtime(options);
    for (const char* key : {"bahasa", "HasLogin", "hasUnlockedShopItemManager", "updateEquipTradeHalloween"})
        platform::Settings::setInt(key, 1);
    platform::Settings::setInt("NumberNotation", 0);
    static const std::vector<Category> categories = loadCategories();
    for (const Category& c : categories) {
        const Category* cp = &c;
        benchmark::RegisterBenchmark(("add/" + c.name).c_str(), [cp](benchmark::State& s) {
            binary(s, *cp, [](const double_vintrel& a, const double_vintrel& b) { return a + b; });
        });
        benchmark::RegisterBenchmark(("sub/" + c.name).c_str(), [cp](benchmark::State& s) {
            binary(s, *cp, [](const double_vintrel& a, const double_vintrel& b) { return a - b; });
        });
        benchmark::RegisterBenchmark(("mul/" + c.name).c_str(), [cp](benchmark::State& s) {
            binary(s, *cp, [](const double_vintrel& a, const double_vintrel& b) { return a * b; });
        });
        benchmark::RegisterBenchmark(("div/" + c.name).c_str(), [cp](benchmark::State& s) {
            binary(s, *cp, [](const double_vintrel& a, const double_vintrel& b) { return a / b; });
        });
        benchmark::RegisterBenchmark(("cmp/" + c.name).c_str(), [cp](benchmark::State& s) {
            binary(s, *cp, [](const double_vintrel& a, const double_vintrel& b) { return a < b; });
        });
        benchmark::RegisterBenchmark(("pow/" + c.name).c_str(), [cp](benchmark::State& s) {
            const int32_t n = cp->power;
            binary(s, *cp, [n](const double_vintrel& a, const double_vintrel&) { return a ^ n; });
        });
        // The game's own loop: a reward comes in, and what it buys is paid when the gold reaches it.
        benchmark::RegisterBenchmark(("gold/" + c.name).c_str(), [cp](benchmark::State& s) {
            const size_t n = cp->a.size();
            for (auto _ : s) {
                double_vintrel gold;
                for (size_t i = 0; i < n; ++i) {
                    gold = gold + cp->a[i];
                    if (gold >= cp->b[i]) gold = gold - cp->b[i];
                }
                // Read once, as the peer reads its total: the running total stays where the loop keeps it.
                double total = gold._Value;
                benchmark::DoNotOptimize(total);
            }
            s.SetItemsProcessed(static_cast<int64_t>(s.iterations() * n));
        });
        benchmark::RegisterBenchmark(("print/" + c.name).c_str(), [cp](benchmark::State& s) {
            const size_t n = cp->a.size();
            for (auto _ : s) {
                for (size_t i = 0; i < n; ++i) {
                    std::string ta = cp->a[i].print();
                    std::string tb = cp->b[i].print();
                    benchmark::DoNotOptimize(ta.data());
                    benchmark::DoNotOptimize(tb.data());
                }
            }
            s.SetItemsProcessed(static_cast<int64_t>(s.iterations() * n * 2));
        });
    }
    // Three rounds of each unless asked otherwise: on a shared machine the peer run compares the best.
    // The rounds of all benchmarks run in a shuffled order, so a busy moment spoils one round of an
    // operation rather than all three.
    std::vector<char*> args(argv, argv + argc);
    bool rounds = false;
    for (const char* a : args)
        rounds = rounds || std::string_view(a).starts_with("--benchmark_repetitions");
    std::string threeRounds = "--benchmark_repetitions=3",
                summaryOnly = "--benchmark_display_aggregates_only=true",
                interleaved = "--benchmark_enable_random_interleaving=true";
    if (!rounds) {
        args.push_back(threeRounds.data());
        args.push_back(summaryOnly.data());
        args.push_back(interleaved.data());
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
