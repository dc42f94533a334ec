/*
 * Sends command names to the battle controller and checks the popup asked for, the sound played
 * and the state changed. A test boots past the start with an edited save, calls press, which
 * returns the sounds heard, and uses takeOpened to collect the popups requested since the last
 * call. An open popup silences the commands, so tests close a notice before pressing on. Later
 * tests follow a command over time or into the save file, as with the boss fight, the guardians
 * and crafting.
 */
#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/ControllerFixture.h"
#include "managers/GenericButtonBehaviour.h"
#include "ui/ShopItemManager.h"
#include "data/Guardian.h"
#include "data/MedalKinds.h"
#include "localization/LanguageManager.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupTutorial.h"

namespace {

using Sounds = std::vector<std::string>;
// What press is expected to return. The comparison is with the whole list, so an additional sound
// fails a test just as a missing one does, and kSilent means that nothing was played.
const Sounds kClick{"SFX/sfxClick"};
const Sounds kClick2{"SFX/sfxClick_2"};
const Sounds kSilent{};

// Looks the text up as the game does, so expectations do not depend on the wording of a language.
std::string words(const std::string& key) {
    return LanguageManager::GetStringUI(key);
}

// Adds six to the medal the save already has, which makes seven. The Medal(...) around each gives
// the braced list the single element type that the loop needs.
void sevenMedals(PlayerDatabase& r) {
    for (const Medal& m : {Medal(MedalCat()), Medal(MedalWolf()), Medal(MedalBear()), Medal(MedalBunny()),
                           Medal(MedalChicken()), Medal(MedalCow())})
        r.ArrayMedal.push_back(m);
}

} // namespace

TEST_F(ControllerFixture, CommandsOpenTheirScreenOrTheLockedNotice) {
    struct Case {
        const char* command;
        std::function<void(PlayerDatabase&)> edit;
        std::string opened;    // the popup asked for, or empty
        const char* lockedKey; // the locked notice's body, or none
        int lockedStage;       // appended to the body when above 0
        Sounds sounds;
    };
    // Rebirth is decided by the current stage, the equipment slots by the highest stage ever
    // reached, so the two helpers are not interchangeable. The rows sit on both sides of a limit:
    // 49 is refused and 50 accepted, 99 refused and 100 accepted. A locked command still makes its
    // click.
    const auto stage = [](int s) { return [s](PlayerDatabase& r) { r.playerCurrentStage = s; }; };
    const auto highest = [](int s) { return [s](PlayerDatabase& r) { r.achievementHighestStage = s; }; };
    const auto none = [](PlayerDatabase&) {};
    const Case cases[] = {
        {"ButtonRebirth", stage(49), "", "LockedInfo", 50, kClick},
        {"ButtonRebirth", stage(50), "PopupRebirth", nullptr, 0, kClick},
        {"ButtonReorder", none, "", "ReorderLockedText", 0, kClick},
        {"ButtonReorder", sevenMedals, "PopupReorder", nullptr, 0, kClick},
        {"ButtonSummon", none, "PopupSummon", nullptr, 0, kClick},
        {"ButtonStats", none, "PopupVessaStats", nullptr, 0, kClick},
        {"ButtonStartCrafting", none, "PopupCraftingChoice", nullptr, 0, kClick},
        {"CostumeSlot", none, "PopupCostumeInventory", nullptr, 0, kClick2},
        {"PrefabEquipment 1", highest(1), "PopupEquipmentInfo", nullptr, 0, kClick2},
        {"PrefabEquipment 2", highest(99), "", "LockedInfo", 100, kClick2},
        {"PrefabEquipment 2", highest(100), "PopupEquipmentInfo", nullptr, 0, kClick2},
        {"PrefabEquipment 3", highest(149), "", "LockedInfo", 150, kClick2},
        {"PrefabEquipment 4", highest(200), "PopupEquipmentInfo", nullptr, 0, kClick2},
        {"PrefabEquipment 5", highest(499), "", "LockedInfo", 500, kClick2},
        {"PrefabEquipment 5", highest(500), "PopupEquipmentInfo", nullptr, 0, kClick2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Each row gets a fresh boot, so an open popup or an unlocked stage from the row before
        // cannot reach it.
        bootPastStart(c.edit);
        // Throws away what the boot itself asked for; otherwise it would be counted as the answer
        // to the command.
        takeOpened();
        EXPECT_EQ(press(c.command), c.sounds);
        EXPECT_EQ(takeOpened(), c.opened.empty() ? std::vector<std::string>{} : std::vector{c.opened});
        if (!c.lockedKey)
            EXPECT_FALSE(engine->popupFeatureLocked->gameObject()->activeSelf());
        else
            EXPECT_TRUE(lockedNoticeShows(words(c.lockedKey) +
                                          (c.lockedStage > 0 ? std::to_string(c.lockedStage) : "")));
    }
}

TEST_F(ControllerFixture, EquipmentSlotCommandsRememberTheSlotBeingChanged) {
    // At stage 200 the first four slots are open and the fifth, which needs 500, is not. The
    // command counts slots from 1 and the index from 0, so "PrefabEquipment 4" gives 3.
    bootPastStart([](PlayerDatabase& r) { r.achievementHighestStage = 200; });
    size_t opened = 0;
    press("PrefabEquipment 4");
    opened += takeOpened().size();
    EXPECT_EQ(engine->equipmentChangeIndex, 3);
    press("PrefabEquipment 5");
    EXPECT_EQ(engine->equipmentChangeIndex, 3) << "a locked slot changes nothing";
    // The locked notice is a popup too, and while it is open the next command would not be heard.
    closeLockedNotice();
    press("PrefabEquipment 1");
    // Nothing was collected after the locked slot 5, so a popup it had opened by mistake would be
    // counted here and push the total above 2.
    opened += takeOpened().size();
    EXPECT_EQ(engine->equipmentChangeIndex, 0);
    press("PrefabEquipment 6");
    press("PrefabEquipment");
    opened += takeOpened().size();
    EXPECT_EQ(opened, 2u) << "names of no slot match nothing";
}

TEST_F(ControllerFixture, TabNamesGoToTheTabSwitchAndUnknownNamesDoNothing) {
    bootPastStart();
    EXPECT_EQ(press("ButtonTabShop"), kClick2);
    EXPECT_EQ(pdb->activeTab, "ButtonTabShop");
    // The beginning of the name is enough to send it to the tab switch, which plays its sound and
    // leaves the shop hidden even though no such tab exists.
    EXPECT_EQ(press("ButtonTabWhatever"), kClick2) << "the tab switch decides what it knows";
    EXPECT_FALSE(engine->TabShop->activeSelf());
    // A skill button's name is no controller command: it gives no sound and opens nothing here,
    // because the press is handled by the skill button itself.
    EXPECT_EQ(press("ButtonSkill_1"), kSilent);
    EXPECT_EQ(press("ButtonNothing"), kSilent);
    EXPECT_EQ(press("buttonrebirth"), kSilent) << "names match exactly";
    EXPECT_TRUE(takeOpened().empty());
}

TEST_F(ControllerFixture, WhileAPopupIsOpenOnlyTheTutorialHearsTheCommand) {
    bootPastStart();
    engine->TherePopup = true;
    for (const char* command : {"ButtonRebirth", "ButtonTabShop", "ButtonSummon", "ButtonStats"})
        EXPECT_EQ(press(command), kSilent) << command;
    EXPECT_TRUE(takeOpened().empty());
    EXPECT_NE(pdb->activeTab, "ButtonTabShop");
}

TEST_F(ControllerFixture, TheRebirthBubbleMovesOnAndLetsThePressThrough) {
    // The bubble pointing at the button is itself the open popup: it closes first, so the press goes on.
    bootPastStart([](PlayerDatabase& r) {
        // Stage 50 together with an unfinished tutorial is what brings up the bubble. The check
        // after the boot stops the test if it is missing, as the press would then go through for
        // the ordinary reason.
        r.playerCurrentStage = 50;
        r.tutorial_rebirth = false;
    });
    ASSERT_TRUE(engine->popupTutorial->gameObject()->activeSelf());
    EXPECT_EQ(press("ButtonRebirth"), kClick);
    EXPECT_TRUE(pdb->tutorial_rebirth);
    EXPECT_EQ(takeOpened(), std::vector<std::string>{"PopupRebirth"});
}

TEST_F(ControllerFixture, OneControllerCommandPerPress) {
    bootPastStart();
    auto* stats = engine->ButtonStats->getComponent<GenericButtonBehaviour>();
    auto* summon = engine->ButtonSummon->getComponent<GenericButtonBehaviour>();
    platform::PointerEvent event;
    stats->onPointerDown(event);
    // The press is held back by the finger already down on another button, not by the button
    // itself: after both are released, the same button works.
    summon->onPointerDown(event); // a second finger while the first is still down
    EXPECT_EQ(takeOpened(), std::vector<std::string>{"PopupVessaStats"});
    summon->onPointerUp(event);
    stats->onPointerUp(event);
    // Both fingers are up by now, whatever the order they left in, so this press is accepted.
    summon->onPointerDown(event);
    summon->onPointerUp(event);
    EXPECT_EQ(takeOpened(), std::vector<std::string>{"PopupSummon"}) << "the second press is a command of its own";
}

TEST_F(ControllerFixture, FightBossTurnsAutoProgressOnAndSlidesTheButtonAway) {
    boot([](PlayerDatabase& r) {
        // Mini stage 9 with auto progress off is the state in which the button is offered. The
        // wait that follows lets it arrive, so that shownY is its resting place and not a point on
        // the way.
        r.playerCurrentMiniStage = 9;
        r.setAutoProgress(false);
    });
    g->runSeconds(2.5);
    platform::SceneObject* button = engine->ButtonFightBoss.get();
    ASSERT_TRUE(button->activeSelf());
    ASSERT_TRUE(buttonActive(button));
    const float shownY = button->localPosition().y;

    ASSERT_TRUE(g->tap("ButtonFightBoss"));
    EXPECT_TRUE(pdb->autoProgress);
    // The button stops taking presses right away but stays where it is for half a second. It is
    // then checked 1.2 seconds after the tap, when the slide of 60 units is over.
    EXPECT_FALSE(buttonActive(button)) << "one press only";
    g->runSeconds(0.4);
    EXPECT_FLOAT_EQ(button->localPosition().y, shownY) << "still in place before 0.5 s";
    g->runSeconds(0.8);
    EXPECT_FLOAT_EQ(button->localPosition().y, shownY + 60.0f);
}

TEST_F(ControllerFixture, RunLeavesOnlyAFightThatHasBegun) {
    bootPastStart();
    ASSERT_TRUE(runUntil([&] { return running(); }));
    const float countdown = engine->bossCountdown;
    // The sound and the log line come even when the command has no effect, so the unchanged
    // countdown is what shows that it was refused.
    EXPECT_EQ(press("ButtonRunBoss"), Sounds{"SFX/sfxMiss"});
    EXPECT_EQ(engine->bossCountdown, countdown) << "a monster still running in is not left";
    EXPECT_TRUE(g->logContains("RUN!!"));

    ASSERT_TRUE(runUntil([&] { return fighting(); }));
    EXPECT_EQ(press("ButtonRunBoss"), Sounds{"SFX/sfxMiss"});
    // Running away does not end the fight directly. It cuts the countdown to a hundredth of a
    // second, and the next frame ends the fight in the way a run-out timer does.
    EXPECT_FLOAT_EQ(engine->bossCountdown, 0.01f);
    g->step();
    EXPECT_FALSE(engine->IsPlaying) << "the fight ends on the next frame";
}

TEST_F(ControllerFixture, PhaseTwoRaisesElevenGuardiansOnceAndForAll) {
    bootPastStart([](PlayerDatabase& r) {
        for (int i = 0; i < Guardian::maxGuardian; ++i) {
            Guardian guardian(static_cast<Guardian::EnumGuardianType>(i));
            // Every guardian starts with its limit at 10, so a raised limit of 999 and an
            // untouched one cannot be confused.
            guardian.level = guardian.maxLevel = 10;
            r.ArrayGuardian.push_back(guardian);
        }
        r.playerRebirthToken = double_vintrel(1.0);
    });
    engine->ChangeTab("ButtonTabGuardian");
    ASSERT_TRUE(engine->ButtonPhaseTwo->activeSelf());

    EXPECT_EQ(press("ButtonPhaseTwo"), kClick);
    EXPECT_TRUE(pdb->hasUnlockPhaseTwo);
    // The kinds whose limit goes up, by their number in the enum. The loop below also checks that
    // the others keep 10.
    const int raised[] = {2, 4, 8, 9, 10, 11, 12, 14, 15, 17, 18};
    for (const Guardian& guardian : pdb->ArrayGuardian) {
        const int kind = static_cast<int>(guardian.guardianType);
        const bool isRaised = std::find(std::begin(raised), std::end(raised), kind) != std::end(raised);
        EXPECT_EQ(guardian.maxLevel, isRaised ? 999 : 10) << "kind " << kind;
    }
    EXPECT_EQ(services.analytics, std::vector<std::string>{"HasUnlockPhaseTwoGuardian"});
    EXPECT_FALSE(engine->ButtonPhaseTwo->activeSelf());

    PopupInfoText* notice = engine->popupInfoText.get();
    ASSERT_NE(notice, nullptr);
    // The notice comes about a second after the command: not yet at 0.9 seconds, but there at 1.1.
    g->runSeconds(0.9);
    EXPECT_FALSE(notice->gameObject()->activeSelf());
    g->runSeconds(0.2);
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    EXPECT_EQ(notice->TextTitle->text, words("PHASE 2"));
    EXPECT_EQ(notice->TextInfo->text, words("PHASE 2 DESC"));
    notice->HidePopup();

    // Kind 2 is one of those raised, so a second run would put 999 here again. The command is sent
    // by name and gets past the hidden button, which means the unlock flag has to stop it.
    pdb->ArrayGuardian[2].maxLevel = 20;
    EXPECT_EQ(press("ButtonPhaseTwo"), kSilent);
    EXPECT_EQ(pdb->ArrayGuardian[2].maxLevel, 20);
    EXPECT_EQ(services.analytics.size(), 1u);
}

TEST_F(ControllerFixture, ShopSubTabsShowOnePanelAndHideTheItemShop) {
    bootPastStart();
    engine->ChangeTab("ButtonTabShop");
    struct Case {
        const char* command;
        // Also the index into the three arrays below, which must keep the same order: plain
        // pictures, panels and buttons.
        int open; // 0 diamonds, 1 videos, 2 costumes
    } cases[] = {{"ButtonWatchVideosTab", 1}, {"ButtonCostumeTab", 2}, {"ButtonDiamondTab", 0}};
    const char* plain[] = {"UI/button_diamond_tab", "UI/button_watch_tab", "UI/button_costume_tab"};
    platform::SceneObject* itemShop = engine->shopItemManager->gameObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Shown again before each command, so that each one has to hide it by itself and does not
        // profit from the one before.
        itemShop->setActive(true);
        EXPECT_EQ(press(c.command), kClick);
        EXPECT_FALSE(itemShop->activeSelf());
        EXPECT_EQ(pictureOf(engine->shopItemManager->ButtonTabShopItem.get()),
                  sprite("UI/button_shopitem_tab"));
        platform::SceneObject* panels[] = {engine->DiamondTab.get(), engine->WatchVideoTab.get(),
                                           engine->CostumeTab.get()};
        platform::SceneObject* buttons[] = {engine->ButtonDiamondTab.get(),
                                            engine->ButtonWatchVideosTab.get(),
                                            engine->ButtonCostumeTab.get()};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(panels[i]->activeSelf(), i == c.open);
            EXPECT_EQ(pictureOf(buttons[i]),
                      sprite(std::string(plain[i]) + (i == c.open ? "_selected" : "")));
        }
    }
    // The last command left the diamond tab open, so this call has something to close and a
    // selected picture to change back.
    engine->HideAllShopTab();
    EXPECT_FALSE(engine->DiamondTab->activeSelf());
    EXPECT_EQ(pictureOf(engine->ButtonDiamondTab.get()), sprite("UI/button_diamond_tab"));
}

TEST_F(ControllerFixture, VideoOffersPlayAnAdOrSayThereIsNone) {
    bootPastStart();
    services.adReady = true;
    for (const char* command : {"ButtonWatchDiamond", "ButtonWatchAtkAds", "ButtonWatchGoldAds"})
        EXPECT_EQ(press(command), kSilent) << command;
    EXPECT_EQ(services.rewardAds, (std::vector<std::string>{"DiamondAds", "ATKAds", "GoldAds"}));

    services.adReady = false;
    // Cleared so that the empty list below speaks for this press alone; the three earlier requests
    // would still be in it.
    services.rewardAds.clear();
    EXPECT_EQ(press("ButtonWatchGoldAds"), kSilent);
    EXPECT_TRUE(services.rewardAds.empty());
    EXPECT_TRUE(floatingTextShows(words("NoAds")));
}

TEST_F(ControllerFixture, CraftingIsCollectedOnlyOnceItsTimeIsOver) {
    bootPastStart([](PlayerDatabase& r) { r.achievementHighestStage = 80; });
    engine->ChangeTab("ButtonTabEquipment");
    press("ProgressGreen");
    press("ButtonInstantCraft");
    EXPECT_TRUE(pdb->arrayInventoryEquipment.empty()) << "no crafting running: nothing to finish";

    // Arguments are the whole crafting time and the seconds left of it. Ten seconds left is too
    // early, while zero left, used further down, can be collected.
    craftingWithLeft(3600, 10);
    EXPECT_EQ(press("ProgressGreen"), kSilent);
    EXPECT_TRUE(pdb->arrayInventoryEquipment.empty()) << "too early";

    craftingWithLeft(3600, 0);
    const int crafted = pdb->achievementEquipmentCrafted;
    g->clearLog();
    EXPECT_EQ(press("ProgressGreen"), Sounds{"SFX/sfxCraftComplete"});
    ASSERT_EQ(pdb->arrayInventoryEquipment.size(), 1u);
    ASSERT_TRUE(engine->popupCraftingComplete->gameObject()->activeSelf());
    EXPECT_EQ(text(engine->popupCraftingComplete->TextNama), pdb->arrayInventoryEquipment[0].GetName());
    // Zero stands for no crafting running, which is why the tab shows the start button again and
    // not the progress bar.
    EXPECT_EQ(pdb->craftingTimeStart, 0);
    EXPECT_EQ(pdb->achievementEquipmentCrafted, crafted + 1);
    EXPECT_EQ(
        std::count(services.increments.begin(), services.increments.end(), "achievement_i_am_a_blacksmith"),
        1);
    EXPECT_TRUE(engine->ButtonStartCrafting->activeSelf()) << "the tab is redrawn";
    EXPECT_FALSE(engine->HolderProgressCrafting->activeSelf());
    // Read straight after the press, before any pause or quit could have written the file.
    const auto saved = nlohmann::json::parse(*g->readDataFile("PlayerVN_1.json"));
    EXPECT_EQ(saved["craftingTimeStart"], 0) << "saved at once";
    EXPECT_EQ(saved["arrayInventoryEquipment"].size(), 1u);
}

TEST_F(ControllerFixture, InstantCraftingCostsOneDiamondPerWholeMinuteLeft) {
    struct Case {
        int left, diamonds;
        int paid; // -1: not enough, nothing happens
    } cases[] = {
        {3690, 100, 61}, // 61.5 minutes
        {30, 0, 0},
        {3 * 3600 + 2 * 60 + 1, 182, 182},
        {3690, 60, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        bootPastStart([&](PlayerDatabase& r) {
            r.achievementHighestStage = 80;
            r.playerDiamond = c.diamonds;
        });
        engine->ChangeTab("ButtonTabEquipment");
        // Four hours in total, because the time left in a row may not be longer than the craft
        // itself, and the longest is a little over three.
        craftingWithLeft(4 * 3600, c.left);
        const int start = pdb->craftingTimeStart;
        EXPECT_EQ(press("ButtonInstantCraft"), c.paid < 0 ? kSilent : Sounds{"SFX/sfxCraftComplete"});
        // A refusal must leave diamonds, running craft and inventory as they were, and say why.
        // Success is checked for the new balance in the data and on the screen.
        if (c.paid < 0) {
            EXPECT_EQ(pdb->playerDiamond, c.diamonds);
            EXPECT_EQ(pdb->craftingTimeStart, start);
            EXPECT_TRUE(pdb->arrayInventoryEquipment.empty());
            EXPECT_TRUE(floatingTextShows("Not enough diamonds"));
        } else {
            EXPECT_EQ(pdb->playerDiamond, c.diamonds - c.paid);
            EXPECT_EQ(text(engine->TextDiamond), std::to_string(c.diamonds - c.paid));
            EXPECT_EQ(pdb->arrayInventoryEquipment.size(), 1u);
            EXPECT_EQ(pdb->craftingTimeStart, 0);
        }
    }
}
