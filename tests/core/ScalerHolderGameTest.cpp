/*
 * Checks how ScalerHolderGame fits a holder object and its canvases to the height-to-width ratio
 * of the screen. Each test builds one holder with a canvas, sets a screen size on the headless
 * backend and steps frames by hand. The first frame fits unasked; later ones do so only after
 * UpdateScreen is set. Results are read from the holder's scale and position, the scaler's match
 * value and the captured log.
 */
#include "core/ScalerHolderGame.h"
#include <gtest/gtest.h>
#include <string>
#include "ScreenFixture.h"
#include "platform/ui/Canvas.h"

using platform::Vec3;

namespace {

class ScalerHolderGameTest : public ScreenFixture {
  protected:
    platform::SceneObject* holder = nullptr;
    ScalerHolderGame* fit = nullptr;
    platform::CanvasScaler* scaler = nullptr;

    // Each test calls this itself, before its first frame. The x and y of 5 and the match value
    // 0.5 differ from every expected fit, so a value left untouched shows up; only the depth of 3
    // has to survive.
    void build() {
        holder = runtime.createObject("HolderGame");
        holder->setLocalPosition({5, 5, 3});
        fit = holder->addComponent<ScalerHolderGame>();
        platform::SceneObject* canvasObject = runtime.createObject("Canvas");
        auto* canvas = canvasObject->addComponent<platform::Canvas>();
        scaler = canvasObject->addComponent<platform::CanvasScaler>();
        scaler->matchWidthOrHeight = 0.5f;
        fit->CanvasUpdate.push_back(canvas);
    }
};

// One screen size with the fit expected for it. The scale applies to x and y alike, and match is 1
// for height and 0 for width.
struct Band {
    int width, height;
    float scale, x, y;
    float match;
    const char* line; // the band's own log line, or nullptr
};

// Every bound belongs to its band; the gaps between the named bands scale by r / 1.6 in place.
const Band kBands[] = {
    {1080, 1920, 1920.0f / 1080.0f / 1.6f, 0, -0.4f, 0, nullptr},
    {1080, 2160, 1.1f, 0, -0.38f, 0, "16:8 ratio screens"},
    {1080, 2400, 1.1f, 0.2f, -0.4f, 0, "16:7 ratio screens"},
    {1536, 2048, 1, 0, 0, 1, nullptr},
    {1000, 1500, 1, 0, 0, 1, nullptr}, // 1.5: still matches the height
    {1000, 1501, 1, 0, 0, 0, nullptr}, // just above: matches the width
    {1000, 1599, 1, 0, 0, 0, nullptr}, // below 1.6: never enlarged
    {1000, 1600, 1, 0, 0, 0, nullptr}, // 1.6 itself: r / 1.6 = 1
    {1000, 1769, 1.105625f, 0, 0, 0, nullptr},
    {1000, 1770, 1.10625f, 0, -0.4f, 0, nullptr},
    {1000, 1780, 1.1125f, 0, -0.4f, 0, nullptr},
    {1000, 1781, 1.113125f, 0, 0, 0, nullptr},
    {1000, 1989, 1.243125f, 0, 0, 0, nullptr},
    {1000, 1990, 1.1f, 0, -0.38f, 0, "16:8 ratio screens"},
    {1000, 2200, 1.1f, 0, -0.38f, 0, "16:8 ratio screens"},
    {1000, 2201, 1.1f, 0.2f, -0.4f, 0, "16:7 ratio screens"},
};

TEST_F(ScalerHolderGameTest, EachScreenRatioGetsItsBandsScaleAndPlace) {
    build();
    bool first = true;
    for (const Band& b : kBands) {
        SCOPED_TRACE(std::to_string(b.width) + " x " + std::to_string(b.height));
        // Without this a ratio message from an earlier row would count for the current one.
        runtime.log().clearCaptured();
        screen(b.width, b.height);
        scaler->matchWidthOrHeight = 0.5f;
        if (!first) fit->UpdateScreen = true;
        first = false;
        frames(1);
        EXPECT_NEAR(holder->localScale().x, b.scale, 1e-5f);
        EXPECT_NEAR(holder->localScale().y, b.scale, 1e-5f);
        EXPECT_EQ(holder->localScale().z, 1.0f);
        EXPECT_NEAR(holder->worldPosition().x, b.x, 1e-6f);
        EXPECT_NEAR(holder->worldPosition().y, b.y, 1e-6f);
        EXPECT_EQ(holder->worldPosition().z, 3.0f); // depth kept
        EXPECT_EQ(scaler->matchWidthOrHeight, b.match);
        const bool taller = logged("16:8 ratio screens"), tallest = logged("16:7 ratio screens");
        // The null check comes first because a std::string must not be built from a null pointer.
        // Testing both messages in every row also catches one band's line appearing in another.
        EXPECT_EQ(taller, b.line && std::string(b.line) == "16:8 ratio screens");
        EXPECT_EQ(tallest, b.line && std::string(b.line) == "16:7 ratio screens");
        EXPECT_FALSE(fit->UpdateScreen);
    }
}

TEST_F(ScalerHolderGameTest, LogsTheRatioAndFitsAgainOnlyWhenAsked) {
    screen(1080, 1920);
    build();
    frames(1);
    EXPECT_TRUE(logged("Player Ratio = 1.777778"));

    // A new screen is not noticed on its own...
    runtime.log().clearCaptured();
    screen(1536, 2048);
    frames(3);
    EXPECT_FALSE(logged("Player Ratio = 1.333333"));
    // The fit for 1080 x 1920 is still in place: 1920 / 1080 / 1.6 = 1.1111, which is 1 / 0.9.
    EXPECT_NEAR(holder->localScale().x, 1.0f / 0.9f, 1e-5f);

    // ...but is fitted in the frame that asks, once.
    fit->UpdateScreen = true;
    frames(1);
    EXPECT_TRUE(logged("Player Ratio = 1.333333"));
    EXPECT_EQ(holder->localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(holder->worldPosition(), Vec3(0, 0, 3));
    EXPECT_EQ(scaler->matchWidthOrHeight, 1.0f);
    runtime.log().clearCaptured();
    frames(2);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(ScalerHolderGameTest, AScreenWithoutAreaKeepsTheLastFit) {
    screen(1080, 2160);
    build();
    frames(1);
    // A width of 0 gives no usable ratio, so the request must leave the earlier fit alone: ratio
    // 2, scale 1.1, y -0.38.
    screen(0, 0);
    fit->UpdateScreen = true;
    frames(1);
    EXPECT_NEAR(holder->localScale().x, 1.1f, 1e-6f);
    EXPECT_NEAR(holder->worldPosition().y, -0.38f, 1e-6f);
}

TEST_F(ScalerHolderGameTest, MissingCanvasesAreSkipped) {
    screen(1536, 2048);
    build();
    platform::SceneObject* gone = runtime.createObject("Gone");
    // The canvas about to be destroyed goes in front of the live one and the null entry behind it,
    // so the update has to get past a dead entry before it can move the scaler from 0.5 to 1.
    fit->CanvasUpdate.insert(fit->CanvasUpdate.begin(), gone->addComponent<platform::Canvas>());
    fit->CanvasUpdate.push_back(nullptr);
    gone->destroy();
    frames(1);
    EXPECT_EQ(scaler->matchWidthOrHeight, 1.0f);
}

} // namespace
