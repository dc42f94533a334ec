#pragma once
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"

namespace platform {

// One immediate-mode label drawn over everything this frame. rect is in screen pixels, origin upper-left.
struct GuiLabel {
    Rect rect;
    std::string text;
    int fontSize = 14;
    Color color = Color::white();
};

// Immediate-mode drawing, only valid inside onGui.
class Gui {
  public:
    static void label(Rect rect, std::string text, int fontSize, Color color = Color::white());
};

} // namespace platform
