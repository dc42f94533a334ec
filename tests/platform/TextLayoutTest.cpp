#include <gtest/gtest.h>

#include "platform/ui/TextLayout.h"

using namespace platform;

namespace {

// Every code point is half the size wide, lines are the size high, baselines at 0.8 of it: easy sums.
class MonoMetrics : public FontMetrics {
  public:
    // At size 10 a plain character takes 5, an italic one 6 and a bold one 7, so a lost style
    // shows up in the width.
    float advance(char32_t, int size, bool italic, bool bold) override {
        return size * 0.5f + (italic ? 1.0f : 0.0f) + (bold ? 2.0f : 0.0f);
    }
    float lineHeight(int size) override { return static_cast<float>(size); }
    float ascent(int size) override { return size * 0.8f; }
};

std::vector<TextRun> runs(const char* s, int size = 10) {
    return RichText::parse(s, TextColor{}, size);
}

// Joins the pieces of each line, so a change of style inside a line does not show: "yy" and "z"
// come out as "yyz". An empty line stays in the list as an empty string.
std::vector<std::string> lineTexts(const TextLayoutResult& r) {
    std::vector<std::string> out;
    for (const auto& l : r.lines) {
        std::string s;
        for (const auto& p : l.pieces)
            s += p.text;
        out.push_back(s);
    }
    return out;
}

} // namespace

TEST(TextLayout, PreferredWidthIsTheWidestLine) {
    MonoMetrics m;
    struct Case {
        const char* text;
        float width;
    } cases[] = {
        {"abcd", 20},
        {"ab\nabcdef\nabc", 30},
        {"äöü", 15},                  // three code points, not six bytes
        {"<size=20>ab</size>cd", 30}, // size tag changes advances
        {"<i>ab</i>", 12},
        {"<b>ab</b>", 14},
        {"trailing   ", 40}, // trailing spaces take no room
        {"", 0},
    };
    // The size case adds up as 2 x 10 for "ab" and 2 x 5 for "cd", which makes 30.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(TextLayout::preferredWidth(runs(c.text), m), c.width) << c.text;
}

TEST(TextLayout, WrapsAtWordsAndBreaksLongWords) {
    MonoMetrics m;
    // A line may fill the width exactly but not pass it. Spaces at a break belong to neither line,
    // as "a  b" shows, and a word wider than the box is cut into as many characters as fit. A tag
    // is no place to break: "yyz" is 15 wide and moves down whole, although its color ends before
    // the "z".
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"aa bb cc", 100, {"aa bb cc"}},
        {"aa bb cc", 25, {"aa bb", "cc"}}, // "aa bb" is exactly 25
        {"aa bb cc", 24, {"aa", "bb", "cc"}},
        {"aaaaaaa", 15, {"aaa", "aaa", "a"}},
        {"aa\n\nbb", 100, {"aa", "", "bb"}},
        {"a  b", 5, {"a", "b"}},
        {"x <color=red>yy</color>z", 15, {"x", "yyz"}},
    };
    for (const auto& c : cases) {
        TextLayoutOptions o;
        o.wrapWidth = c.width;
        EXPECT_EQ(lineTexts(TextLayout::layout(runs(c.text), m, o)), c.lines) << c.text << " at " << c.width;
    }
}

TEST(TextLayout, PreferredHeightCountsWrappedLinesAndSpacing) {
    MonoMetrics m;
    // The spacing factor scales the step to each further line and leaves the first at full height.
    struct Case {
        const char* text;
        float width;
        float spacing;
        float height;
    } cases[] = {
        {"one", 0, 1, 10},
        {"one\ntwo", 0, 1, 20},
        {"one\ntwo\nsix", 0, 0.8f, 26}, // 10 + 8 + 8
        {"aa bb cc", 24, 1, 30},
        {"aa bb cc", 0, 1, 10},             // no width: no wrapping
        {"a\n<size=20>b</size>", 0, 1, 30}, // a line is as tall as its biggest run
        {"", 0, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(TextLayout::preferredHeight(runs(c.text), m, c.width, c.spacing), c.height) << c.text;
}

TEST(TextLayout, AlignsLinesInTheBox) {
    MonoMetrics m;
    // The lines are 20 and 30 wide and 20 high together, in a box of 100 by 80. Centred, that
    // gives (100 - 20) / 2 = 40, (100 - 30) / 2 = 35 and (80 - 20) / 2 = 30.
    struct Case {
        float alignX, alignY;
        float firstX, secondX, firstTop;
    } cases[] = {
        {0, 0, 0, 0, 0},
        {0.5f, 0.5f, 40, 35, 30},
        {1, 1, 80, 70, 60},
    };
    for (const auto& c : cases) {
        TextLayoutOptions o;
        o.boxWidth = 100;
        o.boxHeight = 80;
        o.alignX = c.alignX;
        o.alignY = c.alignY;
        auto r = TextLayout::layout(runs("abcd\nabcdef"), m, o);
        ASSERT_EQ(r.lines.size(), 2u);
        EXPECT_FLOAT_EQ(r.lines[0].x, c.firstX);
        EXPECT_FLOAT_EQ(r.lines[1].x, c.secondX);
        EXPECT_FLOAT_EQ(r.lines[0].top, c.firstTop);
        // The baseline lies one ascent below the top: 0.8 x 10 = 8.
        EXPECT_FLOAT_EQ(r.lines[0].baseline, c.firstTop + 8);
    }
}

TEST(TextLayout, PiecesKeepTheirStyleAndPosition) {
    MonoMetrics m;
    // The tag splits the line into "ab", "cd" and "e". Positions count from the start of the line,
    // so they are 0, 10 and 20.
    auto r = TextLayout::layout(runs("ab<color=red>cd</color>e"), m, {});
    ASSERT_EQ(r.lines.size(), 1u);
    const auto& p = r.lines[0].pieces;
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[1].text, "cd");
    EXPECT_FLOAT_EQ(p[1].x, 10);
    EXPECT_FLOAT_EQ(p[1].width, 10);
    EXPECT_FLOAT_EQ(p[1].color.g, 0);
    EXPECT_FLOAT_EQ(p[2].x, 20);
}

TEST(TextLayout, BrokenUtf8StillLaysOut) {
    MonoMetrics m;
    std::string bad = "a\xC3"; // cut in the middle of "ä"
    // The literal is split before "b" because b is a hex digit and would otherwise be read as part
    // of the escape.
    bad += "\xFF"
           "b";
    // Each damaged byte takes the room of one character: a, two broken bytes and b make 4 x 5 =
    // 20.
    EXPECT_FLOAT_EQ(TextLayout::preferredWidth(runs(bad.c_str()), m), 20);
}
