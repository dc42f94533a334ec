/*
 * Builds reward lines in two forms, a translated name with an amount or a ready-made text, and
 * chooses what a row displays.
 */
#include "ui/objectReward.h"

#include <utility>

#include "localization/LanguageManager.h"

objectReward::objectReward(int _quantity, std::string _itemImage, const std::string& _itemName)
    : quantity(_quantity), itemImage(std::move(_itemImage)),
      itemName(LanguageManager::GetStringUI(_itemName)) {}

objectReward objectReward::objectReward_DailyOffer(std::string itemImage, std::string text) {
    objectReward r;
    r.itemImage = std::move(itemImage);
    r.itemString = std::move(text);
    return r;
}

std::string objectReward::lineText() const {
    if (!itemString.empty()) return itemString;
    // A name of Gold and a quantity of 3 give "Gold x3"; a negative quantity is left out like 0.
    if (quantity > 0) return itemName + " x" + std::to_string(quantity);
    return itemName;
}
