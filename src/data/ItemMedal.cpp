/*
 * Describes stacks of medal items and shop offers: their name and sprite, which medals they suit
 * and what they cost in diamonds. A stack copies its name and sprite from a fixed table when it is
 * filled, but its price is looked up by kind at each call.
 */
#include "data/ItemMedal.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/hooks/ServiceHooks.h"

namespace {

struct ItemRow {
    const char* nama;
    const char* SpriteName;
    int unitPrice; // diamonds
};

// In the order of `enumItemMedalType`.
constexpr std::array<ItemRow, 13> itemTable{{
    {"Whistle", "items/whistle", 15},
    {"Pet Food", "items/petfood", 50},
    {"Milk", "items/milk", 25},
    {"Toy Bone", "items/toybone", 60},
    {"Toy Leaf", "items/toyleaf", 60},
    {"Toy Claw", "items/toyclaw", 75},
    {"Toy Meat", "items/toymeat", 60},
    {"Toy Crab", "items/toycrab", 90},
    {"Toy Light", "items/toylight", 75},
    {"Gold Equipment", "UI/shopitem_goldequipment", 2550},
    {"Purple Equipment", "UI/shopitem_purpleequipment", 1000},
    {"Blue Equipment", "UI/shopitem_blueequipment", 400},
    {"Refine Stone", "UI/store_refinestone", 30},
}};

// A kind the table does not know still has a price.
constexpr int unknownItemPrice = 80;

// Null for a kind outside the table; callers then keep their old texts or use the fallback price.
const ItemRow* findRow(ItemMedal::enumItemMedalType what) {
    const auto index = static_cast<int32_t>(what);
    if (index < 0 || index >= static_cast<int32_t>(itemTable.size())) return nullptr;
    return &itemTable[static_cast<size_t>(index)];
}

} // namespace

// A stack that is filled again with a kind outside the table keeps its earlier name and sprite.
void ItemMedal::ctr(enumItemMedalType what) {
    quantity = 1;
    itemType = what;
    if (const ItemRow* row = findRow(what)) {
        nama = row->nama;
        SpriteName = row->SpriteName;
    }
}

ItemMedal ItemMedal::Create(enumItemMedalType what, int quantity) {
    ItemMedal item;
    item.ctr(what);
    // Must follow ctr, which sets the quantity to 1.
    item.quantity = quantity;
    return item;
}

std::string ItemMedal::getDescription() const {
    // The name doubles as the text key, as in "Toy Bone Desc", so renaming a table row also
    // changes which text is looked up.
    return ServiceHooks::text(nama + " Desc");
}

bool ItemMedal::canUseItem(const Medal& whatMedal) const {
    switch (itemType) {
    case enumItemMedalType::ToyBone:
        return whatMedal.medalSet == Medal::HomePet;
    case enumItemMedalType::ToyLeaf:
        return whatMedal.medalSet == Medal::Herbivore;
    case enumItemMedalType::ToyClaw:
        return whatMedal.medalSet == Medal::Predator;
    case enumItemMedalType::ToyMeat:
        return whatMedal.medalSet == Medal::Livestock;
    case enumItemMedalType::ToyCrab:
        return whatMedal.medalSet == Medal::Harmony;
    case enumItemMedalType::ToyLight:
        return whatMedal.medalSet == Medal::Gigantic;
    // Also reached by the shop offers and by kinds outside the enum.
    default:
        return true;
    }
}

int ItemMedal::getPriceShopItem() const {
    const ItemRow* row = findRow(itemType);
    const int unitPrice = row != nullptr ? row->unitPrice : unknownItemPrice;
    // Widened and clamped: a hand-edited stack must not overflow the price.
    const int64_t price = static_cast<int64_t>(unitPrice) * quantity;
    // Three Gold Equipment cost 3 × 2550 = 7650. A million would cost 2,550,000,000, above the int
    // limit, and are priced at 2,147,483,647. The lower bound is needed because the quantity is
    // signed.
    return static_cast<int>(
        std::clamp<int64_t>(price, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
