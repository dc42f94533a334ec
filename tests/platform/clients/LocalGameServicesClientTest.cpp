#include <gtest/gtest.h>

#include <filesystem>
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
        runtime = std::make_unique<platform::Runtime>(o);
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
    nlohmann::json stored() const {
        auto text = platform::FileStore(tmp.path()).readAll(LocalGameServicesClient::storeFile);
        return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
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
