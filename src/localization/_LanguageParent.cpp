/*
 * Fills a table through CreateWords on the first request and then hands out the same vector, to
 * which LanguageManager keeps a pointer.
 */
#include "localization/_LanguageParent.h"
#include "core/NumberFormat.h"

void _LanguageParent::fa(std::string _idx, std::string _word) {
    ArrayWord.emplace_back(std::move(_idx), std::move(_word));
}

std::vector<LanguageObject>& _LanguageParent::GetArrayWord() {
    if (!hasConstructed) CreateWords();
    return ArrayWord;
}

std::string _LanguageParent::constantText(int value) {
    return std::to_string(value);
}

std::string _LanguageParent::constantText(float value) {
    return NumberFormat::floatText(value);
}
