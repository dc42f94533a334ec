/*
 * Breaks styled runs into positioned lines. layout decodes the text into cells, one per code point
 * with its advance, and gathers them until a break run or the end of the text finishes a
 * paragraph. The paragraph is then cut into lines, which LineBuilder stacks downwards from 0 while
 * tracking the overall size. Alignment comes last, because it needs the final width and height.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

namespace platform {

// Needs i < s.size() and always advances i, so callers' loops end. A malformed sequence uses up
// one byte and yields U+FFFD, after which decoding resumes at the next byte.
char32_t decodeUtf8(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    size_t extra;
    char32_t cp;
    if ((c & 0xe0) == 0xc0) {
        extra = 1;
        cp = c & 0x1f;
    } else if ((c & 0xf0) == 0xe0) {
        extra = 2;
        cp = c & 0x0f;
    } else if ((c & 0xf8) == 0xf0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return U'\uFFFD';
    }
    // The last continuation byte sits at i + extra and must exist before the loop reads it.
    if (i + extra >= s.size()) {
        ++i;
        return U'\uFFFD';
    }
    for (size_t k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xc0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3, then (3 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (cc & 0x3f);
    }
    i += extra + 1;
    return cp;
}

namespace {

// One decoded code point; byteStart and byteLen locate its bytes in the text of runs[run].
struct Cell {
    size_t run;
    size_t byteStart;
    size_t byteLen;
    char32_t cp;
    float advance;
};

bool isSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == U'\u00a0' || cp == U'\u3000';
}

struct LineBuilder {
    const std::vector<TextRun>& runs;
    FontMetrics& metrics;
    TextLayoutResult& out;
    float spacing;
    float nextTop = 0;
    bool first = true;

    // Appends cells [from, to) as one line, starting a new piece wherever the run changes. Lines
    // must be emitted from top to bottom, as each sets nextTop for the one after it.
    void emit(const std::vector<Cell>& cells, size_t from, size_t to, int emptySize) {
        while (to > from && isSpace(cells[to - 1].cp))
            --to; // trailing spaces take no room
        TextLine line;
        float x = 0, height = 0, ascent = 0;
        for (size_t i = from; i < to; ++i) {
            const Cell& c = cells[i];
            const TextRun& run = runs[c.run];
            if (i == from || cells[i - 1].run != c.run)
                line.pieces.push_back(PlacedGlyphs{"", run.color, run.size, run.italic, run.bold, x, 0});
            PlacedGlyphs& p = line.pieces.back();
            p.text.append(run.text, c.byteStart, c.byteLen);
            p.width += c.advance;
            x += c.advance;
            height = std::max(height, metrics.lineHeight(run.size));
            ascent = std::max(ascent, metrics.ascent(run.size));
        }
        // A blank line, or one of nothing but spaces, still takes the height of emptySize.
        if (from >= to) {
            height = metrics.lineHeight(emptySize);
            ascent = metrics.ascent(emptySize);
        }
        line.width = x;
        line.height = height;
        line.top = first ? 0 : nextTop;
        line.baseline = line.top + ascent;
        nextTop = line.top + height * spacing;
        first = false;
        out.width = std::max(out.width, line.width);
        out.height = line.top + height;
        out.lines.push_back(std::move(line));
    }
};

} // namespace

TextLayoutResult TextLayout::layout(const std::vector<TextRun>& runs, FontMetrics& metrics,
                                    const TextLayoutOptions& options) {
    TextLayoutResult out;
    LineBuilder builder{runs, metrics, out, options.lineSpacing > 0 ? options.lineSpacing : 1};
    const float wrap = options.wrapWidth;
    const float slack = 0.01f; // a line that fits exactly must not wrap on rounding

    if (runs.empty()) return out; // an empty text takes no room
    std::vector<Cell> cells;
    int lastSize = runs.empty() ? 14 : runs.front().size;
    auto finishParagraph = [&](int emptySize) {
        size_t lineStart = 0;
        float x = 0;
        size_t lastSpace = SIZE_MAX;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (isSpace(cells[i].cp)) lastSpace = i;
            x += cells[i].advance;
            // Spaces may hang over the edge, as emit trims them. Requiring i > lineStart puts at
            // least one cell on a line, so a glyph wider than the box cannot stall the loop.
            if (wrap > 0 && x > wrap + slack && i > lineStart && !isSpace(cells[i].cp)) {
                size_t next;
                // With advances of 10 and a wrap width of 40, "aa bb" overflows at the last b:
                // "aa" is emitted and the next line starts at index 3.
                if (lastSpace != SIZE_MAX && lastSpace >= lineStart) {
                    builder.emit(cells, lineStart, lastSpace, emptySize);
                    next = lastSpace + 1;
                } else {
                    builder.emit(cells, lineStart, i, emptySize); // one word wider than the box
                    next = i;
                }
                while (next < i && isSpace(cells[next].cp))
                    ++next;
                lineStart = next;
                lastSpace = SIZE_MAX;
                // The cells carried over, up to and including the current one, already count
                // towards the new line's width.
                x = 0;
                for (size_t k = lineStart; k <= i; ++k)
                    x += cells[k].advance;
            }
        }
        builder.emit(cells, lineStart, cells.size(), emptySize);
        cells.clear();
    };

    for (size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        lastSize = run.size;
        if (run.newline) {
            finishParagraph(run.size);
            continue;
        }
        for (size_t i = 0; i < run.text.size();) {
            size_t start = i;
            char32_t cp = decodeUtf8(run.text, i);
            float adv = cp == U'\t' ? metrics.advance(U' ', run.size, run.italic, run.bold) * 4
                                    : metrics.advance(cp, run.size, run.italic, run.bold);
            cells.push_back(Cell{r, start, i - start, cp, adv});
        }
    }
    // Runs even when no cells are left, so text ending in a break gets a final blank line.
    finishParagraph(lastSize);

    // Without a box the widest line stands in for it, so shorter lines still align against that
    // one.
    float boxW = options.boxWidth > 0 ? options.boxWidth : out.width;
    // Text taller than its box gives a negative offset: 50 in a box of 30 at alignY 0.5 starts at
    // -10.
    float offsetY = (options.boxHeight > 0 ? options.boxHeight - out.height : 0) * options.alignY;
    for (auto& line : out.lines) {
        line.x = (boxW - line.width) * options.alignX;
        line.top += offsetY;
        line.baseline += offsetY;
    }
    return out;
}

float TextLayout::preferredWidth(const std::vector<TextRun>& runs, FontMetrics& metrics) {
    return layout(runs, metrics, TextLayoutOptions{}).width;
}

// Uses the full layout, so the height reflects the same wrapping rules as the placed lines.
float TextLayout::preferredHeight(const std::vector<TextRun>& runs, FontMetrics& metrics, float width,
                                  float lineSpacing) {
    TextLayoutOptions o;
    o.wrapWidth = width;
    o.lineSpacing = lineSpacing;
    return layout(runs, metrics, o).height;
}

} // namespace platform
