/*
 * Switches the language through the game's own popups and then searches the visible scene for
 * texts still worded in the previous language. StaleWords compares two language tables to learn
 * which words must disappear, and its find() walks the active objects and returns one line for
 * each leftover. The fixture boots with the tabs unlocked, sets the first language and visits two
 * tabs, so that the switch has to reword texts already drawn. The last test boots with a forced
 * language over a stored one and checks that both keep their place.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "localization/English.h"
#include "localization/German.h"
#include "localization/Indonesia.h"
#include "localization/LanguageManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/PopupFixture.h"
#include "ui/PopupLanguage.h"

using platform::SceneObject;

namespace {

// Cuts each stretch from '<' to the next '>', so that marked-up text compares with plain table
// words: "<b>Level</b> 3" becomes "Level 3". A '<' with no '>' after it is kept as an ordinary
// character.
std::string withoutTags(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const size_t end = s[i] == '<' ? s.find('>', i) : std::string::npos;
        if (end != std::string::npos)
            i = end;
        else
            out += s[i];
    }
    return out;
}

// Puts each ancestor's name in front, root first, so that a failure tells apart objects that share
// a name, as the ButtonClose of two popups does.
std::string pathOf(const SceneObject* o) {
    std::string p = o->name;
    for (const SceneObject* q = o->parent(); q; q = q->parent())
        p = q->name + "/" + p;
    return p;
}

// Any language other than German and Indonesia gets the English table. The caller owns the result.
std::unique_ptr<_LanguageParent> table(LanguageManager::EnumLanguage language) {
    std::unique_ptr<_LanguageParent> t;
    if (language == LanguageManager::German) t = std::make_unique<German>();
    if (language == LanguageManager::Indonesia) t = std::make_unique<Indonesia>();
    if (!t) t = std::make_unique<English>();
    t->GetArrayWord();
    return t;
}

// The words of the old language that the new one says otherwise: a shown text holding one of them, and
// not the new wording of the same key, was left in the old language.
class StaleWords {
  public:
    StaleWords(LanguageManager::EnumLanguage from, LanguageManager::EnumLanguage to) {
        auto english = table(LanguageManager::English), old = table(from), now = table(to);
        std::map<std::string, std::string> oldWords, newWords;
        // English fills both maps first and the two loops below overwrite it, so a key that a
        // language leaves out counts as English there. If both languages leave it out, the words
        // are equal and make no pair.
        for (const auto& e : english->GetArrayWord())
            oldWords[e.LanguageIndex] = newWords[e.LanguageIndex] = e.LanguageWord;
        for (const auto& e : old->GetArrayWord())
            oldWords[e.LanguageIndex] = e.LanguageWord;
        for (const auto& e : now->GetArrayWord())
            newWords[e.LanguageIndex] = e.LanguageWord;
        // A word that is the same in both languages cannot show which one a text speaks, and one
        // of fewer than three bytes would turn up in unrelated texts.
        for (const auto& [key, word] : oldWords)
            if (word.size() >= 3 && newWords[key] != word) pairs_.push_back({key, word, newWords[key]});
        for (const auto& [key, word] : newWords)
            newTexts_.insert(word);
    }

    // Every shown text of the scene that still speaks the old language, with its object and key.
    std::vector<std::string> find(const platform::Runtime& runtime) const {
        std::vector<std::string> found;
        for (const auto& root : runtime.roots())
            walk(root.get(), found);
        return found;
    }

  private:
    struct Pair {
        std::string key, old, now;
    };
    std::vector<Pair> pairs_;
    std::set<std::string> newTexts_; // whole texts of the new language, English where it leaves a key so

    // Digits count as letters, and so does every byte with the high bit set, which keeps UTF-8
    // umlauts inside their word: "BEK" is not a whole word in "BEKÄMPFEN". The cast is needed
    // because isalnum is undefined for negative values.
    static bool isLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80); }
    // `word` stands in `text` as a whole word.
    static bool holds(const std::string& text, const std::string& word) {
        // A hit inside a longer word does not end the search: for "Gold" in "Golden Gold" the hit
        // at 0 is followed by a letter, and the one at 7 counts.
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const size_t end = at + word.size();
            if ((at == 0 || !isLetter(text[at - 1])) && (end == text.size() || !isLetter(text[end])))
                return true;
        }
        return false;
    }

    void walk(const SceneObject* o, std::vector<std::string>& found) const {
        // An inactive object ends the walk for its whole subtree, so a text is judged only while
        // its popup or tab is open.
        if (!o->activeInHierarchy()) return;
        // The language buttons name each language in its own words.
        if (o->parent() && o->parent()->name.rfind("Language", 0) == 0) return;
        if (const auto* t = o->getComponent<platform::Text>()) {
            const std::string shown = withoutTags(t->text);
            // A text that is exactly an entry of the new language passes at once, even if it
            // contains a word that was the old wording of another key.
            if (!newTexts_.count(shown))
                for (const Pair& p : pairs_)
                    if (holds(shown, p.old) && !holds(shown, p.now))
                        found.push_back(pathOf(o) + " \"" + shown + "\" (" + p.key + ")");
        }
        for (int i = 0; i < o->childCount(); ++i)
            walk(o->getChild(i), found);
    }
};

class LanguageSwitch : public PopupFixture {
  protected:
    // Every tab open, the shop visited before the switch so that its rows have been worded once.
    void start(LanguageManager::EnumLanguage first) {
        boot([](PlayerDatabase& r) {
            r.hasUnlockedAchievements = true;
            r.hasUnlockedJob = true;
            r.playerRebirthToken = double_vintrel(5.0);
            r.achievementHighestStage = Tuning::levelReqEquipmentSlot1;
        });
        // Set directly, not through the popup, and before the tabs are tapped, so that their rows
        // are worded in `first`. A failed ASSERT below leaves only start(), not the test that
        // called it.
        LanguageManager::ChangeLanguage(first);
        g->runSeconds(1.7);
        ASSERT_TRUE(g->tap("ButtonTabShop"));
        ASSERT_TRUE(g->tap("ButtonTabMedal"));
    }
};

} // namespace

TEST_F(LanguageSwitch, EveryShownTextTakesTheNewLanguageAtOnce) {
    struct Case {
        LanguageManager::EnumLanguage from, to;
        const char* button;
    };
    const Case cases[] = {
        {LanguageManager::English, LanguageManager::German, "LanguageGerman"},
        {LanguageManager::English, LanguageManager::Indonesia, "LanguageIndonesia"},
        {LanguageManager::German, LanguageManager::English, "LanguageEnglish"},
        {LanguageManager::Indonesia, LanguageManager::German, "LanguageGerman"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button + std::string(" from ") + std::to_string(c.from));
        start(c.from);
        const StaleWords stale(c.from, c.to);
        ASSERT_TRUE(g->tap("ButtonOption"));
        ASSERT_TRUE(g->tap("ButtonLanguage"));
        ASSERT_TRUE(g->tap(c.button));
        // Comparing with an empty list, not a count, makes a failure print the path, text and key
        // of each leftover.
        EXPECT_EQ(stale.find(g->runtime()), std::vector<std::string>{}) << "under the language popup";

        // Both popups have a ButtonClose, so the path says which one is meant.
        ASSERT_TRUE(g->tap("PopupLanguage/ButtonClose"));
        EXPECT_EQ(stale.find(g->runtime()), std::vector<std::string>{}) << "the options";
        ASSERT_TRUE(g->tap("PopupOption/ButtonClose"));
        ASSERT_TRUE(g->tap("ButtonOption"));
        EXPECT_EQ(stale.find(g->runtime()), std::vector<std::string>{}) << "the options opened again";
        ASSERT_TRUE(g->tap("PopupOption/ButtonClose"));

        // The walk skips hidden tabs, so each one has to be brought up before its texts can be
        // checked.
        for (const char* tab : {"ButtonTabMedal", "ButtonTabAchievement", "ButtonTabGuardian",
                                "ButtonTabEquipment", "ButtonTabJob", "ButtonTabShop", "ButtonWatchVideosTab",
                                "ButtonCostumeTab", "ButtonDiamondTab"}) {
            ASSERT_TRUE(g->tap(tab)) << tab;
            g->step(2);
            EXPECT_EQ(stale.find(g->runtime()), std::vector<std::string>{}) << tab;
        }
    }
}

TEST_F(LanguageSwitch, TheCommandLineLanguagePlaysOverTheStoredOne) {
    GameHarnessOptions options;
    options.forcedLanguage = platform::SystemLanguage::German;
    // The forced language is a harness option, so a new harness replaces the fixture's. Both files
    // are written before boot(), so that the stored choice is there to be overridden.
    g = std::make_unique<GameHarness>(options);
    // 1 is the value that the LanguageIndonesia button stores, so the stored and the forced
    // language differ.
    g->writeDataFile("settings.json", R"({"bahasa":1})");
    g->writeDataFile("PlayerVN_1.json", SaveLoad::ToJson(tutorialDoneRecord()));
    g->boot();
    g->runSeconds(1.7);
    EXPECT_EQ(LanguageManager::currentLanguage, LanguageManager::German);
    EXPECT_EQ(g->find("TextFightBoss", true)->getComponent<platform::Text>()->text, "BOSS BEKÄMPFEN");

    // The language popup marks the language being played.
    ASSERT_TRUE(g->tap("ButtonOption"));
    ASSERT_TRUE(g->tap("ButtonLanguage"));
    PopupLanguage* language = PopupLanguage::sharedPopupLanguage.get();
    ASSERT_NE(language, nullptr);
    // The marker shares its height with the button of the language it marks.
    EXPECT_FLOAT_EQ(language->ImageSelectedLanguage->localPosition().y,
                    language->LanguageGerman->localPosition().y);
    EXPECT_EQ(platform::Settings::getInt("bahasa", -1), 1) << "the stored choice is kept for later runs";
}
