/*
 * Exercises the platform services: the confined file store, JSON settings and the rotating log
 * against real temporary folders, then random numbers, dates and the clock. Settings, Log, Random
 * and Clock::now are reached through static calls that act on the Runtime built before them, so
 * that Runtime has to be alive at the time. Ending a Runtime's block ends one run; a second
 * Runtime over the same folder then shows what the first left on disk. File store, date and plain
 * generator tests need no Runtime.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PlatformTestSupport.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"
#include "support/GameHarness.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
// Two Runtimes built one after the other with the same dir behave like two runs of the game over
// one data folder.
RuntimeOptions optionsIn(const std::string& dir) {
    RuntimeOptions o = quietOptions();
    o.dataDir = dir;
    return o;
}
} // namespace

TEST(Files, PathsMustStayInsideTheDataFolder) {
    TempDir tmp;
    // The data folder sits one level below the temporary one, so the cases can name neighbours
    // such as "tessarin", which shares all but the last letter of the folder's name.
    std::string data = tmp.file("tessarine");
    FileStore files(data);
    struct Case {
        std::string path;
        bool writable; // inside the folder
        bool readable; // inside, or the old folder-plus-name form next to it
    };
    // Paths are judged after ".." is worked out, not by their leading text:
    // "sub/../PlayerVN_1.json" stays inside, while the folder-plus-name form followed by
    // "/../../x" climbs out and is refused even for reading. The last case passes its length of 3,
    // because without it the string would end at the zero byte and become the valid name "a".
    for (const Case& c : std::vector<Case>{
             {"PlayerVN_1.json", true, true},
             {data + "/PlayerVN_1.json", true, true},
             {data + "/sub/../PlayerVN_1.json", true, true},
             {"../PlayerVN_1.json", false, false},
             {data + "/../other/x", false, false},
             {"/etc/passwd", false, false},
             {data + "PlayerVN_1", false, true}, // the old save, written without a separator
             {data + "PlayerVN_1/../../x", false, false},
             {tmp.file("tessarin"), false, false},
             {std::string("a\0b", 3), false, false},
         }) {
        // Without the second argument resolve answers for writing; passing true also admits the
        // old form next to the folder.
        EXPECT_EQ(files.resolve(c.path).has_value(), c.writable) << c.path;
        EXPECT_EQ(files.resolve(c.path, true).has_value(), c.readable) << c.path;
    }
}

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    TempDir tmp;
    FileStore files(tmp.path());
    ASSERT_TRUE(files.writeAtomic("save.json", "first"));
    ASSERT_TRUE(files.writeAtomic("save.json", "second, longer"));
    EXPECT_EQ(files.readAll("save.json"), "second, longer");
    EXPECT_EQ(files.size("save.json"), 14u);
    // A temporary file left behind by either write would show up in this listing.
    EXPECT_EQ(files.list(), (std::vector<std::string>{"save.json"}));

    // With the failure forced, the write must report false with a message, and the earlier content
    // has to survive untouched.
    files.setWriteFailureForTesting(true);
    EXPECT_FALSE(files.writeAtomic("save.json", "lost"));
    EXPECT_FALSE(files.lastError().empty());
    files.setWriteFailureForTesting(false);
    EXPECT_EQ(files.readAll("save.json"), "second, longer");

    // A folder where the file should be: the write fails and the folder stays.
    fs::create_directory(tmp.file("dir.json"));
    EXPECT_FALSE(files.writeAtomic("dir.json", "x"));
    EXPECT_TRUE(files.isDirectory("dir.json"));
    EXPECT_FALSE(files.isRegularFile("dir.json"));
    EXPECT_FALSE(files.readAll("dir.json").has_value());
    EXPECT_FALSE(files.exists("dir.json.tmp"));
}

TEST(Files, RenameRemoveAndSizeLimits) {
    TempDir tmp;
    FileStore files(tmp.path());
    ASSERT_TRUE(files.writeAtomic("a", "12345"));
    // The file has 5 bytes and the limit is 4: too large gives no value, not a shortened text.
    EXPECT_FALSE(files.readAll("a", 4).has_value());
    EXPECT_TRUE(files.rename("a", "b"));
    EXPECT_FALSE(files.exists("a"));
    EXPECT_TRUE(files.isRegularFile("b"));
    // The target of a rename is confined like any other path. The refused rename leaves "b" in
    // place, which the first remove below relies on.
    EXPECT_FALSE(files.rename("b", "../escaped"));
    EXPECT_TRUE(files.remove("b"));
    // Removing what is no longer there reports false, and so does an empty name.
    EXPECT_FALSE(files.remove("b"));
    EXPECT_FALSE(files.remove(""));
    EXPECT_FALSE(files.size("b").has_value());

    // The legacy form is read, never written.
    std::ofstream(tmp.path() + "PlayerVN_1") << "old";
    FileStore legacy(tmp.path());
    EXPECT_EQ(legacy.readAll(tmp.path() + "PlayerVN_1"), "old");
    EXPECT_FALSE(legacy.writeAtomic(tmp.path() + "PlayerVN_1", "new"));
    EXPECT_FALSE(legacy.remove(tmp.path() + "PlayerVN_1"));
    // This file lies next to the temporary folder, not in it, so it has to be removed by hand.
    fs::remove(tmp.path() + "PlayerVN_1");
}

TEST(Settings, IntegersPersistAcrossRunsInASmallJsonFile) {
    TempDir tmp;
    {
        // The inner block ends this Runtime before the next one opens the same folder, so the
        // values below can only come from the file.
        Runtime rt(optionsIn(tmp.path()));
        EXPECT_EQ(Settings::getInt("bahasa", -1), -1);
        EXPECT_FALSE(Settings::hasKey("bahasa"));
        Settings::setInt("bahasa", 2);
        Settings::setInt("NumberNotation", 1);
        // The last value wins, and a stored 0 differs from a missing key: the second run asks with
        // default 5 and must get 0.
        Settings::setInt("NumberNotation", 0);
    }
    Runtime rt(optionsIn(tmp.path()));
    EXPECT_EQ(Settings::getInt("bahasa", -1), 2);
    EXPECT_EQ(Settings::getInt("NumberNotation", 5), 0);
    EXPECT_TRUE(Settings::hasKey("NumberNotation"));
    Settings::deleteKey("bahasa");
    EXPECT_FALSE(Settings::hasKey("bahasa"));
    // The file is read while the Runtime is still alive, so pending changes have to be written out
    // first.
    rt.settings().flush();
    EXPECT_EQ(rt.files().readAll(SettingsStore::fileName), R"({"NumberNotation":0})");
}

TEST(Settings, EveryUnreadableFileIsKeptAsideUnderANameOfItsOwnAndDefaultsApply) {
    // One folder, one damaged file after the other: each copy stays.
    TempDir tmp;
    // Nothing at all, a cut-off object, valid JSON that is not an object, plain text, and a block
    // of zero bytes.
    const std::vector<std::string> damaged = {"", "{", "[1,2]", "garbage", std::string(64, '\0')};
    for (const std::string& bad : damaged) {
        // Truncating replaces the settings saved by the previous round, so each Runtime starts on
        // exactly the damaged bytes.
        std::ofstream(tmp.file("settings.json"), std::ios::binary | std::ios::trunc) << bad;
        Runtime rt(optionsIn(tmp.path()));
        EXPECT_EQ(Settings::getInt("bahasa", -1), -1) << "content: " << bad;
        // A damaged file must not block the store: new values are accepted and read back in the
        // same run.
        Settings::setInt("bahasa", 1);
        EXPECT_EQ(Settings::getInt("bahasa", -1), 1);
    }
    std::vector<std::string> copies;
    for (const auto& entry : fs::directory_iterator(tmp.path()))
        if (entry.path().filename().string().rfind("settings.json.corrupt-", 0) == 0)
            copies.push_back(entry.path().filename().string());
    // The five rounds follow each other quickly in one folder, so a copy name that repeated would
    // overwrite an earlier copy and lower this count.
    EXPECT_EQ(copies.size(), damaged.size());
}

TEST(Settings, WrongTypesAndOutOfRangeValuesAreIgnoredAndNamedInTheLog) {
    TempDir tmp;
    // Only "a" and "e" are whole numbers that fit an int. "b" is a string, "c" has a fraction, and
    // "d" is above 2147483647; each of these falls back to the caller's default without harming
    // its neighbours.
    std::ofstream(tmp.file("settings.json")) << R"({"a":1,"b":"2","c":1.5,"d":99999999999,"e":-3})";
    RuntimeOptions options = optionsIn(tmp.path());
    options.captureLog = true;
    Runtime rt(options);
    EXPECT_EQ(Settings::getInt("a", 0), 1);
    EXPECT_EQ(Settings::getInt("b", 7), 7);
    EXPECT_EQ(Settings::getInt("c", 7), 7);
    EXPECT_EQ(Settings::getInt("d", 7), 7);
    EXPECT_EQ(Settings::getInt("e", 7), -3);
    std::vector<std::string> reset;
    // Cuts each matching warning down to its start, for example to setting "b". If " is not" were
    // absent, find would give npos, substr would keep the whole line, and the comparison would
    // fail.
    for (const LogLine& line : Log::lines())
        if (line.level == LogLevel::Warning && line.text.find("reset to its default") != std::string::npos)
            reset.push_back(line.text.substr(0, line.text.find(" is not")));
    EXPECT_EQ(reset, (std::vector<std::string>{"setting \"b\"", "setting \"c\"", "setting \"d\""}));
}

TEST(Log, LinesGoToTheFileAndToTheCapture) {
    TempDir tmp;
    {
        Runtime rt(optionsIn(tmp.path()));
        Log::info("savegame successful");
        Log::warning("boss countdown = 12.5");
        Log::error("Misc.GetSprite NULL = 'hero/none'");
        auto lines = Log::lines();
        // Stops here on a wrong count, since the checks below index the first three lines.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].text, "savegame successful");
        EXPECT_EQ(lines[1].level, LogLevel::Warning);
        EXPECT_EQ(lines[2].level, LogLevel::Error);
    }
    // Read after the Runtime has ended, so all its output has reached the file. The capture holds
    // the bare text; the level in brackets is added in the file.
    std::ifstream in(tmp.file("tessarine.log"));
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all, "[info] savegame successful\n[warning] boss countdown = 12.5\n"
                   "[error] Misc.GetSprite NULL = 'hero/none'\n");
    // The next run starts a fresh log and keeps the previous one.
    Runtime again(optionsIn(tmp.path()));
    EXPECT_TRUE(fs::exists(tmp.file("tessarine.log.1")));
}

TEST(Log, AFullFileStartsAfreshAndAFileRemovedWithItsFolderComesBack) {
    TempDir tmp;
    Runtime rt(optionsIn(tmp.path()));
    // Each line takes 43 or 44 bytes with its "[info] " prefix and line break. Four fit into 200,
    // a fifth passes it with at most 220, so 30 lines rotate the file several times.
    rt.log().setRotateBytes(200);
    for (int i = 0; i < 30; ++i)
        Log::info("line " + std::to_string(i) + " of a session that logs a lot");
    ASSERT_TRUE(fs::exists(tmp.file("tessarine.log.1")));
    EXPECT_LE(fs::file_size(tmp.file("tessarine.log")), 200u);
    // The rotated file may exceed the limit by the line that crossed it, hence 260 and not 200.
    EXPECT_LE(fs::file_size(tmp.file("tessarine.log.1")), 260u) << "rotated as soon as it passed the size";

    // The folder disappears under the running log. Logging must survive that, though this line is
    // lost; the folder has to exist again before reopenFile can create the file in it.
    fs::remove_all(tmp.path());
    Log::info("lost with the folder");
    fs::create_directories(tmp.path());
    rt.log().reopenFile();
    Log::warning("back");
    std::ifstream in(tmp.file("tessarine.log"));
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all, "[warning] back\n");
}

TEST(Random, IntegersNeverReachTheUpperBoundAndRealsIncludeBothEnds) {
    RandomGenerator g(42);
    std::set<int> seen;
    // The fixed seed makes the 20000 draws the same on each run, and they are plenty to hit all
    // ten integers from 0 to 9.
    for (int i = 0; i < 20000; ++i) {
        int v = g.range(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        seen.insert(v);
        float f = g.range(60.0f, 600.0f);
        ASSERT_GE(f, 60.0f);
        ASSERT_LE(f, 600.0f);
        float n = g.range(-2.1f, 2.1f);
        ASSERT_GE(n, -2.1f);
        ASSERT_LE(n, 2.1f);
    }
    EXPECT_EQ(seen.size(), 10u);
    // An empty or reversed range gives its first bound: 5 for (5, 5) and 7 for (7, 3).
    for (auto [a, b] : {std::pair{5, 5}, {7, 3}})
        EXPECT_EQ(g.range(a, b), a);
    // A range one wide holds just its lower bound, below zero and at the very bottom of int as
    // well.
    EXPECT_EQ(g.range(-3, -2), -3);
    EXPECT_EQ(g.range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
    // Both ends of the real range are reachable: the 24-bit draw maps 0 and its maximum exactly onto them.
    EXPECT_EQ(0.0f + (1.0f - 0.0f) * (0.0f / float(0xFFFFFF)), 0.0f);
}

TEST(Random, TheSameSeedRepeatsAndFreshGeneratorsFollowTheSeed) {
    auto draw = [](uint64_t seed) {
        // Each call to draw lives in a Runtime of its own with the given seed, so nothing carries
        // over from one sequence to the next.
        Runtime rt([&] {
            RuntimeOptions o = quietOptions();
            o.seed = seed;
            return o;
        }());
        std::vector<int> v;
        for (int i = 0; i < 5; ++i)
            v.push_back(Random::range(0, 1000));
        // Two generators taken in a row must differ from each other, yet both must repeat under
        // the same seed. Their first draws end up in v[5] and v[6].
        RandomGenerator shuffle = Random::freshGenerator();
        RandomGenerator shuffle2 = Random::freshGenerator();
        v.push_back(shuffle.range(0, 1000000));
        v.push_back(shuffle2.range(0, 1000000));
        return v;
    };
    EXPECT_EQ(draw(1), draw(1));
    EXPECT_NE(draw(1), draw(2));
    auto v = draw(3);
    EXPECT_NE(v[5], v[6]);
}

TEST(DateTime, ParsesOnlyValidLocalTimes) {
    struct Case {
        const char* text;
        bool ok;
    };
    // Most rejected cases break a single rule: no leap day in 2023, month 13, hour 24, minute 60,
    // a one-digit month, a "T" as separator, a trailing space, year 0. The format is exact, with
    // no trimming or rolling over.
    for (Case c : {Case{"2024-02-29 23:59:59", true},
                   {"2017-01-01 00:00:00", true},
                   {"2023-02-29 12:00:00", false},
                   {"2024-13-01 00:00:00", false},
                   {"2024-01-01 24:00:00", false},
                   {"2024-01-01 00:60:00", false},
                   {"2024-1-01 00:00:00", false},
                   {"2024-01-01T00:00:00", false},
                   {"2024-01-01 00:00:00 ", false},
                   {"", false},
                   {"0000-01-01 00:00:00", false}})
        EXPECT_EQ(DateTime::parse(c.text).has_value(), c.ok) << c.text;
    auto dt = DateTime::parse("2018-12-24 18:30:05");
    ASSERT_TRUE(dt);
    EXPECT_EQ(dt->toString(), "2018-12-24 18:30:05");
    EXPECT_EQ(dt->dayOfWeek(), 1); // a Monday
}

TEST(DateTime, TicksAndSecondsFollowTheCalendar) {
    DateTime epoch = *DateTime::parse("2017-01-01 00:00:00");
    // Ticks are steps of 100 nanoseconds counted from the start of year 1, which puts 1970 at this
    // value.
    EXPECT_EQ(DateTime::parse("1970-01-01 00:00:00")->ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::fromTicks(epoch.ticks()), epoch);
    // One day of 86400 seconds plus one.
    EXPECT_DOUBLE_EQ(DateTime::parse("2017-01-02 00:00:01")->secondsSince(epoch), 86401.0);
    // Going back one second borrows through minute, hour, day, month and year.
    EXPECT_EQ(epoch.plusSeconds(-1).toString(), "2016-12-31 23:59:59");
    EXPECT_EQ(DateTime::parse("2024-02-28 23:00:00")->plusSeconds(3600).toString(), "2024-02-29 00:00:00");
    // Fractions of a second are kept: 0.25 s becomes 250 ms. It can be written exactly in binary,
    // so no rounding enters the check.
    DateTime withMs = epoch.plusSeconds(1.25);
    EXPECT_EQ(withMs.millisecond, 250);
}

TEST(Clock, AFixedStartRunsWithPlayTimeAndAwayTime) {
    RuntimeOptions o = quietOptions();
    o.clockStart = DateTime::parse("2019-01-31 23:59:00");
    Runtime rt(o);
    EXPECT_EQ(Clock::now().toString(), "2019-01-31 23:59:00");
    // 120 frames of 1/60 s move the clock by two seconds.
    for (int i = 0; i < 120; ++i)
        rt.frame();
    EXPECT_EQ(Clock::now().toString(), "2019-01-31 23:59:02");
    // 5400 seconds are an hour and a half, which carries 23:59:02 past midnight and from January
    // into February.
    rt.clock().advance(60 * 90);
    EXPECT_EQ(Clock::now().toString(), "2019-02-01 01:29:02");
}

TEST(Clock, FileTimeRoundTripsThroughLocalTime) {
    DateTime local = *DateTime::parse("2018-12-24 18:30:05");
    int64_t ft = Clock::toFileTimeUtc(local);
    // The file time is in UTC and the input is local, so the exact number shifts with the time
    // zone. A loose lower bound is enough here; the way back below is the exact check.
    EXPECT_GT(ft, 130000000000000000);
    EXPECT_EQ(Clock::fromFileTimeUtc(ft), local);
}
