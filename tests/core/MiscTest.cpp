/*
 * Checks the static helpers of Misc: clock readings, colours, text fitting and sprite lookup. The
 * helpers take no runtime argument, so a test that needs a clock, scene objects, resources or the
 * log first constructs a Runtime with quietAt and keeps it in scope until its last expectation.
 * Clock and colour arithmetic run from tables of input and expected result, while the other tests
 * build small scene objects and read the changed components back.
 */
#include "core/Misc.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

platform::DateTime at(int year, int month, int day, int hour, int minute, int second, int millisecond = 0) {
    platform::DateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    t.millisecond = millisecond;
    return t;
}

// Captures log lines instead of writing them to stderr, so that a test can read them back through
// Log::lines(). Without an argument clockStart stays empty, which suits tests that don't read the
// time.
platform::RuntimeOptions quietAt(std::optional<platform::DateTime> clock = std::nullopt) {
    platform::RuntimeOptions o;
    o.logToStderr = false;
    o.captureLog = true;
    o.clockStart = clock;
    return o;
}

} // namespace

TEST(MiscClock, SecondsAndMinutesFromTheEpochTruncateTowardZero) {
    struct Case {
        platform::DateTime now;
        int32_t seconds;
        int32_t minutes;
    };
    for (const auto& c : std::vector<Case>{
             {at(2017, 1, 1, 0, 0, 0), 0, 0},
             {at(2017, 1, 1, 0, 1, 30, 900), 90, 1}, // 90.9 s
             {at(2017, 1, 1, 0, 0, 59, 999), 59, 0},
             {at(2016, 12, 31, 23, 58, 29, 100), -90, -1}, // before the epoch: toward zero
             {at(2018, 1, 1, 0, 0, 0), 31536000, 525600},
             {at(2020, 3, 1, 12, 0, 0), 99835200, 1663920}, // across the leap day of 2020
             {at(2085, 1, 19, 3, 14, 7), 2147483647, 35791394},
             {at(2090, 6, 1, 0, 0, 0), INT32_MAX, 38612160}, // out of range: clamped
         }) {
        // A fresh runtime per row starts the clock at that row's moment, and no frame is run, so
        // the readings are of the start time itself. In the 2090 row the 38612160 minutes stand
        // for more seconds than int32_t holds, so they can't be derived from the clamped seconds,
        // which would give 35791394.
        platform::Runtime rt(quietAt(c.now));
        EXPECT_EQ(Misc::GetCurrentSeconds(), c.seconds) << c.now.toString();
        EXPECT_EQ(Misc::GetCurrentMinutes(), c.minutes) << c.now.toString();
    }
}

TEST(MiscClock, RunsWithPlayTime) {
    platform::Runtime rt(quietAt(at(2017, 1, 1, 0, 0, 0)));
    for (int i = 0; i < 10; ++i)
        rt.frame(0.25);
    // Ten frames of 0.25 s make 2.5 s, cut to 2. The 3600 s added next bring the total to 3602.5
    // s, or 60.04 minutes, cut to 60.
    EXPECT_EQ(Misc::GetCurrentSeconds(), 2);
    rt.clock().advance(3600);
    EXPECT_EQ(Misc::GetCurrentMinutes(), 60);
}

TEST(MiscColor, ComponentsOutOf255AndAlphaEitherWay) {
    struct Case {
        float r, g, b, alpha;
        platform::Color want;
    };
    for (const auto& c : std::vector<Case>{
             {255, 128, 0, 1, {1.0f, 128 / 255.0f, 0, 1}},
             {255, 128, 0, 255, {1.0f, 128 / 255.0f, 0, 1}},
             {0, 0, 0, 0.5f, {0, 0, 0, 0.5f}},
             {80, 80, 80, 0.65f, {80 / 255.0f, 80 / 255.0f, 80 / 255.0f, 0.65f}},
             {10, 20, 30, 0, {10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 0}},
             {10, 20, 30, 51, {10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 0.2f}},
         }) {
        // An alpha above 1 counts as a share of 255, so 51 gives 0.2, while 1 and below are kept
        // as they stand. Hence 1 means fully opaque, not 1/255.
        const platform::Color got = Misc::GetColor(c.r, c.g, c.b, c.alpha);
        EXPECT_FLOAT_EQ(got.r, c.want.r);
        EXPECT_FLOAT_EQ(got.g, c.want.g);
        EXPECT_FLOAT_EQ(got.b, c.want.b);
        EXPECT_FLOAT_EQ(got.a, c.want.a);
    }
}

TEST(MiscColor, TintsTheFirstGraphicInTheOrderImageTextSprite) {
    platform::Runtime rt(quietAt());
    const platform::Color red(1, 0, 0, 1);
    const platform::Color start(0.2f, 0.4f, 0.6f, 1);

    platform::SceneObject* both = platform::createObject("Both");
    auto* image = both->addComponent<platform::Image>();
    auto* text = both->addComponent<platform::Text>();
    image->color = start;
    text->color = start;
    // Only the alpha changes here; SetColor below replaces all four components.
    Misc::SetColorAlpha(both, 0.5f);
    EXPECT_EQ(image->color, platform::Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(text->color, start); // the image only
    Misc::SetColor(both, red);
    EXPECT_EQ(image->color, red);
    EXPECT_EQ(text->color, start);

    platform::SceneObject* textAndSprite = platform::createObject("TextAndSprite");
    auto* label = textAndSprite->addComponent<platform::Text>();
    auto* renderer = textAndSprite->addComponent<platform::SpriteRenderer>();
    renderer->color = start;
    Misc::SetColor(textAndSprite, red);
    EXPECT_EQ(label->color, red);
    EXPECT_EQ(renderer->color, start);

    platform::SceneObject* spriteOnly = platform::createObject("Sprite");
    auto* alone = spriteOnly->addComponent<platform::SpriteRenderer>();
    Misc::SetColorAlpha(spriteOnly, 0.25f);
    EXPECT_EQ(alone->color, platform::Color(1, 1, 1, 0.25f));

    platform::SceneObject* bare = platform::createObject("Bare");
    Misc::SetColor(bare, red); // nothing to tint, nothing happens
    Misc::SetColorAlpha(nullptr, 0.5f);
}

TEST(MiscText, FittersTakeThePreferredSizeOnOneAxis) {
    platform::Runtime rt(quietAt());
    platform::SceneObject* o = platform::createObject("TextContent");
    auto* rect = o->addComponent<platform::RectTransform>();
    auto* text = o->addComponent<platform::Text>();
    rect->size = {300, 40};
    text->fontSize = 20;
    text->text = "<color=blue>Gold</color> 1.23a";
    const float width = text->preferredWidth();
    ASSERT_GT(width, 0);
    Misc::TextContentWidthFitter(text);
    EXPECT_FLOAT_EQ(rect->size.x, width);
    EXPECT_FLOAT_EQ(rect->size.y, 40);

    // The preferred height depends on the wrapping width, so the rectangle must be narrowed before
    // measuring. The starting height of 10 is below the wrapped height, which the last check
    // confirms, so a fitter that did nothing would fail.
    rect->size = {50, 10};
    text->text = "a longer line that wraps at fifty units";
    const float height = text->preferredHeight();
    Misc::TextContentHeightFitter(text);
    EXPECT_FLOAT_EQ(rect->size.x, 50);
    EXPECT_FLOAT_EQ(rect->size.y, height);
    EXPECT_GT(height, 10);

    Misc::TextContentWidthFitter(nullptr);
}

TEST(MiscSprite, MissingPathLogsAndGivesNothing) {
    platform::Runtime rt(quietAt());
    auto sprite = std::make_unique<platform::Sprite>();
    sprite->width = 4;
    // The move hands the sprite over to the runtime's resources; the raw pointer that comes back
    // is what a successful lookup must return.
    platform::Sprite* stored = rt.resources().addSprite("UI/ui_gold", std::move(sprite));
    EXPECT_EQ(Misc::GetSprite("UI/ui_gold"), stored);
    EXPECT_TRUE(platform::Log::lines().empty());

    EXPECT_EQ(Misc::GetSprite("UI/no_such_picture"), nullptr);
    EXPECT_EQ(Misc::GetSprite("UI/no_such_picture"), nullptr); // asked again, not remembered
    const auto lines = platform::Log::lines();
    // Stops the test on a wrong count, because lines[0] would be out of range in an empty list.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, platform::LogLevel::Error);
    EXPECT_EQ(lines[0].text, "Misc.GetSprite NULL = 'UI/no_such_picture'");
}
