// The number rules of the player record: battle values, bonuses, progression and loot.
#include "data/PlayerDatabase.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "core/PowerTable.h"
#include "core/Truncate.h"
#include "data/MedalKinds.h"
#include "data/hooks/JobHooks.h"
#include "data/SaveLoad.h"
#include "data/hooks/ServiceHooks.h"
#include "data/Tuning.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

using SkillType = Skill::SkillType;
using GuardianType = Guardian::EnumGuardianType;
using Stat = Equipment::enumStatsSkill;

// The battle figures below count the first six entries of ArrayMedal by position, so reordering
// that list changes the squad. Both squad loops cap this at the list's size, which lets a new
// player with one medal work, and an empty list gives a sum of zero.
constexpr int kSquadSize = 6;

// The late stages' growth 1.15 ^ n, remembered: past the single-precision range `^` takes one
// multiplication per stage, seconds for a stage in the millions.
PowerTable& lateStageGrowth() {
    // Built on the first call and kept until the program ends. The function hands out a reference
    // because the remembered powers live in this one object; a copy would lose them after each
    // use.
    static PowerTable table(double_vintrel(1.15));
    return table;
}

// Float to int towards zero, clamped first (NaN gives 0).
int truncated(float value) {
    return Truncate::toInt32(value);
}

// Adds in 64 bits, since signed int overflow is undefined in C++, then pins the result: INT_MAX
// plus 1 stays INT_MAX instead of turning negative.
int saturatingAdd(int a, int b) {
    return int(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

// For sums of several terms that were gathered in long long; the narrowing happens once, at the
// end.
int clampToInt(long long value) {
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Base hit points of stages 2 to 140, in single precision as the balance was tuned.
float earlyStageHP(int stage) {
    // Stage 2 has p = 1 and gives (1.4 + 1) * 10 = 24 hit points. Stage 4 gives (2.744 + 3) * 10 =
    // 57.44.
    const int p = stage - 1;
    float b = 1.57f;
    // The band picks the base for the whole power, not just for the stages inside the band, so the
    // step across an edge is steeper than the base alone: stage 4 has about 57 hit points and
    // stage 5, with 1.55 ^ 4, about 98.
    if (stage <= 4)
        b = 1.4f;
    else if (stage <= 21)
        b = 1.55f;
    else if (stage <= 51)
        b = 1.56f;
    // A correctly rounded single-precision power, not repeated multiplication.
    const float power = float(std::pow(double(b), double(float(p))));
    // The linear term matters only in the first stages, where the power is still small; later the
    // power swamps it.
    return (power + float(p)) * 10.0f;
}

// Stages 141 to 500 grow from the value of stage 140, in double precision.
constexpr double kStage140HP = 1.6984536e28;
// The exponent counts from stage 140, so stage 141 is 1.145 times the constant. The result needs
// double: near stage 500 it is about 10 ^ 49, far past the largest float.
double middleStageHP(int stage) {
    return std::pow(1.145, double(stage - 140)) * kStage140HP + 1390.0;
}

// Past stage 500 the hit points keep growing from where stage 500 left them: first by 1.155 a
// stage in single precision, then past stage 1000 by 1.15 a stage as a big number. Both bases are
// the value the previous stretch reached, so every stage stays finite and harder than the last.
double lateStageBase() {
    // Takes the flat 1390 off again so that the growth factor does not multiply it; lateStageHP
    // adds it back once.
    return middleStageHP(500) - 1390.0;
}
// At stage 500 the growth would be 1 and the result exactly middleStageHP(500), which is why the
// two stretches join without a drop. The growth must stay a finite float: 1.155 ^ 500 is about 10
// ^ 31, but the float range ends some 115 stages later, so callers stop at stage 1000.
double lateStageHP(int stage) {
    const float growth = float(std::pow(double(1.155f), double(float(stage - 500))));
    return double(growth) * lateStageBase() + 1390.0;
}

} // namespace

// Nothing is recomputed here; the next getter call does the work. Both flags fall together because
// the medals compute their attack from the whole record, worn items included. A change that skips
// this call leaves the old damage in use, with no timeout to correct it.
void PlayerDatabase::CalculateNewAttack() {
    storeAttackNumber = false;
    storeEquipmentNumber = false;
}

double_vintrel PlayerDatabase::getPlayerDamage() {
    // The boost is checked before the cache and multiplied in on return, so it can start or run
    // out without a cache reset. The cache and highestAttack hold the undoubled sum.
    const int32_t m = GetIsAttackAdsActive() ? 2 : 1;
    if (storeAttackNumber) return tempAttack * m;
    double_vintrel sum;
    const int count = std::min<int>(kSquadSize, int(ArrayMedal.size()));
    for (int i = 0; i < count; ++i)
        sum = sum + ArrayMedal[size_t(i)].getAttack(*this);
    // The sum is stored before the flag is raised. highestAttack is compared only on a fresh
    // computation, since a cached value has already been through it.
    tempAttack = sum;
    storeAttackNumber = true;
    if (sum > highestAttack) highestAttack = sum;
    return sum * m;
}

namespace {
// Whole seconds of the game clock: local time since 2017-01-01 00:00, truncated.
long long currentGameSecond() {
    const platform::DateTime epoch{2017, 1, 1, 0, 0, 0, 0};
    return Truncate::toInt32(platform::Clock::now().secondsSince(epoch));
}

// An ad boost runs for `duration` seconds from its stamp; an expired stamp is cleared.
bool adBoostRuns(int& stamp, int duration) {
    // The stamp is a reference to the saved field, so an expired boost is switched off in the
    // record itself and later calls leave at this first test. The limit is inclusive: with a
    // duration of 600, second 600 still counts and second 601 clears the stamp.
    if (stamp <= 0) return false;
    const long long elapsed = currentGameSecond() - stamp;
    if (elapsed <= duration) return true;
    stamp = 0;
    return false;
}
} // namespace

// Not const, because asking may clear the expired stamp.
bool PlayerDatabase::GetIsAttackAdsActive() {
    return adBoostRuns(ads_double_attack, Tuning::durationATKAds);
}

bool PlayerDatabase::GetIsGoldAdsActive() {
    return adBoostRuns(ads_double_gold, Tuning::durationGoldAds);
}

// Cached apart from the squad attack, but dropped by the same CalculateNewAttack call. Since
// skillEnhancedWeaponsNumber feeds the cached sum, starting or ending that skill has to clear the
// cache too.
float PlayerDatabase::getAttackEquipment() {
    if (storeEquipmentNumber) return tempEquipmentAttack;
    float sum = 0.0f;
    int n = 0;
    for (const Equipment& item : arrayEquipment) {
        if (item.nama.empty()) continue;
        float a = item.getAttack(false);
        // An item of 40 under a skill value of 50 counts as 60. Items with zero or negative attack
        // are left as they are.
        if (a > 0.0f && skillEnhancedWeaponsNumber > 0.0f) a = a + a * (skillEnhancedWeaponsNumber / 100.0f);
        if (item.getWeaponSet(*this) == Equipment::setSharpWeapon) ++n;
        sum += a;
    }
    // The set bonus is the piece count times the table entry for that count, so it grows faster
    // than the count. It is added after the loop and the running skill does not raise it. The n >
    // 0 test keeps the index from becoming -1, and five slots keep it at 4 or below.
    if (n > 0) sum += float(n * Tuning::sharpWeaponSetBonus[n - 1]);
    tempEquipmentAttack = sum;
    storeEquipmentNumber = true;
    return sum;
}

float PlayerDatabase::getSkillNumberAccumulative(SkillType whatSkill) const {
    float sum = 0.0f;
    const int count = std::min<int>(kSquadSize, int(ArrayMedal.size()));
    for (int i = 0; i < count; ++i) {
        // A null skill means this medal does not carry that kind and adds nothing. Two squad
        // medals with the same kind both count.
        const Skill* skill = ArrayMedal[size_t(i)].getSkill(whatSkill);
        if (skill) sum += skill->getSkillNumber(false);
    }
    return sum;
}

float PlayerDatabase::getGuardianNumberAccumulative(GuardianType whatGuardian) const {
    float value = 0.0f;
    for (const Guardian& guardian : ArrayGuardian) {
        // Assigns instead of adding, and does not stop at a match, so a later guardian of the same
        // kind replaces the earlier value.
        if (guardian.guardianType == whatGuardian) value = guardian.getGuardianNumber(0);
    }
    return value;
}

float PlayerDatabase::getEquipmentStats(Stat what) const {
    float sum = 0.0f;
    int pocket = 0, blunt = 0;
    for (const Equipment& item : arrayEquipment) {
        // An empty slot is still an element of the fixed array and is recognised only by its empty
        // name.
        if (item.nama.empty()) continue;
        sum += item.getStats(what);
        const Equipment::enumWeaponSet set = item.getWeaponSet(*this);
        if (set == Equipment::setPocketWeapon) ++pocket;
        if (set == Equipment::setBluntWeapon) ++blunt;
    }
    // The set bonuses belong to one stat each: pocket weapons raise attack speed and blunt weapons
    // raise gold. A request for any other stat returns the plain sum, however many set pieces are
    // worn.
    if (what == Equipment::AttackSpeed && pocket > 0)
        return sum + float(pocket * Tuning::pocketWeaponSetBonus[pocket - 1]);
    if (what == Equipment::GoldDrop && blunt > 0) {
        const int bonus = blunt * Tuning::bluntWeaponSetBonus[blunt - 1];
        platform::Log::info("Bonus GOLD set = " + std::to_string(bonus));
        return sum + float(bonus);
    }
    return sum;
}

float PlayerDatabase::getPercentageAttackSpeed(EngineHooks* engine, bool spendCharge) {
    // Per cent values become a fraction on top of 1: a skill sum of 20 and an item sum of 30 give
    // 1.5.
    float f = (getSkillNumberAccumulative(Skill::FastReflex) / 100.0f + 1.0f) +
              getEquipmentStats(Equipment::AttackSpeed) / 100.0f;
    // The charge is spent by the act of asking, so one attack must ask once; a second call would
    // use up another charge. skillRapidAttackNumber is added as it is, already a fraction and not
    // a per cent value.
    if (engine && engine->skillRapidAttackCount > 0) {
        if (spendCharge) engine->skillRapidAttackCount -= 1;
        f += engine->skillRapidAttackNumber;
    }
    const float ninjaFox = getGuardianNumberAccumulative(GuardianType::NinjaFox);
    if (ninjaFox > 0.0f) f += ninjaFox / 100.0f;
    return f;
}

float PlayerDatabase::getPlayerAttackSpeed(EngineHooks* engine, bool spendCharge) {
    // Factor 1 gives 0.75 seconds and factor 2 gives 0.375. From about 9.4 upward the 0.08 floor
    // holds and more speed changes nothing.
    const float interval = 0.75f / getPercentageAttackSpeed(engine, spendCharge);
    return interval < 0.08f ? 0.08f : interval;
}

int PlayerDatabase::getPlayerCriticalChance(EngineHooks* engine) {
    // Starts at 30 per mille, that is 3 per cent. Each source is cut to a whole number on its own:
    // two sources of 1.25 per cent give 12 + 12, not 25, for a total of 54. The long long sum
    // keeps huge saved values from overflowing before the cap.
    long long chance = 30;
    chance += truncated(10.0f * getSkillNumberAccumulative(Skill::LuckySeven));
    chance += truncated(10.0f * getEquipmentStats(Equipment::CriticalChance));
    chance += truncated(10.0f * getGuardianNumberAccumulative(GuardianType::Twice));
    if (engine && engine->skillEagleEyeDuration > 0.0f) chance += 10 * Tuning::skillEagleEyeCritChance;
    return clampToInt(std::min<long long>(chance, 900));
}

float PlayerDatabase::getPlayerCriticalDamage(EngineHooks* engine) {
    // A multiplier, not a bonus: a critical hit does double damage by default, and per cent values
    // totalling 50 make it 2.5.
    float damage = getSkillNumberAccumulative(Skill::WeakSpot) / 100.0f + 2.0f +
                   getEquipmentStats(Equipment::CriticalDamage) / 100.0f +
                   getGuardianNumberAccumulative(GuardianType::Bhaal) / 100.0f;
    if (engine && engine->skillEagleEyeDuration > 0.0f) damage += engine->skillEagleEyeCritDamage;
    return damage;
}

int PlayerDatabase::getPlayerChaosChance(EngineHooks* engine) {
    // Unlike the critical chance this has no base value: without a skill, item or running Huge
    // Impact it is 0.
    long long chance = 0;
    chance += truncated(10.0f * getSkillNumberAccumulative(Skill::DisasterSix));
    chance += truncated(10.0f * getEquipmentStats(Equipment::ChaosChance));
    if (engine && engine->skillHugeImpactDuration > 0.0f) chance += 10 * Tuning::skillHugeImpactCritChance;
    return clampToInt(std::min<long long>(chance, 500));
}

float PlayerDatabase::getPlayerChaosDamage(EngineHooks*) {
    // The base multiplier is 5, raised only by worn items; the controller is not consulted.
    return getEquipmentStats(Equipment::ChaosDamage) / 100.0f + 5.0f;
}

float PlayerDatabase::getBossKiller() const {
    return getSkillNumberAccumulative(Skill::BossKiller) / 100.0f +
           getEquipmentStats(Equipment::DamageBoss) / 100.0f;
}

float PlayerDatabase::getMonsterKiller() const {
    return getSkillNumberAccumulative(Skill::MonsterKiller) / 100.0f +
           getEquipmentStats(Equipment::DamageNonBoss) / 100.0f;
}

float PlayerDatabase::getMonsterGoldPlus() const {
    const float plutus = getGuardianNumberAccumulative(GuardianType::Plutus);
    // Every source adds to one factor, so they do not multiply each other. Only the shop purchase
    // doubles the total: Plutus at 50 and gold drop at 30 give 1.8, or 3.6 with the purchase. The
    // timed ad boost is not included here.
    float gold = plutus > 0.0f ? 1.0f + plutus / 100.0f : 1.0f;
    gold += getEquipmentStats(Equipment::GoldDrop) / 100.0f;
    gold += getSkillNumberAccumulative(Skill::RichieRich) / 100.0f;
    gold += getSkillNumberAccumulative(Skill::Prosperity) / 100.0f;
    gold += getSkillNumberAccumulative(Skill::FarmInstinct) / 100.0f;
    gold += getSkillNumberAccumulative(Skill::EventInstinct) / 100.0f;
    if (shopGoldMultiplier) gold *= 2.0f;
    return gold;
}

int PlayerDatabase::getTreasureChestChance() const {
    // Chests do not appear before stage 20 has been reached once. The test uses the highest stage,
    // so going back to lower stages does not take them away.
    if (achievementHighestStage < 20) return 0;
    const float chance = 100.0f * (getGuardianNumberAccumulative(GuardianType::LuckyCat) +
                                   (getSkillNumberAccumulative(Skill::Tracking) +
                                    getEquipmentStats(Equipment::TreasureChestSpawn) / 100.0f));
    return saturatingAdd(truncated(chance), 100);
}

float PlayerDatabase::getTreasureChestGoldPlus() const {
    return getSkillNumberAccumulative(Skill::TreasureHunter) / 100.0f + 1.0f +
           getEquipmentStats(Equipment::TreasureChestGold) / 100.0f +
           getGuardianNumberAccumulative(GuardianType::Greedalor) / 100.0f;
}

int PlayerDatabase::getFortunaChance() const {
    // Each part is clamped to int by itself and then added with saturation, so extreme values stop
    // at INT_MAX. There is no base chance and no lower cap.
    return saturatingAdd(truncated(100.0f * getSkillNumberAccumulative(Skill::Fortune)),
                         truncated(100.0f * getEquipmentStats(Equipment::FortunaChance)));
}

float PlayerDatabase::getOfflineGoldBonus() const {
    float bonus = 1.0f;
    const float goldia = getGuardianNumberAccumulative(GuardianType::Goldia);
    // Each source is tested first, so zero or negative values are ignored and the result never
    // falls below 1.
    if (goldia > 0.0f) bonus = goldia / 100.0f + 1.0f;
    const float cable = getSkillNumberAccumulative(Skill::OfflineCable);
    if (cable > 0.0f) bonus += cable / 100.0f;
    const float offline = getEquipmentStats(Equipment::GoldOffline);
    if (offline > 0.0f) bonus += offline / 100.0f;
    return bonus;
}

int PlayerDatabase::getChanceDropMedal() const {
    return playerCurrentStage >= achievementHighestStage ? 100 : 0;
}

int PlayerDatabase::getBossTimer() const {
    // Thirty seconds plus whole seconds from Chrono and the items. Fractions are dropped for each
    // source separately, so 1.5 and 1.5 add 2 seconds, not 3.
    const long long timer =
        static_cast<long long>(truncated(getGuardianNumberAccumulative(GuardianType::Chrono))) +
        truncated(getEquipmentStats(Equipment::BossTimer)) + 30;
    return clampToInt(timer);
}

double_vintrel PlayerDatabase::CalculateEnemyHP() {
    // The order of the tests matters, as each formula is valid only for its own stretch of stages.
    // Stage 0 or below is treated like stage 1.
    const int s = playerCurrentStage;
    if (s <= 1) {
        enemyHP = double_vintrel(10.0);
    } else if (s <= 140) {
        enemyHP = double_vintrel(double(earlyStageHP(s)));
    } else if (s <= 500) {
        enemyHP = double_vintrel(middleStageHP(s));
    } else if (s <= 1000) {
        enemyHP = double_vintrel(lateStageHP(s));
    } else {
        // Stage 1001 is 1.15 times the value of stage 1000, stage 1002 is 1.15 ^ 2 times it. The
        // product is made as a big number because the result soon leaves the range of double.
        enemyHP = lateStageGrowth().get(int32_t(s - 1000)) * double_vintrel(lateStageHP(1000));
    }
    return enemyHP;
}

double_vintrel PlayerDatabase::getEnemyHP() {
    double_vintrel h = CalculateEnemyHP();
    // Only the boss differs from the base value. The enemyHP field was already set by the call
    // above and keeps the base figure, so the boss's hit points exist only in the return value.
    if (playerCurrentMiniStage != 10) return h;
    const int s = playerCurrentStage;
    double factor = 6.0;
    // Stages 4 and 9 come first with 8.5; from 14 on, 14, 19, 24 and so on use 10. All other
    // bosses keep 6.
    if (s == 4 || s == 9)
        factor = 8.5;
    else if (s >= 14 && s % 5 == 4)
        factor = 10.0;
    h = h * double_vintrel(factor);
    const float nergal = getGuardianNumberAccumulative(GuardianType::Nergal);
    // Nergal weakens bosses only: a value of 25 leaves three quarters of the hit points.
    if (nergal > 0.0f) h = h - h * double_vintrel(double(nergal / 100.0f));
    return h;
}

double_vintrel PlayerDatabase::getCostSummonGuardian() const {
    const int count = int(std::min<size_t>(ArrayGuardian.size(), INT_MAX));
    // 2^count as a float for every real roster; a longer, hand-made list would overflow the float,
    // so it takes the big-number power instead.
    const float power = std::pow(2.0f, float(count));
    // The price doubles with each guardian owned: none costs 1, three cost 8, and Virtue at 25
    // lowers that 8 to 6. The float power becomes infinite at 128 entries, where the other branch
    // takes over.
    double_vintrel c = std::isfinite(power) ? double_vintrel(double(power)) : double_vintrel(2.0) ^ count;
    const float virtue = getGuardianNumberAccumulative(GuardianType::Virtue);
    return c - c * double_vintrel(double(virtue / 100.0f));
}

void PlayerDatabase::ProgressMiniStage(EngineHooks* engine) {
    playerCurrentMiniStage = saturatingAdd(playerCurrentMiniStage, 1);
    // Clearing the boss makes this 11 and falls through to the stage change; anything up to 10
    // ends here.
    if (playerCurrentMiniStage <= 10) return;

    playerCurrentMiniStage = 1;
    // The last stage a save can hold is played again rather than passed: a stage beyond it would not
    // read back.
    if (playerCurrentStage >= SaveLoad::maxStage) {
        playerCurrentStage = SaveLoad::maxStage;
        return;
    }
    playerCurrentStage = saturatingAdd(playerCurrentStage, 1);
    const int stage = playerCurrentStage;

    // Only a new record reaches the achievements and the leaderboard; replayed stages skip this.
    // The field is raised first, so code called from here already sees the new value.
    if (stage > achievementHighestStage) {
        achievementHighestStage = stage;
        TryClearAchievement(Achievement::enumNumberUsed::achievementHighestStage,
                            double_vintrel(double(stage)), engine);
        if (stage >= 100) GameServicesHooks::unlock("achievement_the_explorer");
        GameServicesHooks::submit("leaderboard_the_greatest_adventurer", stage);
    }

    // The location moves on entering stages 6, 11, 16 and so on, one step from wherever it stands.
    // It is not derived from the stage number, so code that sets the stage directly must set the
    // location too. City wraps round to Forest.
    if (stage % 5 == 1) {
        using Location = enumLocation;
        switch (playerLocation) {
        case Location::Forest:
            playerLocation = Location::OldTemple;
            break;
        case Location::OldTemple:
            playerLocation = Location::Plain;
            break;
        case Location::Plain:
            playerLocation = Location::ColdLand;
            break;
        case Location::ColdLand:
            playerLocation = Location::City;
            break;
        default:
            playerLocation = Location::Forest;
            break;
        }
        if (engine) engine->RefreshBackground();
    }

    // Tested with >= and a flag, not for one exact stage, so a record already past the level still
    // unlocks at its next stage. The jobs are filled in before SaveGame, so the save holds both
    // the flag and the offers. Without a controller the unlock still happens, only unseen and
    // unsaved.
    if (stage >= Tuning::levelReqJob && !hasUnlockedJob) {
        hasUnlockedJob = true;
        if (engine) engine->RefreshBottomTab();
        for (int slot = 0; slot < 3; ++slot)
            JobHooks::setNewJobs(slot);
        if (engine) {
            if (!tutorial_job) engine->ShowTutorial("job");
            engine->SaveGame();
        }
    }

    if (stage >= Tuning::levelReqEquipmentSlot1 && !hasUnlockedEquipments) {
        hasUnlockedEquipments = true;
        if (engine) {
            engine->RefreshBottomTab();
            if (!tutorial_equipment) engine->ShowTutorial("equipment");
            engine->RefreshTabEquipment();
            engine->SaveGame();
        }
    }
}

bool PlayerDatabase::TryClearAchievement(Achievement::enumNumberUsed whatNumberUsed, double_vintrel number,
                                         EngineHooks* engine) {
    bool anyCleared = false;
    // By index: a toast or a refresh must not invalidate the walk.
    for (size_t i = 0; i < ArrayAchievement.size(); ++i) {
        Achievement& achievement = ArrayAchievement[i];
        if (achievement.numberUsedAchievement != whatNumberUsed || achievement.cleared) continue;
        // One call can clear several: with goals 10, 25 and 100, a number of 50 clears the first
        // two and pays both rewards.
        if (!(achievement.goalNumber <= number)) continue;
        // Marked before any controller call, so a save or a nested check started from there finds
        // it cleared and cannot pay it again.
        achievement.cleared = true;
        anyCleared = true;
        // Copied now so that nothing needs to be read through the reference once the controller
        // has run.
        const int reward = achievement.diamondReward;
        if (engine) {
            engine->ShowAchievementClear(achievement);
            engine->RefreshTabAchievement();
            engine->AddDiamond(reward);
        } else {
            // Without a controller the reward still reaches the record.
            playerDiamond = saturatingAdd(playerDiamond, reward);
        }
        // The first clear opens the tab and saves, after the reward was paid, so that save
        // includes it. Later clears are not saved here.
        if (!hasUnlockedAchievements) {
            hasUnlockedAchievements = true;
            if (engine) {
                engine->RefreshBottomTab();
                engine->SaveGame();
            }
        }
    }
    return anyCleared;
}

Medal PlayerDatabase::GetRandomMedalLoot() {
    using Make = Medal (*)();
    // The order is the order of unlocking, because lower bands use only the first 8, 16 or 20
    // entries. A medal inserted in the middle shifts what every band can drop; a new one at the
    // end needs the counts below raised. Each entry is a function, so only the chosen medal is
    // built.
    static const Make kBands[] = {
        [] { return Medal(MedalCat()); },       [] { return Medal(MedalDog()); },
        [] { return Medal(MedalHamster()); },   [] { return Medal(MedalParrot()); },
        [] { return Medal(MedalBunny()); },     [] { return Medal(MedalHorse()); },
        [] { return Medal(MedalPanda()); },     [] { return Medal(MedalTortoise()); },
        [] { return Medal(MedalLion()); },      [] { return Medal(MedalEagle()); },
        [] { return Medal(MedalCrocodile()); }, [] { return Medal(MedalWolf()); },
        [] { return Medal(MedalBear()); },      [] { return Medal(MedalElephant()); },
        [] { return Medal(MedalWhale()); },     [] { return Medal(MedalGiraffe()); },
        [] { return Medal(MedalChicken()); },   [] { return Medal(MedalSheep()); },
        [] { return Medal(MedalPig()); },       [] { return Medal(MedalCow()); },
        [] { return Medal(MedalYinFish()); },   [] { return Medal(MedalYangFish()); },
    };
    // A list of its own, not a prefix of the one above: Crocodile can drop here, is out of reach
    // from stage 21 to 39, and returns with the 16-entry band.
    static const Make kFirstBand[] = {
        [] { return Medal(MedalHamster()); }, [] { return Medal(MedalCrocodile()); },
        [] { return Medal(MedalBunny()); },   [] { return Medal(MedalHorse()); },
        [] { return Medal(MedalPanda()); },   [] { return Medal(MedalTortoise()); },
    };

    const int h = achievementHighestStage;
    // Rolled on its own before the normal draw, and only from highest stage 125. A hit returns at
    // once, so the normal list is not rolled.
    if (h >= 125 && platform::Random::range(0, 255) == 42) return MedalDalmatian();

    const Make* list = kBands;
    int count = 22, rolls = 220;
    if (h <= 20) {
        list = kFirstBand;
        count = 6;
        rolls = 60;
    } else if (h <= 39) {
        count = 8;
        rolls = 80;
    } else if (h <= 89) {
        count = 16;
        rolls = 161;
    } else if (h <= 124) {
        count = 20;
        rolls = 201;
    }
    // Roll 37 gives index 3. In the 16-entry band a roll of 160 would give index 16, one past the
    // end, and the min turns it into 15, Giraffe.
    const int r = platform::Random::range(0, rolls);
    // Buckets of ten values; the last bucket takes the rest.
    return list[std::min(r / 10, count - 1)]();
}
