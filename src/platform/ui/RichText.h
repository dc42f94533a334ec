#pragma once
// Rich-text markup of UI texts: colour, italic, bold and size tags with line breaks, parsed into styled runs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextColor {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const TextColor&) const = default;
};

// One piece of text drawn with one style. A run never holds a line break: breaks are separate runs with
// newline set, so layout sees them without scanning the text again.
struct TextRun {
    std::string text; // UTF-8, tags removed
    TextColor color;
    int size = 14;
    bool italic = false;
    bool bold = false;
    bool newline = false;
    bool operator==(const TextRun&) const = default;
};

class RichText {
  public:
    // Splits `source` into runs. With `rich` false the tags stay literal text. Tags that do not parse
    // (unknown names, bad values, closers without an opener) are shown as typed, as players would see
    // a typo rather than lose text; an opener left unclosed styles the rest of the text.
    static std::vector<TextRun> parse(std::string_view source, TextColor baseColor, int baseSize,
                                      bool rich = true, bool baseItalic = false, bool baseBold = false);

    // "#RRGGBB", "#RRGGBBAA" (any case) or one of the colour names; empty when it is none of them.
    static std::optional<TextColor> parseColor(std::string_view value);

    // The text without tags, as the player reads it.
    static std::string plainText(std::string_view source);
};

} // namespace platform
