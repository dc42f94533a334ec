/*
 * Pins down how RichText splits tagged source into styled runs, how it reads colour values and
 * what text is left when tags are dropped. The parsing cases go through describe, which flattens
 * runs into a short string, so a case is just a source and its expected notation. Unknown tags,
 * bad values and stray closing tags are expected to stay in the text as written.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"

using platform::RichText;
using platform::TextColor;
using platform::TextRun;

namespace {

const TextColor kWhite{1, 1, 1, 1};

// Scales byte channels to 0..1, so 102 becomes 0.4. Alpha is opaque unless given.
TextColor rgb(int r, int g, int b, int a = 255) {
    return TextColor{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Joins the runs with bars and appends a mark for each style that differs from the base, in the
// fixed order italic, bold, size, colour. An italic x at size 30 gives x/i/30. Colour is only
// marked as not white, so red and blue both read /c.
std::string describe(const std::vector<TextRun>& runs) {
    std::string s;
    for (const auto& r : runs) {
        if (!s.empty()) s += "|";
        if (r.newline) {
            s += "\\n";
            continue;
        }
        s += r.text;
        if (r.italic) s += "/i";
        if (r.bold) s += "/b";
        // 20 is the base size that the cases pass to parse, so only a changed size leaves a mark.
        if (r.size != 20) s += "/" + std::to_string(r.size);
        if (!(r.color == kWhite)) s += "/c";
    }
    return s;
}

} // namespace

TEST(RichText, SplitsIntoStyledRuns) {
    struct Case {
        const char* source;
        const char* runs;
    } cases[] = {
        {"plain", "plain"},
        {"a<color=blue>b</color>c", "a|b/c|c"},
        {"<i>slanted</i> upright", "slanted/i| upright"},
        {"<size=12>small</size>big", "small/12|big"},
        {"<size=30><i>x</i></size>", "x/i/30"},
        {"one\ntwo", "one|\\n|two"},
        {"a\r\nb", "a|\\n|b"},
        {"<color=white>same</color> style", "same style"}, // merges with the unstyled rest
        {"nested <color=red>r<color=blue>b</color>r</color>", "nested |r/c|b/c|r/c"},
        {"unclosed <i>rest", "unclosed |rest/i"},
        {"stray </i>closer", "stray </i>closer"},
        {"<b>bold</b> <i><b>both</b></i>", "bold/b| |both/i/b"},
        {"unknown <u>tag</u>", "unknown <u>tag</u>"},
        {"bad <color=nocolor>x</color>", "bad <color=nocolor>x</color>"},
        {"bad <size=abc>x", "bad <size=abc>x"},
        {"bad <size=0>x", "bad <size=0>x"},
        {"a < b > c", "a < b > c"},
        {"open <", "open <"},
        {"Stärke für Größe", "Stärke für Größe"},
        {"<color=#FFCC00>Gold</color>", "Gold/c"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describe(RichText::parse(c.source, kWhite, 20)), c.runs) << c.source;
    }
}

TEST(RichText, PlainModeKeepsTagsAsText) {
    auto runs = RichText::parse("<i>x</i>", kWhite, 20, false);
    // Stops here on a wrong count, since runs[0] below needs an element.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<i>x</i>");
    EXPECT_FALSE(runs[0].italic);
}

TEST(RichText, ParsesColours) {
    struct Case {
        const char* value;
        std::optional<TextColor> color;
    } cases[] = {
        {"#FF0000", rgb(255, 0, 0)},
        {"#ffcc00", rgb(255, 204, 0)},
        {"#66666680", rgb(102, 102, 102, 128)},
        {"#aBcDeF", rgb(171, 205, 239)},
        {"blue", rgb(0, 0, 255)},
        {"White", rgb(255, 255, 255)},
        {"\"red\"", rgb(255, 0, 0)},
        {"#FFF", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#FF00001", std::nullopt},
        {"", std::nullopt},
        {"bluish", std::nullopt},
    };
    for (const auto& c : cases) {
        auto got = RichText::parseColor(c.value);
        // Must be an ASSERT: if only one side had a value, the comparisons below would read an
        // empty optional. When both are empty the case is done.
        ASSERT_EQ(got.has_value(), c.color.has_value()) << c.value;
        if (got) {
            EXPECT_FLOAT_EQ(got->r, c.color->r) << c.value;
            EXPECT_FLOAT_EQ(got->g, c.color->g) << c.value;
            EXPECT_FLOAT_EQ(got->b, c.color->b) << c.value;
            EXPECT_FLOAT_EQ(got->a, c.color->a) << c.value;
        }
    }
}

TEST(RichText, TagColourKeepsTheTextsAlpha) {
    auto runs = RichText::parse("<color=#FF000080>x</color>", TextColor{1, 1, 1, 0.5f}, 20);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FLOAT_EQ(runs[0].color.r, 1.0f);
    // The tag's alpha multiplies the base alpha instead of replacing it: 0x80 is 128, so 0.5 * 128
    // / 255 gives about 0.251.
    EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f * 128 / 255.0f);
}

TEST(RichText, PlainTextDropsTags) {
    EXPECT_EQ(RichText::plainText("<color=#666666>Lv.</color> <size=12>5</size>\n<i>ok</i>"), "Lv. 5\nok");
}
