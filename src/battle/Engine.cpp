// The controller's start-up in two phases, its frame step (skill timers, scrolling, the fight clock,
// automatic presses, the back key) and the developer keys.
#include "battle/Engine.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "battle/BattleHooks.h"
#include "battle/BossManager.h"
#include "battle/ButtonSkill.h"
#include "battle/EnemyPrefab.h"
#include "battle/EngineParts.h"
#include "battle/HeroPrefab.h"
#include "battle/Monster.h"
#include "core/Misc.h"
#include "core/NumberFormat.h"
#include "core/Refs.h"
#include "data/Achievement.h"
#include "data/Equipment.h"
#include "data/hooks/GameServicesHooks.h"
#include "data/MedalKinds.h"
#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"
#include "data/Tuning.h"
#include "localization/LanguageManager.h"
#include "managers/GenericButtonBehaviour.h"
#include "managers/NumberManager.h"
#include "managers/SoundManager.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/Time.h"

using platform::Log;
using platform::SceneObject;
using platform::Vec3;
using namespace engine_parts;

namespace {
const char* const kBattleMusic = "bgm_battle";
} // namespace

void Engine::onCreate() {
    setActive(TabMedal, true);
}

void Engine::onEnable() {
    enableStep();
}

// Runs on each enable and once more from TimerStart, which makes up for the first enable that had
// to be skipped.
void Engine::enableStep() {
    // The first enable comes before the start step has taken the record.
    if (!enableStepReady()) return;
    Log::info("On Enable");
    if (pdb->playerCurrentMiniStage > 9) ContinueGameAfterBossFail(false);
    countingOffline();
    if (!pdb->autoProgress && pdb->playerCurrentMiniStage == 9) ShowButtonFightBoss("OnEnable");
}

// First phase: takes the record, shows the loading popup, loads the assets and leaves the rest to
// TimerStart. Without a record it stops early and schedules nothing, and onUpdate, onPause and
// enableStep then return at their own checks of pdb.
void Engine::onStart() {
    // Taken here so that the first frame does not reword the screens unless the language changes
    // after this point.
    wordedAt = LanguageManager::languageChanges();
    platform::App::setNeverSleep(true);
    platform::App::setTargetFrameRate(60);

    BossManager* root = BossManager::sharedBossManager.get();
    // Only fills a link that is still empty; the record below comes from the shared root in either
    // case.
    if (!bossManager && root) bossManager = platform::Ref<BossManager>(root);
    pdb = root ? root->playerDatabase.get() : nullptr;
    if (!pdb) {
        Log::error("Engine: no player record");
        return;
    }

    // A lifetime gold counter that overflowed starts again from a finite value.
    double& gold = pdb->achievementCollectGold._Value;
    // The comparison also catches the largest finite double itself, which is what the Q key in
    // developerKeys stores. The isfinite test is needed for negative infinity, which would pass
    // the comparison.
    if (!std::isfinite(gold) || !(gold < 1.7976931348623157e308)) gold = 10.0;

    if (GameServicesHooks* services = GameServicesHooks::shared) services->LinkServices(*this);
    if (SceneObject* loading = popupLoading.get()) {
        loading->setLocalPosition({0, 0, 0});
        loading->setActive(true);
    }
    if (GameServicesHooks* services = GameServicesHooks::shared) services->AuthenticateGameServices();
    startSideJobs();
    prepareAssets();
    // The popup shown above stays up during this delay; TimerStart hides it once the scene is
    // filled.
    schedule("TimerStart", platform::App::isEditor() ? 0.1f : 0.6f, &Engine::TimerStart);
}

void Engine::prepareAssets() {
    // Made in the frame that first shows them, the backgrounds and the music would hold up the start
    // step for tens of milliseconds and each monster's picture its first appearance for one: this is
    // the loading frame, before anything is on screen.
    for (const char* each : kBackgrounds)
        Misc::GetSprite(each);
    for (const std::string& each : Monster::EverySpriteName())
        Misc::GetSprite(each);
    SoundManager::prepare(kBattleMusic);
}

// Second phase: links the buttons and the hero to this controller, draws the HUD, clears leftover
// boosts, then starts the battle. It is meant to run once per scene, because the fight button is
// moved relative to its current place.
void Engine::TimerStart() {
    if (!pdb) return;
    for (const auto& button : arrayButtons)
        if (GenericButtonBehaviour* b = button.get()) b->engine = platform::Ref<platform::Component>(this);
    if (HeroPrefab* hero = Hero.get()) hero->engine = platform::Ref<Engine>(this);

    setActive(ParticleDash, false);

    RefreshGold();
    RefreshDiamond();
    RefreshLevelProgress(false);
    RefreshAllMedalPrefab();
    RefreshButtonTopLeft();
    RefreshBottomTab();

    if (platform::Text* fps = TextFpsCounter.get()) fps->gameObject()->setActive(Tuning::ShowFPS);

    setPicture(ButtonDiamondTab.get(), "UI/button_diamond_tab_selected");
    setPicture(ButtonWatchVideosTab.get(), "UI/button_watch_tab");
    setPicture(ButtonCostumeTab.get(), "UI/button_costume_tab");

    setText(TextMonsterName, "");
    setText(TextMonsterHP, "");
    if (SceneObject* bar = BarHP.get()) bar->setLocalScale({1, 1, 1});
    if (SceneObject* bar = BarHPWhite.get()) bar->setLocalScale({1, 1, 1});

    ToggleBossUI(false);
    if (SceneObject* fight = ButtonFightBoss.get()) {
        fight->setActive(false);
        const Vec3 p = fight->localPosition();
        // Relative to the present position, so another run would lift the button by a further 60.
        fight->setLocalPosition({p.x, p.y + 60.0f, p.z});
    }

    RefreshBackground();

    // These two boosts live in the record, but their durations live in this object and start at 0.
    // No countdown would ever end a boost left over from an earlier session, so it is cleared here
    // and the cached attack computed again.
    pdb->skillRoarNumber = 0.0f;
    pdb->skillFullMoonNumber = 0.0f;
    pdb->CalculateNewAttack();
    previousSkill.reset();

    // Has to follow the block that hides the fight button, since this step may show it again for a
    // player waiting at mini stage 9.
    enableStep();

    if (NumberManager* numbers = numberManager.get()) numbers->ctr(*this);
    schedule("SpawnNewEnemy", 0.5f, &Engine::SpawnNewEnemy);
    IsPlaying = true;
    SoundManager::playMusic(kBattleMusic);
    schedule("TimerServicesBanner", 0.5f, &Engine::TimerServicesBanner);

    if (!pdb->tutorial_first_cleared) {
        ShowTutorial("start_game");
        setActive(HolderSkill, false);
    }
    schedule("TimerChangeTab", 1.0f, &Engine::TimerChangeTab);
    setActive(popupLoading, false);

    // Auto progress stays off only for a player at mini stage 9 or above. At 8 or below it is
    // switched back on, and the button and the progress display are brought in line.
    if (pdb->playerCurrentMiniStage <= 8 && !pdb->autoProgress) {
        pdb->setAutoProgress(true);
        HideButtonFightBoss();
        RefreshLevelProgress(false);
    }

    setActive(DiamondTab, true);
    setActive(WatchVideoTab, false);
    setActive(CostumeTab, false);
    HideTabShopItem();
}

void Engine::TimerChangeTab() {
    if (!pdb) return;
    std::string tab = pdb->activeTab.empty() ? std::string(kTabMedal) : pdb->activeTab;
    // The shop and achievement tabs are not reopened at start; the medal tab takes their place, as
    // it does for an empty name.
    if (tab == kTabShop || tab == kTabAchievement) tab = kTabMedal;
    ChangeTab(tab);
}

// Opens the gate that onPause checks. Until then a pause during start-up neither moves the time
// stamp nor counts offline income.
void Engine::TimerServicesBanner() {
    enableGamePausedSaveTime = true;
}

void Engine::resetDebugAdgate() {
    Log::info("resetDebugAdgate");
    debugAdgate = 0;
}

void Engine::SetIsPlaying(bool what, const std::string& source) {
    IsPlaying = what;
    Log::info("Source = " + source);
}

void Engine::TemplateProgressParallax(SceneObject* obj) {
    if (!obj) return;
    const Vec3 p = obj->localPosition();
    // Adding a fixed distance keeps the overshoot: -210 becomes 750, while exactly -200 stays.
    if (p.x < -200.0f) obj->setLocalPosition({p.x + 960.0f, p.y, p.z});
}

// Uses plain dt, not dt times GameSpeed, so a faster game does not shorten the effects. It is
// called only while IsPlaying is set, so the effects freeze with the battle.
void Engine::skillTimers(float dt) {
    // Returns true only in the frame in which the timer runs out: 0.01 less a dt of 0.016 gives
    // -0.006 and true. On the next frame the field is no longer above 0, so the ending is handled
    // once.
    auto countDown = [dt](float& field) {
        if (field > 0.0f) {
            field -= dt;
            return field <= 0.0f;
        }
        return false;
    };
    countDown(skillAutomatron);
    countDown(skillEasterEggDuration);
    countDown(skillGallopDuration);
    // An ended boost also drops the cached attack, or it would keep boosting the damage.
    if (countDown(skillRoarDuration)) {
        pdb->skillRoarNumber = 0.0f;
        pdb->CalculateNewAttack();
    }
    if (countDown(skillFullMoonDuration)) {
        pdb->skillFullMoonNumber = 0.0f;
        pdb->CalculateNewAttack();
    }
    if (countDown(skillEnhancedWeaponsDuration)) {
        pdb->skillEnhancedWeaponsNumber = 0.0f;
        pdb->CalculateNewAttack();
    }
    countDown(skillEagleEyeDuration);
    if (countDown(skillPowersurgeDuration)) {
        pdb->skillPowersurgeNumber = 0.0f;
        pdb->CalculateNewAttack();
    }
    countDown(skillStealGoldDuration);
    countDown(skillHugeImpactDuration);
}

// The hero's run is shown by moving the background and the monsters to the left, until the
// selected monster reaches the fight position.
void Engine::runPhase(float dt) {
    for (const auto& piece : ArrayBackground) {
        SceneObject* object = piece.get();
        if (!object) continue;
        const Vec3 p = object->localPosition();
        float x = p.x - parallaxSpeed * dt * GameSpeed;
        // Adds the full 26.6 instead of setting a fixed x, which keeps the overshoot and so the
        // spacing between the pieces: -13.35 becomes 13.25.
        if (x <= -13.3f) x += 26.6f;
        object->setLocalPosition({x, p.y, 0.0f});
    }
    for (const auto& entry : ArrayEnemy) {
        EnemyPrefab* enemy = entry.get();
        // A killed monster keeps isalive until its fade is over; the HP test keeps this loop from
        // moving it meanwhile.
        if (!enemy || !enemy->isalive || !(enemy->thisMonster.HP > 0)) continue;
        SceneObject* object = enemy->gameObject();
        const Vec3 p = object->localPosition();
        float x = p.x - parallaxSpeed * dt * GameSpeed;
        if (x <= -13.3f) x += 26.6f;
        // Stops the monster at the fight position however long the frame was, so it cannot slide
        // past the hero. The test below then holds in that same frame, but only the selected
        // monster starts the battle.
        if (x < -0.4f) x = -0.4f;
        object->setLocalPosition({x, p.y, 0.0f});
        if (x <= -0.4f && selectedEnemyPrefab.get() == enemy) StartBattle();
    }
    // Counts running time only, since fightPhase sets it back to 0 on each of its frames. A long
    // boss fight therefore cannot trigger the replacement spawn.
    timerBackupEnemySpawn += dt;
    if (timerBackupEnemySpawn >= 12.0f) {
        Log::warning("no monster arrived in 12 s: spawning a new one");
        timerBackupEnemySpawn = 0.0f;
        if (EnemyPrefab* selected = selectedEnemyPrefab.get()) selected->gameObject()->setActive(false);
        selectedEnemyPrefab.reset();
        SpawnNewEnemy();
    }
}

void Engine::fightPhase(float dt) {
    attackCooldown -= dt;
    if (attackCooldown <= 0.0f) CallHeroAttack();
    if (bossCountdown > 0.0f) {
        // The boss clock follows GameSpeed while attackCooldown above uses plain dt: at speed 3 a
        // countdown of 30 lasts 10 seconds.
        bossCountdown -= dt * GameSpeed;
        if (bossCountdown <= 0.0f) {
            Log::info("boss countdown = " + NumberFormat::floatText(bossCountdown));
            // With IsPlaying off, onUpdate enters neither phase, so the hero does not attack the
            // boss while it flies off. BossRunAway later hands control back through
            // ContinueGameAfterBossFail.
            SetIsPlaying(false, "boss countdown");
            if (EnemyPrefab* selected = selectedEnemyPrefab.get()) selected->BossRunAway();
            ToggleBossUI(false);
        } else {
            ToggleBossUI(true);
        }
    }
    timerBackupEnemySpawn = 0.0f;
}

// IsPlaying stops only the skill timers and the battle phases; presses, tab refreshes, the back
// key and play time go on without it.
void Engine::onUpdate() {
    if (!pdb) return;
    const float dt = platform::Time::deltaTime();

    if (IsPlaying) {
        skillTimers(dt);
        // A positive parallaxSpeed means running. At 0 the fight phase runs if a monster is
        // selected; between two monsters neither phase does.
        if (parallaxSpeed > 0.0f) {
            runPhase(dt);
        } else if (selectedEnemyPrefab) {
            fightPhase(dt);
        }
    }

    // Automatic presses.
    if (Tuning::IsDebugMode || skillAutomatron > 0.0f) {
        loopCounter += dt;
        // Makes up for long frames and keeps the remainder: from 0, a frame of 2.5 seconds gives
        // two rounds of presses and leaves 0.5.
        while (loopCounter >= 1.0f) {
            loopCounter -= 1.0f;
            BattleHooks* hooks = BattleHooks::shared;
            for (const auto& button : arrayButtonSkill) {
                platform::Component* b = button.get();
                // The list holds plain components. Skill buttons are pressed directly, other kinds
                // go through the hooks if there are some, and an empty entry fails both tests.
                if (auto* skill = dynamic_cast<ButtonSkill*>(b))
                    skill->ButtonClickAutomatron();
                else if (b && hooks)
                    hooks->ButtonClickAutomatron(*b);
            }
            pressMedalRowsAutomatically();
        }
    }

    // Compares change counts, so the call repeats each frame until wordedAt has caught up with the
    // language manager.
    if (wordedAt != LanguageManager::languageChanges()) RewordScreens();

    // Tab refresh, at most one per frame.
    updateCnt += dt;
    if (pdb->activeTab == kTabShop && updateCnt > 1.0f) {
        RefreshWatchVideo();
        updateCnt -= 1.0f;
    } else if (pdb->activeTab == kTabEquipment && updateCnt > 1.0f) {
        RefreshTimerCrafting();
        updateCnt -= 1.0f;
    }

    // Back key: twice within 1.5 s quits.
    using platform::Input;
    using platform::Key;
    if (Input::getKeyDown(Key::Escape) || Input::getKeyDown(Key::E)) {
        // getKeyDown reports a press and not a held key, so keeping the key down does not count as
        // the second press.
        if (countdownBack > 0.0f) {
            Log::info("quit by the back key");
            platform::App::quit();
        } else {
            countdownBack = 1.5f;
            if (NumberManager* numbers = numberManager.get())
                numbers->ShowFloatingText(text("QuitNotification"), 0.0f, -1.0f);
        }
    }
    if (countdownBack > 0.0f) countdownBack -= dt;

    // Play time.
    timerCounter += dt;
    if (timerCounter > 60.0f) {
        // Subtracting instead of clearing carries the rest over: 60.3 counts one minute and leaves
        // 0.3.
        timerCounter -= 60.0f;
        pdb->AddSaveObject("PlayTime", 1);
    }

    developerKeys();
}

void Engine::developerKeys() {
    using platform::Input;
    using platform::Key;
    // Switches between normal and triple speed, which scales the scrolling and the boss clock.
    if (Input::getKeyUp(Key::D)) GameSpeed = GameSpeed > 1.0f ? 1.0f : 3.0f;
    if (Input::getKeyUp(Key::A)) {
        // Debug mode also turns on the automatic presses in onUpdate, without the skill that
        // normally allows them.
        Tuning::IsDebugMode = !Tuning::IsDebugMode;
        if (NumberManager* numbers = numberManager.get())
            numbers->ShowSkillText("Debug Mode " + NumberFormat::boolText(Tuning::IsDebugMode));
    }
    if (Input::getKeyUp(Key::S)) {
        Costume costume;
        costume.ctr(Costume::enumCostumeName::BlueJacket);
        pdb->ArrayCostume.push_back(costume);
    }
    if (Input::getKeyUp(Key::O)) {
        // Imitates an absence of four hours: 240 minutes here and the same span as 14400 seconds
        // for a running crafting. Both stamps must move before countingOffline reads the record.
        if (auto now = Misc::UsableMinutes()) pdb->last_played_time = *now - 240;
        if (pdb->craftingTimeStart > 0) pdb->craftingTimeStart = addSaturated(pdb->craftingTimeStart, -14400);
        countingOffline();
        RefreshLevelProgress(false);
        if (!pdb->autoProgress) ShowButtonFightBoss("debug O");
        RefreshAllMedalPrefab();
    }
    if (Input::getKeyDown(Key::R)) {
        Costume costume;
        costume.ctr(Costume::enumCostumeName::LuckyFighter);
        pdb->ArrayCostume.push_back(costume);
        AddMedal(MedalEventPig());
    }
    if (Input::getKeyDown(Key::Q)) pdb->achievementCollectGold = double_vintrel(1.7976931348623157e308);
    // K, L and P exclude each other within a frame: K goes before L, and either one blocks P.
    const bool k = Input::getKeyUp(Key::K);
    const bool l = Input::getKeyUp(Key::L);
    if (k) {
        SaveLoad::SaveGame(*pdb, "PlayerVN_7");
        Log::info("SAVE game 7");
    }
    if (l && !k) Log::info("LOAD game 7");
    if (Input::getKeyUp(Key::P) && !k && !l) {
        // The jump of 100 stages is capped at the highest stage a save may hold.
        pdb->playerCurrentStage = std::min(addSaturated(pdb->playerCurrentStage, 100), SaveLoad::maxStage);
        RefreshLevelProgress(false);
    }
    if (Input::getKeyUp(Key::T)) {
        // The reward is worked out before the stage is raised below, so it is based on the enemy
        // HP of the stage the player was at.
        AddGold(Tuning::getFormulaGoldFromHP(pdb->getEnemyHP(), false) * 100);
        if (pdb->playerCurrentStage < 100) pdb->playerCurrentStage = 100;
        pdb->CalculateNewAttack();
        RefreshAllMedalPrefab();
        pdb->playerMedalLoot = 50;
        RefreshButtonTopLeft();
    }
}

void Engine::onPause(bool pauseStatus) {
    Log::info("pauseStatus = " + NumberFormat::boolText(pauseStatus));
    if (!enableGamePausedSaveTime || !pdb) return;
    if (pauseStatus) {
        // Without a usable clock reading the earlier stamp is kept.
        if (auto now = Misc::UsableMinutes()) pdb->last_played_time = *now;
    } else {
        // The count comes before the save, so that whatever it changes in the record is stored
        // with it.
        countingOffline();
        SaveGame();
    }
}
