/*
 * Polls the services manager's ad screen and account screen once per frame and copies their state
 * onto the scene objects. Texts are rewritten only when the countdown second, the open screen or
 * the language changes; the private fields remember what was last drawn so those changes can be
 * noticed. A close button only tells its client, and the overlay follows when a later frame reads
 * the new state. A missing manager, client or text object is tolerated everywhere, because each
 * one is looked up again and checked before use.
 */
#include "services/ServicesOverlay.h"

#include <cmath>

#include "localization/LanguageManager.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/clients/ClientScreens.h"
#include "services/ServicesManager.h"

platform::Ref<ServicesOverlay> ServicesOverlay::sharedServicesOverlay;

namespace {

// The identifiers the account lists, in the order of the game's table, by their word-table keys.
const char* const kAchievements[] = {
    "achievement_first_blood",           "achievement_boss_hunter",
    "achievement_loyal_warrior",         "achievement_treasure_hunter",
    "achievement_small_collections",     "achievement_large_collections",
    "achievement_i_am_a_blacksmith",     "achievement_hidden_quick_rebirth",
    "achievement_second_life",           "achievement_dj_vu",
    "achievement_summon_party",          "achievement_football_team",
    "achievement_active_player",         "achievement_the_explorer",
    "achievement_i_have_brush_my_teeth", "achievement_purple_is_the_new_black",
    "achievement_silence_is_golden",
};

// Calls the object's setActive only on a real change, so running it every frame costs nothing; an
// empty reference is ignored.
void setActive(const platform::Ref<platform::SceneObject>& o, bool active) {
    if (platform::SceneObject* s = o.get(); s && s->activeSelf() != active) s->setActive(active);
}

} // namespace

void ServicesOverlay::onCreate() {
    sharedServicesOverlay = platform::Ref<ServicesOverlay>(this);
}

// Both strings are cleared first, so without a client the caller gets two empty columns. Each
// entry is added to both at once, which keeps a name level with its value.
void ServicesOverlay::boardLines(bool achievements, std::string& names, std::string& values) {
    names.clear();
    values.clear();
    ServicesManager* services = ServicesManager::sharedServicesManager.get();
    platform::AccountScreen* client = services ? services->accountScreen() : nullptr;
    if (!client) return;
    const platform::AccountScreen::View view = client->view();
    auto line = [&](const std::string& name, const std::string& value) {
        names += (names.empty() ? "" : "\n") + name;
        values += (values.empty() ? "" : "\n") + value;
    };
    if (achievements) {
        for (const char* id : kAchievements) {
            auto found = view.achievements.find(id);
            // The dash stays for an achievement the account doesn't know or one with no steps yet.
            // With 40 percent and 3 steps the value is "3"; at 100 percent the unlocked word wins
            // over the step count.
            std::string value = "-";
            if (found != view.achievements.end()) {
                if (found->second.percent >= 100.0)
                    value = LanguageManager::GetStringUI("ServicesUnlocked");
                else if (found->second.steps > 0)
                    value = std::to_string(found->second.steps);
            }
            line(LanguageManager::GetStringUI(id), value);
        }
        return;
    }
    auto best = view.leaderboards.find("leaderboard_the_greatest_adventurer");
    line(LanguageManager::GetStringUI("ServicesLocalPlayer"),
         best == view.leaderboards.end()
             ? "-"
             : LanguageManager::GetStringUI("Stage") + " " + std::to_string(best->second));
}

void ServicesOverlay::relabel() {
    for (auto& [text, key] : labels)
        if (platform::Text* t = text.get()) t->text = LanguageManager::GetStringUI(key);
}

void ServicesOverlay::onUpdate() {
    ServicesManager* services = ServicesManager::sharedServicesManager.get();
    platform::AdScreen* ads = services ? services->adScreen() : nullptr;
    platform::AccountScreen* games = services ? services->accountScreen() : nullptr;

    // After a language change every shown text is written again.
    const bool reworded = wordedAt_ != LanguageManager::languageChanges();
    // Stored at once, so the rewording lasts one frame. A change while nothing shows isn't lost:
    // each part is written again when it next appears.
    wordedAt_ = LanguageManager::languageChanges();

    const platform::AdScreen::View ad = ads ? ads->view() : platform::AdScreen::View{};
    setActive(AdVideo, ad.playing);
    if (ad.playing) {
        // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time has run out.
        const int seconds = static_cast<int>(std::ceil(ad.secondsLeft));
        if (seconds != shownSeconds_ || reworded) {
            shownSeconds_ = seconds;
            if (platform::Text* t = TextAdCountdown.get())
                t->text = LanguageManager::GetStringUI(ad.rewarded ? "AdRewardIn" : "AdClosesIn") + " " +
                          std::to_string(seconds);
        }
    } else {
        // Forgets the last number, so the next video writes its text even if it starts on the same
        // second.
        shownSeconds_ = -1;
    }

    using Screen = platform::AccountScreen::Screen;
    const Screen screen = games ? games->view().screen : Screen::None;
    // The video hides both other parts, and an open board hides the banner.
    setActive(Board, screen != Screen::None && !ad.playing);
    setActive(Banner, ad.bannerShown && !ad.playing && screen == Screen::None);
    // The columns are a snapshot taken when the screen opens or the language changes, not on every
    // frame.
    if (screen != Screen::None && (static_cast<int>(screen) != boardScreen_ || reworded)) {
        const bool achievements = screen == Screen::Achievements;
        if (platform::Text* t = TextBoardTitle.get())
            t->text =
                LanguageManager::GetStringUI(achievements ? "ServicesAchievements" : "ServicesLeaderboard");
        std::string names, values;
        boardLines(achievements, names, values);
        if (platform::Text* t = TextBoardNames.get()) t->text = names;
        if (platform::Text* t = TextBoardValues.get()) t->text = values;
    }
    // Stored for None as well, so closing a screen and opening the same one again fills it with
    // current values.
    boardScreen_ = static_cast<int>(screen);

    const bool shown = ad.playing || ad.bannerShown || screen != Screen::None;
    // One pass writes the labels of all parts, so moving from banner to video needs no second one.
    if (shown && (!shown_ || reworded)) relabel();
    shown_ = shown;
}

void ServicesOverlay::ButtonClick(const std::string& what) {
    ServicesManager* services = ServicesManager::sharedServicesManager.get();
    if (!services) return;
    if (what == "ButtonCloseAd") {
        if (platform::AdScreen* ads = services->adScreen()) ads->closeVideo();
    } else if (what == "ButtonCloseBoard") {
        if (platform::AccountScreen* games = services->accountScreen()) games->closeScreen();
    }
}
