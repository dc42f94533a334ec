/*
 * Checks which object a tap given by name or path lands on when several share a name, and how a
 * tap with no match is logged. The fixture builds a small scene under one canvas in a fresh
 * Runtime, and the tests then change activity, sibling order or position and ask findTapTarget
 * again. The last test sends taps through a headless backend and whole frames instead.
 */
#include <gtest/gtest.h>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/PlatformTestSupport.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/TapTarget.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask2D.h"

using namespace platform;

namespace {

// A HUD button and a popup's button of the same name: the popup, built later, draws on top.
class TapTargets : public ::testing::Test {
  protected:
    void SetUp() override {
        // The Runtime comes first, because the objects created below belong to its scene.
        runtime = std::make_unique<Runtime>(quietOptions());
        SceneObject* canvas = createObject("Canvas");
        canvas->addComponent<RectTransform>()->size = {540, 960};
        canvas->addComponent<Canvas>()->followCamera = false;
        // hud is the button inside the HUD object, while popup is the popup itself, so that a test
        // can switch off or reorder it with its child.
        hud = button("ButtonRebirth", createObject("HUD", canvas));
        popup = createObject("PopupRebirth", canvas);
        popupButton = button("ButtonRebirth", popup);
        hidden = button("ButtonHidden", createObject("Empty", canvas), false);
    }
    // With draws false the object gets a size but no Image, so it exists in the scene without
    // drawing anything.
    static SceneObject* button(const char* name, SceneObject* parent, bool draws = true) {
        SceneObject* o = createObject(name, parent);
        o->addComponent<RectTransform>()->size = {100, 40};
        if (draws) o->addComponent<Image>();
        return o;
    }
    std::unique_ptr<Runtime> runtime;
    SceneObject *hud = nullptr, *popup = nullptr, *popupButton = nullptr, *hidden = nullptr;
};

TEST_F(TapTargets, ANameReachesTheTopmostDrawnObjectAndAPathPicksOneAmongEquals) {
    EXPECT_EQ(findTapTarget(*runtime, "ButtonRebirth"), popupButton);
    EXPECT_EQ(findTapTarget(*runtime, "HUD/ButtonRebirth"), hud);
    EXPECT_EQ(findTapTarget(*runtime, "PopupRebirth/ButtonRebirth"), popupButton);
    EXPECT_EQ(findTapTarget(*runtime, "Canvas/HUD/ButtonRebirth"), hud);
    EXPECT_EQ(findTapTarget(*runtime, "Canvas/ButtonRebirth"), nullptr) << "the path names the parent";
    EXPECT_EQ(findTapTarget(*runtime, "ButtonHidden"), hidden) << "the only one, drawn or not";

    // Only the parent is switched off; its button drops out of the search with it.
    popup->setActive(false);
    EXPECT_EQ(findTapTarget(*runtime, "ButtonRebirth"), hud);
    popup->setActive(true);
    popup->setAsFirstSibling(); // now drawn first, under the HUD
    EXPECT_EQ(findTapTarget(*runtime, "ButtonRebirth"), hud);
}

// Rows of a scroll list share their names: a tap aims at one a finger can reach, not one scrolled away.
TEST_F(TapTargets, AmongEqualsTheTapAimsAtOneInSight) {
    SceneObject* list = createObject("List", createObject("Canvas"));
    list->setLocalPosition({270, 480, 0}); // in the middle of the screen: clipped by the list alone
    list->addComponent<RectTransform>()->size = {200, 100};
    list->addComponent<RectMask2D>();
    // Both rows start in the same place, and the later one draws on top. Being topmost alone would
    // pick scrolledAway.
    SceneObject* shown = button("ButtonBuy", list);
    SceneObject* scrolledAway = button("ButtonBuy", list);
    // The list is 100 high, so a row moved by 150 lies wholly outside the mask.
    scrolledAway->setLocalPosition({0, -150, 0});
    EXPECT_EQ(findTapTarget(*runtime, "ButtonBuy"), shown);
    shown->setLocalPosition({0, 150, 0});
    EXPECT_EQ(findTapTarget(*runtime, "ButtonBuy"), scrolledAway) << "with none in sight, the one on top";
}

TEST_F(TapTargets, ATapOnAMissingNameIsLoggedOncePerName) {
    HeadlessBackend backend;
    runtime->setBackend(&backend);
    // The other name in between shows that all reported names are remembered, not just the last
    // one.
    for (const char* name : {"ButtonNowhere", "ButtonNowhere", "ButtonElsewhere", "ButtonNowhere"}) {
        // The queued tap is taken up by the next frame, so each name gets a frame of its own.
        backend.queueTap(name);
        runtime->frame();
    }
    int nowhere = 0, elsewhere = 0;
    for (const LogLine& line : Log::lines()) {
        if (line.text.find("'ButtonNowhere'") != std::string::npos) ++nowhere;
        if (line.text.find("'ButtonElsewhere'") != std::string::npos) ++elsewhere;
    }
    EXPECT_EQ(nowhere, 1);
    EXPECT_EQ(elsewhere, 1);
    // The backend is local to this test, while the Runtime belongs to the fixture and outlives it,
    // so it must be detached before the backend goes away.
    runtime->setBackend(nullptr);
}

} // namespace
