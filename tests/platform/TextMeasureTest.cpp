#include <gtest/gtest.h>

#include "platform/PlatformTestSupport.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "platform/TextMeasure.h"

using namespace platform;

TEST(TextMeasure, RichTextTagsTakeNoRoom) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (Case c : {Case{"<color=blue>5</color> gold", "5 gold"},
                   {"<color=#666666>x</color>", "x"},
                   {"<i>a</i><b>b</b><size=12>c</size>", "abc"},
                   {"a < b", "a < b"},
                   {"<color=red", "<color=red"},
                   {"<u>keep</u>", "<u>keep</u>"}})
        EXPECT_EQ(stripRichText(c.in), c.out) << c.in;
}

TEST(TextMeasure, HeadlessEstimateCountsCharactersLinesAndWraps) {
    FixedAdvanceTextMeasure m;
    TextStyle s;
    s.fontSize = 20;                                  // 10 wide per character, 23 high per line
    EXPECT_FLOAT_EQ(m.measure("Stärke", s, 0).x, 60); // one character per UTF-8 code point
    EXPECT_FLOAT_EQ(m.measure("ab\nabcd", s, 0).x, 40);
    EXPECT_FLOAT_EQ(m.measure("ab\nabcd", s, 0).y, 46);
    EXPECT_FLOAT_EQ(m.measure("aaa bbb ccc", s, 75).y, 46); // "aaa bbb" fits in 70, "ccc" wraps
    EXPECT_FLOAT_EQ(m.measure("", s, 0).y, 23);

    Runtime rt(quietOptions());
    SceneObject* o = createObject("TextGold");
    o->addComponent<RectTransform>()->size = {75, 30};
    auto* t = o->addComponent<Text>();
    t->fontSize = 20;
    t->text = "<color=white>aaa</color> bbb ccc";
    EXPECT_FLOAT_EQ(t->preferredWidth(), 110);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 46);
}

// A text too big for its box is set smaller until it fits, never breaking a word; one that fits keeps
// its size, and best fit off leaves it as it is.
TEST(TextMeasure, BestFitShrinksUntilTheTextAndEachWordFit) {
    Runtime runtime(quietOptions()); // the fixed-advance estimate: half the font size per character
    auto textIn = [](Vec2 box, const char* words, bool wrap) {
        SceneObject* o = createObject("Label");
        o->addComponent<RectTransform>()->size = box;
        auto* t = o->addComponent<Text>();
        t->fontSize = 20;
        t->wrap = wrap;
        t->text = words;
        return t;
    };
    EXPECT_EQ(textIn({200, 30}, "Level 30", false)->fittedFontSize(), 20);
    // 13 characters must fit 100 wide on one line: 15 px (7.5 each) is the largest that does.
    EXPECT_EQ(textIn({100, 200}, "Keberuntungan", true)->fittedFontSize(), 15);
    // 24 characters wrap into lines too tall for a 30 high box at 20 px; at 16 px they fit on one.
    EXPECT_EQ(textIn({200, 30}, "Schildkröten Medaille +2", true)->fittedFontSize(), 16);
    EXPECT_EQ(textIn({10, 10}, "Keberuntungan", true)->fittedFontSize(), 10)
        << "never below half the size unless asked";
    Text* off = textIn({100, 200}, "Keberuntungan", true);
    off->bestFit = false;
    EXPECT_EQ(off->fittedFontSize(), 20);
    Text* floor = textIn({10, 10}, "Keberuntungan", true);
    floor->minFontSize = 12;
    EXPECT_EQ(floor->fittedFontSize(), 12) << "a text that cannot fit stops at its smallest size";
}
