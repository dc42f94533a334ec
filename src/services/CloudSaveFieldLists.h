// The cloud snapshot's field lists, one per class in its declaration order (every instance field,
// public or not, as the runtime serializer derives them), shared by the writer (Emit) and the
// reader (Take) of CloudSaveManager. Their order also numbers the places a record's NoneMarks keep.
#pragma once
#include <string>

#include "data/PlayerDatabase.h"
#include "services/CloudSaveManager.h"

// V is the visitor, so one body serves both directions; r is non-const because the reader fills it
// through the same calls. Each call passes the field's name in the stream, then, for objects and
// enums, the class name, then the member itself. Moving, adding or dropping a line changes the
// layout for writer and reader together, and shifts the place number of every field after it.
template <class V> void CloudSaveManager::fields(V& v, PlayerDatabase& r) {
    v.list("ArrayObjectSaved", "ObjectSaved", r.ArrayObjectSaved);
    // Medals have a call of their own and pass no class name, because an element may be a plain
    // Medal or a kind of it, and the two have different field lists.
    v.medals("ArrayMedal", r.ArrayMedal);
    v.list("ArrayGuardian", "Guardian", r.ArrayGuardian);
    v.list("ArrayAchievement", "Achievement", r.ArrayAchievement);
    v.list("ArrayCostume", "Costume", r.ArrayCostume);
    v.list("ArrayJob", "Job", r.ArrayJob);
    v.list("ArrayItemMedal", "ItemMedal", r.ArrayItemMedal);
    // The second argument names the element class, not the field: shop items are ItemMedal objects
    // too, so they share that class's list with ArrayItemMedal.
    v.list("ArrayShopItem", "ItemMedal", r.ArrayShopItem);
    v.i32("playerCurrentStage", r.playerCurrentStage);
    v.i32("playerCurrentMiniStage", r.playerCurrentMiniStage);
    // The visitor call follows the member's type, not its meaning: gold goes through big, while
    // diamonds on the next line go through i32.
    v.big("playerGold", r.playerGold);
    v.i32("playerDiamond", r.playerDiamond);
    v.i32("playerMedalLoot", r.playerMedalLoot);
    v.big("playerRebirthToken", r.playerRebirthToken);
    v.big("enemyHP", r.enemyHP);
    v.i32("last_played_time", r.last_played_time);
    v.i32("event_watch_ads_cooldown", r.event_watch_ads_cooldown);
    v.i32("ads_double_attack", r.ads_double_attack);
    v.i32("ads_double_gold", r.ads_double_gold);
    // A single Costume, so obj takes the place of list; its fields still come from the Costume
    // list below.
    v.obj("playerCostume", "Costume", r.playerCostume);
    v.strList("arrayStringMedalTeam", r.arrayStringMedalTeam);
    v.b("hasUnlockPhaseTwo", r.hasUnlockPhaseTwo);
    v.i32("lastActiveTab", r.lastActiveTab);
    v.b("autoProgress", r.autoProgress);
    v.b("optionMusic", r.optionMusic);
    v.b("optionSFX", r.optionSFX);
    v.b("optionParticle", r.optionParticle);
    v.b("optionShowNumber", r.optionShowNumber);
    v.b("optionSaveOnline", r.optionSaveOnline);
    v.b("optionOfflineMode", r.optionOfflineMode);
    v.i32("optionMedalLevelup", r.optionMedalLevelup);
    v.b("hasUnlockedAchievements", r.hasUnlockedAchievements);
    v.b("hasUnlockedEquipments", r.hasUnlockedEquipments);
    v.b("hasUnlockedJob", r.hasUnlockedJob);
    v.b("hasRateApps", r.hasRateApps);
    v.b("shopAtkMultiplier", r.shopAtkMultiplier);
    v.b("shopGoldMultiplier", r.shopGoldMultiplier);
    v.b("shopRebornMultiplier", r.shopRebornMultiplier);
    v.b("shopCostumeBeater", r.shopCostumeBeater);
    v.b("shopCostumeLastGirls", r.shopCostumeLastGirls);
    v.b("shopCostumeYamabuki", r.shopCostumeYamabuki);
    v.b("shopCostumePinkySoldier", r.shopCostumePinkySoldier);
    v.b("shopCostumeRedCell", r.shopCostumeRedCell);
    v.b("shopCostumeSmallNinja", r.shopCostumeSmallNinja);
    v.i32("shopCooldownWatchVideo", r.shopCooldownWatchVideo);
    v.i32("cooldownRefreshJob", r.cooldownRefreshJob);
    v.i32("cooldownRefreshJobWatchAds", r.cooldownRefreshJobWatchAds);
    v.i32("cooldownRefreshShopItem", r.cooldownRefreshShopItem);
    v.b("tutorial_first_cleared", r.tutorial_first_cleared);
    v.b("tutorial_use_skill", r.tutorial_use_skill);
    v.b("tutorial_upgrade", r.tutorial_upgrade);
    v.b("tutorial_loseboss", r.tutorial_loseboss);
    v.b("tutorial_7medals", r.tutorial_7medals);
    v.b("tutorial_rebirth", r.tutorial_rebirth);
    v.b("tutorial_guardian", r.tutorial_guardian);
    v.b("tutorial_equipment", r.tutorial_equipment);
    v.b("tutorial_job", r.tutorial_job);
    v.b("tutorial_refine_stone", r.tutorial_refine_stone);
    // This time goes through i64, unlike last_played_time and the cooldowns, which go through i32.
    v.i64("dailyOfferSavedtime", r.dailyOfferSavedtime);
    // Both Equipment containers share one field list but not one call: this one goes through
    // objArray, the inventory below through list. The call has to fit the member's container.
    v.objArray("arrayEquipment", "Equipment", r.arrayEquipment);
    v.list("arrayInventoryEquipment", "Equipment", r.arrayInventoryEquipment);
    v.i32("craftingTimeStart", r.craftingTimeStart);
    v.i32("craftingTimeMaximumSeconds", r.craftingTimeMaximumSeconds);
    v.i32("craftingHour", r.craftingHour);
    v.i32("pityTimerEpic", r.pityTimerEpic);
    v.intArray("HalloweenVariables", r.HalloweenVariables);
    v.b("HalloweenIsSet", r.HalloweenIsSet);
    // One string, although the similarly named HalloweenVariables is an array of integers.
    v.str("ChristmasVariables", r.ChristmasVariables);
    v.i32("achievementHighestStage", r.achievementHighestStage);
    v.i32("achievementBeatEnemies", r.achievementBeatEnemies);
    v.i32("achievementBeatBosses", r.achievementBeatBosses);
    v.i32("achievementMedalLevelUP", r.achievementMedalLevelUP);
    v.i32("achievementUseSkills", r.achievementUseSkills);
    v.i32("achievementHaveMedal", r.achievementHaveMedal);
    v.big("achievementCollectGold", r.achievementCollectGold);
    v.i32("achievementEquipmentCrafted", r.achievementEquipmentCrafted);
    v.i32("achievementJobFinish", r.achievementJobFinish);
    v.i32("achievementCriticalDone", r.achievementCriticalDone);
    v.i32("rebirthCounter", r.rebirthCounter);
    v.big("highestAttack", r.highestAttack);
    // An enum also passes its type name. The plus sign is the .NET way of writing a nested type,
    // so this one is enumLocation declared inside PlayerDatabase; a dot or a C++ scope sign would
    // name another type.
    v.en("playerLocation", "PlayerDatabase+enumLocation", r.playerLocation);
    v.f32("skillRoarNumber", r.skillRoarNumber);
    v.f32("skillFullMoonNumber", r.skillFullMoonNumber);
    v.f32("skillEnhancedWeaponsNumber", r.skillEnhancedWeaponsNumber);
    v.f32("skillPowersurgeNumber", r.skillPowersurgeNumber);
    v.b("storeAttackNumber", r.storeAttackNumber);
    // tempAttack goes through big but tempEquipmentAttack, two lines down, through f32, so the two
    // calls are not interchangeable.
    v.big("tempAttack", r.tempAttack);
    v.b("storeEquipmentNumber", r.storeEquipmentNumber);
    v.f32("tempEquipmentAttack", r.tempEquipmentAttack);
    v.str("activeTab", r.activeTab);
    v.b("canReorderInventoryEquipment", r.canReorderInventoryEquipment);
    v.i32("quickRebirthTicket", r.quickRebirthTicket);
}

// kind is true when the object is of a class derived from Medal. Both layouts hold the same 15
// fields, but levelupOption3 changes name and place: it is 13th in a plain Medal and 15th in a
// kind.
template <class V> void CloudSaveManager::fields(V& v, Medal& r, bool kind) {
    // Seen from a kind, the base's private field carries the base's name.
    const std::string own = kind ? "Medal+" : "";
    v.str("nama", r.nama);
    v.i32("level", r.level);
    v.i32("stack", r.stack);
    v.big("attack", r.attack);
    v.big("cost", r.cost);
    v.big("baseCost", r.baseCost);
    v.en("medalSet", "Medal+enumMedalSet", r.medalSet);
    v.i32("skillPointAvailable", r.skillPointAvailable);
    v.str("imageName", r.imageName);
    v.i32("popupSkillSelected", r.popupSkillSelected);
    // Nested objects: each Skill is described by its own list below, so a medal's skills travel
    // inside the medal's record.
    v.objArray("medalSkill", "Skill", r.medalSkill);
    v.strArray("skillImageName", r.skillImageName);
    // In a plain Medal the field keeps its declared place, between skillImageName and baseLevel.
    if (!kind) v.i32("levelupOption3", r.levelupOption3);
    v.i32("baseLevel", r.baseLevel);
    v.f32("stackDamageBonus", r.stackDamageBonus);
    // The .NET serializer lists a base class's private fields after the fields the derived class
    // can see, prefixed with the base's name. So a kind ends with "Medal+levelupOption3", and
    // baseLevel and stackDamageBonus each move up one place, to 13th and 14th.
    if (kind) v.i32(own + "levelupOption3", r.levelupOption3);
}

template <class V> void CloudSaveManager::fields(V& v, Skill& r) {
    // The enum is nested in the class that owns the field, hence the Skill prefix; the same holds
    // for the other enums in these lists.
    v.en("skillType", "Skill+SkillType", r.skillType);
    v.str("skillName", r.skillName);
    v.i32("skillLevel", r.skillLevel);
    v.i32("skillMaxLevel", r.skillMaxLevel);
    v.f32("skillNumberBasic", r.skillNumberBasic);
    v.f32("skillNumberIncrement", r.skillNumberIncrement);
    v.i32("whistleEffect", r.whistleEffect);
    v.str("skillIconImage", r.skillIconImage);
    v.f32("skillCooldown", r.skillCooldown);
    v.f32("skillMaxCooldown", r.skillMaxCooldown);
}

// Used for the elements of ArrayCostume and for playerCostume alike, so a change here alters both.
template <class V> void CloudSaveManager::fields(V& v, Costume& r) {
    v.str("nama", r.nama);
    v.str("SpriteName", r.SpriteName);
    v.str("heroSpriteName", r.heroSpriteName);
    v.str("desc", r.desc);
    v.en("costumeName", "Costume+enumCostumeName", r.costumeName);
}

// Serves arrayEquipment and arrayInventoryEquipment alike. A field left out of the list takes no
// place number: equipSuffix is 9th and temporaryLevel follows directly as 10th.
template <class V> void CloudSaveManager::fields(V& v, Equipment& r) {
    v.i32("level", r.level);
    v.f32("exp", r.exp);
    v.f32("maxExp", r.maxExp);
    v.str("nama", r.nama);
    v.str("SpriteName", r.SpriteName);
    v.b("isRefineStone", r.isRefineStone);
    v.en("equipRarity", "Equipment+enumEquipmentRarity", r.equipRarity);
    v.en("equipPrefix", "Equipment+enumEquipmentPrefix", r.equipPrefix);
    v.en("equipSuffix", "Equipment+enumEquipmentSuffix", r.equipSuffix);
    // temporaryEquipmentRefine is marked as not serialized.
    v.i32("temporaryLevel", r.temporaryLevel);
    // The temporary level and experience are part of the snapshot in spite of their names, so they
    // must stay listed.
    v.f32("temporaryExp", r.temporaryExp);
}

template <class V> void CloudSaveManager::fields(V& v, Guardian& r) {
    v.en("guardianType", "Guardian+EnumGuardianType", r.guardianType);
    v.i32("level", r.level);
    v.i32("maxLevel", r.maxLevel);
    v.str("keyword", r.keyword);
    v.str("SpriteName", r.SpriteName);
    // An integer like the levels above, not text, whatever the name suggests.
    v.i32("cost_formula", r.cost_formula);
}

template <class V> void CloudSaveManager::fields(V& v, Achievement& r) {
    v.str("nama", r.nama);
    v.str("SpriteName", r.SpriteName);
    v.b("cleared", r.cleared);
    v.en("typeAchievement", "Achievement+enumAchievement", r.typeAchievement);
    // The goal goes through big while the reward below is a plain i32.
    v.big("goalNumber", r.goalNumber);
    // A second enum of the same class: field name and type name are separate strings, and neither
    // can be derived from the other.
    v.en("numberUsedAchievement", "Achievement+enumNumberUsed", r.numberUsedAchievement);
    v.i32("diamondReward", r.diamondReward);
}

// One list for two containers of the record, ArrayItemMedal and ArrayShopItem.
template <class V> void CloudSaveManager::fields(V& v, ItemMedal& r) {
    v.str("nama", r.nama);
    v.str("SpriteName", r.SpriteName);
    v.i32("quantity", r.quantity);
    v.en("itemType", "ItemMedal+enumItemMedalType", r.itemType);
}

template <class V> void CloudSaveManager::fields(V& v, Job& r) {
    v.i32("currentProgressNumber", r.currentProgressNumber);
    v.i32("maxProgressNumber", r.maxProgressNumber);
    v.f32("rewardMultiplier", r.rewardMultiplier);
    v.en("jobName", "Job+enumJobName", r.jobName);
    // Goes through i32, unlike jobName above, so it passes no enum type name.
    v.i32("whatReward", r.whatReward);
}

template <class V> void CloudSaveManager::fields(V& v, ObjectSaved& r) {
    v.str("index", r.index);
    // Stored as a 32-bit integer in spite of its name; f32 would not fit the member.
    v.i32("dataFloat", r.dataFloat);
}
