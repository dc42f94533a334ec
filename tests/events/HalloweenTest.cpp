/*
 * Plays the Halloween event in the booted game scene: decorations dropping from bosses, in live
 * fights and in the offline replay, and the popup that trades them for rewards. The counts, the
 * marks of trades already made and the time of the last video share one array in the player
 * record, which the manager's static functions read and write. Tests often change that array
 * directly and then refresh the popup, since its rows and buttons show the state of the last
 * refresh.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/ControllerFixture.h"
#include "core/Misc.h"
#include "data/hooks/AdsHooks.h"
#include "data/hooks/HookScope.h"
#include "events/HalloweenManager.h"
#include "events/PopupHalloween.h"
#include "events/PrefabHalloweenReward.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "ui/PopupCraftingComplete.h"

namespace {

// Answers for the ad service: it notes which tag was asked for and never pays a reward, so a test
// sees what the press alone does.
class ReadyAd : public AdsHooks {
  public:
    bool ready = true;
    std::string shown;
    bool isRewardAdsAvailable() override { return ready; }
    void ShowRewardAds(const std::string& tag) override { shown = tag; }
};

using H = HalloweenManager;

// The game scene in late October, from a record at `stage` holding these decorations.
class HalloweenTest : public ControllerFixture {
  protected:
    PopupHalloween* popup = nullptr;

    void bootAt(int stage, int pumpkins = 0, int candies = 0, int hats = 0,
                const std::string& date = "2019-10-25 10:00:00") {
        // Set before booting, so that the scene starts on this date.
        clock = date;
        bootPastStart([&](PlayerDatabase& r) {
            r.playerCurrentStage = stage;
            r.achievementHighestStage = stage;
            r.HalloweenIsSet = true;
            // The first three places hold the pumpkins, candies and witch hats, in that order.
            r.HalloweenVariables[0] = pumpkins;
            r.HalloweenVariables[1] = candies;
            r.HalloweenVariables[2] = hats;
        });
        popup = engine->popupHalloween.get();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(H::sharedHalloweenManager.get(), nullptr);
    }
    // Gives null for a key no row has; most callers use the result unchecked, so the key must
    // match a row.
    PrefabHalloweenReward* row(const std::string& key) const {
        for (const auto& r : popup->arrayPrefabHalloweenReward)
            if (r->keywordItem == key) return r.get();
        return nullptr;
    }
    // Drops in `rolls` boss rolls at the current stage.
    int drops(int rolls) {
        int n = 0;
        for (int i = 0; i < rolls; ++i)
            n += H::sharedHalloweenManager->DropHalloweenDecoration(false) ? 1 : 0;
        return n;
    }
    int held() const { return H::getPumpkin() + H::getCandy() + H::getWitchHat(); }
};

} // namespace

TEST_F(HalloweenTest, BossesDropDecorationsAtTheirStagesRate) {
    bootAt(49);
    EXPECT_TRUE(g->find("ButtonHalloween")->activeSelf());
    // The bands leave room for chance: stage 143 drops at 5 percent, about 100 in 2000 rolls, and
    // stages from 500 at 50 percent, about 1000. Stage 60 is past the first limit, yet its chance
    // still rounds down to 0.
    struct Case {
        int stage, low, high; // drops in 2000 rolls
    } cases[] = {{49, 0, 0}, {50, 0, 0}, {60, 0, 0}, {143, 60, 140}, {500, 900, 1100}, {900, 900, 1100}};
    for (const Case& c : cases) {
        // Changed in place on the running game, since the roll reads the stage anew each time.
        pdb->playerCurrentStage = c.stage;
        const int before = held();
        const int n = drops(2000);
        EXPECT_GE(n, c.low) << "stage " << c.stage;
        EXPECT_LE(n, c.high) << "stage " << c.stage;
        // Holds only as long as none of the three counts reaches its stop at 999.
        EXPECT_EQ(held() - before, n) << "each drop is one decoration";
    }
    EXPECT_TRUE(g->logContains("Stage < 50, cannot drop Halloween Decoration"));
    EXPECT_TRUE(g->logContains("percentage drop decoration = 5"));
}

TEST_F(HalloweenTest, OutsideItsDaysNothingDrops) {
    // The last evening before the event opens and the first half hour after it has closed.
    for (const char* date : {"2019-10-19 23:00:00", "2019-11-21 00:30:00"}) {
        bootAt(600, 0, 0, 0, date);
        EXPECT_FALSE(g->find("ButtonHalloween", true)->activeSelf()) << date;
        EXPECT_EQ(drops(50), 0) << date;
        EXPECT_TRUE(g->logContains("not halloween anymore"));
    }
    bootAt(600, 0, 0, 0, "2019-11-20 23:00:00");
    // At stage 600 a roll succeeds half the time, so fifty misses in a row are practically
    // impossible.
    EXPECT_GT(drops(50), 0);
}

TEST_F(HalloweenTest, ABossKillRollsForADecoration) {
    bootAt(600);
    ASSERT_TRUE(runUntil([&] { return fighting(); }));
    pdb->playerCurrentMiniStage = 10;
    int before = held();
    // Twenty bosses at 50 percent all fail about once in a million runs; the loop ends at the
    // first drop.
    for (int i = 0; i < 20 && held() == before; ++i) {
        Monster& m = selected()->thisMonster;
        m.isBoss = true;
        // So little is left that an ordinary blow ends the fight.
        m.HP = double_vintrel(0.1);
        engine->DamageEnemy(false);
        // The next monster has to be in place before the loop takes hold of the selected one
        // again.
        ASSERT_TRUE(runUntil([&] { return fighting(); }));
    }
    EXPECT_GT(held(), before) << "half of the stage-600 bosses drop one";
}

TEST_F(HalloweenTest, TheOfflineReplayCountsTheBossesDrops) {
    bootAt(500);
    // Clears away a report left from booting, so the text read below comes from the replay started
    // here.
    if (offlineShown()) offline()->HidePopup();
    pdb->ArrayMedal[0].level = 1000000;
    // The level was changed by hand, so the attack has to be worked out again before the replay
    // uses it.
    pdb->CalculateNewAttack();
    pdb->playerCurrentMiniStage = 1;
    pdb->setAutoProgress(true);
    // Ten hours ago; the replay covers the time between this stamp and now.
    pdb->last_played_time = Misc::GetCurrentMinutes() - 600;
    const int before = held();
    engine->countingOffline();
    ASSERT_GT(pdb->playerCurrentStage, 510) << "the replay fights many bosses";
    const int gained = held() - before;
    EXPECT_GT(gained, 0);
    const std::string line =
        "Collect <color=#FF8800>" + std::to_string(gained) + "</color> Halloween Decoration(s)";
    EXPECT_NE(offlineText(offline()->TextAdditionalReward).find(line), std::string::npos)
        << offlineText(offline()->TextAdditionalReward);
}

TEST_F(HalloweenTest, CountsStopAt999AndPaymentsHaveNoFloor) {
    bootAt(60, 998, 5, 0);
    // 998 + 3 would be 1001 and is held at 999.
    H::addPumpkin(3);
    EXPECT_EQ(H::getPumpkin(), 999);
    // 5 - 9 is kept as -4. Adding a negative amount does not ask whether it can be paid, so a
    // trade has to check that first.
    H::addCandy(-9);
    EXPECT_EQ(H::getCandy(), -4);
    H::setHalloweenDatabase(25, 1); // outside the array: ignored
    EXPECT_EQ(H::getHalloweenDatabase(25), 0);
}

TEST_F(HalloweenTest, OnceOnlyTradesPayOnceAndSinkToTheBottom) {
    bootAt(60, 0, 30, 60);
    // 1 marks the one-time reset of the weapon trades as done on this device, so opening the popup
    // leaves the marks alone.
    platform::Settings::setInt("updateEquipTradeHalloween", 1);
    popup->ButtonClick("ButtonHalloween");
    EXPECT_TRUE(engine->TherePopup);
    PrefabHalloweenReward* costume = row("LittleWitchCostumeShop");
    ASSERT_NE(costume, nullptr);
    // Held against price.
    EXPECT_EQ(text(costume->TextCandy), "30/25");
    EXPECT_FALSE(costume->PumpkinObject->activeSelf()) << "no pumpkins asked";
    EXPECT_TRUE(buttonActive(costume->ButtonTrade.get()));
    EXPECT_FALSE(buttonActive(row("GoldWeaponShop")->ButtonTrade.get()));

    const std::size_t costumes = pdb->ArrayCostume.size();
    costume->ButtonClick("ButtonTrade");
    // The second press has to pay nothing: one costume is added and the price is taken once, 30 -
    // 25 = 5 candies and 60 - 50 = 10 hats.
    costume->ButtonClick("ButtonTrade");
    EXPECT_EQ(pdb->ArrayCostume.size(), costumes + 1);
    EXPECT_EQ(H::getHalloweenDatabase(H::hasBuyLittleWitchCostume), 1);
    EXPECT_EQ(H::getCandy(), 5);
    EXPECT_EQ(H::getWitchHat(), 10);
    EXPECT_FALSE(buttonActive(costume->ButtonTrade.get()));
    platform::SceneObject* list = costume->gameObject()->parent();
    // A trade that is used up moves below the others in the list.
    EXPECT_EQ(costume->gameObject()->siblingIndex(), list->childCount() - 1);

    // Enough for the gold weapon too, with nothing to trade a second time.
    H::addPumpkin(200), H::addCandy(200), H::addWitchHat(200);
    // The counts were raised behind the popup's back, so its rows have to be brought up to date
    // before the press.
    popup->RefreshUI();
    PrefabHalloweenReward* gold = row("GoldWeaponShop");
    const std::size_t items = pdb->arrayInventoryEquipment.size();
    gold->ButtonClick("ButtonTrade");
    EXPECT_EQ(pdb->arrayInventoryEquipment.size(), items + 1);
    EXPECT_TRUE(engine->popupCraftingComplete->gameObject()->activeSelf()) << "the item is presented";
    EXPECT_FALSE(buttonActive(gold->ButtonTrade.get()));
    EXPECT_EQ(gold->gameObject()->siblingIndex(), list->childCount() - 1);
    // The gold weapon costs 100 of each kind, which leaves 100, 105 and 110 of the 200, 205 and
    // 210 held. Of the next three places, the two with a 1 are the trades made in this test.
    EXPECT_NE(g->readDataFile("PlayerVN_1.json")->find("\"HalloweenVariables\":[100,105,110,1,0,1,"),
              std::string::npos)
        << "a weapon trade is saved at once";
}

TEST_F(HalloweenTest, TheFirstOpeningOnADeviceMakesTheWeaponsTradableAgain) {
    bootAt(60, 200, 200, 200);
    H::setHalloweenDatabase(H::hasBuyGoldWeapon, 1);
    H::setHalloweenDatabase(H::hasBuyPurpleWeapon, 1);
    H::setHalloweenDatabase(H::hasBuyLittleWitchCostume, 1);
    // As on a device where the popup has not been opened yet.
    platform::Settings::setInt("updateEquipTradeHalloween", 0);
    popup->ShowPopup();
    EXPECT_EQ(platform::Settings::getInt("updateEquipTradeHalloween"), 1);
    EXPECT_EQ(H::getHalloweenDatabase(H::hasBuyGoldWeapon), 0);
    EXPECT_EQ(H::getHalloweenDatabase(H::hasBuyPurpleWeapon), 0);
    // The reset covers the two weapons only; the costume stays bought.
    EXPECT_EQ(H::getHalloweenDatabase(H::hasBuyLittleWitchCostume), 1);
    EXPECT_TRUE(buttonActive(row("GoldWeaponShop")->ButtonTrade.get()));

    // Marked as bought once more: with the setting now at 1, the second opening must leave it.
    H::setHalloweenDatabase(H::hasBuyGoldWeapon, 1);
    popup->HidePopup();
    EXPECT_FALSE(engine->TherePopup);
    popup->ShowPopup();
    EXPECT_EQ(H::getHalloweenDatabase(H::hasBuyGoldWeapon), 1) << "once per device";
}

TEST_F(HalloweenTest, RepeatableTradesCostMoreEachTime) {
    bootAt(60, 100, 100, 100);
    platform::Settings::setInt("updateEquipTradeHalloween", 1);
    popup->ShowPopup();
    struct Case {
        const char* key;
        int pumpkin, candy, hat; // the third trade's price
    } cases[] = {{"DiamondHalloweenShop", 3, 3, 3},
                 {"RebirthTokenHalloweenShop", 12, 0, 12},
                 {"WhistleShop", 3, 3, 0}};
    for (const Case& c : cases) {
        PrefabHalloweenReward* r = row(c.key);
        // Two trades come first, so the prices read below are those of the third. The 100 of each
        // kind held at the start cover the trades of all three rows.
        r->ButtonClick("ButtonTrade");
        r->ButtonClick("ButtonTrade");
        EXPECT_EQ(r->getPricePumpkin(), c.pumpkin) << c.key;
        EXPECT_EQ(r->getPriceCandy(), c.candy) << c.key;
        EXPECT_EQ(r->getPriceWitchHat(), c.hat) << c.key;
        EXPECT_TRUE(buttonActive(r->ButtonTrade.get())) << c.key;
    }
    const int diamonds = pdb->playerDiamond;
    const int pumpkins = H::getPumpkin();
    row("DiamondHalloweenShop")->ButtonClick("ButtonTrade");
    EXPECT_EQ(pdb->playerDiamond, diamonds + 10);
    EXPECT_EQ(H::getPumpkin(), pumpkins - 3);
    // For a repeatable trade the place counts how often it was made, and the price follows from
    // that count.
    EXPECT_EQ(H::getHalloweenDatabase(H::hasBuyDiamond), 3);
    EXPECT_EQ(text(popup->TextPumpkin), std::to_string(H::getPumpkin()));

    const double_vintrel tokens = pdb->playerRebirthToken;
    const int candies = H::getCandy();
    row("RebirthTokenHalloweenShop")->ButtonClick("ButtonTrade");
    const double_vintrel expected = tokens + double_vintrel(30.0);
    // Not below and not above the expected amount, which together mean equal.
    EXPECT_TRUE(pdb->playerRebirthToken >= expected && pdb->playerRebirthToken <= expected);
    EXPECT_EQ(H::getCandy(), candies) << "the rebirth tokens cost no candy";

    // Too poor for the next price: the button is off and a press pays nothing.
    H::setHalloweenDatabase(H::playerPumpkin, 1);
    popup->RefreshUI();
    PrefabHalloweenReward* whistle = row("WhistleShop");
    EXPECT_FALSE(buttonActive(whistle->ButtonTrade.get()));
    whistle->ButtonClick("ButtonTrade");
    // Still the two trades from the loop, so the press was not counted either.
    EXPECT_EQ(H::getHalloweenDatabase(H::hasBuyWhistle), 2);
    EXPECT_EQ(text(whistle->TextPumpkin), "1/3");
}

TEST_F(HalloweenTest, TheHourlyVideoShowsOnlyWithAnAdAndAnHourAfterItsPress) {
    bootAt(60);
    popup->ShowPopup();
    EXPECT_FALSE(popup->ButtonWatchHalloween->activeSelf()) << "no ad is ready";
    popup->ButtonClick("ButtonWatchHalloween");
    // Without an ad the press leaves no stamp, so the hour does not start running.
    EXPECT_EQ(H::getHalloweenDatabase(H::cooldownWatchVideoHalloween), 0);

    ReadyAd ad;
    // Installed for the rest of the test; ad is declared before it and so outlives the hook.
    HookScope<AdsHooks> installAd{&ad};
    popup->RefreshUI();
    EXPECT_TRUE(popup->ButtonWatchHalloween->activeSelf());
    popup->ButtonClick("ButtonWatchHalloween");
    EXPECT_EQ(ad.shown, "Halloween Watch Videos");
    // The press itself sets the stamp, in minutes, without waiting for a reward.
    EXPECT_EQ(H::getHalloweenDatabase(H::cooldownWatchVideoHalloween), Misc::GetCurrentMinutes());
    EXPECT_FALSE(popup->ButtonWatchHalloween->activeSelf()) << "hidden even without a reward";
    g->away(60);
    popup->RefreshUI();
    // Exactly 60 minutes are not enough; more than an hour has to pass, as the 62 minutes below
    // and the 61 at the end do.
    EXPECT_FALSE(popup->ButtonWatchHalloween->activeSelf());
    g->away(2);
    popup->RefreshUI();
    EXPECT_TRUE(popup->ButtonWatchHalloween->activeSelf());

    // A stamp ahead of the clock is brought back to now: the wait is an hour, not more.
    H::setHalloweenDatabase(H::cooldownWatchVideoHalloween, Misc::GetCurrentMinutes() + 600);
    popup->RefreshUI();
    EXPECT_EQ(H::getHalloweenDatabase(H::cooldownWatchVideoHalloween), Misc::GetCurrentMinutes());
    g->away(61);
    popup->RefreshUI();
    EXPECT_TRUE(popup->ButtonWatchHalloween->activeSelf());
}

TEST_F(HalloweenTest, EscapeClosesThePopup) {
    bootAt(60);
    popup->ButtonClick("ButtonHalloween");
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    // Goes through the keyboard rather than the popup's own handler, and has to lower the engine's
    // popup flag along with hiding the object.
    g->pressKey(platform::Key::Escape);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(engine->TherePopup);
}
