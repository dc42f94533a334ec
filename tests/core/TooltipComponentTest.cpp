#include "core/TooltipComponent.h"
#include <gtest/gtest.h>
#include <string>
#include "ScreenFixture.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

using platform::Vec2;
using platform::Vec3;

namespace {

// The tooltip as a scene would carry it: a background image with its text in the child "TextContent",
// under a holder of canvas scale (0.01 world units per pixel), beside another UI element.
class TooltipComponentTest : public ScreenFixture {
  protected:
    platform::SceneObject* holder = nullptr;
    platform::SceneObject* object = nullptr;
    TooltipComponent* tooltip = nullptr;
    platform::RectTransform* rect = nullptr;
    platform::Image* background = nullptr;
    platform::Text* text = nullptr;

    void build() {
        holder = runtime.createObject("Holder");
        holder->setLocalScale({0.01f, 0.01f, 1});
        object = runtime.createObject("Tooltip", holder);
        runtime.createObject("OtherPanel", holder);
        rect = object->addComponent<platform::RectTransform>();
        rect->size = {120, 60};
        background = object->addComponent<platform::Image>();
        platform::SceneObject* content = runtime.createObject("TextContent", object);
        content->addComponent<platform::RectTransform>();
        text = content->addComponent<platform::Text>();
        tooltip = object->addComponent<TooltipComponent>();
        frames(1);
    }

    bool hidden() const {
        return object->worldPosition() == Vec3(999, 999, 0) && background->color.a == 0 && text->color.a == 0;
    }
    bool shown() const {
        return object->worldPosition() != Vec3(999, 999, 0) && background->color.a == 1 && text->color.a == 1;
    }
};

TEST_F(TooltipComponentTest, StartsHiddenAsTheSharedTooltip) {
    build();
    EXPECT_EQ(TooltipComponent::sharedTooltipComponent.get(), tooltip);
    EXPECT_EQ(tooltip->TextContent.get(), text);
    EXPECT_TRUE(tooltip->followMousePosition);
    EXPECT_FALSE(tooltip->isActive);
    EXPECT_TRUE(hidden());
}

TEST_F(TooltipComponentTest, ShowsTheTextOnTopWithItsWidth) {
    build();
    struct Case {
        float width;
        float expected;
    };
    for (const Case c : {Case{0, 170}, Case{250, 250}, Case{90, 90}}) {
        SCOPED_TRACE(c.width);
        object->setAsFirstSibling();
        tooltip->ShowTextTooltip("Crit chance", true, c.width);
        EXPECT_EQ(text->text, "Crit chance");
        EXPECT_EQ(rect->size, Vec2(c.expected, 60));
        EXPECT_EQ(object->siblingIndex(), holder->childCount() - 1);
        EXPECT_TRUE(tooltip->isActive);
        frames(1); // the zero-length fade lands
        EXPECT_TRUE(shown());
    }
    // The short forms follow the pointer with the standard width.
    tooltip->ShowTextTooltip("a", false, 300);
    tooltip->ShowTextTooltip("b");
    EXPECT_TRUE(tooltip->followMousePosition);
    EXPECT_EQ(rect->size.x, 170);
    tooltip->ShowTextTooltip("c", false);
    EXPECT_FALSE(tooltip->followMousePosition);
    EXPECT_EQ(rect->size.x, 170);
}

TEST_F(TooltipComponentTest, ReachesAsHighAsJustUnderTheTopRightCorner) {
    build();
    tooltip->ShowTextTooltip("x");
    // The 540 x 960 screen spans 2.7 x 4.8 world units each way from the camera.
    EXPECT_NEAR(tooltip->maxsize.x, 3.7f, 1e-5f);
    EXPECT_NEAR(tooltip->maxsize.y, 4.7f, 1e-5f);
}

TEST_F(TooltipComponentTest, FollowsThePointerOpeningRightwardsNearTheLeftEdge) {
    // A landscape screen, so that the pointer can reach 4 world units left of the centre.
    screen(1920, 1080);
    build();
    const float k = 9.6f / 1080; // world units per pixel
    struct Case {
        Vec2 screenPoint;
        Vec2 pivot;
        float x, y;
    };
    const Case cases[] = {
        {{960, 540}, {1, 1}, -0.4f, 0},                      // centre: left of the pointer
        {{600, 540}, {1, 1}, (600 - 960) * k - 0.4f, 0},     // 3.6 world units is not yet the edge
        {{500, 540}, {0, 1}, (500 - 960) * k - 0.4f + 1, 0}, // past it: opens to the right
        {{0, 540}, {0, 1}, -960 * k - 0.4f + 1, 0},
        {{960, 1080}, {1, 1}, -0.4f, 2.3f}, // capped under the top, then by the band (230 pixels)
    };
    tooltip->ShowTextTooltip("x");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenPoint.x) + ", " + std::to_string(c.screenPoint.y));
        pointer(c.screenPoint.x, c.screenPoint.y);
        frames(1);
        EXPECT_EQ(rect->pivot, c.pivot);
        EXPECT_NEAR(object->worldPosition().x, c.x, 1e-4f);
        EXPECT_NEAR(object->worldPosition().y, c.y, 1e-4f);
        EXPECT_EQ(object->worldPosition().z, 0);
    }
}

TEST_F(TooltipComponentTest, StaysPutWhenNotFollowing) {
    build();
    object->setLocalPosition({10, 20, 0});
    rect->pivot = {0.5f, 0.5f};
    tooltip->ShowTextTooltip("x", false);
    EXPECT_EQ(rect->pivot, Vec2(1, 1));
    pointer(100, 100);
    frames(3);
    EXPECT_EQ(object->localPosition(), Vec3(10, 20, 0));
}

TEST_F(TooltipComponentTest, HidesTwoFramesAfterBeingLetGo) {
    build();
    pointer(270, 480);
    tooltip->ShowTextTooltip("x");
    frames(1);
    tooltip->HideTextTooltip();
    EXPECT_EQ(tooltip->countdownHide, 2);
    frames(1);
    EXPECT_TRUE(shown());
    frames(1);
    EXPECT_TRUE(hidden());
}

TEST_F(TooltipComponentTest, ShownAgainWithinTwoFramesStaysVisible) {
    build();
    pointer(270, 480);
    tooltip->ShowTextTooltip("first");
    frames(1);
    tooltip->HideTextTooltip();
    frames(1);
    tooltip->ShowTextTooltip("second");
    frames(5);
    EXPECT_TRUE(shown());
    EXPECT_EQ(tooltip->countdownHide, 0);
    EXPECT_EQ(text->text, "second");
}

TEST_F(TooltipComponentTest, KeepsItsHeightInsideTheScreenBand) {
    struct Case {
        int width, height;
        float y, expected;
    };
    // Band 200 (180 on screens 1.77 to 1.78 times as wide as tall) less the box height 60 and 5.
    const Case cases[] = {
        {540, 960, 1000, 270},   {540, 960, -1000, -135},   {540, 960, 50, 50},
        {1920, 1080, 1000, 230}, {1920, 1080, -1000, -115}, {1770, 1000, 1000, 230},
        {1780, 1000, 1000, 230}, {1781, 1000, 1000, 270},   {1769, 1000, -1000, -135},
    };
    screen(540, 960);
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " +
                     std::to_string(c.y));
        screen(c.width, c.height);
        object->setLocalPosition({7, c.y, 4});
        tooltip->DelayLimitPositionY();
        EXPECT_EQ(object->localPosition(), Vec3(7, c.expected, 0));
    }
}

TEST_F(TooltipComponentTest, FollowingIsLimitedAtOnceAndTheTimedLimitWaits) {
    build();
    tooltip->ShowTextTooltip("x");
    pointer(270, 960); // top of the screen: 4.7 world units, 470 pixels under the holder
    frames(1);
    EXPECT_NEAR(object->localPosition().y, 270, 1e-3f);

    tooltip->ShowTextTooltip("x", false);
    object->setLocalPosition({0, 900, 0});
    tooltip->LimitPositionY();
    frames(1, 0.01);
    EXPECT_EQ(object->localPosition().y, 900);
    frames(1, 0.015);
    EXPECT_EQ(object->localPosition().y, 270);
}

} // namespace
