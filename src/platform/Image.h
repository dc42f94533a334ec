#pragma once
#include "platform/Color.h"
#include "platform/Component.h"

namespace platform {

class Sprite;

// A UI picture filling its RectTransform. fillAmount < 1 draws only that part (cooldowns, bars).
class Image : public Component {
  public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Sprite* sprite = nullptr;
    Color color = Color::white();
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool filled = false; // draw with fillAmount
    bool raycastTarget = true;
    bool preserveAspect = false;
};

} // namespace platform
