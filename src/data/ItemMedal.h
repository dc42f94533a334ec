#pragma once
#include <cstdint>
#include <string>

#include "data/Medal.h"
#include "data/NoneMarks.h"

// A stack of one item kind: the medal items, and the item shop's offers.
class ItemMedal {
  public:
    // Kinds 0 to 8 are used on medals; 9 to 12 are item-shop offers that turn into other things.
    enum class enumItemMedalType : int32_t {
        Whistle,
        PetFood,
        Milk,
        ToyBone,
        ToyLeaf,
        ToyClaw,
        ToyMeat,
        ToyCrab,
        ToyLight,
        EquipGold,
        EquipPurple,
        EquipBlue,
        RefineStone,
    };

    std::string nama;
    std::string SpriteName;
    int32_t quantity = 0;
    enumItemMedalType itemType = enumItemMedalType::Whistle;
    NoneMarks noneMarks; // where the cloud copy held none (see NoneMarks)

    // An empty stack.
    ItemMedal() = default;
    // Fills this stack from the table with one item; outside it only quantity and kind are set.
    void ctr(enumItemMedalType what);
    // A new stack of `quantity` items of that kind.
    static ItemMedal Create(enumItemMedalType what, int quantity);

    std::string getDescription() const;
    // Toys are for the medals of one set; every other item suits any medal.
    bool canUseItem(const Medal& whatMedal) const;
    // Diamond price of the whole stack.
    int getPriceShopItem() const;
};
