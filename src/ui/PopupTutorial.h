#pragma once
#include <string>

#include "managers/ClickableGenericButton.h"
#include "platform/Ref.h"

class Engine;
namespace platform {
class ParticleSystem;
class SceneObject;
class Text;
} // namespace platform

// The speech bubble that walks a new player through the game, one named step at a time: choosing the
// first medal, firing a skill, levelling a medal, a lost boss, reordering, rebirth, guardians, equipment
// and side jobs. A step ends on a tap or on a press of the very button it points at, which sets the
// record's flag so that it never returns.
class PopupTutorial : public ClickableGenericButton {
  public:
    platform::Ref<Engine> engine;
    platform::Ref<platform::SceneObject> BlackScreenPopup; // the first two steps dim the screen
    platform::Ref<platform::Text> TextTutorial;
    platform::Ref<platform::ParticleSystem> ThisParticle; // the highlight over the step's target
    platform::Ref<platform::SceneObject> ButtonLeft;
    platform::Ref<platform::Text> TextLeft;
    platform::Ref<platform::SceneObject> ButtonRight;
    platform::Ref<platform::Text> TextRight;

  private:
    bool thereTutorial = false;
    bool canClick = false;
    std::string activeTutorial;
    // The step waits, unseen, while a popup that takes taps is drawn over it; it shows once they close.
    bool waiting = false;
    bool highlightShown = false; // what the highlight shows when the waiting step appears

  public:
    void onStart() override;
    void onUpdate() override;

    // Opens the step `whatTutorial`, replacing the one showing.
    void ShowPopup(const std::string& whatTutorial);
    void HidePopup();
    void timerCanClick();
    // The finishing commands: the choice buttons and the buttons the steps point at.
    void ButtonClick(const std::string& what) override;

    const std::string& getActiveTutorial() const { return activeTutorial; }
    bool getThereTutorial() const { return thereTutorial; }
    bool getCanClick() const { return canClick; }
    // A step is open but waits for the popups over it to close.
    bool isWaiting() const { return waiting; }

  private:
    void tapStep();
    // An open popup that takes taps drawn over the bubble (any open one when `anyOrder`), or none.
    const platform::SceneObject* popupOver(bool anyOrder) const;
    void hold();
    // Seen and tappable again; what the highlight shows is the caller's.
    void unhold();
    void appear();
    // Stands the bubble beside the showing step's button and puts the highlight on it.
    void placeBesideTarget();
};
