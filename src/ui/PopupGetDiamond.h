#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

// The thanks notice after diamonds were granted: a title, "+" and the amount. It grants nothing itself;
// "ButtonThanks" closes it.
class PopupGetDiamond : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;
    platform::Ref<platform::Text> TextTitle;
    platform::Ref<platform::Text> TextDiamond;
    platform::Ref<platform::Text> TextThanks;
    platform::Ref<platform::Image> ImageDiamond;

  private:
    bool shown = false;

  public:
    void onStart() override;

    void ShowPopup(const std::string& whatText, int diamondPlus);
    void HidePopup();
    void ButtonClick(const std::string& what) override;
};
