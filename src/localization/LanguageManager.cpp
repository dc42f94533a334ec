/*
 * Builds the word tables, settles which language is active and answers text lookups from it. At
 * creation a command line language wins over the stored setting, and that wins over the device's
 * language. Each change goes through activate, which repoints ArrayObject, raises the change count
 * and rewords the visible labels. The static methods reach the tables through _sharedObject, so a
 * lookup before onCreate returns an empty string.
 */
#include "localization/LanguageManager.h"
#include "localization/TextLanguageTranslator.h"
#include "localization/English.h"
#include "localization/German.h"
#include "localization/Indonesia.h"
#include "localization/_LanguageParent.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Settings.h"

platform::Ref<LanguageManager> LanguageManager::_sharedObject;
LanguageManager::EnumLanguage LanguageManager::currentLanguage = LanguageManager::English;
int LanguageManager::changes = 0;
std::optional<LanguageManager::EnumLanguage> LanguageManager::runLanguage;

namespace {
const char* const kLanguageSetting = "bahasa";

LanguageManager::EnumLanguage fromDevice(platform::SystemLanguage language) {
    switch (language) {
    case platform::SystemLanguage::Indonesian:
        return LanguageManager::Indonesia;
    case platform::SystemLanguage::German:
        return LanguageManager::German;
    default:
        return LanguageManager::English;
    }
}

const std::string* findWord(const std::vector<LanguageObject>* words, const std::string& key) {
    if (words == nullptr) return nullptr;
    for (const LanguageObject& entry : *words)
        if (entry.LanguageIndex == key) return &entry.LanguageWord;
    return nullptr;
}
} // namespace

LanguageManager::LanguageManager() = default;
LanguageManager::~LanguageManager() = default;

void LanguageManager::onCreate() {
    // Must come first: activate and GetLanguageArray find the tables through this reference.
    _sharedObject = platform::Ref<LanguageManager>(this);

    // English is the fallback of every lookup, so it is built at once; the others wait until chosen.
    auto english = std::make_unique<::English>();
    english->GetArrayWord();
    ArrayLanguage.push_back(std::move(english));
    // The leading :: picks the table class; inside LanguageManager the bare name is the enum
    // value.
    ArrayLanguage.push_back(std::make_unique<::Indonesia>());
    ArrayLanguage.push_back(std::make_unique<::German>());

    // A language given on the command line plays this run without replacing the player's stored choice.
    runLanguage.reset();
    if (const std::optional<platform::SystemLanguage> forced = platform::App::forcedLanguage()) {
        runLanguage = fromDevice(*forced);
        activate(*runLanguage);
        // Indexed by the enum value, so the order must follow EnumLanguage: Indonesia is 1 and
        // gives "id".
        static const char* const kCodes[] = {"en", "id", "de"};
        platform::Log::info(std::string("language of this run from the command line: ") + kCodes[*runLanguage]);
        return;
    }
    // Also stores the result: a first run on a German device writes 2, and later runs read that
    // instead of the device language.
    ChangeLanguage(GetActiveLanguage());
}

void LanguageManager::onEnable() {
    if (!_sharedObject) _sharedObject = platform::Ref<LanguageManager>(this);
}

LanguageManager* LanguageManager::SharedLanguageManager() {
    return _sharedObject.get();
}

// Asking for a table also builds it on its first use. The returned address survives growth of
// ArrayLanguage, because the tables are held by unique_ptr.
std::vector<LanguageObject>* LanguageManager::GetLanguageArray(EnumLanguage whatLanguage) {
    LanguageManager* manager = _sharedObject.get();
    if (manager == nullptr) return nullptr;
    for (const auto& table : manager->ArrayLanguage)
        if (table->idx == whatLanguage) return &table->GetArrayWord();
    return nullptr;
}

std::string LanguageManager::GetStringUI(const std::string& whatIndex) {
    LanguageManager* manager = _sharedObject.get();
    if (manager == nullptr) return "";

    if (const std::string* word = findWord(manager->ArrayObject, whatIndex)) return *word;
    if (const std::string* word = findWord(GetLanguageArray(English), whatIndex)) return *word;

    platform::Log::info("GetStringUI NULL = " + whatIndex);
    return whatIndex;
}

LanguageManager::EnumLanguage LanguageManager::GetActiveLanguage() {
    if (runLanguage) return *runLanguage;
    const int stored = platform::Settings::getInt(kLanguageSetting, -1);
    // Only known values are cast: 2 gives German, 7 falls to English, and -1, the default for a
    // missing setting, moves on to the device language.
    switch (stored) {
    case English:
    case Indonesia:
    case German:
        return static_cast<EnumLanguage>(stored);
    case -1:
        break;
    default:
        return English; // altered outside the game
    }
    return fromDevice(platform::App::systemLanguage());
}

void LanguageManager::activate(EnumLanguage whatLanguage) {
    currentLanguage = whatLanguage;
    if (LanguageManager* manager = _sharedObject.get()) {
        std::vector<LanguageObject>* words = GetLanguageArray(whatLanguage);
        manager->ArrayObject = words != nullptr ? words : &manager->noWords;
    }
    // Raised before rewording, since each label records this count as the one it was worded at.
    ++changes;
    TextLanguageTranslator::RewordShown();
}

void LanguageManager::ChangeLanguage(EnumLanguage whatLanguage) {
    // Otherwise GetActiveLanguage would keep answering with the command line language after the
    // player's choice.
    runLanguage.reset();
    activate(whatLanguage);
    platform::Settings::setInt(kLanguageSetting, static_cast<int>(whatLanguage));
}
