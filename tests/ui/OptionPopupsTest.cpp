/*
 * Plays the options popup and its neighbours (language, help, rating, daily offer and offline
 * income), mostly by tapping named buttons in a booted scene. The expectations hold several places
 * against each other: the player record behind pdb, the stored settings, and what the scene shows
 * in labels and knob positions. start() boots the scene and fills `option`, so it has to run
 * before openOptions(). Calls to ads, banners, cloud and analytics are read from `services`, and
 * an ad's reward is given by calling the popup's reward method directly.
 */
#include <functional>
#include <string>
#include <vector>

#include "managers/SoundManager.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "localization/LanguageManager.h"
#include "platform/AudioSource.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "ui/MedalPrefab.h"
#include "ui/PopupDailyGift.h"
#include "ui/PopupFixture.h"
#include "ui/PopupGetDiamond.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupLanguage.h"
#include "ui/PopupOfflineIncome.h"
#include "ui/PopupOption.h"
#include "ui/PopupRewardList.h"

using platform::SceneObject;

namespace {

std::string textOf(const platform::Ref<platform::Text>& t) {
    return t ? t->text : std::string("<none>");
}

// Counts the side-job tab redraws.
class JobTabCounter : public RecordingHooks {
  public:
    int jobTabRedraws = 0;
    void RefreshTabJobs() override { ++jobTabRedraws; }
};

class OptionPopups : public PopupFixture {
  protected:
    JobTabCounter jobTab;
    // Declared after jobTab on purpose: members are built in order and destroyed in reverse, so
    // the counter exists for as long as the scope holds its address.
    HookScope<BattleHooks> installJobTab{&jobTab};
    // Points into the scene booted by the latest start(). The tests that restart the game look
    // their objects up again.
    PopupOption* option = nullptr;

    // `edit` changes the record that the scene boots from; by default it is an empty function.
    void start(const std::function<void(PlayerDatabase&)>& edit = {}) {
        bootPastStart(edit);
        option = engine->popupOption.get();
        ASSERT_NE(option, nullptr);
    }
    // Opens the options from their HUD button, as the player does.
    void openOptions() {
        ASSERT_TRUE(g->tap("ButtonOption"));
        ASSERT_TRUE(option->gameObject()->activeSelf());
    }
    float knobX(const char* knob) const {
        SceneObject* o = g->find(knob, true);
        // -1 matches none of the knob positions the tests expect, so a missing knob fails the
        // comparison.
        return o ? o->localPosition().x : -1.0f;
    }
    bool shown(const char* name) const {
        SceneObject* o = g->find(name, true);
        return o && o->activeInHierarchy();
    }
};

} // namespace

TEST_F(OptionPopups, TheOptionButtonOpensTheModalPopupOverTheBlackScreen) {
    start();
    EXPECT_FALSE(option->gameObject()->activeSelf()) << "hidden at start";
    openOptions();
    // The flag and the black screen are taken on opening and must both be given back on closing;
    // with TherePopup left set, the medal rows would go on ignoring taps.
    EXPECT_TRUE(engine->TherePopup);
    EXPECT_TRUE(engine->BlackScreenPopup->activeSelf());
    EXPECT_EQ(textOf(option->textVersion), "v1.5");
    EXPECT_EQ(textOf(option->TextLanguage), "EN");
    EXPECT_EQ(services.bannersShown, 1);

    ASSERT_TRUE(g->tap("ButtonClose"));
    EXPECT_FALSE(option->gameObject()->activeSelf());
    EXPECT_FALSE(engine->TherePopup);
    EXPECT_FALSE(engine->BlackScreenPopup->activeSelf());
    EXPECT_EQ(services.bannersHidden, 1);
}

// Each two-way switch writes its record flag and slides its knob: ON at x 47, OFF at x 120.
TEST_F(OptionPopups, TwoWaySwitchesWriteTheRecordAndSlideTheirKnobs) {
    struct Case {
        const char* command;
        // A pointer to member lets one loop set and read a different flag of the record for each
        // row.
        bool PlayerDatabase::*flag;
        bool value;
        const char* knob;
    } cases[] = {
        {"ParticleOFF", &PlayerDatabase::optionParticle, false, "SelectedParticle"},
        {"ParticleON", &PlayerDatabase::optionParticle, true, "SelectedParticle"},
        {"NumberOFF", &PlayerDatabase::optionShowNumber, false, "SelectedNumber"},
        {"SFXOFF", &PlayerDatabase::optionSFX, false, "SelectedSFX"},
        {"MusicOFF", &PlayerDatabase::optionMusic, false, "SelectedMusic"},
        {"MusicON", &PlayerDatabase::optionMusic, true, "SelectedMusic"},
        {"OnlineON", &PlayerDatabase::optionSaveOnline, true, "SelectedOnline"},
        {"OnlineOFF", &PlayerDatabase::optionSaveOnline, false, "SelectedOnline"},
        {"OfflineON", &PlayerDatabase::optionOfflineMode, true, "SelectedOffline"},
        {"OfflineOFF", &PlayerDatabase::optionOfflineMode, false, "SelectedOffline"},
    };
    start();
    openOptions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The flag first gets the opposite value, so the check cannot pass on what was already
        // there. For "ParticleON" it is set to false, the tap must make it true, and the knob must
        // end at 47.
        pdb->*c.flag = !c.value;
        ASSERT_TRUE(g->tap(c.command));
        EXPECT_EQ(pdb->*c.flag, c.value);
        // The knob slides, so its end position can be read only after some time has run.
        g->runSeconds(0.2);
        EXPECT_FLOAT_EQ(knobX(c.knob), c.value ? 47.0f : 120.0f);
    }
    EXPECT_TRUE(option->gameObject()->activeSelf()) << "switching leaves the popup open";
}

TEST_F(OptionPopups, SwitchesAreSavedWithTheRecord) {
    start();
    openOptions();
    for (const char* command : {"ParticleOFF", "NumberOFF", "SFXOFF", "OfflineON"})
        ASSERT_TRUE(g->tap(command));
    engine->SaveGame();
    g->restart();
    g->runSeconds(1.0);
    // The restart builds a new scene, so the record is taken from the new Engine and not from the
    // fixture's pdb.
    PlayerDatabase* reloaded = g->find("Engine")->getComponent<Engine>()->pdb;
    ASSERT_NE(reloaded, nullptr);
    EXPECT_FALSE(reloaded->optionParticle);
    EXPECT_FALSE(reloaded->optionShowNumber);
    EXPECT_FALSE(reloaded->optionSFX);
    EXPECT_TRUE(reloaded->optionOfflineMode);
    // This switch was not tapped and must come back on: a load that merely cleared every flag
    // would pass the three false checks but fail here.
    EXPECT_TRUE(reloaded->optionMusic);
}

TEST_F(OptionPopups, MusicSwitchSetsTheMusicVolumeEvenWithoutMusicPlaying) {
    start();
    openOptions();
    platform::AudioSource* music = SoundManager::sharedSoundManager->arrayAudioSource.at(0);
    // With the source stopped, the checks below show that the switch writes the volume itself and
    // does not depend on playback.
    music->stop();
    ASSERT_TRUE(g->tap("MusicOFF"));
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
    ASSERT_TRUE(g->tap("MusicON"));
    EXPECT_FLOAT_EQ(music->volume(), 0.6f);
}

TEST_F(OptionPopups, OnlineSaveSendsTheRecordToTheCloudAtOnce) {
    start();
    openOptions();
    // Cleared so that the "save online" line can only come from the tap below.
    g->clearLog();
    ASSERT_TRUE(g->tap("OnlineON"));
    EXPECT_EQ(services.cloudSaves, 1);
    EXPECT_TRUE(g->logContains("save online"));
    ASSERT_TRUE(g->tap("OnlineOFF"));
    EXPECT_EQ(services.cloudSaves, 1) << "switching off sends nothing";
}

// x5 and max open from stage 3; below it the step stays and the knob does not move.
TEST_F(OptionPopups, MedalLevelupStepOpensFromStageThree) {
    struct Case {
        int stage;
        const char* command;
        int expected;
        // The three steps stand 50 apart: option 0 at x 42, option 1 at 92, option 2 at 142.
        float knob;
    } cases[] = {
        {2, "Levelup_2", 0, 42},  {2, "Levelup_3", 0, 42}, {3, "Levelup_2", 1, 92},
        {3, "Levelup_3", 2, 142}, {1, "Levelup_1", 0, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " at stage " + std::to_string(c.stage));
        start([&c](PlayerDatabase& r) {
            r.playerCurrentStage = c.stage;
            // Levelup_1 starts from option 2, so that going back to 0 is a visible change, allowed
            // even at stage 1. The others start from 0: at stage 2 a refused Levelup_2 leaves 0
            // and the knob at 42, at stage 3 it gives 1 and 92.
            r.optionMedalLevelup = c.command == std::string("Levelup_1") ? 2 : 0;
        });
        openOptions();
        g->runSeconds(0.1);
        ASSERT_TRUE(g->tap(c.command));
        g->runSeconds(0.2);
        EXPECT_EQ(pdb->optionMedalLevelup, c.expected);
        EXPECT_FLOAT_EQ(knobX("SelectedLevelup"), c.knob);
    }
}

TEST_F(OptionPopups, AnOpenedLevelupStepRedrawsTheMedalRowsCost) {
    start([](PlayerDatabase& r) { r.playerCurrentStage = 3; });
    ASSERT_FALSE(engine->arrayMedalPrefab.empty());
    auto* row = engine->arrayMedalPrefab[0].get();
    ASSERT_NE(row, nullptr);
    SceneObject* cost = row->gameObject()->findChild("ButtonUpgrade/LayoutHorizontalUpgrade/TextGold");
    ASSERT_NE(cost, nullptr);
    platform::Text* price = cost->getComponent<platform::Text>();
    // A copy, because the tap below rewrites the text of this same label.
    const std::string single = price->text;
    openOptions();
    ASSERT_TRUE(g->tap("Levelup_2"));
    EXPECT_NE(price->text, single) << "five levels cost more than one";
    // getCostUpgrade reads the chosen step from the record, so after the tap it gives the price of
    // five levels, which the row must show.
    EXPECT_EQ(price->text, pdb->ArrayMedal[0].getCostUpgrade(*pdb).print());
}

TEST_F(OptionPopups, NotationSwitchReprintsTheGoldAtOnceAndIsStored) {
    start();
    openOptions();
    // 1234567 is 1.23 times ten to the sixth, printed as "1.23b" with letters and as "1.23e6" once
    // the notation is switched off.
    pdb->playerGold = double_vintrel(1234567.0);
    engine->RefreshGold();
    EXPECT_EQ(textOf(engine->TextGold), "1.23b");
    EXPECT_FLOAT_EQ(knobX("SelectedNotation"), 47.0f);

    // The tab is set by hand and the count taken just before the tap, so that exactly one redraw
    // can be put down to the switch.
    pdb->activeTab = "ButtonTabJob";
    const int redraws = jobTab.jobTabRedraws;
    ASSERT_TRUE(g->tap("NotationOff"));
    // Off is stored as 1 and on as 0. The default of -1 shows up a key that was never written.
    EXPECT_EQ(platform::Settings::getInt("NumberNotation", -1), 1);
    EXPECT_EQ(textOf(engine->TextGold), "1.23e6") << "reprinted with the tap";
    EXPECT_EQ(jobTab.jobTabRedraws, redraws + 1) << "the open side-job tab is redrawn";
    // A fresh number that no label holds prints the new way too, so the notation is shared by all
    // numbers and not kept by the gold label.
    EXPECT_EQ(double_vintrel(5000.0).print(), "5.00e3") << "every later text follows";
    // Read in the middle of the slide: after 0.05 seconds the knob is between 47 and 120, and
    // after 0.2 in all it has arrived.
    g->runSeconds(0.05);
    EXPECT_GT(knobX("SelectedNotation"), 47.0f);
    EXPECT_LT(knobX("SelectedNotation"), 120.0f) << "still sliding";
    g->runSeconds(0.15);
    EXPECT_FLOAT_EQ(knobX("SelectedNotation"), 120.0f);

    ASSERT_TRUE(g->tap("NotationON"));
    EXPECT_EQ(platform::Settings::getInt("NumberNotation", -1), 0);
    EXPECT_EQ(textOf(engine->TextGold), "1.23b");
}

TEST_F(OptionPopups, TheStoredNotationShowsFromTheStart) {
    start();
    openOptions();
    ASSERT_TRUE(g->tap("NotationOff"));
    g->restart();
    g->runSeconds(1.0);
    Engine* again = g->find("Engine")->getComponent<Engine>();
    // The gold is set after the restart, so its text is printed with the notation read back from
    // the settings.
    again->pdb->playerGold = double_vintrel(2500.0);
    again->RefreshGold();
    EXPECT_EQ(textOf(again->TextGold), "2.50e3");
    // The popup is opened by a direct call on the new Engine, since `option` and `engine` were set
    // before the restart.
    again->popupOption->ShowPopup(again);
    g->runSeconds(0.1);
    EXPECT_FLOAT_EQ(knobX("SelectedNotation"), 120.0f);
}

// The first rating pays 100 diamonds once; every press opens the store page.
TEST_F(OptionPopups, RatingPaysOnceAndAlwaysOpensTheStorePage) {
    start();
    openOptions();
    const std::string opened = std::string("open URL: ") + Tuning::storePageUrl;
    const int diamonds = pdb->playerDiamond;
    ASSERT_TRUE(g->tap("ButtonRateUs"));
    EXPECT_EQ(g->logCount(opened), 1);
    EXPECT_EQ(pdb->playerDiamond, diamonds + 100);
    EXPECT_TRUE(pdb->hasRateApps);
    EXPECT_TRUE(g->logContains("rate button"));
    EXPECT_FALSE(option->textRateUs->gameObject()->activeSelf());
    EXPECT_TRUE(engine->popupGetDiamond->gameObject()->activeSelf());
    EXPECT_EQ(textOf(engine->popupGetDiamond->TextDiamond), "+100");

    // The diamond popup is closed first, so that finding it inactive after the second press proves
    // that it was not opened again.
    engine->popupGetDiamond->HidePopup();
    ASSERT_TRUE(g->tap("ButtonRateUs"));
    EXPECT_EQ(g->logCount(opened), 2);
    EXPECT_EQ(pdb->playerDiamond, diamonds + 100);
    EXPECT_FALSE(engine->popupGetDiamond->gameObject()->activeSelf());
}

TEST_F(OptionPopups, ARatedPlayerSeesNoInvitation) {
    start([](PlayerDatabase& r) { r.hasRateApps = true; });
    openOptions();
    EXPECT_FALSE(option->textRateUs->gameObject()->activeSelf());
}

TEST_F(OptionPopups, ServiceScreensHelpAndTheHiddenFrameCounter) {
    start();
    openOptions();
    ASSERT_TRUE(g->tap("ButtonLeaderboard"));
    ASSERT_TRUE(g->tap("ButtonAchievement"));
    EXPECT_EQ(services.leaderboards, 1);
    EXPECT_EQ(services.achievementBoards, 1);

    ASSERT_TRUE(g->tap("ButtonInfoNotation"));
    EXPECT_TRUE(engine->popupInfoText->gameObject()->activeSelf()) << "help opens over the options";
    EXPECT_EQ(textOf(engine->popupInfoText->TextTitle), LanguageManager::GetStringUI("NumberNotation"));
    engine->popupInfoText->HidePopup();

    SceneObject* fps = engine->TextFpsCounter->gameObject();
    // The starting state is not assumed: one tap must flip it and a second must bring it back.
    const bool before = fps->activeSelf();
    ASSERT_TRUE(g->tap("HiddenButton"));
    EXPECT_NE(fps->activeSelf(), before);
    ASSERT_TRUE(g->tap("HiddenButton"));
    EXPECT_EQ(fps->activeSelf(), before);
}

TEST_F(OptionPopups, GermanIsStoredAndShownAtOnce) {
    start();
    openOptions();
    ASSERT_TRUE(g->tap("ButtonLanguage"));
    PopupLanguage* language = PopupLanguage::sharedPopupLanguage.get();
    ASSERT_NE(language, nullptr);
    ASSERT_TRUE(language->gameObject()->activeSelf());
    // Fails only if the black screen is up while the options are closed; with the options open
    // beneath, either state is accepted.
    EXPECT_FALSE(engine->BlackScreenPopup->activeSelf() && !option->gameObject()->activeSelf());
    SceneObject* marker = language->ImageSelectedLanguage.get();
    EXPECT_FLOAT_EQ(marker->localPosition().y, language->LanguageEnglish->localPosition().y)
        << "the marker starts on the active language";

    ASSERT_TRUE(g->tap("LanguageGerman"));
    // German is stored as 2; the default of -1 would show that nothing was written.
    EXPECT_EQ(platform::Settings::getInt("bahasa", -1), 2);
    EXPECT_EQ(LanguageManager::currentLanguage, LanguageManager::German);
    EXPECT_EQ(textOf(language->TextTitle), LanguageManager::GetStringUI("Language"));
    EXPECT_EQ(textOf(option->TextLanguage), "DE") << "the options beneath change at the click";
    EXPECT_EQ(textOf(option->TextTitle), "Optionen");
    g->runSeconds(0.2);
    EXPECT_FLOAT_EQ(marker->localPosition().y, language->LanguageGerman->localPosition().y);

    // A click outside closes just the popup on top, unlike Escape, which a later test shows
    // closing both. The language must outlive the closing, so the texts are read again below.
    g->click(40, 80); // beside the panel
    EXPECT_FALSE(language->gameObject()->activeSelf());
    EXPECT_TRUE(option->gameObject()->activeSelf()) << "the options stay open";
    EXPECT_TRUE(engine->TherePopup);
    EXPECT_EQ(textOf(option->TextLanguage), "DE");
    EXPECT_EQ(textOf(option->TextTitle), LanguageManager::GetStringUI("Option"));
    EXPECT_EQ(pdb->activeTab, "ButtonTabMedal") << "the open tab is rebuilt, not changed";
    EXPECT_TRUE(engine->TabMedal->activeSelf());
}

TEST_F(OptionPopups, LanguageButtonsAndTheCodeShown) {
    struct Case {
        const char* command;
        int stored;
        const char* code;
    } cases[] = {{"LanguageIndonesia", 1, "ID"}, {"LanguageGerman", 2, "DE"}, {"LanguageEnglish", 0, "EN"}};
    start();
    openOptions();
    PopupLanguage* language = PopupLanguage::sharedPopupLanguage.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(g->tap("ButtonLanguage"));
        ASSERT_TRUE(g->tap(c.command));
        // Sent straight to the language popup, because the options beneath have a ButtonClose as
        // well. It has to be closed before the next round opens it again.
        language->ButtonClick("ButtonClose");
        EXPECT_EQ(platform::Settings::getInt("bahasa", -1), c.stored);
        EXPECT_EQ(textOf(option->TextLanguage), c.code);
    }
}

TEST_F(OptionPopups, EscapeClosesTheLanguagePopupAndTheOptionsBeneathInOneFrame) {
    start();
    openOptions();
    ASSERT_TRUE(g->tap("ButtonLanguage"));
    // One press has to get through both popups, so the modal flag and the black screen must be
    // released by it too.
    g->pressKey(platform::Key::Escape);
    EXPECT_FALSE(PopupLanguage::sharedPopupLanguage->gameObject()->activeSelf());
    EXPECT_FALSE(option->gameObject()->activeSelf());
    EXPECT_FALSE(engine->TherePopup);
    EXPECT_FALSE(engine->BlackScreenPopup->activeSelf());
}

// ---- Daily offer ----

namespace {

// Turns a local date and time into the UTC file time that dailyOfferSavedtime holds. `local` must
// be well formed, since the parse result is dereferenced at once.
int64_t fileTime(const char* local) {
    return platform::Clock::toFileTimeUtc(*platform::DateTime::parse(local));
}

} // namespace

// The harness's device clock reads 2024-06-01 12:00 (plus the few seconds played).
TEST_F(OptionPopups, TheDailyOfferIsDueOnANewCalendarDayWithAnAdReady) {
    // The calendar date decides, not the hours passed. At noon both 23:59 yesterday and 00:01
    // today lie about twelve hours back, yet only the first is due again. The row from a year ago
    // shows that the year counts, not just day and month.
    struct Case {
        const char* label;
        int64_t saved;
        bool adReady;
        bool shown;
    } cases[] = {
        {"never taken", 0, true, true},
        {"taken this morning", fileTime("2024-06-01 00:01:00"), true, false},
        {"taken a moment ago", fileTime("2024-06-01 11:59:00"), true, false},
        {"taken late yesterday", fileTime("2024-05-31 23:59:00"), true, true},
        {"taken a year ago on this date", fileTime("2023-06-01 12:00:00"), true, true},
        {"due, but no ad ready", fileTime("2024-05-31 08:00:00"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Set before start(), so that the scene already boots with this answer about the ad.
        services.adReady = c.adReady;
        start([&c](PlayerDatabase& r) { r.dailyOfferSavedtime = c.saved; });
        engine->RefreshButtonTopLeft();
        EXPECT_EQ(engine->ButtonDailyOffer->activeSelf(), c.shown);
    }
}

TEST_F(OptionPopups, RefusingTheDailyOfferHidesItsButtonUntilTheNextDay) {
    services.adReady = true;
    start();
    ASSERT_TRUE(engine->ButtonDailyOffer->activeSelf());
    ASSERT_TRUE(g->tap("ButtonDailyOffer"));
    PopupDailyGift* gift = PopupDailyGift::sharedPopupDailyGift.get();
    ASSERT_TRUE(gift->gameObject()->activeSelf());
    EXPECT_TRUE(engine->TherePopup);
    EXPECT_EQ(textOf(gift->TextDiamond), "40");

    const double_vintrel gold = pdb->playerGold;
    const int diamonds = pdb->playerDiamond;
    ASSERT_TRUE(g->tap("ButtonNo"));
    EXPECT_FALSE(gift->gameObject()->activeSelf());
    EXPECT_FALSE(engine->TherePopup);
    EXPECT_FALSE(engine->ButtonDailyOffer->activeSelf());
    EXPECT_EQ(pdb->playerDiamond, diamonds);
    // Refusing may not pay: the diamonds stay the same and the gold may not rise.
    EXPECT_FALSE(pdb->playerGold > gold);
    EXPECT_EQ(services.analytics, std::vector<std::string>{"DailyVideo_NO"});
    // The refusal itself stamps the record with the device time, here noon on the 1st, and that
    // stamp keeps the button hidden for the rest of the day.
    const platform::DateTime stamped = platform::Clock::fromFileTimeUtc(pdb->dailyOfferSavedtime);
    EXPECT_EQ(stamped.day, 1);
    EXPECT_EQ(stamped.hour, 12);

    // away() counts minutes: 710 of them lead from 12:00 to 23:50, and the 20 below to 00:10 of
    // the next day, when the offer is due although only about twelve hours have passed.
    g->away(11 * 60 + 50); // 23:50 the same day
    engine->RefreshButtonTopLeft();
    EXPECT_FALSE(engine->ButtonDailyOffer->activeSelf());
    g->away(20); // past midnight
    engine->RefreshButtonTopLeft();
    EXPECT_TRUE(engine->ButtonDailyOffer->activeSelf());
}

TEST_F(OptionPopups, TheWatchedDailyOfferPaysDiamondsAndGoldAndListsThem) {
    services.adReady = true;
    start();
    ASSERT_TRUE(g->tap("ButtonDailyOffer"));
    ASSERT_TRUE(g->tap("ButtonWatch"));
    EXPECT_EQ(services.rewardAd, "DailyOffer");
    PopupDailyGift* gift = PopupDailyGift::sharedPopupDailyGift.get();
    EXPECT_TRUE(gift->gameObject()->activeSelf()) << "nothing is paid before the ad reward";

    // Read before the payment, so that the gold paid and the row in the reward list can both be
    // held against the sum offered.
    const double_vintrel offered = gift->getGoldGift();
    const double_vintrel gold = pdb->playerGold;
    const int diamonds = pdb->playerDiamond;
    // Takes the place of the ad's reward call: the tap on ButtonWatch only asked for the ad, and
    // this is what pays, closes the popup and opens the list.
    gift->DoneWatchVideo();
    EXPECT_EQ(pdb->playerDiamond, diamonds + 40);
    EXPECT_FALSE(pdb->playerGold < gold + offered);
    EXPECT_FALSE(gift->gameObject()->activeSelf());
    EXPECT_FALSE(engine->ButtonDailyOffer->activeSelf());
    EXPECT_GT(pdb->dailyOfferSavedtime, 0);

    PopupRewardList* list = PopupRewardList::sharedPopupRewardList.get();
    ASSERT_TRUE(list->gameObject()->activeSelf());
    ASSERT_GE(list->arrayPrefabReward.size(), 2u);
    auto rowText = [&](int i) {
        return list->arrayPrefabReward[i]->findChild("Text")->getComponent<platform::Text>()->text;
    };
    // The list shows the diamonds first and the gold second.
    EXPECT_EQ(rowText(0), "40");
    EXPECT_EQ(rowText(1), offered.print());
}

TEST_F(OptionPopups, TheDailyGoldFollowsTheEnemyOfTheMoment) {
    services.adReady = true;
    start();
    PopupDailyGift* gift = PopupDailyGift::sharedPopupDailyGift.get();
    pdb->enemyHP = double_vintrel(100.0);
    gift->ShowPopup();
    const double_vintrel weak = gift->getGoldGift();
    EXPECT_EQ(textOf(gift->TextGold), weak.print());
    gift->HidePopup();
    // Just the enemy's HP changes between the two showings, so the larger gift comes from it.
    pdb->enemyHP = double_vintrel(1.0e9);
    gift->ShowPopup();
    EXPECT_GT(gift->getGoldGift(), weak);
    EXPECT_EQ(textOf(gift->TextGold), gift->getGoldGift().print());
}

// ---- Offline income ----

TEST_F(OptionPopups, OfflineIncomeOpensOnlyForTimeAwayAndAtLeastOneGold) {
    struct Case {
        int minutes;
        double gold;
        bool shown;
    } cases[] = {{0, 500, false}, {-5, 500, false}, {10, 0.5, false},
                 {10, 0, false},  {10, 1, true},    {1, 500, true}};
    start();
    PopupOfflineIncome* popup = engine->popupOfflineIncome.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minutes) + " minutes, gold " + std::to_string(c.gold));
        // Closed before each case, so that a popup left open by the one before cannot pass for a
        // new opening.
        popup->HidePopup();
        popup->ShowPopup(c.minutes, double_vintrel(c.gold), "");
        EXPECT_EQ(popup->gameObject()->activeSelf(), c.shown);
        // A refused ShowPopup must leave the modal flag clear, or an unseen popup would block the
        // game.
        EXPECT_EQ(engine->TherePopup, c.shown);
    }
}

TEST_F(OptionPopups, OfflineIncomeShowsTheMinutesTheGoldAndTheExtraLines) {
    start();
    PopupOfflineIncome* popup = engine->popupOfflineIncome.get();
    popup->ShowPopup(90, double_vintrel(1234567.0), "two boxes");
    EXPECT_NE(textOf(popup->TextInfo).find("90"), std::string::npos) << textOf(popup->TextInfo);
    // The minutes must stand in the sentence, and no "xxx" may be left in it.
    EXPECT_EQ(textOf(popup->TextInfo).find("xxx"), std::string::npos);
    EXPECT_EQ(textOf(popup->TextGoldReward), "1.23b");
    EXPECT_EQ(textOf(popup->TextPlus), "+");
    EXPECT_EQ(textOf(popup->TextAdditionalReward), "two boxes");
    EXPECT_FALSE(popup->ButtonWatchAds->activeSelf()) << "no ad ready, no ad button";
    EXPECT_EQ(popup->gameObject()->localScale().x, 1.0f) << "no scale-in";
    // Unlike the options, this popup takes the modal flag without raising the black screen or
    // asking for a banner.
    EXPECT_FALSE(engine->BlackScreenPopup->activeSelf());
    EXPECT_EQ(services.bannersShown, 0);

    services.adReady = true;
    // Shown again while still open: the plus sign and the extra lines of the first call must be
    // emptied, and the ad button follows the new answer about the ad.
    popup->ShowPopup(90, double_vintrel(700.0), "");
    EXPECT_EQ(textOf(popup->TextPlus), "");
    EXPECT_EQ(textOf(popup->TextAdditionalReward), "");
    EXPECT_TRUE(popup->ButtonWatchAds->activeSelf());

    g->pressKey(platform::Key::Escape);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(engine->TherePopup);
}

TEST_F(OptionPopups, DoublingOfflineIncomePaysTheSameGoldOnceMore) {
    services.adReady = true;
    start();
    PopupOfflineIncome* popup = engine->popupOfflineIncome.get();
    popup->ShowPopup(30, double_vintrel(500.0), "");
    ASSERT_TRUE(g->tap("ButtonWatchAds"));
    EXPECT_EQ(services.rewardAd, "DoubleOfflineIncome");

    // Set to a round sum after the popup is up: 100 plus the same 500 once more makes 600, while
    // the popup shows 1000, the first payment and the doubling together.
    pdb->playerGold = double_vintrel(100.0);
    g->clearLog();
    popup->OfflineDouble();
    EXPECT_FLOAT_EQ(static_cast<float>(pdb->playerGold._Value), 600.0f);
    EXPECT_EQ(textOf(popup->TextGoldReward), double_vintrel(1000.0).print());
    EXPECT_EQ(textOf(engine->TextGold), pdb->playerGold.print());
    EXPECT_FALSE(popup->ButtonWatchAds->activeSelf()) << "one doubling only";
    // The doubled gold is saved at once; the log was cleared above, so this line belongs to the
    // doubling.
    EXPECT_TRUE(g->logContains("SaveGame = PlayerVN_1"));

    ASSERT_TRUE(g->tap("ButtonThanks"));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(OptionPopups, AResumeAfterAnAbsenceOpensTheOfflineIncome) {
    start();
    g->runSeconds(0.5);
    g->pause();
    // 45 minutes pass between pause and resume, and the popup's sentence must name that number.
    g->away(45);
    g->resume();
    PopupOfflineIncome* popup = engine->popupOfflineIncome.get();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_NE(textOf(popup->TextInfo).find("45"), std::string::npos) << textOf(popup->TextInfo);
    // 1 gold is the least for which this popup opens. The exact sum is not fixed here, so the
    // label is compared with the popup's own value.
    EXPECT_TRUE(popup->thisGoldReward >= 1);
    EXPECT_EQ(textOf(popup->TextGoldReward), popup->thisGoldReward.print());
}
