/*
 * Checks shop items against a table of expected values. An item is either filled in place by ctr,
 * which leaves a quantity of 1, or built by Create with a given quantity; its kind then decides
 * the name, sprite, unit price and the medal sets it may be used on. The tests also cover kinds
 * outside the table, quantities at the integer limits and the lookup of the description text.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/FakeWords.h"
#include "data/ItemMedal.h"

namespace {

using Kind = ItemMedal::enumItemMedalType;

struct ItemCase {
    Kind kind;
    const char* nama;
    const char* SpriteName;
    // Price of a single piece. The table test can compare it directly with getPriceShopItem
    // because ctr sets the quantity to 1.
    int unitPrice;
};

const ItemCase itemCases[] = {
    {Kind::Whistle, "Whistle", "items/whistle", 15},
    {Kind::PetFood, "Pet Food", "items/petfood", 50},
    {Kind::Milk, "Milk", "items/milk", 25},
    {Kind::ToyBone, "Toy Bone", "items/toybone", 60},
    {Kind::ToyLeaf, "Toy Leaf", "items/toyleaf", 60},
    {Kind::ToyClaw, "Toy Claw", "items/toyclaw", 75},
    {Kind::ToyMeat, "Toy Meat", "items/toymeat", 60},
    {Kind::ToyCrab, "Toy Crab", "items/toycrab", 90},
    {Kind::ToyLight, "Toy Light", "items/toylight", 75},
    {Kind::EquipGold, "Gold Equipment", "UI/shopitem_goldequipment", 2550},
    {Kind::EquipPurple, "Purple Equipment", "UI/shopitem_purpleequipment", 1000},
    {Kind::EquipBlue, "Blue Equipment", "UI/shopitem_blueequipment", 400},
    {Kind::RefineStone, "Refine Stone", "UI/store_refinestone", 30},
};

TEST(ItemMedal, FillsEveryKindFromTheTableWithOneItem) {
    for (const auto& c : itemCases) {
        ItemMedal item;
        item.ctr(c.kind);
        EXPECT_EQ(item.nama, c.nama);
        EXPECT_EQ(item.SpriteName, c.SpriteName);
        EXPECT_EQ(item.quantity, 1);
        EXPECT_EQ(item.itemType, c.kind);
        EXPECT_EQ(item.getPriceShopItem(), c.unitPrice) << c.nama;
    }
}

TEST(ItemMedal, AKindOutsideTheTableKeepsOnlyQuantityAndKindAndCostsEighty) {
    // One value below the table and two beyond it. The price falls back to 80 a piece, so two
    // pieces cost 2 × 80 = 160, while the unknown number itself is kept as the kind.
    for (int kind : {-1, 13, 99}) {
        ItemMedal item = ItemMedal::Create(static_cast<Kind>(kind), 2);
        EXPECT_EQ(item.nama, "");
        EXPECT_EQ(item.SpriteName, "");
        EXPECT_EQ(static_cast<int>(item.itemType), kind);
        EXPECT_EQ(item.getPriceShopItem(), 160);
    }
}

TEST(ItemMedal, StackPriceIsUnitPriceTimesQuantity) {
    struct Case {
        Kind kind;
        int quantity;
        int price;
    };
    // Price is unit price times quantity, for example 75 × 3 = 225. Zero and negative quantities
    // are not clamped, so two Milk below zero give -50.
    const Case cases[] = {
        {Kind::ToyClaw, 3, 225},
        {Kind::EquipGold, 1, 2550},
        {Kind::RefineStone, 10, 300},
        {Kind::Whistle, 0, 0},
        {Kind::Milk, -2, -50},
        // A hand-edited stack of absurd size saturates instead of overflowing.
        {Kind::EquipGold, INT_MAX, INT_MAX},
        {Kind::EquipGold, INT_MIN, INT_MIN},
    };
    for (const auto& c : cases) {
        const ItemMedal stack = ItemMedal::Create(c.kind, c.quantity);
        EXPECT_EQ(stack.quantity, c.quantity);
        EXPECT_EQ(stack.getPriceShopItem(), c.price) << stack.nama << " x " << c.quantity;
    }
}

TEST(ItemMedal, ToysSuitOneSetOnlyAndEverythingElseAnyMedal) {
    const Medal::enumMedalSet sets[] = {Medal::HomePet,  Medal::Herbivore,   Medal::Predator,
                                        Medal::Gigantic, Medal::Livestock,   Medal::Mythical,
                                        Medal::Harmony,  Medal::SpesialEvent};
    // Toys are tied to the one set named in their row; -1 stands for items without a restriction,
    // which includes the unknown kind 40.
    struct Case {
        Kind kind;
        int onlySet; // -1: any set
    };
    const Case cases[] = {
        {Kind::Whistle, -1},
        {Kind::PetFood, -1},
        {Kind::Milk, -1},
        {Kind::ToyBone, Medal::HomePet},
        {Kind::ToyLeaf, Medal::Herbivore},
        {Kind::ToyClaw, Medal::Predator},
        {Kind::ToyMeat, Medal::Livestock},
        {Kind::ToyCrab, Medal::Harmony},
        {Kind::ToyLight, Medal::Gigantic},
        {Kind::EquipGold, -1},
        {Kind::RefineStone, -1},
        {static_cast<Kind>(40), -1},
    };
    for (const auto& c : cases) {
        const ItemMedal item = ItemMedal::Create(c.kind, 1);
        for (Medal::enumMedalSet set : sets) {
            Medal medal;
            medal.medalSet = set;
            // The expectation is checked on all eight sets, so a toy must be refused by the other
            // seven as well as accepted by its own.
            EXPECT_EQ(item.canUseItem(medal), c.onlySet < 0 || c.onlySet == set)
                << "item " << static_cast<int>(c.kind) << " on set " << set;
        }
    }
}

TEST(ItemMedal, DescriptionIsTheNameKeyWithDescInTheActiveLanguage) {
    // The lookup key is the item name plus " Desc". Toy Crab has an entry and gets its text; Milk
    // has none here, so the key itself comes back.
    FakeWords words({{"Toy Crab Desc", "Raises a Harmony medal's copies bonus."}});
    EXPECT_EQ(ItemMedal::Create(Kind::ToyCrab, 4).getDescription(), "Raises a Harmony medal's copies bonus.");
    EXPECT_EQ(ItemMedal::Create(Kind::Milk, 1).getDescription(), "Milk Desc");
}

} // namespace
