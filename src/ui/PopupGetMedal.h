#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class Image;
class ParticleSystem;
class SceneObject;
class Text;
} // namespace platform

// Opens the medal boxes the player has won: one box per tap anywhere, each medal shown with its
// name, or all boxes at once with a list of what came out.
class PopupGetMedal : public ClickableGenericButton {
  public:
    using Obj = platform::Ref<platform::SceneObject>;
    using Particle = platform::Ref<platform::ParticleSystem>;

    platform::Ref<Engine> engine;
    Obj BlackScreenPopup;
    Obj TextTitle; // carries a text
    Particle ParticleOpen, ParticleNew;
    platform::Ref<platform::Image> ImageMedal;
    Obj BgMedal;
    Obj TextMedal;
    Obj ButtonOpenAnother;
    Obj TextOpenAnother;
    Obj ButtonClose;
    Obj TextClose;
    Obj ButtonOpenAll;
    platform::Ref<platform::Text> TextOpenAll;
    platform::Ref<platform::Text> TextRewardOpenAll;
    Particle ParticleOpenAll;

  private:
    bool canClick = false; // the next release of the pointer anywhere opens a box
    bool shown = false;

  public:
    void onStart() override;
    void onUpdate() override;

    void ShowPopup();
    void HidePopup();
    // Opens one box and shows the medal in it; nothing when no box is left.
    void OpenMedal();
    void ButtonClick(const std::string& what) override;
    void enableClick();
    // After "open another": the empty medal is back and the next release opens the next box.
    void TimerHideButton();

    bool getCanClick() const { return canClick; }
};
