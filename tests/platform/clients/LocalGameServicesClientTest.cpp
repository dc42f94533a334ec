/*
 * Checks that a local account's achievements, scores and saved games survive failed writes,
 * damaged files and restarts. The account's time stands still until a test moves it: requests are
 * handed over, advance() polls so that answers arrive, and flush() or destroying the account
 * writes what is waiting. Results are then read from the disk separately from the account, whose
 * view() shows what it holds in memory. Files the account cannot recognise are set aside under a
 * .corrupt name rather than lost.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PlatformTestSupport.h"
#include "platform/Runtime.h"
#include "platform/clients/LocalGameServicesClient.h"
#include "support/GameHarness.h"

using platform::LocalGameServicesClient;
using Client = platform::GameServicesClient;
using Status = Client::SavedGameStatus;
namespace fs = std::filesystem;

namespace {

// A signed-in account on a data folder of its own, its clock driven by hand.
class AccountFile : public ::testing::Test {
  protected:
    TempDir tmp;
    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<LocalGameServicesClient> account;
    double now = 0;

    void SetUp() override {
        platform::RuntimeOptions o = quietOptions();
        o.dataDir = tmp.path();
        // A fixed start makes the time in the names of kept files predictable.
        o.clockStart = platform::DateTime::parse("2024-06-01 12:00:00");
        runtime = std::make_unique<platform::Runtime>(o);
        signIn();
    }
    // A new start of the account on the same folder.
    void signIn() {
        // The old account goes first because its destruction writes what is still waiting; were
        // both alive, that write could land after the new one had read the file.
        account.reset();
        account = std::make_unique<LocalGameServicesClient>(tmp.path(), false);
        account->authenticate(nullptr);
        advance(LocalGameServicesClient::signInDelay);
        ASSERT_TRUE(account->isAuthenticated());
    }
    void TearDown() override {
        account.reset();
        runtime.reset();
    }
    void advance(double seconds) {
        now += seconds;
        account->poll(now);
    }
    // Reads the disk and not the account's memory. A missing file gives null and an unparsable one
    // a discarded value, without an exception; is_object() is false for both.
    nlohmann::json stored() const {
        auto text = platform::FileStore(tmp.path()).readAll(LocalGameServicesClient::storeFile);
        return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    }
    // Files of the folder `dir` whose names start with `prefix`.
    std::vector<std::string> named(const std::string& dir, const std::string& prefix) const {
        // The list is complete before it is returned, so callers can delete the files while
        // looping over it. Only direct entries of the folder are seen.
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(tmp.file(dir)))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().string());
        return out;
    }
    std::string read(const std::string& path) const {
        return platform::FileStore(tmp.path()).readAll(path).value_or("<none>");
    }
    bool logged(platform::LogLevel level, const std::string& fragment) const {
        for (const auto& line : platform::Log::lines())
            if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
        return false;
    }
    // The stream is a temporary and closes at the end of its statement, so the bytes are in the
    // file when this returns. Binary mode keeps them unchanged on platforms that translate line
    // ends.
    void write(const std::string& name, const std::string& bytes) const {
        fs::create_directories(fs::path(tmp.file(name)).parent_path());
        std::ofstream(tmp.file(name), std::ios::binary) << bytes;
    }
    // Opens and commits the saved game; the status of the commit.
    Status commit(const std::string& name, const std::string& bytes) {
        // Opening and committing each answer through a callback, so the clock moves after each;
        // the game must have arrived before it can be committed.
        std::shared_ptr<LocalGameServicesClient::SavedGame> game;
        account->openSavedGame(
            name, Client::DataSource::ReadCacheOrNetwork, Client::ConflictPolicy::UseLongestPlaytime,
            [&](Status, std::shared_ptr<LocalGameServicesClient::SavedGame> g) { game = g; });
        advance(0.02);
        // Stands if the callback never runs, so a lost answer reads as a failure.
        Status status = Status::InternalError;
        account->commitSavedGame(
            game, std::vector<uint8_t>(bytes.begin(), bytes.end()), {},
            [&](Status s, std::shared_ptr<LocalGameServicesClient::SavedGame>) { status = s; });
        advance(0.02);
        return status;
    }
    int errorsLogged() const {
        int n = 0;
        for (const auto& line : platform::Log::lines())
            n += line.level == platform::LogLevel::Error &&
                 line.text.find(LocalGameServicesClient::storeFile) != std::string::npos;
        return n;
    }
};

} // namespace

TEST_F(AccountFile, ABurstOfReportsEndsWithTheFileHoldingTheLastState) {
    // 200 increments of 1 give 200 steps, and the last score is 200. Progress is reported at 50,
    // 100, 150 and 200; repeating it leaves the percentage at 100.
    for (int kill = 1; kill <= 200; ++kill) {
        account->incrementAchievement("achievement_kills", 1, nullptr);
        account->reportScore("leaderboard_stage", kill, nullptr);
        if (kill % 50 == 0) account->reportProgress("achievement_first_blood", 100.0, nullptr);
        advance(0.02);
    }
    account->flush();
    const nlohmann::json j = stored();
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(j["achievements"]["achievement_kills"]["steps"], 200);
    EXPECT_EQ(j["achievements"]["achievement_first_blood"]["percent"], 100.0);
    EXPECT_EQ(j["leaderboards"]["leaderboard_stage"], 200);
    EXPECT_FALSE(fs::exists(tmp.file(std::string(LocalGameServicesClient::storeFile) + ".tmp")));
    EXPECT_EQ(errorsLogged(), 0);
}

TEST_F(AccountFile, AFailedWriteIsLoggedAndTheNextOneSucceeds) {
    // A folder where the temporary file goes makes the write fail, as a broken disk would.
    const std::string blocker = tmp.file(std::string(LocalGameServicesClient::storeFile) + ".tmp");
    fs::create_directory(blocker);
    account->reportScore("leaderboard_stage", 7, nullptr);
    advance(0.02);
    account->flush();
    EXPECT_EQ(errorsLogged(), 1);
    EXPECT_FALSE(fs::exists(tmp.file(LocalGameServicesClient::storeFile)));
    EXPECT_EQ(account->view().leaderboards.at("leaderboard_stage"), 7)
        << "the account itself keeps the report";

    fs::remove(blocker);
    account->reportScore("leaderboard_stage", 9, nullptr);
    advance(0.02);
    account.reset(); // a quit writes what is still waiting
    EXPECT_EQ(stored()["leaderboards"]["leaderboard_stage"], 9);
    EXPECT_EQ(errorsLogged(), 1);
}

TEST_F(AccountFile, ADamagedFileIsKeptAsideWithAWarningAndAFreshAccountStarts) {
    const std::string store = LocalGameServicesClient::storeFile;
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Some entries are not valid JSON, others parse but hold the wrong type or shape. The random
    // bytes are given their length because they contain a zero that would end a C string. The last
    // entry is well formed, so it is its size that is refused.
    const std::vector<Case> cases = {
        {"cut short", R"({"achievements":{"achievement_first_blood":{"percent":100,"st)"},
        {"random bytes", std::string("\x8f\x01\xfe\x00\x7f{\x13", 7)},
        {"NaN", R"({"achievements":{"achievement_first_blood":{"percent":NaN}}})"},
        {"a number too large to hold", R"({"achievements":{"achievement_first_blood":{"percent":1e999}}})"},
        {"percent of the wrong type", R"({"achievements":{"achievement_first_blood":{"percent":"100"}}})"},
        {"steps of the wrong type", R"({"achievements":{"achievement_boss_hunter":{"steps":2.5}}})"},
        {"achievements as an array", R"({"achievements":[1,2]})"},
        {"a score of the wrong type", R"({"leaderboards":{"leaderboard_stage":"12"}})"},
        {"saved games of the wrong shape", R"({"savedGames":{"tessarine":{"bytes":-1,"digest":"x"}}})"},
        {"an array", R"([{"achievements":{}}])"},
        {"empty", ""},
        {"not UTF-8", "{\"achievements\":{\"achievement_\xff\xfe\":{\"percent\":100}}}"},
        {"5 MB", R"({"achievements":{},"pad":")" + std::string(5u << 20, 'x') + R"("})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        account.reset();
        // Emptied after the account is gone, so nothing it writes on the way out remains, and kept
        // files of the previous case cannot spoil the count of one.
        for (const auto& f : fs::directory_iterator(tmp.path()))
            fs::remove_all(f.path());
        write(store, c.bytes);
        signIn();
        EXPECT_TRUE(account->view().achievements.empty());
        EXPECT_TRUE(account->view().leaderboards.empty());
        const std::vector<std::string> kept = named("", store + ".corrupt-20240601-12");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(read(kept[0]), c.bytes) << "kept as it was";
        // The space after the name rules out a match on the kept file, whose path starts with the
        // same text.
        EXPECT_TRUE(logged(platform::LogLevel::Warning, tmp.file(store) + " "))
            << "the warning names the file";
        EXPECT_TRUE(logged(platform::LogLevel::Warning, kept[0]));

        account->reportScore("leaderboard_stage", 3, nullptr);
        advance(0.02);
        account->flush();
        EXPECT_EQ(stored()["leaderboards"]["leaderboard_stage"], 3) << "the fresh account is written";
        EXPECT_EQ(read(kept[0]), c.bytes) << "and the kept file is never written over";
    }
}

TEST_F(AccountFile, AReadableFileLoadsWithItsValuesBroughtIntoRange) {
    account.reset();
    // Values out of range are not damage: percent 150 becomes 100 and steps -3 become 0. The
    // missing percent of b and the unknown key are accepted, and no file is set aside.
    write(
        LocalGameServicesClient::storeFile,
        R"({"achievements":{"a":{"percent":150,"steps":-3},"b":{"steps":4}},"leaderboards":{"l":7},"other":1})");
    signIn();
    const auto view = account->view();
    EXPECT_EQ(view.achievements.at("a").percent, 100.0);
    EXPECT_EQ(view.achievements.at("a").steps, 0);
    EXPECT_EQ(view.achievements.at("b").steps, 4);
    EXPECT_EQ(view.leaderboards.at("l"), 7);
    EXPECT_TRUE(named("", std::string(LocalGameServicesClient::storeFile) + ".corrupt").empty());
}

TEST_F(AccountFile, ARunOfFailedWritesIsLoggedOnceAndCountedWhenTheDiskIsBack) {
    const std::string blocker = tmp.file(std::string(LocalGameServicesClient::storeFile) + ".tmp");
    fs::create_directory(blocker);
    for (int kill = 1; kill <= 50; ++kill) {
        account->reportScore("leaderboard_stage", kill, nullptr);
        advance(0.02);
        account->flush();
    }
    // Of 50 failures the first is logged and 49 are only counted. The next write that succeeds
    // logs that count, which makes two errors in all.
    EXPECT_EQ(errorsLogged(), 1);
    fs::remove(blocker);
    account->reportScore("leaderboard_stage", 51, nullptr);
    advance(0.02);
    account->flush();
    EXPECT_EQ(errorsLogged(), 2);
    EXPECT_TRUE(logged(platform::LogLevel::Error, "game services failed 49 more time(s) the same way: "));
    EXPECT_EQ(stored()["leaderboards"]["leaderboard_stage"], 51);

    // A quit while the disk still refuses counts the run too.
    fs::create_directory(blocker);
    // The successful write ended the first run, so counting starts again: one of these three
    // failures is logged and destroying the account reports the other 2.
    for (int kill = 52; kill <= 54; ++kill) {
        account->reportScore("leaderboard_stage", kill, nullptr);
        advance(0.02);
        account->flush();
    }
    account.reset();
    EXPECT_TRUE(logged(platform::LogLevel::Error, "game services failed 2 more time(s) the same way: "));
}

TEST_F(AccountFile, ASavedGameThatIsNotTheCopyLastWrittenIsKeptBeforeACommitReplacesIt) {
    const std::string bin = std::string(LocalGameServicesClient::savedGamesFolder) + "/tessarine.bin";
    auto keptCopies = [&] {
        return named(LocalGameServicesClient::savedGamesFolder, "tessarine.bin.corrupt-");
    };

    // The account's own copies replace one another without a kept copy, across starts too.
    ASSERT_EQ(commit("tessarine", "first backup"), Status::Success);
    ASSERT_EQ(commit("tessarine", "second backup"), Status::Success);
    // What the account knows of its last copy travels in the store file, which is how the next
    // start recognises the backup as its own.
    account->flush();
    signIn();
    ASSERT_EQ(commit("tessarine", "third backup"), Status::Success);
    EXPECT_EQ(read(bin), "third backup");
    EXPECT_TRUE(keptCopies().empty());

    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each entry replaces the file behind the account's back: 9 of its 12 bytes, other content,
    // and one byte more than the size limit.
    for (const Case& c :
         std::vector<Case>{{"cut short", "third bac"},
                           {"written over by something else", "\x01\x02 other bytes"},
                           {"larger than a saved game may be",
                            std::string(LocalGameServicesClient::maxSavedGameBytes + 1, 'z')}}) {
        SCOPED_TRACE(c.what);
        for (const std::string& f : keptCopies())
            fs::remove(f);
        write(bin, c.bytes);
        ASSERT_EQ(commit("tessarine", "next backup"), Status::Success);
        EXPECT_EQ(read(bin), "next backup");
        const std::vector<std::string> kept = keptCopies();
        ASSERT_EQ(kept.size(), 1u);
        // Compared inside EXPECT_TRUE so that a mismatch does not print the whole oversized
        // content. The read is given the expected size as its limit.
        EXPECT_TRUE(fs::file_size(kept[0]) == c.bytes.size() &&
                    platform::FileStore(tmp.path()).readAll(kept[0], c.bytes.size()) == c.bytes);
        EXPECT_TRUE(logged(platform::LogLevel::Warning, tmp.file(bin) + " is not the copy"));
        // Also puts the file back to the text that the next case, and the fresh account below,
        // start from.
        ASSERT_EQ(commit("tessarine", "third backup"), Status::Success);
        EXPECT_EQ(keptCopies().size(), 1u) << "its own copy is replaced without one";
    }

    // A fresh account (its file lost) keeps what it finds there before its first commit.
    account.reset();
    // Deleted after the account is gone, since quitting can write it again. Without it the new
    // account cannot tell that the copy is its own, though the bytes are untouched.
    fs::remove(tmp.file(LocalGameServicesClient::storeFile));
    signIn();
    for (const std::string& f : keptCopies())
        fs::remove(f);
    ASSERT_EQ(commit("tessarine", "fresh backup"), Status::Success);
    ASSERT_EQ(keptCopies().size(), 1u);
    EXPECT_EQ(read(keptCopies()[0]), "third backup");
}
