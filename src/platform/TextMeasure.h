#pragma once
#include <string>
#include <string_view>

#include "platform/Geometry.h"

namespace platform {

struct TextStyle {
    int fontSize = 14;
    float lineSpacing = 1;
    bool richText = true;
    bool italic = false;
    bool bold = false;
};

// Measures text as it would be drawn. The window backend plugs in the real font; the default is an estimate.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    // Size of the text; with wrapWidth > 0, lines are wrapped at that width.
    virtual Vec2 measure(std::string_view text, const TextStyle& style, float wrapWidth) = 0;
};

// Headless estimate: every character is half the font size wide, lines 1.15 font sizes high; rich-text tags
// take no room.
class FixedAdvanceTextMeasure : public TextMeasure {
  public:
    Vec2 measure(std::string_view text, const TextStyle& style, float wrapWidth) override;
};

// The text without rich-text tags (<color=...>, </color>, <i>, <b>, <size=N> and their ends).
std::string stripRichText(std::string_view text);

} // namespace platform
