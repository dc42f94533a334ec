/*
 * Follows a reward video from the request to the payout. Showing a video stores a tag in
 * activeRewardAds; when the video reaches its end, funcAdsReward() queues the reward, and a
 * following game step pays what the tag stands for, counts the video, saves and clears the tag.
 * Closing is a separate event that pays nothing itself. The tests drive this from shop buttons,
 * popups or direct calls, then compare the player's data and the log with what is expected.
 */
#include <gtest/gtest.h>

#include "core/Misc.h"
#include "services/AdNetworkManager.h"
#include "services/ServicesFixture.h"
#include "ui/PopupDailyGift.h"
#include "ui/PopupSteps.h"
#include "ui/PopupMedalSquad.h"
#include "ui/PopupOfflineIncome.h"
#include "ui/PopupReorder.h"
#include "ui/PrefabMedalSquad.h"

namespace {

TEST_F(ServicesFixture, ShopVideosPlayThePlaceholderThenPayTheirReward) {
    struct Case {
        const char* command;
        const char* tag;
    } cases[] = {{"ButtonWatchAtkAds", "ATKAds"},
                 {"ButtonWatchGoldAds", "GoldAds"},
                 {"ButtonWatchDiamond", "DiamondAds"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // A new start for each case resets the counters, so the checks for exactly one video and
        // for no running boost hold each time.
        bootWithAd();
        const double_vintrel damage = pdb->getPlayerDamage();
        const int diamonds = pdb->playerDiamond;
        engine->ButtonClick(c.command);
        EXPECT_EQ(manager()->activeRewardAds, c.tag);
        EXPECT_FALSE(manager()->isRewardAdsAvailable()) << "the ad is used up while it plays";
        EXPECT_EQ(pdb->ads_double_attack, 0) << "nothing before the end";
        watch();
        // Read after the video; the tolerance of 1 covers a second that ticks over between the
        // payout and this line.
        const int now = Misc::GetCurrentSeconds();
        EXPECT_EQ(manager()->activeRewardAds, "");
        EXPECT_EQ(watchedVideos(), 1);
        EXPECT_TRUE(g->logContains("funcAdsReward"));
        EXPECT_TRUE(g->logContains("HandleRewardedAdClosed event received"));
        if (std::string(c.tag) == "ATKAds") {
            EXPECT_NEAR(pdb->ads_double_attack, now, 1);
            EXPECT_TRUE(pdb->GetIsAttackAdsActive());
            // A ratio makes the check independent of the squad's starting damage.
            EXPECT_NEAR(real(pdb->getPlayerDamage()) / real(damage), 2.0, 1e-6)
                << "the squad's damage doubles";
        } else if (std::string(c.tag) == "GoldAds") {
            EXPECT_NEAR(pdb->ads_double_gold, now, 1);
            EXPECT_TRUE(pdb->GetIsGoldAdsActive());
        } else {
            EXPECT_EQ(pdb->playerDiamond, diamonds + 20);
            EXPECT_NEAR(pdb->shopCooldownWatchVideo, now, 1);
        }
        EXPECT_TRUE(runUntil([&] { return manager()->isRewardAdsAvailable(); }, 3))
            << "the next ad is loaded";
    }
}

TEST_F(ServicesFixture, PopupVideosPayTheirPopups) {
    // The daily offer pays its gift through its popup.
    bootWithAd();
    PopupDailyGift* daily = PopupDailyGift::sharedPopupDailyGift.get();
    ASSERT_NE(daily, nullptr);
    daily->ShowPopup();
    const int diamonds = pdb->playerDiamond;
    manager()->ShowRewardAds("DailyOffer");
    watch();
    EXPECT_GT(pdb->playerDiamond, diamonds);
    EXPECT_EQ(watchedVideos(), 1);

    // The doubled offline income pays the popup's current amount once more.
    bootWithAd();
    PopupOfflineIncome* offline = engine->popupOfflineIncome.get();
    ASSERT_NE(offline, nullptr);
    // The second argument is the amount the video pays again. Gold is read after the popup opens,
    // so the difference of 1000 belongs to the video alone.
    offline->ShowPopup(90, double_vintrel(1000.0), "");
    const double_vintrel gold = pdb->playerGold;
    manager()->ShowRewardAds("DoubleOfflineIncome");
    watch();
    EXPECT_NEAR(real(pdb->playerGold) - real(gold), 1000.0, 1e-6);

    // The side-job skip with its row gone is skipped and logged, but still counted and saved.
    bootWithAd();
    manager()->ShowRewardAds("SkipSideJob");
    watch();
    EXPECT_TRUE(g->logContains("Reward SkipSideJob skipped: no side-job row"));
    EXPECT_EQ(pdb->cooldownRefreshJobWatchAds, 0);
    EXPECT_EQ(watchedVideos(), 1);
}

TEST_F(ServicesFixture, TheTeamVideoUnlocksTheRowThatAskedForIt) {
    bootWithAd();
    PopupMedalSquad* squad = engine->popupReorder->popupMedalSquad.get();
    ASSERT_NE(squad, nullptr);
    engine->popupReorder->ShowPopup();
    squad->ShowPopup();
    PrefabMedalSquad* row = squad->arrPrefabMedalSquad.at(2).get();
    ASSERT_TRUE(row->locked());
    // The click makes this row the one waiting for the reward; index 1 is checked as well to show
    // that the payout goes by row and not by order.
    row->ButtonClick(row->gameObject()->name);
    watch();
    EXPECT_EQ(pdb->arrayStringMedalTeam[2], "open");
    EXPECT_EQ(pdb->arrayStringMedalTeam[1], "locked") << "only the row that asked";
    EXPECT_FALSE(row->locked());
    EXPECT_EQ(watchedVideos(), 1);

    // A second reward with no row waiting unlocks nothing but is still counted.
    ASSERT_TRUE(runUntil([&] { return manager()->isRewardAdsAvailable(); }, 5));
    manager()->ShowRewardAds("Unlock Medal Team");
    watch();
    EXPECT_EQ(pdb->arrayStringMedalTeam[1], "locked");
    EXPECT_TRUE(g->logContains("Reward Unlock Medal Team skipped: no saved-team row"));
    EXPECT_EQ(watchedVideos(), 2);
}

TEST_F(ServicesFixture, AnAdClosedBeforeItsEndPaysNothing) {
    bootWithAd();
    engine->ButtonClick("ButtonWatchAtkAds");
    // Stops the video early. The close event is logged all the same, so it cannot be what triggers
    // the payout.
    watch(1.0);
    EXPECT_EQ(pdb->ads_double_attack, 0);
    EXPECT_EQ(watchedVideos(), 0);
    EXPECT_FALSE(g->logContains("funcAdsReward"));
    EXPECT_TRUE(g->logContains("HandleRewardedAdClosed event received"));
}

// However many popups a long session has opened, the video plays over the popup that asked for it and
// its close button takes the player's tap.
TEST_F(ServicesFixture, TheVideoStaysOverPopupsAfterAThousandOpenings) {
    bootWithAd();
    PopupDailyGift* daily = PopupDailyGift::sharedPopupDailyGift.get();
    ASSERT_NE(daily, nullptr);
    for (int i = 0; i < 1200; ++i)
        PopupSteps::BringToFront(daily->gameObject());
    daily->ShowPopup();
    manager()->ShowRewardAds("DailyOffer");
    // Cleared here so that the checks below see only what happens while this video plays and is
    // closed.
    g->clearLog();
    watch(1.0);
    EXPECT_FALSE(g->logContains("tap ButtonCloseAd was taken by"));
    EXPECT_TRUE(g->logContains("HandleRewardedAdClosed event received"));
}

TEST_F(ServicesFixture, EarnedRewardsPayThePendingTagOnceOnTheNextFrame) {
    bootWithAd();
    // The empty tag pays and counts nothing. SomethingElse pays 20 diamonds just as DiamondAds
    // does, and its second event finds the tag already cleared, so the payout stays at 20 and the
    // count at 1.
    struct Case {
        std::string tag;
        int events;
        int diamonds; // paid
        int counted;
    } cases[] = {{"", 1, 0, 0}, {"SomethingElse", 2, 20, 1}, {"DiamondAds", 1, 20, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const int diamonds = pdb->playerDiamond;
        const int counted = watchedVideos();
        g->clearLog();
        manager()->activeRewardAds = c.tag;
        for (int i = 0; i < c.events; ++i)
            manager()->funcAdsReward();
        EXPECT_EQ(pdb->playerDiamond, diamonds) << "granted on the game thread's next step";
        g->step(2);
        EXPECT_EQ(pdb->playerDiamond, diamonds + c.diamonds);
        EXPECT_EQ(watchedVideos(), counted + c.counted);
        EXPECT_EQ(g->logCount("SaveGame = PlayerVN_1"), c.counted) << "saved only for a tag";
        EXPECT_EQ(manager()->activeRewardAds, "");
    }
}

TEST_F(ServicesFixture, WithoutAnAdNothingPlaysAndTheTagIsDropped) {
    g = std::make_unique<GameHarness>();
    // Settings and save are written before boot(), so they are in place when the game starts and
    // asks for its first ad.
    g->writeDataFile("settings.json", R"({"LocalAdNetworkNoFill":1})");
    PlayerDatabase record;
    record.ctr();
    g->writeDataFile("PlayerVN_1.json", SaveLoad::ToJson(record));
    g->boot();
    g->runSeconds(4);
    EXPECT_FALSE(manager()->isRewardAdsAvailable());
    EXPECT_TRUE(g->logContains("HandleRewardedAdFailedToLoad event received with message: No fill"));
    EXPECT_TRUE(g->logContains("There's no reward ads Available"));
    manager()->ShowRewardAds("ATKAds");
    EXPECT_TRUE(g->logContains("ShowRewardAds not found any available Ads"));
    EXPECT_EQ(manager()->activeRewardAds, "") << "a later reward event cannot pay a stale tag";
    const auto lines = g->readDataFile("analytics.jsonl");
    ASSERT_TRUE(lines);
    // The event is matched as text, so the order of the keys and the form 1.0 matter.
    EXPECT_NE(lines->find(R"({"event":"No Reward Ads","value":1.0})"), std::string::npos) << *lines;
    g->runSeconds(3);
    EXPECT_FALSE(manager()->isRewardAdsAvailable()) << "a failed load is not retried";
}

TEST_F(ServicesFixture, TheBannerShowsOnceAndHidesAlways) {
    bootWithAd();
    platform::SceneObject* banner = g->find("AdBanner", true);
    ASSERT_NE(banner, nullptr);
    manager()->ShowBannerAds();
    g->step();
    EXPECT_TRUE(banner->activeSelf());
    // From here one line is expected: the second show is refused and logged, while neither of the
    // two hides adds another.
    g->clearLog();
    manager()->ShowBannerAds();
    EXPECT_EQ(g->logCount("BannerAds not found any available Ads"), 1) << "already showing";
    manager()->HideBannerAds();
    manager()->HideBannerAds();
    EXPECT_EQ(g->logCount("BannerAds not found any available Ads"), 1) << "a hide always succeeds";
    g->step();
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(ServicesFixture, AnInterstitialsClosePaysNoPendingTag) {
    bootWithAd();
    ASSERT_TRUE(runUntil([&] { return g->logContains("HandleAdLoaded event received"); }, 3));
    // A tag is left waiting on purpose: if closing the interstitial reached funcAdsReward(),
    // ATKAds would set ads_double_attack.
    manager()->activeRewardAds = "ATKAds";
    platform::LocalAdClient* client = ads();
    // A second provider on the same client, with its callbacks posted through the manager. Its
    // reward callback is the manager's real one, so a wrong call would pay.
    AdNetworkManager provider(
        *client, [this](std::function<void()> fn) { manager()->post(std::move(fn)); },
        [this] { manager()->funcAdsReward(); });
    provider.Ctr();
    // Showing fails until an interstitial is ready, so the call itself is repeated until it
    // succeeds or the time runs out.
    ASSERT_TRUE(runUntil([&] { return provider.ShowInterstitialAds(); }, 4));
    EXPECT_TRUE(client->view().playing);
    EXPECT_FALSE(client->view().rewarded);
    watch();
    EXPECT_TRUE(g->logContains("HandleAdClosed event received"));
    EXPECT_EQ(pdb->ads_double_attack, 0);
    EXPECT_EQ(watchedVideos(), 0);
}

} // namespace
