#pragma once
#include <string>

// One line of a reward list: an icon with a name and an amount, or a ready-made text shown instead.
class objectReward {
  public:
    int quantity = 0;       // shown after the name; 0 shows no amount
    std::string itemImage;  // sprite path of the icon
    std::string itemName;   // already in the active language
    std::string itemString; // when not empty, shown instead of name and amount

    objectReward() = default;
    // The name is looked up by key in the active language now.
    objectReward(int _quantity, std::string _itemImage, const std::string& _itemName);

    static objectReward objectReward_DailyOffer(std::string itemImage, std::string text);

    // What the row shows: the ready-made text, else the name followed by " x" and the amount.
    std::string lineText() const;
};
