#pragma once
// Pointer input for the UI as the player sees it: the raycast takes the frontmost raycast target in draw
// order (canvas sorting included), skips what a canvas group lets through and what a scroll view's mask
// clips away; presses, releases and drags then go as in the simple dispatcher (drag threshold included).
#include <vector>

#include "platform/SimpleEventDispatcher.h"
#include "platform/ui/DrawList.h"

namespace platform {

class UiEventDispatcher : public SimpleEventDispatcher {
  public:
    SceneObject* raycast(Runtime& runtime, Vec2 screenPosition) override;

  private:
    std::vector<DrawItem> items_;
};

} // namespace platform
