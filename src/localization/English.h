#pragma once
#include "localization/_LanguageParent.h"

// The English word table, also the fallback of every other language.
class English : public _LanguageParent {
  public:
    English() { idx = LanguageManager::English; }
    void CreateWords() override;
};
