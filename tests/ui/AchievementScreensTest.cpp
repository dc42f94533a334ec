// The achievement tab's tiles, the detail popup and the clear toast, in the real game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "battle/ControllerFixture.h"
#include "data/Achievement.h"
#include "localization/LanguageManager.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "ui/PopupAchievement.h"
#include "ui/PopupAchievementClear.h"
#include "ui/PrefabAchievement.h"

namespace {

using Kind = Achievement::enumAchievement;

// Expected texts are looked up under the same keys the screens are expected to use, so a check
// fails on a wrong key and does not depend on the wording of the language loaded.
std::string words(const std::string& key) {
    return LanguageManager::GetStringUI(key);
}

// Searches by kind because a position in the record need not match the enum value: once an entry
// is erased, all later ones move up by one. The pointer leads into the record's own vector, so it
// is good only until entries are added or erased; a kind the record lacks gives nullptr.
Achievement* find(PlayerDatabase* pdb, Kind kind) {
    for (Achievement& a : pdb->ArrayAchievement)
        if (a.typeAchievement == kind) return &a;
    return nullptr;
}

class AchievementScreens : public ControllerFixture {
  protected:
    // The unlock flag is set before `edit` runs, so a test can still override it, and both happen
    // before the tab builds its tiles. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void openTab(const std::function<void(PlayerDatabase&)>& edit = {}) {
        bootPastStart([&](PlayerDatabase& r) {
            r.hasUnlockedAchievements = true;
            if (edit) edit(r);
        });
        engine->ChangeTab("ButtonTabAchievement");
        ASSERT_EQ(engine->arrayPrefabAchievement.size(), 93u);
    }
    // Indexes by enum value, so it relies on one tile per kind in enum order, even for a kind the
    // record lacks.
    PrefabAchievement* tile(Kind kind) const {
        return engine->arrayPrefabAchievement[static_cast<size_t>(kind)].get();
    }
    PopupAchievement* detail() const { return engine->popupAchievement.get(); }
    PopupAchievementClear* toast() const { return engine->popupAchievementClear.get(); }
    bool toastShows() const { return toast()->gameObject()->activeSelf(); }
    platform::SceneObject* bar() const { return detail()->ImageProgress.get(); }
};

TEST_F(AchievementScreens, TilesAreGreyUntilClearedAndAKindTheRecordLacksIsAnEmptyGreyTile) {
    bootPastStart([](PlayerDatabase& r) {
        r.hasUnlockedAchievements = true;
        r.ArrayAchievement[0].cleared = true;
    });
    // A record that lost its second achievement (loading fills in missing ones, so it goes afterwards).
    pdb->ArrayAchievement.erase(pdb->ArrayAchievement.begin() + 1);
    // The tab is opened only after the erase, so the tiles look for their achievements in the
    // shortened array.
    engine->ChangeTab("ButtonTabAchievement");
    ASSERT_EQ(engine->arrayPrefabAchievement.size(), 93u);
    // Erasing element 1 moves levelup_3 to position 1 while its tile stays at index 2. The third
    // case therefore fails if tiles are bound by position instead of by kind.
    struct Case {
        Kind kind;
        bool white;
        bool bound;
    } cases[] = {
        {Kind::levelup_1, true, true}, {Kind::levelup_2, false, false}, {Kind::levelup_3, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        PrefabAchievement* t = tile(c.kind);
        const platform::Color color = colorOf(t->gameObject());
        if (c.white) {
            EXPECT_EQ(color, (platform::Color{1, 1, 1, 1}));
        } else {
            // The grey is 80 / 255, about 0.314, at 65 % opacity; the uncleared tile and the tile
            // without an achievement share it, and only the bound picture tells them apart.
            EXPECT_NEAR(color.r, 80.0f / 255.0f, 1e-5f);
            EXPECT_NEAR(color.a, 0.65f, 1e-5f);
        }
        EXPECT_EQ(t->getAchievement() != nullptr, c.bound);
        EXPECT_EQ(pictureOf(t->gameObject()) != nullptr, c.bound);
    }
    // The missing one is looked up once, and a tap on it opens nothing.
    EXPECT_EQ(g->logCount("Found achievement NULL = levelup_2"), 1);
    // Setting the tile up again must not repeat the failed search, so the count of the log line
    // stays at 1 here and after the tap.
    tile(Kind::levelup_2)->Ctr();
    tile(Kind::levelup_2)->ButtonClick("PrefabAchievement");
    EXPECT_EQ(g->logCount("Found achievement NULL = levelup_2"), 1);
    EXPECT_FALSE(detail()->isShown());
}

// 40 of 100 gives 0.4 and 150 of 100 stops at 1, so the bar cannot grow past its frame. Goals of 0
// and -3 give 1 instead of a division by zero or a negative ratio, and 2e15 of 1e18 checks that
// large values still divide to 0.002.
TEST(AchievementProgress, RatioIsCappedAtOneAndAGoalOfZeroOrLessCountsAsReached) {
    struct Case {
        double current, goal;
        float ratio;
    } cases[] = {{0, 100, 0}, {40, 100, 0.4f}, {100, 100, 1}, {150, 100, 1},
                 {5, 0, 1},   {0, 0, 1},       {5, -3, 1},    {2e15, 1e18, 0.002f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " / " + std::to_string(c.goal));
        EXPECT_NEAR(PopupAchievement::progressRatio(double_vintrel(c.current), double_vintrel(c.goal)),
                    c.ratio, 1e-6f);
    }
}

TEST_F(AchievementScreens, DetailHidesAnUnclearedNameAndShowsItsProgress) {
    struct Case {
        const char* name;
        Kind kind;
        std::function<void(PlayerDatabase&, Achievement&)> edit;
        std::string title; // empty: the achievement's own name
        std::string progress;
        bool barShown;
        // Compared only when `barShown` is true, so the values of the two cases with a hidden bar
        // are never checked.
        float barScale;
    } cases[] = {
        {"nothing yet", Kind::beatenemies_1,
         [](PlayerDatabase& r, Achievement&) { r.achievementBeatEnemies = 0; }, "???", "0 / 100", false, 0},
        {"under 1 %", Kind::beatenemies_2,
         [](PlayerDatabase& r, Achievement&) { r.achievementBeatEnemies = 5; }, "???", "5 / 500", false,
         0.01f},
        {"part way", Kind::beatenemies_3,
         [](PlayerDatabase& r, Achievement&) { r.achievementBeatEnemies = 400; }, "???", "400 / 1000", true,
         0.4f},
        {"over the goal, not yet cleared", Kind::beatbosses_1,
         [](PlayerDatabase& r, Achievement& a) { r.achievementBeatBosses = a.goalNumber.ToInt() + 7; }, "???",
         "", true, 1},
        {"goal of zero", Kind::useskills_1,
         [](PlayerDatabase& r, Achievement& a) {
             // A counter of 3 against a goal of 0 prints as \"3 / 0\" with a full bar, which is
             // the rule `progressRatio` has for goals of zero or less.
             r.achievementUseSkills = 3;
             a.goalNumber = double_vintrel(0);
         },
         "???", "3 / 0", true, 1},
        {"medals counted in the list", Kind::havemedals_1, [](PlayerDatabase&, Achievement&) {}, "???",
         "1 / 3", true, 1.0f / 3.0f},
        {"cleared", Kind::gold_1, [](PlayerDatabase&, Achievement& a) { a.cleared = true; }, "", "", true, 1},
    };
    // One boot serves all the cases: each edits the live record and closes the popup again. The
    // three enemy cases share one counter, and each overwrites what the case before it left there.
    openTab();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Achievement* a = find(pdb, c.kind);
        ASSERT_NE(a, nullptr);
        // The edit comes after the tiles were drawn and before the tap, so the detail has to read
        // the record when it opens and cannot rely on what the tile showed.
        c.edit(*pdb, *a);
        tile(c.kind)->ButtonClick("PrefabAchievement");
        ASSERT_TRUE(detail()->isShown());
        EXPECT_TRUE(engine->TherePopup);
        EXPECT_EQ(text(detail()->TextTitle), c.title.empty() ? words(a->nama) : c.title);
        EXPECT_EQ(text(detail()->TextInfo), words(a->nama + " Desc"));
        const std::string progress = text(detail()->TextProgress);
        if (a->cleared) {
            EXPECT_EQ(progress, words("Completed!"));
        } else if (!c.progress.empty()) {
            // `rfind(text, 0) == 0` is a prefix test: the progress has to begin with the expected
            // count and may go on after it.
            EXPECT_EQ(progress.rfind(c.progress, 0), 0u) << progress;
        }
        EXPECT_EQ(bar()->activeSelf(), c.barShown);
        if (c.barShown) {
            EXPECT_NEAR(bar()->localScale().x, c.barScale, 1e-5f);
        }
        detail()->ButtonClick("ButtonClose");
        EXPECT_FALSE(detail()->isShown());
        EXPECT_FALSE(engine->TherePopup);
    }
}

// The record starts at 99 kills, one short of the goal of 100, so the clear comes from the running
// battle itself. The diamonds are read before that kill, to give the exact reward as the
// difference.
TEST_F(AchievementScreens, TheNextKillClearsAGoalJustReachedWithToastDiamondsSaveAndDetail) {
    openTab([](PlayerDatabase& r) { r.achievementBeatEnemies = 99; });
    Achievement* hunter = find(pdb, Kind::beatenemies_1);
    const int diamonds = pdb->playerDiamond;
    EXPECT_FALSE(toastShows());
    ASSERT_TRUE(runUntil([&] { return hunter->cleared; }, 20.0));

    EXPECT_TRUE(toastShows());
    EXPECT_EQ(text(toast()->TextTitle), words("ACHIEVEMENT COMPLETE!!"));
    EXPECT_EQ(text(toast()->TextNamaAchievement), words(hunter->nama) + "\n" + words(hunter->nama + " Desc"));
    EXPECT_EQ(text(toast()->TextReward), "+" + std::to_string(hunter->diamondReward));
    EXPECT_EQ(pdb->playerDiamond, diamonds + hunter->diamondReward);
    EXPECT_EQ(g->logCount("achievement clear = achievementBeatEnemies_100"), 1);
    EXPECT_EQ(services.attributions.back(), "achievementBeatEnemies_100 Rebirth Counter=0");
    EXPECT_FALSE(engine->TherePopup) << "the toast is not modal";

    // The kill saved the record with the diamonds.
    g->runSeconds(0.5);
    const std::optional<std::string> saved = g->readDataFile("PlayerVN_1.json");
    ASSERT_TRUE(saved);
    // The file is parsed into a fresh record, so the diamonds compared are those on disk and not
    // those in memory.
    PlayerDatabase reread;
    std::vector<std::string> repairs;
    ASSERT_TRUE(SaveLoad::FromJson(*saved, reread, repairs));
    EXPECT_EQ(reread.playerDiamond, diamonds + hunter->diamondReward);

    // The tab is redrawn at the clear: the tile is white, and its detail names it.
    EXPECT_EQ(colorOf(tile(Kind::beatenemies_1)->gameObject()).r, 1.0f);
    tile(Kind::beatenemies_2)->ButtonClick("PrefabAchievement");
    EXPECT_EQ(text(detail()->TextTitle), "???");
    // The kill counter is shared by the whole series: the 100 kills that cleared the first goal
    // count towards the next one, of 500.
    EXPECT_EQ(text(detail()->TextProgress), "100 / 500");
    detail()->HidePopup();

    // A finger on a tile opens its detail too.
    g->runSeconds(4.5);
    // About 5 s have passed since the clear. The toast test below finds the toast gone 4.7 s after
    // it was shown, so this tap goes to the tiles without it.
    ASSERT_TRUE(g->tap("PrefabAchievement"));
    EXPECT_TRUE(detail()->isShown());
}

// Everything cleared but `open`, so the running battle clears nothing behind the test's back.
void clearAllBut(PlayerDatabase& r, std::initializer_list<Kind> open) {
    // Writes the flag of every entry both ways: a listed kind is reopened even if the record had
    // it cleared, and an empty list clears them all.
    for (Achievement& a : r.ArrayAchievement)
        a.cleared = std::find(open.begin(), open.end(), a.typeAchievement) == open.end();
}

// The toast's height tells its phase: -50 when it is shown, 0 once it has slid in, 50 after it has
// left. `ShowPopup` is called directly, with every achievement already cleared, so no clear from
// the battle can restart the wait in between.
TEST_F(AchievementScreens, ToastLeavesAfterThreeAndAHalfSecondsAndASecondClearRestartsIt) {
    openTab([](PlayerDatabase& r) { clearAllBut(r, {}); });
    Achievement& first = *find(pdb, Kind::gold_1);
    Achievement& second = *find(pdb, Kind::gold_2);
    toast()->ShowPopup(first);
    EXPECT_NEAR(toast()->gameObject()->localPosition().y, -50.0f, 1e-4f);
    auto* front = toast()->getComponent<platform::Canvas>();
    ASSERT_NE(front, nullptr) << "drawn over the battle's numbers and effects";
    EXPECT_GT(front->sortingOrder, 0);
    g->runSeconds(0.6);
    EXPECT_NEAR(toast()->gameObject()->localPosition().y, 0.0f, 1e-3f) << "slid in";
    g->runSeconds(2.4);
    // The second call comes 3.0 s after the first, just before the first wait of 3.5 s ends. If
    // that wait were still running, it would take the second toast away after half a second.
    toast()->ShowPopup(second);
    EXPECT_EQ(text(toast()->TextNamaAchievement).rfind(words(second.nama), 0), 0u);
    g->runSeconds(1.5); // 4.5 s after the first
    EXPECT_TRUE(toastShows()) << "the first wait was cancelled";
    g->runSeconds(2.0 + 0.5); // 3.5 s after the second: leaving
    EXPECT_TRUE(toastShows());
    // This makes 4.7 s since the second call: the wait and the slide out are both over, and the
    // object is switched off.
    g->runSeconds(0.7);
    EXPECT_FALSE(toastShows());
    EXPECT_NEAR(toast()->gameObject()->localPosition().y, 50.0f, 1e-3f) << "left upwards";
}

// Only the two enemy goals are open, so the diamonds gained must be exactly the sum of their two
// rewards.
TEST_F(AchievementScreens, TwoClearsInOneStepShowTheSecondAndPayBoth) {
    openTab([](PlayerDatabase& r) { clearAllBut(r, {Kind::beatenemies_1, Kind::beatenemies_2}); });
    const int diamonds = pdb->playerDiamond;
    Achievement& small = *find(pdb, Kind::beatenemies_1);
    Achievement& next = *find(pdb, Kind::beatenemies_2);
    // A count of 500 meets the goals of 100 and 500 in one call. Both pay, but there is a single
    // toast, and the later clear overwrites the text of the earlier one.
    pdb->TryClearAchievement(Achievement::enumNumberUsed::achievementBeatEnemies, double_vintrel(500),
                             engine);
    EXPECT_TRUE(small.cleared && next.cleared);
    EXPECT_EQ(text(toast()->TextNamaAchievement).rfind(words(next.nama), 0), 0u);
    EXPECT_EQ(pdb->playerDiamond, diamonds + small.diamondReward + next.diamondReward);
    g->runSeconds(3.4);
    EXPECT_TRUE(toastShows());
    // 4.2 s after the call the toast is gone; a second one waiting its turn would still be
    // showing.
    g->runSeconds(0.8);
    EXPECT_FALSE(toastShows());
}

} // namespace
