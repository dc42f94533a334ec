#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "services/VersionChecker.h"

namespace {

TEST(VersionChecker, ShowsAnObjectOnlyFromItsVersionOn) {
    struct Case {
        float version;
        bool shown;
    } cases[] = {{1.5f, true}, {1.0f, true}, {1.6f, false}, {999.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        platform::RuntimeOptions options;
        options.logToStderr = false;
        platform::Runtime rt(options);
        // As a scene builder sets it up: the field is in place before the component's first steps.
        rt.beginBuild();
        platform::SceneObject* o = rt.createObject("LaterFeature");
        o->addComponent<VersionChecker>()->thisVersion = c.version;
        rt.endBuild();
        rt.frame(1.0 / 60);
        EXPECT_EQ(o->activeSelf(), c.shown);
        // Enabling again runs the same test: a gated object stays hidden.
        o->setActive(true);
        EXPECT_EQ(o->activeSelf(), c.shown);
    }
}

} // namespace
