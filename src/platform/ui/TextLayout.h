#pragma once
// Lays rich-text runs out in lines: word wrap at a width, alignment in a box, line spacing, preferred size.
#include <string>
#include <vector>

#include "platform/ui/FontMetrics.h"
#include "platform/ui/RichText.h"

namespace platform {

struct TextLayoutOptions {
    float wrapWidth = 0;   // 0 or less: lines break only at "\n"
    float lineSpacing = 1; // factor on each line's height
    float alignX = 0;      // 0 left, 0.5 centre, 1 right, within boxWidth
    float alignY = 0;      // 0 top, 0.5 middle, 1 bottom, within boxHeight
    float boxWidth = 0;
    float boxHeight = 0;
};

// A piece of one run placed on a line; x and baseline are from the box's top-left corner, y grows down.
struct PlacedGlyphs {
    std::string text;
    TextColor color;
    int size = 14;
    bool italic = false;
    bool bold = false;
    float x = 0;
    float width = 0;
};

struct TextLine {
    std::vector<PlacedGlyphs> pieces;
    float x = 0; // left edge after alignment
    float top = 0;
    float baseline = 0;
    float width = 0;
    float height = 0; // with line spacing applied
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float width = 0;  // widest line
    float height = 0; // all lines
};

class TextLayout {
  public:
    static TextLayoutResult layout(const std::vector<TextRun>& runs, FontMetrics& metrics,
                                   const TextLayoutOptions& options);

    // The width the text needs on one line per "\n" (what a width fitter sets).
    static float preferredWidth(const std::vector<TextRun>& runs, FontMetrics& metrics);
    // The height the text needs when wrapped at `width` (0: no wrapping).
    static float preferredHeight(const std::vector<TextRun>& runs, FontMetrics& metrics, float width,
                                 float lineSpacing);
};

} // namespace platform
