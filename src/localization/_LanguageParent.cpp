#include "localization/_LanguageParent.h"

void _LanguageParent::fa(std::string _idx, std::string _word) {
    ArrayWord.emplace_back(std::move(_idx), std::move(_word));
}

std::vector<LanguageObject>& _LanguageParent::GetArrayWord() {
    if (!hasConstructed) CreateWords();
    return ArrayWord;
}
