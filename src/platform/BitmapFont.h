#pragma once
// A tiny built-in 5x7 pixel font: labels on placeholder art, and text when no font file can be opened.
#include <cstdint>
#include <string_view>

#include "platform/PixelImage.h"

namespace platform {

class BitmapFont {
  public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    static constexpr int kAdvance = 6; // glyph plus one column of space

    // The 7 rows of a glyph, bit 4 = leftmost column. Lower case reads as upper case; unknown
    // characters (also non-ASCII) draw as a small box so text never silently vanishes.
    static const uint8_t* glyph(char32_t c);

    // Width in pixels of `text` drawn at `scale` (ASCII bytes; UTF-8 sequences count once).
    static int textWidth(std::string_view text, int scale);
    // Draws `text` with its top-left at (x, y), each font pixel a scale x scale square, blended over;
    // the colour is packed as the picture's pixels are.
    static void draw(PixelImage& image, std::string_view text, int x, int y, int scale, uint32_t color);
};

} // namespace platform
