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
    // A text too big for its rectangle is drawn smaller, down to minFontSize (0: half of fontSize), so
    // that it neither breaks a word nor runs over its neighbours; it never grows beyond fontSize.
    bool bestFit = true;
    int minFontSize = 0;

    // The size the text is drawn at: fontSize, or the largest smaller size that fits when best fit is on.
    int fittedFontSize() const;
    // Width of the text on one line per "\n"-separated line, through the runtime's text measure.
    float preferredWidth() const;
    // Height of the text wrapped at the current rectangle width (when wrapping).
    float preferredHeight() const;

  private:
    struct FitMemo {
        std::string text;
        int fontSize = -1, minFontSize = -1;
        float width = -1, height = -1, lineSpacing = 0;
        bool wrap = false, rich = false, italic = false, bold = false;
        int fitted = 0;
    };
    mutable FitMemo fit_;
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
