#pragma once
// Runs the UI layout: canvases fitted to the screen, then children before parents so that size fitters
// and nested groups settle before the groups above them place their rows.
#include "platform/Geometry.h"

namespace platform {

class RectTransform;
class Runtime;
class SceneObject;

class LayoutRebuilder {
  public:
    // The layout phase of a frame: every active canvas, fitter and layout group of the scene.
    static void runLayoutPass(Runtime& runtime);
    // Lays out the object and everything below it now, instead of at the end of the frame.
    static void forceRebuildLayoutImmediate(RectTransform* rect);
    // What an element would like to measure: a layout group's need, a text's preferred size, else its size.
    static Vec2 preferredSize(const RectTransform& rect);
    // Re-places the children of an element whose size a parent group just changed.
    static void arrangeAgain(RectTransform& rect);

  private:
    static void rebuild(SceneObject* object);
};

} // namespace platform
