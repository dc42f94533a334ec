#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A UI text in its RectTransform. Rich text understands <color=name|#RRGGBB>, <i>, <b>, <size=N>.
class Text : public Component {
  public:
    std::string text;
    int fontSize = 14;
    Color color = Color::black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;
    bool wrap = true; // wrap at the rectangle's width, else overflow
    bool italic = false;
    bool bold = false;
    bool raycastTarget = true;

    // Width of the text on one line per "\n"-separated line, through the runtime's text measure.
    float preferredWidth() const;
    // Height of the text wrapped at the current rectangle width (when wrapping).
    float preferredHeight() const;
};

// Text effects drawn by the window backend.
class Outline : public Component {
  public:
    Color effectColor{0, 0, 0, 0.5f};
    float effectDistance = 1;
};

class Shadow : public Component {
  public:
    Color effectColor{0, 0, 0, 0.5f};
    float effectDistance = 1;
};

} // namespace platform
