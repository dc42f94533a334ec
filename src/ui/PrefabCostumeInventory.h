#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Costume;
class Engine;
namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

// One row of the costume list: picture, name and description, and the change button, or the "ACTIVE"
// mark on the costume worn.
class PrefabCostumeInventory : public ClickableGenericButton {
  private:
    Engine* engine = nullptr;
    platform::Ref<platform::Image> thisImage;
    int thisCostume = -1; // the entry of the record's costume list shown

  public:
    platform::Ref<platform::Image> ImageItem;
    platform::Ref<platform::Text> TextChange, TextNama, TextDesc;
    platform::Ref<platform::SceneObject> ButtonChange;
    platform::Ref<platform::Text> TextActive;

    // Binds the row to entry `index` of the costume list (-1: hidden, keeping its binding).
    void ctr(Engine* owner, int index);
    // Any command wears the row's costume.
    void ButtonClick(const std::string& what) override;

    int getThisCostume() const { return thisCostume; }
};
