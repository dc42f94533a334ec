/*
 * Computes a medal's attack, level-up price, skill points and cooldown from its own members and
 * the bonuses in the player record. Price and level-up are linked through levelupOption3: in the
 * "max" mode getCostUpgrade stores there how many levels the gold covers, and LevelUP and
 * getAttackNextLevelWithBonus read it, so the price must be asked first. The static caches behind
 * that mode are shared by all medals and take no lock, so calls must stay on one thread.
 */
#include "data/Medal.h"
#include <algorithm>
#include <climits>
#include <cstring>
#include <deque>
#include <vector>
#include "core/PowerTable.h"
#include "data/Guardian.h"
#include "data/hooks/JobHooks.h"
#include "data/PlayerDatabase.h"
#include "data/Tuning.h"

namespace {

// Levels, copies and points only grow; a hand-edited save must not make them wrap.
int32_t addSaturated(int32_t a, int32_t b) {
    // Added in 64 bits because signed 32-bit overflow is undefined; INT_MAX plus 5 stays INT_MAX.
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int32_t>(sum);
}

// A bonus factor f applied as value + value × f; floats enter the big numbers widened.
double_vintrel applyFactor(const double_vintrel& value, float f) {
    return value + value * double_vintrel(static_cast<double>(f));
}

PowerTable& attackGrowth() {
    static PowerTable table(double_vintrel(1.4));
    return table;
}
PowerTable& costGrowthEarly() {
    static PowerTable table(double_vintrel(1.14));
    return table;
}
PowerTable& costGrowthMid() {
    static PowerTable table(double_vintrel(1.125));
    return table;
}
PowerTable& costGrowthLate() {
    static PowerTable table(double_vintrel(1.115));
    return table;
}

bool sameBits(const double_vintrel& a, const double_vintrel& b) {
    return std::memcmp(&a._Value, &b._Value, sizeof(double)) == 0 && a._ZeroCount == b._ZeroCount;
}
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof(float)) == 0;
}

// Caps both the levels bought in one "max" step and the length of a sum list.
constexpr int32_t kMaxLevelsPerStep = 1000;

double_vintrel levelCost(const double_vintrel& baseCost, int32_t whatlevel, float discount) {
    // The growth slows down twice; the powers are big numbers, which never overflow to infinity.
    double_vintrel raw;
    if (whatlevel <= 300) {
        raw = baseCost * costGrowthEarly().get(whatlevel);
    } else if (whatlevel <= 1000) {
        raw = baseCost * costGrowthEarly().get(300) * costGrowthMid().get(whatlevel - 300);
    } else {
        // Each stretch continues from the end of the one before, so the price does not jump at 300
        // or 1000. Level 1200 costs base × 1.14^300 × 1.125^700 × 1.115^200.
        raw = baseCost * costGrowthEarly().get(300) * costGrowthMid().get(700) *
              costGrowthLate().get(whatlevel - 1000);
    }
    double_vintrel result = raw - raw * double_vintrel(static_cast<double>(discount));
    result.Round();
    return result;
}

// Remembered state for the "max" mode. A row refresh in that mode compares the gold with up to a
// thousand running sums of level costs, every frame; the costs only change with the base cost and
// the discount, the sums also with the level. Both are kept and extended rather than worked out
// again, with the additions in the order of the plain sum, so every value is bit-identical to it.

// The cost of each level from `first` on, for one base cost and discount.
struct LevelCosts {
    double_vintrel baseCost;
    float discount = 0.0f;
    int32_t first = 0;
    std::vector<double_vintrel> costs;

    // costs[i] belongs to level first + i, without gaps. With first 100, asking for 103 fills 100
    // to 103 and returns costs[3]. A level below first, or 65536 or more above it, starts the list
    // again there, which bounds the memory. The returned reference lasts only until the next call,
    // which may grow or clear the vector.
    const double_vintrel& at(int32_t whatlevel) {
        constexpr int64_t kMaxKept = 1 << 16;
        if (costs.empty() || whatlevel < first || static_cast<int64_t>(whatlevel) - first >= kMaxKept) {
            costs.clear();
            first = whatlevel;
        }
        // Compared in 64 bits, since first plus the size passes INT_MAX once the largest level is
        // stored.
        while (static_cast<int64_t>(first) + static_cast<int64_t>(costs.size()) <= whatlevel)
            costs.push_back(levelCost(baseCost, first + static_cast<int32_t>(costs.size()), discount));
        return costs[static_cast<size_t>(whatlevel - first)];
    }
};

// sums[k] is the cost of levels `level` to `level` + k.
struct CostSums {
    double_vintrel baseCost;
    float discount = 0.0f;
    int32_t level = 0;
    std::vector<double_vintrel> sums;
};

// Least recently used last; enough for every row of a full medal list.
template <class Entry, class Matches> Entry& lookUp(std::deque<Entry>& cache, Matches matches, Entry fresh) {
    constexpr size_t kKept = 32;
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (!matches(*it)) continue;
        if (it != cache.begin()) {
            Entry moved = std::move(*it);
            // Erasing invalidates `it`, so the entry is moved out first and the function returns
            // without going on with the loop.
            cache.erase(it);
            cache.push_front(std::move(moved));
        }
        return cache.front();
    }
    if (cache.size() >= kKept) cache.pop_back();
    cache.push_front(std::move(fresh));
    return cache.front();
}

std::deque<LevelCosts>& levelCostsCache() {
    static std::deque<LevelCosts> cache;
    return cache;
}

std::deque<CostSums>& costSumsCache() {
    static std::deque<CostSums> cache;
    return cache;
}

} // namespace

// ---- The kinds ----

void Medal::setKind(const char* name, enumMedalSet set, Skill::SkillType active, Skill::SkillType instinct,
                    Skill::SkillType passive1, Skill::SkillType passive2, const char* image) {
    nama = name;
    // kindOf reads nama, so the name has to be set first.
    kindName = kindOf(nama);
    medalSet = set;
    // Slot order matters: the cooldown code takes slot 0 as the active skill.
    medalSkill[0] = Skill(active);
    medalSkill[1] = Skill(instinct);
    medalSkill[2] = Skill(passive1);
    medalSkill[3] = Skill(passive2);
    imageName = image;
    // Attack and cost are reset to the common defaults here, so a kind with its own values must
    // set them after this call.
    attack = double_vintrel(static_cast<double>(Tuning::commonDefaultAttack));
    baseCost = double_vintrel(static_cast<double>(Tuning::commonDefaultCost));
    cost = baseCost;
}

// ---- Levels and skills ----

int32_t Medal::getLevelDisplay(int32_t whatlevel) const {
    // Whole steps only, counted from 1: with a multiplier of 5, level 12 is displayed as 3.
    return whatlevel / Tuning::lvlMultiplier + 1;
}

int32_t Medal::getLevelDisplay() const {
    return getLevelDisplay(level);
}

// The first filled slot of that type, or null. The pointer leads into this medal and must not
// outlive it.
Skill* Medal::getSkill(Skill::SkillType what) {
    for (Skill& s : medalSkill)
        if (!s.isEmpty() && s.skillType == what) return &s;
    return nullptr;
}

const Skill* Medal::getSkill(Skill::SkillType what) const {
    for (const Skill& s : medalSkill)
        if (!s.isEmpty() && s.skillType == what) return &s;
    return nullptr;
}

float Medal::getDamageStackMultiplier() const {
    return stackDamageBonus + (medalSet == Harmony ? 1.0f : Tuning::multiplierDamageStack);
}

// Every point also advances the LevelUpMedal job, so that job counts points rather than single
// levels.
void Medal::gainPoint() {
    skillPointAvailable = addSaturated(skillPointAvailable, 1);
    JobHooks::increment(Job::enumJobName::LevelUpMedal, 1);
}

int32_t Medal::LevelUP(PlayerDatabase& pdb) {
    return LevelUP(pdb.optionMedalLevelup);
}

int32_t Medal::LevelUP(int32_t choices) {
    // Five levels give exactly one point without looking at lvlMultiplier. That agrees with single
    // level-ups only while the multiplier is 5, so the two have to change together.
    if (choices == 1) {
        level = addSaturated(level, 5);
        gainPoint();
        return 1;
    }
    if (choices == 2) {
        // The count comes from the last getCostUpgrade call in "max" mode; below 1 nothing is
        // bought.
        if (levelupOption3 < 1) return 0;
        int32_t points = 0;
        // Stepping one level at a time catches every multiple passed: with a multiplier of 5,
        // eight levels from 3 reach 11, pass 5 and 10 and give 2 points.
        for (int32_t i = 0; i < levelupOption3; ++i) {
            level = addSaturated(level, 1);
            if (level % Tuning::lvlMultiplier == 0) {
                gainPoint();
                ++points;
            }
        }
        return points;
    }
    // One level; also for an option outside the three modes, since the cost paid for it was the
    // cost of one level.
    level = addSaturated(level, 1);
    if (level % Tuning::lvlMultiplier != 0) return 0;
    gainPoint();
    return 1;
}

float Medal::getSkillActiveMaxCooldown(PlayerDatabase& pdb) {
    const Skill& active = medalSkill[0];
    float c = active.skillMaxCooldown;
    const float g = pdb.getGuardianNumberAccumulative(Guardian::EnumGuardianType::Henmez);
    // The guardian takes a percentage first, then the skill's number comes off as a plain amount:
    // 200 with 10 per cent becomes 180, and a skill number of 30 leaves 150.
    if (g > 0.0f) c = c + c * (g / -100.0f);
    if (!active.isEmpty()) {
        switch (active.skillType) {
        case Skill::ChestCaller:
        case Skill::Smelting:
        case Skill::DoubleSalary:
        case Skill::Sunshine:
        case Skill::LoudBark:
            c = c - active.getSkillNumber(false);
            break;
        default:
            break;
        }
    }
    return c;
}

// Copies and the stack bonus are kept; only levels, points, price and skill progress go back.
void Medal::ResetMedal() {
    skillPointAvailable = 0;
    level = baseLevel;
    cost = baseCost;
    for (Skill& s : medalSkill) {
        if (s.isEmpty()) continue;
        s.skillCooldown = 0.0f;
        // Skills with a cooldown restart usable at level 1, those without one at 0.
        s.skillLevel = s.skillMaxCooldown > 0.0f ? 1 : 0;
    }
}

void Medal::CallForUpdateGame() {
    for (Skill& s : medalSkill)
        if (!s.isEmpty()) s.CallForUpdateGame();
}

// ---- Attack ----

double_vintrel Medal::getAttackAtLevel(PlayerDatabase& pdb, int32_t whatlevel) {
    // Widened because the largest level plus one does not fit in 32 bits.
    const int64_t copiesOfLevel = static_cast<int64_t>(whatlevel) + 1;
    double_vintrel value = copiesOfLevel > INT_MAX
                               ? attack * double_vintrel(static_cast<double>(copiesOfLevel))
                               : attack * static_cast<int32_t>(copiesOfLevel);

    // 1.4 to the displayed-level steps, as a big number: a float would overflow past level 1300.
    const double_vintrel growth = attackGrowth().get(whatlevel / Tuning::lvlMultiplier);
    // Same as value × growth: one step adds 40 per cent.
    value = value + value * (growth - double_vintrel(1.0));

    const int32_t display = getLevelDisplay(whatlevel);
    // Integer division makes jumps: displayed levels 50 to 99 double the attack, 100 to 149
    // multiply it by 4, 150 to 199 by 6.
    if (display >= 50) value = value * (2 * (display / 50));

    using G = Guardian::EnumGuardianType;
    bool hasSetGuardian = true;
    G setGuardian = G::Ares;
    switch (medalSet) {
    case HomePet:
        setGuardian = G::Ares;
        break;
    case Herbivore:
        setGuardian = G::Cupid;
        break;
    case Predator:
        setGuardian = G::Artemis;
        break;
    case Gigantic:
        setGuardian = G::Atlas;
        break;
    case Livestock:
        setGuardian = G::Grecow;
        break;
    case Harmony:
        setGuardian = G::Luna;
        break;
    default:
        hasSetGuardian = false;
        break;
    }
    // The number is a percentage on top: 300 becomes the factor 3, which makes the value four
    // times as large.
    if (hasSetGuardian) value = applyFactor(value, pdb.getGuardianNumberAccumulative(setGuardian) / 100.0f);

    for (Skill::SkillType instinct : {Skill::BasicInstinct, Skill::HunterInstinct, Skill::DeathInstinct})
        if (const Skill* s = getSkill(instinct))
            value = applyFactor(value, s->getSkillNumber(false) / 100.0f);

    // If this medal is in the list, it counts itself too.
    int32_t sameSet = 0;
    for (const Medal& m : pdb.ArrayMedal)
        if (m.medalSet == medalSet) ++sameSet;
    value = value + value * (Tuning::getSetBonusMultiplier(medalSet, sameSet) - 1);

    value = applyFactor(value, pdb.getAttackEquipment() / 100.0f);

    // Every 10 tokens add the full value once more, so 20 tokens triple it.
    value = value + value * (pdb.playerRebirthToken / double_vintrel(10.0));

    // The first copy adds nothing: 4 copies at a multiplier of 0.5 add 3 × 0.5, giving 2.5 times
    // the value.
    const float extraCopies = static_cast<float>(static_cast<int64_t>(stack) - 1);
    value = applyFactor(value, getDamageStackMultiplier() * extraCopies);

    const size_t costumes = pdb.ArrayCostume.size();
    // The check also keeps the unsigned size minus one from wrapping on an empty list. Four
    // costumes add 30 per cent.
    if (costumes > 1) value = applyFactor(value, static_cast<float>(costumes - 1) / 10.0f);

    if (pdb.shopAtkMultiplier) value = value * 2;

    // This number is a percentage and is divided by 100; the roar, full moon and powersurge
    // numbers below are plain factors, where 0.5 adds half.
    const float homeAlone = pdb.getSkillNumberAccumulative(Skill::HomeAlone);
    if (homeAlone > 0.0f && medalSet == HomePet) value = applyFactor(value, homeAlone / 100.0f);
    if (pdb.skillRoarNumber > 0.0f && medalSet == Predator) value = applyFactor(value, pdb.skillRoarNumber);
    if (pdb.skillFullMoonNumber > 0.0f && medalSet == Harmony)
        value = applyFactor(value, pdb.skillFullMoonNumber);
    // By name, so a medal loaded from the save as a plain record still gets it.
    if (pdb.skillPowersurgeNumber > 0.0f && nama == "Crocodile Medal")
        value = applyFactor(value, pdb.skillPowersurgeNumber);

    value.normalized(false);
    value.Round();
    return value;
}

double_vintrel Medal::getAttack(PlayerDatabase& pdb) {
    return getAttackAtLevel(pdb, level);
}

// In "max" mode the step is the count left by the last getCostUpgrade, so a stale count gives a
// preview for the wrong number of levels.
double_vintrel Medal::getAttackNextLevelWithBonus(PlayerDatabase& pdb) {
    int32_t step = 1;
    if (pdb.optionMedalLevelup == 1)
        step = 5;
    else if (pdb.optionMedalLevelup == 2)
        step = levelupOption3;
    return getAttackAtLevel(pdb, addSaturated(level, step)) - getAttack(pdb);
}

// ---- Level-up cost ----

float Medal::getCostDiscount(PlayerDatabase& pdb) const {
    // A fraction summed from the medal's own skill, the skill helping its set and the guardian.
    float d = 0.0f;
    if (const Skill* own = getSkill(Skill::LowMaintenance)) d = own->getSkillNumber(false) / 100.0f;
    if (medalSet == Herbivore) {
        const float s = pdb.getSkillNumberAccumulative(Skill::Babysitter);
        if (s > 0.0f) d = d + s / 100.0f;
    }
    if (medalSet == Livestock) {
        const float s = pdb.getSkillNumberAccumulative(Skill::Poultry);
        if (s > 0.0f) d = d + s / 100.0f;
    }
    d = d + pdb.getGuardianNumberAccumulative(Guardian::EnumGuardianType::Tenjin) / 100.0f;
    // At least a fifth of the price always remains: 0.3 + 0.25 + 0.4 = 0.95 becomes 0.8.
    if (d > 0.8f) d = 0.8f;
    return d;
}

double_vintrel Medal::getLevelUPcostWithDiscount(int32_t whatlevel, float discount) const {
    return levelCost(baseCost, whatlevel, discount);
}

double_vintrel Medal::getLevelUPcost(int32_t whatlevel, PlayerDatabase& temppdb) {
    return getLevelUPcostWithDiscount(whatlevel, getCostDiscount(temppdb));
}

double_vintrel Medal::getCostUpgrade(PlayerDatabase& pdb) {
    // Read once, so every level in the sum gets the same discount.
    const float discount = getCostDiscount(pdb);
    if (pdb.optionMedalLevelup == 1) {
        double_vintrel sum = getLevelUPcostWithDiscount(level, discount);
        for (int32_t i = 1; i < 5; ++i)
            sum = sum + getLevelUPcostWithDiscount(addSaturated(level, i), discount);
        return sum;
    }
    if (pdb.optionMedalLevelup != 2) return getLevelUPcostWithDiscount(level, discount);

    // Never past the largest level.
    const int64_t levelsLeft = static_cast<int64_t>(INT_MAX) - level + 1;
    // Between 1 and 1000. At INT_MAX - 2 three levels are left, so level + next below cannot
    // overflow.
    const int32_t most =
        static_cast<int32_t>(std::min<int64_t>(kMaxLevelsPerStep, std::max<int64_t>(levelsLeft, 1)));

    // The level costs first: looking the sums up may reorder only their own list.
    LevelCosts& costs = lookUp(
        levelCostsCache(),
        [&](const LevelCosts& e) { return sameBits(e.discount, discount) && sameBits(e.baseCost, baseCost); },
        LevelCosts{baseCost, discount, level, {}});
    CostSums& entry = lookUp(
        costSumsCache(),
        [&](const CostSums& e) {
            return e.level == level && sameBits(e.discount, discount) && sameBits(e.baseCost, baseCost);
        },
        CostSums{baseCost, discount, level, {}});
    std::vector<double_vintrel>& sums = entry.sums;
    // A new entry needs its first sum, because sumOf extends the list from its last element.
    if (sums.empty()) {
        sums.reserve(kMaxLevelsPerStep);
        sums.push_back(costs.at(level));
    }
    // The index stays below `most`, at most 999, so the reserved space suffices and earlier
    // references stay valid.
    auto sumOf = [&](int32_t k) -> const double_vintrel& {
        while (static_cast<int32_t>(sums.size()) <= k) {
            const int32_t next = static_cast<int32_t>(sums.size());
            sums.push_back(sums.back() + costs.at(level + next));
        }
        return sums[static_cast<size_t>(k)];
    };

    // k levels are summed while the gold covers the running sum plus the next level's cost.
    int32_t k = 1;
    // With level costs 10, 12 and 14 the sums are 10, 22 and 36. Gold of 30 covers 22 but not 36,
    // so k ends at 2 and the price is 22. With 5 gold k stays 1 and the price is 10, so the
    // returned price can exceed the gold.
    while (k < most && pdb.playerGold >= sumOf(k))
        ++k;
    levelupOption3 = k;
    return sumOf(k - 1);
}

