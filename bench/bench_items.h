#pragma once
// Inventory items of assorted levels, rarities, prefixes and suffixes, every fifth a refine stone, as the
// save benchmarks fill a long-played record with.
#include "data/Equipment.h"

inline Equipment benchItem(int i) {
    Equipment e;
    e.level = i % 50;
    e.exp = 12.5f + static_cast<float>(i % 7);
    e.nama = "Katana";
    e.SpriteName = "equipment/katana";
    e.isRefineStone = i % 5 == 0;
    e.equipRarity = static_cast<Equipment::enumEquipmentRarity>(i % 5);
    e.equipPrefix = static_cast<Equipment::enumEquipmentPrefix>(i % 18);
    e.equipSuffix = static_cast<Equipment::enumEquipmentSuffix>(i % 14);
    return e;
}
