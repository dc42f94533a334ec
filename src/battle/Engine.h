#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/double_vintrel.h"
#include "data/hooks/EngineHooks.h"
#include "data/Skill.h"
#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Ref.h"

class BossManager;
class EnemyPrefab;
class Equipment;
class GenericButtonBehaviour;
class HeroPrefab;
class Medal;
class MedalPrefab;
class NumberManager;
class PopupAchievement;
class PopupAchievementClear;
class PopupCostumeInventory;
class PopupCraftingChoice;
class PopupCraftingComplete;
class PopupEquipmentInfo;
class PopupEquipmentInventory;
class PopupFeatureLocked;
class PopupGetMedal;
class PopupGetDiamond;
class PopupHalloween;
class PopupInfoText;
class PopupMedalInfo;
class PopupOfflineIncome;
class PopupOption;
class PopupRerollEquipment;
class PopupRebirth;
class PopupReorder;
class PopupSummon;
class PopupGuardian;
class PopupVessaStats;
class PopupTutorial;
class PrefabAchievement;
class PrefabJob;
class PrefabShop;
class ShopItemManager;
namespace platform {
class SceneObject;
class Text;
} // namespace platform

// The controller of the game scene: holds the references to everything on screen, takes the record
// from the root, starts the scene in two phases and drives the battle frame by frame (scrolling, the
// fight, bosses, running skills), pays rewards and draws the battle HUD.
//
// Contents, and where each part is built:
//   fields   links | battle field | monster and boss HUD | top HUD | rows and lists | bottom tabs
//            (guardian, equipment, shop) | popups | battle state | running skill effects
//   methods  start-up and frame step      battle/Engine.cpp
//            the fight and its rewards    battle/EngineFight.cpp
//            offline replay               battle/EngineOffline.cpp
//            HUD and tabs                 controller/EngineHud.cpp
//            equipment and shop tabs      controller/EngineShop.cpp
//            commands (ButtonClick)       controller/EngineCommands.cpp
// The battle/ files reach the screens only through methods defined in controller/, which alone include
// ui/. The builders in content/gamescene/ fill the references.
class Engine : public platform::Component, public EngineHooks {
  public:
    template <class T> using Ref = platform::Ref<T>;
    using Obj = Ref<platform::SceneObject>;
    using TextRef = Ref<platform::Text>;

    // ---- Links ----
    Ref<BossManager> bossManager;
    Ref<platform::Component> servicesManager;
    Ref<ShopItemManager> shopItemManager;
    Ref<NumberManager> numberManager;
    Ref<HeroPrefab> Hero;

    // ---- Battle field ----
    std::vector<Obj> ArrayBackground;
    std::vector<Ref<EnemyPrefab>> ArrayEnemy;
    Obj ParticleDash;
    Obj HolderSkill;

    // ---- Monster and boss HUD ----
    TextRef TextMonsterName, TextMonsterHP;
    Obj BarHP, BarHPWhite;
    Obj ClockIcon;
    TextRef ClockText;
    Obj BossBarBg, BossBarWhite;
    Obj ButtonFightBoss;
    TextRef TextFightBoss;
    Obj ButtonRunBoss;

    // ---- Top HUD ----
    TextRef TextStage, TextGold, TextDiamond, TextFpsCounter;
    TextRef TextLevel_1, TextLevel_2, TextLevel_3;
    Obj HolderLevelProgress_1, HolderLevelProgress_2, HolderLevelProgress_3;
    Obj HolderButtonLeftTop, ButtonGetMedal, ButtonDailyOffer, ButtonRebirth, ButtonReorder, ButtonOption,
        ButtonStats;

    // ---- Rows and lists ----
    std::vector<Ref<GenericButtonBehaviour>> arrayButtons; // command buttons without another receiver
    std::vector<Ref<MedalPrefab>> arrayMedalPrefab;        // one row per squad slot
    std::vector<Ref<platform::Component>> arrayButtonSkill;
    std::vector<Ref<PrefabAchievement>> arrayPrefabAchievement;
    std::vector<Obj> ArrayPrefabEquipment;
    std::vector<Ref<PrefabJob>> ArrayPrefabJob; // rows 0-2 of the job tab show jobs 0-2

    // ---- Bottom tabs ----
    Obj ButtonTabMedal, ButtonTabAchievement, ButtonTabGuardian, ButtonTabEquipment, ButtonTabJob,
        ButtonTabShop;
    Obj TabMedal, TabAchievement, ContentAchievement, TabGuardian, TabEquipment, TabJob, TabShop;
    // Guardian tab.
    TextRef TextRebirthToken, TextDamageRebirth, TextSummon, TextSummonCost, TextPhaseTwo;
    Obj ContentGuardian, ButtonSummon, ButtonPhaseTwo;
    // Equipment tab: the five slot buttons are ArrayPrefabEquipment.
    TextRef TextEquipment, TextCraftNew, TextSpeedUp, TextTimerCraft, TextDiamondInstant;
    Obj ButtonStartCrafting, ImageCostume, HolderProgressCrafting, ProgressGreen;
    // Shop tab: three sub-panels and the three video offers.
    Obj ButtonDiamondTab, ButtonWatchVideosTab, ButtonCostumeTab;
    Obj DiamondTab, WatchVideoTab, CostumeTab;
    Obj ButtonWatchDiamond, ButtonWatchDiamondCooldown, ButtonWatchVideoATK, ButtonWatchVideoATKCooldown,
        ButtonWatchVideoGold, ButtonWatchVideoGoldCooldown;
    std::vector<Ref<PrefabShop>> arrayPrefabShop; // the diamond shop's rows, hidden ones too
    Ref<PrefabShop> TempPrefabShop;               // the row whose notice is open
    TextRef TextInfoWatchVideo, TextWatchVideo, TextInfoWatchVideoATK, TextWatchVideoATK,
        TextInfoWatchVideoGold, TextWatchVideoGold, TextAtkMultiplier;

    // ---- Popups ----
    Obj BlackScreenPopup;
    Obj popupLoading;
    Ref<PopupGetMedal> popupGetMedal;
    Ref<PopupMedalInfo> popupMedalInfo;
    Ref<PopupTutorial> popupTutorial;
    Ref<PopupGetDiamond> popupGetDiamond;
    Ref<PopupFeatureLocked> popupFeatureLocked;
    Ref<PopupInfoText> popupInfoText;
    Ref<PopupOption> popupOption;
    Ref<PopupOfflineIncome> popupOfflineIncome;
    Ref<PopupHalloween> popupHalloween;
    Ref<PopupEquipmentInfo> popupEquipmentInfo;
    Ref<PopupEquipmentInventory> popupEquipmentInventory;
    Ref<PopupRerollEquipment> popupRerollEquipment;
    Ref<PopupCraftingChoice> popupCraftingChoice;
    // Also presents the items bought in the shops or won in the events.
    Ref<PopupCraftingComplete> popupCraftingComplete;
    Ref<PopupCostumeInventory> popupInventoryCostume;
    Ref<PopupAchievement> popupAchievement;
    Ref<PopupAchievementClear> popupAchievementClear;
    Ref<PopupReorder> popupReorder;
    Ref<PopupRebirth> popupRebirth;
    Ref<PopupVessaStats> popupVessaStats;
    Ref<PopupGuardian> popupGuardian;
    Ref<PopupSummon> popupSummon;

    // ---- Battle state ----
    Ref<EnemyPrefab> selectedEnemyPrefab;
    bool TherePopup = false;
    bool IsPlaying = true;
    float parallaxSpeed = 0.0f;
    bool IsDashing = false;
    float attackCooldown = 0.0f;
    float bossCountdown = 0.0f;
    float bossMaxCountdown = 0.0f;
    float GameSpeed = 1.0f;
    float countdownBack = 0.0f; // time left for a second back key to quit
    float timerCounter = 0.0f;  // play time towards the next counted minute
    int CanvasLevelActive = 1;
    int currentLevel = -1;
    int currentMiniLevel = -1;
    int equipmentChangeIndex = 0;

    // ---- Running skill effects (the attack-speed, critical and chaos ones are in EngineHooks) ----
    float skillHeavyHit = 0.0f;
    float skillAutomatron = 0.0f;
    float skillEasterEggDuration = 0.0f;
    float skillEasterEggNumber = 0.0f;
    float skillGallopDuration = 0.0f;
    float skillGallopNumber = 0.0f;
    int skillBigPunchCount = 0;
    float skillBigPunchNumber = 0.0f;
    float skillMidasTouch = 0.0f;
    float skillRoarDuration = 0.0f;
    float skillFullMoonDuration = 0.0f;
    float skillPowersurgeDuration = 0.0f;
    float skillBite = 0.0f;
    float skillStomp = 0.0f;
    float skillStealGoldDuration = 0.0f;
    float skillStealGoldNumber = 0.0f;
    bool skillChestCaller = false;
    float skillCheatDay = 0.0f;
    float skillDoubleSalary = 0.0f;
    float skillEnhancedWeaponsDuration = 0.0f;
    // The last active skill used, for Mimicry: named by its medal and skill slot, so that Mimicry reads
    // the skill as it is now (a level learned since counts); none at start.
    struct UsedSkill {
        std::string medal;
        int slot = 0;
    };
    std::optional<UsedSkill> previousSkill;

    // ---- Lifecycle ----
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onPause(bool pauseStatus) override;

    // Second phase of start-up.
    void TimerStart();
    void TimerChangeTab();
    void TimerServicesBanner();
    void resetDebugAdgate();

    void SetIsPlaying(bool what, const std::string& source);
    bool GetIsPlaying() const { return IsPlaying; }
    // Moves a level-progress object 960 to the right once it has slid below x -200.
    void TemplateProgressParallax(platform::SceneObject* obj);

    // ---- The fight and its rewards ----
    void SpawnNewEnemy();
    void StartBattle();
    void CallHeroAttack();
    void DamageEnemy();
    void DamageEnemy(bool canTriggerSecondHand);
    void RefreshBarHP();
    void ToggleBossUI(bool showit);
    void ShowButtonFightBoss(const std::string& what);
    void HideButtonFightBoss();
    void ContinueGameAfterBossFail(bool canSpawnEnemy);
    void AddGold(double_vintrel numb, platform::Vec3 postNumber);
    void AddGold(double_vintrel numb);
    void AddDiamond(int32_t what) override;
    void AddMedal(const Medal& what);
    void MedalCheckAchievement();
    void AddLootMedal();
    void AddLootMedalPigEvent();
    void RefreshDamageText();

    // ---- Offline income ----
    void countingOffline();

    // ---- HUD and tabs ----
    void RefreshGold();
    void RefreshDiamond();
    void RefreshLevelProgress(bool canMoveProgress);
    void RefreshAllMedalPrefab();
    void RefreshButtonTopLeft();
    void RefreshBottomTab() override;
    void RefreshBackground() override;
    void ChangeTab(const std::string& what);
    // Words again every text of the HUD, the medal rows, the open tab and the open options after a
    // language change, so that a switch applies everywhere at once.
    void RewordScreens();
    void RefreshTabAchievement() override;
    void RefreshTabGuardian();

    // ---- Equipment and shop tabs ----
    void RefreshTabEquipment() override;
    // One slot button: its item (none or an empty item for an empty slot) and its stage requirement.
    void RefreshPrefabEquipment(Equipment* equip, platform::SceneObject* what, int level);
    void RefreshTimerCrafting();
    void RefreshTabShop();
    void RefreshWatchVideo();
    // One video offer from its time stamp and length in seconds; true when it can be watched.
    bool refreshVideoCooldown(int cooldown, int maxcooldown, platform::Text* text,
                              platform::SceneObject* buttonWatch, platform::SceneObject* buttonWatchCooldown);
    void HideAllShopTab();
    // Hides the item shop's panel and resets its tab button.
    void HideTabShopItem();

    // ---- Commands ----
    void ShowEquipment(int indexEquipment, int levelRequirement);
    void CompleteCrafting();
    void showPopupGuardian();

    // ---- Reached by the game rules through EngineHooks ----
    void SaveGame() override;
    void ShowTutorial(const std::string& what) override;
    void ShowAchievementClear(Achievement& what) override;
    void ButtonClick(const std::string& what) override;

    // ---- The screens the skill buttons reach, in the controller's screen files ----
    void tutorialButtonClick(const std::string& what);
    void showInfoPopup(const std::string& picture, const std::string& title, const std::string& key);
    void refreshJobTab();
    // The medal row of squad slot `slot`, or none.
    platform::Component* medalRow(size_t slot) const;

  private:
    // ---- Private battle state ----
    platform::Vec2 enemyPosition{0.0f, 0.0f};
    float loopCounter = 0.0f;
    float updateCnt = 0.0f;
    float timerBackupEnemySpawn = 0.0f;
    bool enableGamePausedSaveTime = false;
    bool buttonFightBossVisible = false;
    bool hasInitAchievement = false;
    bool hasInitShop = false;
    int debugAdgate = 0;
    int wordedAt = 0; // the language change count the screens were last worded at
    float skillFastCheckCounter = 0.0f;

    // ---- Private steps ----
    bool enableStepReady() const { return pdb != nullptr; }
    void enableStep();
    // Makes the pictures and the music the first seconds and the later stages need.
    void prepareAssets();
    void killSelectedEnemy(EnemyPrefab& enemy);
    void reactToHit(EnemyPrefab& enemy);
    void dropMedalFlight(platform::SceneObject* target, bool eventPig, platform::Vec3 from);
    void developerKeys();
    // The screens the battle half reaches, in the controller's screen files.
    void startSideJobs();
    void pressMedalRowsAutomatically();
    void showOfflineIncome(int minutes, const double_vintrel& gold, const std::string& lines);

    // The seasonal events that exist in the scene: a dash started or ended; a boss of every fifth stage
    // gives the event medal; a boss drops a decoration (true when one dropped).
    void dashChangedForEvents(bool dashing);
    bool eventPigMedalRoll();
    bool eventBossDrop(bool canPlaySFX);
    void skillTimers(float dt);
    void runPhase(float dt);
    void fightPhase(float dt);
    void setTabOpen(platform::SceneObject* panel, platform::SceneObject* button, const char* picture,
                    bool open);
    void openShopSubTab(const std::string& what);
    void unlockPhaseTwo();
    void instantCraft();
    void watchVideo(const std::string& tag, platform::SceneObject* button);
    // Seconds since the crafting started; a clock moved back before the start restarts the wait from now.
    float craftingElapsed();
    // Progress of the running crafting in [0, 1]; a length of 0 or less (a damaged save) is finished.
    float craftingRatio();
    platform::SceneObject* levelLabel(int index) const;
    platform::SceneObject* levelHolder(int index) const;
};
