/*
 * Opens popups through their own ShowPopup calls or through taps, then reads the outcome from the
 * scene: active objects, scale, texts, the open tab, the engine's TherePopup flag and the counts
 * in services. Each test calls bootPastStart before it touches engine or pdb. Several tests run a
 * table of cases in one loop; some boot again for each row, while others keep one game, so what a
 * row leaves behind reaches the next. Timing rests on two limits: 0.1 s for the pop-in and 0.5 s
 * before a tap may close a notice.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/Misc.h"
#include "managers/NumberManager.h"
#include "managers/ParticleManager.h"
#include "platform/Camera.h"
#include "platform/ParticleSystem.h"
#include "platform/ui/DrawList.h"
#include "ui/PopupMedalInfo.h"
#include "localization/LanguageManager.h"
#include "platform/Input.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupFeatureLocked.h"
#include "events/PopupHalloween.h"
#include "ui/PopupCraftingChoice.h"
#include "ui/PopupCraftingComplete.h"
#include "ui/PopupDailyGift.h"
#include "ui/PopupOfflineIncome.h"
#include "ui/PopupOption.h"
#include "ui/PopupRerollEquipment.h"
#include "ui/ListRows.h"
#include "ui/PopupGetDiamond.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupRewardList.h"
#include "ui/PopupSteps.h"
#include "ui/PopupTutorial.h"
#include "ui/PopupFixture.h"

using platform::SceneObject;

namespace {

// A null reference gives a placeholder string, so an unset text field shows up as an ordinary
// failed comparison.
std::string textOf(const platform::Ref<platform::Text>& t) {
    return t ? t->text : std::string("<none>");
}

// Expected texts come from the language table, so the comparisons check which key a popup picked,
// whatever its wording.
std::string words(const std::string& key) {
    return LanguageManager::GetStringUI(key);
}

} // namespace

// Each notice takes its own steps of the shared pattern: hidden at start, popping in from 110 %, the
// modal flag, the banner, and closing on a tap from 0.5 s after it opened (never on the tap that opened
// it, never on Escape).
TEST_F(PopupFixture, EveryNoticeTakesItsOwnStepsOfThePattern) {
    // Each row's show returns the object it opened, for comparison with the one found by name. A
    // row with tapCloses false needs a closeButton, otherwise a notice with a banner is still open
    // at the end and the bannersHidden check fails.
    struct Case {
        const char* name;
        std::function<SceneObject*(Engine&)> show;
        bool modal;
        bool banner;
        bool tapCloses;
        const char* closeButton; // closes it when it is not closed by a tap
    } cases[] = {
        {"PopupFeatureLocked",
         [](Engine& e) {
             e.popupFeatureLocked->ShowPopup(80);
             return e.popupFeatureLocked->gameObject();
         },
         true, true, true, nullptr},
        {"PopupGetDiamond",
         [](Engine& e) {
             e.popupGetDiamond->ShowPopup("DiamondWatchReward", 20);
             return e.popupGetDiamond->gameObject();
         },
         false, true, false, "ButtonThanks"},
        {"PopupInfoText",
         [](Engine& e) {
             e.popupInfoText->ShowPopup("Online Save", "Help Online Save");
             return e.popupInfoText->gameObject();
         },
         false, false, true, nullptr},
        {"PopupRewardList",
         [](Engine&) {
             PopupRewardList::sharedPopupRewardList->ShowPopup("ITEM SHOP", {});
             return PopupRewardList::sharedPopupRewardList->gameObject();
         },
         false, true, false, "ButtonThanks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bootPastStart();
        // Cleared after the boot, so the banner counts checked below belong to this notice alone.
        services.clear();
        // The second argument makes find return inactive objects too, which is needed while the
        // popup is still hidden.
        SceneObject* popup = g->find(c.name, true);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->activeSelf()) << "hidden from the start";

        ASSERT_EQ(c.show(*engine), popup);
        EXPECT_TRUE(popup->activeSelf());
        EXPECT_FLOAT_EQ(popup->localScale().x, 1.1f) << "pops in from 110 %";
        EXPECT_EQ(engine->TherePopup, c.modal);
        EXPECT_EQ(services.bannersShown, c.banner ? 1 : 0);

        ASSERT_TRUE(g->tap(c.name));
        EXPECT_TRUE(popup->activeSelf()) << "a tap within 0.5 s is ignored";
        g->runSeconds(0.2);
        EXPECT_FLOAT_EQ(popup->localScale().x, 1.0f) << "settled after 0.1 s";

        // 0.2 s and 0.4 s add up to 0.6 s since opening. Escape is therefore refused for being
        // Escape, not for coming early, and the tap after it is old enough to count.
        g->runSeconds(0.4);
        g->pressKey(platform::Key::Escape);
        EXPECT_TRUE(popup->activeSelf()) << "Escape does not close a notice";
        ASSERT_TRUE(g->tap(c.name));
        EXPECT_EQ(popup->activeSelf(), !c.tapCloses);
        if (c.closeButton) {
            ASSERT_TRUE(g->tap(c.closeButton));
            EXPECT_FALSE(popup->activeSelf());
        }
        EXPECT_FALSE(engine->TherePopup);
        EXPECT_EQ(services.bannersHidden, c.banner ? 1 : 0);
    }
}

TEST_F(PopupFixture, TheTapThatOpensTheLockedNoticeDoesNotCloseIt) {
    bootPastStart();
    PopupFeatureLocked* locked = engine->popupFeatureLocked.get();
    ASSERT_TRUE(g->tap("ButtonTabJob")) << "the side-job tab is locked in a new game";
    EXPECT_TRUE(locked->gameObject()->activeSelf());
    EXPECT_EQ(textOf(locked->TextTitle), words("LOCKED"));
    EXPECT_EQ(textOf(locked->TextInfo), words("LockedInfo") + "65");
    EXPECT_TRUE(engine->TherePopup);
    EXPECT_EQ(pdb->activeTab, "ButtonTabMedal") << "the open tab stays open";

    // Had this tap got through, the body would have changed to the GuardianLockedText that
    // ChangeTab shows for this tab in LockedNoticeBodies.
    ASSERT_TRUE(g->tap("ButtonTabGuardian"));
    EXPECT_EQ(textOf(locked->TextInfo), words("LockedInfo") + "65") << "the controller ignores taps under it";
    g->runSeconds(0.5);
    ASSERT_TRUE(g->tap("ButtonTabMedal")) << "a release anywhere closes it";
    EXPECT_FALSE(locked->gameObject()->activeSelf());
    EXPECT_FALSE(engine->TherePopup);
}

TEST_F(PopupFixture, LockedNoticeBodies) {
    bootPastStart();
    PopupFeatureLocked* locked = engine->popupFeatureLocked.get();
    // The rows cover both forms of ShowPopup and the way through ChangeTab. A number is appended
    // to the LockedInfo text, such as 500 in the first row, while a string is a key whose text
    // stands alone.
    struct Case {
        std::function<void()> open;
        std::string body;
    } cases[] = {
        {[&] { locked->ShowPopup(Tuning::levelReqEquipmentSlot5); }, words("LockedInfo") + "500"},
        {[&] { locked->ShowPopup("ReorderLockedText"); }, words("ReorderLockedText")},
        {[&] { engine->ChangeTab("ButtonTabEquipment"); }, words("LockedInfo") + "80"},
        {[&] { engine->ChangeTab("ButtonTabAchievement"); }, words("AchievementLockedText")},
        {[&] { engine->ChangeTab("ButtonTabGuardian"); }, words("GuardianLockedText")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Closes what the row before left open, so the active check proves that this row opened
        // the notice. On the first row it runs on a notice that is already hidden.
        locked->HidePopup();
        c.open();
        EXPECT_TRUE(locked->gameObject()->activeSelf());
        EXPECT_EQ(textOf(locked->TextInfo), c.body);
    }
}

TEST_F(PopupFixture, RewardListReusesItsRowsAndHidesTheSpareOnes) {
    bootPastStart();
    PopupRewardList* list = PopupRewardList::sharedPopupRewardList.get();
    ASSERT_NE(list, nullptr);
    // The amount equals the index, so row 0 has amount 0 and shows the bare name, while row 3
    // shows the suffix x3.
    auto rewards = [](int n) {
        std::vector<objectReward> out;
        for (int i = 0; i < n; ++i)
            out.emplace_back(i, "UI/ui_diamond", "Diamond");
        return out;
    };
    auto rowText = [&](size_t i) {
        SceneObject* text = list->arrayPrefabReward[i]->findChild("Text");
        return text->getComponent<platform::Text>()->text;
    };

    list->ShowPopup("ITEM SHOP", rewards(5));
    ASSERT_EQ(list->arrayPrefabReward.size(), 5u);
    EXPECT_EQ(rowText(0), words("Diamond")) << "no amount when it is 0";
    EXPECT_EQ(rowText(3), words("Diamond") + " x3");
    SceneObject* first = list->arrayPrefabReward[0].get();

    list->ShowPopup("ITEM SHOP", rewards(2));
    ASSERT_EQ(list->arrayPrefabReward.size(), 5u) << "rows are never destroyed";
    EXPECT_EQ(list->arrayPrefabReward[0].get(), first);
    // With two rewards, rows 0 and 1 are on, and rows 2 to 4 are kept but switched off.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(list->arrayPrefabReward[i]->activeSelf(), i < 2) << "row " << i;

    list->ShowPopup("ITEM SHOP", rewards(7));
    ASSERT_EQ(list->arrayPrefabReward.size(), 7u) << "two new rows";
    // Rows 2 to 4 were hidden by the show before, so a reused row must be switched on again as
    // well as filled. Rows 5 and 6 are the new ones.
    for (size_t i = 0; i < 7; ++i)
        EXPECT_TRUE(list->arrayPrefabReward[i]->activeSelf()) << "row " << i;

    // A daily-offer reward carries finished text, shown as given with no amount after it. Row 0
    // held a Diamond before, so this also shows that the old text is replaced.
    list->ShowPopup("DAILY OFFER REWARD",
                    {objectReward::objectReward_DailyOffer("UI/ui_gold", "ready text")});
    EXPECT_EQ(rowText(0), "ready text");
    EXPECT_EQ(textOf(list->TextTitle), words("DAILY OFFER REWARD"));
    EXPECT_FALSE(list->arrayPrefabReward[1]->activeSelf());

    list->ShowPopup("ITEM SHOP", {});
    for (const auto& row : list->arrayPrefabReward)
        EXPECT_FALSE(row->activeSelf());
    EXPECT_TRUE(list->gameObject()->activeSelf()) << "an empty list still shows title and thanks";
}

TEST_F(PopupFixture, TheDiamondShopNoticesGrantTheDoublingTheyDescribe) {
    bootPastStart();
    PopupInfoText* info = engine->popupInfoText.get();
    // Taken before the notice opens, because showing it is what grants the doubling; read later,
    // it would already give the raised damage.
    const std::string before = pdb->getPlayerDamage().print();
    info->ShowPopup("UI/store_attack_double", "Double ATK", "infoDoubleATK");
    EXPECT_TRUE(pdb->shopAtkMultiplier);
    // The second number is the damage after the call, so the multiplier has to be set before the
    // notice writes its text.
    EXPECT_EQ(textOf(info->TextInfo), "Your ATK has increased\n\n" + before + "    to    <color=blue>" +
                                          pdb->getPlayerDamage().print() + "</color>");
    // Without this the text check would also pass if the multiplier changed nothing and both
    // numbers were equal.
    EXPECT_NE(before, pdb->getPlayerDamage().print());
    EXPECT_TRUE(info->ImageIcon->gameObject()->activeSelf());

    info->ShowPopup("UI/store_gold_double", "Double Enemy Gold", "infoDoubleEnemyGold");
    EXPECT_TRUE(pdb->shopGoldMultiplier);
    EXPECT_EQ(textOf(info->TextInfo),
              "Your Enemy Gold has increased\n\n100%    to    <color=blue>200%</color>");
    EXPECT_FALSE(engine->TherePopup) << "the information notice sets no flag";

    info->ShowPopup("Online Save", "Help Online Save");
    EXPECT_FALSE(info->ImageIcon->gameObject()->activeSelf()) << "no icon without an image";
}

TEST_F(PopupFixture, SideJobRefreshNoticeCountsDownAndOffersTheAdOnlyAfterItsCooldown) {
    bootPastStart();
    services.adReady = true;
    PopupInfoText* info = engine->popupInfoText.get();
    const int now = Misc::GetCurrentMinutes();
    // 80 minutes of the 8 hours have passed, and 480 - 80 leaves the 400 minutes the text names.
    pdb->cooldownRefreshJob = now - 80;
    info->ShowPopup("Refresh Side-Job", "Refresh Side-Job Help");
    EXPECT_EQ(textOf(info->TextInfo), "You can change Side-Job\nevery 8 hours.\n\nWait for 400 minutes");

    // The button needs both a ready ad and a finished cooldown. The limit is strict: a refresh 120
    // minutes ago still blocks it, one 121 minutes ago does not, and no refresh at all counts as
    // finished.
    struct Case {
        int stamp; // minutes before now of the last ad-paid refresh; -1 none
        bool ready;
        bool shown;
    } cases[] = {
        {-1, true, true}, {60, true, false}, {120, true, false}, {121, true, true}, {-1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        // A stored 0 means no ad-paid refresh yet, so the table's -1 becomes 0 instead of being
        // subtracted from now.
        pdb->cooldownRefreshJobWatchAds = c.stamp < 0 ? 0 : now - c.stamp;
        services.adReady = c.ready;
        // The row before may have left the button on, so a new show has to hide it before
        // ShowButtonRefreshSideJob decides afresh.
        info->ShowPopup("Refresh Side-Job", "Refresh Side-Job Help");
        EXPECT_FALSE(info->ButtonRefreshSideJob->activeSelf()) << "hidden at every show";
        info->ShowButtonRefreshSideJob();
        EXPECT_EQ(info->ButtonRefreshSideJob->activeSelf(), c.shown);
    }
    // The last row ended with no ad ready, so both conditions are restored before the button is
    // asked for again.
    services.adReady = true;
    pdb->cooldownRefreshJobWatchAds = 0;
    info->ShowButtonRefreshSideJob();
    ASSERT_TRUE(g->tap("ButtonRefreshSideJob"));
    EXPECT_EQ(services.rewardAd, "SkipSideJob");
}

// The shared steps as the later popups take them: each step is set on showing and undone on hiding, and
// only the steps asked for.
TEST_F(PopupFixture, SharedStepsAreSetAndUndoneOneByOne) {
    bootPastStart();
    SceneObject* popup = engine->popupInfoText->gameObject();
    SceneObject* black = engine->BlackScreenPopup.get();
    ASSERT_NE(black, nullptr);
    struct Case {
        unsigned steps;
        bool flag, dark, scaled, banner;
    } cases[] = {
        {PopupSteps::ModalFlag | PopupSteps::BlackScreen | PopupSteps::ScaleIn | PopupSteps::Banner, true,
         true, true, true},
        {PopupSteps::ModalFlag, true, false, false, false},
        {PopupSteps::BlackScreen, false, true, false, false},
        {PopupSteps::ScaleIn | PopupSteps::Banner, false, false, true, true},
        {PopupSteps::None, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // All rows share one game. Counts, scale and positions are reset here, otherwise a step
        // absent from this row could pass or fail on what an earlier row had set.
        services.clear();
        popup->setLocalScale({1, 1, 1});
        // Both objects are moved off centre on purpose, so the zeros read after Show prove that it
        // placed them. The popup is centred in every row, even the one with no steps.
        popup->setLocalPosition({30, 40, 0});
        black->setLocalPosition({5, 5, 0});
        PopupSteps::Show(popup, engine, c.steps, black);
        EXPECT_TRUE(popup->activeSelf());
        EXPECT_EQ(popup->localPosition().y, 0.0f) << "placed at the centre of its parent";
        EXPECT_EQ(engine->TherePopup, c.flag);
        EXPECT_EQ(black->activeSelf(), c.dark);
        if (c.dark) {
            EXPECT_EQ(black->localPosition().x, 0.0f);
        }
        EXPECT_FLOAT_EQ(popup->localScale().x, c.scaled ? 1.1f : 1.0f);
        EXPECT_EQ(services.bannersShown, c.banner ? 1 : 0);
        g->runSeconds(0.2);
        EXPECT_FLOAT_EQ(popup->localScale().x, 1.0f);

        // Hide works by the mask it is given: without the Banner bit no banner is hidden. A caller
        // that passes fewer bits than it gave Show would leave its banner up.
        PopupSteps::Hide(popup, engine, c.steps, black);
        EXPECT_FALSE(popup->activeSelf());
        EXPECT_FALSE(engine->TherePopup);
        EXPECT_FALSE(black->activeSelf());
        EXPECT_EQ(services.bannersHidden, c.banner ? 1 : 0);
    }
}

// One flag for the whole scene: the second modal popup to close clears it although the first is open.
TEST_F(PopupFixture, ClosingAModalPopupOverAnotherClearsTheOneFlag) {
    bootPastStart();
    engine->popupTutorial->ShowPopup("rebirth");
    engine->popupFeatureLocked->ShowPopup(50);
    g->runSeconds(0.6);
    // At 0.6 s any release closes the locked notice. The rebirth step waits for its own button, so
    // the same tap leaves the bubble open.
    ASSERT_TRUE(g->tap("TextGold"));
    EXPECT_FALSE(engine->popupFeatureLocked->gameObject()->activeSelf());
    EXPECT_TRUE(engine->popupTutorial->gameObject()->activeSelf());
    EXPECT_FALSE(engine->TherePopup) << "the controller accepts commands again behind the bubble";
}

TEST_F(PopupFixture, ListRowsAreReusedMadeFromTheTemplateAndHiddenBeyondTheRecords) {
    bootPastStart();
    SceneObject* content = platform::createObject("Content");
    for (int i = 0; i < 2; ++i)
        platform::createObject("Placed", content);
    // Returns the indices the callback received, in call order. A row beyond the records gets -1,
    // and the callback hides it on that sign.
    auto fill = [&](int count) {
        std::vector<int> bound;
        ListRows::Fill(content, count, "Prefabs/PrefabReward", [&](SceneObject* row, int index) {
            row->setActive(index >= 0);
            bound.push_back(index);
        });
        return bound;
    };
    // Five records over the two placed rows: those are bound first as 0 and 1, then three rows
    // made from the template as 2 to 4.
    EXPECT_EQ(fill(5), (std::vector<int>{0, 1, 2, 3, 4}));
    ASSERT_EQ(content->childCount(), 5);
    EXPECT_EQ(content->getChild(0)->name, "Placed") << "rows already there come first";
    EXPECT_EQ(content->getChild(4)->name, "PrefabReward");

    EXPECT_EQ(fill(1), (std::vector<int>{0, -1, -1, -1, -1}));
    EXPECT_EQ(content->childCount(), 5) << "rows are never destroyed";
    EXPECT_FALSE(content->getChild(1)->activeSelf());

    // Eight records, five rows and no such template, so no row is added. The callback is empty
    // too, and Fill must do without one.
    ListRows::Fill(content, 8, "Prefabs/NoSuchRow", {});
    EXPECT_EQ(content->childCount(), 5) << "without a template only the rows present are bound";
}

// A finger's tap outside a notice closes it and presses nothing behind it; before the notice accepts
// taps, the tap is still its own.
TEST_F(PopupFixture, TheTapThatClosesANoticeNeverReachesTheButtonBelow) {
    bootPastStart();
    // A leaked tap would show differently on each tab: the shop tab would change activeTab, while
    // the locked achievement tab would open the locked notice.
    for (const char* tab : {"ButtonTabShop", "ButtonTabAchievement"}) {
        SCOPED_TRACE(tab);
        engine->ChangeTab("ButtonTabMedal");
        engine->popupInfoText->ShowPopup("Online Save", "Help Online Save");
        ASSERT_TRUE(g->tap(tab));
        EXPECT_TRUE(engine->popupInfoText->gameObject()->activeSelf()) << "too early to close";
        g->runSeconds(0.6);
        ASSERT_TRUE(g->tap(tab));
        EXPECT_FALSE(engine->popupInfoText->gameObject()->activeSelf());
        EXPECT_EQ(pdb->activeTab, "ButtonTabMedal") << "the tab under the tap was not pressed";
        EXPECT_FALSE(engine->popupFeatureLocked->gameObject()->activeSelf());
    }
    // The counter-check: the same tab does react once the notice is closed, so the checks above
    // did not pass merely because the tap missed it.
    ASSERT_TRUE(g->tap("ButtonTabShop"));
    EXPECT_EQ(pdb->activeTab, "ButtonTabShop") << "with no notice open the tab takes the tap";
}

// Every modal popup, dimmed or not, keeps a finger off what lies beneath it: a tap on the tab bar while it
// is open goes to the popup's cover, not to the tab, and leaves the popup open.
TEST_F(PopupFixture, EveryModalPopupKeepsTapsOffTheTabsBeneathIt) {
    const struct {
        const char* name;
        std::function<void(Engine&, PlayerDatabase&)> show;
    } cases[] = {
        {"PopupFeatureLocked", [](Engine& e, PlayerDatabase&) { e.popupFeatureLocked->ShowPopup(80); }},
        {"PopupMedalInfo",
         [](Engine& e, PlayerDatabase& r) { e.popupMedalInfo->ShowPopup(r.ArrayMedal[0]); }},
        {"PopupRerollEquipment",
         [](Engine& e, PlayerDatabase& r) { e.popupRerollEquipment->ShowPopup(&r.arrayEquipment[0]); }},
        {"PopupCraftingChoice", [](Engine& e, PlayerDatabase&) { e.popupCraftingChoice->ShowPopup(); }},
        {"PopupCraftingComplete",
         [](Engine& e, PlayerDatabase& r) { e.popupCraftingComplete->ShowPopup(r.arrayEquipment[0]); }},
        {"PopupDailyGift",
         [](Engine&, PlayerDatabase&) { PopupDailyGift::sharedPopupDailyGift->ShowPopup(); }},
        {"PopupOfflineIncome",
         [](Engine& e, PlayerDatabase&) { e.popupOfflineIncome->ShowPopup(90, double_vintrel(100), ""); }},
        {"PopupHalloween", [](Engine& e, PlayerDatabase&) { e.popupHalloween->ShowPopup(); }},
        {"PopupOption", [](Engine& e, PlayerDatabase&) { e.popupOption->ShowPopup(&e); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The popup stays open at the end of each row, so the next row needs a fresh game.
        bootPastStart();
        ASSERT_EQ(pdb->activeTab, "ButtonTabMedal");
        c.show(*engine, *pdb);
        SceneObject* popup = g->find(c.name, true);
        ASSERT_TRUE(popup && popup->activeInHierarchy());
        // Emptied first, so that the line looked for below comes from this tap and not from the
        // boot.
        g->clearLog();
        // tap returns true even though the popup's cover takes the press, so its result alone says
        // nothing about the tab; the log line and activeTab do.
        ASSERT_TRUE(g->tap("ButtonTabShop"));
        EXPECT_TRUE(g->logContains("tap ButtonTabShop was taken by")) << "the tab is not even pressed";
        EXPECT_EQ(pdb->activeTab, "ButtonTabMedal");
        EXPECT_TRUE(popup->activeInHierarchy());
    }
}

// What is drawn last is on top: a notice opened from a popup over that popup, the battle's numbers and
// effects under both, the effects of a popup over it.
TEST_F(PopupFixture, ANoticeDrawsOverThePopupThatOpenedItAndTheBattleUnderBoth) {
    bootPastStart();
    engine->popupMedalInfo->ShowPopup(pdb->ArrayMedal[0]);
    engine->popupInfoText->ShowPopup("ATKBonuses", "helpATKBonuses");
    // The numbers and effects are created after both popups are open. If age decided the order
    // they would all lie on top, which the checks below rule out for the battle's own.
    engine->numberManager->ShowDamageNumber(double_vintrel(12345), 0.0f, 0.0f, NumberManager::Critical);
    engine->numberManager->ShowGoldNumber(double_vintrel(99), 0.0f, 0.5f);
    platform::ParticleSystem* battle = ParticleManager::Create("ParticleEnemyHit", 0.0f, 0.0f, true);
    platform::ParticleSystem* own = ParticleManager::CreateOverPopups("ParticleSkillUpgrade", 0.0f, 0.0f);
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(own, nullptr);
    g->step();

    // Walks up the parents, so root itself and everything below it count as inside. A null object
    // gives false, which makes the last check fail when the raycast hits nothing.
    auto within = [](const SceneObject* o, const SceneObject* root) {
        for (; o; o = o->parent())
            if (o == root) return true;
        return false;
    };
    const SceneObject* details = engine->popupMedalInfo->gameObject();
    const SceneObject* notice = engine->popupInfoText->gameObject();
    const SceneObject* numbers = engine->numberManager->gameObject();
    int firstDetails = -1, lastDetails = -1, firstNotice = -1, lastNumber = -1, battleAt = -1, ownAt = -1;
    // The items come in drawing order, so a larger index lies nearer the viewer. A mark left at -1
    // means nothing of that group was found.
    const auto items = platform::DrawList::build(g->runtime());
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const SceneObject* o = items[static_cast<size_t>(i)].object;
        if (within(o, details)) {
            if (firstDetails < 0) firstDetails = i;
            lastDetails = i;
        }
        if (within(o, notice) && firstNotice < 0) firstNotice = i;
        if (within(o, numbers)) lastNumber = i;
        if (o == battle->gameObject()) battleAt = i;
        if (o == own->gameObject()) ownAt = i;
    }
    // These guards come first because -1 is smaller than any index: lastNumber, for one, would
    // pass its comparison with nothing drawn.
    ASSERT_GE(firstDetails, 0);
    ASSERT_GE(firstNotice, 0);
    ASSERT_GE(lastNumber, 0);
    // Last item of the lower group against first item of the upper one: this proves that the two
    // do not interleave.
    EXPECT_LT(lastDetails, firstNotice) << "the notice over the medal details";
    EXPECT_LT(lastNumber, firstDetails) << "floating numbers under the popups";
    EXPECT_LT(battleAt, firstDetails) << "the battle's effects under the popups";
    EXPECT_GT(ownAt, firstNotice) << "a popup's own effect over it";

    // The notice's own tap catcher takes a tap on the medal details under it.
    const platform::Vec3 w = details->worldPosition();
    // The details' world position is turned into a screen point and cast from there. The hit may
    // be a child of the notice, so it is tested with within rather than for equality.
    SceneObject* hit =
        g->runtime().events().raycast(g->runtime(), platform::Camera::main()->worldToScreenPoint(w));
    EXPECT_TRUE(within(hit, notice));
}
