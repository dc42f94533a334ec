// The game as a player starts it: a first headless run creates and saves the record, a second one
// loads it unchanged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, which the caller has to check for. Binary
// mode keeps the bytes exact for the comparisons between runs.
std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Both runs get the same clock, since their saves are compared byte for byte. Standard error
// becomes the log file, and the result is 0 when the game exits normally with code 0.
int runGame(const fs::path& data, const fs::path& output) {
    std::string command = std::string("'") + TESSARINE_BINARY + "' --headless --seconds 2 --data-dir '" +
                          data.string() + "' --clock '2026-12-29 10:00:00' >/dev/null 2>'" + output.string() +
                          "'";
    return std::system(command.c_str());
}

} // namespace

TEST(StartUp, FirstRunCreatesTheRecordAndSecondRunLoadsItUnchanged) {
    const fs::path base = fs::temp_directory_path() / ("tessarine-startup-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would make the first run load an old
    // record.
    fs::remove_all(base);
    // Only base is created: the shell needs it for the logs, while the data folder is left to the
    // game.
    fs::create_directories(base);
    const fs::path data = base / "D";

    ASSERT_EQ(runGame(data, base / "first.log"), 0);
    const std::string first = readFile(data / "PlayerVN_1.json");
    ASSERT_FALSE(first.empty());
    // The ordered variant keeps the keys as written in the file; the plain json type would sort
    // them and make the first and last key checks meaningless.
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(first);
    EXPECT_EQ(doc.begin().key(), "ArrayObjectSaved");
    EXPECT_EQ((--doc.end()).key(), "quickRebirthTicket");
    EXPECT_EQ(doc["playerGold"].dump(), "{\"_Value\":5,\"_ZeroCount\":0}");
    EXPECT_EQ(doc["playerCurrentStage"], 1);
    EXPECT_EQ(doc["playerCurrentMiniStage"], 1);
    ASSERT_EQ(doc["ArrayAchievement"].size(), 93u);
    for (const auto& a : doc["ArrayAchievement"])
        EXPECT_EQ(a["cleared"], false);
    EXPECT_EQ(doc["ArrayObjectSaved"].dump(), "[{\"index\":\"newac\",\"dataFloat\":1}]");
    EXPECT_EQ(doc["arrayStringMedalTeam"].dump(), "[\"open\",\"locked\",\"locked\",\"locked\"]");
    EXPECT_EQ(first.find("null"), std::string::npos);
    std::string log = readFile(base / "first.log");
    EXPECT_NE(log.find("playerdatabase ctr"), std::string::npos);
    EXPECT_NE(log.find("savegame successful"), std::string::npos);

    ASSERT_EQ(runGame(data, base / "second.log"), 0);
    log = readFile(base / "second.log");
    EXPECT_NE(log.find("LoadGame successful filePath2"), std::string::npos);
    // The first run logged this line when it created the record, so its absence shows that the
    // second run did not.
    EXPECT_EQ(log.find("playerdatabase ctr"), std::string::npos);
    EXPECT_EQ(readFile(data / "PlayerVN_1.json"), first);
    EXPECT_EQ(readFile(data / "PlayerVN_1.json.bak"), first);

    // With an error code, a failed cleanup does not throw and fail the test.
    std::error_code ec;
    fs::remove_all(base, ec);
}
