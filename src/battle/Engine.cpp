#include "battle/Engine.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "battle/BattleHooks.h"
#include "battle/BossManager.h"
#include "battle/ButtonSkill.h"
#include "battle/EnemyPrefab.h"
#include "battle/HeroPrefab.h"
#include "core/AssetManager.h"
#include "core/ExtensionMethod.h"
#include "core/GenericButtonBehaviour.h"
#include "core/Misc.h"
#include "core/NumberFormat.h"
#include "core/NumberManager.h"
#include "core/ParticleManager.h"
#include "core/SoundManager.h"
#include "data/Achievement.h"
#include "data/AdsHooks.h"
#include "data/AnalyticsHooks.h"
#include "data/Equipment.h"
#include "data/GameServicesHooks.h"
#include "data/Guardian.h"
#include "data/JobHooks.h"
#include "data/MedalEventPig.h"
#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"
#include "data/ServiceHooks.h"
#include "data/Tuning.h"
#include "events/HalloweenManager.h"
#include "events/LunarNewYearManager.h"
#include "localization/LanguageManager.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/ParticleSystem.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "ui/JobManager.h"
#include "ui/MedalPrefab.h"
#include "ui/PopupFeatureLocked.h"
#include "ui/PopupGetMedal.h"
#include "ui/PopupHooks.h"
#include "ui/PopupInfoText.h"
#include "ui/PopupOfflineIncome.h"
#include "ui/PopupOption.h"
#include "ui/PopupTutorial.h"

using platform::Log;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr const char* kTabMedal = "ButtonTabMedal";
constexpr const char* kTabAchievement = "ButtonTabAchievement";
constexpr const char* kTabGuardian = "ButtonTabGuardian";
constexpr const char* kTabEquipment = "ButtonTabEquipment";
constexpr const char* kTabJob = "ButtonTabJob";
constexpr const char* kTabShop = "ButtonTabShop";

constexpr int kAchievementTiles = 93;

// Counts that only grow stop at the largest int instead of wrapping.
int addSaturated(int a, long long b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

std::string text(const std::string& key) {
    return LanguageManager::GetStringUI(key);
}

void setActive(const platform::Ref<SceneObject>& object, bool value) {
    if (SceneObject* o = object.get()) o->setActive(value);
}

void setText(const platform::Ref<platform::Text>& label, const std::string& value) {
    if (platform::Text* t = label.get()) t->text = value;
}

void setPicture(SceneObject* object, const std::string& path) {
    if (!object) return;
    if (auto* image = object->getComponent<platform::Image>()) {
        image->sprite = AssetManager::GetSprite(path);
    } else if (auto* renderer = object->getComponent<platform::SpriteRenderer>()) {
        renderer->sprite = AssetManager::GetSprite(path);
    }
}

// The kill threshold is the big number of the single-precision 0.49. A monster whose hit points are
// not a finite number also counts as dead, so the battle can never stall on it.
bool isDead(const double_vintrel& hp) {
    static const double_vintrel threshold(static_cast<double>(0.49f));
    return !std::isfinite(hp._Value) || hp <= threshold;
}

void setButtonActive(SceneObject* button, bool value) {
    if (!button) return;
    if (auto* behaviour = button->getComponent<GenericButtonBehaviour>()) behaviour->buttonActive = value;
}

// A whole number held in a float, in decimal.
std::string wholeText(float value) {
    return std::to_string(static_cast<long long>(value));
}

std::string twoDigits(float value) {
    return (value < 10.0f ? "0" : "") + wholeText(value);
}

// The diamonds that finish a crafting with `left` seconds to go: one per whole minute left.
int instantCraftCost(float left) {
    const float hours = std::floor(left / 3600.0f);
    const float minutes = std::floor((left - hours * 3600.0f) / 60.0f);
    const float cost = (hours * 60.0f + minutes) * Tuning::craftingDiamondCostPerMinute;
    if (!(cost > 0.0f)) return 0;
    return cost >= 2147483647.0f ? INT_MAX : static_cast<int>(cost);
}

// The slot of "PrefabEquipment 1" to "PrefabEquipment 5" (0 to 4), or -1 for any other name.
int equipmentSlotOf(const std::string& what) {
    static const char* const kSlots[] = {"PrefabEquipment 1", "PrefabEquipment 2", "PrefabEquipment 3",
                                         "PrefabEquipment 4", "PrefabEquipment 5"};
    for (int i = 0; i < 5; ++i)
        if (what == kSlots[i]) return i;
    return -1;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------------------------------

void Engine::onCreate() {
    setActive(TabMedal, true);
}

void Engine::onEnable() {
    enableStep();
}

void Engine::enableStep() {
    // The first enable comes before the start step has taken the record.
    if (!enableStepReady()) return;
    Log::info("On Enable");
    if (pdb->playerCurrentMiniStage > 9) ContinueGameAfterBossFail(false);
    countingOffline();
    if (!pdb->autoProgress && pdb->playerCurrentMiniStage == 9) ShowButtonFightBoss("OnEnable");
}

void Engine::onStart() {
    platform::App::setNeverSleep(true);
    platform::App::setTargetFrameRate(60);

    BossManager* root = BossManager::sharedBossManager.get();
    if (!bossManager && root) bossManager = platform::Ref<BossManager>(root);
    pdb = root ? root->playerDatabase.get() : nullptr;
    if (!pdb) {
        Log::error("Engine: no player record");
        return;
    }

    // A lifetime gold counter that overflowed starts again from a finite value.
    double& gold = pdb->achievementCollectGold._Value;
    if (!std::isfinite(gold) || !(gold < 1.7976931348623157e308)) gold = 10.0;

    if (GameServicesHooks* services = GameServicesHooks::shared) services->LinkServices(*this);
    if (SceneObject* loading = popupLoading.get()) {
        loading->setLocalPosition({0, 0, 0});
        loading->setActive(true);
    }
    if (GameServicesHooks* services = GameServicesHooks::shared) services->AuthenticateGameServices();
    if (JobManager* jobs = JobManager::sharedJobManager.get()) jobs->Ctr();
    schedule("TimerStart", platform::App::isEditor() ? 0.1f : 0.6f, &Engine::TimerStart);
}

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
        fight->setLocalPosition({p.x, p.y + 60.0f, p.z});
    }

    RefreshBackground();

    pdb->skillRoarNumber = 0.0f;
    pdb->skillFullMoonNumber = 0.0f;
    pdb->CalculateNewAttack();
    previousSkill.reset();

    enableStep();

    if (NumberManager* numbers = numberManager.get()) numbers->ctr(*this);
    schedule("SpawnNewEnemy", 0.5f, &Engine::SpawnNewEnemy);
    IsPlaying = true;
    SoundManager::playMusic("bgm_battle");
    schedule("TimerServicesBanner", 0.5f, &Engine::TimerServicesBanner);

    if (!pdb->tutorial_first_cleared) {
        ShowTutorial("start_game");
        setActive(HolderSkill, false);
    }
    schedule("TimerChangeTab", 1.0f, &Engine::TimerChangeTab);
    setActive(popupLoading, false);

    if (pdb->playerCurrentMiniStage <= 8 && !pdb->autoProgress) {
        pdb->setAutoProgress(true);
        HideButtonFightBoss();
        RefreshLevelProgress(false);
    }

    setActive(DiamondTab, true);
    setActive(WatchVideoTab, false);
    setActive(CostumeTab, false);
    if (BattleHooks* hooks = BattleHooks::shared) hooks->HideTabShopItem();
}

void Engine::TimerChangeTab() {
    if (!pdb) return;
    std::string tab = pdb->activeTab.empty() ? std::string(kTabMedal) : pdb->activeTab;
    if (tab == kTabShop || tab == kTabAchievement) tab = kTabMedal;
    ChangeTab(tab);
}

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
    if (p.x < -200.0f) obj->setLocalPosition({p.x + 960.0f, p.y, p.z});
}

// ---------------------------------------------------------------------------------------------------
// Frame step
// ---------------------------------------------------------------------------------------------------

void Engine::skillTimers(float dt) {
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

void Engine::runPhase(float dt) {
    for (const auto& piece : ArrayBackground) {
        SceneObject* object = piece.get();
        if (!object) continue;
        const Vec3 p = object->localPosition();
        float x = p.x - parallaxSpeed * dt * GameSpeed;
        if (x <= -13.3f) x += 26.6f;
        object->setLocalPosition({x, p.y, 0.0f});
    }
    for (const auto& entry : ArrayEnemy) {
        EnemyPrefab* enemy = entry.get();
        if (!enemy || !enemy->isalive || !(enemy->thisMonster.HP > 0)) continue;
        SceneObject* object = enemy->gameObject();
        const Vec3 p = object->localPosition();
        float x = p.x - parallaxSpeed * dt * GameSpeed;
        if (x <= -13.3f) x += 26.6f;
        if (x < -0.4f) x = -0.4f;
        object->setLocalPosition({x, p.y, 0.0f});
        if (x <= -0.4f && selectedEnemyPrefab.get() == enemy) StartBattle();
    }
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
        bossCountdown -= dt * GameSpeed;
        if (bossCountdown <= 0.0f) {
            Log::info("boss countdown = " + NumberFormat::floatText(bossCountdown));
            SetIsPlaying(false, "boss countdown");
            if (EnemyPrefab* selected = selectedEnemyPrefab.get()) selected->BossRunAway();
            ToggleBossUI(false);
        } else {
            ToggleBossUI(true);
        }
    }
    timerBackupEnemySpawn = 0.0f;
}

void Engine::onUpdate() {
    if (!pdb) return;
    const float dt = platform::Time::deltaTime();

    if (IsPlaying) {
        skillTimers(dt);
        if (parallaxSpeed > 0.0f) {
            runPhase(dt);
        } else if (selectedEnemyPrefab) {
            fightPhase(dt);
        }
    }

    // Automatic presses.
    if (Tuning::IsDebugMode || skillAutomatron > 0.0f) {
        loopCounter += dt;
        while (loopCounter >= 1.0f) {
            loopCounter -= 1.0f;
            BattleHooks* hooks = BattleHooks::shared;
            for (const auto& button : arrayButtonSkill) {
                platform::Component* b = button.get();
                if (auto* skill = dynamic_cast<ButtonSkill*>(b))
                    skill->ButtonClickAutomatron();
                else if (b && hooks)
                    hooks->ButtonClickAutomatron(*b);
            }
            for (const auto& row : arrayMedalPrefab)
                if (MedalPrefab* r = row.get()) r->ButtonClickAutomatron();
        }
    }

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
        timerCounter -= 60.0f;
        pdb->AddSaveObject("PlayTime", 1);
    }

    developerKeys();
}

void Engine::developerKeys() {
    using platform::Input;
    using platform::Key;
    if (Input::getKeyUp(Key::D)) GameSpeed = GameSpeed > 1.0f ? 1.0f : 3.0f;
    if (Input::getKeyUp(Key::A)) {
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
        pdb->last_played_time = Misc::GetCurrentMinutes() - 240;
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
    const bool k = Input::getKeyUp(Key::K);
    const bool l = Input::getKeyUp(Key::L);
    if (k) {
        SaveLoad::SaveGame(*pdb, "PlayerVN_7");
        Log::info("SAVE game 7");
    }
    if (l && !k) Log::info("LOAD game 7");
    if (Input::getKeyUp(Key::P) && !k && !l) {
        pdb->playerCurrentStage = addSaturated(pdb->playerCurrentStage, 100);
        RefreshLevelProgress(false);
    }
    if (Input::getKeyUp(Key::T)) {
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
        pdb->last_played_time = Misc::GetCurrentMinutes();
    } else {
        countingOffline();
        SaveGame();
    }
}

// ---------------------------------------------------------------------------------------------------
// Spawning and the fight
// ---------------------------------------------------------------------------------------------------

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
    if (!enemy && !ArrayEnemy.empty()) enemy = ArrayEnemy[0].get();
    if (!enemy) return;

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
        bossCountdown = static_cast<float>(pdb->getBossTimer());
        bossMaxCountdown = bossCountdown;
        ToggleBossUI(true);
    }

    if (pdb->getPlayerDamage() >= monster.HP && pdb->rebirthCounter > 0) {
        IsDashing = true;
        parallaxSpeed = Tuning::dashParallaxSpeed;
        if (HeroPrefab* hero = Hero.get()) hero->ChangeAnimation(HeroPrefab::Dash);
        setActive(ParticleDash, true);
        if (LunarNewYearManager* lunar = LunarNewYearManager::sharedLunarNewYearManager.get())
            lunar->ChangeDashState(true);
        return;
    }
    if (IsDashing) {
        IsDashing = false;
        setActive(ParticleDash, false);
        if (NumberManager* numbers = numberManager.get()) numbers->clearMemory();
        if (LunarNewYearManager* lunar = LunarNewYearManager::sharedLunarNewYearManager.get())
            lunar->ChangeDashState(false);
    }
    parallaxSpeed = Tuning::defaultParallaxSpeed;
    if (HeroPrefab* hero = Hero.get()) hero->ChangeAnimation(HeroPrefab::Running);
    if (!pdb->autoProgress) ShowButtonFightBoss("SpawnNewEnemy");
}

void Engine::StartBattle() {
    parallaxSpeed = 0.0f;
    if (!IsDashing)
        if (HeroPrefab* hero = Hero.get()) hero->ChangeAnimation(HeroPrefab::Idle);
    if (EnemyPrefab* enemy = selectedEnemyPrefab.get()) {
        const Vec3 p = enemy->gameObject()->localPosition();
        enemyPosition = Vec2{p.x, p.y};
    }
    if (!pdb->tutorial_use_skill && pdb->playerCurrentMiniStage == 2) {
        setActive(HolderSkill, true);
        ShowTutorial("use_skill");
    }
}

void Engine::CallHeroAttack() {
    if (!selectedEnemyPrefab || parallaxSpeed > 0.0f || !pdb) return;
    if (IsDashing) {
        DamageEnemy(true);
        return;
    }
    attackCooldown = pdb->getPlayerAttackSpeed(this) / GameSpeed;
    if (HeroPrefab* hero = Hero.get()) hero->ChangeAnimation(HeroPrefab::Attack);

    for (Medal& medal : pdb->ArrayMedal) {
        const Skill* impatient = medal.getSkill(Skill::Impatient);
        if (impatient && medal.medalSkill[0].skillCooldown > 0.0f)
            medal.medalSkill[0].skillCooldown -= impatient->getSkillNumber(false);
    }
    if (pdb->cooldownRefreshJob > 0) {
        skillFastCheckCounter += pdb->getSkillNumberAccumulative(Skill::FastCheck);
        if (skillFastCheckCounter > 60.0f) {
            skillFastCheckCounter -= 60.0f;
            pdb->cooldownRefreshJob -= 1;
        }
    }
}

void Engine::DamageEnemy() {
    DamageEnemy(true);
}

void Engine::DamageEnemy(bool canTriggerSecondHand) {
    EnemyPrefab* enemy = selectedEnemyPrefab.get();
    if (!enemy || !pdb) return;
    Monster& monster = enemy->thisMonster;

    double_vintrel d = pdb->getPlayerDamage();
    if (monster.HP._Value == monster.MaxHP._Value)
        d = d + d * (pdb->getSkillNumberAccumulative(Skill::FirstStrike) / 100.0f);
    const float killer = monster.isBoss ? pdb->getBossKiller() : pdb->getMonsterKiller();
    if (killer > 0.0f) d = d + d * killer;

    NumberManager::damageNumberModifier kind =
        canTriggerSecondHand ? NumberManager::None : NumberManager::SecondHand;
    if (skillHeavyHit > 0.0f) {
        d = d * skillHeavyHit;
        skillHeavyHit = 0.0f;
        kind = NumberManager::HeavyHit;
    } else if (skillBigPunchCount > 0) {
        d = d * (skillBigPunchNumber + 1.0f);
        skillBigPunchCount -= 1;
    } else if (skillBite > 0.0f) {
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

    if (IsDashing) {
        monster.HP = double_vintrel(0.0);
    } else {
        const Vec3 at = enemy->gameObject()->worldPosition();
        if (NumberManager* numbers = numberManager.get()) numbers->ShowDamageNumber(d, at.x, at.y, kind);
        monster.HP = monster.HP - d;
    }
    RefreshBarHP();

    if (isDead(monster.HP))
        killSelectedEnemy(*enemy);
    else
        reactToHit(*enemy);

    const float secondHand = pdb->getSkillNumberAccumulative(Skill::SecondHand);
    if (secondHand > 0.0f && canTriggerSecondHand &&
        platform::Random::range(0, 1000) < static_cast<int>(secondHand * 10.0f))
        DamageEnemy(false);
}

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

    double_vintrel gold = Tuning::getFormulaGoldFromHP(monster);
    if (monster.isTreasureChest) {
        const float chestMultiplier = Tuning::TreasureChestGoldMultiplier * pdb->getTreasureChestGoldPlus();
        Log::info("chestMultiplier = " + NumberFormat::floatText(chestMultiplier));
        gold = gold * chestMultiplier;
    }
    float p = pdb->getMonsterGoldPlus();
    if (skillMidasTouch > 0.0f) {
        p *= skillMidasTouch;
        skillMidasTouch = 0.0f;
    }
    AddGold(gold * p);

    const Vec3 at = enemy.gameObject()->worldPosition();
    if (monster.isBoss && (pdb->playerCurrentStage + 1) % 5 == 1) {
        const int r = platform::Random::range(0, 100);
        const int w = pdb->getChanceDropMedal();
        LunarNewYearManager* lunar = LunarNewYearManager::sharedLunarNewYearManager.get();
        if (lunar && lunar->canPlayerGetEventPigMedal()) {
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

    if (monster.isBoss)
        if (HalloweenManager* halloween = HalloweenManager::sharedHalloweenManager.get())
            halloween->DropHalloweenDecoration(true);

    if (pdb->autoProgress) {
        pdb->ProgressMiniStage(this);
        RefreshLevelProgress(true);
        RefreshButtonTopLeft();
    }
    if (bossCountdown > 0.0f) {
        bossCountdown = 0.0f;
        ToggleBossUI(false);
    }
    selectedEnemyPrefab.reset();
    schedule("SpawnNewEnemy", IsDashing ? 0.01f : Tuning::delayToNewSpawn, &Engine::SpawnNewEnemy);
    SaveGame();
}

void Engine::dropMedalFlight(SceneObject* target, bool eventPig, Vec3 from) {
    platform::ParticleSystem* particle = ParticleManager::Create("ParticleMedalDrop", from.x, from.y, true);
    if (!particle) return;
    Vec2 destination{0.0f, 0.0f};
    if (target) {
        const Vec3 w = target->worldPosition();
        destination = Vec2{w.x, w.y};
    }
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
    object->setLocalScale({1, 1, 1});
    ExtensionMethod::ScaleRebound(object, Vec2{0.94f, 1.0f}, 0.06f);
    object->setLocalPosition({enemyPosition.x, enemyPosition.y, 0.0f});
    ExtensionMethod::MoveRebound(object, Vec2{enemyPosition.x + 0.04f, enemyPosition.y}, 0.06f);

    if (skillStealGoldDuration > 0.0f) {
        const Monster& monster = enemy.thisMonster;
        const float share = monster.isBoss ? skillStealGoldNumber / 10.0f : skillStealGoldNumber;
        const double_vintrel s = Tuning::getFormulaGoldFromHP(monster) * pdb->getMonsterGoldPlus() * share;
        if (s >= 1) AddGold(s);
    }
}

void Engine::RefreshBarHP() {
    EnemyPrefab* enemy = selectedEnemyPrefab.get();
    if (!enemy || !pdb) return;
    Monster& monster = enemy->thisMonster;
    const double_vintrel full = pdb->getEnemyHP();
    double ratio = 0.0;
    if (full > 0) ratio = static_cast<double>(monster.HP / full);
    if (monster.HP < 0) monster.HP = double_vintrel(0.0);
    setText(TextMonsterHP, text("HP :") + " " + monster.HP.print());
    if (!std::isfinite(ratio)) ratio = 0.0;
    const float r = static_cast<float>(std::clamp(ratio, 0.0, 1.0));
    if (SceneObject* bar = BarHP.get()) bar->setLocalScale({r, 1, 1});
    if (SceneObject* white = BarHPWhite.get()) {
        if (r >= 0.98f)
            ExtensionMethod::ScaleTo(white, Vec2{r, 1.0f}, 0.01f);
        else
            ExtensionMethod::ScaleTo(white, Vec2{r, 1.0f}, 0.1f, 0.3f);
    }
}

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
        const std::string words = text("Fight Boss");
        if (!words.empty()) fight->text = words;
    }
}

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

// ---------------------------------------------------------------------------------------------------
// Rewards
// ---------------------------------------------------------------------------------------------------

void Engine::AddGold(double_vintrel numb) {
    AddGold(numb, Vec3{0, 0, 0});
}

void Engine::AddGold(double_vintrel numb, Vec3 postNumber) {
    if (!pdb) return;
    float f = 1.0f;
    if (skillEasterEggDuration > 0.0f) f = skillEasterEggNumber + 1.0f;
    const int fortuna = pdb->getFortunaChance();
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
    if (count > 5) GameServicesHooks::unlock("achievement_small_collections");
    if (count >= 20) GameServicesHooks::unlock("achievement_large_collections");
}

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

// ---------------------------------------------------------------------------------------------------
// Offline income
// ---------------------------------------------------------------------------------------------------

void Engine::countingOffline() {
    if (!pdb) return;
    PlayerDatabase& db = *pdb;
    Log::info("before stage = " + std::to_string(db.playerCurrentStage) + " | " +
              std::to_string(db.playerCurrentMiniStage));
    auto finish = [&db] {
        Log::info("after stage = " + std::to_string(db.playerCurrentStage) + " | " +
                  std::to_string(db.playerCurrentMiniStage));
    };
    if (db.last_played_time <= 0) return finish();
    const long long away = static_cast<long long>(Misc::GetCurrentMinutes()) - db.last_played_time;
    const int m = static_cast<int>(std::clamp<long long>(away, INT_MIN, INT_MAX));
    Log::info("beda menit = " + std::to_string(m));
    if (m <= 0) return finish();

    for (Medal& medal : db.ArrayMedal)
        medal.medalSkill[0].skillCooldown -= static_cast<float>(m) * 60.0f;

    const double_vintrel dps = db.getPlayerDamage() * (1.0f / db.getPlayerAttackSpeed(this));
    const float f =
        db.getPlayerCriticalDamage(nullptr) * static_cast<float>(db.getPlayerCriticalChance(nullptr)) / 50.0f;
    double_vintrel budget = dps * 60 * m * f;
    Log::info("totalDamage = " + budget.print());

    double_vintrel gold(0.0);
    int kills = 0;
    int boxes = 0;
    int items = 0;
    const int stage0 = db.playerCurrentStage;
    bool autoOn = db.autoProgress;
    HalloweenManager* halloween = HalloweenManager::sharedHalloweenManager.get();

    for (int round = 0; round < 10000; ++round) {
        const double_vintrel hp = db.getEnemyHP();
        if (budget < hp) {
            if (db.playerCurrentMiniStage == 9) {
                db.setAutoProgress(false);
            } else if (db.playerCurrentMiniStage == 10) {
                db.playerCurrentMiniStage = 9;
                db.setAutoProgress(false);
            } else {
                db.setAutoProgress(true);
            }
            break;
        }
        if (autoOn) {
            const bool boss = db.playerCurrentMiniStage == 10;
            if (boss && dps * db.getBossTimer() < hp) {
                db.playerCurrentMiniStage = 9;
                autoOn = false;
                continue;
            }
            const float k = boss ? db.getBossKiller() : db.getMonsterKiller();
            budget = budget - hp / (k + 1.0f);
            if ((db.playerCurrentStage + 1) % 5 == 0 && boss) {
                const int r = platform::Random::range(0, 100);
                if (db.getChanceDropMedal() >= r) {
                    db.playerMedalLoot = addSaturated(db.playerMedalLoot, 1);
                    boxes = addSaturated(boxes, 1);
                }
            }
            if (boss && halloween && halloween->DropHalloweenDecoration(false))
                items = addSaturated(items, 1);
            db.ProgressMiniStage(this);
            gold = gold + hp / 15;
            kills = addSaturated(kills, 1);
            autoOn = true;
        } else {
            const float k = db.getMonsterKiller();
            const double_vintrel n = (budget / (hp / (k + 1.0f))).Round();
            gold = gold + (hp / 15) * n;
            budget = double_vintrel(0.0);
            // The count can be far beyond an int: convert with the clamped conversion.
            kills = addSaturated(kills, n.ToInt());
        }
    }

    gold = gold + gold * db.getOfflineGoldBonus();
    if (db.GetIsGoldAdsActive()) gold = gold * 2;
    db.playerGold = db.playerGold + gold;
    RefreshGold();
    RefreshLevelProgress(false);
    Log::info("goldOffline = " + gold.print());

    JobHooks::increment(Job::enumJobName::BeatBosses, db.playerCurrentStage - stage0);
    JobHooks::increment(Job::enumJobName::BeatEnemies, kills);

    std::string lines;
    auto addLine = [&lines](const std::string& line) {
        if (!lines.empty()) lines += "\n";
        lines += line;
    };
    auto splice = [](std::string words, int value) {
        const size_t at = words.find("xxx");
        if (at != std::string::npos) words.replace(at, 3, std::to_string(value));
        return words;
    };
    if (db.playerCurrentStage > stage0)
        addLine(splice(text("OfflineAdditionalReward_1"), db.playerCurrentStage - stage0));
    if (boxes > 0) addLine(splice(text("OfflineAdditionalReward_2"), boxes));
    if (items > 0) addLine(splice(text("OfflineAdditionalReward_halloween"), items));
    if (PopupOfflineIncome* popup = popupOfflineIncome.get()) popup->ShowPopup(m, gold, lines);
    finish();
}

// ---------------------------------------------------------------------------------------------------
// HUD and tabs
// ---------------------------------------------------------------------------------------------------

void Engine::RefreshGold() {
    if (pdb) setText(TextGold, pdb->playerGold.print());
}

void Engine::RefreshDiamond() {
    if (pdb) setText(TextDiamond, std::to_string(pdb->playerDiamond));
}

SceneObject* Engine::levelLabel(int index) const {
    const platform::Text* label = index == 1   ? TextLevel_1.get()
                                  : index == 2 ? TextLevel_2.get()
                                               : TextLevel_3.get();
    return label ? label->gameObject() : nullptr;
}

SceneObject* Engine::levelHolder(int index) const {
    return index == 1   ? HolderLevelProgress_1.get()
           : index == 2 ? HolderLevelProgress_2.get()
                        : HolderLevelProgress_3.get();
}

void Engine::RefreshLevelProgress(bool canMoveProgress) {
    if (!pdb) return;
    if (pdb->playerCurrentMiniStage == 1 && canMoveProgress) {
        CanvasLevelActive = CanvasLevelActive % 3 + 1;
        SceneObject* strip[6] = {levelLabel(1),  levelLabel(2),  levelLabel(3),
                                 levelHolder(1), levelHolder(2), levelHolder(3)};
        for (SceneObject* object : strip)
            TemplateProgressParallax(object);
        const float duration = IsDashing ? 0.3f : 0.8f;
        for (SceneObject* object : strip) {
            if (!object) continue;
            const Vec3 p = object->localPosition();
            ExtensionMethod::MoveTo(object, Vec2{p.x - 320.0f, p.y}, duration);
        }
    }

    const int next = CanvasLevelActive % 3 + 1;
    currentLevel = pdb->playerCurrentStage;
    currentMiniLevel = pdb->playerCurrentMiniStage;
    if (SceneObject* label = levelLabel(CanvasLevelActive))
        if (auto* t = label->getComponent<platform::Text>()) t->text = std::to_string(currentLevel);
    if (SceneObject* label = levelLabel(next))
        if (auto* t = label->getComponent<platform::Text>())
            t->text = std::to_string(addSaturated(currentLevel, 1));

    if (SceneObject* holder = levelHolder(CanvasLevelActive)) {
        int index = 0;
        for (int i = 0; i < holder->childCount(); ++i) {
            SceneObject* pip = holder->getChild(i);
            if (!pip || !pip->getComponent<platform::Image>()) continue;
            setPicture(pip, index < currentMiniLevel ? "UI/battle_level_progress_color"
                                                     : "UI/battle_level_progress_bw");
            ++index;
        }
    }
}

void Engine::RefreshAllMedalPrefab() {
    if (!pdb) return;
    BattleHooks* hooks = BattleHooks::shared;
    // One row and one skill button per squad slot; the skill bar is bound even where rows are missing.
    const size_t slots = std::max(arrayMedalPrefab.size(), arrayButtonSkill.size());
    for (size_t i = 0; i < slots; ++i) {
        Medal* medal = i < pdb->ArrayMedal.size() ? &pdb->ArrayMedal[i] : nullptr;
        if (i < arrayMedalPrefab.size())
            if (MedalPrefab* row = arrayMedalPrefab[i].get()) row->ctr(*this, medal);
        platform::Component* button = i < arrayButtonSkill.size() ? arrayButtonSkill[i].get() : nullptr;
        if (auto* skill = dynamic_cast<ButtonSkill*>(button))
            skill->Ctr(*this, medal);
        else if (button && hooks)
            hooks->BindSkillButton(*button, medal);
    }
    RefreshDamageText();
}

void Engine::RefreshButtonTopLeft() {
    if (!pdb) return;
    setActive(ButtonGetMedal, pdb->playerMedalLoot > 0);

    const platform::Color white = platform::Color::white();
    const bool canRebirth = pdb->playerCurrentStage >= 50;
    Misc::SetColor(ButtonRebirth.get(), canRebirth ? white : Tuning::colorButtonDisable);
    if (canRebirth && !pdb->tutorial_rebirth) ShowTutorial("rebirth");
    Misc::SetColor(ButtonReorder.get(), pdb->ArrayMedal.size() > 6 ? white : Tuning::colorButtonDisable);

    bool due = pdb->dailyOfferSavedtime <= 0;
    if (!due) {
        const platform::DateTime saved = platform::Clock::fromFileTimeUtc(pdb->dailyOfferSavedtime);
        const platform::DateTime now = platform::Clock::now();
        due = now.year > saved.year || now.month > saved.month || now.day > saved.day;
    }
    if (!due) {
        setActive(ButtonDailyOffer, false);
        return;
    }
    if (AdsHooks::available()) {
        setActive(ButtonDailyOffer, true);
    } else {
        setActive(ButtonDailyOffer, false);
        // One pending check is enough: repeated calls must not pile up checks every 2 s.
        cancel("RefreshButtonTopLeft");
        schedule("RefreshButtonTopLeft", 2.0f, &Engine::RefreshButtonTopLeft);
    }
}

void Engine::RefreshBottomTab() {
    if (!pdb) return;
    const platform::Color white = platform::Color::white();
    const platform::Color off = Tuning::colorButtonDisable;
    const bool guardian = pdb->playerRebirthToken > 0 || !pdb->ArrayGuardian.empty();
    Misc::SetColor(ButtonTabGuardian.get(), guardian ? white : off);
    if (guardian && !pdb->tutorial_guardian) ShowTutorial("guardian");
    Misc::SetColor(ButtonTabAchievement.get(), pdb->hasUnlockedAchievements ? white : off);
    Misc::SetColor(ButtonTabJob.get(), pdb->hasUnlockedJob ? white : off);
    Misc::SetColor(ButtonTabEquipment.get(), pdb->hasUnlockedEquipments ? white : off);
}

void Engine::RefreshBackground() {
    if (!pdb) return;
    const char* picture = nullptr;
    switch (pdb->playerLocation) {
    case PlayerDatabase::enumLocation::Forest:
        picture = "background/forest";
        break;
    case PlayerDatabase::enumLocation::OldTemple:
        picture = "background/old_temple";
        break;
    case PlayerDatabase::enumLocation::Plain:
        picture = "background/plains";
        break;
    case PlayerDatabase::enumLocation::ColdLand:
        picture = "background/cold_land";
        break;
    case PlayerDatabase::enumLocation::City:
        picture = "background/city";
        break;
    default:
        break;
    }
    for (const auto& piece : ArrayBackground) {
        SceneObject* object = piece.get();
        if (!object) continue;
        auto* renderer = object->getComponent<platform::SpriteRenderer>();
        if (renderer) renderer->sprite = picture ? AssetManager::GetSprite(picture) : nullptr;
    }
}

void Engine::setTabOpen(SceneObject* panel, SceneObject* button, const char* picture, bool open) {
    if (panel) panel->setActive(open);
    setPicture(button, std::string("UI/tab_") + picture + (open ? "_selected" : ""));
}

void Engine::ChangeTab(const std::string& what) {
    if (!pdb) return;
    bool locked = false;
    auto notice = [this, &locked](const std::string& keyword) {
        locked = true;
        if (PopupFeatureLocked* popup = popupFeatureLocked.get()) popup->ShowPopup(keyword);
    };
    auto noticeStage = [this, &locked](int stage) {
        locked = true;
        if (PopupFeatureLocked* popup = popupFeatureLocked.get()) popup->ShowPopup(stage);
    };
    if (what == kTabMedal) {
        pdb->activeTab = what;
        setTabOpen(TabMedal.get(), ButtonTabMedal.get(), "medal", true);
    } else if (what == kTabAchievement) {
        if (pdb->hasUnlockedAchievements) {
            pdb->activeTab = what;
            setTabOpen(TabAchievement.get(), ButtonTabAchievement.get(), "achievement", true);
            RefreshTabAchievement();
        } else {
            notice("AchievementLockedText");
        }
    } else if (what == kTabGuardian) {
        if (pdb->playerRebirthToken > 0 || !pdb->ArrayGuardian.empty()) {
            pdb->activeTab = what;
            setTabOpen(TabGuardian.get(), ButtonTabGuardian.get(), "guardian", true);
            RefreshTabGuardian();
        } else {
            notice("GuardianLockedText");
        }
    } else if (what == kTabEquipment) {
        if (pdb->achievementHighestStage >= Tuning::levelReqEquipmentSlot1) {
            pdb->activeTab = what;
            setTabOpen(TabEquipment.get(), ButtonTabEquipment.get(), "equipment", true);
            RefreshTabEquipment();
            if (!pdb->tutorial_equipment) ShowTutorial("equipment_2");
        } else {
            noticeStage(Tuning::levelReqEquipmentSlot1);
        }
    } else if (what == kTabJob) {
        if (pdb->hasUnlockedJob) {
            pdb->activeTab = what;
            setTabOpen(TabJob.get(), ButtonTabJob.get(), "job", true);
            if (JobManager* jobs = JobManager::sharedJobManager.get()) jobs->RefreshTabJobs();
        } else {
            noticeStage(Tuning::levelReqJob);
        }
    } else if (what == kTabShop) {
        pdb->activeTab = what;
        setTabOpen(TabShop.get(), ButtonTabShop.get(), "shop", true);
        RefreshTabShop();
        debugAdgate += 1;
        if (debugAdgate > 4) {
            if (platform::Text* fps = TextFpsCounter.get()) fps->gameObject()->setActive(true);
            AnalyticsHooks::attribution("achievementHighestStage_100", "Rebirth Counter",
                                        std::to_string(pdb->rebirthCounter));
        }
        cancel("resetDebugAdgate");
        schedule("resetDebugAdgate", 3.0f, &Engine::resetDebugAdgate);
    }
    if (locked) return;

    struct Tab {
        const char* name;
        SceneObject* panel;
        SceneObject* button;
        const char* picture;
    };
    const Tab tabs[] = {
        {kTabMedal, TabMedal.get(), ButtonTabMedal.get(), "medal"},
        {kTabAchievement, TabAchievement.get(), ButtonTabAchievement.get(), "achievement"},
        {kTabGuardian, TabGuardian.get(), ButtonTabGuardian.get(), "guardian"},
        {kTabEquipment, TabEquipment.get(), ButtonTabEquipment.get(), "equipment"},
        {kTabJob, TabJob.get(), ButtonTabJob.get(), "job"},
        {kTabShop, TabShop.get(), ButtonTabShop.get(), "shop"},
    };
    for (const Tab& tab : tabs)
        if (what != tab.name) setTabOpen(tab.panel, tab.button, tab.picture, false);
}

void Engine::RefreshTabAchievement() {
    if (!pdb || pdb->activeTab != kTabAchievement) return;
    if (!hasInitAchievement) {
        hasInitAchievement = true;
        Log::info("init achievement");
        BattleHooks* hooks = BattleHooks::shared;
        for (int type = 0; type < kAchievementTiles; ++type) {
            SceneObject* tile = platform::instantiate("Prefabs/PrefabAchievement", ContentAchievement.get());
            if (!tile) break; // no template: no tiles, as with any missing content
            tile->setLocalScale({1, 1, 1});
            if (hooks) hooks->CtrPrefabAchievement(*tile, *this, type);
        }
    }
    if (BattleHooks* hooks = BattleHooks::shared)
        for (const auto& tile : arrayPrefabAchievement)
            if (platform::Component* t = tile.get()) hooks->RefreshImagePrefabAchievement(*t);
}

void Engine::RefreshTabGuardian() {
    if (!pdb) return;
    setText(TextRebirthToken, pdb->playerRebirthToken.print());
    setText(TextDamageRebirth, text("ATK") + " +" + (pdb->playerRebirthToken * 10).print() + "%");
    setText(TextSummon, text("SUMMON"));

    const double_vintrel cost = pdb->getCostSummonGuardian();
    if (platform::Text* label = TextSummonCost.get()) {
        label->text = cost.print();
        Misc::TextContentWidthFitter(label);
    }

    const bool allOwned = static_cast<int>(pdb->ArrayGuardian.size()) >= Guardian::maxGuardian;
    if (!allOwned) {
        setActive(ButtonSummon, true);
        const bool affordable = pdb->playerRebirthToken >= cost;
        if (SceneObject* button = ButtonSummon.get()) {
            if (auto* image = button->getComponent<platform::Image>())
                image->color = affordable ? platform::Color::white() : Misc::GetColor(118, 118, 118, 1);
            setButtonActive(button, affordable);
        }
        if (platform::Text* label = TextSummon.get()) label->color.a = affordable ? 1.0f : 0.5f;
        setActive(ButtonPhaseTwo, false);
    } else {
        setActive(ButtonSummon, false);
        if (pdb->hasUnlockPhaseTwo) {
            setActive(ButtonPhaseTwo, false);
        } else {
            const bool allMaxed = std::all_of(pdb->ArrayGuardian.begin(), pdb->ArrayGuardian.end(),
                                              [](const Guardian& g) { return g.level >= g.maxLevel; });
            setActive(ButtonPhaseTwo, allMaxed);
            setText(TextPhaseTwo, text("PHASE 2"));
        }
    }

    SceneObject* content = ContentGuardian.get();
    if (!content) return;
    BattleHooks* hooks = BattleHooks::shared;
    for (size_t i = 0; i < pdb->ArrayGuardian.size(); ++i) {
        const int index = static_cast<int>(i);
        SceneObject* icon = index < content->childCount() ? content->getChild(index) : nullptr;
        if (!icon) {
            icon = platform::instantiate("Prefabs/PrefabGuardian", content);
            if (!icon) return;
            icon->setLocalScale({1, 1, 1});
        }
        if (hooks) hooks->CtrPrefabGuardian(*icon, *this, pdb->ArrayGuardian[i]);
    }
}

void Engine::RefreshTabEquipment() {
    if (!pdb || pdb->activeTab != kTabEquipment) return;
    setText(TextEquipment, text("EQUIPMENT"));
    setText(TextCraftNew, text("CRAFT NEW"));
    setText(TextSpeedUp, text("SPEED UP"));

    // The record always holds its five slots; an empty slot is an item without a name.
    static const int kSlotStage[PlayerDatabase::equipmentSlots] = {
        0, Tuning::levelReqEquipmentSlot2, Tuning::levelReqEquipmentSlot3, Tuning::levelReqEquipmentSlot4,
        Tuning::levelReqEquipmentSlot5};
    for (size_t i = 0; i < ArrayPrefabEquipment.size() && i < pdb->arrayEquipment.size(); ++i)
        RefreshPrefabEquipment(&pdb->arrayEquipment[i], ArrayPrefabEquipment[i].get(), kSlotStage[i]);

    const bool crafting = pdb->craftingTimeStart > 0;
    setActive(ButtonStartCrafting, !crafting);
    setActive(HolderProgressCrafting, crafting);
    if (crafting) RefreshTimerCrafting();

    if (SceneObject* costume = ImageCostume.get())
        if (auto* image = costume->getComponent<platform::Image>())
            image->sprite = AssetManager::GetSprite(pdb->getPlayerCostume().SpriteName);
}

void Engine::RefreshPrefabEquipment(Equipment* equip, SceneObject* what, int level) {
    if (!what || !pdb) return;
    SceneObject* weapon = what->findChild("ImageWeapon");
    if (pdb->achievementHighestStage < level) {
        setPicture(what, "UI/equipment_slot_lock");
        if (weapon) weapon->setActive(false);
        return;
    }
    setPicture(what, "UI/equipment_slot_bg");
    if (!equip || equip->nama.empty()) {
        Log::info("equip null");
        if (weapon) weapon->setActive(false);
        Misc::SetColor(what, platform::Color::white());
        return;
    }
    if (weapon) {
        weapon->setActive(true);
        if (auto* image = weapon->getComponent<platform::Image>())
            if (platform::Sprite* sprite = AssetManager::GetSprite(equip->SpriteName)) image->sprite = sprite;
    }
    Misc::SetColor(what, equip->getRarityColor());
}

float Engine::craftingElapsed() const {
    return static_cast<float>(static_cast<long long>(Misc::GetCurrentSeconds()) - pdb->craftingTimeStart);
}

void Engine::RefreshTimerCrafting() {
    if (!pdb || pdb->craftingTimeStart <= 0) return;
    const float elapsed = craftingElapsed();
    const float total = static_cast<float>(pdb->craftingTimeMaximumSeconds);
    const float ratio = elapsed / total;
    SceneObject* progress = ProgressGreen.get();
    if (ratio >= 1.0f) {
        if (progress) {
            progress->setActive(true);
            progress->setLocalScale({1, 1, 1});
        }
        setText(TextDiamondInstant, "0");
        setText(TextTimerCraft, text("CraftingFinished"));
        return;
    }
    const float left = total - elapsed;
    const float h = std::floor(left / 3600.0f);
    const float m = std::floor((left - h * 3600.0f) / 60.0f);
    const float s = std::fmod(left, 60.0f);
    std::string clock = twoDigits(m) + ":" + twoDigits(s);
    if (h >= 1.0f) clock = wholeText(h) + ":" + clock;
    setText(TextTimerCraft, clock);
    setText(TextDiamondInstant, std::to_string(instantCraftCost(left)));
    if (progress) {
        if (ratio >= 0.001f) {
            progress->setActive(true);
            progress->setLocalScale({ratio, 1, 1});
        } else {
            progress->setActive(false);
        }
    }
}

void Engine::RefreshTabShop() {
    if (!pdb || pdb->activeTab != kTabShop) return;
    BattleHooks* hooks = BattleHooks::shared;
    if (!hasInitShop) {
        hasInitShop = true;
        // A row that could not be set up is tried again at the next opening.
        if (hooks && !hooks->CtrPrefabShop()) hasInitShop = false;
    }
    setText(TextAtkMultiplier, text("ShopAtkMultiplier"));
    setText(TextInfoWatchVideo, text("TextWatchVideo"));
    setText(TextInfoWatchVideoATK, text("TextWatchVideoATK"));
    setText(TextInfoWatchVideoGold, text("TextWatchVideoGold"));
    RefreshWatchVideo();
    if (hooks) hooks->ShopItemManagerCtr();
}

void Engine::RefreshWatchVideo() {
    if (!pdb) return;
    refreshVideoCooldown(pdb->shopCooldownWatchVideo, 1800, TextWatchVideo.get(), ButtonWatchDiamond.get(),
                         ButtonWatchDiamondCooldown.get());
    // A boost that has run out is switched off in the record.
    if (refreshVideoCooldown(pdb->ads_double_attack, Tuning::durationATKAds, TextWatchVideoATK.get(),
                             ButtonWatchVideoATK.get(), ButtonWatchVideoATKCooldown.get()))
        pdb->ads_double_attack = 0;
    if (refreshVideoCooldown(pdb->ads_double_gold, Tuning::durationGoldAds, TextWatchVideoGold.get(),
                             ButtonWatchVideoGold.get(), ButtonWatchVideoGoldCooldown.get()))
        pdb->ads_double_gold = 0;
}

bool Engine::refreshVideoCooldown(int cooldown, int maxcooldown, platform::Text* label,
                                  SceneObject* buttonWatch, SceneObject* buttonWatchCooldown) {
    const long long elapsed = static_cast<long long>(Misc::GetCurrentSeconds()) - cooldown;
    if (cooldown != 0 && elapsed <= maxcooldown) {
        if (buttonWatchCooldown) {
            buttonWatchCooldown->setActive(true);
            if (auto* image = buttonWatchCooldown->getComponent<platform::Image>())
                image->fillAmount = 1.0f - static_cast<float>(elapsed) / static_cast<float>(maxcooldown);
        }
        setButtonActive(buttonWatch, false);
        const long long left = maxcooldown - elapsed;
        if (label) {
            if (left > 3600) {
                const long long hours = left / 3600;
                label->text = ">" + std::to_string(hours) + " " + text(hours == 1 ? "Hour" : "Hours");
            } else {
                const long long minutes = left / 60, seconds = left % 60;
                label->text = (left < 600 ? "0" : "") + std::to_string(minutes) + ":" +
                              (seconds <= 9 ? "0" : "") + std::to_string(seconds);
            }
        }
        return false;
    }
    if (buttonWatchCooldown) buttonWatchCooldown->setActive(false);
    if (label) label->text = text("WATCH");
    setButtonActive(buttonWatch, true);
    return true;
}

void Engine::HideAllShopTab() {
    setActive(DiamondTab, false);
    setActive(WatchVideoTab, false);
    setActive(CostumeTab, false);
    setPicture(ButtonDiamondTab.get(), "UI/button_diamond_tab");
    setPicture(ButtonWatchVideosTab.get(), "UI/button_watch_tab");
    setPicture(ButtonCostumeTab.get(), "UI/button_costume_tab");
}

// ---------------------------------------------------------------------------------------------------
// Reached by the game rules
// ---------------------------------------------------------------------------------------------------

void Engine::SaveGame() {
    if (BossManager* root = BossManager::sharedBossManager.get()) root->SaveGame();
}

void Engine::ShowTutorial(const std::string& what) {
    if (PopupTutorial* tutorial = popupTutorial.get()) tutorial->ShowPopup(what);
}

void Engine::ShowAchievementClear(Achievement& what) {
    if (BattleHooks* hooks = BattleHooks::shared) hooks->ShowAchievementClear(what);
}

void Engine::ButtonClick(const std::string& what) {
    // The buttons a tutorial step points at move the tutorial on, even while a popup is open.
    static const char* const kTutorialCommands[] = {"ButtonReorder",     "ButtonRebirth",
                                                    "ButtonTabGuardian", "ButtonTabEquipment",
                                                    "ButtonTabJob",      "ButtonStartCrafting"};
    for (const char* command : kTutorialCommands)
        if (what == command)
            if (PopupTutorial* tutorial = popupTutorial.get()) tutorial->ButtonClick(what);
    if (TherePopup || !pdb) return;
    if (what.find("ButtonSkill") != std::string::npos) return;
    if (what.find("ButtonTab") != std::string::npos) {
        ChangeTab(what);
        SoundManager::playAudio("sfxClick_2");
        return;
    }

    BattleHooks* hooks = BattleHooks::shared;
    auto click = [](const char* sound = "sfxClick") { SoundManager::playAudio(sound); };
    if (what == "ButtonFightBoss") {
        pdb->setAutoProgress(true);
        setButtonActive(ButtonFightBoss.get(), false);
        schedule("HideButtonFightBoss", 0.5f, &Engine::HideButtonFightBoss);
        click();
    } else if (what == "ButtonGetMedal") {
        if (PopupGetMedal* popup = popupGetMedal.get()) popup->ShowPopup();
        click();
    } else if (what == "ButtonRunBoss") {
        Log::info("RUN!!");
        // Only a boss that is being fought can be left; one still running in is not stopped.
        if (parallaxSpeed <= 0.0f) bossCountdown = 0.01f;
        click("sfxMiss");
    } else if (what == "ButtonRebirth") {
        if (pdb->playerCurrentStage >= 50) {
            if (hooks) hooks->ShowPopupRebirth();
        } else if (PopupFeatureLocked* locked = popupFeatureLocked.get()) {
            locked->ShowPopup(50);
        }
        click();
    } else if (what == "ButtonReorder") {
        if (pdb->ArrayMedal.size() > 6) {
            if (hooks) hooks->ShowPopupReorder();
        } else if (PopupFeatureLocked* locked = popupFeatureLocked.get()) {
            locked->ShowPopup("ReorderLockedText");
        }
        click();
    } else if (what == "ButtonSummon") {
        if (hooks) hooks->ShowPopupSummon();
        click();
    } else if (what == "ButtonPhaseTwo" && !pdb->hasUnlockPhaseTwo) {
        unlockPhaseTwo();
    } else if (what == "ButtonOption") {
        if (PopupOption* option = popupOption.get()) option->ShowPopup(this);
        click();
    } else if (what == "ButtonStats") {
        if (hooks) hooks->ShowPopupVessaStats();
        click();
    } else if (what == "ButtonDiamondTab" || what == "ButtonWatchVideosTab" || what == "ButtonCostumeTab") {
        openShopSubTab(what);
        click();
    } else if (what == "ButtonWatchDiamond") {
        watchVideo("DiamondAds", ButtonWatchDiamond.get());
    } else if (what == "ButtonWatchAtkAds") {
        watchVideo("ATKAds", ButtonWatchVideoATK.get());
    } else if (what == "ButtonWatchGoldAds") {
        watchVideo("GoldAds", ButtonWatchVideoGold.get());
    } else if (const int slot = equipmentSlotOf(what); slot >= 0) {
        // The slot's sound plays also when the slot is still locked.
        static const int kSlotStage[] = {0, Tuning::levelReqEquipmentSlot2, Tuning::levelReqEquipmentSlot3,
                                         Tuning::levelReqEquipmentSlot4, Tuning::levelReqEquipmentSlot5};
        ShowEquipment(slot, kSlotStage[slot]);
        click("sfxClick_2");
    } else if (what == "CostumeSlot") {
        if (hooks) hooks->ShowPopupCostumeInventory();
        click("sfxClick_2");
    } else if (what == "ButtonStartCrafting") {
        if (hooks) hooks->ShowPopupCraftingChoice();
        click();
    } else if (what == "ProgressGreen") {
        if (pdb->craftingTimeStart > 0 &&
            craftingElapsed() / static_cast<float>(pdb->craftingTimeMaximumSeconds) >= 1.0f)
            CompleteCrafting();
    } else if (what == "ButtonInstantCraft") {
        instantCraft();
    }
}

void Engine::openShopSubTab(const std::string& what) {
    struct SubTab {
        const char* button;
        SceneObject* buttonObject;
        SceneObject* panel;
        const char* picture;
    };
    const SubTab tabs[] = {
        {"ButtonDiamondTab", ButtonDiamondTab.get(), DiamondTab.get(), "UI/button_diamond_tab"},
        {"ButtonWatchVideosTab", ButtonWatchVideosTab.get(), WatchVideoTab.get(), "UI/button_watch_tab"},
        {"ButtonCostumeTab", ButtonCostumeTab.get(), CostumeTab.get(), "UI/button_costume_tab"},
    };
    for (const SubTab& tab : tabs) {
        const bool open = what == tab.button;
        if (tab.panel) tab.panel->setActive(open);
        setPicture(tab.buttonObject, std::string(tab.picture) + (open ? "_selected" : ""));
    }
    if (BattleHooks* hooks = BattleHooks::shared) hooks->HideTabShopItem();
}

void Engine::unlockPhaseTwo() {
    using Type = Guardian::EnumGuardianType;
    static const Type kRaised[] = {Type::Bhaal,    Type::Plutus,  Type::Greedalor, Type::Ares,
                                   Type::Cupid,    Type::Artemis, Type::Atlas,     Type::Goldia,
                                   Type::Valkyrie, Type::Grecow,  Type::Luna};
    pdb->hasUnlockPhaseTwo = true;
    for (Guardian& guardian : pdb->ArrayGuardian)
        if (std::find(std::begin(kRaised), std::end(kRaised), guardian.guardianType) != std::end(kRaised))
            guardian.maxLevel = 999;
    ParticleManager::Create("ParticlePhaseTwo", 0.0f, -1.7f);
    schedule("showPopupGuardian", 1.0f, &Engine::showPopupGuardian);
    SoundManager::playAudio("sfxClick");
    AnalyticsHooks::event("HasUnlockPhaseTwoGuardian");
    RefreshTabGuardian();
}

void Engine::showPopupGuardian() {
    if (PopupInfoText* popup = popupInfoText.get()) popup->ShowPopup("PHASE 2", "PHASE 2 DESC");
}

void Engine::watchVideo(const std::string& tag, SceneObject* button) {
    if (AdsHooks::available()) {
        AdsHooks::show(tag);
        return;
    }
    if (NumberManager* numbers = numberManager.get())
        numbers->ShowFloatingText(text("NoAds"), 0.0f, button ? button->worldPosition().y : 0.0f);
}

void Engine::ShowEquipment(int indexEquipment, int levelRequirement) {
    if (!pdb) return;
    if (pdb->achievementHighestStage < levelRequirement) {
        if (PopupFeatureLocked* locked = popupFeatureLocked.get()) locked->ShowPopup(levelRequirement);
        return;
    }
    if (indexEquipment < 0 || indexEquipment >= static_cast<int>(pdb->arrayEquipment.size())) return;
    equipmentChangeIndex = indexEquipment;
    if (BattleHooks* hooks = BattleHooks::shared)
        hooks->ShowPopupEquipmentInfo(pdb->arrayEquipment[static_cast<size_t>(indexEquipment)]);
}

void Engine::instantCraft() {
    // No crafting running means nothing to finish: without this a press would hand out a free item.
    if (pdb->craftingTimeStart <= 0) return;
    const float left = static_cast<float>(pdb->craftingTimeMaximumSeconds) - craftingElapsed();
    const int cost = instantCraftCost(left);
    if (pdb->playerDiamond < cost) {
        if (NumberManager* numbers = numberManager.get()) {
            const Vec3 at = TextDiamondInstant ? TextDiamondInstant->gameObject()->worldPosition() : Vec3{};
            numbers->ShowFloatingText("Not enough diamonds", at.x, at.y);
        }
        return;
    }
    AddDiamond(-cost);
    CompleteCrafting();
}

void Engine::CompleteCrafting() {
    if (!pdb) return;
    pdb->craftingTimeStart = 0;
    Equipment item;
    item.ctr(this, pdb->craftingHour);
    pdb->achievementEquipmentCrafted = addSaturated(pdb->achievementEquipmentCrafted, 1);
    pdb->arrayInventoryEquipment.push_back(item);
    if (BattleHooks* hooks = BattleHooks::shared)
        hooks->ShowPopupCraftingComplete(pdb->arrayInventoryEquipment.back());
    RefreshTabEquipment();
    SoundManager::playAudio("sfxCraftComplete");
    JobHooks::increment(Job::enumJobName::EquipmentCraft, 1);
    pdb->TryClearAchievement(Achievement::enumNumberUsed::achievementCraftEquipment,
                             double_vintrel(pdb->achievementEquipmentCrafted), this);
    GameServicesHooks::increment("achievement_i_am_a_blacksmith");
    SaveGame();
}
