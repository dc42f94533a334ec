#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class Image;
class Text;
} // namespace platform

// The notice shown when a locked tab, button or row is pressed: a title and what unlocks it. Modal; a
// tap anywhere closes it from 0.5 s after it opened.
class PopupFeatureLocked : public platform::Component {
  public:
    platform::Ref<Engine> engine;
    platform::Ref<platform::Image> ImageBg;
    platform::Ref<platform::Text> TextTitle;
    platform::Ref<platform::Text> TextInfo;

  private:
    bool canClick = false;
    bool shown = false; // a show that comes before the start is not undone by it

  public:
    void onStart() override;
    void onUpdate() override;

    // The body is the text of `keyword`.
    void ShowPopup(const std::string& keyword);
    // The body is "LockedInfo" followed directly by the stage that unlocks the feature.
    void ShowPopup(int levelUnlocked);
    void HidePopup();
    void timerCanClick();
    bool getCanClick() const { return canClick; }

  private:
    void sharedShowPopup();
};
