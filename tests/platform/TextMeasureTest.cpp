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
