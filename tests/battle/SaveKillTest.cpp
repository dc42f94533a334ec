// The real game, killed at random moments while it saves again and again: whatever is on disk must
// load, and must hold at least the last save the game reported as complete.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Completed saves that stamped a new minute: the save after each pause. The controller also saves on
// each resume, in the same minute as the pause before it, so those are not counted. Complete lines
// only: the last one may have been cut by the kill.
int countPauseSaves(const std::string& text) {
    int n = 0;
    bool resumed = false;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        if (line == "[info] pauseStatus = False") resumed = true;
        if (line != "[info] savegame successful") continue;
        if (!resumed) ++n;
        resumed = false;
    }
    return n;
}

pid_t spawnGame(const std::vector<std::string>& args, const fs::path& output) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// The record on disk, read the way the game reads it at start, in a runtime of its own.
struct DiskState {
    std::unique_ptr<PlayerDatabase> record;
    bool trouble = false; // anything moved aside or repaired
};

DiskState readBack(const fs::path& data) {
    platform::RuntimeOptions o;
    o.dataDir = data.string();
    o.logToStderr = false;
    o.captureLog = true;
    platform::Runtime runtime(o);
    DiskState s;
    s.record = SaveLoad::LoadGame("PlayerVN_1");
    for (const auto& l : platform::Log::lines())
        if (l.level == platform::LogLevel::Error || l.text.find("needed") != std::string::npos)
            s.trouble = true;
    return s;
}

struct KillRounds {
    int killedMidway = 0;
    int mainMissing = 0; // rounds after which the save itself was absent (the backup alone was there)
};

// Starts the game again and again on one data folder and kills it (SIGKILL) at a random moment of its
// stream of saves; after every round the folder must hold the save itself, loadable without repair or
// backup, never older than the last save the game reported complete.
KillRounds killRounds(const fs::path& base, int rounds, const std::string& game) {
    fs::remove_all(base);
    const fs::path data = base / "data";
    fs::create_directories(data);

    // One save per pause; each pause follows a minute away, so each save holds a later minute.
    constexpr int saves = 600;
    std::ostringstream script;
    for (int k = 1; k <= saves; ++k) {
        double t = k * 0.05;
        script << t << " away 1\n" << t << " pause\n" << t + 0.02 << " resume\n";
    }
    const fs::path scriptFile = base / "saves.txt";
    std::ofstream(scriptFile) << script.str();

    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> killAfterMs(0, 400);
    // Each round starts ten days after the previous one, so every save is later than all before it.
    const platform::DateTime epoch{2017, 1, 1, 0, 0, 0, 0};
    const platform::DateTime first = *platform::DateTime::parse("2026-01-01 00:00:00");
    auto roundClock = [&](int r) { return first.plusSeconds(r * 10.0 * 86400.0); };
    auto roundStartMinute = [&](int r) { return static_cast<int>(roundClock(r).secondsSince(epoch) / 60.0); };
    int lastCompleted = 0;
    KillRounds result;

    for (int r = 0; r < rounds; ++r) {
        SCOPED_TRACE("round " + std::to_string(r));
        const std::string clockText = roundClock(r).toString();
        const fs::path output = base / "round.log";
        pid_t pid = spawnGame({game, "--headless", "--seconds", "31", "--data-dir", data.string(), "--clock",
                               clockText, "--script", scriptFile.string()},
                              output);
        EXPECT_GT(pid, 0);
        if (pid <= 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFSIGNALED(status)) ++result.killedMidway;

        int completed = countPauseSaves(readFile(output));
        if (completed > 0) {
            // Saves 1..saves stamp one minute more each; one more may come from quitting at the end.
            lastCompleted = roundStartMinute(r) + std::min(completed, saves);
        }
        if (lastCompleted != 0 && !fs::exists(data / "PlayerVN_1.json")) ++result.mainMissing;
        DiskState disk = readBack(data);
        EXPECT_FALSE(disk.trouble) << "a kill must never leave a damaged save";
        if (lastCompleted == 0) continue; // killed before the very first save finished
        EXPECT_NE(disk.record, nullptr) << "no loadable save after " << completed << " completed saves";
        if (!disk.record) continue;
        EXPECT_GE(disk.record->last_played_time, lastCompleted)
            << "older than the last completed save (" << completed << " completed this round)";
        lastCompleted = std::max(lastCompleted, disk.record->last_played_time);
    }
    std::error_code ec;
    fs::remove_all(base, ec);
    return result;
}

} // namespace

TEST(SaveUnderKill, DiskAlwaysHoldsALoadableSaveNoOlderThanTheLastCompletedOne) {
    const fs::path base = fs::temp_directory_path() / ("tessarine-kill-" + std::to_string(::getpid()));
    KillRounds r = killRounds(base, 12, TESSARINE_BINARY);
    EXPECT_EQ(r.mainMissing, 0) << "the save itself must never be missing";
    // Not an assertion on timing: it only says whether the kills happened mid-run on this machine.
    RecordProperty("killed_midway", r.killedMidway);
}

// The long form, outside the normal run (a few minutes): run it with
//   build/debug/tessarine_tests --gtest_also_run_disabled_tests --gtest_filter='*ManyRounds*'
// TESSARINE_KILL_DIR picks the folder (a disk, not a memory file system, shows the disk's own order of
// writes), TESSARINE_KILL_ROUNDS the number of rounds, TESSARINE_KILL_GAME another build of the game.
TEST(SaveUnderKill, DISABLED_ManyRoundsOnADiskFolder) {
    const char* dir = std::getenv("TESSARINE_KILL_DIR");
    const char* rounds = std::getenv("TESSARINE_KILL_ROUNDS");
    const char* game = std::getenv("TESSARINE_KILL_GAME");
    const fs::path base = fs::path(dir ? dir : fs::temp_directory_path().string()) /
                          ("tessarine-kill-" + std::to_string(::getpid()));
    const int n = rounds ? std::atoi(rounds) : 300;
    KillRounds r = killRounds(base, n, game ? game : TESSARINE_BINARY);
    EXPECT_EQ(r.mainMissing, 0) << "rounds after which the save itself was missing, of " << n;
    std::printf("%d rounds, %d killed mid-run, save itself missing after %d\n", n, r.killedMidway,
                r.mainMissing);
}
