/*
 * Runs one skill button from binding through press to the end of the effect. Ctr stores the medal
 * as an index, and later steps look the medal up again through the controller's record. A press
 * goes through ButtonClick, which checks that the skill may be used, starts the cooldown and lets
 * applyEffect write the values into the controller or the record. onUpdate then lowers the
 * cooldown and watches those values to notice when the effect is over. The controller and its
 * record are the state shared with the rest of the battle, so a button does nothing useful before
 * Ctr has run.
 */
#include "battle/ButtonSkill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/Engine.h"
#include "battle/HeroPrefab.h"
#include "core/AssetManager.h"
#include "core/NumberFormat.h"
#include "core/Refs.h"
#include "data/Achievement.h"
#include "data/hooks/GameServicesHooks.h"
#include "data/hooks/JobHooks.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "localization/LanguageManager.h"
#include "managers/GenericButtonBehaviour.h"
#include "managers/NumberManager.h"
#include "managers/ParticleManager.h"
#include "managers/SoundManager.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/Time.h"

using platform::Log;
using platform::SceneObject;
using platform::Vec3;

namespace {

using refs::objectOf;
using refs::setActive;

Vec3 heroPosition(const Engine& e) {
    // Without a hero the default position is used, so the gold is still paid.
    const HeroPrefab* hero = e.Hero.get();
    return hero ? hero->gameObject()->worldPosition() : Vec3{};
}

// Gold worth `factor` ordinary monsters of the current stage, with the squad's gold bonus, paid at the
// heroine.
void payMonsterGold(Engine& e, PlayerDatabase& pdb, float factor) {
    // The factor counts monsters, not percent: 0.25 pays a quarter of one monster's gold before
    // the squad bonus. Callers divide their skill number by 100 first.
    const double_vintrel gold =
        Tuning::getFormulaGoldFromHP(pdb.enemyHP, false) * factor * pdb.getMonsterGoldPlus();
    e.AddGold(gold, heroPosition(e));
}

// The skill Mimicry copies, as it stands in the record now; none when nothing was used yet or its
// medal has left the record.
const Skill* previousSkillOf(const Engine& e, PlayerDatabase& pdb) {
    if (!e.previousSkill) return nullptr;
    // Looks the medal up by name instead of keeping a pointer, so the skill is read at its present
    // level and a reordered list does no harm. The result points into the list and is good only
    // while the list keeps its elements in place.
    for (Medal& m : pdb.ArrayMedal)
        if (m.nama == e.previousSkill->medal) {
            const int slot = e.previousSkill->slot;
            return slot >= 0 && slot < static_cast<int>(std::size(m.medalSkill)) ? &m.medalSkill[slot]
                                                                                 : nullptr;
        }
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Binding
// ---------------------------------------------------------------------------------------------------

void ButtonSkill::onCreate() {
    findChildren();
}

void ButtonSkill::findChildren() {
    hasFoundChildren = true;
    SceneObject* self = gameObject();
    // An icon image that is already assigned is kept; only an empty reference is filled from this
    // object.
    if (!thisImage) thisImage = platform::Ref<platform::Image>(getComponent<platform::Image>());
    if (SceneObject* child = self->findChild("ImageCooldown"))
        ImageCooldown = platform::Ref<platform::Image>(child->getComponent<platform::Image>());
    if (SceneObject* child = self->findChild("TextCooldown"))
        TextCooldown = platform::Ref<platform::Text>(child->getComponent<platform::Text>());
    ParticleON = platform::Ref<SceneObject>(self->findChild("ParticleON"));
    // The particle must start hidden, because onUpdate takes a visible one as a sign that an
    // effect is running.
    setActive(ParticleON.get(), false);
    thisButton = platform::Ref<GenericButtonBehaviour>(getComponent<GenericButtonBehaviour>());
    // Its presses come here and never reach the controller.
    if (GenericButtonBehaviour* button = thisButton.get())
        button->clickable = platform::Ref<ClickableGenericButton>(this);
}

PlayerDatabase* ButtonSkill::record() const {
    // Asked anew on each call, so the button works on whatever record the controller holds at that
    // moment.
    const Engine* e = engine.get();
    return e ? e->pdb : nullptr;
}

Medal* ButtonSkill::getThisMedal() const {
    PlayerDatabase* pdb = record();
    // Slot -1 and a slot past the end of a shortened list both read as an empty slot. A medal that
    // is returned also proves that the controller and the record exist, which onUpdate relies on.
    // Do not keep the pointer across calls that may change the list.
    if (!pdb || thisMedalSlot < 0 || thisMedalSlot >= static_cast<int>(pdb->ArrayMedal.size()))
        return nullptr;
    return &pdb->ArrayMedal[static_cast<size_t>(thisMedalSlot)];
}

void ButtonSkill::setButtonActive(bool value) {
    if (GenericButtonBehaviour* button = thisButton.get()) button->buttonActive = value;
}

void ButtonSkill::Ctr(Engine& e, Medal* medal) {
    // The bar may be hidden (a new player's first steps) before this button's creation step ran.
    if (!hasFoundChildren) findChildren();
    engine = platform::Ref<Engine>(&e);
    thisMedalSlot = -1;
    if (medal && e.pdb) {
        std::vector<Medal>& medals = e.pdb->ArrayMedal;
        // Compares addresses, not names, so a copy of a medal is not found and leaves the slot at
        // -1.
        for (size_t i = 0; i < medals.size(); ++i)
            if (&medals[i] == medal) thisMedalSlot = static_cast<int>(i);
    }

    platform::Image* icon = thisImage.get();
    // Goes by the slot just found and not by the argument, so a medal from outside the record gets
    // the empty look.
    if (Medal* m = getThisMedal()) {
        if (icon) {
            icon->sprite = AssetManager::GetSprite(m->medalSkill[0].skillIconImage);
            icon->color = platform::Color::white();
        }
        setActive(objectOf(TextCooldown), true);
        setActive(objectOf(ImageCooldown), true);
        setButtonActive(true);
    } else {
        if (icon) {
            icon->sprite = AssetManager::GetSprite("skill/placeholder");
            // The alpha of 0.01 makes the placeholder of an empty slot all but invisible.
            icon->color = platform::Color{0, 0, 0, 0.01f};
        }
        setActive(objectOf(TextCooldown), false);
        setActive(objectOf(ImageCooldown), false);
        setButtonActive(false);
    }
}

// ---------------------------------------------------------------------------------------------------
// Frame step: the cooldown dial and the end of the effect particle
// ---------------------------------------------------------------------------------------------------

void ButtonSkill::onUpdate() {
    Engine* e = engine.get();
    PlayerDatabase* pdb = record();
    Medal* medal = getThisMedal();
    platform::Text* label = TextCooldown.get();
    platform::Image* dial = ImageCooldown.get();

    // A medal here means that the controller and record are present too, so both are used below
    // without a test.
    if (medal && medal->medalSkill[0].skillCooldown > 0.0f) {
        Skill& skill = medal->medalSkill[0];
        float f = 1.0f;
        // Gallop speeds up the cooldowns of other skills but not its own. With skillGallopNumber
        // at 0.5 the factor is 1.5, so a frame of 0.02 seconds at game speed 1 takes 0.03 off.
        if (e->skillGallopDuration > 0.0f && skill.skillType != Skill::Gallop)
            f = e->skillGallopNumber + 1.0f;
        skill.skillCooldown -= f * platform::Time::deltaTime() * e->GameSpeed;
        // The label shows whole numbers above 100 and one decimal from 100 down.
        const float c = skill.skillCooldown;
        // The last frame of a cooldown may overshoot below 0: the dial reads 0 then, never "-0.0".
        if (label) label->text = NumberFormat::fixedFloat(std::max(c, 0.0f), c > 100.0f ? 0 : 1);
        if (dial) {
            const float full = medal->getSkillActiveMaxCooldown(*pdb);
            // The share of the cooldown still to run: 30 left of 120 fills a quarter of the dial.
            // A maximum of 0 gives an empty dial instead of a division by zero.
            const float fill = full > 0.0f ? c / full : 0.0f;
            dial->fillAmount = std::isfinite(fill) ? std::clamp(fill, 0.0f, 1.0f) : 0.0f;
        }
        setButtonActive(false);
    } else {
        if (label) label->text = "";
        if (dial) dial->fillAmount = 0.0f;
        setButtonActive(true);
    }

    SceneObject* particle = ParticleON.get();
    // From here on only a lit particle matters: it marks an effect whose end has not been noticed
    // yet.
    if (!particle || !particle->activeSelf() || !medal) return;
    // The slot may have been bound to a medal with another skill since the press; the particle
    // then goes out without looking at the running values.
    if (medal->medalSkill[0].skillType != currentActiveSkillType) {
        endOfSkillDuration();
        return;
    }
    bool ended = false;
    bool redraw = false;
    // Counted skills end when their count is used up and timed ones when their duration is. This
    // step only reads those values and never lowers them. The cases that set redraw are the skills
    // whose table row in applyEffect has refreshRows, so the medal rows are redrawn at the end as
    // they were at the start.
    switch (currentActiveSkillType) {
    case Skill::RapidAttack:
        ended = e->skillRapidAttackCount <= 0;
        break;
    case Skill::Automatron:
        ended = e->skillAutomatron <= 0.0f;
        break;
    case Skill::EasterEgg:
        ended = e->skillEasterEggDuration <= 0.0f;
        break;
    case Skill::Gallop:
        ended = e->skillGallopDuration <= 0.0f;
        break;
    case Skill::BigPunch:
        ended = e->skillBigPunchCount <= 0;
        break;
    case Skill::Roar:
        ended = redraw = e->skillRoarDuration <= 0.0f;
        break;
    case Skill::FullMoon:
        ended = redraw = e->skillFullMoonDuration <= 0.0f;
        break;
    case Skill::EagleEye:
        ended = e->skillEagleEyeDuration <= 0.0f;
        break;
    case Skill::PowerSurge:
        ended = redraw = e->skillPowersurgeDuration <= 0.0f;
        break;
    case Skill::StealGold:
        ended = e->skillStealGoldDuration <= 0.0f;
        break;
    case Skill::HugeImpact:
        ended = e->skillHugeImpactDuration <= 0.0f;
        break;
    case Skill::EnhancedWeapons:
        ended = redraw = e->skillEnhancedWeaponsDuration <= 0.0f;
        break;
    // Skills that light no particle need no case. A new table row with a particle does need one,
    // or its particle stays lit after the effect has run out.
    default:
        break;
    }
    if (!ended) return;
    // The attack is worked out again first, so the redraw that may follow comes after the new
    // values.
    endOfSkillDuration();
    if (redraw) e->RefreshAllMedalPrefab();
}

void ButtonSkill::endOfSkillDuration() {
    setActive(ParticleON.get(), false);
    if (PlayerDatabase* pdb = record()) pdb->CalculateNewAttack();
}

void ButtonSkill::TurnOnParticle() {
    PlayerDatabase* pdb = record();
    if (pdb && pdb->optionParticle) setActive(ParticleON.get(), true);
}

// ---------------------------------------------------------------------------------------------------
// Using the skill
// ---------------------------------------------------------------------------------------------------

void ButtonSkill::ButtonClickAutomatron() {
    // The flag covers just this one call; ButtonClick reads it to let the press through an open
    // popup.
    isautomatronClick = true;
    ButtonClick("");
    isautomatronClick = false;
}

void ButtonSkill::ButtonClick(const std::string& what) {
    (void)what;
    Engine* e = engine.get();
    PlayerDatabase* pdb = record();
    Medal* medal = getThisMedal();
    if (!e || !pdb || !medal) return;

    // Comes ahead of the popup and cooldown checks, so the tutorial hears of a press even when the
    // skill is then refused.
    e->tutorialButtonClick("ButtonSkill");
    // The tutorial step may have changed the record's medals: look the slot up again.
    medal = getThisMedal();
    if (!medal) return;
    if (e->TherePopup && !isautomatronClick) return;

    pdb->CalculateNewAttack();
    Skill& s = medal->medalSkill[0];
    // Automatic presses stop here as well: they may pass a popup, but not a running cooldown.
    if (s.skillCooldown > 0.0f) return;

    Skill::SkillType t = s.skillType;
    float n = s.getSkillNumber(false);

    // The accumulated number is a percentage of one monster's gold: 50 gives a factor of 0.5, and
    // 0 pays nothing.
    const float lp = pdb->getSkillNumberAccumulative(Skill::LuckyPoint) / 100.0f;
    if (lp > 0.0f) payMonsterGold(*e, *pdb, lp);
    // The gold may have rebound the buttons; the medal list itself is unchanged.

    if (t == Skill::Mimicry) {
        Log::info("mimicry");
        const Skill* used = previousSkillOf(*e, *pdb);
        // This return and the one below come before the cooldown is set, so a Mimicry press with
        // nothing to copy leaves the skill ready.
        if (!used) return;
        const Skill& p = *used;
        t = p.skillType;
        if (t == Skill::Mimicry || p.skillLevel <= 0) return;
        // The copied skill's numbers at the Mimicry skill's own level.
        const float steps = static_cast<float>(static_cast<int64_t>(s.skillLevel) - 1);
        n = p.skillNumberBasic + p.skillNumberIncrement * steps;
    }

    // The cooldown comes from the pressed medal, even when the effect is copied from another one.
    const float c = medal->getSkillActiveMaxCooldown(*pdb);
    s.skillCooldown = c;
    // A stored Cheat Day fraction shortens the next cooldown once and is then cleared: at 0.3 a
    // cooldown of 100 becomes 70. A Cheat Day press skips this and replaces the stored fraction in
    // applyEffect.
    if (t != Skill::CheatDay && e->skillCheatDay > 0.0f) {
        s.skillCooldown = c - c * e->skillCheatDay;
        e->skillCheatDay = 0.0f;
    }

    if (NumberManager* numbers = e->numberManager.get())
        numbers->ShowSkillText(LanguageManager::GetStringUI(s.skillName));
    // The slot is 0 because this button uses only the medal's first skill. Mimicry records itself
    // here too, so pressing it again straight away finds Mimicry and returns above.
    e->previousSkill = Engine::UsedSkill{medal->nama, 0};

    // A medal without Constitution adds 0 to the durations.
    const Skill* constitution = medal->getSkill(Skill::Constitution);
    const float C = constitution ? constitution->getSkillNumber(false) : 0.0f;
    const float b = n / 100.0f;

    applyEffect(*e, *pdb, t, n, b, C);

    // Kept for onUpdate, which compares it with the medal's skill type and picks the value to
    // watch by it.
    currentActiveSkillType = t;
    // Stops at the largest 32-bit value, since one more would overflow.
    pdb->achievementUseSkills =
        pdb->achievementUseSkills < INT32_MAX ? pdb->achievementUseSkills + 1 : INT32_MAX;
    pdb->TryClearAchievement(Achievement::enumNumberUsed::achievementUseSkills,
                             double_vintrel(pdb->achievementUseSkills), e);
    GameServicesHooks::increment("achievement_active_player");
    JobHooks::increment(Job::enumJobName::UseSkills, 1);
}

void ButtonSkill::applyEffect(Engine& e, PlayerDatabase& pdb, Skill::SkillType t, float n, float b, float C) {
    // n: the skill's number, b: n as a fraction, C: the Constitution bonus to durations.
    struct Amounts {
        float n, b, C;
    };
    // Each skill writes its values into the running battle; after it, the medal rows are redrawn
    // where the value shows on them, the button's particle lights and the skill's sound plays.
    struct Effect {
        Skill::SkillType type;
        void (*apply)(ButtonSkill&, Engine&, PlayerDatabase&, const Amounts&);
        bool refreshRows;
        bool particle;
        const char* sound;
    };
    using S = Skill;
    using A = const Amounts&;
    using DB = PlayerDatabase&;
    // Built once and shared by all buttons. The functions capture nothing, as plain function
    // pointers require, so whatever they need has to come in through their parameters.
    static const Effect kEffects[] = {
        {S::HeavyHit,
         [](ButtonSkill&, Engine& e, DB, A a) {
             // Set before the attack is called, so that the attack can already find the value.
             e.skillHeavyHit = a.b;
             e.CallHeroAttack();
         },
         false, false, "sfxSkill_7"},
        {S::RapidAttack,
         [](ButtonSkill&, Engine& e, DB, A a) {
             e.skillRapidAttackNumber = a.b;
             // A second use adds to the remaining count, while the line above replaces the
             // strength with the newest one.
             e.skillRapidAttackCount += Tuning::skillRapidAttackCount;
         },
         false, true, "sfxSkill_6"},
        {S::Automatron, [](ButtonSkill&, Engine& e, DB, A a) { e.skillAutomatron += a.n + a.C; }, false, true,
         "sfxSkill_automatron"},
        {S::EasterEgg,
         [](ButtonSkill&, Engine& e, DB, A a) {
             e.skillEasterEggDuration += a.C + Tuning::skillEasterEggDuration;
             e.skillEasterEggNumber = a.b;
         },
         false, true, "sfxSkill_5"},
        {S::Gallop,
         [](ButtonSkill&, Engine& e, DB, A a) {
             e.skillGallopDuration += a.C + Tuning::skillGallopDuration;
             e.skillGallopNumber = a.b;
         },
         false, true, "sfxSkill_2"},
        {S::BigPunch,
         [](ButtonSkill&, Engine& e, DB, A a) {
             e.skillBigPunchCount += Tuning::skillBigPunchDuration;
             e.skillBigPunchNumber = a.b;
         },
         false, true, "sfxSkill_3"},
        {S::MidasTouch, [](ButtonSkill&, Engine& e, DB, A a) { e.skillMidasTouch += a.b; }, false, false,
         "sfxSkill_2"},
        {S::Roar,
         [](ButtonSkill&, Engine& e, DB pdb, A a) {
             // The strength goes into the record while the duration stays in the controller;
             // onUpdate watches the duration alone.
             pdb.skillRoarNumber = a.b;
             e.skillRoarDuration += a.C + Tuning::skillRoarDuration;
         },
         true, true, "sfxSkill_3"},
        {S::FullMoon,
         [](ButtonSkill&, Engine& e, DB pdb, A a) {
             pdb.skillFullMoonNumber = a.b;
             e.skillFullMoonDuration += a.C + Tuning::skillRoarDuration;
         },
         true, true, "sfxSkill_3"},
        {S::EagleEye,
         [](ButtonSkill&, Engine& e, DB, A a) {
             e.skillEagleEyeDuration += a.C + Tuning::skillEagleEyeDuration;
             e.skillEagleEyeCritDamage = a.b;
         },
         false, true, "sfxSkill_4"},
        {S::PowerSurge,
         [](ButtonSkill&, Engine& e, DB pdb, A a) {
             e.skillPowersurgeDuration += a.C + Tuning::skillPowersurgeDuration;
             pdb.skillPowersurgeNumber = a.b;
         },
         true, true, "sfxSkill_3"},
        {S::Bite,
         [](ButtonSkill&, Engine& e, DB, A a) {
             e.skillBite = a.b;
             e.CallHeroAttack();
         },
         false, false, "sfxSkill_7"},
        {S::Stomp,
         [](ButtonSkill&, Engine& e, DB, A a) {
             e.skillStomp = a.b;
             e.CallHeroAttack();
         },
         false, false, "sfxSkill_7"},
        {S::StealGold,
         [](ButtonSkill&, Engine& e, DB, A a) {
             e.skillStealGoldNumber = a.b;
             // Assigned and not added, unlike most durations in this table: with C at 5 the result
             // is 25, whatever was left before.
             e.skillStealGoldDuration = a.C + 20.0f;
         },
         false, true, "sfxSkill_5"},
        {S::ChestCaller,
         [](ButtonSkill&, Engine& e, DB, A) {
             Log::info("chest caller called");
             e.skillChestCaller = true;
         },
         false, false, "sfxSkill_5"},
        {S::HugeImpact, [](ButtonSkill&, Engine& e, DB, A a) { e.skillHugeImpactDuration = a.n; }, false,
         true, "sfxSkill_4"},
        {S::EnhancedWeapons,
         [](ButtonSkill&, Engine& e, DB pdb, A a) {
             // Takes the plain number and not the fraction, so 40 is stored as 40 and not as 0.4.
             pdb.skillEnhancedWeaponsNumber = a.n;
             e.skillEnhancedWeaponsDuration += a.C + 10.0f;
         },
         true, true, "sfxSkill_3"},
        {S::Smelting,
         [](ButtonSkill&, Engine& e, DB pdb, A) {
             pdb.AddRefineStone(1);
             const Vec3 at = heroPosition(e);
             if (NumberManager* numbers = e.numberManager.get())
                 numbers->ShowNumberIcon("UI/ui_refinestone", "+1", at.x, at.y);
             // The flag lives in the record, so the explanation appears with the first Smelting
             // use and not again for that record.
             if (!pdb.tutorial_refine_stone) {
                 pdb.tutorial_refine_stone = true;
                 e.showInfoPopup("equipment/refine_stone", "Refine Stone", "Refine Stone Desc");
             }
             // Saved after both changes, so the stone and the tutorial flag go into the same save.
             e.SaveGame();
         },
         false, false, "sfxSkill_8"},
        {S::CheatDay, [](ButtonSkill&, Engine& e, DB, A a) { e.skillCheatDay = a.b; }, false, false,
         "sfxSkill_5"},
        {S::DoubleSalary,
         [](ButtonSkill&, Engine& e, DB, A) {
             e.skillDoubleSalary = 2.0f;
             e.refreshJobTab();
         },
         false, false, "sfxSkill_5"},
        {S::Sunshine,
         [](ButtonSkill& self, Engine& e, DB pdb, A) { self.levelUpSet(e, pdb, Medal::Harmony); }, false,
         false, "sfxStar"},
        {S::LoudBark,
         [](ButtonSkill& self, Engine& e, DB pdb, A) { self.levelUpSet(e, pdb, Medal::HomePet); }, false,
         false, "sfxStar"},
        {S::HappyNewYear, [](ButtonSkill&, Engine& e, DB pdb, A a) { payMonsterGold(e, pdb, a.b); }, false,
         false, "sfx_coins"},
    };
    // The first row with a matching type is used and ends the search. A type without a row has no
    // effect, particle or sound, although ButtonClick has already started its cooldown.
    for (const Effect& effect : kEffects) {
        if (effect.type != t) continue;
        // The values have to be written before the rows are redrawn, or the rows would still show
        // the old ones.
        effect.apply(*this, e, pdb, Amounts{n, b, C});
        if (effect.refreshRows) e.RefreshAllMedalPrefab();
        if (effect.particle) TurnOnParticle();
        SoundManager::playAudio(effect.sound);
        return;
    }
}

// One level for every medal of `set` that a medal row shows; row i shows entry i of the record's list.
void ButtonSkill::levelUpSet(Engine& e, PlayerDatabase& pdb, Medal::enumMedalSet set) {
    // The tab decides only about the particles; the levels go up whichever tab is open.
    const bool medalTabOpen = pdb.activeTab == "ButtonTabMedal";
    // Both lengths bound the loop, because there may be more rows than medals or the other way
    // round.
    for (size_t i = 0; i < e.arrayMedalPrefab.size() && i < pdb.ArrayMedal.size(); ++i) {
        platform::Component* row = e.medalRow(i);
        Medal& medal = pdb.ArrayMedal[i];
        if (!row || medal.medalSet != set) continue;
        medal.LevelUP(0);
        if (!medalTabOpen) continue;
        if (SceneObject* icon = row->gameObject()->findChild("MedalIcon")) {
            const Vec3 at = icon->worldPosition();
            ParticleManager::Create("ParticleMedalLevelUp", at.x, at.y);
        }
    }
    // One redraw after the loop covers all the medals that gained a level.
    e.RefreshAllMedalPrefab();
}
