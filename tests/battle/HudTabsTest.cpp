#include <cstdint>
#include <string>

#include "battle/ControllerFixture.h"
#include "ui/PrefabAchievement.h"
#include "ui/PrefabShop.h"
#include "ui/PrefabGuardian.h"
#include "data/Guardian.h"
#include "data/MedalKinds.h"
#include "localization/LanguageManager.h"
#include "platform/Clock.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace {

std::string words(const std::string& key) {
    // Expected labels come from the same language table that the game uses, so the tests contain
    // no wording of their own.
    return LanguageManager::GetStringUI(key);
}

float xOf(platform::SceneObject* o) {
    return o->localPosition().x;
}

// Every guardian kind, each at `level` of a maximum of 10.
std::vector<Guardian> allGuardians(int level) {
    std::vector<Guardian> all;
    for (int i = 0; i < Guardian::maxGuardian; ++i) {
        // The cast relies on the kinds being numbered from 0 to maxGuardian - 1 without a gap.
        Guardian guardian(static_cast<Guardian::EnumGuardianType>(i));
        guardian.maxLevel = 10;
        guardian.level = level;
        all.push_back(guardian);
    }
    return all;
}

} // namespace

TEST_F(ControllerFixture, LockedTabsAnswerWithTheirNoticeAndLeaveTheOpenTabOpen) {
    struct Case {
        const char* tab;
        std::function<void(PlayerDatabase&)> unlock;
        const char* lockedKey;
        int lockedStage; // appended to the body when above 0
    };
    // The guardian tab has two rows because either a token or an owned guardian opens it. Where a
    // stage is given, the notice ends with its number, such as 80 for equipment.
    const Case cases[] = {
        {"ButtonTabAchievement", [](PlayerDatabase& r) { r.hasUnlockedAchievements = true; },
         "AchievementLockedText", 0},
        {"ButtonTabGuardian", [](PlayerDatabase& r) { r.playerRebirthToken = double_vintrel(1.0); },
         "GuardianLockedText", 0},
        {"ButtonTabGuardian",
         [](PlayerDatabase& r) { r.ArrayGuardian.push_back(Guardian(Guardian::EnumGuardianType::Luna)); },
         "GuardianLockedText", 0},
        {"ButtonTabEquipment", [](PlayerDatabase& r) { r.achievementHighestStage = 80; }, "LockedInfo", 80},
        {"ButtonTabJob", [](PlayerDatabase& r) { r.hasUnlockedJob = true; }, "LockedInfo", 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Stage 79 is one short of what equipment needs. It is already above the 65 in the job
        // notice, so the job tab stays closed here because of its own flag, not because of the
        // stage.
        bootPastStart([](PlayerDatabase& r) { r.achievementHighestStage = 79; });
        engine->ChangeTab("ButtonTabShop");
        engine->ChangeTab(c.tab);
        EXPECT_TRUE(
            lockedNoticeShows(words(c.lockedKey) + (c.lockedStage > 0 ? std::to_string(c.lockedStage) : "")));
        EXPECT_EQ(pdb->activeTab, "ButtonTabShop");
        EXPECT_TRUE(engine->TabShop->activeSelf()) << "the open tab stays open";
        EXPECT_EQ(pictureOf(engine->ButtonTabShop.get()), sprite("UI/tab_shop_selected"));
        closeLockedNotice();

        // The unlock goes straight into the running game's record. ChangeTab must therefore look
        // at the condition at every call and not remember the refusal.
        c.unlock(*pdb);
        engine->ChangeTab(c.tab);
        EXPECT_EQ(pdb->activeTab, c.tab);
        EXPECT_FALSE(engine->TabShop->activeSelf());
        EXPECT_EQ(pictureOf(engine->ButtonTabShop.get()), sprite("UI/tab_shop"));
    }
}

TEST_F(ControllerFixture, TabButtonColoursFollowWhatIsUnlocked) {
    bootPastStart();
    const platform::Color off = Tuning::colorButtonDisable;
    engine->RefreshBottomTab();
    for (auto* button : {engine->ButtonTabGuardian.get(), engine->ButtonTabAchievement.get(),
                         engine->ButtonTabJob.get(), engine->ButtonTabEquipment.get()})
        EXPECT_EQ(colorOf(button), off) << button->name;
    // Tokens unlock the guardian button, while the other three follow their flags. The colours
    // change only with the refresh below.
    pdb->playerRebirthToken = double_vintrel(2.0);
    pdb->hasUnlockedAchievements = pdb->hasUnlockedJob = pdb->hasUnlockedEquipments = true;
    engine->RefreshBottomTab();
    for (auto* button : {engine->ButtonTabGuardian.get(), engine->ButtonTabAchievement.get(),
                         engine->ButtonTabJob.get(), engine->ButtonTabEquipment.get()})
        EXPECT_EQ(colorOf(button), platform::Color::white()) << button->name;
}

TEST_F(ControllerFixture, LevelStripSlidesOnlyWhenAStageIsClearedInBattle) {
    bootPastStart([](PlayerDatabase& r) {
        r.playerCurrentStage = 12;
        r.playerCurrentMiniStage = 3;
    });
    // With the battle stopped, stage and mini-stage stay as set while the seconds for the slides
    // go by.
    engine->SetIsPlaying(false, "test");
    platform::SceneObject* pips = engine->HolderLevelProgress_1.get();
    // At mini-stage 3 the pips 0, 1 and 2 are coloured and the rest are grey.
    for (int i = 0; i < pips->childCount(); ++i)
        EXPECT_EQ(pictureOf(pips->getChild(i)),
                  sprite(i < 3 ? "UI/battle_level_progress_color" : "UI/battle_level_progress_bw"))
            << "pip " << i;
    EXPECT_EQ(text(engine->TextLevel_1), "12");
    EXPECT_EQ(text(engine->TextLevel_2), "13");

    // Not at mini-stage 1, or not from a battle: redrawn in place.
    engine->RefreshLevelProgress(true);
    // The call above had the battle flag but was at mini-stage 3. This one is at mini-stage 1
    // without the flag. A slide needs both, so panel 1 stays in front.
    pdb->playerCurrentMiniStage = 1;
    engine->RefreshLevelProgress(false);
    g->runSeconds(1.0);
    EXPECT_EQ(engine->CanvasLevelActive, 1);
    EXPECT_FLOAT_EQ(xOf(engine->TextLevel_1->gameObject()), 0.0f);

    // A stage cleared: the next panel comes to the front, 320 to the left.
    pdb->playerCurrentStage = 13;
    engine->RefreshLevelProgress(true);
    // One second is enough for the slide to finish, so the positions read below are final.
    g->runSeconds(1.0);
    EXPECT_EQ(engine->CanvasLevelActive, 2);
    EXPECT_FLOAT_EQ(xOf(engine->TextLevel_1->gameObject()), -320.0f);
    EXPECT_FLOAT_EQ(xOf(engine->TextLevel_2->gameObject()), 0.0f);
    EXPECT_FLOAT_EQ(xOf(engine->HolderLevelProgress_2.get()), 0.0f);
    EXPECT_EQ(text(engine->TextLevel_2), "13");
    EXPECT_EQ(text(engine->TextLevel_3), "14");

    // The panel that went out on the left comes back on the right before the slide.
    pdb->playerCurrentStage = 14;
    engine->RefreshLevelProgress(true);
    g->runSeconds(1.0);
    EXPECT_EQ(engine->CanvasLevelActive, 3);
    // The three panels take turns as a ring. Panel 1 had gone out to -320 and now waits at 320,
    // already showing 15, the stage after the current 14.
    EXPECT_FLOAT_EQ(xOf(engine->TextLevel_1->gameObject()), 320.0f);
    EXPECT_FLOAT_EQ(xOf(engine->HolderLevelProgress_1.get()), 320.0f);
    EXPECT_FLOAT_EQ(xOf(engine->TextLevel_3->gameObject()), 0.0f);
    EXPECT_EQ(text(engine->TextLevel_3), "14");
    EXPECT_EQ(text(engine->TextLevel_1), "15");
}

TEST_F(ControllerFixture, TopLeftButtonsFollowLootStageAndMedalCount) {
    struct Case {
        int loot, stage;
        bool sevenMedals;
    } cases[] = {{0, 49, false}, {1, 50, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        bootPastStart([&](PlayerDatabase& r) {
            r.playerMedalLoot = c.loot;
            r.playerCurrentStage = c.stage;
            // The six kinds added here join the medal that a new record already holds, which makes
            // seven.
            if (c.sevenMedals)
                for (const Medal& m : {Medal(MedalCat()), Medal(MedalWolf()), Medal(MedalBear()),
                                       Medal(MedalBunny()), Medal(MedalChicken()), Medal(MedalCow())})
                    r.ArrayMedal.push_back(m);
        });
        engine->RefreshButtonTopLeft();
        // The loot button disappears when there is nothing to collect, whereas the other two stay
        // visible and only turn grey.
        EXPECT_EQ(engine->ButtonGetMedal->activeSelf(), c.loot > 0);
        const platform::Color on = platform::Color::white(), off = Tuning::colorButtonDisable;
        EXPECT_EQ(colorOf(engine->ButtonRebirth.get()), c.stage >= 50 ? on : off);
        EXPECT_EQ(colorOf(engine->ButtonReorder.get()), c.sevenMedals ? on : off);
    }
}

TEST_F(ControllerFixture, DailyOfferShowsWhenDueAndAnAdIsReadyAndKeepsCheckingUntilOne) {
    // The device clock is at 2024-06-01 12:00; each date part is compared on its own.
    auto at = [](const char* when) {
        return platform::Clock::toFileTimeUtc(*platform::DateTime::parse(when));
    };
    // A stamp more than a day ahead, or one that no clock could give, counts as never taken.
    struct Case {
        // A null text means that raw is used as the stamp unchanged.
        const char* saved;
        int64_t raw;
        // The calendar date decides, not the hours gone by. 20:00 of the day before is only 16
        // hours ago, yet the offer is due. The same day and month in 2023 is due because the year
        // differs. A stamp 23 hours ahead is still believed and blocks the offer, while one in
        // mid-July is too far ahead and does not.
        bool due;
    } cases[] = {
        {nullptr, 0, true},
        {"2024-06-01 08:00:00", 0, false},
        {"2024-05-31 20:00:00", 0, true},
        {"2023-06-01 08:00:00", 0, true},
        {"2024-06-02 11:00:00", 0, false},
        {"2024-07-15 08:00:00", 0, true},
        {nullptr, -5, true},
        {nullptr, INT64_MAX, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved ? c.saved : std::to_string(c.raw));
        // An offer that is due appears only when an ad is ready, so the ad is made ready here to
        // let the date alone decide.
        services.adReady = true;
        bootPastStart([&](PlayerDatabase& r) { r.dailyOfferSavedtime = c.saved ? at(c.saved) : c.raw; });
        engine->RefreshButtonTopLeft();
        EXPECT_EQ(engine->ButtonDailyOffer->activeSelf(), c.due);
    }

    services.adReady = false;
    bootPastStart();
    engine->RefreshButtonTopLeft();
    engine->RefreshButtonTopLeft();
    EXPECT_FALSE(engine->ButtonDailyOffer->activeSelf());
    g->runSeconds(4.1);
    EXPECT_FALSE(engine->ButtonDailyOffer->activeSelf());
    services.adReady = true;
    // The checks after 2 and 4 s found no ad. 4.1 + 2.1 = 6.2 s takes in the one at 6 s, which
    // finds it without another call from the test.
    g->runSeconds(2.1);
    EXPECT_TRUE(engine->ButtonDailyOffer->activeSelf()) << "checked again every 2 s";
}

TEST_F(ControllerFixture, FiveQuickShopOpeningsShowTheFrameCounter) {
    bootPastStart([](PlayerDatabase& r) { r.rebirthCounter = 7; });
    platform::SceneObject* fps = engine->TextFpsCounter->gameObject();
    for (int i = 1; i <= 4; ++i) {
        engine->ChangeTab("ButtonTabShop");
        // The pause of 2.5 s is below the 3 s that end a series. The four openings together take
        // 10 s, so the limit applies between one opening and the next, not to the whole series.
        g->runSeconds(2.5);
    }
    EXPECT_FALSE(fps->activeSelf());
    EXPECT_TRUE(services.attributions.empty());
    engine->ChangeTab("ButtonTabShop");
    EXPECT_TRUE(fps->activeSelf());
    engine->ChangeTab("ButtonTabShop");
    // The fifth and the sixth opening report once each, and the 7 is the rebirth count from the
    // record.
    EXPECT_EQ(services.attributions,
              (std::vector<std::string>(2, "achievementHighestStage_100 Rebirth Counter=7")));

    // The counter is hidden by hand, so that showing it again would reveal a series that had not
    // been restarted.
    fps->setActive(false);
    g->runSeconds(3.1);
    for (int i = 1; i <= 4; ++i)
        engine->ChangeTab("ButtonTabShop");
    EXPECT_FALSE(fps->activeSelf()) << "a pause of 3 s starts the count again";
}

TEST_F(ControllerFixture, ShopRowsAreSetUpOnceAndTheItemShopAtEveryOpening) {
    bootPastStart();
    ASSERT_FALSE(engine->arrayPrefabShop.empty());
    PrefabShop* row = engine->arrayPrefabShop.front().get();
    engine->ChangeTab("ButtonTabShop");
    EXPECT_NE(text(row->TextHarga), "") << "set up at the first opening";
    // This text serves as a marker: setting the row up again would overwrite it.
    row->TextHarga->text = "drawn before";
    for (int i = 0; i < 3; ++i)
        engine->ChangeTab("ButtonTabShop");
    EXPECT_EQ(text(row->TextHarga), "drawn before") << "the rows only once";
    // One opening above and three in the loop make four. Choosing the tab that is already open
    // counts as an opening too.
    EXPECT_EQ(g->logCount("constructor ShopItemManager"), 4) << "the item shop every time";
    EXPECT_EQ(text(engine->TextAtkMultiplier), words("ShopAtkMultiplier"));
}

TEST_F(ControllerFixture, VideoOffersShowTheirCooldownAndReopenWhenItIsOver) {
    // Above one hour only the whole hours are shown: 9000 s give 2, and 3601 s give 1 with the
    // singular word. Exactly 3600 s still read as 60:00, and below that minutes and seconds have
    // two digits each.
    struct Case {
        int left; // seconds of the boost or cooldown still to go; below 0: over
        std::string label;
        const char* key; // the text of this key follows the label
    } cases[] = {
        {2 * 3600 + 30 * 60, ">2 ", "Hours"},
        {3600 + 1, ">1 ", "Hour"},
        {3600, "60:00", ""},
        {12 * 60 + 5, "12:05", ""},
        {9 * 60 + 10, "09:10", ""},
        {45, "00:45", ""},
        {-1, "", "WATCH"},
    };
    bootPastStart();
    engine->ChangeTab("ButtonTabShop");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int now = Misc::GetCurrentSeconds();
        // The start is placed so that c.left seconds remain. With 45 s left, for example, the
        // boost began 45 s short of its full duration ago.
        pdb->ads_double_gold = now - (Tuning::durationGoldAds - c.left);
        pdb->shopCooldownWatchVideo = now - (1800 - c.left);
        engine->RefreshWatchVideo();
        EXPECT_EQ(text(engine->TextWatchVideoGold), c.label + words(c.key));
        const bool over = c.left < 0;
        EXPECT_EQ(engine->ButtonWatchVideoGoldCooldown->activeSelf(), !over);
        EXPECT_EQ(buttonActive(engine->ButtonWatchVideoGold.get()), over);
        EXPECT_EQ(pdb->ads_double_gold == 0, over) << "an ended boost is switched off";
        if (!over) {
            const float fill =
                engine->ButtonWatchVideoGoldCooldown->getComponent<platform::Image>()->fillAmount;
            // The fill is the share of time still left, worked out as 1 minus the elapsed share.
            // It shrinks towards 0 as the cooldown runs down.
            EXPECT_NEAR(fill, 1.0f - float(Tuning::durationGoldAds - c.left) / Tuning::durationGoldAds,
                        1e-5f);
        }
    }
    // The last row put this stamp 1801 s into the past, so its 1800 s are over. Even so it is not
    // cleared, unlike the gold boost's stamp, which goes back to 0.
    EXPECT_NE(pdb->shopCooldownWatchVideo, 0) << "the diamond offer's stamp stays";
    pdb->ads_double_attack = 0;
    // A stamp of 0 means that there is no cooldown to show, so the answer is true and the missing
    // widgets do no harm.
    EXPECT_TRUE(engine->refreshVideoCooldown(0, 1800, nullptr, nullptr, nullptr)) << "never watched";
}

TEST_F(ControllerFixture, EquipmentTabShowsSlotLocksItemsAndTheCostume) {
    bootPastStart([](PlayerDatabase& r) {
        r.achievementHighestStage = 120;
        r.hasUnlockedEquipments = true;
        r.arrayEquipment[1].ctr(nullptr, 8);
    });
    engine->ChangeTab("ButtonTabEquipment");
    ASSERT_EQ(engine->ArrayPrefabEquipment.size(), 5u);
    // A highest stage of 120 opens the first two slots. Only the second holds an item, so the
    // first is open but empty.
    const bool locked[] = {false, false, true, true, true};
    for (int i = 0; i < 5; ++i) {
        platform::SceneObject* slot = engine->ArrayPrefabEquipment[i].get();
        SCOPED_TRACE(slot->name);
        EXPECT_EQ(pictureOf(slot), sprite(locked[i] ? "UI/equipment_slot_lock" : "UI/equipment_slot_bg"));
        EXPECT_EQ(slot->findChild("ImageWeapon")->activeSelf(), i == 1);
    }
    platform::SceneObject* worn = engine->ArrayPrefabEquipment[1].get();
    // An occupied slot takes the colour of its item's rarity, while an empty one stays white.
    EXPECT_EQ(colorOf(worn), pdb->arrayEquipment[1].getRarityColor());
    EXPECT_EQ(pictureOf(worn->findChild("ImageWeapon")), sprite(pdb->arrayEquipment[1].SpriteName));
    EXPECT_EQ(colorOf(engine->ArrayPrefabEquipment[0].get()), platform::Color::white());
    EXPECT_EQ(pictureOf(engine->ImageCostume.get()), sprite(pdb->getPlayerCostume().SpriteName));
    EXPECT_TRUE(engine->ButtonStartCrafting->activeSelf());
    EXPECT_FALSE(engine->HolderProgressCrafting->activeSelf());
    EXPECT_EQ(text(engine->TextEquipment), words("EQUIPMENT"));

    // The last slot opens at stage 500, so 499 must still show its lock while the fourth slot is
    // already open.
    pdb->achievementHighestStage = 499;
    engine->RefreshTabEquipment();
    EXPECT_EQ(pictureOf(engine->ArrayPrefabEquipment[3].get()), sprite("UI/equipment_slot_bg"));
    EXPECT_EQ(pictureOf(engine->ArrayPrefabEquipment[4].get()), sprite("UI/equipment_slot_lock"));
    pdb->achievementHighestStage = 500;
    engine->RefreshTabEquipment();
    EXPECT_EQ(pictureOf(engine->ArrayPrefabEquipment[4].get()), sprite("UI/equipment_slot_bg"));

    // A closed tab draws nothing.
    engine->ChangeTab("ButtonTabMedal");
    // Stage 1 would lock the last slot again if anything were drawn, so the unchanged picture
    // shows that the refresh did nothing.
    pdb->achievementHighestStage = 1;
    engine->RefreshTabEquipment();
    EXPECT_EQ(pictureOf(engine->ArrayPrefabEquipment[4].get()), sprite("UI/equipment_slot_bg"));
}

TEST_F(ControllerFixture, CraftingTimerAndInstantPrice) {
    struct Case {
        // The price is the number of whole minutes left: 3:02:01 gives 3 * 60 + 2 = 182, 5:09
        // gives 5, and 59 s give 0. Hours appear on the clock only from one hour upwards. The last
        // row has its whole time still to go, so there is no bar to show.
        int total, left;
        std::string clock, price;
        bool barShown;
    } cases[] = {
        {8 * 3600, 3 * 3600 + 2 * 60 + 1, "3:02:01", "182", true},
        {3600, 5 * 60 + 9, "05:09", "5", true},
        {3600, 59, "00:59", "0", true},
        {4 * 3600, 4 * 3600, "4:00:00", "240", false},
    };
    bootPastStart([](PlayerDatabase& r) { r.achievementHighestStage = 80; });
    engine->ChangeTab("ButtonTabEquipment");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        craftingWithLeft(c.total, c.left);
        engine->RefreshTabEquipment();
        EXPECT_FALSE(engine->ButtonStartCrafting->activeSelf());
        EXPECT_TRUE(engine->HolderProgressCrafting->activeSelf());
        EXPECT_EQ(text(engine->TextTimerCraft), c.clock);
        EXPECT_EQ(text(engine->TextDiamondInstant), c.price);
        EXPECT_EQ(engine->ProgressGreen->activeSelf(), c.barShown);
        if (c.barShown) {
            // The bar shows the elapsed share. In the first row 28800 - 10921 = 17879 s have
            // passed, which is about 0.62 of the whole.
            EXPECT_NEAR(engine->ProgressGreen->localScale().x, float(c.total - c.left) / c.total, 1e-5f);
        }
    }
    // The crafting ended 5 s ago. Elapsed over total would be 3605 / 3600, slightly above 1, so
    // the bar has to stop at its full length.
    craftingWithLeft(3600, -5);
    engine->RefreshTimerCrafting();
    EXPECT_EQ(text(engine->TextTimerCraft), words("CraftingFinished"));
    EXPECT_EQ(text(engine->TextDiamondInstant), "0");
    EXPECT_TRUE(engine->ProgressGreen->activeSelf());
    EXPECT_FLOAT_EQ(engine->ProgressGreen->localScale().x, 1.0f);
}

TEST_F(ControllerFixture, GuardianTabSummonAndPhaseTwoButtons) {
    struct Case {
        const char* what;
        std::function<void(PlayerDatabase&)> edit;
        // The summon button is there as long as some kind is not owned, and is greyed when the
        // tokens fall short. The phase two button needs every guardian at its maximum and
        // disappears once that phase is unlocked.
        bool summon, summonActive, phaseTwo;
    } cases[] = {
        {"none owned, tokens enough", [](PlayerDatabase& r) { r.playerRebirthToken = double_vintrel(1e6); },
         true, true, false},
        {"none owned, no tokens", [](PlayerDatabase&) {}, true, false, false},
        {"all owned, one below its maximum",
         [](PlayerDatabase& r) {
             r.ArrayGuardian = allGuardians(10);
             // A single guardian at level 9 of 10 is enough to hold phase two back.
             r.ArrayGuardian[5].level = 9;
         },
         false, false, false},
        {"all owned at their maximum", [](PlayerDatabase& r) { r.ArrayGuardian = allGuardians(10); }, false,
         false, true},
        {"phase two unlocked",
         [](PlayerDatabase& r) {
             r.ArrayGuardian = allGuardians(10);
             r.hasUnlockPhaseTwo = true;
         },
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bootPastStart(c.edit);
        engine->RefreshTabGuardian();
        EXPECT_EQ(engine->ButtonSummon->activeSelf(), c.summon);
        EXPECT_EQ(engine->ButtonPhaseTwo->activeSelf(), c.phaseTwo);
        if (c.summon) {
            EXPECT_EQ(buttonActive(engine->ButtonSummon.get()), c.summonActive);
            EXPECT_EQ(engine->TextSummon->color.a, c.summonActive ? 1.0f : 0.5f);
            EXPECT_EQ(colorOf(engine->ButtonSummon.get()),
                      c.summonActive ? platform::Color::white() : Misc::GetColor(118, 118, 118, 1));
        }
        // The cost is written in every row, even when the summon button itself is hidden.
        EXPECT_EQ(text(engine->TextSummonCost), pdb->getCostSummonGuardian().print());
    }
}

TEST_F(ControllerFixture, GuardianTabTexts) {
    bootPastStart([](PlayerDatabase& r) { r.playerRebirthToken = double_vintrel(12.0); });
    engine->RefreshTabGuardian();
    EXPECT_EQ(text(engine->TextRebirthToken), double_vintrel(12.0).print());
    // 12 tokens give +120%, that is 10% for each token.
    EXPECT_EQ(text(engine->TextDamageRebirth), words("ATK") + " +" + double_vintrel(120.0).print() + "%");
    EXPECT_EQ(text(engine->TextSummon), words("SUMMON"));
}

TEST_F(ControllerFixture, GuardianIconsReuseTheListsChildrenAndAreMadeFromTheirTemplate) {
    bootPastStart([](PlayerDatabase& r) {
        r.ArrayGuardian = {Guardian(Guardian::EnumGuardianType::Ares),
                           Guardian(Guardian::EnumGuardianType::Luna)};
    });
    int made = 0;
    // This template takes the place of the icon's usual one and counts how often an icon is built.
    // It has to be registered before the first refresh, which builds two.
    platform::registerTemplate("Prefabs/PrefabGuardian", [&made](platform::SceneObject& root) {
        root.addComponent<platform::RectTransform>();
        root.addComponent<PrefabGuardian>();
        ++made;
    });
    platform::SceneObject* content = engine->ContentGuardian.get();
    engine->RefreshTabGuardian();
    EXPECT_EQ(made, 2);
    ASSERT_EQ(content->childCount(), 2);
    EXPECT_EQ(content->getChild(0)->localScale().x, 1.0f);
    // Adding to the vector may move its elements, which would leave the older icons pointing at
    // the former storage. The refresh must hand each icon its guardian again, so the loop below
    // compares all three with the current addresses.
    pdb->ArrayGuardian.push_back(Guardian(Guardian::EnumGuardianType::Atlas));
    engine->RefreshTabGuardian();
    EXPECT_EQ(made, 3) << "the two icons there are reused";
    ASSERT_EQ(content->childCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(content->getChild(i)->getComponent<PrefabGuardian>()->thisGuardian(),
                  &pdb->ArrayGuardian[static_cast<size_t>(i)]);
}

TEST_F(ControllerFixture, AchievementTilesAreMadeOnceWhenTheTabFirstOpens) {
    bootPastStart([](PlayerDatabase& r) { r.hasUnlockedAchievements = true; });
    engine->RefreshTabAchievement();
    EXPECT_TRUE(engine->arrayPrefabAchievement.empty()) << "nothing while the tab is closed";

    // The tile's own set-up adds it to the controller's list.
    engine->ChangeTab("ButtonTabAchievement");
    ASSERT_EQ(engine->arrayPrefabAchievement.size(), 93u);
    // Tile i must carry achievement type i, so the list order follows the enum's numbering from 0
    // to 92.
    for (int i = 0; i < 93; ++i)
        EXPECT_EQ(static_cast<int>(engine->arrayPrefabAchievement[i]->typeAchievement), i);
    EXPECT_EQ(engine->ContentAchievement->childCount(), 93);
    EXPECT_TRUE(g->logContains("init achievement"));

    // Every tile is redrawn at every opening: one cleared meanwhile turns white.
    PrefabAchievement* first = engine->arrayPrefabAchievement[0].get();
    ASSERT_NE(first->getAchievement(), nullptr);
    // A red part below one half means the dark tint of an achievement that is not cleared yet.
    EXPECT_LT(colorOf(first->gameObject()).r, 0.5f);
    // Setting the flag changes only the data. The tile takes its new colour when the tab is left
    // and opened again, and the pointer stays usable because the tiles are not rebuilt.
    first->getAchievement()->cleared = true;
    engine->ChangeTab("ButtonTabMedal");
    engine->ChangeTab("ButtonTabAchievement");
    EXPECT_EQ(engine->ContentAchievement->childCount(), 93) << "made once";
    EXPECT_EQ(colorOf(first->gameObject()).r, 1.0f);
}
