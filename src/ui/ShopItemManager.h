#pragma once
#include <span>
#include <string>
#include <vector>

#include "managers/ClickableGenericButton.h"
#include "data/ItemMedal.h"
#include "platform/Ref.h"

class Engine;
class PrefabShopItem;
namespace platform {
class SceneObject;
class Text;
} // namespace platform

// The item shop: three offers of distinct kinds drawn at random, open from the second rebirth on and
// renewed every 300 minutes of the game clock, with a blinking countdown to the next renewal. The offer
// and its time stamp live in the record.
class ShopItemManager : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;
    std::vector<platform::Ref<PrefabShopItem>> ArrayPrefabShopItem; // the three slots
    platform::Ref<platform::SceneObject> ButtonTabShopItem;
    platform::Ref<platform::Text> TextCooldown;
    // Says why the panel is empty once every offer has been bought.
    platform::Ref<platform::Text> TextSoldOut;

  private:
    int cntloop = 0;

  public:
    // The draw weights of equipment gold, purple, blue, a medal item and refine stones.
    static constexpr float kWeights[] = {0.005f, 0.02f, 0.05f, 0.5f, 0.07f};

    void onStart() override;

    // Tints the tab button by whether the shop is open yet.
    void Ctr();
    bool canOpenShopitem() const;
    void ButtonClick(const std::string& what) override;
    void updateTimer();
    void RefreshNewItems();
    static ItemMedal getRandomShopItem();
    static float Choose(std::span<const float> probs);
    void RefreshTabShopItem();
    void HideTabShopItem();
    // The sold-out line, shown while no slot holds an offer; after every change to the slots.
    void ShowSoldOut();

  private:
    void clampStampToNow();
};
