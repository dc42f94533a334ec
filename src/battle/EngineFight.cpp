// The controller's fight: spawning monsters, the hero's attacks and their damage, kills, bosses and
// the rewards they pay.
#include "battle/Engine.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "battle/EnemyPrefab.h"
#include "battle/EngineParts.h"
#include "battle/HeroPrefab.h"
#include "core/ExtensionMethod.h"
#include "core/NumberFormat.h"
#include "core/Refs.h"
#include "data/Achievement.h"
#include "data/hooks/GameServicesHooks.h"
#include "data/hooks/JobHooks.h"
#include "data/MedalKinds.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"
#include "managers/GenericButtonBehaviour.h"
#include "managers/NumberManager.h"
#include "managers/ParticleManager.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

using platform::Log;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using namespace engine_parts;

namespace {

// The kill threshold is the big number of the single-precision 0.49. A monster whose hit points are
// not a finite number also counts as dead, so the battle can never stall on it.
bool isDead(const double_vintrel& hp) {
    static const double_vintrel threshold(static_cast<double>(0.49f));
    // The finite test is needed because a NaN fails every ordered comparison and would leave the
    // monster alive. Hit points of 0.4 count as dead, 0.5 as alive.
    return !std::isfinite(hp._Value) || hp <= threshold;
}

} // namespace

// Picks a monster from the pool, lets it roll its own values and then decides between dashing and
// running up to it. A call while a monster is still selected does nothing, so a repeated or late
// scheduled call cannot replace the one being fought.
void Engine::SpawnNewEnemy() {
    if (selectedEnemyPrefab || !pdb) return;
    attackCooldown = 0.0f;

    EnemyPrefab* enemy = nullptr;
    for (const auto& entry : ArrayEnemy) {
        EnemyPrefab* candidate = entry.get();
        if (candidate && !candidate->isalive) {
            enemy = candidate;
            break;
        }
    }
    // With every pooled monster still alive the first one is reused. An empty pool leaves nothing
    // selected.
    if (!enemy && !ArrayEnemy.empty()) enemy = ArrayEnemy[0].get();
    if (!enemy) return;

    // The selection is set before RefreshBarHP, which returns early without one, and the monster
    // gets its engine before ctr() rolls its values.
    selectedEnemyPrefab = platform::Ref<EnemyPrefab>(enemy);
    enemy->engine = platform::Ref<Engine>(this);
    enemy->ctr();
    const Monster& monster = enemy->thisMonster;

    if (platform::Text* name = TextMonsterName.get()) {
        name->text = text(monster.nama);
        ExtensionMethod::ScaleRebound(name->gameObject(), 1.1f, 0.2f);
    }
    RefreshBarHP();

    if (monster.isBoss) {
        // Both countdown values are set before ToggleBossUI, which divides one by the other to
        // size the time bar.
        bossCountdown = static_cast<float>(pdb->getBossTimer());
        bossMaxCountdown = bossCountdown;
        ToggleBossUI(true);
    }

    // The hero dashes when her plain damage, without any bonus, covers the monster's hit points
    // and she has been reborn at least once. The early return skips the fight boss button and
    // keeps the dash going from one monster to the next without restarting the run.
    if (pdb->getPlayerDamage() >= monster.HP && pdb->rebirthCounter > 0) {
        IsDashing = true;
        parallaxSpeed = Tuning::dashParallaxSpeed;
        if (HeroPrefab* hero = Hero.get()) hero->ChangeAnimation(HeroPrefab::Dash);
        setActive(ParticleDash, true);
        dashChangedForEvents(true);
        return;
    }
    // Reached only when this monster is too strong to dash through, so the dash effects are
    // switched off once, on the change, and not on each spawn.
    if (IsDashing) {
        IsDashing = false;
        setActive(ParticleDash, false);
        if (NumberManager* numbers = numberManager.get()) numbers->clearMemory();
        dashChangedForEvents(false);
    }
    // While this speed is above zero CallHeroAttack refuses to strike; StartBattle brings it to
    // zero.
    parallaxSpeed = Tuning::defaultParallaxSpeed;
    if (HeroPrefab* hero = Hero.get()) hero->ChangeAnimation(HeroPrefab::Running);
    if (!pdb->autoProgress) ShowButtonFightBoss("SpawnNewEnemy");
}

// Ends the approach to the monster: the scenery stops, which opens CallHeroAttack. A dashing hero
// keeps her dash pose.
void Engine::StartBattle() {
    parallaxSpeed = 0.0f;
    if (!IsDashing)
        if (HeroPrefab* hero = Hero.get()) hero->ChangeAnimation(HeroPrefab::Idle);
    if (EnemyPrefab* enemy = selectedEnemyPrefab.get()) {
        const Vec3 p = enemy->gameObject()->localPosition();
        // Remembers where the monster stands, because reactToHit puts it back to this spot before
        // each recoil.
        enemyPosition = Vec2{p.x, p.y};
    }
    if (!pdb->tutorial_use_skill && pdb->playerCurrentMiniStage == 2) {
        setActive(HolderSkill, true);
        ShowTutorial("use_skill");
    }
}

// Starts one swing. Outside a dash no damage is dealt here: the Attack animation calls DamageEnemy
// when it reaches its first frame.
void Engine::CallHeroAttack() {
    if (!selectedEnemyPrefab || parallaxSpeed > 0.0f || !pdb) return;
    // A dash strikes at once, with no animation, no cooldown and none of the per-swing skill
    // effects below.
    if (IsDashing) {
        DamageEnemy(true);
        return;
    }
    // Game speed shortens the wait: an attack speed value of 1.0 at GameSpeed 2 gives 0.5.
    attackCooldown = pdb->getPlayerAttackSpeed(this) / GameSpeed;
    if (HeroPrefab* hero = Hero.get()) hero->ChangeAnimation(HeroPrefab::Attack);

    // Each swing takes time off the first skill of every medal that has Impatient. The cooldown
    // may end slightly below zero, and one that has already run out is left alone.
    for (Medal& medal : pdb->ArrayMedal) {
        const Skill* impatient = medal.getSkill(Skill::Impatient);
        if (impatient && medal.medalSkill[0].skillCooldown > 0.0f)
            medal.medalSkill[0].skillCooldown -= impatient->getSkillNumber(false);
    }
    // The counter gathers FastCheck over many swings and trades each 60 for one step of the job
    // cooldown. With 4 per swing the sixteenth brings it to 64, which takes one step and carries 4
    // over. A swing takes at most one step.
    if (pdb->cooldownRefreshJob > 0) {
        skillFastCheckCounter += pdb->getSkillNumberAccumulative(Skill::FastCheck);
        if (skillFastCheckCounter > 60.0f) {
            skillFastCheckCounter -= 60.0f;
            pdb->cooldownRefreshJob -= 1;
        }
    }
}

// Entry for the hero's animation: an ordinary hit that may be followed by a second hand hit.
void Engine::DamageEnemy() {
    DamageEnemy(true);
}

// Works out one hit in a fixed order: base damage, First Strike, killer bonus, one pending skill,
// critical, chaos. The result then goes to the hit points, and the monster either dies or recoils.
// Each bonus multiplies what the earlier ones produced.
void Engine::DamageEnemy(bool canTriggerSecondHand) {
    EnemyPrefab* enemy = selectedEnemyPrefab.get();
    if (!enemy || !pdb) return;
    Monster& monster = enemy->thisMonster;

    double_vintrel d = pdb->getPlayerDamage();
    // Full health is an exact comparison, which holds on the first hit because Monster::ctr copies
    // HP into MaxHP as its last step. First Strike is a percentage: 100 damage with 50 becomes
    // 150.
    if (monster.HP._Value == monster.MaxHP._Value)
        d = d + d * (pdb->getSkillNumberAccumulative(Skill::FirstStrike) / 100.0f);
    // Unlike First Strike the killer bonus is a fraction, so 0.2 turns 150 into 180.
    const float killer = monster.isBoss ? pdb->getBossKiller() : pdb->getMonsterKiller();
    if (killer > 0.0f) d = d + d * killer;

    NumberManager::damageNumberModifier kind =
        canTriggerSecondHand ? NumberManager::None : NumberManager::SecondHand;
    // At most one pending skill is spent per hit, in this order, and the others wait for later
    // hits. Heavy hit, bite and stomp are plain multipliers that are cleared after use. Big punch
    // is an addition to 1, so 0.5 means 1.5 times, and lasts for a number of hits.
    if (skillHeavyHit > 0.0f) {
        d = d * skillHeavyHit;
        skillHeavyHit = 0.0f;
        kind = NumberManager::HeavyHit;
    } else if (skillBigPunchCount > 0) {
        d = d * (skillBigPunchNumber + 1.0f);
        skillBigPunchCount -= 1;
    } else if (skillBite > 0.0f) {
        // Bite counts double against bosses; stomp, further down, counts double against everything
        // else.
        if (monster.isBoss) skillBite *= 2.0f;
        d = d * skillBite;
        skillBite = 0.0f;
        kind = NumberManager::HeavyHit;
    } else if (skillStomp > 0.0f) {
        if (!monster.isBoss) skillStomp *= 2.0f;
        d = d * skillStomp;
        skillStomp = 0.0f;
        kind = NumberManager::HeavyHit;
    }

    // Chances are in thousandths, so 250 succeeds on a quarter of the rolls. Critical and chaos
    // are rolled separately and can both apply: factors of 2 and 3 give 6 times the damage, and
    // the number is then shown as chaos because that kind is set last.
    const int r1 = platform::Random::range(0, 1000);
    const int c1 = pdb->getPlayerCriticalChance(this);
    const int r2 = platform::Random::range(0, 1000);
    const int c2 = pdb->getPlayerChaosChance(this);
    if (r1 < c1) {
        d = d * pdb->getPlayerCriticalDamage(this);
        pdb->achievementCriticalDone = addSaturated(pdb->achievementCriticalDone, 1);
        JobHooks::increment(Job::enumJobName::DoCriticalDamage, 1);
        kind = NumberManager::Critical;
    }
    if (r2 < c2) {
        d = d * pdb->getPlayerChaosDamage(this);
        kind = NumberManager::Chaos;
    }

    // A dash kills whatever the computed damage is and shows no number.
    if (IsDashing) {
        monster.HP = double_vintrel(0.0);
    } else {
        const Vec3 at = enemy->gameObject()->worldPosition();
        if (NumberManager* numbers = numberManager.get()) numbers->ShowDamageNumber(d, at.x, at.y, kind);
        monster.HP = monster.HP - d;
    }
    // Must come before the death test, as it also raises negative hit points to zero.
    RefreshBarHP();

    if (isDead(monster.HP))
        killSelectedEnemy(*enemy);
    else
        reactToHit(*enemy);

    // The skill is a percentage rolled in thousandths: 12.5 succeeds on 125 of 1000. The extra hit
    // passes false, so it cannot trigger another one. If the first hit killed the monster the
    // selection is already empty and the extra call returns at once.
    const float secondHand = pdb->getSkillNumberAccumulative(Skill::SecondHand);
    if (secondHand > 0.0f && canTriggerSecondHand &&
        platform::Random::range(0, 1000) < static_cast<int>(secondHand * 10.0f))
        DamageEnemy(false);
}

// Pays for the kill and moves the battle on. Rewards are settled while the monster is still
// selected and the stage still unchanged; only then come progress, clearing the selection, the
// next spawn and the save.
void Engine::killSelectedEnemy(EnemyPrefab& enemy) {
    const Monster& monster = enemy.thisMonster;
    enemy.AnimateDead();

    using Used = Achievement::enumNumberUsed;
    if (monster.isBoss) {
        pdb->achievementBeatBosses = addSaturated(pdb->achievementBeatBosses, 1);
        pdb->TryClearAchievement(Used::achievementBeatBosses, double_vintrel(pdb->achievementBeatBosses),
                                 this);
        GameServicesHooks::unlock("achievement_first_blood");
        GameServicesHooks::increment("achievement_boss_hunter");
        JobHooks::increment(Job::enumJobName::BeatBosses, 1);
    } else {
        pdb->achievementBeatEnemies = addSaturated(pdb->achievementBeatEnemies, 1);
        pdb->TryClearAchievement(Used::achievementBeatEnemies, double_vintrel(pdb->achievementBeatEnemies),
                                 this);
        GameServicesHooks::increment("achievement_loyal_warrior");
        JobHooks::increment(Job::enumJobName::BeatEnemies, 1);
        if (monster.isTreasureChest) {
            JobHooks::increment(Job::enumJobName::BeatTreasureChest, 1);
            GameServicesHooks::unlock("achievement_treasure_hunter");
        }
    }

    // Gold is derived from the monster's hit points, then multiplied by the chest bonus, if any,
    // and the general gold bonus.
    double_vintrel gold = Tuning::getFormulaGoldFromHP(monster);
    if (monster.isTreasureChest) {
        const float chestMultiplier = Tuning::TreasureChestGoldMultiplier * pdb->getTreasureChestGoldPlus();
        Log::info("chestMultiplier = " + NumberFormat::floatText(chestMultiplier));
        gold = gold * chestMultiplier;
    }
    float p = pdb->getMonsterGoldPlus();
    // Midas Touch is spent on a single kill: 100 gold with a bonus of 1.5 and a touch of 3 pays
    // 450, before the multipliers in AddGold.
    if (skillMidasTouch > 0.0f) {
        p *= skillMidasTouch;
        skillMidasTouch = 0.0f;
    }
    // Needs the selection still in place, since AddGold shows its number over the selected
    // monster.
    AddGold(gold * p);

    const Vec3 at = enemy.gameObject()->worldPosition();
    // True for bosses of stages divisible by five, such as 5 or 10, the same stages on which
    // Monster::ctr picks from the big boss list. It has to be tested before ProgressMiniStage
    // moves the stage on.
    if (monster.isBoss && (pdb->playerCurrentStage + 1) % 5 == 1) {
        const int r = platform::Random::range(0, 100);
        const int w = pdb->getChanceDropMedal();
        // The event medal goes straight into the collection and replaces the ordinary drop, which
        // only raises the count of medals waiting to be opened.
        if (eventPigMedalRoll()) {
            AddMedal(MedalEventPig());
            dropMedalFlight(ButtonReorder.get(), true, at);
        } else if (r <= w) {
            pdb->playerMedalLoot = addSaturated(pdb->playerMedalLoot, 1);
            if (SceneObject* button = ButtonGetMedal.get()) {
                // Shown for a moment so the holder's layout takes it into account, then as it was.
                const bool was = button->activeSelf();
                button->setActive(true);
                button->setActive(was);
            }
            dropMedalFlight(ButtonGetMedal.get(), false, at);
        }
    }

    if (monster.isBoss) eventBossDrop(true);

    // With automatic progress off the mini stage stays as it is, so the next monster comes from
    // the same one.
    if (pdb->autoProgress) {
        pdb->ProgressMiniStage(this);
        RefreshLevelProgress(true);
        RefreshButtonTopLeft();
    }
    if (bossCountdown > 0.0f) {
        bossCountdown = 0.0f;
        ToggleBossUI(false);
    }
    // SpawnNewEnemy returns while something is selected, so without this reset the scheduled call
    // would do nothing and the battle would stop.
    selectedEnemyPrefab.reset();
    schedule("SpawnNewEnemy", IsDashing ? 0.01f : Tuning::delayToNewSpawn, &Engine::SpawnNewEnemy);
    // Saved last so that the rewards and the new stage are both in it.
    SaveGame();
}

// Only the show of a drop: the medal has been credited by the caller, so a missing particle loses
// the effects but not the medal. Without a target the particle flies to the world origin.
void Engine::dropMedalFlight(SceneObject* target, bool eventPig, Vec3 from) {
    platform::ParticleSystem* particle = ParticleManager::Create("ParticleMedalDrop", from.x, from.y, true);
    if (!particle) return;
    Vec2 destination{0.0f, 0.0f};
    if (target) {
        const Vec3 w = target->worldPosition();
        destination = Vec2{w.x, w.y};
    }
    // The flight ends later, so the callback holds a reference and checks it on arrival instead of
    // keeping a bare this.
    platform::Ref<Engine> self(this);
    ExtensionMethod::MoveToWorldPosition(particle->gameObject(), destination, 0.4f, 1.0f, [self, eventPig] {
        if (Engine* engine = self.get()) {
            if (eventPig)
                engine->AddLootMedalPigEvent();
            else
                engine->AddLootMedal();
        }
    });
}

void Engine::reactToHit(EnemyPrefab& enemy) {
    SceneObject* object = enemy.gameObject();
    const Vec3 at = object->worldPosition();
    ParticleManager::Create("ParticleEnemyHit", at.x, at.y);
    // Scale and position are put back first, because a hit can land while the previous rebound is
    // still running. Starting from the half-moved state would let the monster drift or shrink over
    // a quick series of hits.
    object->setLocalScale({1, 1, 1});
    ExtensionMethod::ScaleRebound(object, Vec2{0.94f, 1.0f}, 0.06f);
    object->setLocalPosition({enemyPosition.x, enemyPosition.y, 0.0f});
    ExtensionMethod::MoveRebound(object, Vec2{enemyPosition.x + 0.04f, enemyPosition.y}, 0.06f);

    if (skillStealGoldDuration > 0.0f) {
        const Monster& monster = enemy.thisMonster;
        // Bosses yield a tenth of the share: with 0.05 and a gold value of 1000 an ordinary
        // monster gives 50 per hit, a boss 5. Amounts below 1 are dropped.
        const float share = monster.isBoss ? skillStealGoldNumber / 10.0f : skillStealGoldNumber;
        const double_vintrel s = Tuning::getFormulaGoldFromHP(monster) * pdb->getMonsterGoldPlus() * share;
        if (s >= 1) AddGold(s);
    }
}

// Redraws the health text and bars, and also corrects the monster itself by raising negative hit
// points to zero. DamageEnemy relies on that.
void Engine::RefreshBarHP() {
    EnemyPrefab* enemy = selectedEnemyPrefab.get();
    if (!enemy || !pdb) return;
    Monster& monster = enemy->thisMonster;
    // Full length stands for the stage's hit points, not the monster's MaxHP, so one weakened by a
    // Suffer of 20 starts at 0.8.
    const double_vintrel full = pdb->getEnemyHP();
    double ratio = 0.0;
    if (full > 0) ratio = static_cast<double>(monster.HP / full);
    if (monster.HP < 0) monster.HP = double_vintrel(0.0);
    setText(TextMonsterHP, text("HP :") + " " + monster.HP.print());
    // Has to precede the clamp, since std::clamp passes a NaN through unchanged.
    if (!std::isfinite(ratio)) ratio = 0.0;
    const float r = static_cast<float>(std::clamp(ratio, 0.0, 1.0));
    if (SceneObject* bar = BarHP.get()) bar->setLocalScale({r, 1, 1});
    if (SceneObject* white = BarHPWhite.get()) {
        // For a nearly full bar, as on a fresh monster, the white bar follows almost at once;
        // otherwise it trails behind so the lost part stays visible for a moment.
        if (r >= 0.98f)
            ExtensionMethod::ScaleTo(white, Vec2{r, 1.0f}, 0.01f);
        else
            ExtensionMethod::ScaleTo(white, Vec2{r, 1.0f}, 0.1f, 0.3f);
    }
}

// The boss clock and run button take the place of the option and stats buttons, so exactly one of
// the two groups is switched on. Hiding needs no texts or bar size and returns early.
void Engine::ToggleBossUI(bool showit) {
    setActive(ClockIcon, showit);
    setActive(BossBarBg, showit);
    setActive(BossBarWhite, showit);
    setActive(ButtonRunBoss, showit);
    setActive(ButtonOption, !showit);
    setActive(ButtonStats, !showit);
    if (!showit) return;
    setText(ClockText, NumberFormat::fixedFloat(bossCountdown, 0));
    if (SceneObject* bar = BossBarWhite.get())
        bar->setLocalScale({bossMaxCountdown > 0.0f ? bossCountdown / bossMaxCountdown : 0.0f, 1, 1});
    if (SceneObject* run = ButtonRunBoss.get()) run->setLocalScale({1, 1, 1});
    if (platform::Text* fight = TextFightBoss.get()) {
        // An empty translation leaves the label as it was.
        const std::string words = text("Fight Boss");
        if (!words.empty()) fight->text = words;
    }
}

// The flag keeps the moves paired. The button is shifted by 60 relative to where it stands, so a
// second show without a hide between would push it too far.
void Engine::ShowButtonFightBoss(const std::string& what) {
    if (buttonFightBossVisible) return;
    buttonFightBossVisible = true;
    Log::info("ShowButtonFightBoss = " + what);
    SceneObject* button = ButtonFightBoss.get();
    if (!button) return;
    button->setActive(true);
    if (auto* behaviour = button->getComponent<GenericButtonBehaviour>()) behaviour->buttonActive = true;
    const Vec3 p = button->localPosition();
    ExtensionMethod::MoveTo(button, Vec2{p.x, p.y - 60.0f}, 0.6f);
}

void Engine::HideButtonFightBoss() {
    if (!buttonFightBossVisible) return;
    buttonFightBossVisible = false;
    if (SceneObject* button = ButtonFightBoss.get()) {
        const Vec3 p = button->localPosition();
        ExtensionMethod::MoveTo(button, Vec2{p.x, p.y + 60.0f}, 0.6f);
    }
}

// Sends the player back to mini stage 9 after a lost boss fight and keeps her there by turning
// automatic progress off. The mini stage must be set before spawning, because Monster::ctr reads
// it to decide whether the monster is a boss.
void Engine::ContinueGameAfterBossFail(bool canSpawnEnemy) {
    Log::info("ContinueGameAfterBossFail");
    selectedEnemyPrefab.reset();
    IsPlaying = true;
    pdb->setAutoProgress(false);
    pdb->playerCurrentMiniStage = 9;
    RefreshLevelProgress(false);
    ShowButtonFightBoss("ContinueGameAfterBossFail");
    if (!pdb->tutorial_loseboss) ShowTutorial("loseboss");
    if (canSpawnEnemy) SpawnNewEnemy();
}

void Engine::AddGold(double_vintrel numb) {
    // A position of zero means none was given, so the number appears over the selected monster, if
    // there is one.
    AddGold(numb, Vec3{0, 0, 0});
}

// Every payment through here is multiplied, rounded, added and counted towards the gold
// achievement with its final amount.
void Engine::AddGold(double_vintrel numb, Vec3 postNumber) {
    if (!pdb) return;
    float f = 1.0f;
    if (skillEasterEggDuration > 0.0f) f = skillEasterEggNumber + 1.0f;
    const int fortuna = pdb->getFortunaChance();
    // The chance is out of 10000 and the bonus adds to the factor instead of multiplying it. An
    // Easter egg number of 2 gives 3, and with luck 13; the doubling from ads comes on top, so 100
    // gold becomes 2600.
    if (platform::Random::range(0, 10000) < fortuna) f += 10.0f;
    numb = numb * f;
    if (pdb->GetIsGoldAdsActive()) numb = numb * 2;
    numb = numb.Round();

    pdb->playerGold = pdb->playerGold + numb;
    RefreshGold();

    if (NumberManager* numbers = numberManager.get()) {
        if (postNumber.x != 0.0f || postNumber.y != 0.0f) {
            numbers->ShowGoldNumber(numb, postNumber.x, postNumber.y);
        } else if (EnemyPrefab* enemy = selectedEnemyPrefab.get()) {
            const Vec3 at = enemy->gameObject()->worldPosition();
            numbers->ShowGoldNumber(numb, at.x, at.y);
        }
    }
    // Runs after the balance has changed, so the medal entries are refreshed against the new gold.
    RefreshAllMedalPrefab();

    pdb->achievementCollectGold = pdb->achievementCollectGold + numb;
    pdb->TryClearAchievement(Achievement::enumNumberUsed::achievementCollectGold, pdb->achievementCollectGold,
                             this);
    if (!pdb->tutorial_upgrade && pdb->playerGold >= 10) ShowTutorial("upgrade_medal");
}

void Engine::AddDiamond(int32_t what) {
    EngineHooks::AddDiamond(what);
    RefreshDiamond();
}

// A medal with a known nama only raises that entry's stack, so the array holds one entry per kind.
// A new kind is appended, which may reallocate the array and invalidate pointers and references to
// its medals.
void Engine::AddMedal(const Medal& what) {
    if (!pdb) return;
    for (Medal& medal : pdb->ArrayMedal) {
        if (medal.nama == what.nama) {
            medal.stack = addSaturated(medal.stack, 1);
            return;
        }
    }
    pdb->ArrayMedal.push_back(what);
}

void Engine::MedalCheckAchievement() {
    const int count = static_cast<int>(pdb->ArrayMedal.size());
    pdb->TryClearAchievement(Achievement::enumNumberUsed::achievementHaveMedal, double_vintrel(count), this);
    // Counts kinds, not copies, because duplicates are stacked. The small collection needs a sixth
    // kind, the large one a twentieth.
    if (count > 5) GameServicesHooks::unlock("achievement_small_collections");
    if (count >= 20) GameServicesHooks::unlock("achievement_large_collections");
}

// Runs when the medal particle arrives. The loot count was raised at the kill, so this only
// updates the buttons and shows the effects.
void Engine::AddLootMedal() {
    RefreshButtonTopLeft();
    if (SceneObject* button = ButtonGetMedal.get()) {
        const Vec3 w = button->worldPosition();
        ParticleManager::Create("ParticleMedalBurst", w.x, w.y);
    }
    if (NumberManager* numbers = numberManager.get()) {
        const Vec3 h = Hero ? Hero->gameObject()->worldPosition() : Vec3{};
        numbers->ShowMedalGet(h.x, h.y, "Medal Drop!!");
    }
}

// The event counterpart: the medal is already in the collection, and the burst appears at the
// reorder button.
void Engine::AddLootMedalPigEvent() {
    if (SceneObject* button = ButtonReorder.get()) {
        const Vec3 w = button->worldPosition();
        ParticleManager::Create("ParticleMedalBurst", w.x, w.y);
    }
    if (NumberManager* numbers = numberManager.get()) {
        const Vec3 h = Hero ? Hero->gameObject()->worldPosition() : Vec3{};
        numbers->ShowMedalGet(h.x, h.y, "Get Event Pig Medal");
    }
}

void Engine::RefreshDamageText() {
    if (!pdb) return;
    setText(TextStage, text("ATK") + " : " + pdb->getPlayerDamage().print());
}
