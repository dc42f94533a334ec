/*
 * Calls the installed function for a key, or answers an empty string.
 */
#include "data/TextLookup.h"

void TextLookup::install(Source source) {
    current = source;
}

std::string TextLookup::get(const std::string& key) {
    return current != nullptr ? current(key) : std::string();
}
