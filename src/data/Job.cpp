/*
 * Rolls side jobs and words their descriptions. refreshJob draws a kind that the player's list
 * does not hold yet, then CreateJobInfo makes a second roll that picks goal, reward kind and
 * multiplier together from that kind's band table. Because one band supplies all three values, a
 * long goal stays tied to its better reward. The description is built on demand from the kind and
 * the goal, so it follows each new roll.
 */
#include "data/Job.h"

#include "core/Values.h"
#include "data/hooks/EngineHooks.h"
#include "data/PlayerDatabase.h"
#include "data/hooks/ServiceHooks.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

using values::replaceAll;

constexpr int kKinds = 8;
// Bounds the search for a free kind, which could otherwise run forever once the list holds every
// kind.
constexpr int kMaxTries = 100;

// One band of the goal roll: rolls from the previous band's end up to `upTo` (exclusive) get this goal.
struct Band {
    // Must rise from band to band. For rolls of 0 to 99 a band's share in per cent is its upTo
    // minus the one before.
    int upTo;
    int goal;
    int reward; // 0 gold, 1 diamonds, 2 refine stones
    float multiplier;
};

constexpr int kGold = 0, kDiamond = 1, kStone = 2;

// Rare rolls pay diamonds for long goals; the common ones pay gold for short goals.
constexpr Band kLevelUpMedal[] = {{3, 50, kDiamond, 10}, {6, 30, kDiamond, 5}, {10, 20, kGold, 10},
                                  {40, 15, kGold, 8},    {70, 10, kGold, 6},   {100, 5, kGold, 4}};
// A roll of 12 is not below 4 or 10 but below 25, so it gives 105 enemies for gold with multiplier
// 10.
constexpr Band kBeatEnemies[] = {{4, 300, kDiamond, 10}, {10, 200, kDiamond, 5}, {25, 105, kGold, 10},
                                 {40, 90, kGold, 7},     {55, 70, kGold, 6},     {70, 56, kGold, 4},
                                 {85, 40, kGold, 3},     {100, 20, kGold, 2}};
constexpr Band kBeatBosses[] = {{4, 40, kDiamond, 10}, {10, 30, kDiamond, 5}, {25, 20, kGold, 10},
                                {40, 16, kGold, 7},    {55, 12, kGold, 5},    {70, 8, kGold, 4},
                                {85, 6, kGold, 3},     {100, 4, kGold, 2}};
// The only table that pays refine stones, and it pays nothing else.
constexpr Band kEquipmentCraft[] = {{5, 8, kStone, 5},  {10, 6, kStone, 4}, {28, 5, kStone, 3},
                                    {46, 4, kStone, 2}, {64, 3, kStone, 2}, {82, 2, kStone, 1},
                                    {100, 1, kStone, 1}};
constexpr Band kUseSkills[] = {{4, 100, kDiamond, 10}, {10, 80, kDiamond, 5}, {28, 50, kGold, 8},
                               {46, 40, kGold, 6},     {64, 30, kGold, 4},    {82, 20, kGold, 2},
                               {100, 10, kGold, 1}};
constexpr Band kDoCriticalDamage[] = {{4, 210, kDiamond, 10}, {10, 130, kDiamond, 5}, {25, 80, kGold, 8},
                                      {40, 60, kGold, 7},     {55, 50, kGold, 5},     {70, 40, kGold, 4},
                                      {85, 30, kGold, 3},     {100, 20, kGold, 2}};
constexpr Band kFinishOtherJob[] = {{4, 10, kDiamond, 10}, {10, 8, kDiamond, 5}, {25, 6, kGold, 10},
                                    {40, 5, kGold, 8},     {55, 4, kGold, 6},    {70, 3, kGold, 4},
                                    {85, 2, kGold, 3},     {100, 1, kGold, 2}};
constexpr Band kBeatTreasureChest[] = {{4, 10, kDiamond, 10}, {10, 8, kDiamond, 5}, {25, 6, kGold, 13},
                                       {40, 5, kGold, 11},    {55, 4, kGold, 9},    {70, 3, kGold, 7},
                                       {85, 2, kGold, 5},     {100, 1, kGold, 3}};

// The first band whose end lies above the roll wins, so the bands must be sorted. A roll at or
// past the last end gets the last band instead of reading outside the array.
template <std::size_t N> const Band* bandOf(const Band (&bands)[N], int roll) {
    for (const Band& b : bands)
        if (roll < b.upTo) return &b;
    return &bands[N - 1];
}

// Text keys, not enumerator names: EquipmentCraft is looked up as "CraftEquipment". Null for a
// value outside the enum.
const char* descriptionKey(Job::enumJobName kind) {
    switch (kind) {
    case Job::enumJobName::LevelUpMedal:
        return "LevelUpMedal";
    case Job::enumJobName::BeatEnemies:
        return "BeatEnemies";
    case Job::enumJobName::BeatBosses:
        return "BeatBosses";
    case Job::enumJobName::EquipmentCraft:
        return "CraftEquipment";
    case Job::enumJobName::UseSkills:
        return "UseSkills";
    case Job::enumJobName::DoCriticalDamage:
        return "DoCriticalDamage";
    case Job::enumJobName::FinishOtherJob:
        return "FinishOtherJob";
    case Job::enumJobName::BeatTreasureChest:
        return "BeatTreasureChest";
    }
    return nullptr;
}

} // namespace

Job::Job() = default;

Job::Job(EngineHooks& engine) {
    refreshJob(engine);
}

void Job::refreshJob(EngineHooks& engine) {
    // May be null: then no kind counts as taken, and crafting is left out because nothing shows
    // that equipment is unlocked.
    const PlayerDatabase* pdb = engine.pdb;
    int k = 0;
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
        k = platform::Random::range(0, kKinds);
        const auto kind = static_cast<enumJobName>(k);
        const bool equipmentOk = (pdb && pdb->hasUnlockedEquipments) || kind != enumJobName::EquipmentCraft;
        if (!equipmentOk) continue;
        bool taken = false;
        // A job that already sits in the list meets its own old kind here, since jobName changes
        // only after the loop. Its re-roll therefore avoids the kind it had.
        if (pdb)
            for (const Job& stored : pdb->ArrayJob)
                if (stored.jobName == kind) taken = true;
        if (!taken) break;
        platform::Log::info("ada sama, random lagi");
    }
    // After the last failed try this is simply the last kind drawn, whether or not it was free.
    jobName = static_cast<enumJobName>(k);
    currentProgressNumber = 0;
    // Needs the new jobName, which selects the band table.
    CreateJobInfo();
}

void Job::CreateJobInfo() {
    const int a = platform::Random::range(0, 100);
    const Band* band = nullptr;
    switch (jobName) {
    case enumJobName::LevelUpMedal:
        band = bandOf(kLevelUpMedal, a);
        break;
    case enumJobName::BeatEnemies:
        band = bandOf(kBeatEnemies, a);
        break;
    case enumJobName::BeatBosses:
        band = bandOf(kBeatBosses, a);
        break;
    case enumJobName::EquipmentCraft:
        band = bandOf(kEquipmentCraft, a);
        break;
    case enumJobName::UseSkills:
        band = bandOf(kUseSkills, a);
        break;
    case enumJobName::DoCriticalDamage:
        band = bandOf(kDoCriticalDamage, a);
        break;
    case enumJobName::FinishOtherJob:
        band = bandOf(kFinishOtherJob, a);
        break;
    case enumJobName::BeatTreasureChest:
        band = bandOf(kBeatTreasureChest, a);
        break;
    }
    // An unknown kind keeps its former goal and reward.
    if (!band) return;
    maxProgressNumber = band->goal;
    whatReward = band->reward;
    rewardMultiplier = band->multiplier;
}

std::string Job::GetDescription() const {
    const char* key = descriptionKey(jobName);
    if (!key) return "";
    // The translated text must carry "aaa" where the goal belongs.
    return replaceAll(ServiceHooks::text(key), "aaa", std::to_string(maxProgressNumber));
}
