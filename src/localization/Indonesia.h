/*
 * Tags its table with the language value that GetLanguageArray searches for.
 */
#pragma once
#include "localization/_LanguageParent.h"

// The Indonesia word table.
class Indonesia : public _LanguageParent {
  public:
    Indonesia() { idx = LanguageManager::Indonesia; }
    void CreateWords() override;
};
