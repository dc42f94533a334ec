#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/NoneMarks.h"
#include "platform/Color.h"

class PlayerDatabase;
class EngineHooks;

// One weapon the heroine can wear, or one refine stone. An item whose `nama` is empty stands for no
// item (an empty slot).
class Equipment {
  public:
    enum enumEquipmentRarity : int32_t {
        Common = 0,
        Uncommon = 1,
        Rare = 2,
        Epic = 3,
        Legendary = 4,
    };
    static constexpr int32_t RarityCount = 5;

    // Prefix and suffix are scoped: both have a `None`.
    enum class enumEquipmentPrefix : int32_t {
        None = 0,
        Burning = 1,
        Sonic = 2,
        Richie = 3,
        Gaia = 4,
        Battle = 5,
        AFK = 6,
        Support = 7,
        Lucky = 8,
        Powerful = 9,
        Deadly = 10,
        Taboo = 11,
        Lazy = 12,
        Mystic = 13,
        Unreal = 14,
        Heavy = 15,
        Sharp = 16,
        Awkward = 17,
        LastPrefix = 18, // never given
    };

    enum class enumEquipmentSuffix : int32_t {
        None = 0,
        Greed = 1,
        Souls = 2,
        Luck = 3,
        Discovery = 4,
        Harmony = 5,
        Willpower = 6,
        Pain = 7,
        Ignorance = 8,
        Amazon = 9,
        Honour = 10,
        Haste = 11,
        Success = 12,
        Heat = 13,
        LastSuffix = 14, // never given
    };

    enum enumStatsSkill : int32_t {
        GoldDrop = 0,
        RebirthPoint = 1,
        FortunaChance = 2,
        TreasureChestSpawn = 3,
        TreasureChestGold = 4,
        CriticalChance = 5,
        CriticalDamage = 6,
        ChaosChance = 7,
        ChaosDamage = 8,
        BossTimer = 9,
        DamageNonBoss = 10,
        DamageBoss = 11,
        AttackSpeed = 12,
        GoldOffline = 13,
        CraftingTime = 14,
    };

    enum enumWeaponSet : int32_t {
        setNone = 0,
        setLocked = 1,
        setSharpWeapon = 2,
        setBluntWeapon = 3,
        setPocketWeapon = 4,
    };

    // Saved members, in the order of the save file.
    int32_t level = 0;
    float exp = 0.0f;
    float maxExp = 100.0f;
    std::string nama;
    std::string SpriteName;
    bool isRefineStone = false;
    enumEquipmentRarity equipRarity = Common;
    enumEquipmentPrefix equipPrefix = enumEquipmentPrefix::None;
    enumEquipmentSuffix equipSuffix = enumEquipmentSuffix::None;
    NoneMarks noneMarks; // where the cloud copy held none (see NoneMarks)

    // Never saved: the materials picked in the refine preview, in the order picked. Each keeps the
    // inventory entry it was picked from, because a material is removed by identity (two equal
    // items at different places give different previews), and a copy that the preview reads, so
    // the preview never follows a pointer into an inventory that may have grown meanwhile.
    struct RefineMaterial;
    std::vector<RefineMaterial> temporaryEquipmentRefine;

  private:
    friend class CloudSaveManager; // the cloud snapshot keeps every field
    // Never saved: what the refine preview shows.
    int32_t temporaryLevel = 0;
    float temporaryExp = 0.0f;

  public:
    // An empty record: `maxExp` 100, no materials, everything else zero, none or empty.
    Equipment() = default;

    // The crafting roll for a craft of 1, 4 or 8 hours (other values count as 1 hour).
    void ctr(EngineHooks* engine, int32_t hoursCrafting);
    void ctrGoldEquipment(EngineHooks* engine);
    void ctrPurpleEquipment(EngineHooks* engine);
    void ctrBlueEquipment(EngineHooks* engine);
    void ctrRefineStone();

    void RandomizeSprite();
    // Picks the rarity and updates the record's pity counter.
    void RandomizeRarity(EngineHooks* engine, int32_t hours);
    // Also the paid re-roll: never removes an affix, never adds one the rarity does not allow.
    void RandomizePrefixSuffix();

    std::string GetName() const;
    enumWeaponSet getWeaponSet(const PlayerDatabase& pdb) const;
    // Attack bonus in per cent.
    float getAttack(bool useTempExp) const;
    // One stat at the real level; 0 for a value outside the stat list.
    float getStats(enumStatsSkill what) const;

    float getGoldDrop(bool useTempExp) const;
    float getRebirthPlus(bool useTempExp) const;
    float getFortunaChance(bool useTempExp) const;
    float getTreasureChestSpawn(bool useTempExp) const;
    float getTreasureChestGold(bool useTempExp) const;
    float getCriticalChance(bool useTempExp) const;
    float getCriticalDamage(bool useTempExp) const;
    float getChaosChance(bool useTempExp) const;
    float getChaosDamage(bool useTempExp) const;
    float getBossFightTimer(bool useTempExp) const;
    float getMonsterKiller(bool useTempExp) const;
    float getBossKiller(bool useTempExp) const;
    float getAttackSpeed(bool useTempExp) const;
    float getGoldOffline(bool useTempExp) const;
    float getCraftingTime(bool useTempExp) const;

    std::string getInfoString(bool useTempExp) const;
    std::string getInfoString(bool useTempExp, float skillEnhancedWeapons) const;
    // One line of the info text; "" when `number` is not above 0.
    static std::string showStats(const std::string& keyword, float number, const std::string& metrics,
                                 bool equationPlus);
    platform::Color getRarityColor() const;

    int32_t getLevel(bool useTempExp) const;
    float getExp(bool useTempExp) const;

    // `what` is the inventory entry picked; the preview is worked out again.
    void addMaterial(const Equipment& what, PlayerDatabase& pdb);
    // Removes the material picked from the entry `what`; the preview is worked out again.
    void removeMaterial(const Equipment& what, PlayerDatabase& pdb);
    void clearRefineMaterial();
    void calculateTemporaryLevel(PlayerDatabase& pdb);
    void ProcessRefineMaterial();

  private:
    // The stat table at level `L`.
    float statAt(enumStatsSkill what, int32_t L) const;
};

struct Equipment::RefineMaterial {
    const Equipment* source = nullptr; // identity only; never read through
    Equipment item;
};
