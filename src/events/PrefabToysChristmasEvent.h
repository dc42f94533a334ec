#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class Image;
}

// One toy cell of the workshop: in the collection it lights once its kind was found; in the reveal panel
// it fades in one drawn toy after its delay and counts it then.
class PrefabToysChristmasEvent : public platform::Component {
  public:
    platform::Ref<platform::Image> ImageToy;

  private:
    int thisIndexReward = 0;
    bool prevState = true;

  public:
    // The toy shows exactly when unlocked; it bounces when it just became so.
    void Ctr(bool isUnlocked);
    // Hidden at once, then revealed after `delay` seconds as toy kind `index`.
    void AnimateThisAsReward(int index, float delay);
    void delayAnimated();
    int revealedKind() const { return thisIndexReward; }
};
