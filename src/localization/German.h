#pragma once
#include "localization/_LanguageParent.h"

// The German word table.
class German : public _LanguageParent {
  public:
    German() { idx = LanguageManager::German; }
    void CreateWords() override;
};
