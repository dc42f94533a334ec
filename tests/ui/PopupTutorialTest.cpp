/*
 * Boots a new or prepared game and walks the tutorial bubble through its steps, reading the active
 * step's name, the play state, the flags in pdb and the highlight. Some steps end by a tap once
 * their bubble has stood for 0.5 s, others by a press of their own button, and some lead on to a
 * second bubble before their flag is set. TutorialSteps clears one such flag before booting, so
 * that its step is still to come, while NewGameTutorial starts from an empty record. The last
 * tests cover a bubble opened while another popup is up: it waits unseen, and its tap clock starts
 * when it appears.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "battle/HeroPrefab.h"
#include "core/Misc.h"
#include "data/MedalKinds.h"
#include "platform/ParticleSystem.h"
#include "localization/LanguageManager.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "ui/PopupFeatureLocked.h"
#include "platform/SpriteRenderer.h"
#include "ui/PopupFixture.h"
#include "ui/MedalPrefab.h"
#include "ui/PopupMedalInfo.h"
#include "ui/PopupOption.h"
#include "ui/PopupTutorial.h"

using platform::SceneObject;

namespace {

// The layer tells which side of the black screen the heroine is on: ParticleUI lifts her above it
// during the opening steps, and Game is where she must be once play starts.
std::string heroLayer(Engine& engine) {
    return engine.Hero->getComponent<platform::SpriteRenderer>()->sortingLayer;
}

} // namespace

// A new game, as a new player meets it: the bubble asks for the first medal with play stopped.
class NewGameTutorial : public ::testing::Test {
  protected:
    GameHarness g;
    // Both pointers are borrowed from the running scene; SetUp fetches them anew for each test.
    Engine* engine = nullptr;
    PopupTutorial* tutorial = nullptr;

    void SetUp() override {
        g.boot();
        engine = g.find("Engine")->getComponent<Engine>();
        // The bubble may not be up right after the boot, so frames are run until its choice button
        // can be found. The limit of 120 keeps a bubble that does not come from hanging the test.
        for (int i = 0; i < 120 && !g.find("ButtonRight"); ++i)
            g.step();
        tutorial = engine->popupTutorial.get();
        ASSERT_NE(tutorial, nullptr);
    }
};

TEST_F(NewGameTutorial, TheFirstStepAsksForAMedalWithPlayStopped) {
    EXPECT_EQ(tutorial->getActiveTutorial(), "start_game");
    EXPECT_FALSE(engine->IsPlaying);
    EXPECT_TRUE(engine->TherePopup);
    EXPECT_TRUE(tutorial->BlackScreenPopup->activeSelf());
    EXPECT_FALSE(engine->HolderSkill->activeSelf()) << "the skill bar waits for its own step";
    EXPECT_TRUE(engine->pdb->ArrayMedal.empty());
    EXPECT_TRUE(g.find("ButtonLeft") && g.find("ButtonRight"));
    EXPECT_EQ(tutorial->TextLeft->text, LanguageManager::GetStringUI("Cat"));
    EXPECT_EQ(tutorial->TextRight->text, LanguageManager::GetStringUI("Dog"));

    // Two seconds is well past the 0.5 s limit, so the tap on TextStage is refused because this
    // step waits for a choice, not because it comes early.
    g.runSeconds(2.0);
    EXPECT_EQ(tutorial->getActiveTutorial(), "start_game") << "taps elsewhere do not end the choice";
    ASSERT_TRUE(g.tap("TextStage"));
    EXPECT_EQ(tutorial->getActiveTutorial(), "start_game");
    EXPECT_FALSE(engine->IsPlaying);
}

TEST_F(NewGameTutorial, TheDogIsChosenAndATapAfterHalfASecondLetsTheHeroineRun) {
    ASSERT_TRUE(g.tap("ButtonRight"));
    ASSERT_EQ(engine->pdb->ArrayMedal.size(), 1u);
    EXPECT_EQ(engine->pdb->ArrayMedal[0].nama, MedalDog().nama);
    EXPECT_EQ(tutorial->getActiveTutorial(), "start_game_2");
    EXPECT_FALSE(engine->IsPlaying);
    EXPECT_TRUE(tutorial->BlackScreenPopup->activeSelf());
    EXPECT_FALSE(g.find("ButtonRight")) << "the choice buttons are gone";
    EXPECT_EQ(heroLayer(*engine), "ParticleUI") << "the heroine shows above the black screen";
    EXPECT_GT(engine->pdb->getPlayerDamage()._Value, 0.0);

    // The first 0.3 s is inside the limit, and the second brings the bubble's age to 0.6 s. The
    // flag is set by the accepted tap, not by the choice of the medal.
    g.runSeconds(0.3);
    ASSERT_TRUE(g.tap("PopupTutorial"));
    EXPECT_EQ(tutorial->getActiveTutorial(), "start_game_2") << "a tap within 0.5 s is ignored";
    EXPECT_FALSE(engine->pdb->tutorial_first_cleared);

    g.runSeconds(0.3);
    ASSERT_TRUE(g.tap("PopupTutorial"));
    EXPECT_EQ(tutorial->getActiveTutorial(), "");
    EXPECT_TRUE(engine->pdb->tutorial_first_cleared);
    EXPECT_TRUE(engine->IsPlaying);
    EXPECT_FALSE(engine->TherePopup);
    EXPECT_FALSE(tutorial->gameObject()->activeSelf());
    EXPECT_FALSE(tutorial->BlackScreenPopup->activeSelf());
    EXPECT_EQ(heroLayer(*engine), "Game");
    EXPECT_EQ(engine->Hero->getAnimationState(), HeroPrefab::Running);
}

TEST_F(NewGameTutorial, TheLeftChoiceIsTheCat) {
    ASSERT_TRUE(g.tap("ButtonLeft"));
    ASSERT_EQ(engine->pdb->ArrayMedal.size(), 1u);
    EXPECT_EQ(engine->pdb->ArrayMedal[0].nama, MedalCat().nama);
    // This comes straight after the choice, inside the 0.5 s, so the second bubble is still open
    // and the check shows that it has no choice buttons.
    ASSERT_TRUE(g.tap("PopupTutorial"));
    EXPECT_FALSE(g.find("ButtonLeft")) << "a second choice is not offered";
    EXPECT_EQ(engine->pdb->ArrayMedal.size(), 1u);
}

// The later steps, opened on a record that has the first choice behind it.
class TutorialSteps : public PopupFixture {
  protected:
    PopupTutorial* tutorial = nullptr;

    // pending names the flag of the step under test. It is cleared in the record as part of the
    // boot, so the step counts as not yet seen. tutorial is fetched after each boot, which lets a
    // test call this again in a loop.
    void bootWith(bool PlayerDatabase::*pending) {
        bootPastStart([pending](PlayerDatabase& r) { r.*pending = false; });
        tutorial = engine->popupTutorial.get();
        ASSERT_NE(tutorial, nullptr);
    }
};

TEST_F(TutorialSteps, LosingABossNeedsTwoTapsEachAfterHalfASecond) {
    bootWith(&PlayerDatabase::tutorial_loseboss);
    engine->ContinueGameAfterBossFail(false);
    ASSERT_EQ(tutorial->getActiveTutorial(), "loseboss");
    EXPECT_FALSE(engine->IsPlaying);
    EXPECT_FALSE(tutorial->ThisParticle->gameObject()->activeSelf()) << "nothing to point at yet";

    ASSERT_TRUE(g->tap("PopupTutorial"));
    EXPECT_EQ(tutorial->getActiveTutorial(), "loseboss") << "too early";
    g->runSeconds(0.7); // the FIGHT BOSS button has slid into place meanwhile
    ASSERT_TRUE(g->tap("PopupTutorial"));
    ASSERT_EQ(tutorial->getActiveTutorial(), "loseboss_2");
    // The flag waits for the second bubble, so after the first tap the step still counts as
    // unfinished.
    EXPECT_FALSE(pdb->tutorial_loseboss);
    const platform::Vec3 fight = engine->ButtonFightBoss->worldPosition();
    const platform::Vec3 spark = tutorial->ThisParticle->gameObject()->worldPosition();
    EXPECT_TRUE(tutorial->ThisParticle->gameObject()->activeSelf());
    EXPECT_NEAR(spark.x, fight.x, 1e-4f);
    EXPECT_NEAR(spark.y, fight.y, 1e-4f) << "the highlight sits on the FIGHT BOSS button";

    ASSERT_TRUE(g->tap("PopupTutorial"));
    EXPECT_EQ(tutorial->getActiveTutorial(), "loseboss_2") << "the second bubble waits its own 0.5 s";
    g->runSeconds(0.5);
    ASSERT_TRUE(g->tap("PopupTutorial"));
    EXPECT_TRUE(pdb->tutorial_loseboss);
    EXPECT_TRUE(engine->IsPlaying);
    EXPECT_FALSE(engine->TherePopup);
}

TEST_F(TutorialSteps, OnlyTheButtonAStepPointsAtFinishesIt) {
    bootWith(&PlayerDatabase::tutorial_upgrade);
    tutorial->ShowPopup("upgrade_medal");
    EXPECT_EQ(pdb->activeTab, "ButtonTabMedal");
    EXPECT_FALSE(engine->IsPlaying);
    // All four names end some other step: ButtonSkill ends use_skill, ButtonReorder 7_medal,
    // ButtonLeft start_game and ButtonTabJob job. A handler that looked at the name without the
    // active step would fail here.
    for (const char* other : {"ButtonSkill", "ButtonReorder", "ButtonLeft", "ButtonTabJob"}) {
        tutorial->ButtonClick(other);
        EXPECT_EQ(tutorial->getActiveTutorial(), "upgrade_medal") << other;
    }
    // Past the 0.5 s limit, so the tap is refused for its kind and not for its age.
    g->runSeconds(0.6);
    ASSERT_TRUE(g->tap("PopupTutorial"));
    EXPECT_EQ(tutorial->getActiveTutorial(), "upgrade_medal") << "not a tap step";
    tutorial->ButtonClick("ButtonUpgradeMedal");
    EXPECT_TRUE(pdb->tutorial_upgrade);
    EXPECT_EQ(tutorial->getActiveTutorial(), "");
    EXPECT_TRUE(engine->IsPlaying);
}

TEST_F(TutorialSteps, StepsThatLetPlayRunAndTheFlagTheirButtonSets) {
    struct Case {
        const char* step;
        const char* command;
        // A member pointer, so that one value can both clear the flag for the boot and read it
        // after the press.
        bool PlayerDatabase::*flag;
    } cases[] = {
        {"7_medal", "ButtonReorder", &PlayerDatabase::tutorial_7medals},
        {"rebirth", "ButtonRebirth", &PlayerDatabase::tutorial_rebirth},
        {"guardian", "ButtonTabGuardian", &PlayerDatabase::tutorial_guardian},
        {"job", "ButtonTabJob", &PlayerDatabase::tutorial_job},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        bootWith(c.flag);
        pdb->playerRebirthToken = double_vintrel(1.0); // the tabs the steps point at are open
        pdb->hasUnlockedJob = true;
        tutorial->ShowPopup(c.step);
        EXPECT_TRUE(engine->IsPlaying);
        EXPECT_TRUE(engine->TherePopup);
        EXPECT_FALSE(tutorial->BlackScreenPopup->activeSelf());
        EXPECT_FALSE(g->find("ButtonLeft"));
        ASSERT_TRUE(g->tap(c.command)) << "the controller passes the press on, popup open or not";
        EXPECT_TRUE(pdb->*c.flag);
        EXPECT_EQ(tutorial->getActiveTutorial(), "");
        EXPECT_FALSE(tutorial->gameObject()->activeSelf());
    }
}

TEST_F(TutorialSteps, TheEquipmentTabLeadsOnToTheCraftingButton) {
    bootWith(&PlayerDatabase::tutorial_equipment);
    // 80 is the number the locked notice names for the equipment tab, so with it reached the tab
    // opens instead of showing that notice.
    pdb->achievementHighestStage = 80;
    tutorial->ShowPopup("equipment");
    ASSERT_TRUE(g->tap("ButtonTabEquipment"));
    EXPECT_EQ(pdb->activeTab, "ButtonTabEquipment");
    EXPECT_EQ(tutorial->getActiveTutorial(), "equipment_2");
    EXPECT_FALSE(pdb->tutorial_equipment);
    // Sent to the engine and not to the tutorial, which also checks that the engine passes the
    // press on.
    engine->ButtonClick("ButtonStartCrafting");
    EXPECT_TRUE(pdb->tutorial_equipment);
    EXPECT_EQ(tutorial->getActiveTutorial(), "");

    // Leaves the tab and opens it again: the flag now set has to keep the step from starting a
    // second time.
    engine->ChangeTab("ButtonTabMedal");
    engine->ChangeTab("ButtonTabEquipment");
    EXPECT_EQ(tutorial->getActiveTutorial(), "") << "done for good";
}

TEST_F(TutorialSteps, AStepOverAnotherPopupClosesTheOptionsAndTheMedalDetail) {
    bootWith(&PlayerDatabase::tutorial_rebirth);
    engine->popupOption->ShowPopup(engine);
    tutorial->ShowPopup("rebirth");
    EXPECT_FALSE(engine->popupOption->gameObject()->activeSelf());
    EXPECT_FALSE(engine->BlackScreenPopup->activeSelf()) << "the options took their black screen along";
    tutorial->HidePopup();
    engine->popupMedalInfo->ShowPopup(engine->pdb->ArrayMedal[0]);
    // Closing a modal popup clears the one TherePopup flag. The step therefore has to close the
    // medal detail first and set the flag afterwards; the other order would leave it false with
    // the bubble open.
    tutorial->ShowPopup("rebirth");
    EXPECT_FALSE(engine->popupMedalInfo->gameObject()->activeSelf());
    EXPECT_TRUE(engine->TherePopup) << "the bubble's own";
}

// Each step that points at a button shows its bubble beside it, on the screen, never over the button.
TEST_F(TutorialSteps, ABubbleStandsBesideTheButtonItPointsAt) {
    bootWith(&PlayerDatabase::tutorial_rebirth);
    struct Box {
        float left, bottom, right, top;
    };
    // Starts from the first corner and widens to take in the others, so the order in which
    // worldCorners gives them does not matter. The object must have a RectTransform.
    auto boxOf = [](const SceneObject* o) {
        platform::Vec3 corners[4];
        o->getComponent<platform::RectTransform>()->worldCorners(corners);
        Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const platform::Vec3& c : corners)
            b = {std::min(b.left, c.x), std::min(b.bottom, c.y), std::max(b.right, c.x),
                 std::max(b.top, c.y)};
        return b;
    };
    const struct {
        const char* step;
        // Called after the row's step is shown, so the button is measured where it stands then.
        std::function<SceneObject*()> target;
    } cases[] = {
        {"use_skill", [&] { return engine->arrayButtonSkill[0]->gameObject(); }},
        {"upgrade_medal",
         [&] { return engine->arrayMedalPrefab[0]->gameObject()->findChild("ButtonUpgrade"); }},
        {"loseboss_2", [&] { return engine->ButtonFightBoss.get(); }},
        {"7_medal", [&] { return engine->ButtonReorder.get(); }},
        {"rebirth", [&] { return engine->ButtonRebirth.get(); }},
        {"guardian", [&] { return engine->ButtonTabGuardian.get(); }},
        {"job", [&] { return engine->ButtonTabJob.get(); }},
    };
    const Box screen = boxOf(g->find("Canvas"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        tutorial->ShowPopup(c.step);
        g->runSeconds(0.3); // past the pop-in
        const Box bubble = boxOf(tutorial->gameObject());
        const Box target = boxOf(c.target());
        // Two boxes are apart when one lies wholly past the other on at least one side. Touching
        // edges pass: a bubble that ends at x = 2 is clear of a button that starts at x = 2.
        const bool apart = bubble.right <= target.left || target.right <= bubble.left ||
                           bubble.top <= target.bottom || target.top <= bubble.bottom;
        EXPECT_TRUE(apart) << "the bubble covers the button";
        EXPECT_GE(bubble.left, screen.left);
        EXPECT_LE(bubble.right, screen.right);
        EXPECT_GE(bubble.bottom, screen.bottom);
        EXPECT_LE(bubble.top, screen.top);
        tutorial->HidePopup();
    }
}

TEST_F(TutorialSteps, AStepLeavesAClosedMedalDetailAndTheBannerOfTheOpenPopupAlone) {
    bootWith(&PlayerDatabase::tutorial_rebirth);
    engine->popupFeatureLocked->ShowPopup("ReorderLockedText"); // its own flag and banner
    ASSERT_TRUE(engine->TherePopup);
    // A step closes the medal detail when that is open. Here it is closed, so hiding it anyway
    // would raise this count and take away the banner of the locked notice.
    const int hidden = services.bannersHidden;
    tutorial->ShowPopup("rebirth");
    EXPECT_EQ(services.bannersHidden, hidden) << "the closed medal detail hid nobody's banner";
    EXPECT_TRUE(engine->popupFeatureLocked->gameObject()->activeSelf());
}

TEST_F(TutorialSteps, AnUnknownStepShowsTheBubbleAsItWas) {
    bootWith(&PlayerDatabase::tutorial_rebirth);
    // A known step comes first, to give a text and a position that the unknown name must leave as
    // they are.
    tutorial->ShowPopup("rebirth");
    const std::string text = tutorial->TextTutorial->text;
    const platform::Vec3 at = tutorial->gameObject()->localPosition();
    tutorial->ShowPopup("no_such_step");
    EXPECT_TRUE(tutorial->gameObject()->activeSelf());
    EXPECT_EQ(tutorial->TextTutorial->text, text);
    EXPECT_EQ(tutorial->gameObject()->localPosition().y, at.y);
    EXPECT_TRUE(g->logContains("ShowPopup Tutorial = no_such_step"));
}

// What the tutorial is for: a new player picks the Dog and the heroine kills monsters. The steps that
// stop play on the way wait for a skill press and a medal level-up, which the skill buttons and the
// medal rows send to the tutorial as here.
TEST(NewGame, PickingTheDogStartsTheBattle) {
    GameHarness game;
    game.boot();
    ASSERT_TRUE(game.pickFirstMedal("ButtonRight"));
    Engine* engine = game.find("Engine")->getComponent<Engine>();
    PlayerDatabase* pdb = engine->pdb;
    PopupTutorial* tutorial = engine->popupTutorial.get();
    // The loop ends at the third kill. The limit of 60 * 60 = 3600 frames makes a battle that does
    // not get going fail the checks below instead of looping for ever.
    for (int i = 0; i < 60 * 60 && pdb->achievementBeatEnemies < 3; ++i) {
        // Both steps stop play, and no kills would follow while they wait, so each is answered as
        // soon as it is active.
        if (tutorial->getActiveTutorial() == "use_skill") {
            EXPECT_FALSE(engine->IsPlaying);
            EXPECT_TRUE(engine->HolderSkill->activeSelf());
            tutorial->ButtonClick("ButtonSkill");
        } else if (tutorial->getActiveTutorial() == "upgrade_medal") {
            EXPECT_FALSE(engine->IsPlaying);
            tutorial->ButtonClick("ButtonUpgradeMedal");
        }
        game.step();
    }
    EXPECT_GE(pdb->achievementBeatEnemies, 3);
    EXPECT_GT(pdb->playerGold._Value, 5.0) << "the kills paid gold";
    // Proves that the run did pass through the skill step on its way to the kills.
    EXPECT_TRUE(pdb->tutorial_use_skill);
    EXPECT_TRUE(engine->IsPlaying);
}

// Each step stops play or lets it run, and sets its highlight over the button it points at; a step
// whose button the scene lacks shows no highlight.
TEST_F(TutorialSteps, EachStepStopsOrRunsPlayAndPointsAtItsButton) {
    // All rows run in one game with no HidePopup between them, so each step must set play and
    // highlight itself: 7_medal has to restart the play that loseboss_2 stopped, and loseboss has
    // to switch off the highlight that upgrade_medal left on.
    bootWith(&PlayerDatabase::tutorial_rebirth);
    struct Case {
        const char* step;
        bool stops;
        const char* target; // nullptr: no highlight
    } cases[] = {
        {"use_skill", true, "ButtonSkill_1"},
        {"upgrade_medal", true, "ButtonUpgrade"},
        {"loseboss", true, nullptr},
        {"loseboss_2", true, "ButtonFightBoss"},
        {"7_medal", false, "ButtonReorder"},
        {"rebirth", false, "ButtonRebirth"},
        {"guardian", false, "ButtonTabGuardian"},
        {"equipment", false, "ButtonTabEquipment"},
        {"job", false, "ButtonTabJob"},
    };
    SceneObject* spark = tutorial->ThisParticle->gameObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        tutorial->ShowPopup(c.step);
        EXPECT_EQ(engine->IsPlaying, !c.stops);
        EXPECT_FALSE(tutorial->BlackScreenPopup->activeSelf());
        EXPECT_EQ(spark->activeSelf(), c.target != nullptr);
        if (c.target) {
            // Looked up with inactive objects included, so the check does not depend on the button
            // being shown.
            const platform::Vec3 at = g->find(c.target, true)->worldPosition();
            EXPECT_NEAR(spark->worldPosition().x, at.x, 1e-4f);
            EXPECT_NEAR(spark->worldPosition().y, at.y, 1e-4f);
        }
    }
    tutorial->HidePopup();
    EXPECT_TRUE(engine->IsPlaying);
    EXPECT_FALSE(spark->activeSelf());
}

namespace {

// Nothing of the bubble is seen: none of its pictures or words is drawn with any alpha.
bool bubbleUnseen(GameHarness& g, const PopupTutorial& tutorial) {
    // Each drawn item is followed up through its parents to see whether it belongs to the bubble.
    // Alpha up to 0.01 counts as unseen, so a waiting bubble may stay active as long as it is
    // faded out.
    for (const platform::DrawItem& item : platform::DrawList::build(g.runtime()))
        for (const SceneObject* o = item.object; o; o = o->parent())
            if (o == tutorial.gameObject() && item.alpha > 0.01f) return false;
    // The highlight is judged by its active state instead of by alpha, and it must be off as well.
    return !tutorial.ThisParticle->gameObject()->activeSelf();
}

} // namespace

// A start in a lost boss fight after time away: the offline income opens over the lost-boss bubble,
// which waits, unseen and deaf to the taps on the income, until the income is closed.
TEST_F(TutorialSteps, TheLostBossBubbleWaitsUntilTheOfflineIncomeCloses) {
    bootWith(&PlayerDatabase::tutorial_loseboss);
    pdb->playerCurrentMiniStage = 10; // the boss fight the game was left in
    // Two hours away, which is enough for the offline income to open at the next start.
    pdb->last_played_time = Misc::GetCurrentMinutes() - 120;
    // The edited record goes into the save file before the kill and the boot, so the game meets
    // both conditions while starting, as it would for a returning player.
    g->writeDataFile("PlayerVN_1.json", SaveLoad::ToJson(*pdb));
    g->kill();
    g->boot();
    // The old pointers belong to the game that was killed, so all three are fetched again.
    engine = g->find("Engine")->getComponent<Engine>();
    pdb = engine->pdb;
    tutorial = engine->popupTutorial.get();
    g->runSeconds(1.0);

    ASSERT_TRUE(offlineShown());
    ASSERT_EQ(tutorial->getActiveTutorial(), "loseboss");
    EXPECT_TRUE(tutorial->isWaiting());
    EXPECT_TRUE(bubbleUnseen(*g, *tutorial));
    ASSERT_TRUE(g->tap("PopupOfflineIncome/TextTitle"));
    // The second tap comes 0.6 s after the first. A bubble that heard it would have gone on to
    // loseboss_2.
    g->runSeconds(0.6);
    ASSERT_TRUE(g->tap("PopupOfflineIncome/TextInfo"));
    EXPECT_EQ(tutorial->getActiveTutorial(), "loseboss") << "the taps on the income leave the bubble alone";
    EXPECT_TRUE(bubbleUnseen(*g, *tutorial));

    ASSERT_TRUE(g->tap("ButtonThanks"));
    // One frame is run so that the waiting bubble can appear after the income has closed.
    g->step();
    EXPECT_FALSE(offlineShown());
    EXPECT_FALSE(tutorial->isWaiting());
    EXPECT_FALSE(bubbleUnseen(*g, *tutorial));
    const platform::Vec3 first = tutorial->gameObject()->localPosition();
    // The step has been active for more than 0.6 s but its bubble has only just appeared. A tap
    // clock started at the opening would let this tap through.
    ASSERT_TRUE(g->tap("PopupTutorial"));
    EXPECT_EQ(tutorial->getActiveTutorial(), "loseboss") << "it waits its 0.5 s from when it appeared";
    g->runSeconds(0.6);
    ASSERT_TRUE(g->tap("PopupTutorial"));
    ASSERT_EQ(tutorial->getActiveTutorial(), "loseboss_2");
    EXPECT_EQ(tutorial->gameObject()->localPosition().y, first.y)
        << "it appeared beside the FIGHT BOSS button where the button is now";
    const platform::Vec3 fight = engine->ButtonFightBoss->worldPosition();
    EXPECT_NEAR(tutorial->ThisParticle->gameObject()->worldPosition().x, fight.x, 1e-4f);
    EXPECT_TRUE(tutorial->ThisParticle->gameObject()->activeSelf());
}

// A step that opens while a popup is open waits under it, and shows over everything once it closes.
TEST_F(TutorialSteps, AStepOpenedUnderAnOpenPopupShowsWhenItCloses) {
    bootWith(&PlayerDatabase::tutorial_rebirth);
    tutorial->ShowPopup("rebirth"); // an earlier step left the bubble in front of what opens next
    tutorial->HidePopup();
    engine->popupFeatureLocked->ShowPopup("ReorderLockedText");
    tutorial->ShowPopup("rebirth");
    g->step();
    EXPECT_TRUE(tutorial->isWaiting());
    EXPECT_TRUE(bubbleUnseen(*g, *tutorial));
    // Time alone must not bring the bubble up, not even the 0.5 s after which a notice accepts
    // taps.
    g->runSeconds(0.5);
    EXPECT_TRUE(tutorial->isWaiting()) << "still under the notice";
    engine->popupFeatureLocked->HidePopup();
    g->step();
    EXPECT_FALSE(tutorial->isWaiting());
    EXPECT_TRUE(tutorial->ThisParticle->gameObject()->activeSelf()) << "the highlight shows with it";
    // Compares the canvases' sorting orders, where the larger one is drawn later, so both objects
    // need a Canvas of their own. The notice was opened first and the bubble has to end strictly
    // above it.
    const auto order = [](const SceneObject* o) { return o->getComponent<platform::Canvas>()->sortingOrder; };
    EXPECT_GT(order(tutorial->gameObject()), order(engine->popupFeatureLocked->gameObject()))
        << "over the notice it waited for";
}
