/*
 * Checks tweens end to end: a test starts them through ExtensionMethod, steps the runtime by hand,
 * then reads the object's transform or colour, the callback count and the manager's list. Expected
 * values come from linear interpolation, start + (target - start) * elapsed / duration. A tween
 * reaches its target in one frame and calls back and leaves the list in a later one, so tests step
 * a few frames beyond the nominal duration. The last two tests cover the rectangle overlap and
 * shuffle helpers and build their own runtime instead of using the fixture.
 */
#include <cmath>
#include <functional>
#include <numeric>
#include "ToolkitFixture.h"
#include "core/ExtensionMethod.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace {
class TweenTest : public ToolkitFixture {};

// True only if no coordinate is NaN or infinite, so a division by zero on a single axis is enough
// to fail the check.
bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

TEST_F(TweenTest, NewTweenOfSameKindReplacesAndStartsFromReachedValue) {
    SceneObject* o = object("Button");
    ExtensionMethod::ScaleTo(o, 0.5f, 1.0f);
    frames(3);
    // Three frames of 0.1 cover 0.3 of the way from 1 to 0.5, which gives 1 - 0.5 * 0.3 = 0.85.
    const float reached = o->localScale().x;
    EXPECT_NEAR(reached, 0.85f, 1e-5f);

    ExtensionMethod::ScaleTo(o, 2.0f, 1.0f);
    EXPECT_EQ(tweens->countTweens(o), 1u);
    frames(1);
    // The second tween starts from 0.85, not from 1: its first frame gives 0.85 + 1.15 * 0.1 =
    // 0.965.
    EXPECT_NEAR(o->localScale().x, reached + (2.0f - reached) * 0.1f, 1e-5f);
    float lowest = o->localScale().x;
    // The minimum is tracked over the whole run because a surviving first tween would pull the
    // scale towards 0.5 only for some frames, which the final value would not reveal.
    for (int i = 0; i < 15; ++i) {
        frames(1);
        lowest = std::min(lowest, o->localScale().x);
    }
    EXPECT_GT(lowest, reached); // the first tween never ran again
    EXPECT_EQ(o->localScale(), Vec3(2.0f, 2.0f, 1.0f));
}

TEST_F(TweenTest, ScaleAndScaleReboundRunSideBySideAndTheOlderDecides) {
    SceneObject* o = object("Popup");
    ExtensionMethod::ScaleTo(o, 3.0f, 1.0f);
    ExtensionMethod::ScaleRebound(o, 0.5f, 1.0f);
    EXPECT_EQ(tweens->countTweens(o), 2u);
    frames(1);
    // Both tweens write the scale in the same frame and the last write stays. ScaleTo gives 1 + 2
    // * 0.1 = 1.2, while the rebound towards 0.5 would have left a value below 1.
    EXPECT_NEAR(o->localScale().x, 1.2f, 1e-5f);
}

TEST_F(TweenTest, ScaleReboundGoesOutThenBackToOneAndCallsBackOnce) {
    SceneObject* o = object("Coin");
    // Starting at 2 makes both legs run downwards, 2 to 1.5 and then 1.5 to 1, so the loop can
    // demand that the scale never rises. It also shows that the return leg ends at 1 and not at
    // the starting scale.
    o->setLocalScale({2.0f, 2.0f, 2.0f});
    int calls = 0;
    float scaleAtCallback = 0.0f;
    ExtensionMethod::ScaleRebound(o, 1.5f, 0.3f, [&] {
        ++calls;
        scaleAtCallback = o->localScale().x;
    });

    float previous = 2.0f;
    bool sawTurn = false;
    for (int i = 0; i < 20; ++i) {
        frames(1, 0.05);
        const float now = o->localScale().x;
        EXPECT_LE(now, previous + 1e-6f) << "frame " << i;
        // The exact comparison works because a leg lands on its target itself and not merely close
        // to it.
        if (now == 1.5f) sawTurn = true;
        if (now > 1.0f) {
            EXPECT_EQ(calls, 0) << "called back before the return leg ended";
        }
        previous = now;
    }
    EXPECT_TRUE(sawTurn);
    EXPECT_EQ(calls, 1);
    // The final scale has to be written before the callback runs, so that a callback reading the
    // object sees the finished state.
    EXPECT_EQ(scaleAtCallback, 1.0f);
    EXPECT_EQ(o->localScale(), Vec3(1.0f, 1.0f, 2.0f)); // back to 1, z kept from the start
    EXPECT_EQ(tweens->countTweens(o), 0u);
}

TEST_F(TweenTest, MoveReboundReturnsToItsStart) {
    SceneObject* o = object("Panel");
    o->setLocalPosition({1.0f, 2.0f, 3.0f});
    int calls = 0;
    ExtensionMethod::MoveRebound(o, {11.0f, 2.0f}, 0.2f, [&] { ++calls; });
    // The 0.2-second outward leg is over after three frames, yet the panel still stands at the far
    // point and nothing has called back. The callback belongs to the end of the return leg.
    frames(3);
    EXPECT_NEAR(o->localPosition().x, 11.0f, 1e-5f);
    EXPECT_EQ(calls, 0);
    frames(6);
    EXPECT_EQ(o->localPosition(), Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, DelayedMoveKeepsItsStartFromCreation) {
    SceneObject* o = object("Banner");
    int calls = 0;
    ExtensionMethod::MoveTo(o, {10.0f, 0.0f}, 0.5f, 1.0f, [&] { ++calls; });
    frames(5);
    EXPECT_EQ(o->localPosition(), Vec3(0.0f, 0.0f, 0.0f));
    // Moving the object during the delay tells the two possible starts apart. From (0, 0) a first
    // step of 0.1 seconds gives x = 2 and y = 0; from (5, 5) x would go above 5 and y would stay
    // above 0.
    o->setLocalPosition({5.0f, 5.0f, 0.0f});

    int waited = 5;
    // Steps until the tween first writes the position. The limit of 30 frames ends the loop if it
    // never does, and the checks below then fail instead of the test hanging.
    while (o->localPosition() == Vec3(5.0f, 5.0f, 0.0f) && waited < 30) {
        frames(1);
        ++waited;
    }
    EXPECT_GE(waited, 10);                 // nothing moved during the one-second delay
    EXPECT_EQ(o->localPosition().y, 0.0f); // jumped back to the start taken at the call
    EXPECT_LT(o->localPosition().x, 5.0f);
    frames(10);
    EXPECT_EQ(o->localPosition(), Vec3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(calls, 1);
}

// FADE works on the first of sprite renderer, image, text; FadeIn/FadeOut pre-set the first of
// image, text, sprite renderer.
TEST_F(TweenTest, FadeInAndOutPresetOneGraphicAndFadeAnother) {
    // The values double as indexes into colors, so their order must match the size and use of that
    // array.
    enum Graphic { Sprite, ImageG, TextG };
    struct Case {
        std::vector<Graphic> graphics;
        bool fadeIn;
        Graphic preset;
        Graphic faded;
    };
    const Case cases[] = {
        {{ImageG, Sprite}, true, ImageG, Sprite}, {{TextG, Sprite}, false, TextG, Sprite},
        {{ImageG, TextG}, true, ImageG, ImageG},  {{TextG}, false, TextG, TextG},
        {{Sprite}, true, Sprite, Sprite},
    };
    for (const Case& c : cases) {
        SceneObject* o = object("Graphic");
        platform::Color* colors[3] = {nullptr, nullptr, nullptr};
        for (Graphic g : c.graphics) {
            if (g == Sprite) colors[g] = &o->addComponent<platform::SpriteRenderer>()->color;
            if (g == ImageG) colors[g] = &o->addComponent<platform::Image>()->color;
            if (g == TextG) colors[g] = &o->addComponent<platform::Text>()->color;
            // Values that are neither 0 nor 1 for alpha, and an unusual red, make it visible
            // whether the preset and the fade really wrote alpha and left the rest of the colour
            // alone.
            colors[g]->r = 0.3f;
            colors[g]->a = 0.5f;
        }
        const float presetTo = c.fadeIn ? 0.0f : 1.0f;
        const float target = c.fadeIn ? 1.0f : 0.0f;
        if (c.fadeIn)
            ExtensionMethod::FadeIn(o, 0.3f);
        else
            ExtensionMethod::FadeOut(o, 0.3f);
        // When one graphic is both preset and faded, its alpha moves on to the target, so the
        // preset value can only be checked where the two differ.
        if (c.preset != c.faded) {
            EXPECT_EQ(colors[c.preset]->a, presetTo);
        }
        frames(6);
        EXPECT_EQ(colors[c.faded]->a, target);
        if (c.preset != c.faded) {
            EXPECT_EQ(colors[c.preset]->a, presetTo) << "the pre-set graphic is not faded";
        }
        EXPECT_EQ(colors[c.faded]->r, 0.3f) << "colour kept";
    }
}

// Each kind of tween runs for 0.31 seconds in steps of 0.07, which never add up to the duration:
// four steps give 0.28 and the fifth 0.35. The comparisons are exact, so progress must be capped
// at the end and the target must not suffer rounding.
TEST_F(TweenTest, FinishedTweenLandsExactlyOnItsTarget) {
    struct Case {
        const char* name;
        std::function<void(SceneObject*)> start;
        std::function<bool(SceneObject*)> atTarget;
    };
    const Case cases[] = {
        {"MOVE",
         [](SceneObject* o) {
             ExtensionMethod::MoveTo(o, {3.3f, -7.1f}, 0.31f);
         },
         [](SceneObject* o) { return o->localPosition() == Vec3(3.3f, -7.1f, 0.0f); }},
        {"MOVEWORLD",
         [](SceneObject* o) {
             ExtensionMethod::MoveToWorldPosition(o, {-1.7f, 2.9f}, 0.31f);
         },
         [](SceneObject* o) { return o->worldPosition() == Vec3(-1.7f, 2.9f, 0.0f); }},
        {"SCALE",
         [](SceneObject* o) {
             ExtensionMethod::ScaleTo(o, Vec2{0.7f, 1.3f}, 0.31f);
         },
         [](SceneObject* o) { return o->localScale() == Vec3(0.7f, 1.3f, 1.0f); }},
        {"ROTATE", [](SceneObject* o) { ExtensionMethod::RotateTo(o, 47.3f, 0.31f); },
         [](SceneObject* o) { return o->localRotationZ() == 47.3f; }},
        {"FADE",
         [](SceneObject* o) {
             o->addComponent<platform::Image>();
             ExtensionMethod::FadeTo(o, 0.37f, 0.31f);
         },
         [](SceneObject* o) { return o->getComponent<platform::Image>()->color.a == 0.37f; }},
    };
    for (const Case& c : cases) {
        SceneObject* o = object(c.name);
        // A z of 4 at the start shows that both moves finish at z 0, whereas a scale keeps its z.
        o->setLocalPosition({0.5f, 0.5f, 4.0f});
        c.start(o);
        // Eight frames make 0.56 seconds, enough to pass the end and also have the entry removed
        // from the list.
        frames(8, 0.07);
        EXPECT_TRUE(c.atTarget(o)) << c.name;
        EXPECT_EQ(tweens->countTweens(o), 0u) << c.name;
    }
}

TEST_F(TweenTest, RotateStartsFromWorldAngleAndWritesLocalAngle) {
    SceneObject* parent = object("Parent");
    parent->setLocalRotationZ(30.0f);
    SceneObject* child = runtime.createObject("Child", parent);
    ExtensionMethod::RotateTo(child, 90.0f, 1.0f);
    frames(1);
    // The child's world angle is 30 at the start, so a tenth of the way to 90 is 30 + 60 * 0.1 =
    // 36. Starting from its local angle of 0 would give 9.
    EXPECT_NEAR(child->localRotationZ(), 36.0f, 1e-4f);
}

TEST_F(TweenTest, ZeroDurationReachesTheEndAtOnceWithoutDividingByZero) {
    SceneObject* o = object("Flash");
    o->addComponent<platform::Image>();
    int calls = 0;
    ExtensionMethod::MoveTo(o, {3.0f, 4.0f}, 0.0f, [&] { ++calls; });
    ExtensionMethod::ScaleTo(o, 2.0f, 0.0f);
    ExtensionMethod::FadeTo(o, 0.25f, 0.0f);
    runtime.frame(0.0); // a frame of no time: t would be 0 / 0
    // The end values are already in place after this single frame, although no time has passed.
    // The callback is counted only after the further frames below.
    EXPECT_EQ(o->localPosition(), Vec3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(o->localScale(), Vec3(2.0f, 2.0f, 1.0f));
    EXPECT_EQ(o->getComponent<platform::Image>()->color.a, 0.25f);
    frames(2);
    EXPECT_TRUE(finite(o->localPosition()));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tweens->countTweens(o), 0u);
}

TEST_F(TweenTest, DestroyedTargetLeavesTheListWithoutCallingBack) {
    SceneObject* gone = object("Gone");
    SceneObject* kept = object("Kept");
    int goneCalls = 0, keptCalls = 0;
    ExtensionMethod::MoveTo(gone, {1.0f, 1.0f}, 0.3f, [&] { ++goneCalls; });
    ExtensionMethod::MoveTo(kept, {1.0f, 1.0f}, 0.3f, [&] { ++keptCalls; });
    frames(1);
    gone->destroy();
    frames(1);
    // One frame after the destruction the entry is gone, long before its 0.3 seconds are up, and
    // the other object's tween is untouched.
    EXPECT_EQ(tweens->ArrayListTween.size(), 1u);
    frames(10);
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_TRUE(tweens->ArrayListTween.empty());
}

TEST_F(TweenTest, InactiveTargetKeepsTweening) {
    SceneObject* o = object("Hidden");
    o->setActive(false);
    int calls = 0;
    ExtensionMethod::MoveTo(o, {8.0f, 0.0f}, 0.5f, [&] { ++calls; });
    frames(8);
    EXPECT_EQ(o->localPosition(), Vec3(8.0f, 0.0f, 0.0f));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, RemoveAllTweenDropsEveryKindWithoutCallbacks) {
    SceneObject* o = object("Row");
    o->addComponent<platform::Image>();
    int calls = 0;
    ExtensionMethod::MoveTo(o, {1.0f, 0.0f}, 0.2f, [&] { ++calls; });
    ExtensionMethod::ScaleTo(o, 2.0f, 0.2f, [&] { ++calls; });
    ExtensionMethod::FadeTo(o, 0.0f, 0.2f, [&] { ++calls; });
    // Clearing before any frame has run means that the position must still be the original one; a
    // clear that jumped to the targets would show here.
    ExtensionMethod::ClearAllTween(o);
    EXPECT_EQ(tweens->countTweens(o), 0u);
    frames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(o->localPosition(), Vec3(0.0f, 0.0f, 0.0f));
}

TEST_F(TweenTest, CallbacksMayCreateAndRemoveTweensDuringTheWalk) {
    SceneObject* older = object("Older");     // created first: walked last
    SceneObject* victim = object("Victim");   // its tween is removed by a callback
    SceneObject* chained = object("Chained"); // gets a new tween from a callback
    SceneObject* trigger = object("Trigger");
    ExtensionMethod::MoveTo(older, {10.0f, 0.0f}, 1.0f);
    ExtensionMethod::MoveTo(victim, {10.0f, 0.0f}, 1.0f);
    int chainCalls = 0;
    // With no duration this tween is finished by the second frame, while the others are still
    // under way. As the newest entry it is walked first, so its callback changes the list before
    // the victim and the older object get their turn.
    ExtensionMethod::MoveTo(trigger, {1.0f, 0.0f}, 0.0f, [&] {
        ExtensionMethod::ClearAllTween(victim);
        ExtensionMethod::MoveTo(chained, {5.0f, 0.0f}, 0.5f, [&] { ++chainCalls; });
        // A new tween of the same kind on the finishing object itself is kept.
        ExtensionMethod::MoveTo(trigger, {2.0f, 0.0f}, 0.2f);
    });
    frames(1); // trigger reaches its end
    const float victimBefore = victim->localPosition().x;
    frames(1); // trigger finishes: its callback runs inside the walk
    EXPECT_EQ(victim->localPosition().x, victimBefore) << "removed during the walk, not applied";
    EXPECT_EQ(chained->localPosition().x, 0.0f) << "a tween created in a callback first runs next frame";
    // Two frames of 0.1 out of one second put the older object at 10 * 0.2 = 2. A skipped entry
    // would leave it at 1, one visited twice would carry it further.
    EXPECT_NEAR(older->localPosition().x, 2.0f, 1e-5f) << "the walk went on past the removed entry";
    frames(1);
    EXPECT_GT(chained->localPosition().x, 0.0f);
    frames(10);
    EXPECT_EQ(chained->localPosition().x, 5.0f);
    EXPECT_EQ(trigger->localPosition().x, 2.0f);
    EXPECT_EQ(older->localPosition().x, 10.0f);
    EXPECT_EQ(victim->localPosition().x, victimBefore);
    EXPECT_EQ(chainCalls, 1);
    EXPECT_TRUE(tweens->ArrayListTween.empty());
}

TEST_F(TweenTest, CallbackThatDestroysAnotherTargetStopsItsTween) {
    SceneObject* other = object("Other");
    SceneObject* self = object("Self");
    int otherCalls = 0;
    ExtensionMethod::MoveTo(other, {4.0f, 0.0f}, 0.5f, [&] { ++otherCalls; });
    // This object has no graphic to fade, yet its tween must still run out and call back:
    // otherwise the other object would survive and its own callback would be counted within the
    // ten frames.
    ExtensionMethod::FadeTo(self, 0.0f, 0.1f, [&] { other->destroy(); });
    frames(10);
    EXPECT_EQ(otherCalls, 0);
    EXPECT_TRUE(tweens->ArrayListTween.empty());
}

TEST(RectOverlapsTest, PositiveAreaOnly) {
    platform::RuntimeOptions o;
    o.logToStderr = false;
    platform::Runtime runtime(o);
    struct Case {
        Vec3 p1;
        Vec2 s1;
        Vec3 p2;
        Vec2 s2;
        bool overlaps;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 10}, {5, 5, 0}, {10, 10}, true},   // corners overlap
        {{0, 0, 0}, {10, 10}, {10, 0, 0}, {10, 10}, false}, // edges only touch
        {{0, 0, 0}, {10, 10}, {0, 10, 0}, {10, 10}, false}, // edges only touch, vertically
        {{0, 0, 0}, {10, 10}, {30, 0, 0}, {10, 10}, false}, // apart
        {{0, 0, 0}, {20, 20}, {1, 1, 0}, {2, 2}, true},     // one inside the other
        {{0, 0, 0}, {10, 10}, {9.9f, 9.9f, 0}, {10, 10}, true},
        {{0, 0, 0}, {0, 10}, {0, 0, 0}, {10, 10}, false}, // no area
    };
    for (const Case& c : cases) {
        auto* a = runtime.createObject("A")->addComponent<platform::RectTransform>();
        auto* b = runtime.createObject("B")->addComponent<platform::RectTransform>();
        a->gameObject()->setLocalPosition(c.p1);
        a->size = c.s1;
        b->gameObject()->setLocalPosition(c.p2);
        b->size = c.s2;
        EXPECT_EQ(ExtensionMethod::rectOverlaps(*a, *b), c.overlaps) << c.p2.x << "," << c.p2.y;
        // The answer must not depend on the order of the arguments, which matters most where one
        // rectangle lies inside the other.
        EXPECT_EQ(ExtensionMethod::rectOverlaps(*b, *a), c.overlaps);
    }
}

TEST(ShuffleTest, SmallListsAndFairSwap) {
    platform::RuntimeOptions o;
    o.seed = 99;
    o.logToStderr = false;
    platform::Runtime runtime(o);

    std::vector<int> empty;
    ExtensionMethod::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    ExtensionMethod::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});

    int swapped = 0;
    const int trials = 4000;
    for (int i = 0; i < trials; ++i) {
        std::vector<int> two{1, 2};
        ExtensionMethod::Shuffle(two);
        if (two[0] == 2) ++swapped;
    }
    // A fair shuffle swaps about 2000 of the 4000 pairs, and the bounds are 1800 and 2200. The
    // usual spread is about 32, so a fair one stays well inside, while one that always or never
    // swaps fails.
    EXPECT_GT(swapped, trials * 0.45);
    EXPECT_LT(swapped, trials * 0.55);

    std::vector<int> many(50);
    std::iota(many.begin(), many.end(), 0);
    ExtensionMethod::Shuffle(many);
    // Sorting a copy must give back 0 to 49, which proves that no element was lost or doubled; it
    // says nothing about the order.
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(sorted[i], i);
}
