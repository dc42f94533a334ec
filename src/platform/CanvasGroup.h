#pragma once
#include "platform/Component.h"

namespace platform {

// Multiplies the alpha of every UI element at and below its object; may keep them from taking pointer input.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

} // namespace platform
