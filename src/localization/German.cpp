/*
 * Builds the table of German texts in one straight pass of key and text pairs, with no branch,
 * loop or read of game state. The left string is the lookup key and stays in English, either as
 * the English wording itself or as an identifier; the right string is what the player reads. Many
 * texts still hold markers such as xxx, aaa or NumbBefore when they leave this code, which fills
 * none of them in. Other numbers are either typed into the sentence or joined in from the tuning
 * constants, so a balance change can call for edits here by hand.
 */
#include "localization/German.h"
#include <string>
#include "core/TuningConstants.h"

// The German words, in the English table's order. Keys left out (the chaos skill and statistics,
// the Christmas and Lunar New Year texts) are answered from English; a text with a tuning value takes
// the value once, when the table is built.
void German::CreateWords() {
    // Set before the first entry, so the flag already reads true while the table is still being
    // filled. This body does not test it: a second call would run through the whole list again.
    hasConstructed = true;

    // General interface: battle screen, offline income, rebirth, guardian and medal screens, options, first
    // tutorial steps, diamond shop and video offers
    fa("HP :", "LP :");
    // "Etappe" is the word the later texts use for a stage, from the stage achievements to the
    // unlock hints. A new wording here has to be carried into those sentences too, because they
    // spell the word out instead of looking it up.
    fa("Stage", "Etappe");
    fa("Gold", "Gold");
    fa("Level", "Level");
    // "ANG" is the short form that later sentences repeat, for example "2x ANG" in the shop, "ANG
    // x2" for the video reward and "ANG-Bonus" for the costumes. Changing it in this entry alone
    // would leave those texts naming a statistic the player no longer sees.
    fa("ATK", "ANG");
    fa("Stack", "Stapel");
    fa("Fight Boss", "BOSS BEKÄMPFEN");
    fa("OPEN MEDALS", "MEDAILLEN ÖFFNEN");
    fa("OPEN ANOTHER", "NOCH EINE ÖFFNEN");
    fa("CLOSE", "SCHLIESSEN");
    fa("Medal Drop!!", "Medaille erhalten!!");
    fa("Skill Point :", "Skillpunkte :");
    fa("Cooldown :", "Abklingzeit :");
    fa("seconds", "Sekunden");
    fa("Offline Income", "Offline-Einkommen");
    // xxx stands for the minutes away and is still open here. The sentence breaks off after
    // "gesammelt" because the collected amount is not part of this text and has no marker in it.
    fa("OfflineInfo", "Du warst xxx Minuten offline,\ndeine Vessa hat gesammelt");
    // The colour tags enclose the marker, so the number put in place of xxx takes on the colour:
    // 12 would give "<color=#444444>12</color> Etappen". A translation may move the whole group
    // within the sentence, but the opening tag, the marker and the closing tag have to stay
    // together in that order.
    fa("OfflineAdditionalReward_1", "Fortschritt <color=#444444>xxx</color> Etappen");
    fa("OfflineAdditionalReward_2", "<color=#0000FF>xxx</color> Medaillen gesammelt");
    fa("THANKS", "DANKE");
    fa("Rebirth", "Wiederbelebung");
    // The three literals stand side by side with no operator, so the compiler joins them into one
    // string. The + after "Gold" is inside the quotes and is shown to the player: the joined text
    // reads "Gold + Level und Skills". It ends in a colon because the token count is not part of
    // the text.
    fa("RebirthInfo", "Beginne ein neues Abenteuer ab der ersten Etappe.\nDu verlierst dein gesamtes Gold + "
                      "Level und Skills deiner Medaillen werden auf 1 zurückgesetzt\n\nAls Belohnung "
                      "erhältst du\nWiederbelebungs-Token :");
    fa("startRebirth", "Wiederbelebung starten");
    fa("longLifespanBonus", "Bonus Langes Leben");
    fa("Guardian", "Wächter");
    fa("SUMMON", "BESCHWÖREN");
    fa("Current Level", "Aktuelles Level");
    fa("Next Level", "Nächstes Level");
    fa("Your", "Dein");
    fa("Cost", "Kosten");
    fa("ChooseGuardian", "WÄHLE EINEN WÄCHTER");
    // Text and key are the same word, yet the entry still matters: with it the German table has
    // its own answer, and the request does not fall through to the English one. The same goes for
    // proper names further down, such as "Bhaal" or "Mono".
    fa("STATUS", "STATUS");
    fa("SKILL", "SKILL");
    fa("UPGRADE", "VERBESSERN");
    fa("Reorder Medal", "Medaillen ordnen");
    fa("Active Medal", "Aktive Medaillen");
    fa("Reserve Medal", "Reserve-Medaillen");
    fa("HelpReorder", "- Nur aktive Medaillen kämpfen mit\n- Ziehe sie von der Reserve zu den aktiven");
    fa("Option", "Optionen");
    fa("Music", "Musik");
    fa("SFX", "Soundeffekte");
    fa("Particle", "Partikel");
    fa("ShowNumber", "Zahlen anzeigen");
    fa("ON", "AN");
    fa("OFF", "AUS");
    fa("QuitNotification", "Nochmal drücken zum Beenden..");
    fa("TutorialStart",
       "Hallo, danke, dass du Tessarine ausprobierst! \nSag mal, was ist dein Lieblingshaustier?");
    // The suffix _2 marks the second message of the same tutorial step. Both keys are spelled out
    // in full, so splitting a step into one more message means one more key and not a longer text.
    fa("TutorialStart_2", "Super, meins auch!\nAlso, deine Vessa dort kämpft ganz von allein. Du musst "
                          "nichts tun. Ich bin gleich wieder da, okay?");
    // The two answers to the question about the favourite pet. They are separate from the keys
    // "Dog Medal" and "Cat Medal", whose German forms need a linking ending: "Hund" on its own,
    // but "Hunde-Medaille" in the compound.
    fa("Dog", "Hund");
    fa("Cat", "Katze");
    fa("TutorialUseSkill", "Hallo, ich schon wieder!\nHast du den Skill-Knopf hier schon benutzt? Er hilft "
                           "deiner Vessa, großartige Dinge zu tun..");
    fa("TutorialUpgrade",
       "Hallo, du hast wohl schon etwas Gold gesammelt.\nTippe hier, um deine Tier-Medaille zu verbessern");
    // The waiting time of 10-15 minutes is plain wording inside the sentence. It does not follow
    // from a tuning value, so it stays as it is when the boss fight or the income is rebalanced.
    fa("TutorialBossLose",
       "Hoppla, du hast gerade gegen einen Boss gekämpft und die Zeit ist abgelaufen. Keine Sorge, schließ "
       "das Spiel, mach etwas anderes und komm in etwa 10-15 Minuten wieder");
    fa("TutorialBossLose_2", "Mit diesem Knopf kannst du den Boss erneut bekämpfen und im Spiel "
                             "weiterkommen!\nTippe aber jetzt noch nicht darauf..");
    // The numbers 7 and 6 belong together: six medals can be active, so the seventh is the first
    // one that has to wait in reserve. The locked hint for reordering repeats the 7, and the help
    // for editing a team repeats the 6, so a new limit touches those texts as well.
    fa("TutorialReorder", "Wow, du hast 7 Medaillen!\nLeider kannst du nur 6 aktive Medaillen gleichzeitig "
                          "haben..Aber du kannst sie dort austauschen.");
    fa("ShopAtkMultiplier", "Gibt allen Medaillen dauerhaft 2x ANG. Kann nur einmal gekauft werden");
    fa("Shop2Medals", "Erhalte 2 zufällige Medaillen");
    fa("Shop12Medals", "Erhalte 12 zufällige Medaillen");
    fa("Shop60Medals", "Erhalte 60 zufällige Medaillen");
    // The 20 diamonds are typed into the sentence. If the reward changes, this text has to be
    // edited with it, as it holds no marker a caller could fill.
    fa("TextWatchVideo", "Sieh dir ein Video an und erhalte \n20 Diamanten");
    fa("WATCH", "ANSEHEN");
    fa("NoAds", "Kein Video verfügbar");
    fa("DiamondWatchReward", "Danke, dass du das Video angesehen hast, hier ist deine Belohnung!");
    // The clients of this machine: placeholder ads and the local account's screens
    fa("AdClose", "Schließen");
    fa("AdBanner", "Werbung · Platzhalter-Banner");
    fa("AdPlaceholderVideo", "Platzhalter-Videowerbung\n\nKein echtes Werbenetz");
    // A bare label with no marker in it. The remaining seconds therefore have to be shown next to
    // it, unlike in the texts where xxx keeps a place for the number inside the sentence.
    fa("AdRewardIn", "Belohnung in");
    fa("AdClosesIn", "Schließt in");
    fa("ServicesAchievements", "ERFOLGE");
    fa("ServicesLeaderboard", "BESTENLISTE");
    fa("ServicesUnlocked", "Erreicht");
    fa("ServicesLocalPlayer", "Lokaler Spieler");
    // These identifiers form a list of their own beside the achievements further down that are
    // keyed by their English names. The two lists can differ in wording for a similar title:
    // "achievement_active_player" gives "Aktive Spielerin" here, while "Active Player" gives
    // "Aktiver Spieler" there. Editing one does not change the other.
    fa("achievement_first_blood", "Erstes Blut");
    fa("achievement_boss_hunter", "Bossjäger");
    fa("achievement_loyal_warrior", "Treue Kämpferin");
    fa("achievement_treasure_hunter", "Schatzjägerin");
    fa("achievement_small_collections", "Kleine Sammlung");
    fa("achievement_large_collections", "Große Sammlung");
    fa("achievement_i_am_a_blacksmith", "Ich bin Schmiedin");
    fa("achievement_hidden_quick_rebirth", "Schnelle Wiedergeburt");
    fa("achievement_second_life", "Zweites Leben");
    // The key carries no accented letters, only the text does. The key is an identifier that has
    // to match character for character, so it must not be adjusted to the spelling of the title.
    fa("achievement_dj_vu", "Déjà-vu");
    fa("achievement_summon_party", "Beschwörungsfest");
    fa("achievement_football_team", "Fußballteam");
    fa("achievement_active_player", "Aktive Spielerin");
    fa("achievement_the_explorer", "Die Entdeckerin");
    fa("achievement_i_have_brush_my_teeth", "Zähne geputzt");
    fa("achievement_purple_is_the_new_black", "Lila ist das neue Schwarz");
    fa("achievement_silence_is_golden", "Schweigen ist Gold");
    // Lines of lists that have nothing to show
    fa("RefineNoMaterial", "Noch nichts zum Verfeinern: Stelle Ausrüstung her oder kaufe Verfeinerungssteine im Shop.");
    fa("ShopItemSoldOut", "Alles verkauft! Neue Artikel kommen, wenn der Countdown abläuft.");

    // Medal sets and medals
    fa("Home-Pet Set", "Haustier-Set");
    // The medals follow the name of their set, so the order of these entries shows the grouping to
    // a reader. Nothing in the code records that grouping: an entry is a key and a text, and
    // moving it does not move the medal to another set.
    fa("Dog Medal", "Hunde-Medaille");
    fa("Cat Medal", "Katzen-Medaille");
    fa("Hamster Medal", "Hamster-Medaille");
    fa("Parrot Medal", "Papageien-Medaille");
    fa("Herbivore Set", "Pflanzenfresser-Set");
    fa("Bunny Medal", "Hasen-Medaille");
    fa("Horse Medal", "Pferde-Medaille");
    fa("Panda Medal", "Panda-Medaille");
    fa("Tortoise Medal", "Schildkröten-Medaille");
    fa("Predator Set", "Raubtier-Set");
    fa("Lion Medal", "Löwen-Medaille");
    fa("Eagle Medal", "Adler-Medaille");
    fa("Crocodile Medal", "Krokodil-Medaille");
    fa("Wolf Medal", "Wolfs-Medaille");
    fa("Gigantic Set", "Giganten-Set");
    fa("Elephant Medal", "Elefanten-Medaille");
    fa("Giraffe Medal", "Giraffen-Medaille");
    fa("Whale Medal", "Wal-Medaille");
    fa("Bear Medal", "Bären-Medaille");
    // Unlike the sets before it, this one is followed by no medal names in the table. The
    // Livestock and Harmony sets come much later, together with their skills.
    fa("Mythical Set", "Mythisches Set");

    // Medal skills: each skill's name and its name followed by " Desc"
    fa("Heavy Hit", "Schwerer Schlag");
    // The percent sign is part of the sentence, so the marker stands for a bare number: 250 in
    // place of xxx gives "um 250%". A value that brought its own sign would show it twice.
    fa("Heavy Hit Desc", "Verstärkt deinen nächsten angriff um xxx%");
    fa("Rapid Attack", "Schnellangriff");
    // Two kinds of number meet here. The strength stays open as xxx, while the number of hits is
    // joined in now from the tuning constant. With a count of 5 the finished entry would read "um
    // xxx% für 5x schläge". The single x behind the count is plain text and too short to be
    // mistaken for the marker.
    fa("Rapid Attack Desc", "Verschnellert deine Angriffe um xxx% für " +
                                constantText(TuningConstants::skillRapidAttackCount) + "x schläge");
    fa("Automatron", "Automatron");
    // Here xxx is a duration in seconds and not a strength in percent. The unit comes from the
    // words around the marker, so a translation has to keep the right unit for the skill and
    // cannot copy the pattern of its neighbours.
    fa("Automatron Desc", "Levelt deine medaillen automatisch und zündet Skills von selbst für xxx sekunden");
    fa("Mimicry", "Nachahmung");
    // This text has no marker, because the effect depends on the skill that was used last.
    // Whatever value the skill has at its current level, there is no place in this sentence where
    // it could appear.
    fa("Mimicry Desc",
       "Kopiert den zuletzt eingesetzten aktiven Skill. Seine Stärke hängt vom Level der Nachahmung ab");
    fa("Easter Egg", "Osterei");
    // The strength stays open as xxx and the duration comes from the tuning constant. The literals
    // on both sides of the constant carry the spaces: with a duration of 30 the joined text ends
    // in "für 30 sekunden", and dropping either space would glue the number to a word.
    fa("Easter Egg Desc", "Erhöht dein einkommen um xxx prozent für " +
                              constantText(TuningConstants::skillEasterEggDuration) + " sekunden");
    fa("Gallop", "Galopp");
    // xxx is the cut in waiting time in percent and the constant is how long that cut lasts in
    // seconds. Both are times in a sense, so swapping them in a reworded sentence would still
    // compile and read well but tell the player something else.
    fa("Gallop Desc", "Verkürzt die wartezeit für andere skills um xxx% für " +
                          constantText(TuningConstants::skillGallopDuration) + " sekunden");
    fa("Big Punch", "Großer Schlag");
    fa("Big Punch Desc", "Verstärkt deinen nächsten " + constantText(TuningConstants::skillBigPunchDuration) +
                             "angriffsskill um xxx% über die Dauer des Skills");
    fa("Midas Touch", "Midas-Berührung");
    fa("Midas Touch Desc", "Erhöht den loot des nächsten getöteten monsters um xxx%");
    fa("Roar", "Brüllen");
    fa("Roar Desc", "Verstärkt alle predator medaillen um xxx% für " +
                        constantText(TuningConstants::skillRoarDuration) + " sekunden");
    fa("Eagle Eye", "Adlerauge");
    fa("Eagle Eye Desc", "Increase critical chance by " + constantText(TuningConstants::skillEagleEyeCritChance) +
                             "% and critical damage by xxx% for " +
                             constantText(TuningConstants::skillEagleEyeDuration) + " seconds");
    fa("Powersurge", "Kraftschub");
    // A sum of a literal, the constant's text and another literal runs from left to right, and it
    // needs the middle part to be a string object: two plain literals cannot be added with +. That
    // is why neighbouring literals are written without an operator and only the constant is
    // surrounded by plus signs.
    fa("Powersurge Desc", "Erhöht die angriffskraft aller medaillen um xxx% für " +
                              constantText(TuningConstants::skillPowersurgeDuration) + " sekunden");
    fa("Bite", "Biss");
    fa("Bite Desc", "Erhöht die angriffskraft des  nächsten Angriffs um xxx% 2 facher schaden gegen Bosse");
    fa("Basic Instinct", "Urinstinkt");
    // No duration is named here, in contrast to Powersurge above, which describes a similar gain
    // for a set number of seconds. Adding a time to this sentence would change what the player
    // understands the skill to be.
    fa("Basic Instinct Desc", "Erhöht medaillen angriffskraft um xxx%");
    fa("Boss Killer", "Bosstöter");
    fa("Boss Killer Desc", "Erhöht den gesammten schaden gegen Bosse um xxx%");
    fa("Lucky Seven", "Glückliche Sieben");
    fa("Lucky Seven Desc", "Erhöht die kritische trefferchance um xxx%");
    fa("Richie Rich", "Reich und Reicher");
    fa("Richie Rich Desc", "Erhöht den gold loot von Monstern um xxx%");
    fa("Fast Reflex", "Schneller Reflex");
    fa("Fast Reflex Desc", "Erhöht Angriffsgeschwindigkeit um xxx%");
    fa("Low Maintenance", "Genügsam");
    fa("Low Maintenance Desc", "Reduziert level up kosten von medaillen um xxx%");
    fa("Fortune", "Glück");
    // xxx is the chance, and the factor of 10 is fixed wording. The same factor is spelled out in
    // the equipment statistic "EquipFortunaChance" and in the heroine statistic "Chance to get 10x
    // Gold", so the three texts have to change together.
    fa("Fortune Desc", "Gibt eine xxx% Chance 10x mehr Gold zu bekommen");
    fa("Tracking", "Spurensuche");
    // This skill concerns how often a gold chest appears, and the next one how much gold it holds.
    // The equipment statistics keep the same split in "EquipTreasureChestSpawn" and
    // "EquipTreasureChestGold".
    fa("Tracking Desc", "Erhöht die spawn rate einer Gold Kiste um xxx%");
    fa("Treasure Hunter", "Schatzjäger");
    fa("Treasure Hunter Desc", "Erhöht das aus einer Gold Kiste erhaltene Gold um xxx%");
    fa("Impatient", "Ungeduldig");
    // The marker counts seconds taken off per attack, not a percentage, so a value of 2 reads "um
    // 2 sekunden". Constitution below uses seconds in the same way, but to lengthen a skill.
    fa("Impatient Desc", "Jeder Angriff verkürzt den cooldown aktiver Skills um xxx sekunden");
    fa("Constitution", "Ausdauer");
    fa("Constitution Desc", "Erhöht die länge des aktiven Skills um xxx Sekunden");
    fa("Babysitter", "Babysitter");
    fa("Babysitter Desc", "Reduziert alle pflanzenfresser medaillen upgrade kosten um xxx%");
    fa("Long Lifespan", "Langes Leben");
    fa("Long Lifespan Desc", "Erhöht die menge der token die du bei einer wiederbelebung bekommst um xxx%");
    fa("Weak Spot", "Schwachstelle");
    fa("Weak Spot Desc", "Erhöht den Kritischen Schaden um xxx%");
    fa("Hunter Instinct", "Jägerinstinkt");
    fa("Hunter Instinct Desc", "Erhöht die Angriffskraft der medaillen um xxx%");
    fa("First Strike", "Erstschlag");
    fa("First Strike Desc", "Wen dein gegner volle lebensenergie hat erhöht sich dein schaden um xxx%");
    fa("Stomp", "Stampfen");
    fa("Stomp Desc", "Erhöht den Angriff der nächsten Attacke um xxx% 2 facher schaden gegen mobs");
    fa("Steal Gold", "Gold stehlen");
    // The share of gold is open as xxx, but the 20 seconds are typed into the sentence. Unlike the
    // durations taken from the tuning constants above, this one does not move when a balance value
    // is changed.
    fa("Steal Gold Desc", "Jeder angriff gibt dir xxx% des goldes des gegners für 20 sekunden");
    fa("Chest Caller", "Truhenrufer");
    // There is no number in the effect, hence no marker. The sentence excludes bosses, so it
    // matters that the condition survives a rewording.
    fa("Chest Caller Desc", "Dein nächster Gegner, der kein Boss ist, wird eine Schatztruhe");
    fa("Huge Impact", "Gewaltiger Einschlag");
    // The roles are reversed compared with most skill texts: the 50% is fixed wording and xxx is
    // the duration. A value of 15 gives "um 50% für 15 sekunden"; reading the marker as the
    // strength would give a wrong description.
    fa("Huge Impact Desc", "Erhöht den kritischen schaden um 50% für xxx sekunden");
    fa("Monster Killer", "Monstertöter");
    // The counterpart of Boss Killer above: that one speaks of damage to bosses, this one leaves
    // bosses out. The equipment statistics repeat the pair as "EquipMonsterKiller" and
    // "EquipBossKiller".
    fa("Monster Killer Desc", "Erhöht deine Angriffskraft um xxx% funktioniert nicht bei Bossen");
    fa("Offline Cable", "Offline-Kabel");
    fa("Offline Cable Desc", "Erhöht dein Einkommen während du offline bist um xxx%");
    fa("Second Hand", "Zweite Hand");
    fa("Second Hand Desc", "Sofortige Angriffserhöhung um xxx%");

    // Guardians: each guardian's key and the same key followed by "Desc" (no space)
    fa("NinjaFox", "Ninjafuchs");
    fa("NinjaFoxDesc", "+xxx% Attack Speed");
    fa("Twice", "Twice");
    // Guardian texts start with the sign as part of the sentence, so the marker takes a number
    // without one: 12 becomes "+12%".
    fa("TwiceDesc", "+xxx% kritische Treffer chance");
    fa("Bhaal", "Bhaal");
    fa("BhaalDesc", "+xxx% kritischer schaden");
    fa("Henmez", "Henmez");
    // The minus belongs to the text, so the size of the cut has to arrive as a positive number. A
    // value of 20 reads "-20%", whereas -20 would read "--20%". The same holds for the other
    // guardian texts that begin with a minus.
    fa("HenmezDesc", "-xxx% cooldown der aktiven skills");
    fa("Plutus", "Plutus");
    fa("PlutusDesc", "+xxx% Gold Loot");
    fa("Tenjin", "Tenjin");
    fa("TenjinDesc", "-xxx% Medaillen upgrade kosten");
    fa("Nergal", "Nergal");
    fa("NergalDesc", "-xxx% Boss Lebenspunkte");
    fa("LuckyCat", "Glückskatze");
    fa("LuckyCatDesc", "Erhöht erscheinungsrate der Gold Truhe um xxx%");
    fa("Greedalor", "Greedalor");
    fa("GreedalorDesc", "+xxx% mehr auabeute aus Gold Truhen");
    fa("Breaker", "Brecher");
    fa("BreakerDesc", "+xxx% Angriffskraft auf alle Medaillen");
    fa("Ares", "Ares");
    fa("AresDesc", "+xxx% Angriffskraft für das Starter Haustier Set");
    // The guardian's German name differs from the key. The "PHASE 2 DESC" text near the end lists
    // the guardians by their German names and also writes "Amor", so a new name has to be entered
    // in both places.
    fa("Cupid", "Amor");
    fa("CupidDesc", "+xxx% Angriffkraft für alle Medaillen der planzenfresser Klasse");
    fa("Artemis", "Artemis");
    fa("ArtemisDesc", "+xxx% Angriffstärke für alle Medaillen der Fleischfresser Klasse");
    fa("Atlas", "Atlas");
    fa("AtlasDesc", "+xxx Angriffskraft für alle Medaillen der Giganten Klasse");
    fa("Chrono", "Chrono");
    // A flat number of seconds added to the boss timer, not a percentage, which is why no percent
    // sign follows the marker: 5 reads "+5 sekunden Boss Zeit".
    fa("ChronoDesc", "+xxx sekunden Boss Zeit");
    fa("Goldia", "Goldia");
    fa("GoldiaDesc", "+xxx% offline Gold");

    // Achievements: each achievement's name and its name followed by " Desc"; the achievement notice
    fa("Guide", "Wegweiser");
    // The goals in the achievement texts are typed into the sentences. They are neither markers
    // nor tuning constants, so a changed goal needs an edit here as well, or the list would
    // promise a reward at the old count.
    fa("Guide Desc", "Verbessere deine Medaillen 100 Mal");
    fa("Coach", "Trainer");
    fa("Coach Desc", "Verbessere deine Medaillen 300 Mal");
    fa("Teacher", "Lehrer");
    fa("Teacher Desc", "Verbessere deine Medaillen 700 Mal");
    fa("Mentor", "Mentor");
    fa("Mentor Desc", "Verbessere deine Medaillen 2000 Mal");
    fa("Senior", "Senior");
    fa("Senior Desc", "Verbessere deine Medaillen 5000 Mal");
    fa("Headmaster", "Schulleiter");
    fa("Headmaster Desc", "Verbessere deine Medaillen 15,000 Mal");
    fa("Role Model", "Vorbild");
    fa("Role Model Desc", "Verbessere deine Medaillen 50,000 Mal");
    fa("Junior Hunter", "Junior-Jäger");
    fa("Junior Hunter Desc", "Besiege 100 Gegner");
    fa("Intermediate Hunter", "Fortgeschrittener Jäger");
    fa("Intermediate Hunter Desc", "Besiege 500 Gegner");
    fa("Senior Hunter", "Erfahrener Jäger");
    fa("Senior Hunter Desc", "Besiege 1000 Gegner");
    fa("Big Game Hunter", "Großwildjäger");
    fa("Big Game Hunter Desc", "Besiege 2000 Gegner");
    fa("Junior Assassin", "Junior-Assassine");
    fa("Junior Assassin Desc", "Besiege 4000 Gegner");
    fa("Intermediate Assassin", "Fortgeschrittener Assassine");
    fa("Intermediate Assassin Desc", "Besiege 8000 Gegner");
    fa("Senior Assassin", "Erfahrener Assassine");
    fa("Senior Assassin Desc", "Besiege 15,000 Gegner");
    fa("Big Game Assassin", "Großwild-Assassine");
    fa("Big Game Assassin Desc", "Besiege 30,000 Gegner");
    fa("Mastermind", "Drahtzieher");
    fa("Mastermind Desc", "Besiege 80,000 Gegner");
    fa("Boss Hunter", "Bossjäger");
    fa("Boss Hunter Desc", "Besiege 10 Bosse");
    fa("Boss Exterminator", "Bossvernichter");
    fa("Boss Exterminator Desc", "Besiege 100 Bosse");
    fa("Boss Tracker", "Bossfährtenleser");
    fa("Boss Tracker Desc", "Besiege 1000 Bosse");
    fa("Boss Assassin", "Boss-Assassine");
    fa("Boss Assassin Desc", "Besiege 10,000 Bosse");
    fa("Boss Slaughter", "Bossschlächter");
    fa("Boss Slaughter Desc", "Besiege 100,000 Bosse");
    fa("Stage Explorer", "Etappen-Entdecker");
    fa("Stage Explorer Desc", "Erreiche Etappe 10");
    fa("Stage Warrior", "Etappen-Krieger");
    fa("Stage Warrior Desc", "Erreiche Etappe 25");
    fa("Stage Master", "Etappen-Meister");
    fa("Stage Master Desc", "Erreiche Etappe 50");
    fa("Stage Lord", "Etappen-Lord");
    fa("Stage Lord Desc", "Erreiche Etappe 100");
    fa("Stage King", "Etappen-König");
    fa("Stage King Desc", "Erreiche Etappe 120");
    fa("Stage God", "Etappen-Gott");
    fa("Stage God Desc", "Erreiche Etappe 140");
    fa("Stage Owner", "Etappen-Besitzer");
    fa("Stage Owner Desc", "Erreiche Etappe 160");
    fa("Stage Pro", "Etappen-Profi");
    fa("Stage Pro Desc", "Erreiche Etappe 200");
    fa("Stage Crusher", "Etappen-Zermalmer");
    fa("Stage Crusher Desc", "Erreiche Etappe 400");
    fa("Stage Annihilator", "Etappen-Vernichter");
    fa("Stage Annihilator Desc", "Erreiche Etappe 600");
    fa("Stage Walker", "Etappen-Wanderer");
    fa("Stage Walker Desc", "Erreiche Etappe 800");
    fa("Stage Runner", "Etappen-Läufer");
    fa("Stage Runner Desc", "Erreiche Etappe 1000");
    fa("Stage Diver", "Etappen-Taucher");
    fa("Stage Diver Desc", "Erreiche Etappe 1300");
    fa("Stage Reacher", "Etappen-Erreicher");
    fa("Stage Reacher Desc", "Erreiche Etappe 1600");
    fa("Stage Player", "Etappen-Spieler");
    fa("Stage Player Desc", "Erreiche Etappe 2000");
    fa("Stage Gamer", "Etappen-Zocker");
    fa("Stage Gamer Desc", "Erreiche Etappe 2400");
    fa("Stage Superb", "Etappen-Ass");
    fa("Stage Superb Desc", "Erreiche Etappe 2800");
    fa("You Serious?", "Im Ernst?");
    // The description key is the full name plus a space and "Desc", punctuation included: "You
    // Serious?" leads to "You Serious? Desc". Tidying away the question mark in one of the two
    // keys would part the description from its title. The names ending in an exclamation mark
    // follow the same rule.
    fa("You Serious? Desc", "Erreiche Etappe 3200");
    fa("Have you been here?", "Warst du schon mal hier?");
    fa("Have you been here? Desc", "Erreiche Etappe 3600");
    fa("You play this far?", "So weit spielst du?");
    fa("You play this far? Desc", "Erreiche Etappe 4000");
    fa("You got this!", "Du schaffst das!");
    fa("You got this! Desc", "Erreiche Etappe 5000");
    fa("C'mon Keep Playing!", "Komm, spiel weiter!");
    fa("C'mon Keep Playing! Desc", "Erreiche Etappe 6000");
    fa("Almost There!", "Fast geschafft!");
    fa("Almost There! Desc", "Erreiche Etappe 7500");
    fa("End of the Line!", "Endstation!");
    fa("End of the Line! Desc", "Erreiche Etappe 10,000");
    fa("Game Tester", "Spieletester");
    // "1x", "3x" and so on count how often something is done. They are finished text and contain
    // no run of three x, so they cannot be confused with the xxx marker.
    fa("Game Tester Desc", "1x Wiederbelebung durchführen");
    fa("Restarter", "Neustarter");
    fa("Restarter Desc", "3x Wiederbelebung durchführen");
    fa("Adventurer", "Abenteurer");
    fa("Adventurer Desc", "5x Wiederbelebung durchführen");
    fa("Game Expert", "Spielexperte");
    fa("Game Expert Desc", "10x Wiederbelebung durchführen");
    fa("Long Journey", "Lange Reise");
    fa("Long Journey Desc", "25x Wiederbelebung durchführen");
    fa("Time Traveller", "Zeitreisender");
    fa("Time Traveller Desc", "50x Wiederbelebung durchführen");
    fa("Licensed Roller", "Lizenzierter Neustarter");
    fa("Licensed Roller Desc", "100x Wiederbelebung durchführen");
    fa("Rare Adventure", "Seltenes Abenteuer");
    fa("Rare Adventure Desc", "250x Wiederbelebung durchführen");
    fa("Clicker Player", "Klick-Spieler");
    fa("Clicker Player Desc", "Setze 50x Skills ein");
    fa("Active Player", "Aktiver Spieler");
    fa("Active Player Desc", "Setze 200x Skills ein");
    fa("Diligent Player", "Fleißiger Spieler");
    fa("Diligent Player Desc", "Setze 500x Skills ein");
    fa("Expert Player", "Experte");
    fa("Expert Player Desc", "Setze 1000x Skills ein");
    fa("Rapid Clicker", "Schnellklicker");
    fa("Rapid Clicker Desc", "Setze 2500x Skills ein");
    fa("Multitask Clicker", "Multitasking-Klicker");
    fa("Multitask Clicker Desc", "Setze 5000x Skills ein");
    fa("Pro Clicker", "Profi-Klicker");
    fa("Pro Clicker Desc", "Setze 10,000x Skills ein");
    fa("Master Clicker", "Meisterklicker");
    fa("Master Clicker Desc", "Setze 20,000x Skills ein");
    fa("Pro Master Clicker!", "Profi-Meisterklicker!");
    fa("Pro Master Clicker! Desc", "Setze 40,000x Skills ein");
    fa("Finders", "Finder");
    fa("Finders Desc", "Besitze 3 verschiedene Medaillen");
    fa("Medal Hunter", "Medaillenjäger");
    fa("Medal Hunter Desc", "Besitze 6 verschiedene Medaillen");
    fa("Inventor", "Erfinder");
    fa("Inventor Desc", "Besitze 10 verschiedene Medaillen");
    fa("Museum Curator", "Museumskurator");
    fa("Museum Curator Desc", "Besitze 15 verschiedene Medaillen");
    fa("The Collector", "Der Sammler");
    fa("The Collector Desc", "Besitze 20 verschiedene Medaillen");
    fa("Gold Beggar", "Goldbettler");
    // The amounts use the letter notation that the "Help NumberNotation" text explains, where 2a
    // is 2000. By that rule 500a is 500,000 gold. The text is fixed, so it keeps this form even
    // when the player chooses scientific notation.
    fa("Gold Beggar Desc", "Sammle insgesamt 500a Gold");
    fa("Gold Worker", "Goldarbeiter");
    // With one letter per step of a thousand, e is the fifth step, so 5e means 5 followed by
    // fifteen zeros. It is not the e of the scientific notation, which is followed by an exponent,
    // as in 2e3.
    fa("Gold Worker Desc", "Sammle insgesamt 5e Gold");
    fa("Gold Manager", "Goldmanager");
    fa("Gold Manager Desc", "Sammle insgesamt 500f Gold");
    fa("Gold CEO", "Gold-CEO");
    fa("Gold CEO Desc", "Sammle insgesamt 50h Gold");
    fa("Gold Owner", "Goldbesitzer");
    fa("Gold Owner Desc", "Sammle insgesamt 50j Gold");
    fa("Gold Super Boss", "Gold-Superboss");
    fa("Gold Super Boss Desc", "Sammle insgesamt 500l Gold");
    fa("Gold Gates", "Goldmagnat");
    fa("Gold Gates Desc", "Sammle insgesamt 500n Gold");
    fa("Gold City", "Goldstadt");
    fa("Gold City Desc", "Sammle insgesamt 500p Gold");
    fa("Gold Island", "Goldinsel");
    fa("Gold Island Desc", "Sammle insgesamt 500r Gold");
    fa("Gold Country", "Goldland");
    fa("Gold Country Desc", "Sammle insgesamt 500t Gold");
    fa("Gold World", "Goldwelt");
    fa("Gold World Desc", "Sammle insgesamt 500v Gold");
    fa("Gold Universe", "Golduniversum");
    // In "500x" the x is the letter for a step of a thousand, the twenty-fourth one, and not a
    // "times" sign as in the rebirth and skill achievements.
    fa("Gold Universe Desc", "Sammle insgesamt 500x Gold");
    fa("Completed!", "Abgeschlossen!");
    fa("ACHIEVEMENT COMPLETE!!", "ERFOLG ERREICHT!!");

    // Monster names
    fa("Goblin", "Goblin");
    // The chest stands among the monsters because it takes an enemy's place in battle: Chest
    // Caller turns the next opponent into one, and a side job asks the player to defeat it. Both
    // texts write "Schatztruhe", the same word as here.
    fa("Treasure Chest", "Schatztruhe");
    fa("Rage Orc", "Wutork");
    fa("Deadly Plant", "Todespflanze");
    fa("Golem", "Golem");
    fa("Mutated Leech", "Mutierter Egel");
    fa("Slime", "Schleim");
    fa("White Wolf", "Weißer Wolf");
    fa("Happy Flower", "Fröhliche Blume");
    fa("Spider", "Spinne");
    fa("Rock Crab", "Felsenkrabbe");
    fa("Cocoon", "Kokon");
    fa("Bomberbug", "Bombenkäfer");
    fa("Mushroom", "Pilz");
    fa("Bat", "Fledermaus");
    fa("Ghost", "Geist");
    fa("Furball", "Fellknäuel");
    fa("Skeleton Warrior", "Skelettkrieger");
    fa("Mono", "Mono");
    fa("Worm Eater", "Wurmfresser");
    fa("Spiky", "Stachelchen");
    fa("Living Sword", "Lebendes Schwert");
    fa("Walking Tree", "Wandelnder Baum");
    fa("Blue Velvet", "Blauer Samt");
    fa("Yeti", "Yeti");
    fa("Giant Snowman", "Riesenschneemann");
    fa("Jelly", "Gelee");
    fa("Hopper", "Hüpfer");
    fa("Wild Chicken", "Wildhuhn");
    fa("Flying Fish", "Fliegender Fisch");
    fa("Roach", "Kakerlake");
    fa("Stone Face", "Steingesicht");
    fa("Hedgeboar", "Igelkeiler");
    fa("Frozen Slime", "Gefrorener Schleim");
    fa("Ice Face", "Eisgesicht");
    fa("Sea Pupper", "Seehündchen");
    fa("Iceball", "Eiskugel");
    fa("Enchanted Spirit", "Verzauberter Geist");
    fa("Blue Bird", "Blauer Vogel");
    fa("Frozen Cocoon", "Gefrorener Kokon");
    fa("Necromancer", "Nekromant");
    fa("Gold Golem", "Goldgolem");
    fa("Tamed Wolf", "Gezähmter Wolf");
    fa("Frogger", "Fröschling");
    fa("Metallore", "Metallore");
    fa("Life Fairy", "Lebensfee");
    fa("Unlucky Cat", "Pechkatze");
    fa("Harpy", "Harpyie");
    fa("Sun Bat", "Sonnenfledermaus");
    fa("Sleep Walker", "Schlafwandler");

    // Equipment, crafting and equipment statistics
    fa("EQUIPMENT", "AUSRÜSTUNG");
    fa("CRAFT NEW", "NEU SCHMIEDEN");
    fa("SPEED UP", "BESCHLEUNIGEN");
    fa("REFINE", "VERFEINERN");
    fa("CHANGE", "WECHSELN");
    fa("Exp", "EP");
    fa("CHANGE EQUIPMENT", "AUSRÜSTUNG WECHSELN");
    fa("EquipmentEmpty", "Du hast keine Ausrüstung.\nDu kannst im Hauptfenster welche schmieden.");
    fa("EQUIP", "AUSRÜSTEN");
    fa("CraftingFinished", "Zum Abholen tippen");
    fa("LOCKED", "GESPERRT");
    // The text stops after "Stage" with a trailing space, so a stage number joined on behind it
    // stands apart from the word. An editor that trims spaces inside the quotes would glue the two
    // together.
    fa("LockedInfo", "Wird freigeschaltet nachdem Stage ");
    fa("CRAFTING COMPLETE", "SCHMIEDEN ABGESCHLOSSEN");
    fa("Not enough diamonds", "Nicht genug Diamanten");
    fa("REFINE MATERIALS", "MATERIAL ZUM VERFEINERN");
    fa("CANCEL", "ABBRECHEN");
    fa("CRAFTING", "SCHMIEDEN");
    fa("craftingInfo", "Wähle, wie lange du Ausrüstung schmieden möchtest.\nJe länger du wählst, desto "
                       "bessere Ausrüstung bekommst du.");
    // The keys keep the singular "Hour" for 4 and 8 hours too, while the German text uses the
    // proper plural. The keys "Craft 4 hours" and "Craft 8 hours" further down are spelled
    // differently, so neither form can be worked out from the other.
    fa("1 Hour", "1 Stunde");
    fa("4 Hour", "4 Stunden");
    fa("8 Hour", "8 Stunden");
    fa("Equipment Bonus", "Ausrüstungsbonus");
    // The "Equip" keys are statistic labels without a marker, so the value is shown beside them.
    // Some share their German wording with the heroine statistics, such as "Gegner-Gold" under
    // "Monster Gold", but they are separate entries: rewording one leaves the other as it was.
    fa("EquipGoldDrop", "Gegner-Gold");
    fa("EquipRebirthPoint", "Wiederbelebungs-Token");
    fa("EquipFortunaChance", "Chance auf 10x Gold");
    fa("EquipTreasureChestSpawn", "Erscheinen der Schatztruhe");
    fa("EquipTreasureChestGold", "Gold aus Schatztruhen");
    fa("EquipCriticalChance", "Kritische Trefferchance");
    fa("EquipCriticalDamage", "Kritischer Schaden");
    fa("EquipBossTimer", "Boss-Zeit");
    fa("EquipMonsterKiller", "Schaden gegen Monster, die keine Bosse sind");
    fa("EquipBossKiller", "Schaden gegen Bosse");
    fa("EquipAttackSpeed", "Angriffsgeschwindigkeit");
    fa("EquipOfflineGold", "Offline-Gold");
    fa("EquipCraftingTime", "Schmiedezeit der Ausrüstung");

    // Equipment names, prefixes and suffixes
    fa("Battle Axe", "Axt");
    fa("Bo Staff", "Bo-Stab");
    fa("Club", "Keule");
    fa("Cutlass", "Entermesser");
    fa("Gladius", "Gladius");
    fa("Great Sword", "Großschwert");
    fa("Hammer", "Hammer");
    fa("Katana", "Katana");
    fa("Kitchen Knife", "Küchenmesser");
    fa("Kunai", "Kunai");
    fa("Lance", "Lanze");
    fa("Long Scythe", "Lange Sense");
    fa("Long Sword", "Langschwert");
    fa("Nunchaku", "Nunchaku");
    fa("Pocket Knife", "Taschenmesser");
    fa("Sai", "Sai");
    fa("Scimitar", "Krummsäbel");
    fa("Short Dagger", "Kurzer Dolch");
    fa("Shuriken", "Shuriken");
    fa("Toothbrush", "Zahnbürste");
    // The prefixes are stored without a trailing space. The space between prefix and weapon name
    // has to come from whoever joins the parts, and one added here would show up as a double gap.
    fa("Burning", "Brennende");
    fa("Sonic", "Überschall");
    fa("Richie", "Reiche");
    fa("Gaia", "Gaia");
    fa("Battle", "Kampf");
    fa("AFK", "AFK");
    fa("Support", "Unterstützende");
    fa("Lucky", "Glückliche");
    fa("Powerful", "Mächtige");
    fa("Deadly", "Tödliche");
    fa("Taboo", "Verbotene");
    fa("Lazy", "Faule");
    fa("Mystic", "Mystische");
    fa("Unreal", "Unwirkliche");
    fa("Heavy", "Schwere");
    fa("Sharp", "Scharfe");
    fa("Awkward", "Ungeschickte");
    // A suffix includes its article in the genitive, so it can stand behind a weapon name whatever
    // the gender of that name: "Katana der Gier", "Hammer der Gier". The key likewise begins with
    // "of", in lower case.
    fa("of Greed", "der Gier");
    fa("of Souls", "der Seelen");
    fa("of Luck", "des Glücks");
    fa("of Discovery", "der Entdeckung");
    fa("of Harmony", "der Harmonie");
    fa("of Willpower", "der Willenskraft");
    fa("of Pain", "des Schmerzes");
    fa("of Ignorance", "der Unwissenheit");
    fa("of Amazon", "der Amazone");
    fa("of Honour", "der Ehre");
    fa("of Haste", "der Eile");
    fa("of Success", "des Erfolgs");
    fa("of Heat", "der Hitze");

    // Later tutorial steps, online save, medal button, costumes, heroine statistics, locked features, slow
    // internet mode, side jobs, instant rebirth and the refine stone
    fa("TutorialRebirth", "You have unlocked <i>Rebirth</i> !\nIf you feel like you're progressing too slow, "
                          "you can use <i>Rebirth</i> to start-over and gains more power!");
    fa("TutorialGuardian", "You have unlocked <i>Guardian</i>\nAfter rebirth, you can spend the points here "
                           "to summon Guardians or you can keep them and get an extra ATK bonus.");
    fa("TutorialEquipment", "You have unlocked <i>Equipment</i>\nIt will boost your ATK even more!");
    fa("TutorialEquipment_2",
       "Tippe hier, um neue Ausrüstung zu schmieden. Wenn sie fertig ist, kannst du sie ausrüsten.");
    fa("NotLearned", "(nicht erlernt)");
    fa("Online Save", "Online-Speicherung");
    fa("Help Online Save", "Tessarine sichert deinen Spielstand gelegentlich in der Cloud, WENN du in deinem "
                           "Game-Services-Konto angemeldet bist. \n\nDiese Sicherung wird nur verwendet, "
                           "wenn du das Spiel versehentlich deinstallierst oder dein Handy wechselst und "
                           "dich auf dem neuen Handy mit deinem Game-Services-Konto anmeldest.");
    // This text and the gold one below promise the same span of 6 hours, typed into both. A
    // different span means editing the pair.
    fa("TextWatchVideoATK", "Sieh dir ein Video an und erhalte 6 Stunden lang ANG x2");
    fa("TextWatchVideoGold", "Sieh dir ein Video an und erhalte 6 Stunden lang Gold x2");
    // Singular and plural are two entries because the table holds finished words and has no rule
    // for forming plurals. Choosing between "Stunde" and "Stunden" is left to the caller that
    // knows the number.
    fa("Hour", "Stunde");
    fa("Hours", "Stunden");
    // The names of the modes are not factors. Five upgrades make one medal level, so x1 needs five
    // presses for a level, while x2 makes and charges for five upgrades in one press, which is a
    // whole level and not two steps. MAX goes on as far as the gold lasts. The text describes the
    // effect on skills separately, since these use skill points and not gold.
    fa("Help Medal Levelup",
       "Wähle, wie du deine Medaille verbessern oder leveln möchtest :\n\nx1) Standardmodus, die Medaille "
       "wird Schritt für Schritt verbessert. 5 Verbesserungen erhöhen das Level der Medaille um "
       "1\nSkill-Verbesserung um 1\n\nx2) Level-UP-Modus, der Level-Knopf kostet und macht 5 Verbesserungen "
       "auf einmal. Als würdest du den Knopf 5-mal drücken\nSkill-Verbesserung bis zu 5-mal\n\nMAX) "
       "Maximalmodus, der Level-Knopf verbraucht so viel Gold, wie du hast.\nSkill-Verbesserung verbraucht "
       "alle Skillpunkte");
    fa("Medal Button Level UP", "Medaillenknopf Level UP");
    fa("Medal Button", "Medaillenknopf");
    fa("CHANGE COSTUME", "KOSTÜM WECHSELN");
    fa("ACTIVE", "AKTIV");
    fa("Pink Vessa", "Rosa Vessa");
    fa("Pink Vessa Desc", "Geschenkt von einer sadistisch aussehenden Vessa aus einem Café in Japan");
    fa("Beater", "Beater");
    fa("Beater Desc", "Einst getragen vom stärksten VR-Spieler, der das Spiel durchgespielt hat");
    fa("BeaterShop", "Beater-Kostüm. Kann nur einmal gekauft werden.");
    fa("VESSA STATS", "VESSAS WERTE");
    fa("Attack Speed", "Angriffsgeschwindigkeit");
    fa("Average DPS", "Schaden pro Sekunde");
    fa("Critical Chance", "Kritische Trefferchance");
    fa("Critical Damage", "Kritischer Schaden");
    fa("Monster Gold", "Gegner-Gold");
    fa("Treasure Chest rate", "Schatztruhen-Rate");
    fa("Treasure Chest Gold", "Schatztruhen-Gold");
    fa("Boss Timer", "Boss-Zeit");
    fa("Chance to get 10x Gold", "Chance auf 10x Gold");
    fa("Offline Gold", "Offline-Gold");
    fa("Monster Killed", "Besiegte Monster");
    fa("Boss Killed", "Besiegte Bosse");
    fa("Highest Stage", "Höchste Etappe");
    fa("Rebirth Times", "Anzahl Wiederbelebungen");
    fa("AchievementLockedText", "Wird nach dem ersten erreichten Erfolg freigeschaltet");
    // The 50 is the stage from which rebirth is available. The locked text of the item shop names
    // the same stage, so the two hints would contradict each other if just one were changed.
    fa("GuardianLockedText", "Wird nach der Wiederbelebung freigeschaltet, die nach Etappe 50 verfügbar ist");
    fa("ReorderLockedText", "Wird freigeschaltet, sobald du 7 oder mehr Medaillen besitzt");
    fa("ATKBonuses", "ANG-Bonus");
    fa("helpATKBonuses",
       "Every 50 levels,\nthis medal get ATK multiplier.\nx2 at level 50, x4 at level 100 etc\n\nEach Stack "
       "(starts at 2nd stacks) will gives this medal gives additional ATK multiplier by x" +
           constantText(TuningConstants::multiplierDamageStack) +
           "\n\nException for Harmony Set, they have ATK multiplier of x1 for each medal stacks");
    fa("Offline Mode", "Langsames Internet");
    fa("Help Offline Mode",
       "Der Modus Langsames Internet deaktiviert den Fortschritt deiner Game-Services-Erfolge und der "
       "Bestenliste. Hoffentlich hält dein Akku so etwas länger.\n\nDas Banner wird dadurch aber nicht "
       "deaktiviert, und du kannst weiterhin Videos ansehen, um Belohnungen zu erhalten.\n\nHinweis der "
       "Entwickler: Schalte das möglichst AUS. Wir schauen uns die Bestenlisten immer an; wenn wir viele "
       "Spieler auf hohen Leveln sehen, bauen wir mehr Inhalte für das späte Spiel ein. Sonst bauen wir nur "
       "Inhalte für neue Spieler ein :D");
    fa("Blue Jacket", "Blaue Jacke");
    fa("Blue Jacket Desc", "Bequeme Jacke einer professionellen Mangaka, die ihr Zimmer nie verlässt");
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
    fa("Refresh Side-Job", "Nebenjobs erneuern");
    fa("Refresh Side-Job Help", "You can change Side-Job\nevery 8 hours.\n\nWait for aaa minutes");
    fa("Instant Rebirth", "Sofortige Wiederbelebung");
    // The point of this text is what stays: stage progress and medal levels are kept and the
    // tokens are still paid out. The normal rebirth text near the top describes the opposite, and
    // the quick rebirth text later describes a normal one without the yellow screen. The three
    // must not be merged.
    fa("Instant Rebirth Info",
       "Die sofortige Wiederbelebung gibt dir die Wiederbelebungs-Token, ohne deinen Etappenfortschritt oder "
       "die Level deiner Medaillen zurückzusetzen.\n\nKurz gesagt: Du spielst einfach weiter und bekommst "
       "trotzdem die Wiederbelebungs-Token.");
    // This key differs from "Instant Rebirth" above only in its letter case, and the two have
    // different texts. Keys therefore have to be compared with case respected; folding them to one
    // case would make one of the entries answer for both.
    fa("INSTANT REBIRTH", "SOFORTIGE WIEDERBELEBUNG");
    fa("Refine Stone", "Verfeinerungsstein");
    fa("Refine Stone Desc",
       "Used to Refine equipments, gives +" + constantText(TuningConstants::ExpRefineStone) + " exp at all levels");

    // Crafting achievements, the Livestock skills and the Livestock set
    fa("Equipment Crafted", "Geschmiedete Ausrüstung");
    fa("Junior Blacksmith", "Junior-Schmied");
    // Like the other achievement goals, these counts are written into the sentences and have to be
    // kept in step with the real thresholds by hand.
    fa("Junior Blacksmith Desc", "Schmiede 5 Ausrüstungen");
    fa("Intermediate Blacksmith", "Fortgeschrittener Schmied");
    fa("Intermediate Blacksmith Desc", "Schmiede 15 Ausrüstungen");
    fa("Experienced Blacksmith", "Erfahrener Schmied");
    fa("Experienced Blacksmith Desc", "Schmiede 40 Ausrüstungen");
    fa("Expert Blacksmith", "Schmiedeexperte");
    fa("Expert Blacksmith Desc", "Schmiede 90 Ausrüstungen");
    fa("Master Blacksmith", "Schmiedemeister");
    fa("Master Blacksmith Desc", "Schmiede 200 Ausrüstungen");
    fa("Boss Blacksmith", "Oberschmied");
    fa("Boss Blacksmith Desc", "Schmiede 500 Ausrüstungen");
    fa("Legendary Blacksmith", "Legendärer Schmied");
    fa("Legendary Blacksmith Desc", "Schmiede 1500 Ausrüstungen");
    fa("Enhanced Weapons", "Verstärkte Waffen");
    fa("Enhanced Weapons Desc", "Increase all Equipments ATK bonus by xxx% for 10 seconds");
    fa("Smelting", "Schmelzen");
    fa("Smelting Desc", "Stellt einen Verfeinerungsstein her");
    fa("Cheat Day", "Schummeltag");
    fa("Cheat Day Desc", "Reduces next Active Skill cooldown by xxx%");
    fa("Double Salary", "Doppelter Lohn");
    fa("Double Salary Desc", "Verdoppelt die nächste Nebenjob-Belohnung");
    fa("Farm Instinct", "Bauerninstinkt");
    fa("Farm Instinct Desc", "Increase Gold drop by monster by xxx%");
    fa("High Heat", "Große Hitze");
    fa("High Heat Desc", "Reduce Equipment crafting time by xxx%");
    fa("Weaponry", "Waffenkunde");
    fa("Weaponry Desc", "Increase Refine Equipment exp by xxx%");
    fa("Poultry", "Geflügel");
    fa("Poultry Desc", "Reduces all Livestock set Medal's level up cost by xxx%");
    fa("Fast Check", "Schnellprüfung");
    fa("Fast Check Desc", "Each attack reduces Refresh Side-Job timer by xxx second(s)");
    fa("Livestock Set", "Nutztier-Set");
    fa("Chicken Medal", "Hühner-Medaille");
    fa("Pig Medal", "Schweine-Medaille");
    fa("Sheep Medal", "Schaf-Medaille");
    fa("Cow Medal", "Kuh-Medaille");

    // Diamond shop rows, costumes, side-job achievements, guardians Valkyrie and Virtue, re-roll, notation,
    // weapon sets and rating
    fa("ShopRefineStone",
       "Get 1 Refine Stone, gives " + constantText(TuningConstants::ExpRefineStone) + " Exp to Equipment");
    // The side jobs mark their target with aaa, not with xxx. A target of 3 gives "Besiege 3 Mal
    // eine Schatztruhe". Writing xxx here out of habit would leave a search for aaa with nothing
    // to replace.
    fa("BeatTreasureChest", "Besiege aaa Mal eine Schatztruhe");
    fa("WatchAdsSideJob", "Sieh dir ein Video an,\num die Nebenjobs zu erneuern");
    fa("JobDone", "Nebenjob erledigt");
    fa("ShopGoldMultiplier", "Verdoppelt dauerhaft das Gegner-Gold. Kann nur einmal gekauft werden.");
    fa("Double ATK", "Doppelter ANG");
    fa("Double Enemy Gold", "Doppeltes Gegner-Gold");
    // Two markers are open here, one for the value before and one for the value after the
    // purchase. Neither name is contained in the other, so they can be replaced in either order.
    // The percent signs are part of the text and the colour tags enclose the new value together
    // with its sign.
    fa("infoDoubleEnemyGold",
       "Dein Einkommen wurde erhöht\n\nNumbBefore%    to    <color=blue>NumbAfter%</color>");
    fa("infoDoubleATK", "Your ATK has increased\n\nNumbBefore    to    <color=blue>NumbAfter</color>");
    fa("LastGirlsCostume", "Last-Girls-Uniform");
    fa("LastGirlsCostume Desc", "Armeeuniform für Mädchen jeden Alters, passend für eine postapokalyptische "
                                "Welt mit deiner besten Freundin");
    // The shop key cannot be built from the costume's key by one rule: "LastGirlsCostume" goes
    // with "LastGirlsShop", "LittleWitchCostume" with "LittleWitchCostumeShop" and "Pinky Soldier"
    // with "PinkySoldierShop". Look up the exact spelling before adding or renaming a costume.
    fa("LastGirlsShop", "Last-Girls-Uniform-Kostüm. Kann nur einmal gekauft werden.");
    fa("YamabukiCostume", "Yamabuki-Uniform");
    fa("YamabukiCostume Desc", "Die Yamabuki-Oberschule ist für ihre Kunstabteilung berühmt, direkt "
                               "gegenüber gibt es sogar ein kleines Apartmenthaus namens Hidamari.");
    fa("YamabukiShop", "Yamabuki-Oberschuluniform-Kostüm. Kann nur einmal gekauft werden.");
    fa("Costumes Owned", "Kostüme im Besitz");
    fa("ATK Bonus", "ANG-Bonus");
    fa("Freelancer", "Freiberufler");
    fa("Freelancer Desc", "Erledige 20x Nebenjobs");
    fa("Office Worker", "Büroangestellter");
    fa("Office Worker Desc", "Erledige 50x Nebenjobs");
    fa("Headhunter", "Headhunter");
    fa("Headhunter Desc", "Erledige 100x Nebenjobs");
    fa("Manager", "Manager");
    fa("Manager Desc", "Erledige 350x Nebenjobs");
    fa("Senior Coordinator", "Oberkoordinator");
    fa("Senior Coordinator Desc", "Erledige 600x Nebenjobs");
    fa("Big Boss", "Großer Chef");
    fa("Big Boss Desc", "Erledige 1250x Nebenjobs");
    fa("Company Owner", "Firmeninhaber");
    fa("Company Owner Desc", "Erledige 3000x Nebenjobs");
    // Shop rows use the xxx marker again, not the aaa of the side jobs around them. The amount is
    // open because it is not a fixed sum in this text.
    fa("ShopLotsGold", "Bekomme xxx Gold");
    // "Walküre" is written out again in the "PHASE 2 DESC" text, so the name has to be changed in
    // both places.
    fa("Valkyrie", "Walküre");
    // A flat number of extra tokens: 4 in place of xxx reads "+4". It has no percent sign, unlike
    // the text of Virtue below, where the marker is a percentage and the minus is already in the
    // sentence.
    fa("ValkyrieDesc", "+xxx wiederbelebungs Tokens");
    fa("Valkyrie Blessing", "Segen der Walküre");
    fa("Virtue", "Tugend");
    fa("VirtueDesc", "-xxx% beschwörungskosten für Helfer");
    fa("RE-ROLL EQUIPMENT", "AUSRÜSTUNG NEU WÜRFELN");
    fa("RE-ROLL", "NEU WÜRFELN");
    // States what a re-roll may touch: prefix and suffix change, and with them the statistics,
    // while main name, level, experience, colour, set and picture stay. It is a promise to the
    // player about the behaviour of the re-roll, so a change in one calls for a change in the
    // other.
    fa("RE-ROLL INFO", "Neu würfeln ändert Präfix und Suffix deiner Ausrüstung, was ihre Werte "
                       "beeinflusst.\n\nHauptname, Level, EP und Farbe bleiben erhalten.\n\nFalls du dich "
                       "fragst: Neu würfeln ändert weder das Set noch das Bild der Ausrüstung");
    fa("Pinky Soldier", "Rosa Soldatin");
    fa("Pinky Soldier Desc",
       "Altrosa gefärbte Kampfuniform, getragen von einer früheren Siegerin des Squad-Jam-Turniers!");
    fa("PinkySoldierShop", "Rosa-Soldatin-Kostüm. Kostenlos! Kann nur einmal genommen werden.");
    fa("TextWatchAdsOffline", "VIDEO ANSEHEN\nFÜR 2X GOLD");
    fa("OPEN ALL", "ALLE ÖFFNEN");
    fa("NumberNotation", "Zahlenschreibweise");
    // The worked numbers show one value in both modes: 2000 is 2a with letters and 2e3 in
    // scientific form. "1abc" and "1e10" are the names of the modes and not sample values to be
    // calculated.
    fa("Help NumberNotation",
       "Diese Option ändert alle Zahlen auf dem Bildschirm, wähle, was dir lieber ist.\n\n1abc : "
       "Standardmodus, Zahlen werden mit einem Buchstaben pro Tausenderstufe geschrieben. Beispiel : 2a ist "
       "2000\n\n1e10 : Wissenschaftlicher Modus, Zahlen werden in mathematischer wissenschaftlicher "
       "Schreibweise geschrieben. Beispiel : 2e3 ist 2000");
    fa("Sharp Weapon Set", "Scharfes Set");
    fa("Blunt Weapon Set", "Stumpfes Set");
    fa("Pocket Weapon Set", "Taschen-Set");
    fa("Cricket Bat", "Kricketschläger");
    fa("Bone Club", "Knochenkeule");
    fa("Tonfa", "Tonfa");
    fa("M1911 Pistol", "Pistole");
    fa("Takecopter", "Bambuskopter");
    fa("Set Locked", "Set Bonus für Equipment wird auf Ebene " + constantText(TuningConstants::levelReqEquipmentSet) +
                         "freigeschaltet");
    fa("RATE US", "BEWERTE UNS");
    // The 100 diamonds appear here as the promise and in "ThanksReview" below as the payment. Both
    // are typed in, so they have to be changed together.
    fa("Rate and review", "Bewerte Tessarine, schreib eine Rezension und erhalte 100 Diamanten !!\nBitte gib "
                          "uns gute Sterne, wenn es nicht zu viel verlangt ist...");
    fa("ThanksReview", "Danke für deine Bewertung, du bist der Beste!\nHier sind deine 100 Diamanten");
    // An extra 100% is a doubling, which is why the item's name below is "Doppelte
    // Wiederbelebungs-Token": 30 tokens would become 60. The message after the purchase repeats
    // the 100% as well.
    fa("ShopRebornMultiplier", "Gibt dauerhaft +100% Wiederbelebungs-Token. Kann nur einmal gekauft werden.");
    fa("Double Rebirth Token", "Doppelte Wiederbelebungs-Token");
    fa("infoDoubleRebornToken", "Deine Wiederbelebungs-Token wurden um 100% erhöht");

    // Harmony set and its skills, the Red-Cell costume, the refine-stone selector and the language popup
    fa("Harmony Set", "Harmonie-Set");
    fa("Yin Fish Medal", "Yin-Fisch-Medaille");
    fa("Yang Fish Medal", "Yang-Fisch-Medaille");
    fa("Sunshine", "Sonnenschein");
    // The gain is one fixed step and the sentence has no marker, so a value for the skill's
    // strength has no place to appear in it.
    fa("Sunshine Desc", "Erhöht das Level aller Medaillen des Harmonie-Sets 1x");
    fa("Life Instinct", "Lebensinstinkt");
    fa("Life Instinct Desc", "Erhöht wiederbelebungs Token Ausbeute um xxx%");
    // A label for the bonus and not the skill's description. Its counterpart for Long Lifespan is
    // keyed "longLifespanBonus", without spaces and with a small first letter, so the form of the
    // one key does not predict the other.
    fa("Life Instinct Bonus", "Bonus Lebensinstinkt");
    fa("Death Instinct", "Todesinstinkt");
    fa("Death Instinct Desc", "Erhöht Angriffskraft deiner Medaillen um xxx%");
    fa("Prosperity", "Wohlstand");
    fa("Prosperity Desc", "Erhöht Einkommen um xxx%");
    fa("Negotiation", "Verhandlung");
    fa("Negotiation Desc", "Erhöht die Belohnung von quests um xxx%");
    fa("Full Moon", "Vollmond");
    fa("Full Moon Desc", "Erhöht die Angriffskraft des Harmonie sets um xxx% für 10 sekunden");
    fa("Suffer", "Leiden");
    fa("Suffer Desc", "Reduziert die mob Hp um xxx%");
    fa("RedCell", "Rote-Blutkörperchen-Kurierin");
    fa("RedCell Desc", "Standarduniform der Kuriere der Roten Blutkörperchen. Bequem genug, um Sauerstoff in "
                       "alle Körperteile zu bringen!");
    fa("RedCellShop", "Rote-Blutkörperchen-Kurierin-Kostüm. Kann nur einmal gekauft werden.");
    fa("ALL", "ALLE");
    fa("REFINE STONE SELECTOR", "VERFEINERUNGSSTEIN-AUSWAHL");
    // The counts 20 and 50 and the word "ALLE" name the choices on the buttons. "ALLE" is the text
    // stored under "ALL" just above, so the wording should stay the same in both.
    fa("REFINE STONE SELECTOR INFO",
       "Dieses Menü hilft, wenn du zu viele Verfeinerungssteine hast. \n\nMit einem der Knöpfe unten wählst "
       "du automatisch deine ersten 20/50 Verfeinerungssteine oder einfach ALLE aus.");
    fa("Language", "Sprache");

    // Halloween event, daily offer and quick rebirth
    fa("HALLOWEEN EVENT", "HALLOWEEN-EVENT");
    fa("HALLOWEEN INFO", "Sammle alle Halloween-Dekorationen und tausche sie unten ein");
    fa("TRADE", "TAUSCHEN");
    fa("Pumpkin", "Kürbis");
    fa("Candy", "Süßigkeit");
    fa("Witch Hat", "Hexenhut");
    // A third text beside the offline rewards ending in _1 and _2, but with a word as its suffix.
    // It is built the same way, with the marker inside the colour tags.
    fa("OfflineAdditionalReward_halloween", "Sammle <color=#FF8800>xxx</color> Halloween Dekorationen");
    // Start, end, the stage and the 5% chance are fixed wording, so running the event with other
    // values means rewriting this paragraph. The three decorations are named exactly as in the
    // entries for pumpkin, candy and witch hat above, so the player can match the text to the
    // items; rename them together.
    fa("HALLOWEEN EVENT DESC",
       "Das Halloween-Event läuft vom 20. Oktober 00:00 bis 20. November 23:59\nWährend des Events lassen "
       "alle Bosse ab Etappe 50 drei Arten von Halloween-Dekorationen fallen: Kürbis, Süßigkeit und "
       "Hexenhut.\nDiese 3 Dekorationen kannst du gegen viele tolle Belohnungen eintauschen!\n\nDamit auf "
       "niedrigen Etappen nicht gefarmt wird, liegt die Chance auf Etappe 50 bei nur 5%. Je höher du kommst, "
       "desto größer wird die Chance, aber wie viel, verraten wir nicht ^^v\n\nAußerdem steigen die Preise "
       "wiederholbarer Tauschartikel mit jedem Tausch.\n\nViel Glück und vielleicht: Fröhliches Halloween! "
       "Die Entwickler hier haben Halloween noch nie selbst erlebt T_T");
    fa("LittleWitchCostume", "Kleine Hexe");
    fa("LittleWitchCostume Desc", "Offizielle Hexenuniform einer Magischen Akademie. Passend für kleine "
                                  "Mädchen, die Magie lernen, aber keinerlei magische Herkunft haben.");
    fa("LittleWitchCostumeShop", "Kleine-Hexe-Kostüm. Kann nur einmal eingetauscht werden.");
    // The factor compares gold with white equipment: if a white piece gave 10, this one would give
    // 50. The purple offer below uses 3x against the same base, so gold is not 5x purple.
    fa("GoldWeaponShop", "Erhalte eine zufällige goldene Ausrüstung mit 5x mehr ANG als Weiß. Kann nur "
                         "einmal eingetauscht werden.");
    fa("PurpleWeaponShop", "Erhalte eine zufällige violette Ausrüstung mit 3x mehr ANG als Weiß. Kann nur "
                           "einmal eingetauscht werden.");
    fa("DiamondHalloweenShop", "Erhalte 10 Diamanten");
    fa("RebirthTokenHalloweenShop", "Erhalte 30 Wiederbelebungs-Token");
    fa("HALLOWEEN VIDEO REWARD", "HALLOWEEN-VIDEOBELOHNUNG");
    // The 3 counts per kind. With the three decorations of the event, one video brings nine pieces
    // in total.
    fa("HalloweenWatchVid", "Sieh dir ein Video an und erhalte 3 von jeder Dekoration");
    fa("Cannot trade again", "Kann nicht erneut getauscht werden");
    fa("DAILY OFFER", "TAGESANGEBOT");
    fa("DAILY OFFER INFO", "Sieh dir ein kurzes Video an,\num diese Belohnungen zu erhalten!");
    fa("DAILY OFFER REWARD", "BELOHNUNG DES TAGESANGEBOTS");
    fa("YES!", "JA!");
    fa("NO", "NEIN");
    fa("Quick Rebirth", "Schnelle Wiederbelebung");
    fa("Quick Rebirth Info",
       "Du hast unser kleines Geheimnis entdeckt!\n\nWeiter, um eine schnelle Wiederbelebung durchzuführen. "
       "\nSie ist wie die normale Wiederbelebung, nur ohne gelben Bildschirm.");
    fa("CONTINUE", "WEITER");

    // Saved teams, medal items, guardians Grecow and Luna, crafting odds, equipment grades, item shop and
    // guardian phase 2
    fa("Edit Team Locked", "Team bearbeiten gesperrt");
    fa("Edit Team Info", "Team bearbeiten wird freigeschaltet, wenn du 10 oder mehr Medaillen hast");
    fa("Edit Team", "Team bearbeiten");
    // The number of teams is part of the sentence. The text also explains that a team stays
    // available for good once a video has unlocked it, so it describes a one-time unlock and not a
    // rental.
    fa("Edit Team Desc",
       "Stelle 4 Medaillen-Teams nach deinem Geschmack zusammen und tausche mit einem Tipp alle aktiven "
       "Medaillen aus\n\nJedes Team ist anfangs gesperrt. Zum Freischalten tippe es einfach an und sieh dir "
       "ein kurzes Video an.. Und voilà, es bleibt für immer verfügbar!\n\nFair, oder?");
    // The 6 is an exact size, not an upper limit, and equals the number of active medals from the
    // tutorial. A team replaces the active medals as a whole, so the sentence must not be softened
    // to "up to 6".
    fa("Edit Team Help", "Hinweis: Dein Team muss GENAU 6 Medaillen haben.");
    fa("EDIT", "BEARBEITEN");
    fa("EDIT TEAM TITLE", "TEAM BEARBEITEN");
    fa("TEAM", "TEAM");
    fa("Whistle", "Pfeife");
    fa("Whistle Desc",
       "Ehöhe dass maximale Skill lvl des paasivem Skills deiner Medaillr um 1 (max. Level 999)");
    fa("USE", "BENUTZEN");
    fa("WhistleShop", "Erhalte 1 Pfeife. Mit einer Pfeife erhöhst du das maximale Level der Instinkt-Skills "
                      "deiner Medaillen um 1");
    fa("Grecow", "Grecow");
    fa("GrecowDesc", "+xxx% ANG für alle Livestock Medaillen");
    fa("Luna", "Luna");
    fa("LunaDesc", "+xxx% ANG für alle Harmony Medaillen ");
    fa("Craft 1 hour", "1 Stunde schmieden");
    fa("Craft 4 hours", "4 Stunden schmieden");
    fa("Craft 8 hours", "8 Stunden schmieden");
    // Five grades are named here, but only blue, purple and gold have a description further down.
    // A request for a white or green description would therefore be answered from the English
    // table.
    fa("White Equipment", "Weiße Ausrüstung");
    fa("Green Equipment", "Grüne Ausrüstung");
    fa("Blue Equipment", "Blaue Ausrüstung");
    fa("Purple Equipment", "Violette Ausrüstung");
    fa("Gold Equipment", "Goldene Ausrüstung");
    fa("Pet Food", "Tierfutter");
    fa("Pet Food Desc", "Erhöht das medaillen basis level Permanent um 1 lvl");
    fa("Milk", "Milch");
    // The 4 is a fixed amount of stacks per item, with no marker in the sentence.
    fa("Milk Desc", "Erhöht den Medaillenstapel um 4");
    fa("Toy Bone", "Spielknochen");
    // The bracket limits the item to one set, and the six toys differ just in that set and their
    // name. The gain of 0.1 is added to the stack multiplier and is repeated in all six texts.
    // Among the sets named in this table, the Mythical one has no toy.
    fa("Toy Bone Desc", "[Nur Haustier-Set] Erhöht den Schadensmultiplikator des Medaillenstapels um 0.1");
    fa("Toy Leaf", "Spielblatt");
    fa("Toy Leaf Desc",
       "[Nur Pflanzenfresser-Set] Erhöht den Schadensmultiplikator des Medaillenstapels um 0.1");
    fa("Toy Claw", "Spielkralle");
    fa("Toy Claw Desc", "[Nur Raubtier-Set] Erhöht den Schadensmultiplikator des Medaillenstapels um 0.1");
    fa("Toy Meat", "Spielfleisch");
    fa("Toy Meat Desc", "[Nur Nutztier-Set] Erhöht den Schadensmultiplikator des Medaillenstapels um 0.1");
    fa("Toy Crab", "Spielkrabbe");
    fa("Toy Crab Desc", "[Nur Harmonie-Set] Erhöht den Schadensmultiplikator des Medaillenstapels um 0.1");
    fa("Toy Light", "Spiellicht");
    fa("Toy Light Desc", "[Nur Giganten-Set] Erhöht den Schadensmultiplikator des Medaillenstapels um 0.1");
    fa("ShopItemLockedText",
       "Wird nach 2x Wiederbelebung freigeschaltet (Wiederbelebung ist nach Etappe 50 verfügbar) ");
    fa("Blue Equipment Desc", "Ausrüstung mittlerer Qualität");
    fa("Purple Equipment Desc", "Ausrüstung hoher Qualität");
    fa("Gold Equipment Desc", "Ausrüstung höchster Qualität");
    fa("ITEM SHOP", "ITEM-LADEN");
    // The phrase ends in "am", which in German calls for a day after it. The label holds no
    // marker, so the date has to be shown behind it.
    fa("Next items on", "Nächste Items am");
    fa("PHASE 2", "PHASE 2");
    // The guardians are listed by their German display names, so "Amor" and "Walküre" appear where
    // the keys say Cupid and Valkyrie. The list is plain text: adding a guardian to this phase,
    // renaming one or changing the limit of 999 means editing this sentence too.
    fa("PHASE 2 DESC",
       "Du hast die Kraft der Wächter freigeschaltet!\nDas maximale Level der folgenden Wächter steigt auf "
       "999\n\nBhaal, Plutus, Greedalor, Ares, Amor, Artemis, Atlas, Goldia, Walküre, Grecow und Luna");
}
