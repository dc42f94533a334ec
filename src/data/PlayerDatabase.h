#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/double_vintrel.h"
#include "data/Achievement.h"
#include "data/Costume.h"
#include "data/hooks/EngineHooks.h"
#include "data/Equipment.h"
#include "data/Guardian.h"
#include "data/ItemMedal.h"
#include "data/Job.h"
#include "data/Medal.h"
#include "data/NoneMarks.h"
#include "data/ObjectSaved.h"

// The whole saved state of one player. One record exists per run; the root object owns it and every
// part of the game changes it in place. The public fields are saved, by name and in declaration order,
// by SaveLoad: keep that order when adding to them.
class PlayerDatabase {
  public:
    enum class enumLocation : int {
        Forest = 0,
        OldTemple = 1,
        Plain = 2,
        ColdLand = 3,
        City = 4,
        EndLocation = 5, // never set
    };

    static constexpr int equipmentSlots = 5;
    static constexpr int halloweenVariableCount = 20;

    std::vector<ObjectSaved> ArrayObjectSaved; // keyed counters, in order of creation
    std::vector<Medal> ArrayMedal;             // owned medals; the first six present ones are the squad
    std::vector<Guardian> ArrayGuardian;       // summoned guardians, at most one per kind
    std::vector<Achievement> ArrayAchievement; // the 93 achievements
    std::vector<Costume> ArrayCostume;         // owned costumes
    std::vector<Job> ArrayJob;                 // the side jobs on offer
    std::vector<ItemMedal> ArrayItemMedal;     // medal item stacks, at most one per kind
    std::vector<ItemMedal> ArrayShopItem;      // the item shop's current offers
    int playerCurrentStage = 1;
    int playerCurrentMiniStage = 1; // 1 to 10; 10 is the boss
    double_vintrel playerGold = double_vintrel(5.0);
    int playerDiamond = 0;
    int playerMedalLoot = 0; // unopened medal boxes
    double_vintrel playerRebirthToken;
    double_vintrel enemyHP = double_vintrel(10.0);
    int last_played_time = 0; // game-clock minute of the last save or pause
    int event_watch_ads_cooldown = 0;
    int ads_double_attack = 0; // game-clock second the double-attack boost started; 0 = off
    int ads_double_gold = 0;   // game-clock second the double-gold boost started; 0 = off
    Costume playerCostume;     // the costume worn; an empty nama means none
    std::vector<std::string> arrayStringMedalTeam; // saved teams: "locked", "open" or medal names
    bool hasUnlockPhaseTwo = false;
    int lastActiveTab = 0;
    bool autoProgress = true;
    bool optionMusic = true;
    bool optionSFX = true;
    bool optionParticle = true;
    bool optionShowNumber = true;
    bool optionSaveOnline = false;
    bool optionOfflineMode = false;
    int optionMedalLevelup = 0; // 0 one level, 1 five levels, 2 as many as affordable
    bool hasUnlockedAchievements = false;
    bool hasUnlockedEquipments = false;
    bool hasUnlockedJob = false;
    bool hasRateApps = false;
    bool shopAtkMultiplier = false;
    bool shopGoldMultiplier = false;
    bool shopRebornMultiplier = false;
    bool shopCostumeBeater = false;
    bool shopCostumeLastGirls = false;
    bool shopCostumeYamabuki = false;
    bool shopCostumePinkySoldier = false;
    bool shopCostumeRedCell = false;
    bool shopCostumeSmallNinja = false;
    int shopCooldownWatchVideo = 0;     // game-clock second
    int cooldownRefreshJob = 0;         // game-clock minute
    int cooldownRefreshJobWatchAds = 0; // game-clock minute
    int cooldownRefreshShopItem = 0;    // game-clock minute
    bool tutorial_first_cleared = false;
    bool tutorial_use_skill = false;
    bool tutorial_upgrade = false;
    bool tutorial_loseboss = false;
    bool tutorial_7medals = false;
    bool tutorial_rebirth = false;
    bool tutorial_guardian = false;
    bool tutorial_equipment = false;
    bool tutorial_job = false;
    bool tutorial_refine_stone = false;
    int64_t dailyOfferSavedtime = 0; // file time (100 ns ticks since 1601) of the last daily offer; 0 = never
    std::array<Equipment, equipmentSlots> arrayEquipment; // worn items; an empty nama is an empty slot
    std::vector<Equipment> arrayInventoryEquipment;       // items and refine stones not worn
    int craftingTimeStart = 0;                            // game-clock second; 0 or less = not crafting
    int craftingTimeMaximumSeconds = 0;
    int craftingHour = 0; // 1, 4 or 8
    int pityTimerEpic = 0;
    std::array<int, halloweenVariableCount> HalloweenVariables{};
    bool HalloweenIsSet = false;
    std::string ChristmasVariables;
    int achievementHighestStage = 1;
    int achievementBeatEnemies = 0;
    int achievementBeatBosses = 0;
    int achievementMedalLevelUP = 0;
    int achievementUseSkills = 0;
    int achievementHaveMedal = 1;
    double_vintrel achievementCollectGold;
    int achievementEquipmentCrafted = 0;
    int achievementJobFinish = 0;
    int achievementCriticalDone = 0;
    int rebirthCounter = 0;
    double_vintrel highestAttack;
    enumLocation playerLocation = enumLocation::Forest;
    float skillRoarNumber = 0.0f;            // running Roar value, 0 when not running
    float skillFullMoonNumber = 0.0f;        // running Full Moon value
    float skillEnhancedWeaponsNumber = 0.0f; // running Enhanced Weapons value
    float skillPowersurgeNumber = 0.0f;      // running Powersurge value

  private:
    friend class CloudSaveManager; // the cloud snapshot keeps every field
    // Caches of the squad attack and the equipment attack; never saved.
    bool storeAttackNumber = false;
    double_vintrel tempAttack;
    bool storeEquipmentNumber = false;
    float tempEquipmentAttack = 0.0f;

  public:
    std::string activeTab; // object name of the open tab button; "" = none
    bool canReorderInventoryEquipment = false;
    int quickRebirthTicket = 0;
    NoneMarks noneMarks; // where the cloud copy held none (see NoneMarks)

    // ---- Set-up, fix-ups and list operations (PlayerDatabase.cpp) ----

    // New-game set-up: creation values again and the 93 achievements.
    void ctr();
    // After-load fix-ups; also run on a new record.
    void ResetTemporaryVariables();

    // The first counter with this key, or nullptr.
    ObjectSaved* GetSaveObject(const std::string& index);
    // That counter's value; 0 when there is none.
    int GetIntSaveObject(const std::string& index);
    // Adds to the counter, creating it when missing.
    void AddSaveObject(const std::string& index, int what);
    // Sets the counter, creating it when missing.
    void SetSaveObject(const std::string& index, int what);

    // The first achievement of that kind, or nullptr (logged as an error).
    Achievement* getAchievement(Achievement::enumAchievement what);
    // The first present medal with that name, or nullptr.
    Medal* getMedalByName(const std::string& what);
    // The worn costume; wears a new Pink Vessa when none is worn.
    Costume& getPlayerCostume();

    // true is always taken; false only from mini-stage 9 on.
    void setAutoProgress(bool what);
    bool getAutoProgress() const { return autoProgress; }

    // Appends new refine stones to the inventory and marks it for sorting.
    void AddRefineStone(int quantity);
    void AddItemMedal(ItemMedal::enumItemMedalType whatItem, int quantity);
    // Subtracts from every stack of that kind; stacks are kept, with no floor.
    void ReduceItemMedal(ItemMedal::enumItemMedalType whatItem, int quantity);
    // Sorts refine stones to the front of the inventory when it is marked for sorting.
    void ReorderEquipment();

    // ---- Derived stats, progression and loot (PlayerDatabaseRules.cpp) ----
    // Worked out anew on every call from the medals, guardians and worn items, except the two
    // cached attack values. `engine` may be null where a caller works without the controller: the
    // running skills then add nothing.

    // Clears both attack caches; every change that can alter attack calls it.
    void CalculateNewAttack();
    // Squad damage per hit, doubled while the attack ad boost runs.
    double_vintrel getPlayerDamage();
    bool GetIsAttackAdsActive();
    bool GetIsGoldAdsActive();
    // Attack bonus of the worn items in per cent, with the sharp-weapon set bonus.
    float getAttackEquipment();
    // Attack-speed factor, 1 = base; uses one Rapid Attack charge while any is left, unless
    // `spendCharge` is false (a screen that only shows the figure).
    float getPercentageAttackSpeed(EngineHooks* engine, bool spendCharge = true);
    // Seconds between two attacks, at least 0.08; `spendCharge` as above.
    float getPlayerAttackSpeed(EngineHooks* engine, bool spendCharge = true);
    // Per mille, at most 900.
    int getPlayerCriticalChance(EngineHooks* engine);
    float getPlayerCriticalDamage(EngineHooks* engine);
    // Per mille, at most 500.
    int getPlayerChaosChance(EngineHooks* engine);
    float getPlayerChaosDamage(EngineHooks* engine);
    // Extra damage fractions against bosses and against other monsters.
    float getBossKiller() const;
    float getMonsterKiller() const;
    float getMonsterGoldPlus() const;
    // Per ten thousand.
    int getTreasureChestChance() const;
    float getTreasureChestGoldPlus() const;
    // Per ten thousand.
    int getFortunaChance() const;
    float getOfflineGoldBonus() const;
    // Per cent: boss medal boxes drop only at the highest stage reached.
    int getChanceDropMedal() const;
    // Boss countdown in seconds.
    int getBossTimer() const;
    // Base hit points of the current stage's monsters; also stored in `enemyHP`.
    double_vintrel CalculateEnemyHP();
    // Hit points of the current monster (the boss at mini-stage 10).
    double_vintrel getEnemyHP();
    // Rebirth tokens for the next guardian summon.
    double_vintrel getCostSummonGuardian() const;
    // Sum of the skill of that kind over the squad (the first six entries).
    float getSkillNumberAccumulative(Skill::SkillType whatSkill) const;
    // Value of the owned guardian of that kind (the last one when there are several); 0 when none.
    float getGuardianNumberAccumulative(Guardian::EnumGuardianType whatGuardian) const;
    // Sum of one stat over the worn items, with the pocket and blunt set bonuses.
    float getEquipmentStats(Equipment::enumStatsSkill what) const;
    // Next mini-stage; past the boss the next stage, with its location and unlocks.
    void ProgressMiniStage(EngineHooks* engine);
    // Clears, in list order, every achievement of that counter whose goal `number` reaches; true
    // when one cleared.
    bool TryClearAchievement(Achievement::enumNumberUsed whatNumberUsed, double_vintrel number,
                             EngineHooks* engine);
    // A new medal rolled for a medal box.
    Medal GetRandomMedalLoot();

    // ---- End of derived stats ----
};
