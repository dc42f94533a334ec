// Another ad network and account plugged in where the program hands the game its clients: the game
// plays a rewarded video and signs in through them, and draws none of the local placeholders.
#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "battle/BossManager.h"
#include "core/Misc.h"
#include "services/AdNetworkManager.h"
#include "services/ServicesFixture.h"

namespace {

// Runs `fn` on a thread of its own, as a network client raises its events.
void onNetworkThread(const std::function<void()>& fn) {
    // Joined before returning, so `fn` has finished when the caller goes on: a test can check its
    // effects at once, though they came from another thread. An exception leaving `fn` would end
    // the whole program.
    std::thread(fn).join();
}

class FakeAdNetwork : public platform::AdClient {
  public:
    // Showing uses the ad up, so `isLoaded` is false until `load` runs again. `show` raises no
    // event: the test raises opening, reward and close itself, to choose their moment and thread.
    struct FakeAd : Ad {
        RewardedAdEvents events;
        bool loaded = false;
        int shown = 0;
        void load() override {
            loaded = true;
            // A handler left empty would throw when called, hence the check.
            if (events.loaded) events.loaded();
        }
        bool isLoaded() const override { return loaded; }
        void show() override {
            loaded = false;
            ++shown;
        }
    };
    struct FakeBanner : Banner {
        void load(const std::vector<std::string>&) override {}
        void show() override {}
        void hide() override {}
        void setEvents(BannerEvents) override {}
    };

    // Guards the two lists below: the callback of `initialize` runs on another thread, and an ad
    // may be asked for from there.
    std::mutex mutex;
    std::vector<std::shared_ptr<FakeAd>> rewarded; // every rewarded ad asked for, in order
    std::vector<std::string> units;

    void initialize(std::function<void()> done) override { onNetworkThread(done); }
    std::shared_ptr<Ad> createRewardedAd(const std::string& unitId, RewardedAdEvents events) override {
        auto ad = std::make_shared<FakeAd>();
        ad->events = std::move(events);
        std::lock_guard lock(mutex);
        units.push_back(unitId);
        // Shared with the caller, so the test can raise events on an ad and count its showings.
        rewarded.push_back(ad);
        return ad;
    }
    std::shared_ptr<Ad> createInterstitial(const std::string&, InterstitialEvents) override {
        return nullptr;
    }
    std::shared_ptr<Banner> createBanner(const std::string&) override {
        return std::make_shared<FakeBanner>();
    }
    void poll(double) override {}

    // Null until the first rewarded ad is asked for. The pointer is copied under the lock, so the
    // ad stays alive and the same one when later ads join the list.
    std::shared_ptr<FakeAd> last() {
        std::lock_guard lock(mutex);
        return rewarded.empty() ? nullptr : rewarded.back();
    }
};

class FakeAccount : public platform::GameServicesClient {
  public:
    // Kept rather than answered, so that a test decides when the sign-in ends and how.
    std::vector<Done> signIns; // waiting for the service's answer
    std::vector<std::string> unlocked;
    // Atomic because `answerSignIns` sets it on a network thread while the game may be asking
    // `isAuthenticated` on its own.
    std::atomic<bool> signedIn{false};
    bool openFails = false; // opening a saved game throws, as a broken client might

    void initialize(bool) override {}
    void authenticate(Done done) override { signIns.push_back(std::move(done)); }
    bool isAuthenticated() const override { return signedIn; }
    void reportProgress(const std::string& id, double percent, Done done) override {
        // A report of 50 is answered with success but leaves no entry here; 100 does.
        if (percent >= 100) unlocked.push_back(id);
        // Capturing `done` by reference holds because the thread is joined before this method
        // returns.
        onNetworkThread([&] { done(true); });
    }
    void incrementAchievement(const std::string&, int, Done done) override {
        onNetworkThread([&] { done(true); });
    }
    void reportScore(const std::string&, int64_t, Done done) override {
        onNetworkThread([&] { done(true); });
    }
    void showAchievementsUI() override {}
    void showLeaderboardUI() override {}
    void openSavedGame(const std::string&, DataSource, ConflictPolicy, Opened done) override {
        // Thrown straight at the caller, before any callback: `done` is never called in this case.
        if (openFails) throw std::runtime_error("saved games are unavailable");
        onNetworkThread([&] { done(SavedGameStatus::TimeoutError, nullptr); });
    }
    void readSavedGame(std::shared_ptr<SavedGame>, Read done) override {
        onNetworkThread([&] { done(SavedGameStatus::TimeoutError, {}); });
    }
    void commitSavedGame(std::shared_ptr<SavedGame>, std::vector<uint8_t>, MetadataUpdate,
                         Opened done) override {
        onNetworkThread([&] { done(SavedGameStatus::TimeoutError, nullptr); });
    }
    void poll(double) override {}

    // The service answers every sign-in waiting.
    void answerSignIns(bool ok) {
        std::vector<Done> waiting;
        // Emptied before the callbacks run, so one that asks to sign in again is queued for the
        // next answer and does not grow the list being walked.
        waiting.swap(signIns);
        onNetworkThread([&] {
            // Set ahead of the callbacks, so one that asks `isAuthenticated` already gets true. A
            // refusal leaves the flag as it was.
            if (ok) signedIn = true;
            for (auto& done : waiting)
                done(ok);
        });
    }
};

class ClientSeam : public ServicesFixture {
  protected:
    std::shared_ptr<FakeAdNetwork> network = std::make_shared<FakeAdNetwork>();
    std::shared_ptr<FakeAccount> account = std::make_shared<FakeAccount>();

    void SetUp() override {
        // Each call hands out the same two fakes the fixture holds, which is how a test sees what
        // the game asked of them.
        clients = [this] {
            platform::ServiceClients c;
            c.ads = network;
            c.games = account;
            return c;
        };
    }
};

TEST_F(ClientSeam, AnotherNetworkPlaysARewardedVideoAndAnotherAccountSignsIn) {
    boot([](PlayerDatabase& r) { r.playerCurrentStage = 20; });
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->adScreen(), nullptr);
    EXPECT_EQ(manager()->accountScreen(), nullptr);
    g->step(2);

    // The rewarded video.
    ASSERT_NE(network->last(), nullptr) << "the provider asked the network for an ad once it was initialised";
    EXPECT_EQ(network->units.front(), AdNetworkManager::rewardedUnitId);
    ASSERT_TRUE(manager()->isRewardAdsAvailable());
    engine->ButtonClick("ButtonWatchGoldAds");
    // Held from before the close, since `last` gives the following ad afterwards; the comparison
    // below needs the one that was played.
    std::shared_ptr<FakeAdNetwork::FakeAd> ad = network->last();
    EXPECT_EQ(ad->shown, 1);
    EXPECT_FALSE(g->find("AdVideo")) << "a network with its own player gets no placeholder drawn";
    // The thread has ended by the next check, so a reward written directly by the event would
    // already show there. Zero proves that it waits for the game's own step.
    onNetworkThread([&] {
        ad->events.opening();
        ad->events.earnedReward();
        ad->events.closed();
    });
    EXPECT_EQ(pdb->ads_double_gold, 0) << "paid on the game thread";
    g->step(2);
    // The field holds the time of the reward in seconds; the tolerance of 1 allows for the clock
    // moving on between the two readings.
    EXPECT_NEAR(pdb->ads_double_gold, Misc::GetCurrentSeconds(), 1);
    EXPECT_EQ(watchedVideos(), 1);
    EXPECT_TRUE(g->logContains("HandleRewardedAdClosed event received"));
    EXPECT_NE(network->last(), ad) << "the next ad is asked for when one closes";
    EXPECT_TRUE(manager()->isRewardAdsAvailable());

    // The sign-in, asked for at start and again when the game scene started.
    EXPECT_FALSE(manager()->isPlayerHasLogin());
    ASSERT_FALSE(account->signIns.empty());
    account->answerSignIns(true);
    g->step(2);
    EXPECT_TRUE(g->logContains("Success Login Game Services"));
    EXPECT_EQ(platform::Settings::getInt("HasLogin"), 1);
    EXPECT_TRUE(manager()->isPlayerHasLogin());
    manager()->achievementUnlock("achievement_first_blood");
    g->step(2);
    // The whole list is compared, so a second report of the same unlock would fail too.
    EXPECT_EQ(account->unlocked, std::vector<std::string>{"achievement_first_blood"});
    EXPECT_TRUE(g->logContains("achievement unlock successs achievement_first_blood"));
    EXPECT_FALSE(g->dataFileExists("gameservices.json")) << "the local account is not in play";
}

TEST_F(ClientSeam, ARestoreThatFailsAtTheFirstSignInIsLoggedAndTheNewGameGoesOn) {
    account->openFails = true;
    GameHarnessOptions options;
    options.clients = clients;
    g = std::make_unique<GameHarness>(options); // no save file: a new game that restores at sign-in
    g->boot();
    // Success starts the restore, whose opening of the saved game throws. The game has to catch
    // that and log its text.
    account->answerSignIns(true);
    g->step(2);
    EXPECT_TRUE(g->logContains("---- load from cloud -----"));
    EXPECT_TRUE(g->logContains("Cloud restore failed: saved games are unavailable"));
    g->runSeconds(1);
    ASSERT_NE(BossManager::sharedBossManager.get(), nullptr);
    // Stage 1 is the new game's own, so the failed restore left its record in play.
    EXPECT_EQ(BossManager::sharedBossManager->playerDatabase->playerCurrentStage, 1);
    EXPECT_FALSE(BossManager::sharedBossManager->isNewGame) << "restored at most once";
}

} // namespace
