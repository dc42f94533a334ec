/*
 * Fills the English word table in one straight run of fa calls, each pairing a lookup key with the
 * words to show. Other code holds the keys: PrefabRewardChristmasEvent, for one, asks
 * LanguageManager for "Claim". A new wording therefore belongs in the second argument, while a
 * renamed key must be renamed wherever it is asked for. Numbers get into a text in three ways:
 * typed into the sentence, joined in from TuningConstants, or left as a marker such as xxx, yyy or
 * aaa, which is still in the text when the table is complete.
 */
#include "localization/English.h"
#include <string>
#include "core/TuningConstants.h"

// Every text key the game asks for, in table order. A text is its own key unless the game words it
// differently; a text with a tuning value takes the value once, when the table is built.
void English::CreateWords() {
    // The flag goes up before the first entry is added, and this method does not test it. A caller
    // that wants a single build has to look at it before calling, because a second call runs each
    // fa again.
    hasConstructed = true;

    // General interface: battle screen, offline income, rebirth, guardian and medal screens, options, first
    // tutorial steps, diamond shop and video offers
    fa("HP :", "HP :");
    fa("Stage", "Stage");
    fa("Gold", "Gold");
    fa("Level", "Level");
    fa("ATK", "ATK");
    fa("Stack", "Stack");
    // Key and text differ only in capitals here. The capitals are part of the display wording, so
    // the key keeps its mixed case even though the button reads FIGHT BOSS.
    fa("Fight Boss", "FIGHT BOSS");
    fa("OPEN MEDALS", "OPEN MEDALS");
    fa("OPEN ANOTHER", "OPEN ANOTHER");
    fa("CLOSE", "CLOSE");
    fa("Medal Drop!!", "Medal Drop!!");
    fa("Skill Point :", "Skill Point :");
    fa("Cooldown :", "Cooldown :");
    fa("seconds", "seconds");
    fa("Offline Income", "Offline Income");
    // The marker xxx stands where the minutes go and must survive any rewording. The table stores
    // it as it is: with 90 filled in, the sentence reads "Offline for 90 minutes".
    fa("OfflineInfo", "You have been Offline for xxx minutes,\nyour vessa has collected");
    // The color tags enclose the marker, so the number put in its place takes the color and the
    // words around it do not. Opening and closing tag have to stay on either side of xxx when the
    // sentence is reworded.
    fa("OfflineAdditionalReward_1", "Progress <color=#444444>xxx</color> Stage(s)");
    fa("OfflineAdditionalReward_2", "Collect <color=#0000FF>xxx</color> Medal(s)");
    fa("THANKS", "THANKS");
    fa("Rebirth", "Rebirth");
    // Neighbouring literals are joined by the compiler with nothing between them, so the space
    // after "level and" is what separates it from "skills". The text ends with the label for the
    // token amount and holds no marker for the amount itself.
    fa("RebirthInfo",
       "Start a new adventure from first stage.\nYou will lose all of your Gold + your medals level and "
       "skills will be reset back to 1\n\nAs a reward you will get\nRebirth Token :");
    fa("startRebirth", "Start Rebirth");
    fa("longLifespanBonus", "Long Lifespan Bonus");
    fa("Guardian", "Guardian");
    fa("SUMMON", "SUMMON");
    fa("Current Level", "Current Level");
    fa("Next Level", "Next Level");
    fa("Your", "Your");
    fa("Cost", "Cost");
    // This key is a short identifier rather than the sentence, unlike SUMMON or STATUS nearby.
    // Showing the key in place of the text would give the player "ChooseGuardian".
    fa("ChooseGuardian", "CHOOSE A GUARDIAN");
    fa("STATUS", "STATUS");
    fa("SKILL", "SKILL");
    fa("UPGRADE", "UPGRADE");
    fa("Reorder Medal", "Reorder Medal");
    fa("Active Medal", "Active Medal");
    fa("Reserve Medal", "Reserve Medal");
    fa("HelpReorder", "- Only Active Medal used for battle\n- Drag around from Reserve to Active");
    fa("Option", "Option");
    fa("Music", "Music");
    fa("SFX", "SFX");
    fa("Particle", "Particle");
    // The key has no space and a singular noun, while the text is "Show Numbers". Code has to ask
    // for "ShowNumber" exactly as spelled here.
    fa("ShowNumber", "Show Numbers");
    fa("ON", "ON");
    fa("OFF", "OFF");
    fa("QuitNotification", "Press once more to quit..");
    // A tutorial step that speaks twice has two entries, the second with _2 added to the key. The
    // pieces are independent texts, so moving a sentence from one to the other means editing both
    // entries.
    fa("TutorialStart", "Hello there, thanks for trying Tessarine! \nSo, what is your favourite pet?");
    fa("TutorialStart_2", "Awesome, me too!\nNow then, your Vessa there will fight on her own.You don't need "
                          "to do anything. I'll be back in a second, kay?");
    fa("Dog", "Dog");
    fa("Cat", "Cat");
    // Line breaks inside the tutorial texts are written as \n and belong to the wording. A longer
    // sentence may need its break moved, since the code here adds none of its own.
    fa("TutorialUseSkill", "Hello, me again!\nHave you used this Skill button over here, it will help your "
                           "Vessa do great things..");
    fa("TutorialUpgrade",
       "Hello, it seems you have collected some Golds.\nTap there to upgrade your animal Medal");
    fa("TutorialBossLose", "Oops, you just fought a Boss and run out of time. Don't worry too much, close "
                           "the game do something and come back in like 10-15 minutes");
    fa("TutorialBossLose_2", "You can use this button to Fight the Boss again and progress the game!\nDon't "
                             "tap on it now though..");
    fa("TutorialReorder", "Wow, you have 7 Medals!\nUnfortunately, you can only have 6 Active Medals at a "
                          "time..Anyway, you can swap them there.");
    fa("ShopAtkMultiplier", "Permanently adds 2x ATK to all medals. Can only be purchased once");
    // The number of medals is in the key and again in the text. Nothing links the two, so a pack
    // of another size needs its sentence edited as well; changing the text alone alters only what
    // the player reads.
    fa("Shop2Medals", "Get 2 random Medal");
    fa("Shop12Medals", "Get 12 random Medals");
    fa("Shop60Medals", "Get 60 random Medals");
    // The 20 is typed into the sentence and does not come from TuningConstants. If the reward
    // changes, this line has to be changed by hand.
    fa("TextWatchVideo", "Watch a video to get \n20 Diamonds");
    fa("WATCH", "WATCH");
    // The key speaks of ads but the player reads about a video. A search of the code for the
    // displayed words will not lead to the callers; a search for "NoAds" will.
    fa("NoAds", "No Video available");
    fa("DiamondWatchReward", "Thank you for watching the video, Here's your reward!");
    // The clients of this machine: placeholder ads and the local account's screens
    fa("AdClose", "Close");
    // The middle dot is not an ASCII character, so the bytes stored for it depend on the encoding
    // in which this source is saved. Converting the file to another encoding could change what is
    // displayed.
    fa("AdBanner", "Advertisement · placeholder banner");
    fa("AdPlaceholderVideo", "Placeholder video ad\n\nNo real ad network is used");
    // This text and "Closes in" stop before any amount and contain no marker, so a remaining time
    // has to be put after them, along with the space that separates it.
    fa("AdRewardIn", "Reward in");
    fa("AdClosesIn", "Closes in");
    fa("ServicesAchievements", "ACHIEVEMENTS");
    fa("ServicesLeaderboard", "LEADERBOARD");
    fa("ServicesUnlocked", "Unlocked");
    fa("ServicesLocalPlayer", "Local player");
    // These keys carry the prefix achievement_ and lower-case words. They are separate from the
    // achievement names further down: "achievement_boss_hunter" and "Boss Hunter" are two entries
    // that show the same words, and rewording one leaves the other as it was.
    fa("achievement_first_blood", "First Blood");
    fa("achievement_boss_hunter", "Boss Hunter");
    fa("achievement_loyal_warrior", "Loyal Warrior");
    fa("achievement_treasure_hunter", "Treasure Hunter");
    fa("achievement_small_collections", "Small Collection");
    fa("achievement_large_collections", "Large Collection");
    fa("achievement_i_am_a_blacksmith", "I Am a Blacksmith");
    fa("achievement_hidden_quick_rebirth", "Quick Rebirth");
    fa("achievement_second_life", "Second Life");
    // Accents appear only in the text. The key stays plain ASCII, so code can ask for it without
    // depending on the source encoding; the displayed words do depend on it.
    fa("achievement_dj_vu", "Déjà Vu");
    fa("achievement_summon_party", "Summon Party");
    fa("achievement_football_team", "Football Team");
    fa("achievement_active_player", "Active Player");
    fa("achievement_the_explorer", "The Explorer");
    // The text is worded differently from the key, which shows why the name on screen cannot be
    // worked out from the identifier by replacing underscores and adding capitals.
    fa("achievement_i_have_brush_my_teeth", "I Have Brushed My Teeth");
    fa("achievement_purple_is_the_new_black", "Purple Is the New Black");
    fa("achievement_silence_is_golden", "Silence Is Golden");
    // Lines of lists that have nothing to show
    fa("RefineNoMaterial", "Nothing to refine with yet: craft equipment or buy refine stones in the shop.");
    // Shown wording for an empty list has its own entry, so the shop can explain itself instead of
    // leaving a blank area. It mentions the countdown without giving a time, so there is no marker
    // to fill.
    fa("ShopItemSoldOut", "All sold! New items come when the countdown ends.");

    // Medal sets and medals
    fa("Home-Pet Set", "Home-Pet Set");
    // The word Medal is part of both key and text. A plain "Dog" is a different entry, used above
    // as an answer in the pet question, so the two must not be swapped for each other.
    fa("Dog Medal", "Dog Medal");
    fa("Cat Medal", "Cat Medal");
    fa("Hamster Medal", "Hamster Medal");
    fa("Parrot Medal", "Parrot Medal");
    // Set names return as plain words inside other sentences, such as "+xxx% ATK to all Herbivore
    // set medals". Those sentences do not look this entry up, so renaming a set means editing them
    // too.
    fa("Herbivore Set", "Herbivore Set");
    fa("Bunny Medal", "Bunny Medal");
    fa("Horse Medal", "Horse Medal");
    fa("Panda Medal", "Panda Medal");
    fa("Tortoise Medal", "Tortoise Medal");
    fa("Predator Set", "Predator Set");
    fa("Lion Medal", "Lion Medal");
    fa("Eagle Medal", "Eagle Medal");
    fa("Crocodile Medal", "Crocodile Medal");
    fa("Wolf Medal", "Wolf Medal");
    fa("Gigantic Set", "Gigantic Set");
    fa("Elephant Medal", "Elephant Medal");
    fa("Giraffe Medal", "Giraffe Medal");
    fa("Whale Medal", "Whale Medal");
    fa("Bear Medal", "Bear Medal");
    fa("Mythical Set", "Mythical Set");

    // Medal skills: each skill's name and its name followed by " Desc"
    fa("Heavy Hit", "Heavy Hit");
    // The percent sign is already in the text, so the marker must be replaced by the bare number:
    // 150 gives "by 150%", while "150%" would give two signs.
    fa("Heavy Hit Desc", "Increase next attack damage by xxx%");
    fa("Rapid Attack", "Rapid Attack");
    // Two numbers arrive at different times. The attack count is joined in while the table is
    // built, and xxx remains for the percentage. With a count of 5 the stored text would end in
    // "by xxx% for 5x attacks".
    fa("Rapid Attack Desc",
       "Increase Attack Speed by xxx% for " + constantText(TuningConstants::skillRapidAttackCount) + "x attacks");
    fa("Automatron", "Automatron");
    // Here the marker is the duration, not a percentage as in the skills around it. The value put
    // in place of xxx has to be a number of seconds.
    fa("Automatron Desc",
       "Automatically cast Active Skills and level up your Medals every second for xxx seconds");
    fa("Mimicry", "Mimicry");
    // Has no marker, because the strength depends on the copied skill. Code that replaces xxx must
    // therefore cope with a text that does not contain it.
    fa("Mimicry Desc", "Copy the last Active Skill you cast. It's power based on Mimicry's level");
    fa("Easter Egg", "Easter Egg");
    fa("Easter Egg Desc",
       "Increase all Gold earning by xxx% for " + constantText(TuningConstants::skillEasterEggDuration) + " seconds");
    fa("Gallop", "Gallop");
    // The plus sign joins strings only because constantText yields a string object; two bare
    // literals cannot be added that way. Both spaces around the number, after "for" and before
    // "seconds", have to stay inside the quotes.
    fa("Gallop Desc", "Fastens the cooldown of other Active Skills by xxx% for " +
                          constantText(TuningConstants::skillGallopDuration) + " seconds");
    fa("Big Punch", "Big Punch");
    // The constant is called a duration but is used as a number of attacks. If it were 3, the text
    // would read "Increase next 3 attacks damage by xxx%".
    fa("Big Punch Desc",
       "Increase next " + constantText(TuningConstants::skillBigPunchDuration) + " attacks damage by xxx%");
    fa("Midas Touch", "Midas Touch");
    fa("Midas Touch Desc", "Increase next monster Gold drop by xxx%");
    fa("Roar", "Roar");
    fa("Roar Desc",
       "Increase all Predator set ATK by xxx% for " + constantText(TuningConstants::skillRoarDuration) + " seconds");
    fa("Eagle Eye", "Eagle Eye");
    // Three numbers meet in this sentence. Critical chance and duration are constants joined in
    // now, and only the critical damage stays open as xxx. With 20 and 10 as constants it would be
    // stored as "by 20% and critical damage by xxx% for 10 seconds".
    fa("Eagle Eye Desc", "Increase critical chance by " + constantText(TuningConstants::skillEagleEyeCritChance) +
                             "% and critical damage by xxx% for " +
                             constantText(TuningConstants::skillEagleEyeDuration) + " seconds");
    fa("Powersurge", "Powersurge");
    fa("Powersurge Desc",
       "Increase Medal's ATK by xxx% for " + constantText(TuningConstants::skillPowersurgeDuration) + " seconds");
    fa("Bite", "Bite");
    // Only the main percentage is open. The x2 against bosses is plain wording, so a different
    // boss factor would need this sentence edited.
    fa("Bite Desc", "Increase next attack damage by xxx%, x2 damage against Boss");
    fa("Basic Instinct", "Basic Instinct");
    fa("Basic Instinct Desc", "Increase Medal's ATK by xxx%");
    fa("Boss Killer", "Boss Killer");
    fa("Boss Killer Desc", "Increase all damage by xxx% against Boss");
    fa("Lucky Seven", "Lucky Seven");
    fa("Lucky Seven Desc", "Increase critical chance by xxx%");
    fa("Disaster Six", "Disaster Six");
    fa("Disaster Six Desc", "Increase chaos attack chance by xxx%");
    fa("Richie Rich", "Richie Rich");
    fa("Richie Rich Desc", "Increase Gold drop by monster by xxx%");
    fa("Fast Reflex", "Fast Reflex");
    fa("Fast Reflex Desc", "Increase Attack Speed by xxx%");
    fa("Low Maintenance", "Low Maintenance");
    fa("Low Maintenance Desc", "Reduces this Medal's level up cost by xxx%");
    fa("Fortune", "Fortune");
    fa("Fortune Desc", "Gives +xxx% chance to get 10x Gold");
    fa("Tracking", "Tracking");
    fa("Tracking Desc", "Increase Treasure Chest's spawn rate by xxx%");
    fa("Treasure Hunter", "Treasure Hunter");
    fa("Treasure Hunter Desc", "Increase Treasure Chest Gold by xxx%");
    fa("Impatient", "Impatient");
    // The marker is a number of seconds, and "second(s)" covers one and many. The same sentence
    // thus works for 1 and for 5 without a second entry for the plural.
    fa("Impatient Desc", "Each attack reduces own Active Skill cooldown by xxx second(s)");
    fa("Constitution", "Constitution");
    fa("Constitution Desc", "Increase own Active Skill duration by xxx second(s)");
    fa("Babysitter", "Babysitter");
    fa("Babysitter Desc", "Reduces all Herbivore set Medal's level up cost by xxx%");
    fa("Long Lifespan", "Long Lifespan");
    fa("Long Lifespan Desc", "Increase Rebirth Token by xxx% after Rebirth");
    fa("Weak Spot", "Weak Spot");
    fa("Weak Spot Desc", "Increase critical damage by xxx%");
    fa("Hunter Instinct", "Hunter Instinct");
    fa("Hunter Instinct Desc", "Increase Medal's ATK by xxx%");
    fa("First Strike", "First Strike");
    fa("First Strike Desc", "If enemy is at full health, increase damage by xxx%");
    fa("Stomp", "Stomp");
    // Mirrors Bite with the opposite target: Bite names x2 against a Boss, this one x2 against
    // other monsters. The two sentences should be kept apart when one is copied to reword the
    // other.
    fa("Stomp Desc", "Increase next attack damage by xxx%, x2 damage against Non-Boss Monster");
    fa("Steal Gold", "Steal Gold");
    // Two different markers are needed because two values are open: xxx for ordinary enemies and
    // yyy for bosses. If both were xxx, a replacement could not tell them apart. The 20 seconds
    // are fixed wording.
    fa("Steal Gold Desc", "Each attack give xxx% (yyy% on Bosses) of enemy's gold for 20 seconds");
    fa("Chest Caller", "Chest Caller");
    // The effect has no size, only an outcome, so the sentence is complete as stored and carries
    // no marker.
    fa("Chest Caller Desc", "Your next Non-Boss enemy will be Treasure Chest");
    fa("Huge Impact", "Huge Impact");
    // The roles are the reverse of most skills with a time limit: the 25% is fixed in the wording
    // and the duration is what xxx leaves open.
    fa("Huge Impact Desc", "Increase chaos attack chance by 25% for xxx seconds");
    fa("Monster Killer", "Monster Killer");
    fa("Monster Killer Desc", "Increase all damage by xxx% against Non-Boss Monster");
    fa("Offline Cable", "Offline Cable");
    fa("Offline Cable Desc", "Increase offline gold income by xxx%");
    fa("Second Hand", "Second Hand");
    fa("Second Hand Desc", "Gives xxx% to attack twice instantly");

    // Guardians: each guardian's key and the same key followed by "Desc" (no space)
    fa("NinjaFox", "Ninja Fox");
    // The plus sign and percent sign belong to the text, so only the bare amount is filled in: 12
    // gives "+12% Attack Speed".
    fa("NinjaFoxDesc", "+xxx% Attack Speed");
    fa("Twice", "Twice");
    fa("TwiceDesc", "+xxx% Critical chance");
    fa("Bhaal", "Bhaal");
    fa("BhaalDesc", "+xxx% Critical damage");
    fa("Henmez", "Henmez");
    // The minus sign is typed here, so the value has to be given as a positive amount. Filling in
    // 15 gives "-15%", while -15 would show two minus signs. The same holds for the other guardian
    // lines that begin with a minus.
    fa("HenmezDesc", "-xxx% Active Skill Cooldown");
    fa("Plutus", "Plutus");
    fa("PlutusDesc", "+xxx% enemy Gold");
    fa("Tenjin", "Tenjin");
    fa("TenjinDesc", "-xxx% medals level up cost");
    fa("Nergal", "Nergal");
    fa("NergalDesc", "-xxx% Boss health");
    fa("LuckyCat", "Lucky Cat");
    fa("LuckyCatDesc", "+xxx% Treasure Chest spawn rate");
    fa("Greedalor", "Greedalor");
    fa("GreedalorDesc", "+xxx% Treasure Chest gold");
    fa("Breaker", "Breaker");
    fa("BreakerDesc", "+xxx% ATK to all medals");
    fa("Ares", "Ares");
    fa("AresDesc", "+xxx% ATK to all Home-Pet set medals");
    fa("Cupid", "Cupid");
    fa("CupidDesc", "+xxx% ATK to all Herbivore set medals");
    fa("Artemis", "Artemis");
    fa("ArtemisDesc", "+xxx% ATK to all Predator set medals");
    fa("Atlas", "Atlas");
    fa("AtlasDesc", "+xxx% ATK to all Gigantic set medals");
    fa("Chrono", "Chrono");
    // Measured in seconds, not percent, unlike the neighbouring guardians. A value of 5 reads "+5
    // second(s) Boss Timer".
    fa("ChronoDesc", "+xxx second(s) Boss Timer");
    fa("Goldia", "Goldia");
    fa("GoldiaDesc", "+xxx% offline Gold");

    // Achievements: each achievement's name and its name followed by " Desc"; the achievement notice
    fa("Guide", "Guide");
    // Goals are typed into the achievement sentences without markers. This text only tells the
    // player the goal, so a changed threshold has to be repeated here by hand.
    fa("Guide Desc", "Level up your medals 100 times");
    fa("Coach", "Coach");
    fa("Coach Desc", "Level up your medals 300 times");
    fa("Teacher", "Teacher");
    fa("Teacher Desc", "Level up your medals 700 times");
    fa("Mentor", "Mentor");
    fa("Mentor Desc", "Level up your medals 2000 times");
    fa("Senior", "Senior");
    fa("Senior Desc", "Level up your medals 5000 times");
    fa("Headmaster", "Headmaster");
    // Large goals are written with a comma as part of the text, as in 15,000. No number formatting
    // takes place in this table, so any separator must be typed in the form the player should see.
    fa("Headmaster Desc", "Level up your medals 15,000 times");
    fa("Role Model", "Role Model");
    fa("Role Model Desc", "Level up your medals 50,000 times");
    fa("Junior Hunter", "Junior Hunter");
    fa("Junior Hunter Desc", "Beat 100 enemies");
    fa("Intermediate Hunter", "Intermediate Hunter");
    fa("Intermediate Hunter Desc", "Beat 500 enemies");
    fa("Senior Hunter", "Senior Hunter");
    fa("Senior Hunter Desc", "Beat 1000 enemies");
    fa("Big Game Hunter", "Big Game Hunter");
    fa("Big Game Hunter Desc", "Beat 2000 enemies");
    fa("Junior Assassin", "Junior Assassin");
    fa("Junior Assassin Desc", "Beat 4000 enemies");
    fa("Intermediate Assassin", "Intermediate Assassin");
    fa("Intermediate Assassin Desc", "Beat 8000 enemies");
    fa("Senior Assassin", "Senior Assassin");
    fa("Senior Assassin Desc", "Beat 15,000 enemies");
    fa("Big Game Assassin", "Big Game Assassin");
    fa("Big Game Assassin Desc", "Beat 30,000 enemies");
    fa("Mastermind", "Mastermind");
    fa("Mastermind Desc", "Beat 80,000 enemies");
    fa("Boss Hunter", "Boss Hunter");
    // Boss goals grow tenfold from one achievement to the next: 10, 100, 1000, 10,000, 100,000. A
    // new step in between would break that row but nothing in the table depends on it.
    fa("Boss Hunter Desc", "Beat 10 Bosses");
    fa("Boss Exterminator", "Boss Exterminator");
    fa("Boss Exterminator Desc", "Beat 100 Bosses");
    fa("Boss Tracker", "Boss Tracker");
    fa("Boss Tracker Desc", "Beat 1000 Bosses");
    fa("Boss Assassin", "Boss Assassin");
    fa("Boss Assassin Desc", "Beat 10,000 Bosses");
    fa("Boss Slaughter", "Boss Slaughter");
    fa("Boss Slaughter Desc", "Beat 100,000 Bosses");
    fa("Stage Explorer", "Stage Explorer");
    fa("Stage Explorer Desc", "Reach stage 10");
    fa("Stage Warrior", "Stage Warrior");
    fa("Stage Warrior Desc", "Reach stage 25");
    fa("Stage Master", "Stage Master");
    fa("Stage Master Desc", "Reach stage 50");
    fa("Stage Lord", "Stage Lord");
    fa("Stage Lord Desc", "Reach stage 100");
    fa("Stage King", "Stage King");
    fa("Stage King Desc", "Reach stage 120");
    fa("Stage God", "Stage God");
    fa("Stage God Desc", "Reach stage 140");
    fa("Stage Owner", "Stage Owner");
    fa("Stage Owner Desc", "Reach stage 160");
    fa("Stage Pro", "Stage Pro");
    fa("Stage Pro Desc", "Reach stage 200");
    fa("Stage Crusher", "Stage Crusher");
    fa("Stage Crusher Desc", "Reach stage 400");
    fa("Stage Annihilator", "Stage Annihilator");
    fa("Stage Annihilator Desc", "Reach stage 600");
    fa("Stage Walker", "Stage Walker");
    fa("Stage Walker Desc", "Reach stage 800");
    fa("Stage Runner", "Stage Runner");
    fa("Stage Runner Desc", "Reach stage 1000");
    fa("Stage Diver", "Stage Diver");
    fa("Stage Diver Desc", "Reach stage 1300");
    fa("Stage Reacher", "Stage Reacher");
    fa("Stage Reacher Desc", "Reach stage 1600");
    fa("Stage Player", "Stage Player");
    fa("Stage Player Desc", "Reach stage 2000");
    fa("Stage Gamer", "Stage Gamer");
    fa("Stage Gamer Desc", "Reach stage 2400");
    fa("Stage Superb", "Stage Superb");
    fa("Stage Superb Desc", "Reach stage 2800");
    fa("You Serious?", "You Serious?");
    // The name itself ends in a question mark, and the description key keeps it: name, space,
    // Desc. Dropping the punctuation from the key would give an entry that a lookup built from the
    // name does not find.
    fa("You Serious? Desc", "Reach stage 3200");
    fa("Have you been here?", "Have you been here?");
    fa("Have you been here? Desc", "Reach stage 3600");
    fa("You play this far?", "You play this far?");
    fa("You play this far? Desc", "Reach stage 4000");
    fa("You got this!", "You got this!");
    fa("You got this! Desc", "Reach stage 5000");
    fa("C'mon Keep Playing!", "C'mon Keep Playing!");
    // The apostrophe and exclamation mark are part of the key as well. Replacing the straight
    // apostrophe with a curly one would produce a different key, although the two look almost
    // alike.
    fa("C'mon Keep Playing! Desc", "Reach stage 6000");
    fa("Almost There!", "Almost There!");
    fa("Almost There! Desc", "Reach stage 7500");
    fa("End of the Line!", "End of the Line!");
    fa("End of the Line! Desc", "Reach stage 10,000");
    fa("Game Tester", "Game Tester");
    // Rebirth goals use the short form 1x, 3x, 5x, so one phrase serves for a single time and for
    // many without a plural.
    fa("Game Tester Desc", "Rebirth 1x");
    fa("Restarter", "Restarter");
    fa("Restarter Desc", "Rebirth 3x");
    fa("Adventurer", "Adventurer");
    fa("Adventurer Desc", "Rebirth 5x");
    fa("Game Expert", "Game Expert");
    fa("Game Expert Desc", "Rebirth 10x");
    fa("Long Journey", "Long Journey");
    fa("Long Journey Desc", "Rebirth 25x");
    fa("Time Traveller", "Time Traveller");
    fa("Time Traveller Desc", "Rebirth 50x");
    fa("Licensed Roller", "Licensed Roller");
    fa("Licensed Roller Desc", "Rebirth 100x");
    fa("Rare Adventure", "Rare Adventure");
    fa("Rare Adventure Desc", "Rebirth 250x");
    fa("Clicker Player", "Clicker Player");
    fa("Clicker Player Desc", "Use Skills 50x");
    fa("Active Player", "Active Player");
    // "Active Player" is also the wording of achievement_active_player above. The description
    // belongs to this name alone; the prefixed entry has no description beside it.
    fa("Active Player Desc", "Use Skills 200x");
    fa("Diligent Player", "Diligent Player");
    fa("Diligent Player Desc", "Use Skills 500x");
    fa("Expert Player", "Expert Player");
    fa("Expert Player Desc", "Use Skills 1000x");
    fa("Rapid Clicker", "Rapid Clicker");
    fa("Rapid Clicker Desc", "Use Skills 2500x");
    fa("Multitask Clicker", "Multitask Clicker");
    fa("Multitask Clicker Desc", "Use Skills 5000x");
    fa("Pro Clicker", "Pro Clicker");
    fa("Pro Clicker Desc", "Use Skills 10,000x");
    fa("Master Clicker", "Master Clicker");
    fa("Master Clicker Desc", "Use Skills 20,000x");
    fa("Pro Master Clicker!", "Pro Master Clicker!");
    fa("Pro Master Clicker! Desc", "Use Skills 40,000x");
    fa("Finders", "Finders");
    fa("Finders Desc", "Have 3 different Medals");
    fa("Medal Hunter", "Medal Hunter");
    fa("Medal Hunter Desc", "Have 6 different Medals");
    fa("Inventor", "Inventor");
    fa("Inventor Desc", "Have 10 different Medals");
    fa("Museum Curator", "Museum Curator");
    fa("Museum Curator Desc", "Have 15 different Medals");
    fa("The Collector", "The Collector");
    fa("The Collector Desc", "Have 20 different Medals");
    fa("Gold Beggar", "Gold Beggar");
    // The letter is a thousands step, as the number notation help explains with 2a for 2000. So
    // 500a is 500,000.
    fa("Gold Beggar Desc", "Collect total of 500a gold");
    fa("Gold Worker", "Gold Worker");
    // Counting the letters from a as one thousand, e is the fifth step, so 5e here means 5
    // followed by 15 zeros. It is not the scientific form, in which a number would follow the e.
    fa("Gold Worker Desc", "Collect total of 5e gold");
    fa("Gold Manager", "Gold Manager");
    fa("Gold Manager Desc", "Collect total of 500f gold");
    fa("Gold CEO", "Gold CEO");
    fa("Gold CEO Desc", "Collect total of 50h gold");
    fa("Gold Owner", "Gold Owner");
    fa("Gold Owner Desc", "Collect total of 50j gold");
    fa("Gold Super Boss", "Gold Super Boss");
    fa("Gold Super Boss Desc", "Collect total of 500l gold");
    fa("Gold Gates", "Gold Gates");
    fa("Gold Gates Desc", "Collect total of 500n gold");
    fa("Gold City", "Gold City");
    fa("Gold City Desc", "Collect total of 500p gold");
    fa("Gold Island", "Gold Island");
    fa("Gold Island Desc", "Collect total of 500r gold");
    fa("Gold Country", "Gold Country");
    fa("Gold Country Desc", "Collect total of 500t gold");
    fa("Gold World", "Gold World");
    fa("Gold World Desc", "Collect total of 500v gold");
    fa("Gold Universe", "Gold Universe");
    fa("Gold Universe Desc", "Collect total of 500x gold");
    fa("Completed!", "Completed!");
    // The key contains spaces and both exclamation marks, so code has to ask for the full string.
    // "Completed!" above is a separate entry for a shorter label.
    fa("ACHIEVEMENT COMPLETE!!", "ACHIEVEMENT COMPLETE!!");

    // Monster names
    fa("Goblin", "Goblin");
    // The name also occurs inside skill, guardian and statistics sentences, where it is typed out.
    // Renaming the chest here changes the name on its own and none of those sentences.
    fa("Treasure Chest", "Treasure Chest");
    fa("Rage Orc", "Rage Orc");
    fa("Deadly Plant", "Deadly Plant");
    fa("Golem", "Golem");
    fa("Mutated Leech", "Mutated Leech");
    fa("Slime", "Slime");
    fa("White Wolf", "White Wolf");
    fa("Happy Flower", "Happy Flower");
    fa("Spider", "Spider");
    fa("Rock Crab", "Rock Crab");
    fa("Cocoon", "Cocoon");
    fa("Bomberbug", "Bomberbug");
    fa("Mushroom", "Mushroom");
    fa("Bat", "Bat");
    fa("Ghost", "Ghost");
    fa("Furball", "Furball");
    fa("Skeleton Warrior", "Skeleton Warrior");
    fa("Mono", "Mono");
    fa("Worm Eater", "Worm Eater");
    fa("Spiky", "Spiky");
    fa("Living Sword", "Living Sword");
    fa("Walking Tree", "Walking Tree");
    fa("Blue Velvet", "Blue Velvet");
    fa("Yeti", "Yeti");
    fa("Giant Snowman", "Giant Snowman");
    fa("Jelly", "Jelly");
    fa("Hopper", "Hopper");
    fa("Wild Chicken", "Wild Chicken");
    fa("Flying Fish", "Flying Fish");
    fa("Roach", "Roach");
    fa("Stone Face", "Stone Face");
    fa("Hedgeboar", "Hedgeboar");
    fa("Frozen Slime", "Frozen Slime");
    fa("Ice Face", "Ice Face");
    fa("Sea Pupper", "Sea Pupper");
    fa("Iceball", "Iceball");
    fa("Enchanted Spirit", "Enchanted Spirit");
    // Monster names have no companion description, in contrast to skills and achievements. A key
    // made by adding " Desc" to one of these names has no entry in this group.
    fa("Blue Bird", "Blue Bird");
    fa("Frozen Cocoon", "Frozen Cocoon");
    fa("Necromancer", "Necromancer");
    fa("Gold Golem", "Gold Golem");
    fa("Tamed Wolf", "Tamed Wolf");
    fa("Frogger", "Frogger");
    fa("Metallore", "Metallore");
    fa("Life Fairy", "Life Fairy");
    fa("Unlucky Cat", "Unlucky Cat");
    fa("Harpy", "Harpy");
    fa("Sun Bat", "Sun Bat");
    fa("Sleep Walker", "Sleep Walker");

    // Equipment, crafting and equipment statistics
    fa("EQUIPMENT", "EQUIPMENT");
    fa("CRAFT NEW", "CRAFT NEW");
    fa("SPEED UP", "SPEED UP");
    fa("REFINE", "REFINE");
    fa("CHANGE", "CHANGE");
    fa("Exp", "Exp");
    fa("CHANGE EQUIPMENT", "CHANGE EQUIPMENT");
    // The sentence refers the player to the main window for crafting, so it has to be reworded if
    // that button is moved elsewhere.
    fa("EquipmentEmpty", "You have no Equipment.\nYou can Craft one at the main window.");
    fa("EQUIP", "EQUIP");
    // The key describes the state, the text what to do about it. "CRAFTING COMPLETE" below is the
    // announcement of the same state and has its own entry.
    fa("CraftingFinished", "Tap to collect");
    fa("LOCKED", "LOCKED");
    // Ends in a space after "Stage", so a number appended to it stands apart: adding 80 gives
    // "Stage 80". An editor that trims the end of the text would make that "Stage80".
    fa("LockedInfo", "Unlocked after beat\nStage ");
    fa("CRAFTING COMPLETE", "CRAFTING COMPLETE");
    fa("Not enough diamonds", "Not enough diamonds");
    fa("REFINE MATERIALS", "REFINE MATERIALS");
    fa("CANCEL", "CANCEL");
    fa("CRAFTING", "CRAFTING");
    // The lower-case key is a different entry from the capitals of CRAFTING just above, which is
    // the heading. Both are needed, one for the title and one for the explanation.
    fa("craftingInfo", "Choose how long you wanted to craft equipment.\nYou will get better equipment if you "
                       "choose longer hours.");
    fa("1 Hour", "1 Hour");
    // Keys for the craft times keep the singular Hour for each length, and the plural appears only
    // in the text. Asking for "4 Hours" would miss this entry; "4 Hour" is the key.
    fa("4 Hour", "4 Hours");
    fa("8 Hour", "8 Hours");
    fa("Equipment Bonus", "Equipment Bonus");
    // The Equip prefix separates equipment bonuses from the heroine's statistics, which use plain
    // keys such as "Critical Chance". Both groups can show similar words, yet each is reworded on
    // its own.
    fa("EquipGoldDrop", "Enemy Gold");
    fa("EquipRebirthPoint", "Rebirth Token");
    fa("EquipFortunaChance", "10x Gold chance");
    fa("EquipTreasureChestSpawn", "Treasure Chest spawn");
    fa("EquipTreasureChestGold", "Treasure Chest Gold");
    fa("EquipCriticalChance", "Critical chance");
    fa("EquipCriticalDamage", "Critical damage");
    fa("EquipBossTimer", "Boss Timer");
    fa("EquipMonsterKiller", "Damage to Non-Boss Monster");
    fa("EquipBossKiller", "Damage to Boss");
    fa("EquipAttackSpeed", "Attack Speed");
    fa("EquipOfflineGold", "Offline Gold");
    fa("EquipCraftingTime", "Equipment craft time");

    // Equipment names, prefixes and suffixes
    fa("Battle Axe", "Axe");
    // Weapon names stand alone here. The prefixes and suffixes that can surround them are entries
    // of their own below, so a name should read well between the two.
    fa("Bo Staff", "Bo Staff");
    fa("Club", "Club");
    fa("Cutlass", "Cutlass");
    fa("Gladius", "Gladius");
    fa("Great Sword", "Great Sword");
    fa("Hammer", "Hammer");
    fa("Katana", "Katana");
    fa("Kitchen Knife", "Kitchen Knife");
    fa("Kunai", "Kunai");
    fa("Lance", "Lance");
    fa("Long Scythe", "Long Scythe");
    fa("Long Sword", "Long Sword");
    fa("Nunchaku", "Nunchaku");
    fa("Pocket Knife", "Pocket Knife");
    fa("Sai", "Sai");
    fa("Scimitar", "Scimitar");
    fa("Short Dagger", "Short Dagger");
    fa("Shuriken", "Shuriken");
    fa("Toothbrush", "Toothbrush");
    // From here the entries are words that go before a weapon name, such as Burning or Sonic. They
    // contain no trailing space, so whoever joins the parts has to add it.
    fa("Burning", "Burning");
    fa("Sonic", "Sonic");
    fa("Richie", "Richie");
    fa("Gaia", "Gaia");
    fa("Battle", "Battle");
    fa("AFK", "AFK");
    fa("Support", "Support");
    fa("Lucky", "Lucky");
    fa("Powerful", "Powerful");
    fa("Deadly", "Deadly");
    fa("Taboo", "Taboo");
    fa("Lazy", "Lazy");
    fa("Mystic", "Mystic");
    fa("Unreal", "Unreal");
    fa("Heavy", "Heavy");
    fa("Sharp", "Sharp");
    fa("Awkward", "Awkward");
    // The suffixes include their "of", so joining needs only a space: Burning, Katana and "of
    // Greed" make "Burning Katana of Greed". Adding another "of" while joining would double it.
    fa("of Greed", "of Greed");
    fa("of Souls", "of Souls");
    fa("of Luck", "of Luck");
    fa("of Discovery", "of Discovery");
    fa("of Harmony", "of Harmony");
    fa("of Willpower", "of Willpower");
    fa("of Pain", "of Pain");
    fa("of Ignorance", "of Ignorance");
    fa("of Amazon", "of Amazon");
    fa("of Honour", "of Honour");
    fa("of Haste", "of Haste");
    fa("of Success", "of Success");
    fa("of Heat", "of Heat");

    // Later tutorial steps, online save, medal button, costumes, heroine statistics, locked features, slow
    // internet mode, side jobs, instant rebirth and the refine stone
    fa("TutorialRebirth", "You have unlocked <i>Rebirth</i> !\nIf you feel like you're progressing too slow, "
                          "you can use <i>Rebirth</i> to start-over and gains more power!");
    // The italic tags mark the name of the unlocked feature. The closing tag has to come directly
    // after the name, or the rest of the message would be slanted too.
    fa("TutorialGuardian", "You have unlocked <i>Guardian</i>\nAfter rebirth, you can spend the points here "
                           "to summon Guardians or you can keep them and get an extra ATK bonus.");
    fa("TutorialEquipment", "You have unlocked <i>Equipment</i>\nIt will boost your ATK even more!");
    fa("TutorialEquipment_2",
       "Tap here to start crafting new equipment. After it's finished you can equip it.");
    // The parentheses belong to the text, so the note can be placed after a skill name without
    // adding any.
    fa("NotLearned", "(not learned)");
    fa("Online Save", "Online Save");
    fa("Help Online Save",
       "Tessarine will occasionally backup your save game on Cloud IF you logged in to your Game Services "
       "account. \n\nThis backup saves will only be used if you accidentaly uninstall the game or change "
       "your phone and logging in with your game services account in another phone.");
    // Both the factor x2 and the 6 hours are fixed in the wording, here and in the matching Gold
    // line. The two lines are separate, so a changed duration must be entered in each.
    fa("TextWatchVideoATK", "Watch a video to gain ATK x2 for 6 hours");
    fa("TextWatchVideoGold", "Watch a video to gain Gold x2 for 6 hours");
    // Singular and plural are two entries, so the caller picks by amount: Hour for 1, Hours
    // otherwise. "1 Hour" and "4 Hour" further up already contain their number and are not built
    // from these.
    fa("Hour", "Hour");
    fa("Hours", "Hours");
    // One long text explains all three button modes. By its own numbers, five upgrades raise a
    // medal by one level, so x1 needs five presses for what x2 does in one.
    fa("Help Medal Levelup",
       "Choose how you wanted to upgrade or level up your medal :\n\nx1) Default mode, upgrade medal one by "
       "one. 5 upgrades will increase medal level by 1\nSkill Upgrade by 1\n\nx2) Level UP mode, the level "
       "up button will cost and do 5 upgrades at once. So it's like press the button 5 times\nSkill Upgrade "
       "up to 5 times\n\nMAX) Maximum mode, the level up button will cost whatever Gold you have.\nSkill "
       "Upgrade uses all Skill Points");
    fa("Medal Button Level UP", "Medal Button Level UP");
    fa("Medal Button", "Medal Button");
    fa("CHANGE COSTUME", "CHANGE COSTUME");
    fa("ACTIVE", "ACTIVE");
    fa("Pink Vessa", "Pink Vessa");
    fa("Pink Vessa Desc", "Given to her by a sadistic looking vessa from a cafe in Japan");
    fa("Beater", "Beater");
    fa("Beater Desc", "Once used by the strongest VR gamer that manages to beat the game");
    // Costumes have up to three entries: name, description, and the shop's sentence under a key
    // ending in Shop. That ending is attached without a space, whereas the description key has one
    // before Desc.
    fa("BeaterShop", "Beater Costume. Can only be purchased once.");
    fa("VESSA STATS", "VESSA STATS");
    fa("Attack Speed", "Attack Speed");
    // The key says average, the text says damage per second. A change to the calculation behind
    // the figure would have to be checked against the displayed phrase, not the key.
    fa("Average DPS", "Damage per second");
    fa("Critical Chance", "Critical Chance");
    fa("Critical Damage", "Critical Damage");
    fa("Chaos Chance", "Chaos Chance");
    fa("Chaos Damage", "Chaos Damage");
    // The key speaks of monsters while the player reads "Enemy Gold", the same phrase as in the
    // equipment bonus EquipGoldDrop. Keeping both texts equal lets the player recognise the two as
    // one value.
    fa("Monster Gold", "Enemy Gold");
    fa("Treasure Chest rate", "Treasure Chest rate");
    fa("Treasure Chest Gold", "Treasure Chest Gold");
    fa("Boss Timer", "Boss Timer");
    fa("Chance to get 10x Gold", "Chance to get 10x Gold");
    fa("Offline Gold", "Offline Gold");
    fa("Monster Killed", "Monster Killed");
    fa("Boss Killed", "Boss Killed");
    fa("Highest Stage", "Highest Stage");
    fa("Rebirth Times", "Rebirth Times");
    fa("AchievementLockedText", "Unlocked after clearing an achievement");
    // Names Stage 50 as the point where Rebirth opens. The item shop's lock text and the rebirth
    // ticket's help name the same stage, each in its own sentence, so the three have to agree.
    fa("GuardianLockedText", "Unlocked after Rebirth, which is available after beat Stage 50");
    // Seven is one more than the six active medals named in the TutorialReorder text, so from the
    // seventh medal on there is something to swap.
    fa("ReorderLockedText", "Unlocked after owning 7 or more medals");
    fa("ATKBonuses", "ATK Bonus");
    // Neighbouring literals are joined before any plus sign is applied, so the constant lands
    // right after the letter x. With 1.5 as the constant this part would read "by x1.5". The level
    // rule doubles at each step of 50: x2 at 50, x4 at 100.
    fa("helpATKBonuses",
       "Every 50 levels,\nthis medal get ATK multiplier.\nx2 at level 50, x4 at level 100 etc\n\nEach Stack "
       "(starts at 2nd stacks) will gives this medal gives additional ATK multiplier by x" +
           constantText(TuningConstants::multiplierDamageStack) +
           "\n\nException for Harmony Set, they have ATK multiplier of x1 for each medal stacks");
    // Key and text use different words: code asks for "Offline Mode", the player sees "Slow
    // Internet". The help below follows the displayed name, so renaming the option means changing
    // both texts.
    fa("Offline Mode", "Slow Internet");
    fa("Help Offline Mode",
       "Slow Internet mode will disables your Game Services Achievements and Leaderboard progress. Hopefully "
       "it can preserve your battery a little bit longer.\n\nHowever, it will not disables the banner and "
       "you can still watch videos to gain rewards.\n\nNotes from Developers: Turn this OFF whenever "
       "possible. We always see the leaderboards, if we see lots of players at higher levels, we will add "
       "more features for late game. Otherwise, we just add features for new players :D");
    fa("Blue Jacket", "Blue Jacket");
    fa("Blue Jacket Desc", "Comfortable Jacket used by a professional mangaka who never leaves her room");
    // Side jobs use aaa as their marker where the skills use xxx. Replacing xxx in one of these
    // texts would change nothing and leave aaa on the screen; with aaa replaced by 30 it reads
    // "Level up medal 30 times".
    fa("LevelUpMedal", "Level up medal aaa times");
    fa("BeatEnemies", "Beat aaa Enemies");
    fa("BeatBosses", "Beat aaa Bosses");
    fa("CraftEquipment", "Craft aaa Equipments");
    fa("UseSkills", "Use Skills aaa times");
    fa("DoCriticalDamage", "Do critical damage aaa times");
    fa("OfflineMinutes", "Offline for aaa minutes");
    fa("FinishOtherJob", "Finish Other Side-Jobs aaa times");
    fa("TutorialJob", "You have unlocked <i>Side-Job</i>\nYou can do some side-job to get additional golds "
                      "or even diamonds");
    fa("Refresh Side-Job", "Refresh Side-Job");
    // The wait is open as aaa and counted in minutes, although the sentence before it speaks of 8
    // hours. Just after a change the longest wait would be 8 * 60 = 480 minutes.
    fa("Refresh Side-Job Help", "You can change Side-Job\nevery 8 hours.\n\nWait for aaa minutes");
    fa("Instant Rebirth", "Instant Rebirth");
    fa("Instant Rebirth Info",
       "Instant Rebirth will grants you the Rebirth Tokens without resetting your stage progress or medal "
       "levels.\n\nIn short, you can continue playing and get the Rebirth Tokens.");
    fa("INSTANT REBIRTH", "INSTANT REBIRTH");
    fa("Refine Stone", "Refine Stone");
    // The experience comes from the same constant as in the shop's line for this stone further
    // down, so both texts follow one value. It is also the help text for tier 6 of kTiers, under
    // this exact key.
    fa("Refine Stone Desc",
       "Used to Refine equipments, gives +" + constantText(TuningConstants::ExpRefineStone) + " exp at all levels");

    // Crafting achievements, the Livestock skills and the Livestock set
    fa("Equipment Crafted", "Equipment Crafted");
    fa("Junior Blacksmith", "Junior Blacksmith");
    // The crafting goals are fixed in the wording: 5, 15, 40, 90, 200, 500, 1500. "Equipment
    // Crafted" above is the label for a count and not one of these achievements.
    fa("Junior Blacksmith Desc", "Craft 5 Equipments");
    fa("Intermediate Blacksmith", "Intermediate Blacksmith");
    fa("Intermediate Blacksmith Desc", "Craft 15 Equipments");
    fa("Experienced Blacksmith", "Experienced Blacksmith");
    fa("Experienced Blacksmith Desc", "Craft 40 Equipments");
    fa("Expert Blacksmith", "Expert Blacksmith");
    fa("Expert Blacksmith Desc", "Craft 90 Equipments");
    fa("Master Blacksmith", "Master Blacksmith");
    fa("Master Blacksmith Desc", "Craft 200 Equipments");
    fa("Boss Blacksmith", "Boss Blacksmith");
    fa("Boss Blacksmith Desc", "Craft 500 Equipments");
    fa("Legendary Blacksmith", "Legendary Blacksmith");
    fa("Legendary Blacksmith Desc", "Craft 1500 Equipments");
    fa("Enhanced Weapons", "Enhanced Weapons");
    // The 10 seconds are part of the sentence, unlike skills such as Roar whose duration is joined
    // in from a constant. Only the percentage is left open.
    fa("Enhanced Weapons Desc", "Increase all Equipments ATK bonus by xxx% for 10 seconds");
    fa("Smelting", "Smelting");
    fa("Smelting Desc", "Produce a Refine Stone");
    fa("Cheat Day", "Cheat Day");
    fa("Cheat Day Desc", "Reduces next Active Skill cooldown by xxx%");
    fa("Double Salary", "Double Salary");
    fa("Double Salary Desc", "Doubles next Side-Job reward");
    fa("Farm Instinct", "Farm Instinct");
    // Worded just like Prosperity Desc further down. Each skill has its own entry so that one can
    // be reworded or rebalanced in its text without touching the other.
    fa("Farm Instinct Desc", "Increase Gold drop by monster by xxx%");
    fa("High Heat", "High Heat");
    fa("High Heat Desc", "Reduce Equipment crafting time by xxx%");
    fa("Weaponry", "Weaponry");
    fa("Weaponry Desc", "Increase Refine Equipment exp by xxx%");
    fa("Poultry", "Poultry");
    fa("Poultry Desc", "Reduces all Livestock set Medal's level up cost by xxx%");
    fa("Fast Check", "Fast Check");
    // The marker counts seconds taken from the side-job timer, while the refresh help above states
    // the remaining wait in minutes. A value of 2 would need 30 attacks to take one minute off.
    fa("Fast Check Desc", "Each attack reduces Refresh Side-Job timer by xxx second(s)");
    fa("Livestock Set", "Livestock Set");
    fa("Chicken Medal", "Chicken Medal");
    fa("Pig Medal", "Pig Medal");
    fa("Sheep Medal", "Sheep Medal");
    fa("Cow Medal", "Cow Medal");

    // Diamond shop rows, costumes, side-job achievements, guardians Valkyrie and Virtue, re-roll, notation,
    // weapon sets and rating
    fa("ShopRefineStone",
       "Get 1 Refine Stone, gives " + constantText(TuningConstants::ExpRefineStone) + " Exp to Equipment");
    // Shares the marker aaa with the earlier side jobs although it stands in another group, so the
    // same replacement fits it.
    fa("BeatTreasureChest", "Beat Treasure Chest aaa times");
    fa("WatchAdsSideJob", "Watch a video\nto refresh Side-Job");
    fa("JobDone", "Side-Job finished");
    fa("ShopGoldMultiplier", "Permanently adds 2x Enemy Gold. Can only be purchased once.");
    fa("Double ATK", "Double ATK");
    fa("Double Enemy Gold", "Double Enemy Gold");
    // Uses the word markers NumbBefore and NumbAfter. The percent signs are in the text, so 100
    // and 200 give "100% to 200%", with the new value in blue.
    fa("infoDoubleEnemyGold",
       "Your Enemy Gold has increased\n\nNumbBefore%    to    <color=blue>NumbAfter%</color>");
    // Has the same two markers as the gold message but no percent signs, because the values are
    // plain ATK amounts. Copying one line over the other would give the wrong unit.
    fa("infoDoubleATK", "Your ATK has increased\n\nNumbBefore    to    <color=blue>NumbAfter</color>");
    fa("LastGirlsCostume", "Last Girls' Uniform");
    fa("LastGirlsCostume Desc",
       "Army Uniform for girls all ages, suitable for Post-Apocalyptic world with your best friend");
    // The shop key drops the word Costume: name and description use "LastGirlsCostume", this one
    // "LastGirlsShop". LittleWitchCostumeShop keeps the word, so the shop key cannot be built by
    // one rule from the name.
    fa("LastGirlsShop", "Last Girls' Uniform Costume. Can only be purchased once.");
    fa("YamabukiCostume", "Yamabuki Uniform");
    fa("YamabukiCostume Desc", "Yamabuki high school famous for their art department, there's even a small "
                               "apartment named Hidamari just across the street.");
    fa("YamabukiShop", "Yamabuki high-school Uniform Costume. Can only be purchased once.");
    fa("Costumes Owned", "Costumes Owned");
    fa("ATK Bonus", "ATK Bonus");
    fa("Freelancer", "Freelancer");
    fa("Freelancer Desc", "Clear Side-Job 20x");
    fa("Office Worker", "Office Worker");
    fa("Office Worker Desc", "Clear Side-Job 50x");
    fa("Headhunter", "Headhunter");
    fa("Headhunter Desc", "Clear Side-Job 100x");
    fa("Manager", "Manager");
    fa("Manager Desc", "Clear Side-Job 350x");
    fa("Senior Coordinator", "Senior Coordinator");
    fa("Senior Coordinator Desc", "Clear Side-Job 600x");
    fa("Big Boss", "Big Boss");
    fa("Big Boss Desc", "Clear Side-Job 1250x");
    fa("Company Owner", "Company Owner");
    fa("Company Owner Desc", "Clear Side-Job 3000x");
    // The marker has no unit around it other than "golds", so the filled-in amount may already
    // carry a notation letter, as in "Get 5c golds".
    fa("ShopLotsGold", "Get xxx golds");
    fa("Valkyrie", "Valkyrie");
    // These two guardians follow the same pattern as the earlier group: Desc joined to the name
    // without a space, and the sign typed in the text. For Virtue the minus means that the amount
    // is filled in as a positive number.
    fa("ValkyrieDesc", "+xxx% Rebirth Token");
    fa("Valkyrie Blessing", "Valkyrie Blessing");
    fa("Virtue", "Virtue");
    fa("VirtueDesc", "-xxx% Summon Guardian cost");
    fa("RE-ROLL EQUIPMENT", "RE-ROLL EQUIPMENT");
    fa("RE-ROLL", "RE-ROLL");
    // The text lists what a re-roll keeps and what it changes. Suffix and prefix change together
    // with the statistics; name, level, experience, color, set and image stay.
    fa("RE-ROLL INFO", "Re-roll equipment change your equipments suffix and prefix which will affect its "
                       "stats.\n\nYou keep its main name, level, exp and color.\n\nIn case you're wondering, "
                       "Re-roll will not change equipments Set and image");
    fa("Pinky Soldier", "Pinky Soldier");
    fa("Pinky Soldier Desc",
       "Combat uniform that dyed dusky pink, worn by a former winner of Squad Jam event!");
    fa("PinkySoldierShop", "Pinky Soldier Costume. It's Free! Can only be taken once.");
    fa("TextWatchAdsOffline", "WATCH VIDEO\nFOR 2X GOLD");
    fa("OPEN ALL", "OPEN ALL");
    fa("NumberNotation", "Number Notation");
    // Both examples show 2000, as 2a and as 2e3, so the player can compare the modes. In the
    // first, one letter means one step of a thousand; in the second, 3 is the power of ten.
    fa("Help NumberNotation",
       "This option changes all numbers shown in screen, choose what you prefer.\n\n1abc : Default mode, "
       "notation in numbers will be using alphabet per thousands. Example : 2a is 2000\n\n1e10 : Scientific "
       "mode, notation in numbers will be using mathematic scientific notation. Example : 2e3 is 2000");
    // The key says "Sharp Weapon Set", the text only "Sharp Set". The longer key also keeps it
    // clear of the prefix "Sharp", which is an entry of its own.
    fa("Sharp Weapon Set", "Sharp Set");
    fa("Blunt Weapon Set", "Blunt Set");
    fa("Pocket Weapon Set", "Pocket Set");
    fa("Cricket Bat", "Cricket Bat");
    fa("Bone Club", "Bone Club");
    fa("Tonfa", "Tonfa");
    // The key names a specific model, the player reads the general word Handgun. Code that knows
    // the weapon by its key is not affected by the displayed name.
    fa("M1911 Pistol", "Handgun");
    fa("Takecopter", "Takecopter");
    // The stage is taken from levelReqEquipmentSet while the table is built, so the message
    // follows that constant. It is the only lock text in this table that does so; others have
    // their stage or count typed in.
    fa("Set Locked",
       "Equipment Set Bonus unlocked after stage " + constantText(TuningConstants::levelReqEquipmentSet));
    fa("RATE US", "RATE US");
    fa("Rate and review", "Rate and review Tessarine and get 100 diamonds !!\nPlease give us good star, if "
                          "it is not too much...");
    // Repeats the 100 diamonds promised in the request just above. Both are plain wording, so a
    // change to the reward has to be made in both places.
    fa("ThanksReview", "Thank you for your rating, you are the best!\nHere's your 100 diamonds");
    fa("ShopRebornMultiplier", "Permanently adds +100% Rebirth Token. Can only be purchased once.");
    fa("Double Rebirth Token", "Double Rebirth Token");
    fa("infoDoubleRebornToken", "Your Rebirth Token has increased by 100%");

    // Harmony set and its skills, the Red-Cell costume, the refine-stone selector and the language popup
    fa("Harmony Set", "Harmony Set");
    fa("Yin Fish Medal", "Yin Fish Medal");
    fa("Yang Fish Medal", "Yang Fish Medal");
    fa("Sunshine", "Sunshine");
    // A fixed effect of one level, so no marker. Loud Bark Desc has the same sentence for the
    // Home-Pet set, and the two should be kept alike.
    fa("Sunshine Desc", "Upgrade all Harmony sets medals level 1x");
    fa("Life Instinct", "Life Instinct");
    fa("Life Instinct Desc", "Increase Rebirth Token by xxx% after Rebirth");
    // The bonus label is separate from the skill's name and description, as "longLifespanBonus" is
    // for Long Lifespan, but its key is made differently: the skill's name plus " Bonus".
    fa("Life Instinct Bonus", "Life Instinct Bonus");
    fa("Death Instinct", "Death Instinct");
    fa("Death Instinct Desc", "Increase Medal's ATK by xxx%");
    fa("Prosperity", "Prosperity");
    fa("Prosperity Desc", "Increase Gold drop by monster by xxx%");
    fa("Negotiation", "Negotiation");
    fa("Negotiation Desc", "Increase Gold reward from Side-Job by xxx%");
    fa("Full Moon", "Full Moon");
    fa("Full Moon Desc", "Increase all Harmony set ATK by xxx% for 10 seconds");
    fa("Suffer", "Suffer");
    fa("Suffer Desc", "Reduce Non-Boss monster HP by xxx%");
    fa("RedCell", "Red-Cell Courier");
    fa("RedCell Desc", "Standard uniform used by Red-Cell Courier delivery. Comfortable enough to transport "
                       "oxygen to all body parts!");
    fa("RedCellShop", "Red-Cell Courier Costume. Can only be purchased once.");
    fa("ALL", "ALL");
    fa("REFINE STONE SELECTOR", "REFINE STONE SELECTOR");
    // The choices 20, 50 and ALL are named in the sentence. If the buttons offer other amounts,
    // this help has to be adapted with them.
    fa("REFINE STONE SELECTOR INFO",
       "This menu used when you have too many Refine Stones. \n\nBy clicking any of the buttons below, you "
       "will automatically Select your first 20/50 Refine Stones or simply select ALL of them.");
    fa("Language", "Language");

    // Halloween event, daily offer and quick rebirth
    fa("HALLOWEEN EVENT", "HALLOWEEN EVENT");
    fa("HALLOWEEN INFO", "Collect all Halloween Decorations and trade it below");
    fa("TRADE", "TRADE");
    fa("Pumpkin", "Pumpkin");
    fa("Candy", "Candy");
    fa("Witch Hat", "Witch Hat");
    // The key ends in a word where its two relatives near the top end in 1 and 2. The color tags
    // again enclose only the marker, so only the number is orange.
    fa("OfflineAdditionalReward_halloween", "Collect <color=#FF8800>xxx</color> Halloween Decoration(s)");
    // The event's period, the first stage and the 5% chance are wording only; no constant is
    // joined in. A change to the event's rules must be carried into this text by hand.
    fa("HALLOWEEN EVENT DESC",
       "Halloween Event starts at 20 October 00:00 - 20 November 23:59\nDuring this event, all Bosses "
       "starting at Stage 50, will drop 3 type of Halloween Decorations. Which is Pumpkin, Candy and Witch "
       "Hat.\nYou can trade these 3 Decorations into a lot of awesome rewards!\n\nTo prevent spam at lower "
       "stages. At Stage 50, the drop chances is only 5%. Drop chance will increase as you climb higher "
       "stages, not gonna tell you how much though ^^v\n\nAlso, prices for repeatable trade items will "
       "increase everytime you trade for one.\n\nGood Luck and maybe, Happy Halloween! Devs here never "
       "actually experienced Halloween T_T");
    fa("LittleWitchCostume", "Little Witch");
    fa("LittleWitchCostume Desc", "Official witch uniform for a Magical Academy. Suitable for little girls "
                                  "that are learning magic but doesn't have any magical background.");
    fa("LittleWitchCostumeShop", "Little Witch Costume. Can only be traded once.");
    // States both the strength compared with White and the once-only rule. The Purple line below
    // has the same form with 3x in place of 5x.
    fa("GoldWeaponShop",
       "Get a random Gold Equipment, which has 5x ATK more than White. Can only be traded once.");
    fa("PurpleWeaponShop",
       "Get a random Purple Equipment, which has 3x ATK more than White. Can only be traded once.");
    // The lines for diamonds and rebirth tokens leave out the words about trading once, in
    // contrast to the three above them. The event help says that such repeatable trades grow
    // dearer each time.
    fa("DiamondHalloweenShop", "Get 10 Diamonds");
    fa("RebirthTokenHalloweenShop", "Get 30 Rebirth Token");
    fa("HALLOWEEN VIDEO REWARD", "HALLOWEEN VIDEO REWARD");
    fa("HalloweenWatchVid", "Watch video to get 3 of all Decorations");
    fa("Cannot trade again", "Cannot trade again");
    fa("DAILY OFFER", "DAILY OFFER");
    fa("DAILY OFFER INFO", "Watch a quick Video\nto get these rewards!");
    fa("DAILY OFFER REWARD", "DAILY OFFER REWARD");
    fa("YES!", "YES!");
    fa("NO", "NO");
    // This is a different action from "Instant Rebirth": its help calls it the same as a normal
    // Rebirth without the yellow screen, whereas an instant one keeps stage and medal levels.
    fa("Quick Rebirth", "Quick Rebirth");
    fa("Quick Rebirth Info", "You found our little secret!\n\nContinue to do Quick Rebirth. \nIt's the same "
                             "as normal Rebirth but without yellow screen.");
    fa("CONTINUE", "CONTINUE");

    // Saved teams, medal items, guardians Grecow and Luna, crafting odds, equipment grades, item shop and
    // guardian phase 2
    fa("Edit Team Locked", "Edit Team Locked");
    // The lock message names ten medals, more than the seven that open reordering. The key ends in
    // Info, while the explanation of the feature itself is under "Edit Team Desc".
    fa("Edit Team Info", "Edit Team unlocked when you have 10 medals or more");
    fa("Edit Team", "Edit Team");
    fa("Edit Team Desc",
       "Setup 4 Medal Teams that you like and instantly swap in all of your Active Medals\n\nEach team is "
       "locked by default. To unlock it, simply tap it and watch a quick Video.. And Voila, it will be "
       "permanently available forever!\n\nFair enough, right!");
    // Six is the number of active medals, so a team with five or seven would not match the places
    // it has to fill.
    fa("Edit Team Help", "Note: Your Team need to have EXACTLY 6 Medals.");
    fa("EDIT", "EDIT");
    // The key has TITLE added because "Edit Team" is taken by the mixed-case label. The addition
    // stays out of the displayed text.
    fa("EDIT TEAM TITLE", "EDIT TEAM");
    fa("TEAM", "TEAM");
    fa("Whistle", "Whistle");
    fa("Whistle Desc", "Increase Medals Instinct passive skill maximum level by 1\n(Max level 999)");
    fa("USE", "USE");
    // Repeats the effect from Whistle Desc in the shop's words, but without the upper limit of
    // 999. If the step of 1 changes, both sentences are concerned.
    fa("WhistleShop", "Get 1 Whistle. Whistle can be used to increase Medals Instinct skills max level by 1");
    fa("Grecow", "Grecow");
    fa("GrecowDesc", "+xxx% ATK to all Livestock set medals");
    fa("Luna", "Luna");
    fa("LunaDesc", "+xxx% ATK to all Harmony set medals");
    // Craft 1, 4 and 8 hours match the three crafting times above, but the keys are separate and
    // already contain the verb and the plural.
    fa("Craft 1 hour", "Craft 1 hour");
    fa("Craft 4 hours", "Craft 4 hours");
    fa("Craft 8 hours", "Craft 8 hours");
    fa("White Equipment", "White Equipment");
    fa("Green Equipment", "Green Equipment");
    fa("Blue Equipment", "Blue Equipment");
    fa("Purple Equipment", "Purple Equipment");
    fa("Gold Equipment", "Gold Equipment");
    fa("Pet Food", "Pet Food");
    // Explains two steps that belong together: the base level goes up by 1, and a Rebirth returns
    // the medal to that base. With a base of 4, a medal would start again at 4.
    fa("Pet Food Desc",
       "Permanently increase Medal Base Level by 1. After Rebirth, Medal level will reset to Base Level.");
    fa("Milk", "Milk");
    fa("Milk Desc", "Increase Medal Stack by 4");
    fa("Toy Bone", "Toy Bone");
    // The set in brackets limits which medals may use the item. Each of the six toys names a
    // different set, so the bracket is the part to check when a line is copied.
    fa("Toy Bone Desc", "[Home-Pet Set only] Increase Medal Stack damage multiplier by 0.1");
    fa("Toy Leaf", "Toy Leaf");
    fa("Toy Leaf Desc", "[Herbivore Set only] Increase Medal Stack damage multiplier by 0.1");
    fa("Toy Claw", "Toy Claw");
    fa("Toy Claw Desc", "[Predator Set only] Increase Medal Stack damage multiplier by 0.1");
    fa("Toy Meat", "Toy Meat");
    fa("Toy Meat Desc", "[Livestock Set only] Increase Medal Stack damage multiplier by 0.1");
    fa("Toy Crab", "Toy Crab");
    fa("Toy Crab Desc", "[Harmony Set only] Increase Medal Stack damage multiplier by 0.1");
    fa("Toy Light", "Toy Light");
    fa("Toy Light Desc", "[Gigantic Set only] Increase Medal Stack damage multiplier by 0.1");
    fa("ShopItemLockedText", "Unlocked after Rebirth 2x (Rebirth is available after beat Stage 50) ");
    // The Desc texts give only the quality. The entries ending in " help" further down add the
    // stage from which equipment is available, and those are the ones kTiers uses.
    fa("Blue Equipment Desc", "Equipment with Medium Quality");
    fa("Purple Equipment Desc", "Equipment with High Quality");
    fa("Gold Equipment Desc", "Equipment with Superb Quality");
    fa("ITEM SHOP", "ITEM SHOP");
    fa("Next items on", "Next items on");
    fa("PHASE 2", "PHASE 2");
    // The names of the guardians are typed into the message, eleven in all. Adding or renaming one
    // in the guardian entries does not change this list.
    fa("PHASE 2 DESC",
       "You have unlocked Guardian's Power!\nThese following Guardians have maximum level increased to "
       "999\n\nBhaal, Plutus, Greedalor, Ares, Cupid, Artemis, Atlas, Goldia, Valkyrie, Grecow and Luna");

    // Christmas event, reward names, the Dalmatian medal and the Lunar New Year event
    fa("RedSanta", "Red Santa");
    fa("RedSanta Desc",
       "Cute santa clothes that is popular among young girls. Perfect to wear on Christmas day!");
    fa("SnowWinter", "Snow Winter");
    // Serves as the help body of the last Christmas tier, where kTiers pairs it with the title
    // "SnowWinter". Renaming either key requires the same change in that row.
    fa("SnowWinter Desc", "Warm and comfortable winter clothes. Popularized by a school idols who wear it in "
                          "one of their songs.");
    // Stays in the singular because Label puts only an amount and a space before it. Tier 5 thus
    // shows "50 Diamond" in its first line.
    fa("Diamond", "Diamond");
    fa("CHRISTMAS EVENT", "CHRISTMAS EVENT");
    fa("ChristmasEventHelp", "Choose time to produce toys");
    fa("2 HOURS", "2 HOURS");
    fa("4 HOURS", "4 HOURS");
    fa("8 HOURS", "8 HOURS");
    fa("12 HOURS", "12 HOURS");
    fa("1 Toy", "1 Toy");
    // As with the craft times, the key keeps the singular and only the text has the plural: ask
    // for "3 Toy" to show "3 Toys".
    fa("3 Toy", "3 Toys");
    fa("7 Toy", "7 Toys");
    fa("12 Toy", "12 Toys");
    // The figures fit the tier rule: one reward for every 3 different toys, and 36 toys for all 12
    // tiers. The text also tells the player why a duplicate does not move the count.
    fa("CHRISTMAS EVENT HELP",
       "Christmas Event starts at 10 Dec 00:00 - 24 Dec 23:59\n\nSanta's Toy Factory is in chaos, all of "
       "Santa's dwarves are sick and cannot work to make Toys for kids. \nHelp Santa make 36 different "
       "toys.\n\nYou can produce a toy by choosing one of the produce buttons on Event window. For every 3 "
       "different toys, there's a reward waiting for you. Don't forget to collect your reward.\n\nNote: "
       "Duplicate toys do not count, you will need to produce 36 different toys to collect all the rewards!");
    fa("Producing", "Producing");
    fa("COMPLETE", "COMPLETE");
    fa("Finish", "Finish");
    fa("Check Reward", "Check Reward");
    // PrefabRewardChristmasEvent::Ctr replaces the first xxx with three times the tier, so tier 7
    // shows "Produce 21 toys". A second marker in this sentence would stay visible, because the
    // search is made once.
    fa("ProduceToys", "Produce xxx toys");
    // Label puts the amount in front, so tier 4 reads "15 Random Medals". The lower-case key is
    // also used as the title of the help popup for that row.
    fa("random medals", "Random Medals");
    fa("random medal items", "Random Medal Items");
    // The key says Quick, the text Instant, and the help below explains Instant Rebirth. The
    // ticket therefore belongs with that feature and not with the "Quick Rebirth" entry above.
    fa("Quick Rebirth Ticket", "Instant Rebirth Ticket");
    fa("Claim", "Claim");
    fa("CLAIM REWARD", "CLAIM REWARD");
    fa("random medals help",
       "Random Medals that you got each 5 stages. Each duplicate medals will increase stack ATK multiplier.");
    // Stage 80 is named here and in the Purple line below. Both are typed, so they have to be
    // changed together.
    fa("Blue Equipment help", "Equipment with Medium Quality.\nEquipment unlock after passing stage 80");
    fa("Purple Equipment help", "Equipment with High Quality.\nEquipment unlock after passing stage 80");
    fa("Diamond help", "Diamond is a premium currency in-game and can be used for a lot useful things");
    fa("random medal items help",
       "Medal items is a consumable and can be used to increase your medals Power");
    fa("Quick Rebirth Ticket help", "Use it to do Instant Rebirth without using your precious "
                                    "Diamonds.\nInstant Rebirth available after passing stage 50");
    // Only the number found is open; the 36 is fixed. With 7 distinct toys it reads "Toys produced
    // 7/36". A change in the number of kinds must reach this line and the event help.
    fa("Toys unlocked text", "Toys produced xxx/36");
    fa("Dalmatian Medal", "Dalmatian Medal");
    fa("Loud Bark", "Loud Bark");
    fa("Loud Bark Desc", "Upgrade all Home-Pet set medals level 1x");
    fa("Home Alone", "Home Alone");
    fa("Home Alone Desc", "Increase all Home-Pet set medals ATK by xxx%");
    fa("Fast Forward", "Fast Forward");
    // The marker is a stage number, not a percentage. The limit in brackets is half of the highest
    // stage, so a player who once reached stage 300 starts at stage 150 at most.
    fa("Fast Forward Desc",
       "After Rebirth, you start at stage xxx instead (max stage: half of your highest stage)");
    fa("SmallNinja", "Small Ninja");
    fa("SmallNinja Desc",
       "Ninja robes worn by ninja in-training back in the old times. Reminder to not be afraid of frogs!");
    fa("SmallNinjaShop", "Small Ninja Costume. Can only be purchased once.");
    fa("Unique Medals", "Unique Medals");
    fa("Year 2019 Pig Medal", "Year 2019 Pig Medal");
    // Key and text share this spelling. The key has to match what the code asks for letter by
    // letter, so any change of wording belongs in the second argument alone.
    fa("Spesial Event Set", "Spesial Event Set");
    fa("Happy New Year", "Happy New Year");
    fa("Happy New Year Desc", "Get xxx% of enemy's gold");
    fa("Event Instinct", "Event Instinct");
    fa("Event Instinct Desc", "Increase Gold drop by monster by xxx%");
    fa("Lucky Point", "Lucky Point");
    // Pays on each use of an active skill, while Happy New Year Desc above describes a single
    // payment. The marker is a percentage of the enemy's gold in both.
    fa("Lucky Point Desc", "Get xxx% of enemy's gold every time you use any Active Skill");
    fa("LuckyFighterCostume", "Lucky Fighter");
    fa("LuckyFighterCostume Desc",
       "Red the lucky color. Perfect to use it on spesial occassions like Lunar New Year! ");
    fa("LuckyFighterCostumeShop", "Lucky Fighter Costume. Can only be purchased once.");
    fa("Get Event Pig Medal", "Get Event Pig Medal");
}
