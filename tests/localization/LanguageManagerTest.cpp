/*
 * Checks how the active language is chosen, how a key turns into text, and how labels follow a
 * change of language. LanguageWorld supplies a runtime with a given device language and stored
 * setting, and the manager is added afterwards because it reads both as it is added. Lookups and
 * changes go through static functions, so each test or case builds its own world. The captured log
 * serves as evidence too: a lookup that fails in every table leaves a line there, and tests clear
 * the log first to count only their own calls.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include "data/hooks/ServiceHooks.h"
#include "localization/LanguageManager.h"
#include "localization/TextLanguageTranslator.h"
#include "localization/_LanguageParent.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

using platform::SystemLanguage;

namespace {
// A headless runtime whose device speaks `device`, with "bahasa" stored beforehand when given.
class LanguageWorld {
  public:
    // The setting is written here, before addManager can run, so the manager finds it in place. An
    // omitted value leaves the key absent, which is a different case from storing -1.
    explicit LanguageWorld(SystemLanguage device, std::optional<int> storedBahasa = std::nullopt,
                           std::optional<SystemLanguage> forced = std::nullopt)
        : runtime(options(device, forced)) {
        if (storedBahasa) runtime.settings().setInt("bahasa", *storedBahasa);
    }

    // Adding the component is enough to activate a language; tests read the result without running
    // a frame. The root object is kept so that a test can destroy it and the manager with it.
    LanguageManager* addManager() {
        root = runtime.createObject("BossManager");
        manager = root->addComponent<LanguageManager>();
        return manager;
    }

    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test and other log lines are not counted.
    int lookupLogLines() const {
        int n = 0;
        for (const auto& line : platform::Log::lines())
            if (line.text.rfind("GetStringUI NULL = ", 0) == 0) ++n;
        return n;
    }

    platform::Runtime runtime;
    // Both pointers stay null until addManager; the objects belong to the runtime above.
    platform::SceneObject* root = nullptr;
    LanguageManager* manager = nullptr;

  private:
    // Static because it runs while the runtime member is still being constructed, and so must not
    // touch the object's other members.
    static platform::RuntimeOptions options(SystemLanguage device, std::optional<SystemLanguage> forced) {
        platform::RuntimeOptions o;
        o.language = device;
        o.forcedLanguage = forced;
        o.logToStderr = false;
        o.captureLog = true;
        return o;
    }
};
} // namespace

// Only an absent value or -1 asks the device. Any other number outside the table means English,
// even a negative one: -5 on an Indonesian device gives English, not Indonesian. The outcome is
// written back, so the altered 7 becomes 0.
TEST(LanguageManagerTest, ActiveLanguageComesFromTheStoredSettingOrTheDevice) {
    struct Case {
        std::optional<int> stored;
        SystemLanguage device;
        LanguageManager::EnumLanguage active;
        int storedAfter;
    };
    const Case cases[] = {
        {std::nullopt, SystemLanguage::German, LanguageManager::German, 2},
        {std::nullopt, SystemLanguage::Indonesian, LanguageManager::Indonesia, 1},
        {std::nullopt, SystemLanguage::English, LanguageManager::English, 0},
        {std::nullopt, SystemLanguage::Other, LanguageManager::English, 0}, // French, say
        {-1, SystemLanguage::German, LanguageManager::German, 2},
        {1, SystemLanguage::German, LanguageManager::Indonesia, 1},
        {0, SystemLanguage::German, LanguageManager::English, 0},
        {7, SystemLanguage::German, LanguageManager::English, 0}, // altered outside the game
        {-5, SystemLanguage::Indonesian, LanguageManager::English, 0},
    };
    for (const Case& c : cases) {
        LanguageWorld world(c.device, c.stored);
        world.addManager();
        const std::string label = c.stored ? std::to_string(*c.stored) : "absent";
        EXPECT_EQ(LanguageManager::currentLanguage, c.active) << label;
        // An absent key would read as -1 here, and no case expects -1, so this also proves that
        // the choice was written.
        EXPECT_EQ(world.runtime.settings().getInt("bahasa", -1), c.storedAfter) << label;
    }
}

// The forced language affects what is shown but not what is saved. In the first case German (2)
// stays stored while the run speaks Indonesian. With nothing stored, nothing may be written
// either, so the read falls back to -1.
TEST(LanguageManagerTest, TheCommandLineLanguageWinsForItsRunAndLeavesTheStoredChoice) {
    struct Case {
        std::optional<int> stored;
        SystemLanguage forced;
        LanguageManager::EnumLanguage active;
    };
    const Case cases[] = {
        {2, SystemLanguage::Indonesian, LanguageManager::Indonesia},
        {1, SystemLanguage::English, LanguageManager::English},
        {std::nullopt, SystemLanguage::German, LanguageManager::German},
    };
    for (const Case& c : cases) {
        const std::string label = c.stored ? std::to_string(*c.stored) : "absent";
        LanguageWorld world(SystemLanguage::English, c.stored, c.forced);
        world.addManager();
        EXPECT_EQ(LanguageManager::currentLanguage, c.active) << label;
        EXPECT_EQ(LanguageManager::GetActiveLanguage(), c.active) << label << ": the language popup's marker";
        EXPECT_EQ(world.runtime.settings().getInt("bahasa", -1), c.stored.value_or(-1)) << label;
        // Checks the wording as well as the enum, so a manager that reported the right language
        // but kept the wrong table in use would fail.
        EXPECT_EQ(LanguageManager::GetStringUI("Fight Boss"),
                  c.active == LanguageManager::German      ? "BOSS BEKÄMPFEN"
                  : c.active == LanguageManager::Indonesia ? "LAWAN BOSS"
                                                           : "FIGHT BOSS")
            << label;

        // A language the player picks during the run is stored as always.
        LanguageManager::ChangeLanguage(LanguageManager::Indonesia);
        // In the first case the player picks the language that is already forced, yet the stored
        // value must go from 2 to 1. Skipping the save because the active language doesn't change
        // would break this.
        EXPECT_EQ(world.runtime.settings().getInt("bahasa", -1), 1) << label;
        EXPECT_EQ(LanguageManager::GetActiveLanguage(), LanguageManager::Indonesia) << label;
    }
}

// The order is active table, English table, then the key itself. Finding the English text is a
// normal answer and logs nothing; only the last step logs. The empty key takes the same path and
// returns an empty string with one line.
TEST(LanguageManagerTest, LookupFallsBackToEnglishThenToTheKey) {
    struct Case {
        LanguageManager::EnumLanguage language;
        const char* key;
        const char* expected;
        int logLines;
    };
    const Case cases[] = {
        {LanguageManager::German, "Diamond", "Diamond", 0}, // the German table lacks it
        {LanguageManager::Indonesia, "Gold", "Duit", 0},
        {LanguageManager::Indonesia, "Fight Boss", "LAWAN BOSS", 0},
        {LanguageManager::Indonesia, "Set Locked", "Equipment Set Bonus unlocked after stage 125", 0},
        {LanguageManager::English, "Fight Boss", "FIGHT BOSS", 0},
        {LanguageManager::English, "QuitNotification", "Press once more to quit..", 0},
        {LanguageManager::English, "Stage", "Stage", 0},
        {LanguageManager::English, "stage", "stage", 1}, // keys are compared exactly
        {LanguageManager::German, "No Such Key", "No Such Key", 1},
        {LanguageManager::English, "", "", 1},
    };
    for (const Case& c : cases) {
        LanguageWorld world(SystemLanguage::English);
        world.addManager();
        LanguageManager::ChangeLanguage(c.language);
        // Cleared after the language change, so the count covers the one lookup below.
        world.runtime.log().clearCaptured();
        EXPECT_EQ(LanguageManager::GetStringUI(c.key), c.expected) << c.key;
        EXPECT_EQ(world.lookupLogLines(), c.logLines) << c.key;
    }
}

// Repeated failures are not merged: the same key asked twice gives two lines. The size is asserted
// before the lines are indexed, and it also rules out extra lines of other kinds.
TEST(LanguageManagerTest, EveryFailedLookupLogsOneLineWithTheKey) {
    LanguageWorld world(SystemLanguage::English);
    world.addManager();
    world.runtime.log().clearCaptured();
    LanguageManager::GetStringUI("Missing");
    LanguageManager::GetStringUI("Missing");
    const auto lines = platform::Log::lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "GetStringUI NULL = Missing");
    EXPECT_EQ(lines[1].text, "GetStringUI NULL = Missing");
}

// With no manager the answer is an empty string, not the key, and nothing is logged. The same
// holds as soon as the manager's object is destroyed, without a frame in between.
TEST(LanguageManagerTest, LookupWithoutAManagerIsEmpty) {
    LanguageWorld world(SystemLanguage::English);
    EXPECT_EQ(LanguageManager::GetStringUI("Gold"), "");
    world.addManager();
    EXPECT_EQ(LanguageManager::GetStringUI("Gold"), "Gold");
    world.root->destroy();
    EXPECT_EQ(LanguageManager::GetStringUI("Gold"), "");
    EXPECT_EQ(world.lookupLogLines(), 0);
}

TEST(LanguageManagerTest, TranslationIsBuiltOnceWhenFirstChosen) {
    LanguageWorld world(SystemLanguage::English);
    LanguageManager* manager = world.addManager();
    // The enum value doubles as the index into this array, so the tables must stay in this order.
    ASSERT_EQ(manager->ArrayLanguage.size(), 3u);
    EXPECT_EQ(manager->ArrayLanguage[0]->idx, LanguageManager::English);
    EXPECT_EQ(manager->ArrayLanguage[1]->idx, LanguageManager::Indonesia);
    EXPECT_EQ(manager->ArrayLanguage[2]->idx, LanguageManager::German);

    LanguageManager::ChangeLanguage(LanguageManager::Indonesia);
    // Held by reference on purpose: the later size check has to see the same vector the manager
    // uses, and a copy would never show a second build.
    std::vector<LanguageObject>& indonesian = manager->ArrayLanguage[1]->GetArrayWord();
    const std::size_t entries = indonesian.size();
    EXPECT_EQ(manager->ArrayObject, &indonesian) << "the active table is shared, not copied";
    LanguageManager::ChangeLanguage(LanguageManager::English);
    EXPECT_EQ(LanguageManager::GetStringUI("Gold"), "Gold");
    LanguageManager::ChangeLanguage(LanguageManager::Indonesia);
    // Filling the table again on the second choice would append the same words and make it longer.
    EXPECT_EQ(indonesian.size(), entries) << "built a second time";
    EXPECT_EQ(world.runtime.settings().getInt("bahasa", -1), 1);
    EXPECT_EQ(LanguageManager::GetStringUI("Gold"), "Duit");

    // Keys are unique within every table, so the first match is the only one.
    for (const auto& table : manager->ArrayLanguage) {
        std::vector<std::string> keys;
        for (const LanguageObject& entry : table->GetArrayWord())
            keys.push_back(entry.LanguageIndex);
        // Sorting brings equal keys next to each other, so a search for equal neighbours finds any
        // duplicate.
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    }
}

TEST(LanguageManagerTest, LabelLooksItsTextUpAtStartAndAfterEveryLanguageChange) {
    LanguageWorld world(SystemLanguage::Indonesian);
    world.addManager();
    platform::SceneObject* labelObject = world.runtime.createObject("TextGold");
    auto* text = labelObject->addComponent<platform::Text>();
    // The keyword is set after the component is added; this works because the lookup waits for the
    // first frame.
    labelObject->addComponent<TextLanguageTranslator>()->TextKeyword = "Gold";
    platform::SceneObject* blankObject = world.runtime.createObject("TextBlank");
    auto* blank = blankObject->addComponent<platform::Text>();
    blank->text = "placeholder";
    // No keyword is given, so this label looks up the empty key: its placeholder is replaced by
    // nothing and one failed lookup is logged.
    blankObject->addComponent<TextLanguageTranslator>();
    // A label hidden during the change words itself when it shows again.
    platform::SceneObject* hiddenObject = world.runtime.createObject("TextHidden");
    auto* hidden = hiddenObject->addComponent<platform::Text>();
    hiddenObject->addComponent<TextLanguageTranslator>()->TextKeyword = "Gold";
    // A label its owner took over keeps the owner's words.
    platform::SceneObject* ownedObject = world.runtime.createObject("TextOwned");
    auto* owned = ownedObject->addComponent<platform::Text>();
    ownedObject->addComponent<TextLanguageTranslator>()->TextKeyword = "Gold";
    world.runtime.log().clearCaptured();

    world.runtime.frame(1.0 / 60.0);
    EXPECT_EQ(text->text, "Duit");
    EXPECT_EQ(blank->text, "");
    const auto lines = platform::Log::lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& l) { return l.text == "GetStringUI NULL = "; }),
              1);
    hiddenObject->setActive(false);
    // Writing other words into the text is the only sign of the takeover; nothing informs the
    // translator.
    owned->text = "1,234";

    LanguageManager::ChangeLanguage(LanguageManager::English);
    world.runtime.frame(1.0 / 60.0);
    EXPECT_EQ(text->text, "Gold") << "a shown label follows the language at once";
    // The hidden label still holds the Indonesian word, since the change reaches only labels that
    // are shown.
    EXPECT_EQ(hidden->text, "Duit");
    EXPECT_EQ(owned->text, "1,234");
    hiddenObject->setActive(true);
    // Read before any frame has run, so showing the label must update it at once.
    EXPECT_EQ(hidden->text, "Gold");
    // One more frame makes sure that no later update puts the keyword's text back over the
    // owner's.
    world.runtime.frame(1.0 / 60.0);
    EXPECT_EQ(owned->text, "1,234");
}

// The rules code asks for texts through this hook. It must answer with an empty string while there
// is no manager, and start working once one is added, with no further setup by the caller.
TEST(LanguageManagerTest, GameRulesTextsReachTheLanguageManager) {
    LanguageWorld world(SystemLanguage::English);
    EXPECT_EQ(ServiceHooks::text("Fight Boss"), "");
    world.addManager();
    EXPECT_EQ(ServiceHooks::text("Fight Boss"), "FIGHT BOSS");
}
