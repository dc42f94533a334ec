// The saved members of every record, in declaration order, and the enumerators a file may hold:
// shared by the JSON writer, the JSON reader and the value checks of a loaded record.
#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "data/PlayerDatabase.h"

namespace savefields {

// Ties each visitFields overload to exactly one record type. Ignoring const lets one list serve
// both a writer with a const record and a reader that fills a mutable one. Without the constraint
// the templates would share one signature and could not coexist. Derived types do not match.
template <class Self, class T>
concept Is = std::same_as<std::remove_const_t<Self>, T>;

// ---- Saved members of every record, in declaration order ----

template <Is<ObjectSaved> Self, class F> void visitFields(Self& r, F& f) {
    // Each call hands the visitor a key and a reference to the member itself, so a reader can
    // assign through it. The string is the key in the file: changing one makes existing saves miss
    // that member, even if the C++ name stays the same.
    f("index", r.index);
    f("dataFloat", r.dataFloat);
}

// The visitor is taken by non-const reference and passed on through every call, so it can gather
// state such as a position or an error, and callers need a named object, not a temporary.
template <Is<Skill> Self, class F> void visitFields(Self& r, F& f) {
    f("skillType", r.skillType);
    f("skillName", r.skillName);
    f("skillLevel", r.skillLevel);
    f("skillNumberBasic", r.skillNumberBasic);
    f("skillNumberIncrement", r.skillNumberIncrement);
    f("whistleEffect", r.whistleEffect);
    f("skillIconImage", r.skillIconImage);
    f("skillCooldown", r.skillCooldown);
    f("skillMaxCooldown", r.skillMaxCooldown);
}

// The list must be extended by hand when a member is added to the record. Nothing here checks it
// against the class, so a forgotten member compiles and is simply never written or read.
template <Is<Medal> Self, class F> void visitFields(Self& r, F& f) {
    f("nama", r.nama);
    f("level", r.level);
    f("stack", r.stack);
    f("attack", r.attack);
    f("baseCost", r.baseCost);
    f("medalSet", r.medalSet);
    f("skillPointAvailable", r.skillPointAvailable);
    f("imageName", r.imageName);
    f("popupSkillSelected", r.popupSkillSelected);
    f("medalSkill", r.medalSkill);
    f("skillImageName", r.skillImageName);
    f("baseLevel", r.baseLevel);
    f("stackDamageBonus", r.stackDamageBonus);
}

template <Is<Guardian> Self, class F> void visitFields(Self& r, F& f) {
    f("guardianType", r.guardianType);
    f("level", r.level);
    f("maxLevel", r.maxLevel);
    f("keyword", r.keyword);
    f("SpriteName", r.SpriteName);
    f("cost_formula", r.cost_formula);
}

template <Is<Achievement> Self, class F> void visitFields(Self& r, F& f) {
    f("nama", r.nama);
    f("SpriteName", r.SpriteName);
    f("cleared", r.cleared);
    f("typeAchievement", r.typeAchievement);
    f("goalNumber", r.goalNumber);
    f("numberUsedAchievement", r.numberUsedAchievement);
    f("diamondReward", r.diamondReward);
}

template <Is<Costume> Self, class F> void visitFields(Self& r, F& f) {
    f("nama", r.nama);
    f("SpriteName", r.SpriteName);
    f("heroSpriteName", r.heroSpriteName);
    f("desc", r.desc);
}

template <Is<Job> Self, class F> void visitFields(Self& r, F& f) {
    f("currentProgressNumber", r.currentProgressNumber);
    f("maxProgressNumber", r.maxProgressNumber);
    f("rewardMultiplier", r.rewardMultiplier);
    f("jobName", r.jobName);
    f("whatReward", r.whatReward);
}

template <Is<ItemMedal> Self, class F> void visitFields(Self& r, F& f) {
    f("nama", r.nama);
    f("SpriteName", r.SpriteName);
    f("quantity", r.quantity);
    f("itemType", r.itemType);
}

// Used for worn items, the inventory and refine stones alike. An empty slot is visited like any
// other item, with its empty nama.
template <Is<Equipment> Self, class F> void visitFields(Self& r, F& f) {
    f("level", r.level);
    f("exp", r.exp);
    f("maxExp", r.maxExp);
    f("nama", r.nama);
    f("SpriteName", r.SpriteName);
    f("isRefineStone", r.isRefineStone);
    f("equipRarity", r.equipRarity);
    f("equipPrefix", r.equipPrefix);
    f("equipSuffix", r.equipSuffix);
}

// The root list. Its members include vectors, fixed arrays and single records of the types above,
// so a visitor has to handle those containers and call visitFields again for the records inside
// them.
template <Is<PlayerDatabase> Self, class F> void visitFields(Self& r, F& f) {
    f("ArrayObjectSaved", r.ArrayObjectSaved);
    f("ArrayMedal", r.ArrayMedal);
    f("ArrayGuardian", r.ArrayGuardian);
    f("ArrayAchievement", r.ArrayAchievement);
    f("ArrayCostume", r.ArrayCostume);
    f("ArrayJob", r.ArrayJob);
    f("ArrayItemMedal", r.ArrayItemMedal);
    f("ArrayShopItem", r.ArrayShopItem);
    f("playerCurrentStage", r.playerCurrentStage);
    f("playerCurrentMiniStage", r.playerCurrentMiniStage);
    f("playerGold", r.playerGold);
    f("playerDiamond", r.playerDiamond);
    f("playerMedalLoot", r.playerMedalLoot);
    f("playerRebirthToken", r.playerRebirthToken);
    f("enemyHP", r.enemyHP);
    f("last_played_time", r.last_played_time);
    f("event_watch_ads_cooldown", r.event_watch_ads_cooldown);
    f("ads_double_attack", r.ads_double_attack);
    f("ads_double_gold", r.ads_double_gold);
    f("playerCostume", r.playerCostume);
    f("arrayStringMedalTeam", r.arrayStringMedalTeam);
    f("hasUnlockPhaseTwo", r.hasUnlockPhaseTwo);
    f("lastActiveTab", r.lastActiveTab);
    f("autoProgress", r.autoProgress);
    f("optionMusic", r.optionMusic);
    f("optionSFX", r.optionSFX);
    f("optionParticle", r.optionParticle);
    f("optionShowNumber", r.optionShowNumber);
    f("optionSaveOnline", r.optionSaveOnline);
    f("optionOfflineMode", r.optionOfflineMode);
    f("optionMedalLevelup", r.optionMedalLevelup);
    f("hasUnlockedAchievements", r.hasUnlockedAchievements);
    f("hasUnlockedEquipments", r.hasUnlockedEquipments);
    f("hasUnlockedJob", r.hasUnlockedJob);
    f("hasRateApps", r.hasRateApps);
    f("shopAtkMultiplier", r.shopAtkMultiplier);
    f("shopGoldMultiplier", r.shopGoldMultiplier);
    f("shopRebornMultiplier", r.shopRebornMultiplier);
    f("shopCostumeBeater", r.shopCostumeBeater);
    f("shopCostumeLastGirls", r.shopCostumeLastGirls);
    f("shopCostumeYamabuki", r.shopCostumeYamabuki);
    f("shopCostumePinkySoldier", r.shopCostumePinkySoldier);
    f("shopCostumeRedCell", r.shopCostumeRedCell);
    f("shopCostumeSmallNinja", r.shopCostumeSmallNinja);
    f("shopCooldownWatchVideo", r.shopCooldownWatchVideo);
    f("cooldownRefreshJob", r.cooldownRefreshJob);
    f("cooldownRefreshJobWatchAds", r.cooldownRefreshJobWatchAds);
    f("cooldownRefreshShopItem", r.cooldownRefreshShopItem);
    f("tutorial_first_cleared", r.tutorial_first_cleared);
    f("tutorial_use_skill", r.tutorial_use_skill);
    f("tutorial_upgrade", r.tutorial_upgrade);
    f("tutorial_loseboss", r.tutorial_loseboss);
    f("tutorial_7medals", r.tutorial_7medals);
    f("tutorial_rebirth", r.tutorial_rebirth);
    f("tutorial_guardian", r.tutorial_guardian);
    f("tutorial_equipment", r.tutorial_equipment);
    f("tutorial_job", r.tutorial_job);
    f("tutorial_refine_stone", r.tutorial_refine_stone);
    f("dailyOfferSavedtime", r.dailyOfferSavedtime);
    // A std::array with five slots, while the inventory on the next line is a vector. A reader can
    // grow the vector to fit the file but has to fit this one to its fixed length.
    f("arrayEquipment", r.arrayEquipment);
    f("arrayInventoryEquipment", r.arrayInventoryEquipment);
    f("craftingTimeStart", r.craftingTimeStart);
    f("craftingTimeMaximumSeconds", r.craftingTimeMaximumSeconds);
    f("craftingHour", r.craftingHour);
    f("pityTimerEpic", r.pityTimerEpic);
    f("HalloweenVariables", r.HalloweenVariables);
    f("HalloweenIsSet", r.HalloweenIsSet);
    f("ChristmasVariables", r.ChristmasVariables);
    f("achievementHighestStage", r.achievementHighestStage);
    f("achievementBeatEnemies", r.achievementBeatEnemies);
    f("achievementBeatBosses", r.achievementBeatBosses);
    f("achievementMedalLevelUP", r.achievementMedalLevelUP);
    f("achievementUseSkills", r.achievementUseSkills);
    f("achievementHaveMedal", r.achievementHaveMedal);
    f("achievementCollectGold", r.achievementCollectGold);
    f("achievementEquipmentCrafted", r.achievementEquipmentCrafted);
    f("achievementJobFinish", r.achievementJobFinish);
    f("achievementCriticalDone", r.achievementCriticalDone);
    f("rebirthCounter", r.rebirthCounter);
    f("highestAttack", r.highestAttack);
    f("playerLocation", r.playerLocation);
    // The four running skill values are saved, but the attack caches built from such values are
    // not. A fresh record starts with the cache flags down, so the first damage request computes
    // from what was loaded.
    f("skillRoarNumber", r.skillRoarNumber);
    f("skillFullMoonNumber", r.skillFullMoonNumber);
    f("skillEnhancedWeaponsNumber", r.skillEnhancedWeaponsNumber);
    f("skillPowersurgeNumber", r.skillPowersurgeNumber);
    f("activeTab", r.activeTab);
    f("canReorderInventoryEquipment", r.canReorderInventoryEquipment);
    // The list ends here on purpose of the format: noneMarks is public but not visited, and the
    // private caches are out of reach for this function.
    f("quickRebirthTicket", r.quickRebirthTicket);
}

// Lets a visitor choose its container handling at compile time. The match is on the exact type, so
// a const vector or a reference to one counts as false; strip those with std::remove_cvref_t or
// similar before asking.
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};
// Kept apart from IsVector because the length is part of the type: an array has no resize or
// push_back.
template <class T> struct IsArray : std::false_type {};
template <class T, size_t N> struct IsArray<std::array<T, N>> : std::true_type {};

// Enumerators a file may hold: the declared values without the end markers that nothing sets.
constexpr int enumCount(PlayerDatabase::enumLocation) {
    return 5;
}
constexpr int enumCount(Medal::enumMedalSet) {
    return Medal::MedalSetCount;
}
constexpr int enumCount(Skill::SkillType) {
    return Skill::SkillTypeCount;
}
// Taken from the end marker, so an achievement added before the marker is accepted without a
// change here. The same holds for the other overloads that name a count or a Last value.
constexpr int enumCount(Achievement::enumAchievement) {
    return static_cast<int>(Achievement::enumAchievement::lastAchievement);
}
// A plain number, not tied to a marker. When an enumerator is added to this type, raise it by
// hand, or declared will refuse the new value in a loaded file. The same goes for the item kinds
// and the job names below.
constexpr int enumCount(Achievement::enumNumberUsed) {
    return 10;
}
constexpr int enumCount(Guardian::EnumGuardianType) {
    return Guardian::maxGuardian;
}
constexpr int enumCount(ItemMedal::enumItemMedalType) {
    return 13;
}
constexpr int enumCount(Equipment::enumEquipmentRarity) {
    return Equipment::RarityCount;
}
constexpr int enumCount(Equipment::enumEquipmentPrefix) {
    return static_cast<int>(Equipment::enumEquipmentPrefix::LastPrefix);
}
constexpr int enumCount(Equipment::enumEquipmentSuffix) {
    return static_cast<int>(Equipment::enumEquipmentSuffix::LastSuffix);
}
constexpr int enumCount(Job::enumJobName) {
    return 8;
}

// Whether `v` is an enumerator a file may hold for the type of `e`.
template <class E> constexpr bool declared(E e, int64_t v) {
    // The value is compared in 64 bits, before any cast to the enum: 4294967296 would become 0 in
    // 32 bits and pass as the first enumerator. The range test also relies on the enumerators
    // running from 0 without gaps.
    return v >= 0 && v < enumCount(e);
}

} // namespace savefields
