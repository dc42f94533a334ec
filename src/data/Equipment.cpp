/*
 * Creates weapons by random rolls, works out their stats and merges them by refining. The `ctr`
 * methods set level and rarity and roll a weapon kind, then a prefix and suffix; no stat is
 * stored, since `statAt` and `getAttack` derive them from level, rarity and affixes on each call.
 * Refining is a preview first: adding or removing a material recomputes `temporaryLevel` and
 * `temporaryExp`, which the getters read when `useTempExp` is true, and `ProcessRefineMaterial`
 * then makes them the real values. Names are kept as untranslated keys and pass through
 * `ServiceHooks::text` only for display.
 */
#include "data/Equipment.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "core/NumberFormat.h"
#include "data/hooks/EngineHooks.h"
#include "data/PlayerDatabase.h"
#include "data/hooks/ServiceHooks.h"
#include "data/Skill.h"
#include "data/Tuning.h"
#include "platform/Color.h"
#include "platform/Random.h"

namespace {

using Prefix = Equipment::enumEquipmentPrefix;
using Suffix = Equipment::enumEquipmentSuffix;

// One weapon kind and its share of the roll: a window runs from just after the previous row's
// `lastRoll` up to and including its own.
struct WeaponKind {
    int32_t lastRoll; // the window of the roll in [0, 465) ends here
    const char* nama;
    const char* sprite;
    Equipment::enumWeaponSet set;
};

// Has to stay sorted by `lastRoll`, because the first row that reaches the roll wins. The first
// kind owns 3 of the 465 rolls (0 to 2), the last owns 2 (463 and 464) and the others 20 each.
constexpr std::array<WeaponKind, 25> kWeapons{{
    {2, "Toothbrush", "toothbrush", Equipment::setPocketWeapon},
    {22, "Battle Axe", "battle_axe", Equipment::setSharpWeapon},
    {42, "Bo Staff", "bo_staff", Equipment::setBluntWeapon},
    {62, "Club", "club", Equipment::setBluntWeapon},
    {82, "Cutlass", "cutlass", Equipment::setSharpWeapon},
    {102, "Gladius", "gladius", Equipment::setSharpWeapon},
    {122, "Great Sword", "great_sword", Equipment::setSharpWeapon},
    {142, "Hammer", "hammer", Equipment::setBluntWeapon},
    {162, "Katana", "katana", Equipment::setSharpWeapon},
    {182, "Kitchen Knife", "kitchen_knife", Equipment::setSharpWeapon},
    {202, "Kunai", "kunai", Equipment::setPocketWeapon},
    {222, "Lance", "lance", Equipment::setSharpWeapon},
    {242, "Long Scythe", "long_scythe", Equipment::setSharpWeapon},
    {262, "Long Sword", "long_sword", Equipment::setSharpWeapon},
    {282, "Nunchaku", "nunchaku", Equipment::setBluntWeapon},
    {302, "Pocket Knife", "pocket_knife", Equipment::setPocketWeapon},
    {322, "Sai", "sai", Equipment::setBluntWeapon},
    {342, "Scimitar", "scimitar", Equipment::setSharpWeapon},
    {362, "Short Dagger", "short_dagger", Equipment::setSharpWeapon},
    {382, "Shuriken", "shuriken", Equipment::setPocketWeapon},
    {402, "Cricket Bat", "cricket_bat", Equipment::setBluntWeapon},
    {422, "Bone Club", "bone_club", Equipment::setBluntWeapon},
    {442, "Tonfa", "tonfa", Equipment::setBluntWeapon},
    {462, "M1911 Pistol", "m1911_pistol", Equipment::setPocketWeapon},
    {464, "Takecopter", "takecopter", Equipment::setPocketWeapon},
}};
// One more than the final `lastRoll`; a new row has to move both.
constexpr int32_t kWeaponRolls = 465;

// Attack multiplier, indexed by the rarity's number.
constexpr std::array<float, Equipment::RarityCount> kRarityAttack{1.0f, 1.5f, 2.0f, 3.0f, 5.0f};
constexpr std::array<std::array<int, 3>, Equipment::RarityCount> kRarityColor{{
    {255, 255, 255},
    {51, 255, 0},
    {0, 171, 255},
    {255, 0, 227},
    {255, 164, 0},
}};

// Indexed by the enumerator's number, as is the suffix list below. Rolls start at 1, so the empty
// first entry is not drawn.
constexpr std::array<const char*, 18> kPrefixNames{
    "",         "Burning", "Sonic", "Richie", "Gaia",   "Battle", "AFK",   "Support", "Lucky",
    "Powerful", "Deadly",  "Taboo", "Lazy",   "Mystic", "Unreal", "Heavy", "Sharp",   "Awkward",
};
constexpr std::array<const char*, 14> kSuffixNames{
    "",        "of Greed",     "of Souls",  "of Luck",   "of Discovery", "of Harmony", "of Willpower",
    "of Pain", "of Ignorance", "of Amazon", "of Honour", "of Haste",     "of Success", "of Heat",
};

// Adds in 64 bits and clamps, so a counter already at INT32_MAX stays there instead of
// overflowing.
int32_t saturatingAdd(int32_t a, int32_t b) {
    int64_t sum = int64_t(a) + int64_t(b);
    return int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

bool hasPrefix(Prefix p, std::initializer_list<Prefix> any) {
    return std::find(any.begin(), any.end(), p) != any.end();
}

} // namespace

// A 4-hour craft gives level 2 to 4 and an 8-hour craft 6 to 10, as the upper bound of `range` is
// excluded; other durations give 1. Rarity has to be rolled before the affixes, which depend on
// it.
void Equipment::ctr(EngineHooks* engine, int32_t hoursCrafting) {
    exp = 0.0f;
    maxExp = 100.0f;
    if (hoursCrafting == 4)
        level = platform::Random::range(2, 5);
    else if (hoursCrafting == 8)
        level = platform::Random::range(6, 11);
    else
        level = 1;
    RandomizeSprite();
    RandomizeRarity(engine, hoursCrafting);
    RandomizePrefixSuffix();
}

// The rarity is fixed here, so `RandomizeRarity` is not called and the pity timer is neither used
// nor changed; the same holds for the purple and blue variants.
void Equipment::ctrGoldEquipment(EngineHooks*) {
    level = 10;
    exp = 0.0f;
    maxExp = 100.0f;
    GameServicesHooks::unlock("achievement_silence_is_golden");
    equipRarity = Legendary;
    RandomizeSprite();
    RandomizePrefixSuffix();
}

void Equipment::ctrPurpleEquipment(EngineHooks*) {
    level = 5;
    exp = 0.0f;
    maxExp = 100.0f;
    GameServicesHooks::unlock("achievement_purple_is_the_new_black");
    equipRarity = Epic;
    RandomizeSprite();
    RandomizePrefixSuffix();
}

void Equipment::ctrBlueEquipment(EngineHooks*) {
    level = 1;
    exp = 0.0f;
    maxExp = 100.0f;
    equipRarity = Rare;
    RandomizeSprite();
    RandomizePrefixSuffix();
}

// A stone is only refining material: level 0 makes `getWeaponSet` answer `setNone`, and
// `isRefineStone` makes the refining code credit a fixed amount of exp instead of comparing
// levels.
void Equipment::ctrRefineStone() {
    level = 0;
    exp = float(Tuning::ExpRefineStone);
    maxExp = 0.0f;
    equipRarity = Common;
    isRefineStone = true;
    nama = "Refine Stone";
    SpriteName = "equipment/refine_stone";
}

// A roll of 23 is above 22 and within 42, so it picks the "Bo Staff".
void Equipment::RandomizeSprite() {
    int32_t roll = platform::Random::range(0, kWeaponRolls);
    // Fallback for a roll beyond the last window.
    const WeaponKind* kind = &kWeapons.back();
    for (const WeaponKind& k : kWeapons) {
        if (roll <= k.lastRoll) {
            kind = &k;
            break;
        }
    }
    nama = kind->nama;
    SpriteName = std::string("equipment/") + kind->sprite;
    if (kind == &kWeapons.front()) GameServicesHooks::unlock("achievement_i_have_brush_my_teeth");
}

// One roll from 0 to 99 is tested against stacked shares: Epic first, then Uncommon, then Rare,
// with Common taking the rest. With a pity timer of 5, a 4-hour craft gives Epic for 0 to 5,
// Uncommon for 6 to 50, Rare for 51 to 70 and Common from 71. Without an engine or database the
// timer counts as 0 and nothing is saved.
void Equipment::RandomizeRarity(EngineHooks* engine, int32_t hours) {
    PlayerDatabase* pdb = engine ? engine->pdb : nullptr;
    int64_t p = pdb ? pdb->pityTimerEpic : 0;
    // Held in 64 bits so that adding to a very large saved timer cannot overflow.
    int64_t epic = p, uncommon = 25, rare = 8;
    if (hours == 4) {
        epic = p + 1;
        uncommon = 45;
        rare = 20;
    } else if (hours == 8) {
        // These shares add up to more than 100, so Common cannot occur when the timer is 0 or
        // above, and Rare gets what is left: rolls 82 to 99 at a timer of 0.
        epic = p + 2;
        uncommon = 80;
        rare = 32;
    }
    int32_t r = platform::Random::range(0, 100);
    if (r < epic) {
        equipRarity = Epic;
        // An Epic starts the pity count again; the early return keeps the increase below from
        // being added.
        if (pdb) pdb->pityTimerEpic = 0;
        GameServicesHooks::unlock("achievement_purple_is_the_new_black");
        return;
    }
    if (r < epic + uncommon)
        equipRarity = Uncommon;
    else if (r < epic + uncommon + rare)
        equipRarity = Rare;
    else
        equipRarity = Common;
    // Each miss raises the later Epic chance by 1 to 3 points after 4 hours and by 4 to 8 after 8
    // hours. Other durations add nothing, though they still benefit from the timer.
    int32_t added = 0;
    if (hours == 4)
        added = platform::Random::range(1, 4);
    else if (hours == 8)
        added = platform::Random::range(4, 9);
    if (pdb) pdb->pityTimerEpic = saturatingAdd(pdb->pityTimerEpic, added);
}

// Relies on the rarities being numbered in ascending order. Uncommon gets a suffix only, Rare and
// above get both, and Common leaves the affixes untouched.
void Equipment::RandomizePrefixSuffix() {
    if (equipRarity >= Uncommon) equipSuffix = enumEquipmentSuffix(platform::Random::range(1, 14));
    if (equipRarity >= Rare) equipPrefix = enumEquipmentPrefix(platform::Random::range(1, 18));
}

// Each part is translated by itself and then joined, as in "Sonic Katana of Greed". The range
// checks keep an unknown affix number from indexing the name arrays; such an affix is left out.
std::string Equipment::GetName() const {
    std::string name = ServiceHooks::text(nama);
    int32_t prefix = int32_t(equipPrefix);
    if (prefix >= int32_t(Prefix::Burning) && prefix <= int32_t(Prefix::Awkward))
        name = ServiceHooks::text(kPrefixNames[prefix]) + " " + name;
    int32_t suffix = int32_t(equipSuffix);
    if (suffix >= int32_t(Suffix::Greed) && suffix <= int32_t(Suffix::Heat))
        name += " " + ServiceHooks::text(kSuffixNames[suffix]);
    return name;
}

// The stage test comes first, so before the required stage even an empty slot reports `setLocked`.
Equipment::enumWeaponSet Equipment::getWeaponSet(const PlayerDatabase& pdb) const {
    if (pdb.achievementHighestStage < Tuning::levelReqEquipmentSet) return setLocked;
    if (nama.empty() || level <= 0) return setNone;
    for (const WeaponKind& k : kWeapons) {
        // Compares the untranslated key, so `nama` must not hold display text. Sharp rows are
        // skipped because the final return covers them.
        if (nama == k.nama && k.set != setSharpWeapon) return k.set;
    }
    // Any other name counts as sharp.
    return setSharpWeapon;
}

// A level 4 Deadly weapon with a rarity factor of 2 gives 15 * 4 * 2 = 120. An unknown rarity
// counts as factor 1.
float Equipment::getAttack(bool useTempExp) const {
    int64_t L = getLevel(useTempExp);
    int64_t perLevel = 10;
    if (equipPrefix == Prefix::Deadly) perLevel = 15;
    if (equipPrefix == Prefix::Powerful) perLevel = 20;
    // Computed wide: a hand-edited level must not overflow the product.
    float base = float(perLevel * L);
    int32_t rarity = int32_t(equipRarity);
    float factor = rarity >= 0 && rarity < RarityCount ? kRarityAttack[rarity] : 1.0f;
    return base * factor;
}

// The single place where affixes turn into numbers. An item has one prefix and one suffix, so a
// stat is the sum of at most two terms: at level 10, Greed and Richie give 25 + 25 = 50 gold drop.
// One prefix may feed several stats, as Gaia does for chest spawn and chest gold. Kinds without a
// case give 0.
float Equipment::statAt(enumStatsSkill what, int32_t level) const {
    const float L = float(level);
    const Prefix p = equipPrefix;
    const Suffix s = equipSuffix;
    float sum = 0.0f;
    switch (what) {
    case GoldDrop:
        if (s == Suffix::Greed) sum += 2.0f * L + 5.0f;
        if (hasPrefix(p, {Prefix::Unreal, Prefix::Richie})) sum += 2.0f * L + 5.0f;
        return sum;
    case RebirthPoint:
        if (s == Suffix::Souls) sum += L + 1.0f;
        if (hasPrefix(p, {Prefix::Support, Prefix::Taboo})) sum += L + 1.0f;
        if (p == Prefix::Mystic) sum += 2.0f * L + 2.0f;
        return sum;
    case FortunaChance:
        if (s == Suffix::Luck) sum += 0.01f * L + 0.1f;
        if (hasPrefix(p, {Prefix::Awkward, Prefix::Lucky})) sum += 0.01f * L + 0.1f;
        return sum;
    case TreasureChestSpawn:
        if (s == Suffix::Discovery) sum += 3.0f * L + 3.0f;
        if (hasPrefix(p, {Prefix::Lucky, Prefix::Gaia})) sum += 3.0f * L + 3.0f;
        return sum;
    case TreasureChestGold:
        if (s == Suffix::Harmony) sum += 2.0f * L + 4.0f;
        if (hasPrefix(p, {Prefix::Gaia, Prefix::Richie})) sum += 2.0f * L + 4.0f;
        return sum;
    case CriticalChance:
        if (p == Prefix::Sharp) sum += 0.1f * L + 0.1f;
        // The cap is reached at level 98: 0.1 * 98 + 0.1 = 9.9.
        return std::min(sum, 9.9f);
    case CriticalDamage:
        if (s == Suffix::Pain) sum += L + 1.0f;
        if (hasPrefix(p, {Prefix::Heavy, Prefix::Burning})) sum += L + 1.0f;
        return sum;
    case ChaosChance:
        if (s == Suffix::Willpower) sum += 0.06f * L;
        return std::min(sum, 6.6f);
    case ChaosDamage:
        if (hasPrefix(p, {Prefix::Burning, Prefix::Sonic})) sum += 1.5f * L + 1.5f;
        return sum;
    case BossTimer:
        if (s == Suffix::Ignorance) sum += 0.05f * L + 0.2f;
        if (p == Prefix::Taboo) sum += 0.05f * L + 0.2f;
        return std::min(sum, 30.0f);
    case DamageNonBoss:
        if (s == Suffix::Amazon) sum += 0.5f * L + 0.5f;
        if (hasPrefix(p, {Prefix::Battle, Prefix::Heavy, Prefix::Awkward})) sum += 0.4f * L + 0.4f;
        return sum;
    case DamageBoss:
        if (s == Suffix::Honour) sum += 0.5f * L + 0.5f;
        if (hasPrefix(p, {Prefix::Battle, Prefix::Sharp})) sum += 0.4f * L + 0.4f;
        if (p == Prefix::Deadly) sum += 0.3f * L + 0.3f;
        return sum;
    case AttackSpeed:
        if (s == Suffix::Haste) sum += 0.1f * L + 0.1f;
        if (p == Prefix::Sonic) sum += 0.1f * L + 0.1f;
        return sum;
    case GoldOffline:
        if (s == Suffix::Success) sum += 2.0f * L + 2.0f;
        if (p == Prefix::AFK) sum += 2.0f * L + 2.0f;
        if (p == Prefix::Support) sum += L + 2.0f;
        if (p == Prefix::Lazy) sum += 4.0f * L + 4.0f;
        if (p == Prefix::Unreal) sum += L + 1.0f;
        return sum;
    case CraftingTime:
        if (s == Suffix::Heat) sum += 0.1f * L;
        if (p == Prefix::AFK) sum += 0.1f * L;
        // One affix reaches this cap at level 50, Heat and AFK together at level 25.
        return std::min(sum, 5.0f);
    }
    return 0.0f;
}

// Always uses the real level; the named getters below can also show the refine preview.
float Equipment::getStats(enumStatsSkill what) const {
    return statAt(what, level);
}

float Equipment::getGoldDrop(bool useTempExp) const {
    return statAt(GoldDrop, getLevel(useTempExp));
}
float Equipment::getRebirthPlus(bool useTempExp) const {
    return statAt(RebirthPoint, getLevel(useTempExp));
}
float Equipment::getFortunaChance(bool useTempExp) const {
    return statAt(FortunaChance, getLevel(useTempExp));
}
float Equipment::getTreasureChestSpawn(bool useTempExp) const {
    return statAt(TreasureChestSpawn, getLevel(useTempExp));
}
float Equipment::getTreasureChestGold(bool useTempExp) const {
    return statAt(TreasureChestGold, getLevel(useTempExp));
}
float Equipment::getCriticalChance(bool useTempExp) const {
    return statAt(CriticalChance, getLevel(useTempExp));
}
float Equipment::getCriticalDamage(bool useTempExp) const {
    return statAt(CriticalDamage, getLevel(useTempExp));
}
float Equipment::getChaosChance(bool useTempExp) const {
    return statAt(ChaosChance, getLevel(useTempExp));
}
float Equipment::getChaosDamage(bool useTempExp) const {
    return statAt(ChaosDamage, getLevel(useTempExp));
}
float Equipment::getBossFightTimer(bool useTempExp) const {
    return statAt(BossTimer, getLevel(useTempExp));
}
float Equipment::getMonsterKiller(bool useTempExp) const {
    return statAt(DamageNonBoss, getLevel(useTempExp));
}
float Equipment::getBossKiller(bool useTempExp) const {
    return statAt(DamageBoss, getLevel(useTempExp));
}
float Equipment::getAttackSpeed(bool useTempExp) const {
    return statAt(AttackSpeed, getLevel(useTempExp));
}
float Equipment::getGoldOffline(bool useTempExp) const {
    return statAt(GoldOffline, getLevel(useTempExp));
}
float Equipment::getCraftingTime(bool useTempExp) const {
    return statAt(CraftingTime, getLevel(useTempExp));
}

std::string Equipment::getInfoString(bool useTempExp) const {
    return getInfoString(useTempExp, 0.0f);
}

std::string Equipment::getInfoString(bool useTempExp, float skillEnhancedWeapons) const {
    const bool u = useTempExp;
    std::string info;
    // The bonus is added to the attack figure itself and the line turns green: 120 with a bonus of
    // 15 shows 135.
    if (skillEnhancedWeapons != 0.0f)
        info = "<color=#00FF66>" + ServiceHooks::text("ATK") + " +" +
               NumberFormat::floatText(getAttack(u) + skillEnhancedWeapons) + "%</color>";
    else
        info = ServiceHooks::text("ATK") + " +" + NumberFormat::floatText(getAttack(u)) + "%";
    info += showStats("EquipGoldDrop", getGoldDrop(u), "%", true);
    info += showStats("EquipRebirthPoint", getRebirthPlus(u), "%", true);
    info += showStats("EquipFortunaChance", getFortunaChance(u), "%", true);
    info += showStats("EquipTreasureChestSpawn", getTreasureChestSpawn(u), "%", true);
    info += showStats("EquipTreasureChestGold", getTreasureChestGold(u), "%", true);
    info += showStats("EquipCriticalChance", getCriticalChance(u), "%", true);
    info += showStats("EquipCriticalDamage", getCriticalDamage(u), "%", true);
    info += showStats("EquipBossTimer", getBossFightTimer(u), ServiceHooks::text("seconds"), true);
    info += showStats("EquipMonsterKiller", getMonsterKiller(u), "%", true);
    info += showStats("EquipBossKiller", getBossKiller(u), "%", true);
    info += showStats("EquipAttackSpeed", getAttackSpeed(u), "%", true);
    info += showStats("EquipOfflineGold", getGoldOffline(u), "%", true);
    // Shown with a minus sign, unlike the stats above.
    info += showStats("EquipCraftingTime", getCraftingTime(u), "%", false);
    return info;
}

std::string Equipment::showStats(const std::string& keyword, float number, const std::string& metrics,
                                 bool equationPlus) {
    // Absent stats give no line at all, and the negated test drops NaN as well. The line break is
    // put in front, so the finished text has none at its end.
    if (!(number > 0.0f)) return "";
    return "\n" + ServiceHooks::text(keyword) + " " + (equationPlus ? "+" : "-") +
           NumberFormat::floatText(number) + metrics;
}

// Scales bytes to the 0 to 1 range, so 51 becomes 0.2. An unknown rarity takes the first colour.
platform::Color Equipment::getRarityColor() const {
    int32_t rarity = int32_t(equipRarity);
    const auto& c = kRarityColor[rarity >= 0 && rarity < RarityCount ? rarity : 0];
    return platform::Color{c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1.0f};
}

// The temporary value is meaningful only after `calculateTemporaryLevel` has run.
int32_t Equipment::getLevel(bool useTempExp) const {
    return useTempExp ? temporaryLevel : level;
}

float Equipment::getExp(bool useTempExp) const {
    return useTempExp ? temporaryExp : exp;
}

// Keeps a copy for the calculation and the address of `what` as its identity. Later changes to the
// source do not reach the preview.
void Equipment::addMaterial(const Equipment& what, PlayerDatabase& pdb) {
    Equipment copy = what;
    copy.temporaryEquipmentRefine.clear(); // a material's own preview does not count
    temporaryEquipmentRefine.push_back(RefineMaterial{&what, std::move(copy)});
    calculateTemporaryLevel(pdb);
}

// Matches by address, not by content, so the caller has to pass the very object that was added;
// another one with equal values removes nothing.
void Equipment::removeMaterial(const Equipment& what, PlayerDatabase& pdb) {
    auto it = std::find_if(temporaryEquipmentRefine.begin(), temporaryEquipmentRefine.end(),
                           [&](const RefineMaterial& m) { return m.source == &what; });
    if (it != temporaryEquipmentRefine.end()) temporaryEquipmentRefine.erase(it);
    calculateTemporaryLevel(pdb);
}

// Only the list is emptied; `temporaryLevel` and `temporaryExp` keep the last preview until the
// next calculation.
void Equipment::clearRefineMaterial() {
    temporaryEquipmentRefine.clear();
}

// Starts again from the real level and exp each time, so removing a material needs no undo step.
// Materials apply in the order added, each against the level reached so far: with no exp and no
// skill bonus, two level 3 materials on a level 3 item give level 4, then 50 exp.
void Equipment::calculateTemporaryLevel(PlayerDatabase& pdb) {
    temporaryLevel = level;
    temporaryExp = exp;
    // A skill value of 50 gives a weight of 1.5. It applies to stones and lower-level materials
    // only.
    const float w = pdb.getSkillNumberAccumulative(Skill::Weaponry) / 100.0f + 1.0f;
    for (const RefineMaterial& picked : temporaryEquipmentRefine) {
        const Equipment* material = &picked.item;
        const int32_t t = temporaryLevel;
        const int32_t j = material->level;
        if (material->isRefineStone) {
            temporaryExp += w * float(Tuning::ExpRefineStone);
        } else if (j > t) {
            // The higher level is adopted, and the item's own progress plus 100 is halved per
            // level of difference. Level 3 with 20 exp and a level 5 material with 10 exp give
            // level 5 and 10 + 120 / 4 = 40 exp.
            temporaryExp = material->exp + (temporaryExp + 100.0f) / std::pow(2.0f, float(int64_t(j) - t));
            temporaryLevel = j;
        } else if (j == t) {
            // Equal levels give one whole level; the material's exp is not counted.
            temporaryLevel = saturatingAdd(t, 1);
        } else {
            // The same halving applied to the material: four levels lower with no exp gives 100 /
            // 16 = 6.25, and as results up to 10 count as 5, it adds 5 times the weight. The
            // 64-bit difference avoids overflow at extreme levels.
            float e = (material->exp + 100.0f) / std::pow(2.0f, float(int64_t(t) - j));
            temporaryExp += w * (e <= 10.0f ? 5.0f : e);
        }
        // Carries 100 exp into a level, at most once per material: 80 + 30 leaves 10 and adds one
        // level.
        if (temporaryExp >= 100.0f) {
            temporaryExp -= 100.0f;
            temporaryLevel = saturatingAdd(temporaryLevel, 1);
        }
    }
}

// Commits the preview without recalculating, so it relies on the last add or remove. Emptying the
// list keeps the same materials from counting again; the source items themselves are not touched.
void Equipment::ProcessRefineMaterial() {
    level = temporaryLevel;
    exp = temporaryExp;
    temporaryEquipmentRefine.clear();
}
