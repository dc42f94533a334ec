#include "localization/English.h"

// The entries the battle scene asks for so far, in table order; an entry's text is its key unless
// the game words it differently.
void English::CreateWords() {
    hasConstructed = true;
    fa("HP :", "HP :");
    fa("Stage", "Stage");
    fa("Gold", "Gold");
    fa("Level", "Level");
    fa("ATK", "ATK");
    fa("Fight Boss", "FIGHT BOSS");
    fa("Medal Drop!!", "Medal Drop!!");
    fa("seconds", "seconds");
    fa("Offline Income", "Offline Income");
    fa("OfflineInfo", "You have been Offline for xxx minutes,\nyour vessa has collected");
    fa("OfflineAdditionalReward_1", "Progress <color=#444444>xxx</color> Stage(s)");
    fa("OfflineAdditionalReward_2", "Collect <color=#0000FF>xxx</color> Medal(s)");
    fa("THANKS", "THANKS");
    fa("QuitNotification", "Press once more to quit..");
    fa("NoAds", "No Video available");

    const char* const monsters[] = {
        "Goblin",     "Treasure Chest",   "Rage Orc",     "Deadly Plant",  "Golem",        "Mutated Leech",
        "Slime",      "White Wolf",       "Happy Flower", "Spider",        "Rock Crab",    "Cocoon",
        "Bomberbug",  "Mushroom",         "Bat",          "Ghost",         "Furball",      "Skeleton Warrior",
        "Mono",       "Worm Eater",       "Spiky",        "Living Sword",  "Walking Tree", "Blue Velvet",
        "Yeti",       "Giant Snowman",    "Jelly",        "Hopper",        "Wild Chicken", "Flying Fish",
        "Roach",      "Stone Face",       "Hedgeboar",    "Frozen Slime",  "Ice Face",     "Sea Pupper",
        "Iceball",    "Enchanted Spirit", "Blue Bird",    "Frozen Cocoon", "Necromancer",  "Gold Golem",
        "Tamed Wolf", "Frogger",          "Metallore",    "Life Fairy",    "Unlucky Cat",  "Harpy",
        "Sun Bat",    "Sleep Walker",
    };
    for (const char* name : monsters)
        fa(name, name);

    fa("CraftingFinished", "Tap to collect");
    fa("LockedInfo", "Unlocked after beat\nStage ");
    fa("Not enough diamonds", "Not enough diamonds");
    fa("Hour", "Hour");
    fa("AchievementLockedText", "Unlocked after clearing an achievement");
    fa("GuardianLockedText", "Unlocked after Rebirth, which is available after beat Stage 50");
    fa("ReorderLockedText", "Unlocked after owning 7 or more medals");
    fa("Instant Rebirth", "Instant Rebirth");
    fa("OfflineAdditionalReward_halloween", "Collect <color=#FF8800>xxx</color> Halloween Decoration(s)");
    fa("PHASE 2", "PHASE 2");
    fa("Diamond", "Diamond");
    fa("Get Event Pig Medal", "Get Event Pig Medal");
}
