/*
 * Checks how scene objects combine their own position, rotation and scale with those of their
 * parents, and how lookups walk the same tree. Each test builds a small hierarchy under a Runtime
 * constructed first, changes it, and reads the result back from another object or in another
 * space. The camera test uses the same world coordinates to convert to and from screen pixels.
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/PlatformTestSupport.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

using namespace platform;

namespace {
// Compares axis by axis, so a failure names the axis that is off; the reported line is the one in
// here, not the caller's.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST(Transforms, WorldPositionFollowsTheParentChain) {
    Runtime rt(quietOptions());
    // A canvas scaled to world units, a rotated holder, a child inside it.
    SceneObject* canvas = createObject("Canvas");
    canvas->setLocalPosition({1, 2, 0});
    canvas->setLocalScale({0.01f, 0.01f, 1});
    SceneObject* holder = createObject("Holder", canvas);
    holder->setLocalPosition({100, 0, 0});
    holder->setLocalRotationZ(90);
    SceneObject* item = createObject("Item", holder);
    item->setLocalPosition({50, 0, 0});

    // The canvas scale shrinks offsets a hundredfold: 1 + 100 * 0.01 = 2 for the holder. Its 90
    // degree turn sends the item's 50 along y, so 2 + 50 * 0.01 = 2.5.
    expectNear(holder->worldPosition(), {2, 2, 0});
    expectNear(item->worldPosition(), {2, 2.5f, 0});
    EXPECT_NEAR(item->worldRotationZ(), 90, 1e-4f);
    expectNear(item->worldScale(), {0.01f, 0.01f, 1});

    item->setWorldPosition({0, 0, 0});
    expectNear(item->worldPosition(), {0, 0, 0});
    expectNear(item->inverseTransformPoint(item->transformPoint({3, 4, 0})), {3, 4, 0});
}

TEST(Transforms, WorldRotationIsBetweenZeroAndThreeSixty) {
    Runtime rt(quietOptions());
    SceneObject* a = createObject("A");
    SceneObject* b = createObject("B", a);
    // Own and parent angles add up and wrap into [0, 360): -30 gives 330, 200 + 200 = 400 gives
    // 40, and a full turn gives 0 rather than 360. Only the first entry spells out the tuple; the
    // others take its type.
    for (auto [own, parent, expected] :
         {std::tuple{-30.f, 0.f, 330.f}, {200.f, 200.f, 40.f}, {360.f, 0.f, 0.f}}) {
        a->setLocalRotationZ(parent);
        b->setLocalRotationZ(own);
        EXPECT_NEAR(b->worldRotationZ(), expected, 1e-3f) << own << " under " << parent;
    }
}

TEST(Transforms, ReparentingKeepsLocalOrWorldValuesAsAsked) {
    Runtime rt(quietOptions());
    SceneObject* pool = createObject("Pool");
    pool->setLocalPosition({10, 0, 0});
    pool->setLocalScale({2, 2, 1});
    SceneObject* a = createObject("A");
    a->setLocalPosition({1, 1, 0});
    SceneObject* b = createObject("B");
    b->setLocalPosition({1, 1, 0});

    a->setParent(pool);
    expectNear(a->localPosition(), {1, 1, 0});
    // Local values are kept, so the world ones move: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
    expectNear(a->worldPosition(), {12, 2, 0});
    // With true the world values stay, so the local ones must change: x becomes (1 - 10) / 2 =
    // -4.5 and the scale 0.5.
    b->setParent(pool, true);
    expectNear(b->worldPosition(), {1, 1, 0});
    expectNear(b->worldScale(), {1, 1, 1});

    // No cycles: a parent cannot go under its own child.
    pool->setParent(a);
    EXPECT_EQ(pool->parent(), nullptr);
}

TEST(Transforms, ReparentingUnderAnInactiveParentDisablesTheComponents) {
    Runtime rt(quietOptions());
    Lines log;
    SceneObject* hidden = createObject("Hidden");
    hidden->setActive(false);
    SceneObject* a = createObject("A");
    a->addComponent<HookRecorder>(&log, "a");
    a->setParent(hidden);
    EXPECT_FALSE(a->activeInHierarchy());
    a->setParent(nullptr);
    EXPECT_EQ(log, (Lines{"a:create", "a:enable", "a:disable", "a:enable"}));
}

TEST(Transforms, SiblingOrderAndLookupByName) {
    Runtime rt(quietOptions());
    SceneObject* holder = createObject("HolderMedals");
    for (const char* n : {"A", "B", "C"})
        createObject(n, holder);
    SceneObject* a = holder->findChild("A");
    a->setAsLastSibling();
    std::string order;
    for (int i = 0; i < holder->childCount(); ++i)
        order += holder->getChild(i)->name;
    EXPECT_EQ(order, "BCA");
    EXPECT_EQ(a->siblingIndex(), 2);
    // The order is B, C, A here, so index 1 is C and the result is C, B, A. An index past the end
    // gives null.
    holder->getChild(1)->setAsFirstSibling();
    EXPECT_EQ(holder->getChild(0)->name, "C");
    EXPECT_EQ(holder->getChild(7), nullptr);

    createObject("TextGold", createObject("ButtonUpgrade", holder->findChild("B")));
    EXPECT_NE(holder->findChild("B/ButtonUpgrade/TextGold"), nullptr);
    // A path must name each level: a grandchild without its parent, an empty path, a trailing
    // slash and a step below a leaf find nothing.
    for (const char* missing : {"B/TextGold", "Z", "", "B/", "B/ButtonUpgrade/TextGold/X"})
        EXPECT_EQ(holder->findChild(missing), nullptr) << missing;
}

TEST(Transforms, ComponentsAreFoundOnTheObjectAndBelowIt) {
    Runtime rt(quietOptions());
    SceneObject* top = createObject("Top");
    SceneObject* hidden = createObject("Hidden", top);
    SceneObject* shown = createObject("Shown", top);
    auto* inHidden = hidden->addComponent<Plain>();
    auto* inShown = shown->addComponent<Plain>();
    hidden->setActive(false);
    EXPECT_EQ(top->getComponent<Plain>(), nullptr);
    // Without the flag inactive objects are skipped, so the search passes over Hidden although it
    // comes first.
    EXPECT_EQ(top->getComponentInChildren<Plain>(), inShown);
    EXPECT_EQ(top->getComponentInChildren<Plain>(true), inHidden);
    EXPECT_EQ(top->getComponentsInChildren<Plain>().size(), 1u);
    EXPECT_EQ(top->getComponentsInChildren<Plain>(true).size(), 2u);
    EXPECT_EQ(inShown->getComponent<Plain>(), inShown);
}

TEST(Transforms, TheMainCameraMapsScreenPixelsToWorldUnits) {
    Runtime rt(quietOptions()); // 540 x 960 without a backend
    EXPECT_EQ(Camera::main(), nullptr);
    SceneObject* o = createObject("Main Camera");
    o->setLocalPosition({1, 0, -10});
    auto* cam = o->addComponent<Camera>();
    cam->orthographicSize = 4.8f;
    ASSERT_EQ(Camera::main(), cam);
    // An orthographicSize of 4.8 is half the view height, so 960 pixels span 9.6 units, 100 pixels
    // to a unit. The screen centre falls on the camera's x and y, and half the width is 270 / 100
    // = 2.7.
    expectNear(cam->screenToWorldPoint({270, 480}), {1, 0, 0});
    expectNear(cam->screenToWorldPoint({270, 960}), {1, 4.8f, 0});
    expectNear(cam->screenToWorldPoint({0, 0}), {1 - 2.7f, -4.8f, 0});
    Vec2 back = cam->worldToScreenPoint({2, 1, 0});
    expectNear(cam->screenToWorldPoint(back), {2, 1, 0});
    cam->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Transforms, ComponentsAreFoundAboveAnObject) {
    Runtime rt(quietOptions());
    SceneObject* scroll = createObject("ScrollView");
    auto* plain = scroll->addComponent<Plain>();
    SceneObject* row = createObject("Row", createObject("Content", scroll));
    EXPECT_EQ(row->getComponentInParent<Plain>(), plain);
    EXPECT_EQ(scroll->getComponentInParent<Camera>(), nullptr);
    // A lookup remembered as missing is asked again once a component was added.
    auto* own = row->addComponent<Plain>();
    // The search starts at the object itself, so its own component wins over the one on
    // ScrollView.
    EXPECT_EQ(row->getComponentInParent<Plain>(), own);
}
