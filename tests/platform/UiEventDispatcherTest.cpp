/*
 * Drives the UI dispatcher with hand-made pointer input and checks which element is hit, what it
 * is told and how a scroll view moves. The fixture places images in plain screen coordinates, and
 * a recorder on each box appends its callbacks to one shared log. One call to send() is one
 * dispatch with a single pointer, and the dispatcher remembers the press between calls, so a
 * gesture must run from Began to Ended in order. Scroll results are read from the content's local
 * position instead of the log.
 */
#include <gtest/gtest.h>

#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PointerEvent.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiEventDispatcher.h"

using namespace platform;

namespace {

// Records what a UI element is told.
class Recorder : public Component, public PointerHandler, public DragHandler {
  public:
    // Must point at the fixture's log before input arrives, since the handlers write straight
    // through it; box() sets it.
    std::vector<std::string>* log = nullptr;
    void onPointerDown(const PointerEvent&) override { log->push_back(gameObject()->name + " down"); }
    void onPointerUp(const PointerEvent&) override { log->push_back(gameObject()->name + " up"); }
    void onBeginDrag(const PointerEvent&) override { log->push_back(gameObject()->name + " begin"); }
    void onDrag(const PointerEvent&) override { log->push_back(gameObject()->name + " drag"); }
    void onEndDrag(const PointerEvent&) override { log->push_back(gameObject()->name + " end"); }
};

// No camera: screen pixels are world units, so the rectangles below sit where the pointer is.
class UiEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        RuntimeOptions o;
        o.logToStderr = false;
        runtime = std::make_unique<Runtime>(o);
    }
    // The centre is relative to the parent: a child at {0, 0} sits in the middle of its parent's
    // box. With target false the image is drawn but the pointer passes through.
    SceneObject* box(const char* name, SceneObject* parent, Vec2 centre, Vec2 size, bool target = true) {
        SceneObject* o = createObject(name, parent);
        o->addComponent<RectTransform>()->size = size;
        o->setLocalPosition(Vec3{centre.x, centre.y, 0});
        o->addComponent<Image>()->raycastTarget = target;
        o->addComponent<Recorder>()->log = &log;
        return o;
    }
    // Only asks what lies under the point; no element is told anything. A miss reads as "-", which
    // keeps null out of the comparisons.
    std::string hit(Vec2 p) {
        SceneObject* o = dispatcher.raycast(*runtime, p);
        return o ? o->name : "-";
    }
    void send(PointerPhase phase, Vec2 p, int id = 0) {
        InputState in;
        in.pointers.push_back(PointerSample{id, phase, p});
        dispatcher.process(*runtime, in);
    }
    std::unique_ptr<Runtime> runtime;
    UiEventDispatcher dispatcher;
    std::vector<std::string> log;
};

} // namespace

TEST_F(UiEvents, RaycastTakesTheFrontmostTargetThatTakesInput) {
    // Root objects draw in the order they are created, so the boxes below lie over Back, which
    // covers 0 to 200 on both axes.
    box("Back", nullptr, {100, 100}, {200, 200});
    box("Front", nullptr, {150, 100}, {100, 100});
    box("Glass", nullptr, {50, 100}, {100, 100}, false); // drawn on top but lets the pointer through
    SceneObject* ghost = box("Ghost", nullptr, {100, 180}, {200, 40});
    ghost->addComponent<CanvasGroup>()->blocksRaycasts = false;
    box("Hidden", nullptr, {100, 20}, {200, 40})->setActive(false);

    struct Case {
        Vec2 point;
        const char* expected;
    } cases[] = {
        {{150, 100}, "Front"}, // later sibling draws over the earlier one
        {{20, 100}, "Back"},   // through the non-target image
        {{100, 190}, "Back"},  // through the group that does not block
        {{100, 10}, "Back"},   // inactive objects take nothing
        {{400, 400}, "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hit(c.point), c.expected) << c.point.x << "," << c.point.y;
}

TEST_F(UiEvents, CanvasSortingOrderBeatsHierarchyAndMasksClip) {
    SceneObject* top = createObject("TopCanvas");
    top->addComponent<Canvas>()->followCamera = false;
    // TopCanvas comes first in the hierarchy, so without the higher order Screen would be drawn
    // over Popup at {100, 100}.
    top->getComponent<Canvas>()->sortingOrder = 5;
    box("Popup", top, {100, 100}, {50, 50});
    SceneObject* low = createObject("LowCanvas");
    low->addComponent<Canvas>()->followCamera = false;
    box("Screen", low, {100, 100}, {400, 400});

    SceneObject* view = box("Viewport", low, {300, 100}, {100, 100});
    view->addComponent<RectMask2D>();
    // Spans x 100 to 500, while the viewport shows 250 to 350. At x 160 the row is there but
    // masked, so the pointer reaches Screen behind it.
    box("Row", view, {0, 0}, {400, 30}); // reaches far outside the viewport

    EXPECT_EQ(hit({100, 100}), "Popup");
    EXPECT_EQ(hit({300, 100}), "Row");
    EXPECT_EQ(hit({270, 110}), "Row");
    EXPECT_EQ(hit({160, 100}), "Screen") << "the row is clipped away there";
}

TEST_F(UiEvents, PressReleaseAndDragThreshold) {
    box("Button", nullptr, {100, 100}, {100, 100});
    box("Other", nullptr, {300, 100}, {100, 100});
    // Button covers x 50 to 150 and Other 250 to 350. A move of 6 pixels stays a press and 12
    // starts a drag; that same move reports both begin and drag. A press on empty space picks no
    // element, so its release over Button reports nothing.
    struct Case {
        std::vector<std::pair<PointerPhase, Vec2>> moves;
        std::vector<std::string> expected;
    } cases[] = {
        {{{PointerPhase::Began, {100, 100}}, {PointerPhase::Ended, {102, 100}}},
         {"Button down", "Button up"}},
        // Under the threshold: no drag.
        {{{PointerPhase::Began, {100, 100}},
          {PointerPhase::Moved, {106, 100}},
          {PointerPhase::Ended, {106, 100}}},
         {"Button down", "Button up"}},
        // Past it: begin, drag on every move, end after the release.
        {{{PointerPhase::Began, {100, 100}},
          {PointerPhase::Moved, {106, 100}},
          {PointerPhase::Moved, {112, 100}},
          {PointerPhase::Moved, {130, 100}},
          {PointerPhase::Ended, {130, 100}}},
         {"Button down", "Button begin", "Button drag", "Button drag", "Button up", "Button end"}},
        // The release goes to the pressed element wherever the pointer is then.
        {{{PointerPhase::Began, {100, 100}}, {PointerPhase::Ended, {300, 100}}},
         {"Button down", "Button up"}},
        {{{PointerPhase::Began, {500, 500}}, {PointerPhase::Ended, {100, 100}}}, {}},
    };
    // The dispatcher is shared by the cases, so each gesture has to finish with Ended or its press
    // would carry over into the next.
    for (const auto& c : cases) {
        log.clear();
        for (auto& [phase, p] : c.moves)
            send(phase, p);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(UiEvents, ScrollViewTakesTheDragOfItsRows) {
    SceneObject* view = createObject("Scroll");
    view->addComponent<RectTransform>()->size = Vec2{200, 200};
    view->setLocalPosition(Vec3{100, 100, 0});
    view->addComponent<RectMask2D>();
    view->addComponent<Image>(); // the viewport's backdrop takes presses between rows
    SceneObject* content = createObject("Content", view);
    auto* crt = content->addComponent<RectTransform>();
    // The content is 600 high in a 200 high view, so it can travel 400: with its pivot on the top
    // edge, local y runs from 100 (top of the list) to 500 (bottom).
    crt->size = Vec2{200, 600};
    crt->pivot = Vec2{0.5f, 1};
    content->setLocalPosition(Vec3{0, 100, 0}); // top edges together
    auto* scroll = view->addComponent<ScrollRect>();
    scroll->content = crt;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Without inertia the content stands still after the release, so the positions below are
    // exact.
    scroll->inertia = false;
    SceneObject* row = createObject("Row", content);
    row->addComponent<RectTransform>()->size = Vec2{200, 50};
    row->setLocalPosition(Vec3{0, -25, 0});
    row->addComponent<Image>();

    send(PointerPhase::Began, {100, 170});
    send(PointerPhase::Moved, {100, 190});
    send(PointerPhase::Moved, {100, 250});
    send(PointerPhase::Ended, {100, 250});
    // The first 10 pixels only start the drag; the content moves with the pointer after that.
    EXPECT_FLOAT_EQ(content->localPosition().y, 100 + 60);

    // The row has moved up to y 210 to 260, above the view's top edge at 200, so this press lands
    // on the backdrop. The drag then asks for 160 + 715 = 875 and stops at 500.
    send(PointerPhase::Began, {100, 170});
    send(PointerPhase::Moved, {100, 185});
    send(PointerPhase::Moved, {100, 900});
    send(PointerPhase::Ended, {100, 900});
    EXPECT_FLOAT_EQ(content->localPosition().y, 100 + 400) << "clamped at the bottom of the list";

    scroll->scrollByPixels(Vec2{0, -120}); // the mouse wheel
    EXPECT_FLOAT_EQ(content->localPosition().y, 380);
    scroll->scrollByPixels(Vec2{0, -5000});
    EXPECT_FLOAT_EQ(content->localPosition().y, 100) << "back at the top, not beyond";
    scroll->scrollByPixels(Vec2{0, 400});
    EXPECT_FLOAT_EQ(content->localPosition().y, 500);

    // The wheel reaches the scroll view under the mouse through the dispatch: a notch down is 40 pixels.
    InputState wheel;
    wheel.mousePosition = Vec2{100, 170};
    wheel.wheel = Vec2{0, 1};
    dispatcher.process(*runtime, wheel);
    // One notch up takes 40 off: 500 - 40 = 460. The two notches down that follow ask for 540 and
    // are held at 500.
    EXPECT_FLOAT_EQ(content->localPosition().y, 460);
    wheel.wheel = Vec2{0, -2};
    dispatcher.process(*runtime, wheel);
    EXPECT_FLOAT_EQ(content->localPosition().y, 500) << "clamped at the bottom";
    wheel.mousePosition = Vec2{400, 400}; // beside the view: nothing scrolls
    wheel.wheel = Vec2{0, 3};
    dispatcher.process(*runtime, wheel);
    EXPECT_FLOAT_EQ(content->localPosition().y, 500);

    scroll->setEnabled(false); // held buttons switch their scroll view off
    // If the scroll view were enabled, the first move would start a drag and the second would take
    // 50 off, leaving 450.
    send(PointerPhase::Began, {100, 170});
    send(PointerPhase::Moved, {100, 100});
    send(PointerPhase::Moved, {100, 50});
    send(PointerPhase::Ended, {100, 50});
    EXPECT_FLOAT_EQ(content->localPosition().y, 500);
}
