#pragma once
// Sizes its object's rectangle to what its content prefers: a layout group's children or a text.
#include "platform/Component.h"

namespace platform {

class ContentSizeFitter : public Component {
  public:
    bool takesPartInLayout() const override { return true; }
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Resizes the rectangle now (the layout phase calls it every frame).
    void fit();
};

} // namespace platform
