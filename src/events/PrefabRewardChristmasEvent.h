#pragma once
#include <string>
#include <vector>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"
#include "ui/objectReward.h"

class GenericButtonBehaviour;
namespace platform {
class Image;
class Text;
} // namespace platform

// One reward tier of the workshop (1 to 12): tier t needs 3 t distinct toys and pays once.
class PrefabRewardChristmasEvent : public ClickableGenericButton {
  public:
    platform::Ref<platform::Image> ImageItem;
    platform::Ref<platform::Text> TextInfo;
    platform::Ref<platform::Image> ButtonClaim;
    platform::Ref<GenericButtonBehaviour> ButtonClaimButt;
    platform::Ref<platform::Text> TextClaim;
    int thisIndex = 0;

    // Label and the claim button's state from the collection.
    void Ctr();
    void ButtonClick(const std::string& what) override;

    // The row's label before its toy requirement, "" outside tiers 1 to 12.
    static std::string Label(int tier);
    // The sprite shown on a tier's row.
    static std::string Picture(int tier);

  private:
    void claim();
    // Pays the tier and returns its reward-list lines.
    std::vector<objectReward> grant();
};
