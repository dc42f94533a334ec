/*
 * Builds a skill from a constant table row picked by its type, then derives its effect number and
 * level cap from the copied fields. The constructor indexes the table directly, without a search,
 * so the row order has to match the enum, and that is checked at compile time. Refreshing an
 * existing skill goes through the same constructor, which leaves the table as the one place where
 * balance numbers are set.
 */
#include "data/Skill.h"
#include <algorithm>
#include <climits>

namespace {

// The starting values of one skill. The constructor copies every column except `type`, which is
// there for the order check below.
struct SkillRow {
    Skill::SkillType type;
    const char* name;
    // 1 in the rows that have a cooldown and 0 in the passive ones, so a new passive yields no
    // effect until its level rises.
    int32_t startLevel;
    int32_t maxLevel;
    float cooldown; // 0 for a passive
    // The effect number at level 1, not at level 0.
    float basic;
    // Added once for each level above the first.
    float increment;
    const char* icon;
};

// Indexed by the skill type.
constexpr SkillRow kSkillTable[Skill::SkillTypeCount] = {
    {Skill::HeavyHit, "Heavy Hit", 1, 99, 8.0f, 700.0f, 100.0f, "skill/skill_heavyhit"},
    {Skill::RapidAttack, "Rapid Attack", 1, 50, 6.5f, 100.0f, 10.0f, "skill/skill_rapidattack"},
    {Skill::Automatron, "Automatron", 1, 90, 180.0f, 20.0f, 2.0f, "skill/skill_automatron"},
    {Skill::Mimicry, "Mimicry", 1, 99, 125.0f, 1.0f, 1.0f, "skill/skill_mimicry"},
    {Skill::EasterEgg, "Easter Egg", 1, 99, 90.0f, 100.0f, 50.0f, "skill/skill_easteregg"},
    {Skill::Gallop, "Gallop", 1, 50, 360.0f, 100.0f, 10.0f, "skill/skill_gallop"},
    {Skill::BigPunch, "Big Punch", 1, 99, 11.0f, 100.0f, 20.0f, "skill/skill_bigpunch"},
    {Skill::MidasTouch, "Midas Touch", 1, 99, 26.0f, 200.0f, 40.0f, "skill/skill_midastouch"},
    {Skill::Roar, "Roar", 1, 99, 22.0f, 100.0f, 25.0f, "skill/skill_roar"},
    {Skill::EagleEye, "Eagle Eye", 1, 99, 55.0f, 100.0f, 40.0f, "skill/skill_eagleeye"},
    {Skill::PowerSurge, "Powersurge", 1, 99, 20.0f, 300.0f, 50.0f, "skill/skill_powersurge"},
    {Skill::Bite, "Bite", 1, 99, 8.0f, 500.0f, 100.0f, "skill/skill_bite"},
    {Skill::Stomp, "Stomp", 1, 99, 8.0f, 500.0f, 100.0f, "skill/skill_stomp"},
    {Skill::StealGold, "Steal Gold", 1, 99, 70.0f, 1.0f, 0.5f, "skill/skill_stealgold"},
    {Skill::ChestCaller, "Chest Caller", 1, 40, 305.0f, 5.0f, 5.0f, "skill/skill_chestcaller"},
    {Skill::HugeImpact, "Huge Impact", 1, 60, 70.0f, 6.0f, 0.6f, "skill/skill_hugeimpact"},
    {Skill::BasicInstinct, "Basic Instinct", 0, 500, 0.0f, 10.0f, 10.0f, ""},
    {Skill::BossKiller, "Boss Killer", 0, 99, 0.0f, 4.0f, 4.0f, ""},
    {Skill::LuckySeven, "Lucky Seven", 0, 50, 0.0f, 0.4f, 0.4f, ""},
    {Skill::DisasterSix, "Disaster Six", 0, 66, 0.0f, 0.1f, 0.1f, ""},
    {Skill::RichieRich, "Richie Rich", 0, 99, 0.0f, 10.0f, 10.0f, ""},
    {Skill::FastReflex, "Fast Reflex", 0, 60, 0.0f, 1.0f, 1.0f, ""},
    {Skill::LowMaintenance, "Low Maintenance", 0, 40, 0.0f, 1.0f, 1.0f, ""},
    {Skill::Tracking, "Tracking", 0, 40, 0.0f, 0.1f, 0.05f, ""},
    {Skill::TreasureHunter, "Treasure Hunter", 0, 99, 0.0f, 20.0f, 20.0f, ""},
    {Skill::Impatient, "Impatient", 0, 50, 0.0f, 0.1f, 0.05f, ""},
    {Skill::Constitution, "Constitution", 0, 80, 0.0f, 0.25f, 0.25f, ""},
    {Skill::Babysitter, "Babysitter", 0, 80, 0.0f, 0.5f, 0.5f, ""},
    {Skill::LongLifespan, "Long Lifespan", 0, 80, 0.0f, 10.0f, 5.0f, ""},
    {Skill::Fortune, "Fortune", 0, 50, 0.0f, 0.4f, 0.2f, ""},
    {Skill::WeakSpot, "Weak Spot", 0, 99, 0.0f, 20.0f, 20.0f, ""},
    {Skill::HunterInstinct, "Hunter Instinct", 0, 500, 0.0f, 15.0f, 15.0f, ""},
    {Skill::FirstStrike, "First Strike", 0, 99, 0.0f, 20.0f, 20.0f, ""},
    {Skill::MonsterKiller, "Monster Killer", 0, 99, 0.0f, 8.0f, 8.0f, ""},
    {Skill::OfflineCable, "Offline Cable", 0, 99, 0.0f, 15.0f, 15.0f, ""},
    {Skill::SecondHand, "Second Hand", 0, 40, 0.0f, 0.5f, 0.5f, ""},
    {Skill::EnhancedWeapons, "Enhanced Weapons", 1, 99, 30.0f, 3.5f, 3.5f, "skill/skill_enhancedweapons"},
    {Skill::Smelting, "Smelting", 1, 99, 2400.0f, 0.0f, 15.0f, "skill/skill_smelting"},
    {Skill::CheatDay, "Cheat Day", 1, 99, 360.0f, 0.5f, 0.5f, "skill/skill_cheatday"},
    {Skill::DoubleSalary, "Double Salary", 1, 99, 2000.0f, 0.0f, 10.0f, "skill/skill_doublesalary"},
    {Skill::FarmInstinct, "Farm Instinct", 0, 99, 0.0f, 10.0f, 10.0f, ""},
    {Skill::HighHeat, "High Heat", 0, 50, 0.0f, 0.4f, 0.4f, ""},
    {Skill::Weaponry, "Weaponry", 0, 99, 0.0f, 3.0f, 3.0f, ""},
    {Skill::Poultry, "Poultry", 0, 40, 0.0f, 1.0f, 1.0f, ""},
    {Skill::FastCheck, "Fast Check", 0, 40, 0.0f, 0.2f, 0.2f, ""},
    {Skill::Sunshine, "Sunshine", 1, 80, 1200.0f, 0.0f, 8.0f, "skill/skill_sunshine"},
    {Skill::LifeInstinct, "Life Instinct", 0, 99, 0.0f, 12.0f, 12.0f, ""},
    {Skill::Prosperity, "Prosperity", 0, 99, 0.0f, 12.0f, 12.0f, ""},
    {Skill::Negotiation, "Negotiation", 0, 99, 0.0f, 1.0f, 1.0f, ""},
    {Skill::FullMoon, "Full Moon", 1, 99, 40.0f, 100.0f, 50.0f, "skill/skill_fullmoon"},
    {Skill::DeathInstinct, "Death Instinct", 0, 255, 0.0f, 25.0f, 20.0f, ""},
    {Skill::Suffer, "Suffer", 0, 99, 0.0f, 0.35f, 0.35f, ""},
    {Skill::LoudBark, "Loud Bark", 1, 80, 1500.0f, 0.0f, 8.0f, "skill/skill_loudbark"},
    {Skill::HomeAlone, "Home Alone", 0, 255, 0.0f, 5.0f, 5.0f, ""},
    {Skill::FastForward, "Fast Forward", 0, 255, 0.0f, 10.0f, 5.0f, ""},
    {Skill::HappyNewYear, "Happy New Year", 1, 219, 240.0f, 10.0f, 3.0f, "skill/skill_happynewyear"},
    {Skill::EventInstinct, "Event Instinct", 0, 219, 0.0f, 15.0f, 15.0f, ""},
    {Skill::LuckyPoint, "Lucky Point", 0, 219, 0.0f, 0.25f, 0.25f, ""},
};

// Compares each row's type with its own index. A row left out at the end is caught too: the array
// still has SkillTypeCount elements, and the zero-filled last one has type 0, which differs from
// its index.
constexpr bool tableInTypeOrder() {
    for (int32_t i = 0; i < Skill::SkillTypeCount; ++i)
        if (kSkillTable[i].type != i) return false;
    return true;
}
// A new enum value needs its row at the same position, or the build stops here instead of one
// skill silently taking another's numbers.
static_assert(tableInTypeOrder(), "skill rows must be indexed by their type");

} // namespace

Skill::Skill(SkillType type) : skillType(type) {
    const int32_t index = static_cast<int32_t>(type);
    // A type outside the table must not reach the indexing below. Such a skill gets its type and a
    // cap of 99, and nothing from any row.
    if (index < 0 || index >= SkillTypeCount) {
        skillMaxLevel = 99;
        return;
    }
    const SkillRow& row = kSkillTable[index];
    skillName = row.name;
    skillLevel = row.startLevel;
    skillMaxLevel = row.maxLevel;
    skillMaxCooldown = row.cooldown;
    skillNumberBasic = row.basic;
    skillNumberIncrement = row.increment;
    skillIconImage = row.icon;
}

// The effect at the current level: Heavy Hit at level 3 gives 700 + 2 * 100 = 900. With
// `limit_to_one`, level 0 answers with the level 1 number, so Boss Killer gives 4 instead of 0.
float Skill::getSkillNumber(bool limit_to_one) const {
    // Level 0 needs its own case because the formula below would go one step under the basic
    // number: Death Instinct would give 25 - 20 = 5 rather than 0.
    if (skillLevel == 0) return limit_to_one ? skillNumberBasic : 0.0f;
    // Widened so a hand-edited level cannot overflow; the sum itself is single precision.
    const float steps = static_cast<float>(static_cast<int64_t>(skillLevel) - 1);
    // The cap plays no part here: the stored level counts in full.
    return skillNumberBasic + steps * skillNumberIncrement;
}

// The table's cap plus `whistleEffect`, added in 64 bits and held to at most 999: a cap of 500
// with an effect of 600 gives 999, not 1100. The lower bound only makes the cast fit, so a
// negative sum is returned as it is.
int32_t Skill::getSkillMaxLevel() const {
    const int64_t sum = static_cast<int64_t>(skillMaxLevel) + whistleEffect;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT_MIN, 999));
}

// Brings the cap, both effect numbers and the cooldown of an existing skill back to the table's
// values. The level is kept, even when it is above the new cap, and so is `whistleEffect`.
void Skill::CallForUpdateGame() {
    const Skill fresh(skillType);
    skillMaxLevel = fresh.skillMaxLevel;
    skillNumberBasic = fresh.skillNumberBasic;
    skillNumberIncrement = fresh.skillNumberIncrement;
    skillMaxCooldown = fresh.skillMaxCooldown;
}
