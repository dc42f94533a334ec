/*
 * Imitates an ad network with a clock: loads and callbacks are queued on the client thread, while
 * the playing ad is a record under the client's mutex that the overlay reads through view(). An ad
 * goes from load() to show(), which passes it to play(); it leaves through finish(), called by
 * poll() once its end time has passed or by closeVideo(). The callbacks run during the pump that
 * ends poll(), so without polling nothing loads, opens or closes.
 */
#include "platform/clients/LocalAdClient.h"

namespace platform {

// Serves both kinds of ad: `rewarded_` selects which event set is raised and the other stays
// empty. Queued work holds a shared_ptr to the ad, so it outlives a caller that drops it early;
// that is why it has to be created through make_shared.
class LocalAdClient::LocalAd : public Ad, public std::enable_shared_from_this<LocalAd> {
  public:
    LocalAd(LocalAdClient& client, bool rewarded, RewardedAdEvents rewardedEvents,
            InterstitialEvents interstitialEvents)
        : client_(client), rewarded_(rewarded), rewardedEvents_(std::move(rewardedEvents)),
          interstitialEvents_(std::move(interstitialEvents)) {}

    void load() override {
        std::shared_ptr<LocalAd> self = shared_from_this();
        const double due = client_.thread_.now() + loadDelay;
        if (client_.noFill_) {
            client_.thread_.at(due, [self] { self->failedToLoad("No fill"); });
            return;
        }
        // The flag is set before the handler runs, so a handler may call show() at once. A load
        // asked for at clock 10.0 is due at 11.5 and lands in the first pump at or after that.
        client_.thread_.at(due, [self] {
            self->loaded_ = true;
            if (self->rewarded_) {
                if (self->rewardedEvents_.loaded) self->rewardedEvents_.loaded();
            } else if (self->interstitialEvents_.loaded) {
                self->interstitialEvents_.loaded();
            }
        });
    }
    bool isLoaded() const override { return loaded_; }
    void show() override {
        // Tests and clears the flag in one step, so one load pays for one showing; a second show()
        // without a new load takes the failure path.
        if (!loaded_.exchange(false)) {
            std::shared_ptr<LocalAd> self = shared_from_this();
            if (rewarded_)
                client_.thread_.post([self] {
                    if (self->rewardedEvents_.failedToShow)
                        self->rewardedEvents_.failedToShow("Ad is not loaded");
                });
            return;
        }
        client_.play(shared_from_this());
    }

    // Client thread.
    void failedToLoad(const std::string& message) {
        const Message& handler = rewarded_ ? rewardedEvents_.failedToLoad : interstitialEvents_.failedToLoad;
        if (handler) handler(message);
    }
    void opened() {
        const auto& handler = rewarded_ ? rewardedEvents_.opening : interstitialEvents_.opening;
        if (handler) handler();
    }
    // A completed rewarded ad raises the reward first and the close second; one closed early
    // raises only the close.
    void ended(bool completed) {
        if (rewarded_) {
            if (completed && rewardedEvents_.earnedReward) rewardedEvents_.earnedReward();
            if (rewardedEvents_.closed) rewardedEvents_.closed();
        } else if (interstitialEvents_.closed) {
            interstitialEvents_.closed();
        }
    }
    bool rewarded() const { return rewarded_; }

  private:
    LocalAdClient& client_;
    const bool rewarded_;
    const RewardedAdEvents rewardedEvents_;
    const InterstitialEvents interstitialEvents_;
    std::atomic<bool> loaded_{false};
};

class LocalAdClient::LocalBanner : public Banner, public std::enable_shared_from_this<LocalBanner> {
  public:
    explicit LocalBanner(LocalAdClient& client) : client_(client) {}

    void load(const std::vector<std::string>& testDevices) override {
        std::shared_ptr<LocalBanner> self = shared_from_this();
        const bool fill = !client_.noFill_;
        const std::string note =
            "placeholder banner, " + std::to_string(testDevices.size()) + " test devices";
        client_.thread_.at(client_.thread_.now() + loadDelay, [self, fill, note] {
            self->loaded_ = fill;
            BannerEvents events;
            {
                // The events are copied under the lock and called outside it, so a handler may
                // call setEvents() without deadlocking on `mutex_`.
                std::lock_guard lock(self->mutex_);
                events = self->events_;
            }
            if (fill && events.loaded) events.loaded(note);
            if (!fill && events.failedToLoad) events.failedToLoad("No fill");
        });
    }
    void show() override { setShown(true); }
    void hide() override { setShown(false); }
    void setEvents(BannerEvents events) override {
        std::lock_guard lock(mutex_);
        events_ = std::move(events);
    }
    bool loaded() const { return loaded_; }

  private:
    // Takes the client's mutex, not the banner's own, because view() reads these two fields under
    // it. They are shared by all banners: the one last shown or hidden is the one view() reports.
    void setShown(bool shown) {
        std::lock_guard lock(client_.mutex_);
        client_.bannerShown_ = shown;
        client_.banner_ = shared_from_this();
    }

    LocalAdClient& client_;
    std::mutex mutex_;
    BannerEvents events_;
    std::atomic<bool> loaded_{false};
};

LocalAdClient::LocalAdClient(bool noFill) : noFill_(noFill) {}

LocalAdClient::~LocalAdClient() = default;

void LocalAdClient::initialize(std::function<void()> done) {
    thread_.at(thread_.now() + initDelay, [done = std::move(done)] {
        if (done) done();
    });
}

std::shared_ptr<AdClient::Ad> LocalAdClient::createRewardedAd(const std::string&, RewardedAdEvents events) {
    return std::make_shared<LocalAd>(*this, true, std::move(events), InterstitialEvents{});
}

std::shared_ptr<AdClient::Ad> LocalAdClient::createInterstitial(const std::string&,
                                                                InterstitialEvents events) {
    return std::make_shared<LocalAd>(*this, false, RewardedAdEvents{}, std::move(events));
}

std::shared_ptr<AdClient::Banner> LocalAdClient::createBanner(const std::string&) {
    return std::make_shared<LocalBanner>(*this);
}

void LocalAdClient::poll(double now) {
    bool ended = false;
    {
        std::lock_guard lock(mutex_);
        now_ = now;
        ended = playing_.ad && now >= playing_.endsAt;
    }
    // Called after the lock is released, since finish() takes the same mutex, and before the pump,
    // so the closing events run in this very poll. An ad shown at 20.0 ends in the first poll at
    // or after 25.0.
    if (ended) finish(true);
    thread_.pump(now);
}

LocalAdClient::View LocalAdClient::view() const {
    std::lock_guard lock(mutex_);
    View v;
    v.playing = playing_.ad != nullptr;
    v.rewarded = v.playing && playing_.ad->rewarded();
    v.secondsLeft = v.playing ? std::max(0.0, playing_.endsAt - now_) : 0.0;
    // A shown banner counts only once it has loaded, so show() before the load has finished
    // displays nothing until then.
    v.bannerShown = bannerShown_ && banner_ && banner_->loaded();
    return v;
}

void LocalAdClient::closeVideo() {
    finish(false);
}

void LocalAdClient::play(const std::shared_ptr<LocalAd>& ad) {
    {
        std::lock_guard lock(mutex_);
        playing_ = {ad, now_ + videoSeconds};
    }
    thread_.post([ad] { ad->opened(); });
}

// Moves the ad out under the lock, so when closeVideo() and the end of the video coincide, the
// second call finds null and ended() is not queued twice.
void LocalAdClient::finish(bool completed) {
    std::shared_ptr<LocalAd> ad;
    {
        std::lock_guard lock(mutex_);
        ad = std::move(playing_.ad);
        playing_ = {};
    }
    if (ad) thread_.post([ad, completed] { ad->ended(completed); });
}

} // namespace platform
