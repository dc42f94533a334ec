/*
 * Creates a rewarded ad, an interstitial and a banner once the client is initialised, and shows
 * them on request. Ctr starts this, and the completion callback makes the three ads. The show
 * methods find the current ad through the atomic pointers and return false when there is nothing
 * to show. The callbacks capture `this`, so the manager must live as long as the client can still
 * call them.
 */
#include "services/AdNetworkManager.h"

#include "platform/Log.h"

using platform::Log;

AdNetworkManager::AdNetworkManager(platform::AdClient& client, Post post, std::function<void()> earned)
    : client_(client), post_(std::move(post)), earned_(std::move(earned)) {}

void AdNetworkManager::log(std::string line) {
    // The line is moved into the closure because the posted function may run after the caller's
    // string is gone.
    post_([line = std::move(line)] { Log::info(line); });
}

void AdNetworkManager::Ctr() {
    name = "AdNetworkManager";
    Log::info("AdNetworkManager Ctr");
    // The interstitial uses the rewarded ad's unit.
    interstitialKey = rewardedUnitId;
    // interstitialKey has to be set before this call, since the callback reads it when it creates
    // the interstitial.
    client_.initialize([this] {
        log("Ad network client initialised");
        CreateAndLoadRewardedAd();
        CreateAndLoadInterstitialAd();
        CreateAndLoadBannerAd();
    });
}

void AdNetworkManager::CreateAndLoadRewardedAd() {
    platform::AdClient::RewardedAdEvents events;
    events.loaded = [this] { log("HandleRewardedAdLoaded event received"); };
    events.failedToLoad = [this](const std::string& m) {
        log("HandleRewardedAdFailedToLoad event received with message: " + m);
    };
    events.opening = [this] { log("HandleRewardedAdOpening event received"); };
    events.failedToShow = [this](const std::string& m) {
        log("HandleRewardedAdFailedToShow event received with message: " + m);
    };
    events.earnedReward = [this] { earned_(); };
    events.closed = [this] {
        log("HandleRewardedAdClosed event received");
        // A closed ad is followed by a new one with its own set of events, which takes its place
        // in rewardedAd.
        CreateAndLoadRewardedAd();
    };
    std::shared_ptr<platform::AdClient::Ad> ad = client_.createRewardedAd(rewardedUnitId, std::move(events));
    // A null ad is stored too, so that isRewardAdsAvailable then returns false instead of finding
    // the previous ad.
    rewardedAd.store(ad);
    if (ad) ad->load();
}

void AdNetworkManager::CreateAndLoadInterstitialAd() {
    platform::AdClient::InterstitialEvents events;
    events.loaded = [this] { log("HandleAdLoaded event received"); };
    events.failedToLoad = [this](const std::string& m) { log("Interstitial failed to load: " + m); };
    events.opening = [this] { log("HandleAdOpened event received"); };
    // An interstitial pays nothing: its close must not grant whatever reward tag is pending.
    events.closed = [this] { log("HandleAdClosed event received"); };
    events.leavingApplication = [this] { log("HandleAdLeavingApplication event received"); };
    std::shared_ptr<platform::AdClient::Ad> ad =
        client_.createInterstitial(interstitialKey, std::move(events));
    interstitial.store(ad);
    if (ad) ad->load();
}

void AdNetworkManager::CreateAndLoadBannerAd() {
    std::shared_ptr<platform::AdClient::Banner> banner = client_.createBanner(bannerUnitId);
    // The flag is cleared before the new banner is published. ShowBannerAds reads the pointer
    // first and the flag second, so it does not meet the new banner with the flag of the old one.
    bannerActive = false;
    bannerView.store(banner);
    if (!banner) return;
    banner->load({"tessarine-test-device"});
    banner->hide();
    banner->setEvents({[this](const std::string& text) { log("banner ad success to load = " + text); },
                       [this](const std::string& m) { log("banner ad failed to load = " + m); }});
}

bool AdNetworkManager::isRewardAdsAvailable() {
    std::shared_ptr<platform::AdClient::Ad> ad = rewardedAd.load();
    if (!ad || !ad->isLoaded()) return false;
    Log::info("Ad network ready");
    return true;
}

bool AdNetworkManager::ShowRewardAds() {
    if (!isRewardAdsAvailable()) return false;
    Log::info("Show Rewarded Ads");
    rewardedAd.load()->show();
    return true;
}

bool AdNetworkManager::ShowInterstitialAds() {
    std::shared_ptr<platform::AdClient::Ad> ad = interstitial.load();
    if (!ad || !ad->isLoaded()) return false;
    ad->show();
    return true;
}

bool AdNetworkManager::ShowBannerAds() {
    std::shared_ptr<platform::AdClient::Banner> banner = bannerView.load();
    // A second call while the banner is already up returns false; HideBannerAds has to clear the
    // flag first.
    if (!banner || bannerActive) return false;
    banner->show();
    bannerActive = true;
    return true;
}

bool AdNetworkManager::HideBannerAds() {
    if (std::shared_ptr<platform::AdClient::Banner> banner = bannerView.load()) banner->hide();
    bannerActive = false;
    return true;
}
