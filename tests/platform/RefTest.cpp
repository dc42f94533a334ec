/*
 * Checks that a Ref reads empty once its target is gone, whether an ancestor was destroyed, the
 * frame has since ended or the whole Runtime went away. Each test sets up its own Runtime before
 * it creates objects, then reads the references through bool, get and equality.
 */
#include <gtest/gtest.h>

#include "platform/PlatformTestSupport.h"
#include "platform/Ref.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

using namespace platform;

TEST(Refs, ReadEmptyAtOnceWhenTheirTargetIsDestroyed) {
    Runtime rt(quietOptions());
    SceneObject* root = createObject("Root");
    SceneObject* child = createObject("Child", root);
    auto* comp = child->addComponent<Plain>();
    Ref<SceneObject> rootRef(root), childRef = child->ref<SceneObject>();
    Ref<Plain> compRef(comp);
    Ref<Component> baseRef = compRef;
    EXPECT_TRUE(rootRef && childRef && compRef && baseRef);
    EXPECT_EQ(baseRef.get(), comp);

    root->destroy();
    // Destroying the parent empties every reference below it, before the frame ends.
    for (bool alive : {bool(rootRef), bool(childRef), bool(compRef), bool(baseRef)})
        EXPECT_FALSE(alive);
    // The removal at the end of the frame must not bring an old pointer back, so the same
    // reference is read again afterwards.
    rt.frame();
    EXPECT_EQ(compRef.get(), nullptr);
    EXPECT_TRUE(compRef == nullptr);
}

TEST(Refs, EmptyRefsAndEquality) {
    Runtime rt(quietOptions());
    Ref<SceneObject> none, alsoNone(nullptr);
    EXPECT_FALSE(none);
    EXPECT_TRUE(none == alsoNone);
    SceneObject* a = createObject("A");
    SceneObject* b = createObject("B");
    EXPECT_TRUE(Ref<SceneObject>(a) == Ref<SceneObject>(a));
    EXPECT_FALSE(Ref<SceneObject>(a) == Ref<SceneObject>(b));
    EXPECT_EQ(a->ref<Plain>().get(), nullptr); // an object is no Plain
}

TEST(Refs, OutliveTheRuntime) {
    // Declared outside the inner block so that it can still be read after the Runtime's destructor
    // has run.
    Ref<SceneObject> ref;
    {
        Runtime rt(quietOptions());
        ref = createObject("A");
    }
    EXPECT_FALSE(ref);
}
