// The diamond shop's rows and the item shop, in the real game scene.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/ControllerFixture.h"
#include "core/Misc.h"
#include "data/Equipment.h"
#include "data/SaveLoad.h"
#include "localization/LanguageManager.h"
#include "platform/Settings.h"
#include "ui/PopupCostumeInventory.h"
#include "ui/PopupCraftingComplete.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupRewardList.h"
#include "ui/PrefabShop.h"
#include "ui/PrefabShopItem.h"
#include "ui/ShopItemManager.h"

namespace {

using Kind = ItemMedal::enumItemMedalType;

// Expected texts are looked up by key like the game's own, so the checks do not depend on the
// wording of the current language.
std::string words(const std::string& key) {
    return LanguageManager::GetStringUI(key);
}

// Stones do not stack: each one is an inventory entry of its own, found by name, so buying two
// raises this count by two.
int refineStones(const PlayerDatabase& pdb) {
    int n = 0;
    for (const Equipment& e : pdb.arrayInventoryEquipment)
        if (e.nama == "Refine Stone") ++n;
    return n;
}

// An absent popup counts as closed. Only the popup object's own flag is read, which is the flag
// that closePopups clears.
bool shows(const platform::Component* popup) {
    return popup && popup->gameObject()->activeSelf();
}

// Opens the shop on a rich, far advanced record and gives access to the two shops. The rows of the
// diamond shop are found by their desc, the slots of the item shop by position. Purchases are made
// by sending ButtonClick a command name, so a refusal has to come from the command itself and not
// from a hidden or grey button.
class ShopFixture : public ControllerFixture {
  protected:
    // The edit runs after the defaults, so a test can override them, as with a highest stage of 79
    // or only 10 diamonds. The tab is opened after the boot, so the rows are first shown with the
    // edited record.
    void openShop(const std::function<void(PlayerDatabase&)>& edit = {}) {
        bootPastStart([&](PlayerDatabase& r) {
            r.playerDiamond = 100000;
            r.achievementHighestStage = 500;
            if (edit) edit(r);
        });
        engine->ChangeTab("ButtonTabShop");
    }
    // Returns null for an unknown desc. Tests that use the result without a check rely on the row
    // being there.
    PrefabShop* row(const std::string& desc) const {
        for (const auto& r : engine->arrayPrefabShop)
            if (r && r->desc == desc) return r.get();
        return nullptr;
    }
    ShopItemManager* items() const { return engine->shopItemManager.get(); }
    // The index is not checked, so k must lie within the slot array; the tests use 0 to 2,
    // matching the three offers of a draw.
    PrefabShopItem* slot(int k) const { return items()->ArrayPrefabShopItem[static_cast<size_t>(k)].get(); }
    // The whole record as text: two equal strings show that a command changed nothing that is
    // saved, without naming the fields one by one.
    std::string record() const { return SaveLoad::ToJson(*pdb); }
    // Hides the popups by force instead of pressing their buttons, so TherePopup has to be cleared
    // by hand as well. Tests call it between purchases so that a later check cannot be satisfied
    // by a popup left over from an earlier one.
    void closePopups() {
        // The element type is spelled out because the four pointers have different types and share
        // only the base class.
        for (platform::Component* popup : std::initializer_list<platform::Component*>{
                 engine->popupInfoText.get(), engine->popupInventoryCostume.get(),
                 engine->popupCraftingComplete.get(), PopupRewardList::sharedPopupRewardList.get()})
            if (popup) popup->gameObject()->setActive(false);
        engine->TherePopup = false;
    }
};

// The words a panel shows: every shown, non-empty text under it.
std::vector<std::string> shownWords(const platform::SceneObject* panel) {
    std::vector<std::string> found;
    // A null or hidden panel gives an empty list, so a tab that failed to open also fails the
    // minimum number of words.
    if (!panel || !panel->activeInHierarchy()) return found;
    for (const platform::Text* t : panel->getComponentsInChildren<platform::Text>())
        if (t->gameObject()->activeInHierarchy() && !t->text.empty()) found.push_back(t->text);
    return found;
}

// ---- Sub-panels ------------------------------------------------------------------------------------

TEST_F(ShopFixture, EverySubPanelOpensOntoItsOffers) {
    openShop();
    // The table holds pointers taken from the engine, so it can only be built once openShop has
    // booted the game.
    const struct {
        const char* button;
        platform::SceneObject* panel;
        std::vector<std::string> offers; // rows that must show
    } cases[] = {
        {"ButtonDiamondTab", engine->DiamondTab.get(), {"Shop2Medals", "Shop60Medals", "ShopRefineStone"}},
        {"ButtonWatchVideosTab", engine->WatchVideoTab.get(), {}},
        {"ButtonCostumeTab", engine->CostumeTab.get(),
         {"PinkySoldierShop", "BeaterShop", "LastGirlsShop", "YamabukiShop", "RedCellShop", "SmallNinjaShop"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(g->tap(c.button));
        EXPECT_TRUE(c.panel->activeInHierarchy());
        // For the video tab, which lists no rows, this count is the only check on the content.
        EXPECT_GE(shownWords(c.panel).size(), 3u) << "offers with their words";
        for (const std::string& desc : c.offers) {
            const PrefabShop* r = row(desc);
            ASSERT_NE(r, nullptr) << desc;
            EXPECT_TRUE(r->gameObject()->activeInHierarchy()) << desc << " shows on its sub-panel";
            EXPECT_EQ(text(r->TextTitle), words(desc));
        }
    }
}

TEST_F(ShopFixture, ASoldOutItemShopSaysWhyItIsEmpty) {
    openShop([](PlayerDatabase& r) {
        r.rebirthCounter = 2;
        // A stamp of now keeps the single whistle in place; an offer more than 300 minutes old
        // would be replaced by a new draw when the tab is pressed.
        r.cooldownRefreshShopItem = Misc::GetCurrentMinutes();
        r.ArrayShopItem = {ItemMedal::Create(Kind::Whistle, 1)};
    });
    items()->ButtonClick("ButtonShopItemTab");
    g->step(2);
    platform::Text* soldOut = items()->TextSoldOut.get();
    ASSERT_NE(soldOut, nullptr);
    EXPECT_FALSE(soldOut->gameObject()->activeInHierarchy()) << "one offer left";

    slot(0)->ButtonClick("ButtonBuy");
    // The purchase may leave a popup open, so the popups are put away before the empty shop is
    // looked at.
    closePopups();
    g->step(2);
    EXPECT_TRUE(soldOut->gameObject()->activeInHierarchy());
    EXPECT_EQ(soldOut->text, words("ShopItemSoldOut"));
}

// ---- Diamond shop ----------------------------------------------------------------------------------

TEST_F(ShopFixture, EveryRowSellsWhatItSaysChargesItsPriceAndTheOnceOnlyRowsOnce) {
    struct Case {
        const char* desc;
        // For the costume rows it combines two facts in one number: the owned flag counts 1 and
        // each costume in the list counts 10. A gain of 11 therefore means that the flag was set
        // and exactly one costume was added; a flag without a costume would give 1, a costume
        // without the flag 10.
        std::function<int(const PlayerDatabase&)> measure; // what the purchase adds to
        int gain;
        bool once;
        bool free;
    } cases[] = {
        {"ShopRefineStone", refineStones, 1, false, false},
        {"Shop2Medals", [](const PlayerDatabase& p) { return p.playerMedalLoot; }, 2, false, false},
        {"Shop12Medals", [](const PlayerDatabase& p) { return p.playerMedalLoot; }, 12, false, false},
        {"Shop60Medals", [](const PlayerDatabase& p) { return p.playerMedalLoot; }, 60, false, false},
        {"ShopLotsGold", [](const PlayerDatabase& p) { return p.playerGold > double_vintrel(0) ? 1 : 0; }, 1,
         false, false},
        {"BeaterShop",
         [](const PlayerDatabase& p) { return int(p.shopCostumeBeater) + 10 * int(p.ArrayCostume.size()); },
         11, true, false},
        {"LastGirlsShop",
         [](const PlayerDatabase& p) {
             return int(p.shopCostumeLastGirls) + 10 * int(p.ArrayCostume.size());
         },
         11, true, false},
        {"YamabukiShop",
         [](const PlayerDatabase& p) { return int(p.shopCostumeYamabuki) + 10 * int(p.ArrayCostume.size()); },
         11, true, false},
        {"PinkySoldierShop",
         [](const PlayerDatabase& p) {
             return int(p.shopCostumePinkySoldier) + 10 * int(p.ArrayCostume.size());
         },
         11, true, true},
        {"RedCellShop",
         [](const PlayerDatabase& p) { return int(p.shopCostumeRedCell) + 10 * int(p.ArrayCostume.size()); },
         11, true, false},
        {"SmallNinjaShop",
         [](const PlayerDatabase& p) {
             return int(p.shopCostumeSmallNinja) + 10 * int(p.ArrayCostume.size());
         },
         11, true, false},
        {"ShopGoldMultiplier", [](const PlayerDatabase& p) { return int(p.shopGoldMultiplier); }, 1, true,
         false},
        {"ShopAtkMultiplier", [](const PlayerDatabase& p) { return int(p.shopAtkMultiplier); }, 1, true,
         false},
        {"ShopRebornMultiplier", [](const PlayerDatabase& p) { return int(p.shopRebornMultiplier); }, 1, true,
         false},
    };
    // The measure for ShopLotsGold only tells whether there is gold at all, so it can rise from 0
    // to 1 only if the record starts with none.
    openShop([](PlayerDatabase& r) { r.playerGold = double_vintrel(0); });
    // Ties the table to the shop: a row added to the game without a case here fails at once
    // instead of going unchecked.
    ASSERT_EQ(engine->arrayPrefabShop.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desc);
        PrefabShop* r = row(c.desc);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(text(r->TextHarga), std::to_string(r->price));
        // Both figures are taken before the first press, so the checks below compare against the
        // state before any purchase of this row.
        const int before = c.measure(*pdb);
        const int diamonds = pdb->playerDiamond;
        r->ButtonClick("ButtonBuy");
        EXPECT_EQ(c.measure(*pdb) - before, c.gain);
        EXPECT_EQ(diamonds - pdb->playerDiamond, c.free ? 0 : r->price) << "the price is taken once";
        if (c.once) {
            // Taken after the first purchase, so the second press has to leave the diamonds, the
            // flag and the costume list exactly as they are.
            const std::string owned = record();
            r->ButtonClick("ButtonBuy");
            EXPECT_EQ(record(), owned) << "bought once";
            EXPECT_FALSE(r->ButtonBuy->gameObject()->activeSelf());
        } else {
            r->ButtonClick("ButtonBuy");
            // The count still starts before the first purchase, hence two prices. The 100000
            // diamonds from openShop have to last for the whole table.
            EXPECT_EQ(diamonds - pdb->playerDiamond, 2 * r->price) << "sold again and again";
            EXPECT_TRUE(r->ButtonBuy->gameObject()->activeSelf());
        }
        closePopups();
    }
}

TEST_F(ShopFixture, EachPurchaseShowsItsNotice) {
    openShop();
    row("ShopRefineStone")->ButtonClick("ButtonBuy");
    // This flag in the record goes with the first notice; the second purchase below, made with the
    // flag set, has to stay silent.
    EXPECT_TRUE(pdb->tutorial_refine_stone);
    ASSERT_TRUE(shows(engine->popupInfoText.get()));
    EXPECT_EQ(text(engine->popupInfoText->TextTitle), words("Refine Stone"));
    // Without this the popup of the first purchase would still be open and the check after the
    // second one would fail.
    closePopups();
    row("ShopRefineStone")->ButtonClick("ButtonBuy");
    EXPECT_FALSE(shows(engine->popupInfoText.get())) << "the stone's notice only the first time";

    struct Multiplier {
        const char* desc;
        const char* title;
    } multipliers[] = {{"ShopGoldMultiplier", "Double Enemy Gold"},
                       {"ShopAtkMultiplier", "Double ATK"},
                       {"ShopRebornMultiplier", "Double Rebirth Token"}};
    for (const Multiplier& m : multipliers) {
        SCOPED_TRACE(m.desc);
        row(m.desc)->ButtonClick("ButtonBuy");
        ASSERT_TRUE(shows(engine->popupInfoText.get()));
        EXPECT_EQ(text(engine->popupInfoText->TextTitle), words(m.title));
        // The engine remembers which row the notice belongs to, and it has to be the row just
        // pressed.
        EXPECT_EQ(engine->TempPrefabShop.get(), row(m.desc));
        closePopups();
    }

    row("BeaterShop")->ButtonClick("ButtonBuy");
    EXPECT_TRUE(shows(engine->popupInventoryCostume.get())) << "a new costume opens the costume list";
}

TEST_F(ShopFixture, TooFewDiamondsChangeNothingAndSaySo) {
    openShop();
    for (const auto& ref : engine->arrayPrefabShop) {
        PrefabShop* r = ref.get();
        SCOPED_TRACE(r->desc);
        // One diamond below the price is the closest case that must be refused, so a comparison
        // that is off by one would let the purchase through.
        pdb->playerDiamond = r->price - 1;
        // Taken after the diamonds are lowered, otherwise the test's own change would show up as a
        // difference.
        const std::string before = record();
        r->ButtonClick("ButtonBuy");
        EXPECT_EQ(record(), before);
        EXPECT_TRUE(floatingTextShows(words("Not enough diamonds")));
        EXPECT_FALSE(shows(engine->popupInfoText.get()));
    }
}

// The record stands at stage 79 and the stone row asks for 80, one stage short. The diamonds would
// be enough, so the stage alone causes the refusal.
TEST_F(ShopFixture, ARowBelowItsStageAnswersEveryCommandWithTheLockedNotice) {
    openShop([](PlayerDatabase& r) { r.achievementHighestStage = 79; });
    PrefabShop* stone = row("ShopRefineStone");
    ASSERT_EQ(stone->levelReq, 80);
    const std::string before = record();
    stone->ButtonClick("ButtonBuy");
    EXPECT_TRUE(lockedNoticeShows(words("LockedInfo") + "80"));
    EXPECT_EQ(record(), before);
    // The first notice has to go, or it could be taken for the answer to the second command.
    closeLockedNotice();

    PrefabShop* ninja = row("SmallNinjaShop");
    // Marks the costume as owned without a purchase, so that its change command would have
    // something to open if the stage did not stand in the way.
    pdb->shopCostumeSmallNinja = true;
    ninja->ButtonClick("ButtonCostumeChange");
    EXPECT_TRUE(lockedNoticeShows(words("LockedInfo") + std::to_string(ninja->levelReq)));
    EXPECT_FALSE(shows(engine->popupInventoryCostume.get())) << "the gate comes before the costume list";
}

TEST_F(ShopFixture, OwnedRowsShowTheirStateAndOwnedMultipliersSinkToTheBottom) {
    openShop();
    PrefabShop* reborn = row("ShopRebornMultiplier");
    platform::SceneObject* list = reborn->gameObject()->parent();
    // Moved to the top first, so that its place at the bottom afterwards can only come from the
    // purchase.
    reborn->gameObject()->setSiblingIndex(0);
    reborn->ButtonClick("ButtonBuy");
    EXPECT_EQ(list->getChild(list->childCount() - 1), reborn->gameObject());
    EXPECT_FALSE(reborn->ButtonBuy->gameObject()->activeSelf());
    closePopups();

    PrefabShop* beater = row("BeaterShop");
    ASSERT_TRUE(beater->ButtonCostumeChange);
    EXPECT_FALSE(beater->ButtonCostumeChange->gameObject()->activeSelf());
    beater->ButtonClick("ButtonBuy");
    EXPECT_TRUE(beater->ButtonCostumeChange->gameObject()->activeSelf());
    // Buying a costume already opens the costume list. It is closed here so that the next check
    // sees the list opened by ButtonCostumeChange.
    closePopups();
    beater->ButtonClick("ButtonCostumeChange");
    EXPECT_TRUE(shows(engine->popupInventoryCostume.get()));
}

TEST_F(ShopFixture, TheLumpOfGoldIsTwoHundredTimesTenKillsOfTheStageNeverOfABoss) {
    // The price reads the stage's hit points from the record; the monster on the field, a boss
    // with many times those hit points or not, changes nothing, the title made at the first opening
    // included.
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "at a boss" : "off a boss");
        // Boots directly instead of through openShop, because the shop must not open before the
        // hit points are set: the title is written at the first opening.
        bootPastStart([boss](PlayerDatabase& r) {
            r.playerDiamond = 100000;
            r.achievementHighestStage = 500;
            r.playerCurrentStage = 30;
            // From mini stage 9 the next monster is the boss, so one kill is enough to bring it
            // in; from 3 an ordinary monster stays on the field.
            r.playerCurrentMiniStage = boss ? 9 : 3;
        });
        // The expected sum holds for a factor of 1, so this is settled before any amount is
        // compared.
        ASSERT_FLOAT_EQ(pdb->getMonsterGoldPlus(), 1.0f);
        const auto enemy = [this] { return engine->selectedEnemyPrefab.get(); };
        if (boss) {
            // The last monster before the boss falls, and the boss steps in.
            ASSERT_TRUE(runUntil([&] { return enemy() != nullptr; }));
            enemy()->thisMonster.HP = double_vintrel(0.1);
            engine->DamageEnemy(false);
            ASSERT_TRUE(runUntil([&] { return enemy() && enemy()->thisMonster.isBoss; }, 5.0));
        }
        ASSERT_NE(enemy(), nullptr);
        ASSERT_EQ(enemy()->thisMonster.isBoss, boss);
        pdb->enemyHP = double_vintrel(1500);
        // The boss gets 8 * 1500 = 12000 hit points while the record keeps 1500, so an amount read
        // from the monster would differ between the two rounds.
        enemy()->thisMonster.MaxHP = double_vintrel(1500) * (boss ? 8 : 1);
        engine->ChangeTab("ButtonTabShop");
        PrefabShop* gold = row("ShopLotsGold");
        // 200 times ten kills is 2000 kills, so 200000 gold puts one kill at 100 gold for a stage
        // with 1500 hit points.
        EXPECT_EQ(gold->lotsGoldAmount().ToInt(), 200000);
        EXPECT_NE(gold->TextTitle->text.find(double_vintrel(200000).print()), std::string::npos)
            << gold->TextTitle->text;
        // The fight before may have earned gold already, so the difference is compared and not the
        // balance.
        const double_vintrel before = pdb->playerGold;
        gold->ButtonClick("ButtonBuy");
        EXPECT_EQ((pdb->playerGold - before).ToInt(), 200000);
    }
}

// ---- Item shop -------------------------------------------------------------------------------------

TEST_F(ShopFixture, TheItemShopIsLockedBeforeTheSecondRebirth) {
    // One rebirth is the last count at which the shop stays shut; the tests below open it with 2.
    openShop([](PlayerDatabase& r) { r.rebirthCounter = 1; });
    EXPECT_EQ(colorOf(items()->ButtonTabShopItem.get()), Tuning::colorButtonDisable);
    items()->ButtonClick("ButtonShopItemTab");
    EXPECT_TRUE(lockedNoticeShows(words("ShopItemLockedText")));
    // The refused press must not draw an offer either, since that would start the 300 minutes
    // before the player can see the shop.
    EXPECT_TRUE(pdb->ArrayShopItem.empty());
    EXPECT_FALSE(items()->gameObject()->activeSelf());
}

TEST_F(ShopFixture, TheFirstOpeningDrawsThreeDistinctKindsAndTheOfferStands) {
    openShop([](PlayerDatabase& r) { r.rebirthCounter = 2; });
    EXPECT_EQ(colorOf(items()->ButtonTabShopItem.get()), (platform::Color{1, 1, 1, 1}));
    ASSERT_EQ(platform::Settings::getInt("hasUnlockedShopItemManager"), 0);
    // Gives the regular updates time to run, to show that they draw nothing by themselves.
    g->runSeconds(1.0);
    EXPECT_EQ(pdb->cooldownRefreshShopItem, 0) << "nothing drawn before the first opening";
    EXPECT_TRUE(pdb->ArrayShopItem.empty());
    items()->ButtonClick("ButtonShopItemTab");
    ASSERT_EQ(pdb->ArrayShopItem.size(), 3u);
    // A set drops duplicates, so a size of 3 means that the three offers are of three different
    // kinds.
    std::set<Kind> kinds;
    for (const ItemMedal& item : pdb->ArrayShopItem)
        kinds.insert(item.itemType);
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(pdb->cooldownRefreshShopItem, Misc::GetCurrentMinutes());
    EXPECT_EQ(platform::Settings::getInt("hasUnlockedShopItemManager"), 1);
    EXPECT_TRUE(items()->gameObject()->activeSelf());
    EXPECT_FALSE(engine->DiamondTab->activeSelf()) << "the other sub-panels hide";
    EXPECT_EQ(pictureOf(items()->ButtonTabShopItem.get()), sprite("UI/button_shopitem_tab_selected"));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(slot(k)->getItem().itemType, pdb->ArrayShopItem[k].itemType);

    // The second press falls within the 300 minutes: the offer has to stay as it is, and the
    // unlock event must not be reported again.
    const std::string offer = record();
    items()->ButtonClick("ButtonShopItemTab");
    EXPECT_EQ(record(), offer);
    EXPECT_EQ(std::count(services.analytics.begin(), services.analytics.end(), "hasUnlockedShopItemManager"),
              1);
}

// The limit is strict: an offer exactly 300 minutes old stays, one of 301 minutes is replaced.
TEST_F(ShopFixture, TheOfferRenewsOnlyWhenMoreThanThreeHundredMinutesOld) {
    openShop([](PlayerDatabase& r) { r.rebirthCounter = 2; });
    struct Case {
        int age;
        bool renews;
    } cases[] = {{0, false}, {299, false}, {300, false}, {301, true}, {5000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        const int now = Misc::GetCurrentMinutes();
        pdb->ArrayShopItem = {ItemMedal::Create(Kind::Milk, 9)}; // never drawn, so a renewal shows
        pdb->cooldownRefreshShopItem = now - c.age;
        items()->ButtonClick("ButtonShopItemTab");
        // At age 0 the stamp equals now even without a renewal, so that row needs its own
        // condition; the number of offers on the next line tells the two apart.
        EXPECT_EQ(pdb->cooldownRefreshShopItem == now, c.renews || c.age == 0);
        EXPECT_EQ(pdb->ArrayShopItem.size(), c.renews ? 3u : 1u);
    }
}

TEST_F(ShopFixture, TheCountdownReadsHoursAndMinutesAndNeverMoreThanFiveHours) {
    openShop([](PlayerDatabase& r) { r.rebirthCounter = 2; });
    items()->ButtonClick("ButtonShopItemTab");
    struct Case {
        const char* name;
        // The minutes left are 300 plus this value: -180 leaves 120 and reads 02:00. Nothing left
        // still reads 00:01, while -301 is past the limit, so a renewal starts again at 05:00. A
        // stamp 500 minutes ahead also reads 05:00 instead of 13:20.
        int stampFromNow; // the stamp minus now
        const char* reads;
    } cases[] = {
        {"120 left", 120 - 300, "02:00"}, {"59 left", 59 - 300, "00:59"}, {"1 left", 1 - 300, "00:01"},
        {"0 left", -300, "00:01"},        {"renewed", -301, "05:00"},     {"clock moved back", 500, "05:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int now = Misc::GetCurrentMinutes();
        pdb->cooldownRefreshShopItem = now + c.stampFromNow;
        // Called directly, so each row is read after one known tick instead of after a wait.
        items()->updateTimer();
        const std::string shown = text(items()->TextCooldown);
        // Only the start of the colour tag is compared, because the colour changes from tick to
        // tick.
        EXPECT_EQ(shown.rfind(words("Next items on") + " <color=#", 0), 0u) << shown;
        EXPECT_NE(shown.find(std::string(">") + c.reads + "</color>"), std::string::npos) << shown;
        EXPECT_LE(pdb->cooldownRefreshShopItem, now) << "a stamp never stands in the future";
    }
    // The time blinks between two colours, one per tick.
    items()->updateTimer();
    const std::string one = text(items()->TextCooldown);
    items()->updateTimer();
    const std::string other = text(items()->TextCooldown);
    // Exactly one of two neighbouring ticks may carry this colour; which of them comes first is
    // left open.
    EXPECT_NE(one.find("#ff9922") == std::string::npos, other.find("#ff9922") == std::string::npos);
}

TEST_F(ShopFixture, BuyingAnOfferTakesItOutUntilTheNextRenewal) {
    openShop([](PlayerDatabase& r) {
        r.rebirthCounter = 2;
        r.cooldownRefreshShopItem = Misc::GetCurrentMinutes();
        r.ArrayShopItem = {ItemMedal::Create(Kind::Whistle, 3), ItemMedal::Create(Kind::RefineStone, 2),
                           ItemMedal::Create(Kind::ToyCrab, 1)};
    });
    items()->ButtonClick("ButtonShopItemTab");
    const int diamonds = pdb->playerDiamond;
    const int stones = refineStones(*pdb);
    const int price = slot(1)->getPrice();
    EXPECT_EQ(price, ItemMedal::Create(Kind::RefineStone, 2).getPriceShopItem());
    EXPECT_EQ(text(slot(1)->TextQuantity), "2");
    EXPECT_EQ(text(slot(1)->TextHarga), std::to_string(price));

    slot(1)->ButtonClick("ButtonBuy");
    EXPECT_EQ(pdb->playerDiamond, diamonds - price);
    // The offer's quantity of 2 arrives as two separate stones for a single payment of the price.
    EXPECT_EQ(refineStones(*pdb), stones + 2);
    EXPECT_FALSE(slot(1)->gameObject()->activeSelf());
    ASSERT_EQ(pdb->ArrayShopItem.size(), 2u);
    PopupRewardList* list = PopupRewardList::sharedPopupRewardList.get();
    ASSERT_TRUE(shows(list));
    EXPECT_EQ(text(list->TextTitle), words("ITEM SHOP"));
    // The crab has moved up to index 1 of the record's list, but the slots have not been refilled
    // yet. A slot that sold by its position would now sell the crab.
    slot(1)->ButtonClick("ButtonBuy");
    EXPECT_EQ(pdb->playerDiamond, diamonds - price) << "a bought slot sells nothing more";
    closePopups();

    // Pressing the tab again fills the slots from the shortened list: the crab moves from slot 2
    // to slot 1, and slot 2 has nothing left to show.
    items()->ButtonClick("ButtonShopItemTab");
    EXPECT_EQ(slot(0)->getItem().itemType, Kind::Whistle);
    EXPECT_EQ(slot(1)->getItem().itemType, Kind::ToyCrab);
    EXPECT_TRUE(slot(1)->gameObject()->activeSelf());
    EXPECT_FALSE(slot(2)->gameObject()->activeSelf());

    // The whistle joins the medal items and the record is saved at once.
    const int whistles = [&] {
        for (const ItemMedal& m : pdb->ArrayItemMedal)
            if (m.itemType == Kind::Whistle) return m.quantity;
        return 0;
    }();
    slot(0)->ButtonClick("ButtonBuy");
    int after = 0;
    for (const ItemMedal& m : pdb->ArrayItemMedal)
        if (m.itemType == Kind::Whistle) after = m.quantity;
    EXPECT_EQ(after, whistles + 3);
    g->runSeconds(0.3);
    PlayerDatabase saved;
    std::vector<std::string> repairs;
    ASSERT_TRUE(SaveLoad::FromJson(*g->readDataFile("PlayerVN_1.json"), saved, repairs));
    // Of the three offers the stones and the whistle are sold, which leaves the crab.
    EXPECT_EQ(saved.ArrayShopItem.size(), 1u);
    EXPECT_EQ(saved.playerDiamond, pdb->playerDiamond);

    // Moves the stamp back past the limit of 300 minutes, so the next press draws again although
    // an offer is still left.
    pdb->cooldownRefreshShopItem -= 301;
    items()->ButtonClick("ButtonShopItemTab");
    EXPECT_EQ(pdb->ArrayShopItem.size(), 3u) << "a renewal brings three new offers";
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(slot(k)->gameObject()->activeSelf());
}

TEST_F(ShopFixture, EquipmentBoughtArrivesAtLevelOneInTheCompletionPopup) {
    struct Case {
        Kind kind;
        Equipment::enumEquipmentRarity rarity;
    } cases[] = {{Kind::EquipGold, Equipment::Legendary},
                 {Kind::EquipPurple, Equipment::Epic},
                 {Kind::EquipBlue, Equipment::Rare}};
    openShop([](PlayerDatabase& r) { r.rebirthCounter = 2; });
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Set anew in each round, so that the single offer placed below is not replaced when the
        // tab is pressed.
        pdb->cooldownRefreshShopItem = Misc::GetCurrentMinutes();
        pdb->ArrayShopItem = {ItemMedal::Create(c.kind, 1)};
        items()->ButtonClick("ButtonShopItemTab");
        const size_t owned = pdb->arrayInventoryEquipment.size();
        slot(0)->ButtonClick("ButtonBuy");
        ASSERT_EQ(pdb->arrayInventoryEquipment.size(), owned + 1);
        // The new item is expected at the end of the inventory. The reference is only good until
        // the inventory grows again, so it is used before the next purchase.
        const Equipment& item = pdb->arrayInventoryEquipment.back();
        EXPECT_EQ(item.equipRarity, c.rarity);
        EXPECT_EQ(item.level, 1);
        EXPECT_TRUE(shows(engine->popupCraftingComplete.get()));
        closePopups();
    }
}

TEST_F(ShopFixture, AnOfferBeyondTheDiamondsIsGreyAndIgnoresThePress) {
    openShop([](PlayerDatabase& r) {
        r.rebirthCounter = 2;
        r.playerDiamond = 10;
        r.cooldownRefreshShopItem = Misc::GetCurrentMinutes();
        r.ArrayShopItem = {ItemMedal::Create(Kind::EquipGold, 1)};
    });
    items()->ButtonClick("ButtonShopItemTab");
    EXPECT_FALSE(buttonActive(slot(0)->ButtonBuy->gameObject()));
    EXPECT_EQ(colorOf(slot(0)->ButtonBuy->gameObject()), Tuning::colorButtonDisable);
    const std::string before = record();
    // The command is sent although the button is grey, so the purchase itself has to check the
    // diamonds.
    slot(0)->ButtonClick("ButtonBuy");
    EXPECT_EQ(record(), before);
    EXPECT_TRUE(slot(0)->gameObject()->activeSelf());
}

// Needs no game scene, because both functions are static and are called without a ShopItemManager
// object.
TEST(ItemShopDraw, OffersComeFromTheTableWithoutMilkAndWithinTheirQuantities) {
    struct Range {
        Kind kind;
        int most;
    } ranges[] = {{Kind::EquipGold, 1}, {Kind::EquipPurple, 1}, {Kind::EquipBlue, 1}, {Kind::Whistle, 7},
                  {Kind::PetFood, 5},   {Kind::ToyBone, 3},     {Kind::ToyCrab, 3},   {Kind::ToyClaw, 3},
                  {Kind::ToyLeaf, 3},   {Kind::ToyLight, 3},    {Kind::ToyMeat, 3},   {Kind::RefineStone, 4}};
    // A fixed seed makes the 4000 draws the same in each run, so a kind with a small weight cannot
    // fail the test by chance.
    platform::Random::initState(7);
    std::set<Kind> seen;
    for (int i = 0; i < 4000; ++i) {
        const ItemMedal offer = ShopItemManager::getRandomShopItem();
        const Range* range = nullptr;
        for (const Range& r : ranges)
            if (r.kind == offer.itemType) range = &r;
        // A kind that is not in the table, such as milk, leaves the pointer null and stops the
        // test before the limits are read.
        ASSERT_NE(range, nullptr) << "kind " << static_cast<int>(offer.itemType);
        EXPECT_GE(offer.quantity, 1);
        EXPECT_LE(offer.quantity, range->most);
        seen.insert(offer.itemType);
    }
    EXPECT_EQ(seen.size(), std::size(ranges)) << "every kind is offered now and then";

    // A weight of all the sum always picks its own index; past the walk the last index answers.
    const float onlyTwo[] = {0, 0, 1, 0};
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(ShopItemManager::Choose(onlyTwo), 2.0f);
    // With a sum of 0 no weight can be reached, so the walk ends without a pick and the last
    // index, 2 of three entries, is returned.
    const float none[] = {0, 0, 0};
    EXPECT_EQ(ShopItemManager::Choose(none), 2.0f);
}

} // namespace
