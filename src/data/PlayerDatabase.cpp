/*
 * Sets a new player's starting values, repairs a record before play and looks after its counters,
 * items and inventory. ResetTemporaryVariables clears the passing state first, then mends the
 * lists, ending with a check that each achievement kind is present. The lookups scan from the
 * front and return pointers into the lists, so a pointer should not be kept while its list is
 * changed. The flag canReorderInventoryEquipment ties the code that adds stones to
 * ReorderEquipment, which sorts only when it is set.
 */
#include "data/PlayerDatabase.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"

using platform::Log;

namespace {

// lastAchievement serves as the count, so valid kinds run from 0 to one below it.
constexpr int achievementKinds = static_cast<int>(Achievement::enumAchievement::lastAchievement);

void appendAllAchievements(std::vector<Achievement>& list) {
    list.reserve(list.size() + achievementKinds);
    for (int kind = 0; kind < achievementKinds; ++kind)
        list.emplace_back(kind);
}

} // namespace

// Expects an empty achievement list: the kinds are appended, so a second call would double them.
void PlayerDatabase::ctr() {
    Log::info("playerdatabase ctr");
    playerGold = double_vintrel(5.0);
    playerDiamond = 0;
    enemyHP = double_vintrel(10.0);
    playerCurrentStage = 1;
    appendAllAchievements(ArrayAchievement);
    Log::info("ArrayAchievement count = " + std::to_string(ArrayAchievement.size()));
}

void PlayerDatabase::ResetTemporaryVariables() {
    Log::info("ResetTemporaryVariables");
    skillRoarNumber = 0.0f;
    skillEnhancedWeaponsNumber = 0.0f;
    skillPowersurgeNumber = 0.0f;
    storeAttackNumber = false;
    storeEquipmentNumber = false;

    // Lets the first ReorderEquipment after a reset do its pass.
    canReorderInventoryEquipment = true;

    // The lists are never missing here (a file without them reads as empty lists); the five worn
    // slots are fixed by type.
    Log::info("ArrayJob is filled");

    bool hasSideJobAchievement = false;
    for (const Achievement& a : ArrayAchievement)
        if (a.numberUsedAchievement == Achievement::enumNumberUsed::achievementClearSideJob)
            hasSideJobAchievement = true;
    if (!hasSideJobAchievement) {
        const int first = static_cast<int>(Achievement::enumAchievement::clearSideJob_1);
        // Relies on seven consecutive enumerators starting at clearSideJob_1.
        for (int k = 0; k < 7; ++k)
            ArrayAchievement.emplace_back(first + k);
    }

    // An empty team becomes four slots: one open, three locked.
    if (arrayStringMedalTeam.size() <= 3)
        for (const char* slot : {"open", "locked", "locked", "locked"})
            arrayStringMedalTeam.emplace_back(slot);

    // A missing counter reads as 0, so the rebuild runs once; the 1 stored here skips it next
    // time. Clearing drops the old entries with their cleared marks.
    if (GetIntSaveObject("newac") == 0) {
        Log::info("Update Achievement");
        AddSaveObject("newac", 1);
        ArrayAchievement.clear();
        appendAllAchievements(ArrayAchievement);
    }

    // Every screen asks for each achievement kind by number, so a kind lost from an edited or damaged
    // file is made again, uncleared; the cleared marks of the others stay.
    std::vector<bool> present(achievementKinds, false);
    // A kind outside the range is ignored here, which also keeps the index into `present` valid;
    // its entry stays in the list.
    for (const Achievement& a : ArrayAchievement) {
        int kind = static_cast<int>(a.typeAchievement);
        if (kind >= 0 && kind < achievementKinds) present[kind] = true;
    }
    int added = 0;
    for (int kind = 0; kind < achievementKinds; ++kind) {
        if (present[kind]) continue;
        // Restored kinds go to the end, so position does not tell the kind; getAchievement
        // searches by type.
        ArrayAchievement.emplace_back(kind);
        ++added;
    }
    if (added > 0)
        Log::warning("ArrayAchievement lacked " + std::to_string(added) + " kind(s); added them uncleared");
}

ObjectSaved* PlayerDatabase::GetSaveObject(const std::string& index) {
    for (ObjectSaved& o : ArrayObjectSaved)
        if (o.index == index) return &o;
    return nullptr;
}

int PlayerDatabase::GetIntSaveObject(const std::string& index) {
    const ObjectSaved* o = GetSaveObject(index);
    // A missing key and a stored 0 look the same to the caller.
    return o ? o->dataFloat : 0;
}

void PlayerDatabase::AddSaveObject(const std::string& index, int what) {
    if (ObjectSaved* o = GetSaveObject(index)) {
        // Counters only grow in play; saturate rather than wrap.
        long long sum = static_cast<long long>(o->dataFloat) + what;
        // The 64-bit sum can pass the limit before it is cut: 2147483647 + 1 is stored as
        // 2147483647.
        if (sum > INT32_MAX) sum = INT32_MAX;
        if (sum < INT32_MIN) sum = INT32_MIN;
        o->dataFloat = static_cast<int>(sum);
        return;
    }
    ArrayObjectSaved.emplace_back(index, what);
}

void PlayerDatabase::SetSaveObject(const std::string& index, int what) {
    if (ObjectSaved* o = GetSaveObject(index)) {
        o->dataFloat = what;
        return;
    }
    ArrayObjectSaved.emplace_back(index, what);
}

Achievement* PlayerDatabase::getAchievement(Achievement::enumAchievement what) {
    for (Achievement& a : ArrayAchievement)
        if (a.typeAchievement == what) return &a;
    Log::error("Found achievement NULL = " + toString(what));
    return nullptr;
}

Medal* PlayerDatabase::getMedalByName(const std::string& what) {
    // The empty check keeps an empty search text from matching an unnamed medal.
    for (Medal& m : ArrayMedal)
        if (!m.nama.empty() && m.nama == what) return &m;
    return nullptr;
}

Costume& PlayerDatabase::getPlayerCostume() {
    // Without a named costume, PinkVessa is both worn and added to the owned list. They are
    // separate objects, and the worn copy is taken before `pink` is moved from.
    if (!playerCostume.nama.empty()) return playerCostume;
    Costume pink;
    pink.ctr(Costume::enumCostumeName::PinkVessa);
    playerCostume = pink;
    ArrayCostume.push_back(std::move(pink));
    return playerCostume;
}

void PlayerDatabase::setAutoProgress(bool what) {
    // Switching on works anywhere, switching off only from mini stage 9: at mini stage 4 a false
    // is ignored.
    if (what || playerCurrentMiniStage >= 9) autoProgress = what;
}

void PlayerDatabase::AddRefineStone(int quantity) {
    // Stones do not stack; each takes its own inventory entry.
    for (int i = 0; i < quantity; ++i) {
        Equipment stone;
        stone.ctrRefineStone();
        arrayInventoryEquipment.push_back(std::move(stone));
    }
    canReorderInventoryEquipment = true;
}

void PlayerDatabase::AddItemMedal(ItemMedal::enumItemMedalType whatItem, int quantity) {
    for (ItemMedal& stack : ArrayItemMedal) {
        if (stack.itemType != whatItem) continue;
        // One stack per type: adding 3 to a stack of 5 makes 8, and a new entry is made only when
        // no stack matches.
        long long sum = static_cast<long long>(stack.quantity) + quantity;
        stack.quantity = static_cast<int>(sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : sum);
        return;
    }
    ArrayItemMedal.push_back(ItemMedal::Create(whatItem, quantity));
}

void PlayerDatabase::ReduceItemMedal(ItemMedal::enumItemMedalType whatItem, int quantity) {
    // An emptied stack stays in the list, where a later AddItemMedal refills it; a type without a
    // stack changes nothing.
    for (ItemMedal& stack : ArrayItemMedal)
        if (stack.itemType == whatItem) stack.quantity -= quantity;
}

void PlayerDatabase::ReorderEquipment() {
    if (!canReorderInventoryEquipment) return;
    // Later calls return at once until a stone is added or the temporary variables are reset.
    // Sword, stone A, bow, stone B becomes stone A, stone B, sword, bow.
    canReorderInventoryEquipment = false;
    Log::info("reorder equipment");
    // Stones first, each group in its old order: what swapping neighbours would give, in one pass, so a
    // late player's long inventory opens at once.
    std::stable_partition(arrayInventoryEquipment.begin(), arrayInventoryEquipment.end(),
                          [](const Equipment& item) { return item.isRefineStone; });
}
