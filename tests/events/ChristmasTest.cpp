/*
 * Plays the Christmas workshop in the booted game scene, from starting a production to revealing
 * its toys, claiming the reward tiers and finding the result in the save. The state is a row of
 * numbered slots, kept as comma-separated text in the player record: 1 to 36 count the toys by
 * kind, 40 and 41 hold the start minute and length of the running production, and 53 marks tier 3
 * as claimed. Tests set the clock and stored text before booting, then drive the panel by taps or
 * by calling its button handler directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/ControllerFixture.h"
#include "core/Misc.h"
#include "data/SaveLoad.h"
#include "events/ChristmasManager.h"
#include "events/PrefabRewardChristmasEvent.h"
#include "events/PrefabToysChristmasEvent.h"
#include "platform/Input.h"
#include "ui/PopupCostumeInventory.h"
#include "ui/PopupCraftingComplete.h"
#include "ui/PopupRewardList.h"

namespace {

// The game scene on a day of the workshop's window, from a record whose workshop state is `state`.
class ChristmasTest : public ControllerFixture {
  protected:
    // Borrowed from the manager's shared pointer once the scene is up; null until bootOn has run.
    ChristmasManager* m = nullptr;

    // The clock is set before booting because the scene looks at the date as it starts. The edit
    // runs after the state is stored, so it can still change it.
    void bootOn(const std::string& date, const std::string& state = "",
                const std::function<void(PlayerDatabase&)>& edit = {}) {
        clock = date;
        bootPastStart([&](PlayerDatabase& r) {
            r.ChristmasVariables = state;
            if (edit) edit(r);
        });
        m = ChristmasManager::sharedChristmasManager.get();
        ASSERT_NE(m, nullptr);
    }
    int slot(int i) const { return m->ChristmasVariables[static_cast<std::size_t>(i)]; }
    // The search includes hidden objects, and a name that is not found counts as not shown. An
    // active object under a hidden parent counts as hidden too.
    bool shows(const char* name) const {
        platform::SceneObject* o = g->find(name, true);
        return o && o->activeInHierarchy();
    }
    std::string processText() const { return text(m->TextTimeProcess); }
    // The saved record as it is on disk now.
    PlayerDatabase saved() const {
        PlayerDatabase r;
        std::vector<std::string> repairs;
        // Needs a save file to exist already; the list of repairs is dropped.
        SaveLoad::FromJson(*g->readDataFile("PlayerVN_1.json"), r, repairs);
        return r;
    }
    // A state with the toys of kinds 1..n found once each.
    static std::string withToys(int n) {
        // Slot 0 stays 0, as kinds start at 1; n may go up to 36.
        ChristmasManager::Variables v{};
        for (int k = 1; k <= n; ++k)
            v[static_cast<std::size_t>(k)] = 1;
        return ChristmasManager::JoinVariables(v);
    }
    // Tiers count from 1, the array from 0.
    PrefabRewardChristmasEvent* tier(int t) const {
        return m->arrayPrefabRewardChristmasEvent[static_cast<std::size_t>(t - 1)].get();
    }
};

} // namespace

TEST_F(ChristmasTest, ATwoHourProductionRevealsOneToyThatReachesTheSave) {
    bootOn("2018-12-15 10:00:00");
    EXPECT_TRUE(shows("ButtonChristmasEvent"));
    ASSERT_TRUE(g->tap("ButtonChristmasEvent"));
    EXPECT_TRUE(shows("HolderProduce"));
    EXPECT_EQ(text(m->TextTimeProduce[0]), "2 HOURS");
    EXPECT_EQ(text(m->TextToyProduce[3]), "12 Toys");

    ASSERT_TRUE(g->tap("ButtonProduce1"));
    const int start = Misc::GetCurrentMinutes();
    EXPECT_EQ(slot(40), start);
    EXPECT_EQ(slot(41), 120);
    EXPECT_EQ(processText(), "02 : 00");
    // Start and length sit in neighbouring slots, so the saved text must contain them side by
    // side.
    EXPECT_NE(saved().ChristmasVariables.find("," + std::to_string(start) + ",120,"), std::string::npos)
        << "a production start is saved at once";

    // Too early: the tap on the panel changes nothing.
    g->away(119);
    // 119 of the 120 minutes have passed.
    ASSERT_TRUE(g->tap("producing_bg"));
    EXPECT_EQ(slot(41), 120);
    EXPECT_TRUE(shows("HolderProcess"));

    g->pause();
    // Makes 121 minutes in all, spent partly with the game paused, so finishing must not depend on
    // the scene running.
    g->away(2);
    g->resume();
    // Coming back may raise the offline popup, which would lie over the workshop and take the next
    // tap.
    if (offlineShown()) offline()->HidePopup();
    m->RefreshHolderProduceProcess();
    EXPECT_EQ(text(m->TextProducing), "Finish");
    EXPECT_EQ(processText(), "COMPLETE");
    EXPECT_EQ(m->producing_bar->fillAmount, 1.0f);

    ASSERT_TRUE(g->tap("producing_bg"));
    EXPECT_TRUE(m->isRevealing());
    // Start and length are cleared as soon as the reveal begins, so the same production cannot be
    // collected twice.
    EXPECT_EQ(slot(40), 0);
    EXPECT_EQ(slot(41), 0);
    int shown = 0;
    for (const auto& cell : m->arrayRewardToys)
        shown += cell->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // The kind counts from 1 and is also its slot number, while the toy's cell in the collection
    // is at kind - 1.
    const int kind = m->arrayRewardToys[0]->revealedKind();
    ASSERT_GE(kind, 1);
    EXPECT_EQ(slot(kind), 0) << "counted only as its animation plays";
    g->runSeconds(0.5);
    EXPECT_EQ(slot(kind), 1);
    EXPECT_EQ(m->HowManyHasUnlocked(), 1);
    EXPECT_TRUE(m->arrayPrefabToysChristmasEvent[static_cast<std::size_t>(kind - 1)]
                    ->ImageToy->gameObject()
                    ->activeSelf());

    ASSERT_TRUE(g->tap("ButtonOkayProduce"));
    const ChristmasManager::Variables stored = ChristmasManager::ParseVariables(saved().ChristmasVariables);
    EXPECT_EQ(stored[static_cast<std::size_t>(kind)], 1);
    EXPECT_EQ(stored[40], 0);
    EXPECT_EQ(stored[41], 0);
    EXPECT_TRUE(shows("HolderProduce"));
}

// The workshop's panel leaves the bottom of the screen free, yet a finger there, on the tab bar, presses
// nothing behind it while the workshop is open; nor does one on a notice opened from it.
TEST_F(ChristmasTest, TheWorkshopCoversTheWholeScreen) {
    bootOn("2018-12-15 10:00:00");
    const std::string tab = pdb->activeTab;
    // Were the shop tab active from the beginning, the check that it stays closed would prove
    // nothing.
    ASSERT_NE(tab, "ButtonTabShop");
    ASSERT_TRUE(g->tap("ButtonChristmasEvent"));
    ASSERT_TRUE(shows("PopupChristmasEvent"));
    g->click(270, 950); // the strip of the tab bar below the panel
    // The tap itself is delivered, but the open workshop takes it and the tab stays as it was.
    ASSERT_TRUE(g->tap("ButtonTabShop"));
    EXPECT_EQ(pdb->activeTab, tab);
    EXPECT_TRUE(shows("PopupChristmasEvent"));

    ASSERT_TRUE(g->tap("ButtonCloseChristmasEvent"));
    ASSERT_FALSE(shows("PopupChristmasEvent"));
    ASSERT_TRUE(g->tap("ButtonTabShop"));
    EXPECT_EQ(pdb->activeTab, "ButtonTabShop") << "closed, the tab bar takes taps again";
}

TEST_F(ChristmasTest, ATwelveHourProductionShowsTwelveHoursAndRevealsTwelve) {
    bootOn("2018-12-24 08:00:00");
    m->ButtonClick("ButtonChristmasEvent");
    m->ButtonClick("ButtonProduce4");
    EXPECT_EQ(processText(), "12 : 00");
    // Exactly the length of the production, which is enough to finish it.
    g->away(720);
    m->ButtonClick("producing_bg");
    int shown = 0;
    for (const auto& cell : m->arrayRewardToys)
        shown += cell->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 12);
    g->runSeconds(3.0);
    int counted = 0;
    // Adds up copies rather than kinds, because the twelve draws may repeat: a kind drawn twice
    // leaves 2 in its slot.
    for (int k = 1; k <= 36; ++k)
        counted += slot(k);
    EXPECT_EQ(counted, 12) << "duplicates count in their slot";
    // Closing while nothing is left to animate saves what was counted.
    m->ButtonClick("ButtonCloseChristmasEvent");
    EXPECT_EQ(saved().ChristmasVariables, ChristmasManager::JoinVariables(m->ChristmasVariables));
}

TEST_F(ChristmasTest, OutsideTheWindowTheButtonHidesAndTheStateStaysAsStored) {
    // Far shorter than the 70 slots, so writing the state back would show as a longer text.
    const std::string state = "0,3,0,1";
    bootOn("2019-03-01 10:00:00", state);
    EXPECT_FALSE(shows("ButtonChristmasEvent"));
    EXPECT_EQ(slot(1), 3);
    // Leaves the scene running for a while, so that a save made along the way would be noticed.
    g->runSeconds(4.0);
    EXPECT_EQ(pdb->ChristmasVariables, state);
    EXPECT_EQ(saved().ChristmasVariables, state);
}

TEST_F(ChristmasTest, ADamagedStateStartsTheGameLogsOnceAndIsWrittenBackWhole) {
    // Parts 2, 4 and 6 are damaged: a word, an empty part and a number far too long for an int.
    // They read as 0 while their neighbours keep their values.
    bootOn("2018-12-15 10:00:00", "0,4,x,2,,7," + std::string(80, '9'));
    EXPECT_EQ(slot(1), 4);
    EXPECT_EQ(slot(2), 0);
    EXPECT_EQ(slot(3), 2);
    EXPECT_EQ(slot(5), 7);
    EXPECT_EQ(slot(6), 0);
    int warnings = 0;
    for (const std::string& line : g->logLines())
        if (line.find("ChristmasVariables") != std::string::npos) ++warnings;
    // One warning covers the whole text, not one for each damaged part.
    EXPECT_EQ(warnings, 1);
    m->SaveVariable();
    const std::string written = pdb->ChristmasVariables;
    // 70 slots have 69 commas between them.
    EXPECT_EQ(std::count(written.begin(), written.end(), ','), 69);
    EXPECT_EQ(written.substr(0, 12), "0,4,0,2,0,7,");
}

TEST_F(ChristmasTest, AClockSetBackNeverStretchesTheWaitBeyondItsLength) {
    bootOn("2018-12-15 10:00:00");
    m->ButtonClick("ButtonProduce1");
    // The production claims to start three hours from now.
    m->ChristmasVariables[40] = Misc::GetCurrentMinutes() + 180;
    m->RefreshHolderProduceProcess();
    // The start is pulled back to now, so the wait is the 120 minutes of the production and not
    // 180 + 120 = 300.
    EXPECT_EQ(slot(40), Misc::GetCurrentMinutes());
    EXPECT_EQ(processText(), "02 : 00");
    // A start in the future makes the elapsed time negative, which must not reach the bar.
    EXPECT_GE(m->producing_bar->fillAmount, 0.0f);
    g->away(120);
    m->ButtonClick("producing_bg");
    EXPECT_TRUE(m->isRevealing());
}

TEST_F(ChristmasTest, TheDeveloperKeyMovesTheProductionBack) {
    bootOn("2018-12-15 10:00:00");
    m->ButtonClick("ButtonProduce3");
    const int start = slot(40);
    g->pressKey(platform::Key::Y);
    // 718 minutes finish this production at once; one of twelve hours would still have 2 minutes
    // to run.
    EXPECT_EQ(slot(40), start - 718);
    m->ButtonClick("producing_bg");
    EXPECT_TRUE(m->isRevealing());
    EXPECT_EQ(g->logCount("percentage = 1"), 1);
}

// With length 0, RevealCount would answer 12, so an idle workshop has to be turned away before the
// toys are counted.
TEST_F(ChristmasTest, AnIdleWorkshopHasNothingToCollect) {
    bootOn("2018-12-15 10:00:00");
    m->ButtonClick("producing_bg");
    EXPECT_FALSE(m->isRevealing());
    EXPECT_EQ(m->HowManyHasUnlocked(), 0);
}

// Tier t asks for 3 * t toys: the 8 found here open tier 2, which needs 6, but not tier 3, which
// needs 9.
TEST_F(ChristmasTest, ATierOpensAtThreeToysEachAndPaysOnce) {
    bootOn("2018-12-15 10:00:00", withToys(8));
    m->ButtonClick("ButtonChristmasEvent");
    m->ButtonClick("ButtonCheckReward");
    EXPECT_EQ(text(m->TextUnlockedReward), "Toys produced 8/36");
    EXPECT_NEAR(m->ProgressUnlockBar->localScale().x, 8.0f / 36.0f, 1e-6f);
    EXPECT_TRUE(buttonActive(tier(2)->ButtonClaim->gameObject()));
    EXPECT_FALSE(buttonActive(tier(3)->ButtonClaim->gameObject()));
    EXPECT_EQ(text(tier(3)->TextInfo), "1 Blue Equipment\n<size=12>Produce 9 toys</size>");

    // A claim the button would not allow pays nothing.
    const std::size_t items = pdb->arrayInventoryEquipment.size();
    tier(3)->ButtonClick("ButtonClaim");
    EXPECT_EQ(pdb->arrayInventoryEquipment.size(), items);
    EXPECT_EQ(slot(53), 0);

    // Kind 9 joins the eight others, so tier 3 has its nine even though the two copies are of one
    // kind.
    m->ChristmasVariables[9] = 2;
    m->ButtonClick("ButtonCheckReward");
    EXPECT_TRUE(buttonActive(tier(3)->ButtonClaim->gameObject()));
    PopupCraftingComplete* complete = engine->popupCraftingComplete.get();
    ASSERT_NE(complete, nullptr);
    tier(3)->ButtonClick("ButtonClaim");
    EXPECT_TRUE(complete->gameObject()->activeSelf()) << "the item is presented";
    // Put away so that the check further down can tell whether the second tap presents an item
    // again.
    complete->HidePopup();
    tier(3)->ButtonClick("ButtonClaim"); // a second tap before the row redraws
    EXPECT_EQ(pdb->arrayInventoryEquipment.size(), items + 1);
    EXPECT_FALSE(complete->gameObject()->activeSelf());
    EXPECT_EQ(slot(53), 1);
    EXPECT_FALSE(tier(3)->ButtonClaim->gameObject()->activeSelf());
    EXPECT_EQ(ChristmasManager::ParseVariables(saved().ChristmasVariables)[53], 1);
}

TEST_F(ChristmasTest, EachTierPaysItsReward) {
    // All 36 kinds open the twelfth and last tier, 12 * 3 = 36, and with it the lower ones.
    bootOn("2018-12-15 10:00:00", withToys(36));
    // The lambdas read the live record when called, so the same one gives the amount before and
    // after the claim.
    struct Case {
        int tier;
        std::function<int()> count;
        int gain;
    } cases[] = {
        {1, [&] { return pdb->playerMedalLoot; }, 5},
        {2, [&] { return pdb->playerMedalLoot; }, 10},
        {4, [&] { return pdb->playerMedalLoot; }, 15},
        {5, [&] { return pdb->playerDiamond; }, 50},
        {9, [&] { return pdb->playerDiamond; }, 100},
        {11, [&] { return pdb->playerDiamond; }, 150},
        {10, [&] { return pdb->quickRebirthTicket; }, 1},
        {7, [&] { return static_cast<int>(pdb->arrayInventoryEquipment.size()); }, 1},
        {12, [&] { return static_cast<int>(pdb->ArrayCostume.size()); }, 1},
        {8,
         [&] {
             // The five toys may fall into different stacks, so the quantities are added up over
             // the item types up to ToyLight.
             int n = 0;
             for (const ItemMedal& item : pdb->ArrayItemMedal)
                 if (static_cast<int>(item.itemType) <=
                     static_cast<int>(ItemMedal::enumItemMedalType::ToyLight))
                     n += item.quantity;
             return n;
         },
         5},
    };
    for (const Case& c : cases) {
        const int before = c.count();
        tier(c.tier)->ButtonClick("ButtonClaim");
        EXPECT_EQ(c.count() - before, c.gain) << "tier " << c.tier;
        EXPECT_EQ(m->GetHasClaimReward(c.tier), 1) << "tier " << c.tier;
    }
    EXPECT_TRUE(engine->popupInventoryCostume->gameObject()->activeSelf()) << "the costume list opens";
    // The newest costume is at the end of the list; its name is compared with that of a freshly
    // built SnowWinter one.
    EXPECT_EQ(pdb->ArrayCostume.back().nama, [] {
        Costume c;
        c.ctr(Costume::enumCostumeName::SnowWinter);
        return c.nama;
    }());
}
