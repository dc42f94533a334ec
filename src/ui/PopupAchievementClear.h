#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class Achievement;
class Engine;
namespace platform {
class Image;
class Text;
} // namespace platform

// The toast that greets a cleared achievement: it slides in with the achievement's name and diamond
// reward and leaves by itself after 3.5 s. A second clear rewrites it and restarts the wait. It takes no
// taps and leaves the controller's popup flag alone. It never covers an open popup: it slides in at the
// first of its places clear of them all, and waits, unseen, while none is.
class PopupAchievementClear : public platform::Component {
  private:
    float diffY = 50.0f; // slide distance
    float wkt = 0.5f;    // slide and fade time, seconds
    bool shown = false;
    bool waiting = false;

  public:
    // The heights its holder (the toast's parent) may stand at in the holder's parent, in the order
    // they are tried; none: where the holder stands.
    std::vector<float> placesY;
    platform::Ref<Engine> engine;
    platform::Ref<platform::Image> ImageBg;
    platform::Ref<platform::Text> TextTitle;
    platform::Ref<platform::Text> TextNamaAchievement;
    platform::Ref<platform::Text> TextReward;
    platform::Ref<platform::Image> ImageAchievement;
    platform::Ref<platform::Image> ImageReward;

    void onStart() override;
    void onUpdate() override;

    void ShowPopup(const Achievement& what);
    void TimerGone();
    void HidePopup();

    bool isWaiting() const { return waiting; }

  private:
    template <class F> void eachPart(F&& f);
    // Moves the holder to the first place clear of every open popup; false when none is.
    bool findPlace();
    void slideIn();
};
