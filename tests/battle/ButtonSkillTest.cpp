/*
 * Drives the skill bar of a booted battle scene and checks what a press writes to the engine, the
 * player data, the cooldown, the particle and the banner. Tests on SkillBarTest put a squad in the
 * bar with bootSquad, press a button object directly, then read the result at once or step frames
 * on purpose. Engine fields such as skillHeavyHit and skillCheatDay outlive the press that set
 * them, so the tests reset them by hand between steps. The last two tests start from the plain
 * BattleFixture and tap the button by its name, which runs the path from the touch to the monster.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/ButtonSkill.h"
#include "managers/GenericButtonBehaviour.h"
#include "managers/NumberManager.h"
#include "data/MedalKinds.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/MedalPrefab.h"
#include "ui/PopupInfoText.h"

namespace {

// The real scene with a squad set up after the boot; the battle is frozen so a press can be read
// before any hit or timer changes what it wrote.
class SkillBarTest : public BattleFixture {
  protected:
    // The order matters: the buttons are bound during the second start-up phase, then the squad is
    // replaced, and RefreshAllMedalPrefab makes the bar follow the new array. Play is stopped
    // last, so a test that needs the fight or the automatic presses turns it on again with
    // SetIsPlaying(true).
    void bootSquad(std::vector<Medal> squad) {
        boot();
        g->runSeconds(0.7); // past the second start-up phase, which binds the bar
        pdb->ArrayMedal = std::move(squad);
        engine->RefreshAllMedalPrefab();
        engine->SetIsPlaying(false, "test");
    }
    // The cast gives null if slot i holds something other than a ButtonSkill, and the callers use
    // the result unchecked, so i has to be a skill slot of the bar. The engine keeps the button;
    // the pointer is only borrowed.
    ButtonSkill* button(size_t i) const {
        return dynamic_cast<ButtonSkill*>(engine->arrayButtonSkill[i].get());
    }
    // Gives a reference into ArrayMedal, so a write through it changes the very medal the button
    // works on. Replacing or growing that vector can leave an older reference dangling, which is
    // why the tests call active(i) afresh instead of keeping the result.
    Skill& active(size_t i) const { return pdb->ArrayMedal[i].medalSkill[0]; }
    // Worked out from the medal and the player data at the time of the call, not stored, so
    // expectations follow changes a test has just made to either.
    float fullCooldown(size_t i) const { return pdb->ArrayMedal[i].getSkillActiveMaxCooldown(*pdb); }
    bool particleOn(size_t i) const { return button(i)->getParticleON()->activeSelf(); }
    // Looks at the direct children of the number manager and not deeper. A child counts when it is
    // active, has a Text and that text equals the words in full. The test for a null Text has to
    // stand before the comparison, because getComponent may find none.
    bool bannerShows(const std::string& words) const {
        platform::SceneObject* manager = engine->numberManager->gameObject();
        for (int i = 0; i < manager->childCount(); ++i) {
            platform::SceneObject* child = manager->getChild(i);
            auto* text = child->getComponent<platform::Text>();
            if (child->activeSelf() && text && text->text == words) return true;
        }
        return false;
    }
};

// A medal whose active skill is `type` at `level`, with a Constitution skill worth 1 second.
Medal medalWith(Skill::SkillType type, int level) {
    // The Dog is only a carrier: slot 0, the one active() reads, is overwritten with the skill
    // under test and slot 1 with Constitution. The constructor is given the type alone, so each
    // level has to be set afterwards.
    Medal medal = MedalDog();
    medal.medalSkill[0] = Skill(type);
    medal.medalSkill[0].skillLevel = level;
    medal.medalSkill[1] = Skill(Skill::Constitution);
    medal.medalSkill[1].skillLevel = 4; // 0.25 + 3 x 0.25
    return medal;
}

} // namespace

TEST_F(SkillBarTest, EachActiveSkillWritesItsEffect) {
    bootSquad({MedalDog()});
    struct Case {
        Skill::SkillType type; // used at level 2, with Constitution worth 1 s
        bool particle;
        std::function<void(Engine&, PlayerDatabase&)> before;
        std::function<void(Engine&, PlayerDatabase&)> check;
    };
    auto none = [](Engine&, PlayerDatabase&) {};
    // Starting values are chosen to tell adding from replacing. Gallop starts at 5 and must reach
    // 5 + 1 + 15 = 21, so a use adds its time; Steal Gold starts at 50 and must end at 1 + 20 =
    // 21, so a use overwrites it. Midas Touch also adds, 0.5 + 2.4 = 2.9, with no Constitution
    // second in the sum.
    const Case cases[] = {
        {Skill::HeavyHit, false, none,
         [](Engine& e, PlayerDatabase&) { EXPECT_FLOAT_EQ(e.skillHeavyHit, 8.0f); }},
        {Skill::RapidAttack, true, [](Engine& e, PlayerDatabase&) { e.skillRapidAttackCount = 3; },
         [](Engine& e, PlayerDatabase&) {
             EXPECT_FLOAT_EQ(e.skillRapidAttackNumber, 1.1f);
             // From 3 charges to 13 means one use brought 10. A start at 0 would give the same
             // reading whether the use adds or sets.
             EXPECT_EQ(e.skillRapidAttackCount, 13) << "charges are added";
         }},
        {Skill::Automatron, true, [](Engine& e, PlayerDatabase&) { e.skillAutomatron = 2.0f; },
         [](Engine& e, PlayerDatabase&) { EXPECT_FLOAT_EQ(e.skillAutomatron, 2.0f + 22.0f + 1.0f); }},
        {Skill::EasterEgg, true, [](Engine& e, PlayerDatabase&) { e.skillEasterEggDuration = 3.0f; },
         [](Engine& e, PlayerDatabase&) {
             EXPECT_FLOAT_EQ(e.skillEasterEggDuration, 3.0f + 1.0f + 20.0f);
             EXPECT_FLOAT_EQ(e.skillEasterEggNumber, 1.5f);
         }},
        {Skill::Gallop, true, [](Engine& e, PlayerDatabase&) { e.skillGallopDuration = 5.0f; },
         [](Engine& e, PlayerDatabase&) {
             EXPECT_FLOAT_EQ(e.skillGallopDuration, 5.0f + 1.0f + 15.0f) << "a second use adds its time";
             EXPECT_FLOAT_EQ(e.skillGallopNumber, 1.1f);
         }},
        {Skill::BigPunch, true, [](Engine& e, PlayerDatabase&) { e.skillBigPunchCount = 2; },
         [](Engine& e, PlayerDatabase&) {
             // Charges add up here as well: 2 were left and the use brings 5.
             EXPECT_EQ(e.skillBigPunchCount, 7);
             EXPECT_FLOAT_EQ(e.skillBigPunchNumber, 1.2f);
         }},
        {Skill::MidasTouch, false, [](Engine& e, PlayerDatabase&) { e.skillMidasTouch = 0.5f; },
         [](Engine& e, PlayerDatabase&) { EXPECT_FLOAT_EQ(e.skillMidasTouch, 0.5f + 2.4f); }},
        {Skill::Roar, true, [](Engine& e, PlayerDatabase&) { e.skillRoarDuration = 4.0f; },
         [](Engine& e, PlayerDatabase& p) {
             EXPECT_FLOAT_EQ(p.skillRoarNumber, 1.25f);
             EXPECT_FLOAT_EQ(e.skillRoarDuration, 4.0f + 1.0f + 10.0f);
         }},
        {Skill::FullMoon, true, none,
         [](Engine& e, PlayerDatabase& p) {
             EXPECT_FLOAT_EQ(p.skillFullMoonNumber, 1.5f);
             EXPECT_FLOAT_EQ(e.skillFullMoonDuration, 1.0f + 10.0f);
         }},
        {Skill::EagleEye, true, none,
         [](Engine& e, PlayerDatabase&) {
             EXPECT_FLOAT_EQ(e.skillEagleEyeDuration, 1.0f + 10.0f);
             EXPECT_FLOAT_EQ(e.skillEagleEyeCritDamage, 1.4f);
         }},
        {Skill::PowerSurge, true, none,
         [](Engine& e, PlayerDatabase& p) {
             EXPECT_FLOAT_EQ(e.skillPowersurgeDuration, 1.0f + 10.0f);
             EXPECT_FLOAT_EQ(p.skillPowersurgeNumber, 3.5f);
         }},
        {Skill::Bite, false, none, [](Engine& e, PlayerDatabase&) { EXPECT_FLOAT_EQ(e.skillBite, 6.0f); }},
        {Skill::Stomp, false, none, [](Engine& e, PlayerDatabase&) { EXPECT_FLOAT_EQ(e.skillStomp, 6.0f); }},
        {Skill::StealGold, true, [](Engine& e, PlayerDatabase&) { e.skillStealGoldDuration = 50.0f; },
         [](Engine& e, PlayerDatabase&) {
             EXPECT_FLOAT_EQ(e.skillStealGoldNumber, 0.015f);
             EXPECT_FLOAT_EQ(e.skillStealGoldDuration, 1.0f + 20.0f) << "set again, not added";
         }},
        {Skill::ChestCaller, false, none,
         [](Engine& e, PlayerDatabase&) { EXPECT_TRUE(e.skillChestCaller); }},
        {Skill::HugeImpact, true, [](Engine& e, PlayerDatabase&) { e.skillHugeImpactDuration = 50.0f; },
         [](Engine& e, PlayerDatabase&) {
             EXPECT_FLOAT_EQ(e.skillHugeImpactDuration, 6.6f) << "set, not added";
         }},
        {Skill::EnhancedWeapons, true,
         [](Engine& e, PlayerDatabase&) { e.skillEnhancedWeaponsDuration = 2.0f; },
         [](Engine& e, PlayerDatabase& p) {
             EXPECT_FLOAT_EQ(p.skillEnhancedWeaponsNumber, 7.0f) << "the number itself, not a fraction";
             EXPECT_FLOAT_EQ(e.skillEnhancedWeaponsDuration, 2.0f + 1.0f + 10.0f);
         }},
        {Skill::CheatDay, false, none,
         [](Engine& e, PlayerDatabase&) { EXPECT_FLOAT_EQ(e.skillCheatDay, 0.01f); }},
        {Skill::DoubleSalary, false, none,
         [](Engine& e, PlayerDatabase&) { EXPECT_FLOAT_EQ(e.skillDoubleSalary, 2.0f); }},
        // A passive in the active slot is used like any skill, with no effect.
        {Skill::BasicInstinct, false, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Skill(c.type).skillName);
        // One scene serves all rows, so the medal is built anew for each. That also drops the
        // cooldown left by the row before, which would otherwise make the next press do nothing.
        pdb->ArrayMedal[0] = medalWith(c.type, 2);
        engine->RefreshAllMedalPrefab();
        // The Cheat Day row leaves 0.01 behind, and the next skill used would spend it. Without
        // this reset the Double Salary press would get a cooldown 1 % short and miss the full
        // value expected below.
        engine->skillCheatDay = 0.0f;
        // Ends what the previous row left showing. Midas Touch, for one, expects a dark particle
        // and comes right after Big Punch, which lights it. The row's own starting values are
        // written after this call, so it cannot disturb them.
        button(0)->endOfSkillDuration();
        c.before(*engine, *pdb);
        // The counter keeps growing from row to row, so the check below compares with the value
        // just before the press and not with a fixed number.
        const int uses = pdb->achievementUseSkills;

        button(0)->ButtonClick("ButtonSkill_1");

        // No frame runs between the press and these checks, so durations and the cooldown can be
        // compared with their exact starting amounts.
        c.check(*engine, *pdb);
        EXPECT_EQ(particleOn(0), c.particle);
        EXPECT_FLOAT_EQ(active(0).skillCooldown, fullCooldown(0));
        EXPECT_EQ(pdb->achievementUseSkills, uses + 1);
        EXPECT_EQ(button(0)->getCurrentActiveSkillType(), c.type);
        // An assertion that stops the test, because the next two lines dereference the optional
        // and an empty one must not be read.
        ASSERT_TRUE(engine->previousSkill.has_value());
        EXPECT_EQ(engine->previousSkill->medal, pdb->ArrayMedal[0].nama);
        EXPECT_EQ(engine->previousSkill->slot, 0);
        EXPECT_TRUE(bannerShows(Skill(c.type).skillName));
    }
}

TEST_F(SkillBarTest, APressWhileCoolingDownDoesNothingNotEvenLuckyPointGold) {
    Medal dog = MedalDog();
    dog.medalSkill[1] = Skill(Skill::LuckyPoint);
    dog.medalSkill[1].skillLevel = 200; // 0.25 + 199 x 0.25 = 50 %
    bootSquad({dog});
    pdb->enemyHP = double_vintrel(1.0e9);

    // Any cooldown above zero blocks the press. Since no frame is stepped, the cooldown must still
    // read 3.0 afterwards, which also shows that a refused press does not restart it.
    active(0).skillCooldown = 3.0f;
    const double_vintrel gold = pdb->playerGold;
    const int uses = pdb->achievementUseSkills;
    button(0)->ButtonClick("");
    EXPECT_DOUBLE_EQ(static_cast<double>(pdb->playerGold), static_cast<double>(gold));
    EXPECT_EQ(engine->skillHeavyHit, 0.0f);
    EXPECT_EQ(pdb->achievementUseSkills, uses);
    EXPECT_FLOAT_EQ(active(0).skillCooldown, 3.0f);

    // The same press with the cooldown cleared. It proves that the cooldown alone held back the
    // gold and the Heavy Hit above, and not some other part of the setup.
    active(0).skillCooldown = 0.0f;
    button(0)->ButtonClick("");
    EXPECT_GT(pdb->playerGold, gold) << "a use pays Lucky Point gold";
    EXPECT_GT(engine->skillHeavyHit, 0.0f);
}

TEST_F(SkillBarTest, APlayerPressWhileAPopupIsOpenIsIgnoredAnAutomaticOneGoesThrough) {
    bootSquad({MedalDog()});
    // The flag is set by hand, with no popup on screen. ButtonClick stands for the player and
    // respects it, while ButtonClickAutomatron is the automatic way in and passes.
    engine->TherePopup = true;
    button(0)->ButtonClick("");
    EXPECT_EQ(active(0).skillCooldown, 0.0f);
    EXPECT_EQ(engine->skillHeavyHit, 0.0f);

    button(0)->ButtonClickAutomatron();
    EXPECT_FLOAT_EQ(active(0).skillCooldown, fullCooldown(0));
    EXPECT_FLOAT_EQ(engine->skillHeavyHit, 7.0f);

    // After an automatic press, the player's presses are ignored again.
    active(0).skillCooldown = 0.0f;
    // The automatic press left 7.0 here and a full cooldown. Both are cleared so that the open
    // popup is the one thing left that can stop the next press, and a wrongly accepted one would
    // show as a new value.
    engine->skillHeavyHit = 0.0f;
    button(0)->ButtonClick("");
    EXPECT_EQ(engine->skillHeavyHit, 0.0f);
}

TEST_F(SkillBarTest, WhileAutomatronRunsTheControllerPressesEverySkillOnceASecond) {
    bootSquad({MedalDog(), MedalSheep()});
    engine->SetIsPlaying(true, "test");
    engine->TherePopup = true; // automatic presses go through popups
    // Long enough to outlast the 1.05 seconds run below, in which one round of presses falls due.
    // Two medals pressed once each make the use count rise by 2.
    engine->skillAutomatron = 1.5f;
    const int uses = pdb->achievementUseSkills;
    g->runSeconds(1.05);
    EXPECT_EQ(pdb->achievementUseSkills, uses + 2);
    EXPECT_GT(active(0).skillCooldown, 0.0f);
    EXPECT_GT(active(1).skillCooldown, 0.0f);
    // The Sheep's Cheat Day at level 1 is worth 0.5 %. It is still unspent, so the Dog in slot 0
    // was pressed before the Sheep in slot 1; a Dog press afterwards would have used it up and
    // left 0.
    EXPECT_FLOAT_EQ(engine->skillCheatDay, 0.005f);
}

TEST_F(SkillBarTest, CooldownRunsWithGameSpeedAndGallopSpeedsUpTheOtherSkillsOnly) {
    bootSquad({MedalDog(), MedalHorse()});
    active(0).skillCooldown = 50.0f;
    active(1).skillCooldown = 50.0f;
    // One real second at speed 3 takes 3 seconds off: 50 becomes 47. The cooldown runs although
    // bootSquad stopped play, so it depends on the game speed and not on a fight going on. The
    // tolerance of 0.06 amounts to 0.02 real seconds at this speed.
    engine->GameSpeed = 3.0f;
    g->runSeconds(1.0);
    EXPECT_NEAR(active(0).skillCooldown, 47.0f, 0.06f);
    EXPECT_NEAR(active(1).skillCooldown, 47.0f, 0.06f);

    engine->skillGallopDuration = 100.0f;
    // The number is a share added to the normal rate, so 1.0 gives 3 x (1 + 1) = 6 seconds per
    // real second. The Dog goes from 47 to 41, while the Horse, whose own skill is Gallop, loses
    // the plain 3 and reaches 44.
    engine->skillGallopNumber = 1.0f; // twice as fast
    g->runSeconds(1.0);
    EXPECT_NEAR(active(0).skillCooldown, 41.0f, 0.1f);
    EXPECT_NEAR(active(1).skillCooldown, 44.0f, 0.06f) << "Gallop does not speed up its own cooldown";
}

TEST_F(SkillBarTest, TheDialShowsTheSecondsLeftAndTheShareOfTheCooldown) {
    bootSquad({MedalDog()});
    engine->GameSpeed = 0.0f; // holds the cooldown where the case puts it
    const float full = fullCooldown(0);
    struct Case {
        float cooldown;
        // Long cooldowns are shown in whole seconds, so 150.4 reads "150", while 100 itself
        // already gets one decimal.
        const char* text;
    } cases[] = {{150.0f, "150"}, {150.4f, "150"}, {100.0f, "100.0"}, {99.5f, "99.5"}, {4.0f, "4.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        active(0).skillCooldown = c.cooldown;
        g->step();
        EXPECT_EQ(button(0)->TextCooldown->text, c.text);
        // The fill is the share of the full cooldown still to wait, held at 1 because a case may
        // put in more seconds than the skill's own maximum.
        EXPECT_FLOAT_EQ(button(0)->ImageCooldown->fillAmount, std::min(1.0f, c.cooldown / full));
        EXPECT_FALSE(button(0)->getComponent<GenericButtonBehaviour>()->buttonActive);
    }
    // At zero the text is empty rather than "0.0", the dial is unfilled and the button can be
    // pressed again. One step is needed because these are redrawn by the frame, not by the write
    // to the cooldown.
    active(0).skillCooldown = 0.0f;
    g->step();
    EXPECT_EQ(button(0)->TextCooldown->text, "");
    EXPECT_EQ(button(0)->ImageCooldown->fillAmount, 0.0f);
    EXPECT_TRUE(button(0)->getComponent<GenericButtonBehaviour>()->buttonActive);
}

TEST_F(SkillBarTest, CheatDayCutsTheNextOtherSkillsCooldownOnceAndKeepsOnlyItsLastValue) {
    Medal sheep = MedalSheep();
    sheep.medalSkill[0].skillLevel = 80; // 0.5 + 79 x 0.5 = 40 %
    bootSquad({sheep, MedalDog()});

    button(0)->ButtonClick("");
    EXPECT_FLOAT_EQ(engine->skillCheatDay, 0.4f);
    active(0).skillCooldown = 0.0f;
    // 0.5 + 39 x 0.5 = 20 %. The second use is made with 40 % still waiting, so the three possible
    // outcomes differ: 0.6 if added, 0.4 if kept, 0.2 if replaced.
    active(0).skillLevel = 40; // 20 %
    button(0)->ButtonClick("");
    EXPECT_FLOAT_EQ(engine->skillCheatDay, 0.2f) << "the last use replaces the value";
    EXPECT_FLOAT_EQ(active(0).skillCooldown, fullCooldown(0)) << "Cheat Day never cuts its own cooldown";

    button(1)->ButtonClick("");
    // The waiting 20 % leaves 80 % of the Dog's full cooldown, and the same press sets the
    // discount back to 0.
    EXPECT_FLOAT_EQ(active(1).skillCooldown, fullCooldown(1) * 0.8f);
    EXPECT_EQ(engine->skillCheatDay, 0.0f);

    active(1).skillCooldown = 0.0f;
    button(1)->ButtonClick("");
    EXPECT_FLOAT_EQ(active(1).skillCooldown, fullCooldown(1)) << "the discount is spent";
}

TEST_F(SkillBarTest, MimicryCopiesThePreviousSkillAtItsOwnLevel) {
    Medal parrot = MedalParrot();
    parrot.medalSkill[0].skillLevel = 3;
    parrot.medalSkill[1] = Skill(Skill::LuckyPoint);
    parrot.medalSkill[1].skillLevel = 200;
    bootSquad({parrot, MedalDog(), MedalCat()});
    pdb->enemyHP = double_vintrel(1.0e9);
    const int uses = pdb->achievementUseSkills;

    // Nothing used yet: only the Lucky Point gold.
    double_vintrel gold = pdb->playerGold;
    // With no earlier skill to copy, the press starts no cooldown and is not counted as a use, yet
    // Lucky Point still pays. The player can therefore press again at once.
    button(0)->ButtonClick("");
    EXPECT_GT(pdb->playerGold, gold);
    EXPECT_EQ(active(0).skillCooldown, 0.0f);
    EXPECT_EQ(pdb->achievementUseSkills, uses);
    EXPECT_TRUE(g->logContains("mimicry"));

    button(1)->ButtonClick(""); // Heavy Hit at level 1: x7
    // Clears the Dog's own hit, so whatever is read after the next press can come only from the
    // copy.
    engine->skillHeavyHit = 0.0f;
    button(0)->ButtonClick("");
    EXPECT_FLOAT_EQ(engine->skillHeavyHit, 9.0f) << "700 + 2 x 100 at the Mimicry's level 3";
    EXPECT_FLOAT_EQ(active(0).skillCooldown, fullCooldown(0)) << "the Mimicry's own cooldown";
    EXPECT_EQ(active(1).skillCooldown, fullCooldown(1)) << "the copied skill's cooldown is untouched";
    EXPECT_TRUE(bannerShows("Mimicry"));
    // The slot reports the skill it copied and not Mimicry itself, although the banner shows the
    // name Mimicry.
    EXPECT_EQ(button(0)->getCurrentActiveSkillType(), Skill::HeavyHit);
    // The Dog's press and the successful copy make two uses; the first press, which found nothing
    // to copy, is not among them.
    EXPECT_EQ(pdb->achievementUseSkills, uses + 2);

    // Right after a Mimicry: nothing but the gold.
    active(0).skillCooldown = 0.0f;
    engine->skillHeavyHit = 0.0f;
    gold = pdb->playerGold;
    button(0)->ButtonClick("");
    EXPECT_EQ(engine->skillHeavyHit, 0.0f);
    EXPECT_EQ(active(0).skillCooldown, 0.0f);
    EXPECT_GT(pdb->playerGold, gold);

    // The copied skill is read as it is now: a Heavy Hit used before it had a level copies nothing,
    // and copies once a level is learned after that use.
    active(1).skillCooldown = 0.0f;
    active(1).skillLevel = 0;
    // Used at level 0, the Heavy Hit still becomes the skill to be copied, replacing the Mimicry
    // that blocked the copy before.
    button(1)->ButtonClick("");
    active(0).skillCooldown = 0.0f;
    engine->skillHeavyHit = 0.0f;
    button(0)->ButtonClick("");
    EXPECT_EQ(engine->skillHeavyHit, 0.0f) << "a skill without a level gives no copy";
    EXPECT_EQ(active(0).skillCooldown, 0.0f);
    // The failed copy started no cooldown and did not take the Dog's place as the previous skill,
    // so the same press can simply be tried again. The copied skill's level only decides whether
    // there is a copy: the strength is again 9.0, from the Mimicry's level 3, and not the 7.0 of
    // level 1.
    active(1).skillLevel = 1;
    button(0)->ButtonClick("");
    EXPECT_FLOAT_EQ(engine->skillHeavyHit, 9.0f) << "the level learned after the use counts";
    active(0).skillCooldown = 0.0f;

    // A copied lasting effect lights the particle, which goes out on the next frame: the slot's own
    // skill is not the one whose effect it shows.
    button(2)->ButtonClick(""); // Rapid Attack
    button(2)->endOfSkillDuration();
    button(0)->ButtonClick("");
    // Two uses of 10 charges each: the Cat's own and the copy, added together.
    EXPECT_EQ(engine->skillRapidAttackCount, 20);
    EXPECT_TRUE(particleOn(0));
    g->step();
    EXPECT_FALSE(particleOn(0));
    EXPECT_GT(engine->skillRapidAttackCount, 0) << "the effect itself runs on";
}

TEST_F(SkillBarTest, TheEffectParticleGoesOutWhenTheEffectRunsOutOrIsSwitchedOff) {
    bootSquad({medalWith(Skill::EagleEye, 1), MedalLion()}); // Roar raises the Predators' attack
    engine->SetIsPlaying(true, "test");
    button(0)->ButtonClick("");
    button(1)->ButtonClick("");
    ASSERT_TRUE(particleOn(0));
    ASSERT_TRUE(particleOn(1));
    // Taken while the Roar is active, as the mark the damage has to fall below once it is over.
    const double_vintrel roaring = pdb->getPlayerDamage();

    // Covers both ways an effect can stop: Eagle Eye is put straight to zero, while Roar keeps a
    // hundredth of a second and has to run down by itself during the steps.
    engine->skillEagleEyeDuration = 0.0f;
    engine->skillRoarDuration = 0.01f;
    g->step(2);
    EXPECT_FALSE(particleOn(0));
    EXPECT_FALSE(particleOn(1));
    EXPECT_EQ(pdb->skillRoarNumber, 0.0f);
    EXPECT_LT(pdb->getPlayerDamage(), roaring) << "the attack is worked out again without the Roar";

    // With particles switched off the press still sets the duration; the option touches what is
    // drawn and not the effect.
    pdb->optionParticle = false;
    active(0).skillCooldown = 0.0f;
    button(0)->ButtonClick("");
    EXPECT_FALSE(particleOn(0));
    EXPECT_GT(engine->skillEagleEyeDuration, 0.0f);
}

TEST_F(SkillBarTest, SunshineAndLoudBarkLevelTheShownMedalsOfTheirSet) {
    bootSquad({});
    struct Case {
        const char* name;
        Medal caster;
        Medal::enumMedalSet set;
    } cases[] = {{"Sunshine", MedalYangFish(), Medal::Harmony},
                 {"Loud Bark", MedalDalmatian(), Medal::HomePet}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Four rows for five medals, the fourth row gone: only the first three medals are shown.
        pdb->ArrayMedal = {c.caster, MedalYinFish(), MedalDog(), MedalDalmatian(), MedalYinFish()};
        // On the second pass the engine already holds the shortened list from the first. That does
        // no harm, since only the first three rows are reused and they are the same ones.
        const std::vector<platform::Ref<MedalPrefab>> rows = engine->arrayMedalPrefab; // the scene's
        engine->arrayMedalPrefab = {rows[0], rows[1], rows[2], {}};
        engine->RefreshAllMedalPrefab();
        // Copied before the press because the skill raises the levels in place, so there would be
        // nothing left to compare with.
        std::vector<int> levels;
        for (const Medal& m : pdb->ArrayMedal)
            levels.push_back(m.level);
        button(0)->ButtonClick("");
        for (size_t i = 0; i < pdb->ArrayMedal.size(); ++i) {
            const Medal& m = pdb->ArrayMedal[i];
            const bool shown = i < 3;
            // The expected gain is read from each medal's own set. In the Loud Bark case a
            // Dalmatian stands at index 0 and another at index 3: the set is the same, but the one
            // without a row must stay at its level.
            EXPECT_EQ(m.level, levels[i] + (shown && m.medalSet == c.set ? 1 : 0)) << i << " " << m.nama;
        }
    }
}

TEST_F(SkillBarTest, SmeltingGivesARefineStoneAndExplainsItTheFirstTime) {
    bootSquad({medalWith(Skill::Smelting, 1)});
    const size_t stones = pdb->arrayInventoryEquipment.size();
    button(0)->ButtonClick("");
    EXPECT_EQ(pdb->arrayInventoryEquipment.size(), stones + 1);
    EXPECT_TRUE(pdb->tutorial_refine_stone);
    EXPECT_TRUE(engine->popupInfoText->gameObject()->activeSelf());
    // The file is read with no pause or quit in between, so the flag must have been written as
    // part of the press.
    const std::string saved = *g->readDataFile("PlayerVN_1.json");
    EXPECT_NE(saved.find("\"tutorial_refine_stone\":true"), std::string::npos) << "the root saved";

    // A player's press is ignored while a popup is open, so the explanation has to be closed
    // before the second press can count.
    engine->popupInfoText->HidePopup();
    g->runSeconds(1.0);
    active(0).skillCooldown = 0.0f;
    button(0)->ButtonClick("");
    EXPECT_EQ(pdb->arrayInventoryEquipment.size(), stones + 2);
    EXPECT_FALSE(engine->popupInfoText->gameObject()->activeSelf()) << "explained only once";
}

TEST_F(SkillBarTest, HappyNewYearPaysMonsterGold) {
    bootSquad({medalWith(Skill::HappyNewYear, 1)});
    pdb->enemyHP = double_vintrel(1.0e9);
    const double_vintrel gold = pdb->playerGold;
    // Worked out before the press, from the state the press will find. The 0.1 is the skill's
    // share at level 1, and the result is rounded to whole gold before it is compared.
    const double_vintrel expected =
        (Tuning::getFormulaGoldFromHP(pdb->enemyHP, false) * 0.1f * pdb->getMonsterGoldPlus()).Round();
    button(0)->ButtonClick("");
    EXPECT_DOUBLE_EQ(static_cast<double>(pdb->playerGold - gold), static_cast<double>(expected));
}

TEST_F(SkillBarTest, EmptySlotsShowAFaintPlaceholderAndANewMedalFillsTheNextSlot) {
    bootSquad({MedalDog()});
    // The button object exists without a medal, and the same pointer is used again after AddMedal:
    // a refresh binds a medal to the slot that is already there instead of making a new button.
    ButtonSkill* empty = button(1);
    EXPECT_EQ(empty->getThisMedal(), nullptr);
    EXPECT_LT(empty->thisImage->color.a, 0.05f);
    EXPECT_FALSE(empty->TextCooldown->gameObject()->activeSelf());
    EXPECT_FALSE(empty->ImageCooldown->gameObject()->activeSelf());
    const int uses = pdb->achievementUseSkills;
    empty->ButtonClick("");
    EXPECT_EQ(pdb->achievementUseSkills, uses);

    engine->AddMedal(MedalHorse());
    engine->RefreshAllMedalPrefab();
    // Stops the test if the slot is still unbound, since the next line reads through the pointer.
    ASSERT_NE(empty->getThisMedal(), nullptr);
    EXPECT_EQ(empty->getThisMedal()->nama, MedalHorse().nama);
    EXPECT_EQ(empty->thisImage->color.a, 1.0f);
    EXPECT_TRUE(empty->TextCooldown->gameObject()->activeSelf());
    EXPECT_TRUE(empty->getComponent<GenericButtonBehaviour>()->buttonActive);
}

// The player taps the Dog's Heavy Hit in a fight: the very next hit does seven times the damage.
TEST_F(BattleFixture, TappingHeavyHitInAFightKillsAMonsterThatNeedsSeveralHits) {
    boot([](PlayerDatabase& r) { r.tutorial_use_skill = true; });
    ASSERT_TRUE(runUntil([&] { return fighting(); }));
    Monster& monster = selected()->thisMonster;
    const double_vintrel hit = pdb->getPlayerDamage();
    // Five normal hits are needed, and a hit seven times as strong covers them at once. HP is set
    // after MaxHP so the monster starts full.
    monster.MaxHP = hit * 5;
    monster.HP = monster.MaxHP;
    const int kills = pdb->achievementBeatEnemies;

    ASSERT_TRUE(g->tap("ButtonSkill_1"));
    EXPECT_TRUE(runUntil([&] { return pdb->achievementBeatEnemies > kills; }, 0.5))
        << "the heavy hit comes at once and kills";
    EXPECT_GT(pdb->ArrayMedal[0].medalSkill[0].skillCooldown, 0.0f);
    EXPECT_EQ(engine->skillHeavyHit, 0.0f) << "spent by that hit";

    // Without the skill, the next monster of the same strength takes more than one hit.
    ASSERT_TRUE(runUntil([&] { return fighting(); }));
    Monster& next = selected()->thisMonster;
    next.MaxHP = hit * 5;
    next.HP = next.MaxHP;
    // Makes sure the tap below is refused because of the cooldown. If it had already run out, a
    // second Heavy Hit would kill this monster too and the kill count would prove nothing.
    ASSERT_GT(pdb->ArrayMedal[0].medalSkill[0].skillCooldown, 0.0f);
    ASSERT_TRUE(g->tap("ButtonSkill_1"));
    EXPECT_EQ(engine->skillHeavyHit, 0.0f) << "still cooling down";
    g->runSeconds(0.5);
    EXPECT_EQ(pdb->achievementBeatEnemies, kills + 1);
}

TEST_F(BattleFixture, TappingASkillWhileAPopupIsOpenDoesNothing) {
    boot([](PlayerDatabase& r) { r.tutorial_use_skill = true; });
    g->runSeconds(0.7);
    engine->TherePopup = true;
    ASSERT_TRUE(g->tap("ButtonSkill_1"));
    EXPECT_EQ(pdb->ArrayMedal[0].medalSkill[0].skillCooldown, 0.0f);
    EXPECT_EQ(pdb->achievementUseSkills, 0);
}
