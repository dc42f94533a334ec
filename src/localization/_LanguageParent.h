#pragma once
#include <string>
#include <vector>
#include "localization/LanguageManager.h"
#include "localization/LanguageObject.h"

// The base of a word table. A table is filled by its `CreateWords` at most once, on first use.
class _LanguageParent {
  private:
    std::vector<LanguageObject> ArrayWord;

  public:
    LanguageManager::EnumLanguage idx = LanguageManager::English;

  protected:
    bool hasConstructed = false;

  public:
    _LanguageParent() = default;
    virtual ~_LanguageParent() = default;
    _LanguageParent(const _LanguageParent&) = delete;
    _LanguageParent& operator=(const _LanguageParent&) = delete;

    // Fills the table; sets `hasConstructed` before its first entry.
    virtual void CreateWords() = 0;

    // Appends an entry; keys are unique by construction of the tables, so nothing is checked.
    void fa(std::string _idx, std::string _word);

    // The entries, building the table the first time.
    std::vector<LanguageObject>& GetArrayWord();

  protected:
    // A tuning value as the tables write it: integers in plain decimal, floats in their short form
    // (20 as "20", 0.7 as "0.7").
    static std::string constantText(int value);
    static std::string constantText(float value);
};
