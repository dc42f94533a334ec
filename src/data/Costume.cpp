/*
 * Fills a `Costume` from a constant table whose row number is the costume kind, so rows and
 * enumerators have to stay in the same order.
 */
#include "data/Costume.h"

#include <array>

namespace {

struct CostumeRow {
    const char* nama;
    const char* SpriteName;
    const char* heroSpriteName;
};

// In the order of `enumCostumeName`; the description key is the name followed by " Desc".
constexpr std::array<CostumeRow, 12> costumeTable{{
    {"Pink Vessa", "costume/costume_pinkvessa", "hero"},
    {"Beater", "costume/costume_beater", "beater"},
    {"Blue Jacket", "costume/costume_bluejacket", "jacket"},
    {"LastGirlsCostume", "costume/costume_soldier", "soldier"},
    {"YamabukiCostume", "costume/costume_yamabuki", "yamabuki"},
    {"Pinky Soldier", "costume/costume_ggo", "ggo"},
    {"RedCell", "costume/costume_redcell", "redcell"},
    {"LittleWitchCostume", "costume/costume_witch", "witch"},
    {"RedSanta", "costume/costume_santa", "santa"},
    {"SnowWinter", "costume/costume_snow", "snow"},
    {"SmallNinja", "costume/costume_ninja", "ninja"},
    {"LuckyFighterCostume", "costume/costume_chinese", "chinese"},
}};

} // namespace

// `BlueJacket` is 2, which gives the name "Blue Jacket", the animation prefix "jacket" and the
// description key "Blue Jacket Desc".
void Costume::ctr(enumCostumeName what) {
    costumeName = what;
    const auto index = static_cast<int32_t>(what);
    // On this return the texts stay as they were, so an unknown kind changes `costumeName` alone,
    // even on a costume filled earlier.
    if (index < 0 || index >= static_cast<int32_t>(costumeTable.size())) return;
    const CostumeRow& row = costumeTable[static_cast<size_t>(index)];
    nama = row.nama;
    SpriteName = row.SpriteName;
    heroSpriteName = row.heroSpriteName;
    desc = nama + " Desc";
}
