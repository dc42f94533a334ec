#pragma once
#include <string>
#include <vector>

#include "core/TuningConstants.h"
#include "core/double_vintrel.h"
#include "data/Medal.h"
#include "platform/Color.h"

// The game's balance and layout constants, and the few small rules several screens share.
// Only the four switches may change at run time; everything else is read-only.
class Tuning : public TuningConstants {
  public:
    Tuning() = delete;

    static constexpr float gameVersion = 1.5f;
    // The app's own store page, opened by the rating option.
    static constexpr const char* storePageUrl = "https://store.tessarine.example/apps/tessarine";
    static inline bool IsDebugMode = false;
    static inline bool DisableSaveGame = false;
    static inline bool DisableLoadGame = false;
    static inline bool ShowFPS = false;
    static constexpr int numberOfMedals = 23;
    static constexpr int commonDefaultAttack = 1;
    static constexpr int commonDefaultCost = 10;
    static constexpr int lvlMultiplier = 5;
    static constexpr int skillHugeImpactCritChance = 25;
    static constexpr int levelReqEquipmentSlot1 = 80;
    static constexpr int levelReqEquipmentSlot2 = 100;
    static constexpr int levelReqEquipmentSlot3 = 150;
    static constexpr int levelReqEquipmentSlot4 = 200;
    static constexpr int levelReqEquipmentSlot5 = 500;
    static constexpr float craftingDiamondCostPerMinute = 1.0f;
    static constexpr int levelReqJob = 65;
    static inline const std::string colorEquipmentSetLocked = "#666666";
    // Read at index n - 1 for n worn items of the set (1 to 5).
    static constexpr int sharpWeaponSetBonus[5] = {12, 25, 50, 100, 150};
    static constexpr int bluntWeaponSetBonus[5] = {10, 20, 40, 80, 120};
    static constexpr int pocketWeaponSetBonus[5] = {6, 12, 18, 25, 30};
    static constexpr int durationATKAds = 21600;
    static constexpr int durationGoldAds = 21600;
    // Tint of buttons that cannot be used.
    static constexpr platform::Color colorButtonDisable{60.0f / 255.0f, 60.0f / 255.0f, 60.0f / 255.0f, 0.8f};
    static constexpr int shopLotsGoldMultiplier = 200;
    static constexpr float defaultParallaxSpeed = 6.0f;
    static constexpr float dashParallaxSpeed = 24.0f;
    static constexpr float animationDelay = 0.14f;
    static constexpr float delayToNewSpawn = 0.6f;
    static constexpr float enemyPositionY = 1.71f;
    static constexpr float BossGoldMultiplier = 2.0f;
    static constexpr float TreasureChestGoldMultiplier = 10.0f;
    static constexpr int maxCooldownButtonRefreshJob = 480;
    static constexpr int maxCooldownButtonRefreshShopItem = 300;
    static constexpr int maxCooldownButtonRefreshJobWatchAds = 120;

    // Gold a monster with these hit points pays: HP / 15, doubled for a boss, at least 1.
    static double_vintrel getFormulaGoldFromHP(double_vintrel whatNumber, bool isBoss);

    // The same for a monster record (anything with `MaxHP` and `isBoss`).
    template <class MonsterRecord>
    requires requires(const MonsterRecord& m) {
        m.MaxHP;
        m.isBoss;
    }
    static double_vintrel getFormulaGoldFromHP(const MonsterRecord& whatMonster) {
        return getFormulaGoldFromHP(whatMonster.MaxHP, whatMonster.isBoss);
    }

    // The set's member names: exactly as many as the set has, five empty names for `Mythical` and
    // for a value outside the sets.
    static std::vector<std::string> getMedalSet(Medal::enumMedalSet what);
    // The set's display name in the active language; "" for a value outside the sets.
    static std::string getSetName(Medal::enumMedalSet what);
    // Attack multiplier for owning `howMuch` medals of the set.
    static int getSetBonusMultiplier(Medal::enumMedalSet whatSet, int howMuch);
};
