/*
 * Checks the contents of the English, Indonesian and German word tables: their size and key order,
 * which keys a translation lacks, and whether texts keep the placeholders, numbers and fragments
 * that other code relies on. Most tests use Tables, which repeats the fallback to English without
 * a manager; one test goes through the real LanguageManager to confirm the same answers and a
 * silent log. Expected texts are written out in full or in part, so a change to a table entry or
 * to a value built into it usually needs a matching change here.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include "localization/English.h"
#include "localization/German.h"
#include "localization/Indonesia.h"
#include "localization/LanguageManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace {
// The three tables built on their own, without a manager, as the lookup would see them.
struct Tables {
    English english;
    Indonesia indonesian;
    German german;

    // Called for their effect of filling the lists; the returned references are dropped. Filling
    // them up front matters because find gives out pointers into the lists, which would dangle if
    // a list grew later.
    Tables() {
        english.GetArrayWord();
        indonesian.GetArrayWord();
        german.GetArrayWord();
    }

    // Compares keys exactly and takes the first match. The result is a pointer so that a missing
    // entry (null) can be told from an entry whose text is empty. It points into the table and
    // lives no longer than that.
    static const std::string* find(_LanguageParent& table, const std::string& key) {
        for (const LanguageObject& entry : table.GetArrayWord())
            if (entry.LanguageIndex == key) return &entry.LanguageWord;
        return nullptr;
    }

    // The text the player reads: the translation's own entry, else the English one.
    std::string shown(_LanguageParent& table, const std::string& key) {
        if (const std::string* word = find(table, key)) return *word;
        // Reached only when the table itself has no entry. If English lacks the key too, the key
        // is returned, so a mistyped key in a test shows up as its own name in the failure
        // message.
        const std::string* word = find(english, key);
        return word ? *word : key;
    }
};

// Keeps the table's order and any duplicates, because the tests below check both.
std::vector<std::string> keysOf(_LanguageParent& table) {
    std::vector<std::string> keys;
    for (const LanguageObject& entry : table.GetArrayWord())
        keys.push_back(entry.LanguageIndex);
    return keys;
}

// The keys the German table leaves to English: the chaos skill and statistics, then the Christmas,
// Dalmatian and Lunar New Year texts.
const std::vector<std::string> kGermanLacks = {"Disaster Six",
                                               "Disaster Six Desc",
                                               "Chaos Chance",
                                               "Chaos Damage",
                                               "RedSanta",
                                               "RedSanta Desc",
                                               "SnowWinter",
                                               "SnowWinter Desc",
                                               "Diamond",
                                               "CHRISTMAS EVENT",
                                               "ChristmasEventHelp",
                                               "2 HOURS",
                                               "4 HOURS",
                                               "8 HOURS",
                                               "12 HOURS",
                                               "1 Toy",
                                               "3 Toy",
                                               "7 Toy",
                                               "12 Toy",
                                               "CHRISTMAS EVENT HELP",
                                               "Producing",
                                               "COMPLETE",
                                               "Finish",
                                               "Check Reward",
                                               "ProduceToys",
                                               "random medals",
                                               "random medal items",
                                               "Quick Rebirth Ticket",
                                               "Claim",
                                               "CLAIM REWARD",
                                               "random medals help",
                                               "Blue Equipment help",
                                               "Purple Equipment help",
                                               "Diamond help",
                                               "random medal items help",
                                               "Quick Rebirth Ticket help",
                                               "Toys unlocked text",
                                               "Dalmatian Medal",
                                               "Loud Bark",
                                               "Loud Bark Desc",
                                               "Home Alone",
                                               "Home Alone Desc",
                                               "Fast Forward",
                                               "Fast Forward Desc",
                                               "SmallNinja",
                                               "SmallNinja Desc",
                                               "SmallNinjaShop",
                                               "Unique Medals",
                                               "Year 2019 Pig Medal",
                                               "Spesial Event Set",
                                               "Happy New Year",
                                               "Happy New Year Desc",
                                               "Event Instinct",
                                               "Event Instinct Desc",
                                               "Lucky Point",
                                               "Lucky Point Desc",
                                               "LuckyFighterCostume",
                                               "LuckyFighterCostume Desc",
                                               "LuckyFighterCostumeShop",
                                               "Get Event Pig Medal"};
} // namespace

// The sizes tie in with the lists of missing keys: English has 828 entries and Indonesian 827, a
// difference of one, while German has 768, which leaves the 60 keys in kGermanLacks. Adding a word
// to every table therefore changes all three sizes, and adding it to English alone also changes
// the lists of missing keys.
TEST(WordTablesTest, TablesHaveTheirSizeUniqueKeysAndTheEnglishOrder) {
    Tables t;
    struct Case {
        _LanguageParent* table;
        LanguageManager::EnumLanguage idx;
        std::size_t size;
    };
    // The game's own tables plus the 26 words of the placeholder ads and the local account's screens and
    // the 2 lines of empty lists.
    const Case cases[] = {{&t.english, LanguageManager::English, 800 + 26 + 2},
                          {&t.indonesian, LanguageManager::Indonesia, 799 + 26 + 2},
                          {&t.german, LanguageManager::German, 740 + 26 + 2}};
    const std::vector<std::string> englishKeys = keysOf(t.english);
    for (const Case& c : cases) {
        EXPECT_EQ(c.table->idx, c.idx);
        const std::vector<std::string> keys = keysOf(*c.table);
        EXPECT_EQ(keys.size(), c.size) << c.idx;
        // A set drops repeats, so its size equals the vector's only when every key is unique.
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << "duplicate key";
        // Every translated key is an English key, and the translation keeps the English order.
        auto next = englishKeys.begin();
        for (const std::string& key : keys) {
            // Each search starts at the previous match and never goes back. If English has A, B,
            // C, a table with A, C passes, while C, A fails because the search for A begins at C.
            // A repeated key would match the same place again, which is why uniqueness is checked
            // separately above.
            next = std::find(next, englishKeys.end(), key);
            // Must stop the test here: from the end of the list every later search would fail as
            // well and bury the key that caused it.
            ASSERT_NE(next, englishKeys.end()) << c.idx << " key out of order or unknown: " << key;
        }
    }
}

// Walks the English keys in table order, so the collected lists come out in that order too. The
// comparison below is sensitive to order, and kGermanLacks has to list its keys as English does.
// It works in both directions: a translation that gains a listed key fails the test just as one
// that loses another key does.
TEST(WordTablesTest, TranslationsLackExactlyTheKeysEnglishAnswers) {
    Tables t;
    std::vector<std::string> indonesianLacks, germanLacks;
    for (const std::string& key : keysOf(t.english)) {
        if (!Tables::find(t.indonesian, key)) indonesianLacks.push_back(key);
        if (!Tables::find(t.german, key)) germanLacks.push_back(key);
    }
    EXPECT_EQ(indonesianLacks, std::vector<std::string>{"Set Locked"});
    EXPECT_EQ(germanLacks, kGermanLacks);
}

// Goes through the static lookup with a real manager, where the other tests in this group use the
// copy of the fallback in Tables.
TEST(WordTablesTest, LookupAnswersMissingTranslationsFromEnglishWithoutALogLine) {
    platform::RuntimeOptions options;
    options.logToStderr = false;
    options.captureLog = true;
    platform::Runtime runtime(options);
    // The returned pointer isn't needed, because the static functions find the manager by
    // themselves.
    runtime.createObject("BossManager")->addComponent<LanguageManager>();
    struct Case {
        LanguageManager::EnumLanguage language;
        const char* key;
        const char* expected;
    };
    // The cases mix translated words with ones that must come from English. Several English texts
    // differ from their key, such as Battle Axe, which reads Axe, so returning the key would be
    // noticed. German Disaster Six reads the same as its key, and there only the empty log proves
    // that the English table answered.
    const Case cases[] = {
        {LanguageManager::German, "Disaster Six", "Disaster Six"},
        {LanguageManager::German, "Diamond help",
         "Diamond is a premium currency in-game and can be used for a lot useful things"},
        {LanguageManager::German, "ProduceToys", "Produce xxx toys"},
        {LanguageManager::German, "Stage", "Etappe"},
        {LanguageManager::Indonesia, "Set Locked", "Equipment Set Bonus unlocked after stage 125"},
        {LanguageManager::Indonesia, "Gold", "Duit"},
        {LanguageManager::Indonesia, "Steal Gold", "Maling"},
        {LanguageManager::Indonesia, "Diamond help",
         "Diamond adalah mata uang premium di dalam game dan bisa dipakai untuk banyak hal yang berguna"},
        {LanguageManager::English, "4 Hour", "4 Hours"},
        {LanguageManager::English, "Battle Axe", "Axe"},
        {LanguageManager::English, "Gold Gates Desc", "Collect total of 500n gold"},
        {LanguageManager::English, "Headmaster Desc", "Level up your medals 15,000 times"},
    };
    for (const Case& c : cases) {
        LanguageManager::ChangeLanguage(c.language);
        // Cleared after the language change, so that anything logged by the change itself isn't
        // blamed on the lookup.
        runtime.log().clearCaptured();
        EXPECT_EQ(LanguageManager::GetStringUI(c.key), c.expected) << c.language << " " << c.key;
        // Stricter than looking for the failed-lookup line: no line of any kind may appear.
        EXPECT_TRUE(platform::Log::lines().empty()) << c.key;
    }
}

// Callers put values in by replacing these markers, so a translation that drops or alters one
// would show a text without its number. Texts are read through the fallback, which means a key
// that German lacks is checked in its English wording, as the player would see it.
TEST(WordTablesTest, TextsHoldThePlaceholdersTheirCallersReplace) {
    Tables t;
    struct Case {
        const char* key;
        const char* placeholder;
    };
    // Where a placeholder includes a percent sign or colour markup, that is part of what must be
    // found, so xxx without its percent sign fails for Heavy Hit Desc. A key with two markers has
    // two rows, one for the value before and one for the value after.
    const Case cases[] = {
        {"Heavy Hit Desc", "xxx%"},
        {"Steal Gold Desc", "xxx%"},
        {"Automatron Desc", "xxx"},
        {"Impatient Desc", "xxx"},
        {"Easter Egg Desc", "xxx"},
        {"Fast Check Desc", "xxx"},
        {"Suffer Desc", "xxx%"},
        {"NinjaFoxDesc", "xxx"},
        {"ChronoDesc", "xxx"},
        {"VirtueDesc", "xxx"},
        {"LunaDesc", "xxx"},
        {"OfflineInfo", "xxx"},
        {"OfflineAdditionalReward_1", "<color=#444444>xxx</color>"},
        {"OfflineAdditionalReward_2", "<color=#0000FF>xxx</color>"},
        {"OfflineAdditionalReward_halloween", "<color=#FF8800>xxx</color>"},
        {"ShopLotsGold", "xxx"},
        {"ProduceToys", "xxx"},
        {"Toys unlocked text", "xxx/36"},
        {"LevelUpMedal", "aaa"},
        {"BeatEnemies", "aaa"},
        {"BeatBosses", "aaa"},
        {"CraftEquipment", "aaa"},
        {"UseSkills", "aaa"},
        {"DoCriticalDamage", "aaa"},
        {"FinishOtherJob", "aaa"},
        {"BeatTreasureChest", "aaa"},
        {"Refresh Side-Job Help", "aaa"},
        {"infoDoubleEnemyGold", "NumbBefore%"},
        {"infoDoubleEnemyGold", "<color=blue>NumbAfter%</color>"},
        {"infoDoubleATK", "NumbBefore"},
        {"infoDoubleATK", "<color=blue>NumbAfter</color>"},
    };
    _LanguageParent* tables[] = {&t.english, &t.indonesian, &t.german};
    for (_LanguageParent* table : tables)
        for (const Case& c : cases)
            EXPECT_NE(t.shown(*table, c.key).find(c.placeholder), std::string::npos)
                << table->idx << " " << c.key << " lacks " << c.placeholder;

    // The texts a caller appends a number to end with a space.
    for (_LanguageParent* table : tables)
        EXPECT_EQ(t.shown(*table, "LockedInfo").back(), ' ') << table->idx;
    // This text has two slots, xxx for ordinary enemies and yyy for bosses, and the numbers are
    // filled in later. The 20 seconds are already part of the text.
    EXPECT_EQ(t.shown(t.english, "Steal Gold Desc"),
              "Each attack give xxx% (yyy% on Bosses) of enemy's gold for 20 seconds");
    // The German wording has no room for the boss share: that value is simply not shown there.
    EXPECT_EQ(t.shown(t.german, "Steal Gold Desc").find("yyy"), std::string::npos);
    // Where a wording is the implementer's, the caller's placeholder still occurs exactly once.
    for (const char* key : {"OfflineInfo", "BeatTreasureChest"}) {
        // The first and last occurrence coincide when there is exactly one. They would also
        // coincide when there is none, but the table of cases above already requires both markers
        // to be present.
        const std::string text = t.shown(t.german, key);
        const std::string placeholder = std::string(key) == "OfflineInfo" ? "xxx" : "aaa";
        EXPECT_EQ(text.find(placeholder), text.rfind(placeholder)) << key;
    }
}

// Numbers such as 125 or 20 are put into the text when the table is built, and they must appear as
// plain integers, not as 20.000000. The xxx stays, since the caller replaces it when the text is
// shown.
TEST(WordTablesTest, TuningValuesAreSplicedInTheirShortForm) {
    Tables t;
    struct Case {
        _LanguageParent* table;
        const char* key;
        const char* expected;
    };
    // The comparison covers the whole text, spacing included. Two German texts run the number
    // straight into the next word, and the expected strings keep that. German Refine Stone Desc is
    // English wording held in the German table itself, not a fallback, as its key is not in
    // kGermanLacks.
    const Case cases[] = {
        {&t.english, "Rapid Attack Desc", "Increase Attack Speed by xxx% for 10x attacks"},
        {&t.english, "Easter Egg Desc", "Increase all Gold earning by xxx% for 20 seconds"},
        {&t.english, "Gallop Desc", "Fastens the cooldown of other Active Skills by xxx% for 15 seconds"},
        {&t.english, "Big Punch Desc", "Increase next 5 attacks damage by xxx%"},
        {&t.english, "Roar Desc", "Increase all Predator set ATK by xxx% for 10 seconds"},
        {&t.english, "Eagle Eye Desc",
         "Increase critical chance by 30% and critical damage by xxx% for 10 seconds"},
        {&t.english, "Powersurge Desc", "Increase Medal's ATK by xxx% for 10 seconds"},
        {&t.english, "Refine Stone Desc", "Used to Refine equipments, gives +20 exp at all levels"},
        {&t.english, "ShopRefineStone", "Get 1 Refine Stone, gives 20 Exp to Equipment"},
        {&t.english, "Set Locked", "Equipment Set Bonus unlocked after stage 125"},
        {&t.indonesian, "Big Punch Desc", "Tingkatkan kekuatan 5 serangan berikutnya sebanyak xxx%"},
        {&t.indonesian, "Eagle Eye Desc",
         "Tingkatkan kemungkinan critical sebanyak 30% dan damage critical sebanyak xxx% selama 10 detik"},
        {&t.indonesian, "ShopRefineStone", "Beli 1 Batu Ketok, ngasih +20 exp untuk semua level"},
        {&t.german, "Easter Egg Desc", "Erhöht dein einkommen um xxx prozent für 20 sekunden"},
        {&t.german, "Big Punch Desc",
         "Verstärkt deinen nächsten 5angriffsskill um xxx% über die Dauer des Skills"},
        {&t.german, "Set Locked", "Set Bonus für Equipment wird auf Ebene 125freigeschaltet"},
        {&t.german, "Refine Stone Desc", "Used to Refine equipments, gives +20 exp at all levels"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.shown(*c.table, c.key), c.expected) << c.table->idx << " " << c.key;

    // The stack multiplier is a float and reads as 0.7, not as its binary expansion.
    for (_LanguageParent* table :
         {static_cast<_LanguageParent*>(&t.english), static_cast<_LanguageParent*>(&t.german)})
        EXPECT_NE(t.shown(*table, "helpATKBonuses").find("multiplier by x0.7\n\nException for Harmony Set"),
                  std::string::npos);
    // Indonesian has its own wording and needs its own fragment. Both fragments continue past the
    // number with two line breaks, so extra digits, as in 0.699999988, the nearest float to 0.7,
    // would break the match.
    EXPECT_NE(t.shown(t.indonesian, "helpATKBonuses").find("sebanyak x0.7\n\nPengecualian"),
              std::string::npos);
}

// Screens that rewrite a text search for an exact fragment, and a reworded table entry would make
// that search miss without any error. The fragments are therefore pinned here, line break and
// trailing space included.
TEST(WordTablesTest, WordingTheScreensRewriteIsWhereTheyLookForIt) {
    Tables t;
    // The item shop joins the whistle's two lines and the medal item view breaks the pet food's line,
    // both only in Indonesian.
    EXPECT_NE(t.shown(t.indonesian, "Whistle Desc").find("sebanyak 1\n(Max level 999)"), std::string::npos);
    // The space at the end belongs to the fragment: the level number follows it, and the line is
    // broken around this place.
    EXPECT_NE(t.shown(t.indonesian, "Pet Food Desc").find("ke level "), std::string::npos);
    // The other two languages must not contain the Indonesian fragments, so the rewrite leaves
    // their texts as they are.
    for (_LanguageParent* table :
         {static_cast<_LanguageParent*>(&t.english), static_cast<_LanguageParent*>(&t.german)}) {
        EXPECT_EQ(t.shown(*table, "Whistle Desc").find("sebanyak 1\n(Max level 999)"), std::string::npos);
        EXPECT_EQ(t.shown(*table, "Pet Food Desc").find("ke level "), std::string::npos);
    }
    // The English text already contains its line break before the maximum level. Comparing it in
    // full makes sure the break is still there when no rewrite takes place.
    EXPECT_EQ(t.shown(t.english, "Whistle Desc"),
              "Increase Medals Instinct passive skill maximum level by 1\n(Max level 999)");
}
