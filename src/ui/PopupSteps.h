#pragma once
#include "platform/Geometry.h"

class Engine;
namespace platform {
class SceneObject;
}

// The steps that popups share when they open and that they undo when they close. Each popup takes its
// own set of them; the tap-to-close delay and the texts stay with the popup itself.
class PopupSteps {
  public:
    enum Step : unsigned {
        None = 0,
        ModalFlag = 1u << 0,   // sets and clears the controller's one `TherePopup` flag
        BlackScreen = 1u << 1, // dims the screen behind the popup
        ScaleIn = 1u << 2,     // settles from 110 % to 100 % in 0.1 s
        Banner = 1u << 3,      // the banner ad beside the popup
        TakesTaps = 1u << 4, // catches every tap while open, so the tap that closes it presses nothing below
    };

    // Flag, placement at `position` of its parent, active and in front (BringToFront), black screen,
    // scale-in, banner: in that order. A modal popup, one that takes taps, and any popup opened while such a
    // popup is open catch every tap beside them: whatever the one flag says, nothing beneath an open modal
    // popup is pressed, however many are stacked and in whatever order they close.
    static void Show(platform::SceneObject* popup, Engine* engine, unsigned steps,
                     platform::SceneObject* blackScreen = nullptr, platform::Vec3 position = {0, 0, 0});
    // Undoes what Show set: the flag cleared, popup and black screen inactive, banner hidden.
    static void Hide(platform::SceneObject* popup, Engine* engine, unsigned steps,
                     platform::SceneObject* blackScreen = nullptr);

    // Shows or hides the popup's tap catcher: an invisible screen-wide target under its content.
    static void CatchTaps(platform::SceneObject* popup, bool on);
    // Whether some popup other than `except` is open with its tap catcher.
    static bool CatcherOpen(const platform::SceneObject* except = nullptr);

    // Draws the popup over the HUD, the battle's effects and every popup opened before it.
    static void BringToFront(platform::SceneObject* popup);
    static constexpr int kFrontmostOrder = 1 << 30;

    // The closing keys polled every frame: Escape went down, or the primary pointer button was
    // released anywhere.
    static bool EscapePressed();
    static bool PointerReleased();
};
