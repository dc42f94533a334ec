#pragma once
#include <string>

// One entry of a word table: a text key and the words shown for it.
class LanguageObject {
  public:
    std::string LanguageIndex;
    std::string LanguageWord;

    LanguageObject(std::string index, std::string word)
        : LanguageIndex(std::move(index)), LanguageWord(std::move(word)) {}
};
