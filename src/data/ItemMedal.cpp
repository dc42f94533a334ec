#include "data/ItemMedal.h"

#include <array>

#include "data/TextLookup.h"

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

const ItemRow* findRow(ItemMedal::enumItemMedalType what) {
    const auto index = static_cast<int32_t>(what);
    if (index < 0 || index >= static_cast<int32_t>(itemTable.size())) return nullptr;
    return &itemTable[static_cast<size_t>(index)];
}

} // namespace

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
    item.quantity = quantity;
    return item;
}

std::string ItemMedal::getDescription() const {
    return TextLookup::get(nama + " Desc");
}

int ItemMedal::getPriceShopItem() const {
    const ItemRow* row = findRow(itemType);
    const int unitPrice = row != nullptr ? row->unitPrice : unknownItemPrice;
    return unitPrice * quantity;
}
