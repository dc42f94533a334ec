/*
 * Runs the game with different command lines and judges each run by its exit status, its output
 * and the files it leaves. Bad options and bad script lines must end with status 2 and a message
 * that names the mistake, while accepted runs must end by themselves with status 0. Each test
 * works in its own temporary folder, and some run the game twice on the same data to see what
 * carries over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/GameHarness.h"

namespace fs = std::filesystem;

TEST(CommandLine, BadOptionsStopWithAClearMessageAndStatusTwo) {
    TempDir tmp;
    struct Case {
        std::vector<std::string> args;
        std::string message; // part of what the program must say
    };
    // Besides plain nonsense the table holds values that look right at first: -1 and nan can be
    // read as numbers, and 2024-02-30 has the right form but names a day that does not exist.
    for (const Case& c : std::vector<Case>{
             {{"--bogus"}, "unknown option '--bogus'"},
             {{"--seconds"}, "--seconds needs a value"},
             {{"--seconds", "abc"}, "--seconds needs a number"},
             {{"--seconds", "-1"}, "--seconds needs a number"},
             {{"--seconds", "nan"}, "--seconds needs a number"},
             {{"--clock", "2024-02-30 10:00:00"}, "--clock needs a local time"},
             {{"--clock", "yesterday"}, "--clock needs a local time"},
             {{"--seed", "12x"}, "--seed needs an integer"},
             {{"--language", "fr"}, "--language must be en, id or de"},
             {{"--headless=yes"}, "--headless takes no value"},
             {{"--script", tmp.file("missing.txt")}, "cannot read the script file"},
             {{"stray"}, "unknown option 'stray'"},
         }) {
        // The valid options come first, so the case's own arguments end the command line. That is
        // what leaves a bare --seconds without a value.
        std::vector<std::string> args = {"--headless", "--data-dir", tmp.path()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ProgramResult r = runTessarine(args);
        EXPECT_EQ(r.exitStatus, 2) << c.args[0];
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

TEST(CommandLine, BadScriptLinesAreNamedByLine) {
    TempDir tmp;
    struct Case {
        std::string line;
        std::string message;
    };
    // Covers missing arguments, surplus ones and values out of range, since an action has to
    // reject all three.
    for (const Case& c : std::vector<Case>{
             {"1 dance", "unknown action 'dance'"},
             {"x tap ButtonTabMedal", "expected a time"},
             {"-1 quit", "expected a time"},
             {"1 key F", "unknown key"},
             {"1 tap", "tap needs an object name"},
             {"1 click 40", "click needs a point in reference pixels"},
             {"1 click 40 -2", "click needs a point in reference pixels"},
             {"1 click 40 80 7", "click needs a point in reference pixels"},
             {"1 drag SlotA", "drag needs two object names"},
             {"1 drag SlotA SlotB SlotC", "drag needs two object names"},
             {"1 away", "away needs minutes"},
             {"1 away -5", "away needs minutes"},
             {"1 pause now", "pause takes nothing"},
             {"1 screenshot", "screenshot needs a file name"},
             {"1", "missing action"},
         }) {
        std::string script = tmp.file("script.txt");
        // The bad line is the fourth, after a comment, a blank line and a valid action, so the
        // expected ":4:" also proves that skipped lines are counted. The temporary stream closes
        // at the end of the statement, which puts the whole script on disk before the game reads
        // it.
        std::ofstream(script) << "# warm-up\n\n0.5 key D\n" << c.line << "\n2 quit\n";
        ProgramResult r = runTessarine({"--headless", "--data-dir", tmp.path(), "--script", script});
        EXPECT_EQ(r.exitStatus, 2) << c.line;
        EXPECT_NE(r.output.find(script + ":4: " + c.message), std::string::npos) << r.output;
    }
}

TEST(CommandLine, AHeadlessRunEndsAfterItsSecondsOrItsQuitLine) {
    TempDir tmp;
    std::string data = tmp.file("data");
    ProgramResult r = runTessarine({"--headless", "--seconds", "0.25", "--data-dir", data, "--clock",
                                    "2024-01-01 10:00:00", "--seed", "5", "--language", "de"});
    EXPECT_EQ(r.exitStatus, 0) << r.output;
    EXPECT_TRUE(fs::is_regular_file(data + "/tessarine.log"));

    std::string script = tmp.file("quit.txt");
    // No --seconds is given for this script, so its quit line is what ends the run. Tapping an
    // unknown object is only reported and the run still ends with 0, unlike a malformed line,
    // which gives 2.
    std::ofstream(script) << "0.1 tap NothingByThatName\n0.2 away 30\n0.3 pause\n0.4 resume\n0.5 quit\n";
    r = runTessarine({"--headless", "--data-dir", data, "--script", script});
    EXPECT_EQ(r.exitStatus, 0) << r.output;
    EXPECT_NE(r.output.find("script line 1: no active object named 'NothingByThatName'"), std::string::npos)
        << r.output;
}

TEST(CommandLine, DataFolderDefaultsUnderTheXdgDataHome) {
    TempDir tmp;
    // The variable is set for this one command and --data-dir is left out, so the game has to work
    // out the folder itself.
    std::string cmd = "XDG_DATA_HOME=" + tmp.path() + " " + std::string(TESSARINE_BINARY) +
                      " --headless --seconds 0 > /dev/null 2>&1";
    // Even a run of 0 seconds must end normally and leave its log behind.
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_TRUE(fs::is_regular_file(tmp.path() + "/tessarine/tessarine.log"));
}

TEST(CommandLine, TheLanguageOptionWinsOverTheStoredLanguageForItsRunOnly) {
    TempDir tmp;
    const std::string data = tmp.file("data");
    fs::create_directories(data);
    std::ofstream(data + "/settings.json") << R"({"bahasa":2})";
    const std::string line = "language of this run from the command line: id";

    ProgramResult r =
        runTessarine({"--headless", "--seconds", "0.2", "--data-dir", data, "--language", "id"});
    EXPECT_EQ(r.exitStatus, 0) << r.output;
    EXPECT_NE(r.output.find(line), std::string::npos) << r.output;
    // The file is read back after the run because the option must not replace the stored value.
    std::ifstream in(data + "/settings.json");
    const std::string settings((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(settings.find(R"("bahasa":2)"), std::string::npos) << "the player's choice stays stored: " << settings;

    // The same folder without the option: the override must not have been remembered from the run
    // before.
    r = runTessarine({"--headless", "--seconds", "0.2", "--data-dir", data});
    EXPECT_EQ(r.output.find("from the command line"), std::string::npos) << r.output;
}
