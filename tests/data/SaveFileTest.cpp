/*
 * Checks how saves travel to and from the disk: which file SaveGame writes, what it keeps, and
 * which file LoadGame picks when some are missing or damaged. The SaveFolder fixture gives each
 * test a new temporary folder and a runtime working in it. Tests put file contents there directly,
 * call SaveLoad, then compare the bytes on disk and the captured log lines. The diamond count
 * marks which save is which, so a loaded number names the file it came from. Failing writes are
 * simulated through a switch on the runtime's files, or with a folder made read-only.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

// A runtime on a fresh data folder "<tmp>/data", so the legacy save sits at "<tmp>/dataPlayerVN_1".
class SaveFolder : public ::testing::Test {
  protected:
    // The order of these members matters: each path is built from the one above it, and since
    // members are destroyed in reverse, the temporary folder goes last.
    TempDir folder;
    fs::path base{folder.path()};
    fs::path data{base / "data"};
    std::unique_ptr<platform::Runtime> runtime;

    // The data folder is made before the runtime that is given its path.
    void SetUp() override {
        fs::create_directories(data);
        runtime =
            std::make_unique<platform::Runtime>(quietRuntimeOptions(data.string(), "2026-12-29 10:20:30"));
    }
    // Ends the runtime while its folder still exists; the folder itself goes when the fixture is
    // destroyed.
    void TearDown() override { runtime.reset(); }

    fs::path file(const std::string& name) const { return data / name; }
    fs::path legacy() const { return base / "dataPlayerVN_1"; }

    // Binary mode keeps the bytes as given, zero bytes included. The stream closes on return, so
    // the file is complete before the next step reads it.
    static void write(const fs::path& p, const std::string& text) {
        std::ofstream f(p, std::ios::binary);
        f << text;
    }
    // A file that cannot be opened gives an empty text, so a comparison with an expected save
    // still fails instead of throwing.
    static std::string read(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    // Files of the data folder whose name starts with prefix, except the log.
    std::vector<std::string> filesStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(data)) {
            std::string n = e.path().filename().string();
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (n.rfind(prefix, 0) == 0) out.push_back(n);
        }
        // Directory iteration has no fixed order; sorting lets tests compare with a written-out
        // list.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Finds part of a line at the given level, or at whatever level when none is given.
    bool logged(const std::string& part, std::optional<platform::LogLevel> level = std::nullopt) const {
        for (const auto& l : platform::Log::lines())
            if (l.text.find(part) != std::string::npos && (!level || l.level == *level)) return true;
        return false;
    }
    // Compares whole lines, so a message with extra text after it is not counted.
    int countLogged(const std::string& exact) const {
        int n = 0;
        for (const auto& l : platform::Log::lines())
            n += l.text == exact;
        return n;
    }

    // The diamonds are set after the fix-ups and are the one difference between two new games made
    // here.
    static PlayerDatabase newGame(int diamonds = 0) {
        PlayerDatabase p;
        p.ctr();
        p.ResetTemporaryVariables();
        p.playerDiamond = diamonds;
        return p;
    }
    // The expected content of a file saved from newGame with the same count. File checks compare
    // with it byte for byte.
    static std::string saveText(int diamonds) { return SaveLoad::ToJson(newGame(diamonds)); }
};

} // namespace

TEST_F(SaveFolder, NoSaveMeansNoRecordAndNothingWritten) {
    EXPECT_EQ(SaveLoad::LoadGame("PlayerVN_1"), nullptr);
    EXPECT_TRUE(filesStartingWith("PlayerVN").empty());
}

// The first save has nothing to keep, so no backup appears. The second moves save 1 into the
// backup and leaves save 2 as the current file, with no temporary file left in the folder.
TEST_F(SaveFolder, SaveWritesTheFileAndKeepsThePreviousAsBackup) {
    ASSERT_TRUE(SaveLoad::SaveGame(newGame(1), "PlayerVN_1"));
    EXPECT_EQ(read(file("PlayerVN_1.json")), saveText(1));
    EXPECT_FALSE(fs::exists(file("PlayerVN_1.json.bak")));
    ASSERT_TRUE(SaveLoad::SaveGame(newGame(2), "PlayerVN_1"));
    EXPECT_EQ(read(file("PlayerVN_1.json")), saveText(2));
    EXPECT_EQ(read(file("PlayerVN_1.json.bak")), saveText(1));
    EXPECT_EQ(countLogged("savegame successful"), 2);
    EXPECT_EQ(filesStartingWith("PlayerVN_1"),
              (std::vector<std::string>{"PlayerVN_1.json", "PlayerVN_1.json.bak"}));

    auto loaded = SaveLoad::LoadGame("PlayerVN_1");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->playerDiamond, 2);
    EXPECT_TRUE(logged("LoadGame successful filePath2"));
}

TEST_F(SaveFolder, FailedSaveKeepsTheOldFileAndSaysSo) {
    ASSERT_TRUE(SaveLoad::SaveGame(newGame(1), "PlayerVN_1"));
    // From here on writes fail until the switch is turned off again.
    runtime->files().setWriteFailureForTesting(true);
    EXPECT_FALSE(SaveLoad::SaveGame(newGame(2), "PlayerVN_1"));
    runtime->files().setWriteFailureForTesting(false);
    EXPECT_EQ(read(file("PlayerVN_1.json")), saveText(1));
    // Still one, from the first save: a failed save must not report success.
    EXPECT_EQ(countLogged("savegame successful"), 1);
    EXPECT_TRUE(logged("savegame failed", platform::LogLevel::Error));
    EXPECT_FALSE(fs::exists(file("PlayerVN_1.json.tmp")));
}

TEST_F(SaveFolder, FailedSavesLeaveTheSaveAndItsBackupAsTheyWereAndAreLoggedOnceWithACount) {
    ASSERT_TRUE(SaveLoad::SaveGame(newGame(1), "PlayerVN_1"));
    ASSERT_TRUE(SaveLoad::SaveGame(newGame(2), "PlayerVN_1"));
    runtime->files().setWriteFailureForTesting(true); // a full disk
    // Five failures in a row, with diamonds 10 to 14, so a leftover from one of them would differ
    // from the texts expected below.
    for (int k = 0; k < 5; ++k)
        EXPECT_FALSE(SaveLoad::SaveGame(newGame(10 + k), "PlayerVN_1"));
    EXPECT_EQ(read(file("PlayerVN_1.json")), saveText(2));
    EXPECT_EQ(read(file("PlayerVN_1.json.bak")), saveText(1));
    EXPECT_EQ(filesStartingWith("PlayerVN_1"),
              (std::vector<std::string>{"PlayerVN_1.json", "PlayerVN_1.json.bak"}));
    int failures = 0;
    for (const auto& l : platform::Log::lines())
        failures += l.text.rfind("savegame failed", 0) == 0;
    EXPECT_EQ(failures, 1) << "the same failure again is counted, not logged";

    runtime->files().setWriteFailureForTesting(false); // room again: saving resumes
    ASSERT_TRUE(SaveLoad::SaveGame(newGame(3), "PlayerVN_1"));
    // Of the five failures the first was logged and four were only counted. The count comes out
    // once a save works again.
    EXPECT_TRUE(logged("savegame failed 4 more time(s) the same way", platform::LogLevel::Error));
    EXPECT_EQ(read(file("PlayerVN_1.json")), saveText(3));
    // The backup is save 2, the last one that succeeded; the failed attempts did not use up the
    // backup slot.
    EXPECT_EQ(read(file("PlayerVN_1.json.bak")), saveText(2));
}

TEST_F(SaveFolder, ADeletedDataFolderIsMadeAgainWithItsLog) {
    ASSERT_TRUE(SaveLoad::SaveGame(newGame(1), "PlayerVN_1"));
    // Removes the folder under a running runtime, its log file included.
    fs::remove_all(data);
    ASSERT_TRUE(SaveLoad::SaveGame(newGame(2), "PlayerVN_1"));
    EXPECT_EQ(read(file("PlayerVN_1.json")), saveText(2));
    EXPECT_TRUE(logged("was missing; created it again", platform::LogLevel::Warning));
    // Read from the disk and not from the captured lines, because the point is that logging to the
    // file goes on in the new folder.
    const std::string log = read(file("tessarine.log"));
    EXPECT_NE(log.find("[info] savegame successful"), std::string::npos) << "the log file is back too";
}

namespace {

// Reads the folder's flags, changes the one bit and writes the rest back as they were. Gives false
// when the folder cannot be opened or the file system does not support the flags. The descriptor
// is closed on both outcomes of the flag calls.
bool setImmutable(const fs::path& folder, bool on) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// The superuser writes through permissions; for it the folder is made immutable instead, where the
// file system allows that. False when neither holds.
bool makeReadOnly(const fs::path& folder, bool readOnly) {
    // When undoing, the immutable flag goes first, since the permissions of an immutable folder
    // cannot be changed. Its result is ignored because the flag may not have been set at all.
    if (!readOnly) {
        setImmutable(folder, false);
        fs::permissions(folder, fs::perms::owner_all);
        return true;
    }
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // The access check tells whether the permissions bind this user; only if they do not is the
    // immutable flag tried.
    return ::access(folder.c_str(), W_OK) != 0 || setImmutable(folder, true);
}

} // namespace

TEST_F(SaveFolder, AReadOnlyFolderFailsTheSaveAndLeavesBothFiles) {
    ASSERT_TRUE(SaveLoad::SaveGame(newGame(1), "PlayerVN_1"));
    ASSERT_TRUE(SaveLoad::SaveGame(newGame(2), "PlayerVN_1"));
    const bool enforced = makeReadOnly(data, true);
    // The result is stored and the folder made writable again before anything is checked. A skip
    // or failed assertion would leave the function first, and the temporary folder could then not
    // be removed.
    const bool saved = SaveLoad::SaveGame(newGame(3), "PlayerVN_1");
    makeReadOnly(data, false);
    if (!enforced) GTEST_SKIP() << "this file system lets this user write into any folder";
    EXPECT_FALSE(saved);
    EXPECT_EQ(read(file("PlayerVN_1.json")), saveText(2));
    EXPECT_EQ(read(file("PlayerVN_1.json.bak")), saveText(1));
    EXPECT_TRUE(logged("savegame failed", platform::LogLevel::Error));
}

TEST_F(SaveFolder, BackupIsUsedWhenTheSaveIsMissing) {
    // A save interrupted between keeping the backup and writing the new file leaves only the backup.
    write(file("PlayerVN_1.json.bak"), saveText(7));
    // A cut-off save with a different count: loading 7 and not 8 shows that the temporary file was
    // not used.
    write(file("PlayerVN_1.json.tmp"), saveText(8).substr(0, 100));
    auto loaded = SaveLoad::LoadGame("PlayerVN_1");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->playerDiamond, 7);
    EXPECT_FALSE(fs::exists(file("PlayerVN_1.json.tmp"))) << "stale temporary files are removed at start";
}

// With no backup present, each kind of damage must lead to a null record, one file set aside with
// its bytes unchanged, and log lines that name the file and the new game.
TEST_F(SaveFolder, UnreadableSavesAreMovedAsideNeverOverwritten) {
    const std::string good = saveText(3);
    struct Case {
        const char* what;
        std::string content;
        // Defaults to false, so the rows with plain content can leave it out.
        bool directory = false;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 3)},
        {"zero-filled", std::string(8192, '\0')},
        {"garbage", "PK\x03\x04 this is not a save \xff\xfe\x01"},
        {"not an object", "[{\"playerDiamond\":3}]"},
        {"nested too deep", "{\"ArrayMedal\":" + std::string(5000, '[') + std::string(5000, ']') + "}"},
        {"a directory", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the folder between cases; otherwise files set aside earlier would add to the
        // count of one expected below.
        for (const auto& e : fs::directory_iterator(data))
            fs::remove_all(e.path());
        // Old lines would otherwise satisfy the log checks of this case.
        runtime->log().clearCaptured();
        if (c.directory) {
            // The file inside shows that a folder standing in the save's place is moved whole, not
            // emptied or deleted.
            fs::create_directories(file("PlayerVN_1.json"));
            write(file("PlayerVN_1.json") / "inside", "kept");
        } else {
            write(file("PlayerVN_1.json"), c.content);
        }

        EXPECT_EQ(SaveLoad::LoadGame("PlayerVN_1"), nullptr);
        std::vector<std::string> aside = filesStartingWith("PlayerVN_1.json.corrupt-");
        // Stops here on a wrong count, because aside[0] is used next.
        ASSERT_EQ(aside.size(), 1u);
        if (c.directory)
            EXPECT_EQ(read(file(aside[0]) / "inside"), "kept");
        else
            EXPECT_EQ(read(file(aside[0])), c.content);
        EXPECT_TRUE(logged("kept it as " + file(aside[0]).string(), platform::LogLevel::Error));
        EXPECT_TRUE(logged("starting a new game", platform::LogLevel::Error));

        // The name is free again after the move, so saving must work and must not touch the file
        // set aside.
        ASSERT_TRUE(SaveLoad::SaveGame(newGame(4), "PlayerVN_1"));
        EXPECT_EQ(filesStartingWith("PlayerVN_1.json.corrupt-"), aside) << "the kept file is left alone";
        EXPECT_EQ(read(file("PlayerVN_1.json")), saveText(4));
    }
}

// The broken file is still moved aside, but the backup supplies the record, so no progress beyond
// the last save is lost.
TEST_F(SaveFolder, UnreadableSaveFallsBackToTheBackup) {
    write(file("PlayerVN_1.json"), "{\"playerDiamond\":");
    write(file("PlayerVN_1.json.bak"), saveText(9));
    auto loaded = SaveLoad::LoadGame("PlayerVN_1");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->playerDiamond, 9);
    EXPECT_EQ(filesStartingWith("PlayerVN_1.json.corrupt-").size(), 1u);
    EXPECT_TRUE(logged("loaded the backup", platform::LogLevel::Warning));
}

TEST_F(SaveFolder, OversizedSaveIsRefused) {
    std::string big = saveText(1);
    // Inserted just before the closing brace, so the text stays valid JSON and it is the size that
    // gets it refused.
    big.insert(big.size() - 1, ",\"padding\":\"" + std::string(SaveLoad::maxFileBytes, 'x') + "\"");
    write(file("PlayerVN_1.json"), big);
    EXPECT_EQ(SaveLoad::LoadGame("PlayerVN_1"), nullptr);
    EXPECT_EQ(filesStartingWith("PlayerVN_1.json.corrupt-").size(), 1u);
}

// Damage to single members does not make a save unreadable. It loads with the bad values repaired,
// and the file as it was is kept under another name once the game saves over it.
TEST_F(SaveFolder, RepairedSavesLoadAndKeepTheOriginalAside) {
    const std::string good = saveText(3);
    auto member = [&](const std::string& name, const std::string& raw) {
        // Drops the closing brace and appends a second member of the same name. The later one
        // counts: the new game has 3 diamonds, yet the first case expects 0 from "lots".
        return good.substr(0, good.size() - 1) + ",\"" + name + "\":" + raw + "}";
    };
    struct Case {
        const char* what;
        std::string content;
        std::function<void(const PlayerDatabase&)> check;
    };
    const std::vector<Case> cases = {
        {"wrong types", member("playerDiamond", "\"lots\""), [](auto& r) { EXPECT_EQ(r.playerDiamond, 0); }},
        {"NaN text", member("playerGold", "{\"_Value\":NaN,\"_ZeroCount\":0}"),
         [](auto& r) { EXPECT_EQ(r.playerGold._Value, 5.0); }},
        {"huge exponent", member("playerGold", "{\"_Value\":1,\"_ZeroCount\":99999999999}"),
         [](auto& r) { EXPECT_EQ(r.playerGold._ZeroCount, 0); }},
        {"over-long arrays",
         member("HalloweenVariables", "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22]"),
         [](auto& r) { EXPECT_EQ(r.HalloweenVariables.size(), 20u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(data))
            fs::remove_all(e.path());
        runtime->log().clearCaptured();
        write(file("PlayerVN_1.json"), c.content);
        auto loaded = SaveLoad::LoadGame("PlayerVN_1");
        ASSERT_NE(loaded, nullptr);
        c.check(*loaded);
        EXPECT_TRUE(logged("needed", platform::LogLevel::Warning));
        // A repaired file stays in place on loading; setting aside as corrupt is for files that
        // could not be read at all.
        EXPECT_TRUE(filesStartingWith("PlayerVN_1.json.corrupt-").empty());

        // The first save after a repair is the moment the unrepaired file would be lost, so it is
        // copied then. The second save below must not make another copy of what is by now a clean
        // file.
        ASSERT_TRUE(SaveLoad::SaveGame(*loaded, "PlayerVN_1"));
        std::vector<std::string> kept = filesStartingWith("PlayerVN_1.json.before-repair-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(read(file(kept[0])), c.content);
        ASSERT_TRUE(SaveLoad::SaveGame(*loaded, "PlayerVN_1"));
        EXPECT_EQ(filesStartingWith("PlayerVN_1.json.before-repair-").size(), 1u) << "kept once";
    }
}

TEST_F(SaveFolder, LegacySaveIsReadWhenTheJsonFileIsMissing) {
    write(legacy(), saveText(11));
    auto loaded = SaveLoad::LoadGame("PlayerVN_1");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->playerDiamond, 11);
    EXPECT_TRUE(logged("LoadGame successful filePath"));
    // Needed because "filePath" is also the start of "filePath2": the check above would pass for
    // either source.
    EXPECT_FALSE(logged("LoadGame successful filePath2"));

    // From now on there is a JSON file, which the next load prefers to the legacy one.
    ASSERT_TRUE(SaveLoad::SaveGame(*loaded, "PlayerVN_1"));
    EXPECT_TRUE(fs::exists(file("PlayerVN_1.json")));
    EXPECT_EQ(read(legacy()), saveText(11)) << "the legacy file is never touched";
}

TEST_F(SaveFolder, JsonSaveWinsOverTheLegacyOne) {
    // Both files exist with different counts, so the loaded 12 proves which was read.
    write(legacy(), saveText(11));
    write(file("PlayerVN_1.json"), saveText(12));
    auto loaded = SaveLoad::LoadGame("PlayerVN_1");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->playerDiamond, 12);
}

// Unlike a damaged JSON save, a bad legacy save is not moved aside: it gives no record and stays
// where it is.
TEST_F(SaveFolder, LegacyPathMustBeARegularReadableSave) {
    fs::create_directories(legacy());
    EXPECT_EQ(SaveLoad::LoadGame("PlayerVN_1"), nullptr);
    EXPECT_TRUE(fs::is_directory(legacy()));
    // The folder has to go before a file of the same name can be written.
    fs::remove_all(legacy());

    write(legacy(), "not json");
    EXPECT_EQ(SaveLoad::LoadGame("PlayerVN_1"), nullptr);
    EXPECT_EQ(read(legacy()), "not json") << "left untouched";
    EXPECT_TRUE(logged("Legacy save file", platform::LogLevel::Error));
}

// If the broken file can be neither read nor moved, its name stays blocked. The save below is
// refused even though writing works again by then, so the player's bytes survive.
TEST_F(SaveFolder, UnreadableSaveThatCannotBeMovedIsNeverSavedOver) {
    write(file("PlayerVN_1.json"), "{\"cut");
    runtime->files().setWriteFailureForTesting(true); // renames fail too
    EXPECT_EQ(SaveLoad::LoadGame("PlayerVN_1"), nullptr);
    runtime->files().setWriteFailureForTesting(false);
    EXPECT_TRUE(logged("could not be moved aside", platform::LogLevel::Error));

    EXPECT_FALSE(SaveLoad::SaveGame(newGame(1), "PlayerVN_1"));
    EXPECT_EQ(read(file("PlayerVN_1.json")), "{\"cut");
    EXPECT_EQ(countLogged("savegame successful"), 0);
}
