#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "localization/LanguageObject.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class _LanguageParent;

// Holds the word tables of the three languages, picks the active one and answers every text lookup.
// Lives on the persistent root for the whole run.
class LanguageManager : public platform::Component {
  public:
    // Also the value of the stored setting "bahasa".
    enum EnumLanguage : int32_t {
        English = 0,
        Indonesia = 1,
        German = 2,
    };

  private:
    static platform::Ref<LanguageManager> _sharedObject;

  public:
    std::vector<std::unique_ptr<_LanguageParent>> ArrayLanguage;
    // The active table's own entries (never a copy); empty until the first language change.
    std::vector<LanguageObject>* ArrayObject = &noWords;
    static EnumLanguage currentLanguage;

    LanguageManager();
    ~LanguageManager() override;

    void onCreate() override;
    void onEnable() override;

    // The text for a key in the active language, else English, else the key itself (logged).
    static std::string GetStringUI(const std::string& whatIndex);
    // The stored language, or the device's when none is stored.
    static EnumLanguage GetActiveLanguage();
    // Makes a language active and stores it. Whoever shows words compares `languageChanges()` with the
    // count it last worded its texts at, and words them again when it moved on.
    static void ChangeLanguage(EnumLanguage whatLanguage);
    // How many times the active language was changed in this run.
    static int languageChanges() { return changes; }
    static LanguageManager* SharedLanguageManager();

  private:
    std::vector<LanguageObject> noWords;
    static int changes;
    // The language given for this run on the command line, until the player picks one.
    static std::optional<EnumLanguage> runLanguage;

    static std::vector<LanguageObject>* GetLanguageArray(EnumLanguage whatLanguage);
    static void activate(EnumLanguage whatLanguage);
};
