/*
 * Feeds made-up SDL events into the queue and checks what a component in the scene notices of
 * them. The fixture joins an offscreen backend to a Runtime and places one button with a Watcher
 * at the lower left. A test pushes events, runs a frame so the backend takes them in, then
 * compares the Watcher's list, whose order matters as much as its content.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PointerEvent.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/ScrollRect.h"

using namespace platform;

namespace {

// What the game would notice of the device: pauses, keys and presses.
class Watcher : public Component, public PointerHandler {
  public:
    std::vector<std::string> seen;
    void onPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void onUpdate() override {
        // Edges are polled once per update, so a key that is merely held adds nothing to the list.
        if (Input::getKeyDown(Key::D)) seen.push_back("D down");
        if (Input::getKeyUp(Key::D)) seen.push_back("D up");
        if (Input::getKeyDown(Key::Escape)) seen.push_back("Escape down");
        if (Input::getMouseButtonUp(0)) seen.push_back("released anywhere");
    }
    void onPointerDown(const PointerEvent&) override { seen.push_back("pressed"); }
    void onPointerUp(const PointerEvent&) override { seen.push_back("released"); }
};

class SdlEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        RuntimeOptions o;
        o.logToStderr = false;
        runtime = std::make_unique<Runtime>(o);
        SdlBackendOptions b;
        // No window on screen, no sound and no waiting between frames, so the tests run anywhere
        // and at full speed.
        b.offscreen = true;
        b.audio = false;
        b.paceFrames = false;
        backend = std::make_unique<SdlBackend>(b);
        runtime->setBackend(backend.get());
        // SDL's queue is shared by the whole process. Events left from start-up or an earlier test
        // would otherwise show up in this one.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // No camera: screen pixels (y up) are world units; the button covers (0..100, 0..100).
        SceneObject* button = createObject("Button");
        button->addComponent<RectTransform>()->size = Vec2{100, 100};
        button->setLocalPosition(Vec3{50, 50, 0});
        button->addComponent<Image>();
        watcher = button->addComponent<Watcher>();
        // One frame in advance, so the button is set up before the first event arrives.
        runtime->frame(1.0 / 60);
    }
    // The backend is declared after the runtime and so is destroyed first. Detaching it here keeps
    // the runtime from holding a dead pointer.
    void TearDown() override { runtime->setBackend(nullptr); }

    // SDL copies the event into its queue and returns 1 on success, so a local event is enough.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    void window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        push(e);
    }
    void key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        push(e);
    }
    // Takes y as SDL does, from the top edge; callers convert from the scene's upward y.
    void mouse(Uint32 type, int x, int yFromTop) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = yFromTop;
        push(e);
    }

    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<SdlBackend> backend;
    Watcher* watcher = nullptr;
};

} // namespace

TEST_F(SdlEvents, MinimisingPausesAndRestoringResumes) {
    window(SDL_WINDOWEVENT_SHOWN); // showing the window at start is no resume
    window(SDL_WINDOWEVENT_MINIMIZED);
    // Both changes fall within one frame, and each must still be reported, in order.
    window(SDL_WINDOWEVENT_RESTORED);
    runtime->frame(1.0 / 60);
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(SdlEvents, KeysHaveEdgesPerFrameAndRepeatsAreIgnored) {
    key(SDL_KEYDOWN, SDLK_d);
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.sym = SDLK_d;
    // The flag SDL sets on the key-down events it repeats while a key is held.
    repeat.key.repeat = 1;
    push(repeat);
    runtime->frame(1.0 / 60);
    // A repeat alone in a frame must not count as a new press either.
    push(repeat);
    runtime->frame(1.0 / 60); // held, no new edge
    key(SDL_KEYUP, SDLK_d);
    key(SDL_KEYDOWN, SDLK_AC_BACK); // the back key of a phone is Escape
    runtime->frame(1.0 / 60);
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"D down", "D up", "Escape down"}));
}

TEST_F(SdlEvents, TheMouseIsPointerZero) {
    // On a screen 960 high this is (40, 40) from the bottom, inside the button.
    mouse(SDL_MOUSEBUTTONDOWN, 40, 960 - 40); // SDL counts y from the top
    runtime->frame(1.0 / 60);
    // Lies outside the button, yet the button still gets the release because it took the press. It
    // comes before the polled one, so pointer events are delivered ahead of onUpdate.
    mouse(SDL_MOUSEBUTTONUP, 300, 300);
    runtime->frame(1.0 / 60);
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"pressed", "released", "released anywhere"}));
}

TEST_F(SdlEvents, TheWheelScrollsTheViewUnderTheMouse) {
    SceneObject* view = createObject("Scroll");
    view->addComponent<RectTransform>()->size = Vec2{200, 200};
    view->setLocalPosition(Vec3{300, 300, 0});
    view->addComponent<Image>();
    SceneObject* content = createObject("Content", view);
    auto* rect = content->addComponent<RectTransform>();
    rect->size = Vec2{200, 600};
    // With the pivot at the top edge, y 100 lines the content up with the top of the 200 high
    // view. The other 400 of its 600 hang below, which is the room left to scroll.
    rect->pivot = Vec2{0.5f, 1};
    content->setLocalPosition(Vec3{0, 100, 0});
    auto* scroll = view->addComponent<ScrollRect>();
    scroll->content = rect;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Without inertia the position after one frame is exact and can be compared directly.
    scroll->inertia = false;
    SDL_Event move{};
    // The wheel event here carries no position, so the mouse is first moved over the view.
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 300;
    move.motion.y = 960 - 300;
    push(move);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2; // two notches towards the player: the list moves on
    push(wheel);
    runtime->frame(1.0 / 60);
    // Moving on in the list raises the content, one wheelStep per notch.
    EXPECT_FLOAT_EQ(content->localPosition().y, 100 + 2 * ScrollRect::wheelStep);
}

TEST_F(SdlEvents, ClosingTheWindowQuits) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    runtime->frame(1.0 / 60);
    EXPECT_TRUE(runtime->quitRequested());
}
