#pragma once
// The root of a UI: its children are laid out in reference pixels, and the canvas maps them into the
// world in front of the main camera (so UI and sprites share one world space). Canvases sort among sprites
// by sorting layer and order; inside a canvas, hierarchy order is draw order.
#include <string>

#include "platform/Component.h"
#include "platform/Geometry.h"

namespace platform {

class Canvas : public Component {
  public:
    bool takesPartInLayout() const override { return true; }
    std::string sortingLayer = "UI";
    int sortingOrder = 0;
    // Follow the main camera and the screen (position, scale, size); off leaves the object where it is.
    bool followCamera = true;

    // Screen pixels per canvas unit (from the scaler, 1 without one).
    float scaleFactor() const { return scaleFactor_; }
    // Places the canvas for the current screen and camera; the layout pass calls it every frame.
    void fit();
    // The canvas that holds an object (the nearest above it, itself included), or nullptr.
    static Canvas* of(const SceneObject* object);

  private:
    float scaleFactor_ = 1;
};

// Scales a canvas from a reference resolution: match 0 fits the width, 1 the height, between them a blend.
class CanvasScaler : public Component {
  public:
    Vec2 referenceResolution{540, 960};
    float matchWidthOrHeight = 0;

    float scaleFactorFor(float screenWidth, float screenHeight) const;
};

} // namespace platform
