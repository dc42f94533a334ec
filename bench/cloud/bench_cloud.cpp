// The cloud snapshot of a late-game record: ours (ToBytes, FromBytes), then the same bytes through the
// runtime serializer of Debian's Mono (when installed), side by side in the same run, with the ratio.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/MedalKinds.h"
#include "data/PlayerDatabase.h"
#include "services/CloudSaveManager.h"

namespace {

PlayerDatabase lateGameRecord() {
    PlayerDatabase p;
    p.ctr();
    p.playerCurrentStage = 900;
    p.achievementHighestStage = 950;
    p.rebirthCounter = 40;
    for (int i = 0; i < 24; ++i) {
        // Both arms are wrapped in Medal because the conditional operator needs one common type.
        // Even i gives a Dog and odd i a Bear, twelve of each.
        Medal m = i % 2 ? Medal(MedalBear()) : Medal(MedalDog());
        // Levels climb with i so that no two medals are alike: 3000 for the first, 3000 + 23 * 37
        // = 3851 for the last.
        m.level = 3000 + i * 37;
        m.attack._Value = 123.456789 + i;
        m.attack._ZeroCount = 900 + 3 * i;
        p.ArrayMedal.push_back(m);
    }
    for (int i = 0; i < 300; ++i) {
        Equipment e;
        // Each name is different, from "Stone 0" to "Stone 299", so the snapshot holds 300
        // distinct strings rather than one repeated.
        e.nama = "Stone " + std::to_string(i);
        e.isRefineStone = true;
        p.arrayInventoryEquipment.push_back(e);
    }
    for (int i = 0; i < 40; ++i)
        p.AddSaveObject("counter" + std::to_string(i), i);
    return p;
}

// Built on the first call and kept until the program ends, so the benchmarks, the timings in main
// and the peer's input all come from one record.
const PlayerDatabase& record() {
    static const PlayerDatabase r = lateGameRecord();
    return r;
}

void ToBytes(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CloudSaveManager::ToBytes(record()));
}
BENCHMARK(ToBytes)->Unit(benchmark::kMicrosecond);

void FromBytes(benchmark::State& state) {
    // Encoded once ahead of the loop, so that only the decoding is timed.
    const std::vector<uint8_t> bytes = CloudSaveManager::ToBytes(record());
    for (auto _ : state)
        benchmark::DoNotOptimize(CloudSaveManager::FromBytes(bytes));
}
BENCHMARK(FromBytes)->Unit(benchmark::kMicrosecond);

// Mean wall time of one call, taken over the whole run: 200 calls in 80,000 us give 400. n must be
// above zero, and f has to keep its own result alive.
template <class F> double microseconds(int n, F&& f) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i)
        f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / n;
}

// The peer's figures for the same bytes, or false when Mono is not installed.
bool peer(const std::vector<uint8_t>& bytes, double& readUs, double& writeUs) {
    if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0) return false;
    const auto dir = std::filesystem::temp_directory_path() / "tessarine-bench-cloud";
    std::filesystem::create_directories(dir);
    const std::string exe = (dir / "Tessarine.exe").string(), in = (dir / "record.bin").string();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before mono opens it. Binary mode keeps the bytes as they are.
    std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::string build = "mcs -nowarn:414,169,649 -out:" + exe +
                              " " TESSARINE_SOURCE_DIR "/tests/services/peer/Tessarine.cs >/dev/null 2>&1";
    if (std::system(build.c_str()) != 0) return false;
    FILE* p = popen(("mono " + exe + " bench " + in + " 200").c_str(), "r");
    if (!p) return false;
    std::array<char, 256> line{};
    const bool ok = std::fgets(line.data(), line.size(), p) != nullptr;
    pclose(p);
    // The peer prints its reading time first. Both numbers must parse; after a false return the
    // outputs may be half filled, so the caller uses them only on true.
    return ok && std::sscanf(line.data(), "deserialize_us %lf serialize_us %lf", &readUs, &writeUs) == 2;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const std::vector<uint8_t> bytes = CloudSaveManager::ToBytes(record());
    // Measured again by hand, because the ratios below need the figures as plain numbers.
    const double write =
        microseconds(200, [] { benchmark::DoNotOptimize(CloudSaveManager::ToBytes(record())); });
    const double read =
        microseconds(200, [&] { benchmark::DoNotOptimize(CloudSaveManager::FromBytes(bytes)); });
    std::printf(
        "\nsnapshot of %zu bytes: ours ToBytes %.1f us, FromBytes %.1f us (goal: under 500 us each)\n",
        bytes.size(), write, read);
    double peerRead = 0, peerWrite = 0;
    // Ratios are peer time over ours: 6,000 us against 400 us prints as 15.0x.
    if (peer(bytes, peerRead, peerWrite))
        std::printf(
            "peer (Mono BinaryFormatter): serialize %.1f us, deserialize %.1f us; ours is %.1fx and %.1fx "
            "faster (goal: 10x)\n",
            peerWrite, peerRead, peerWrite / write, peerRead / read);
    else
        std::printf("peer: Mono (mono-mcs, mono-runtime) not installed, no side-by-side figures\n");
    benchmark::Shutdown();
    return 0;
}
