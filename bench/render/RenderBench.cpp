// Frame time of a battle-like scene drawn offscreen with the software renderer at the window size, with
// 30 floating numbers alive (goal: under 4 ms a frame), and the time from nothing to the first frame drawn
// (goal: under 500 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/Content.h"
#include "content/PlaceholderAssets.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"

using namespace platform;

namespace {

// Measures what a frame costs and how long start-up takes. Two benchmarks keep one Runtime and one
// SdlBackend alive and time runtime.frame over a moving scene: BattleScene builds its scene by
// hand, the other loads the game's. The remaining two read the clock themselves, one around a
// fresh Runtime in this process, the other around a spawned copy of the program. The three that
// run in-process connect in the same order: runtime, backend, setBackend, attach, then assets or
// content, then the scene, with setBackend(nullptr) at the end.
platform::SdlBackendOptions offscreen() {
    SdlBackendOptions o;
    o.offscreen = true;
    o.audio = false;
    o.paceFrames = false;
    return o;
}

// The fixed seed gives each run the same random sequence, so that times can be compared between
// runs.
RuntimeOptions quiet() {
    RuntimeOptions o;
    o.logToStderr = false;
    o.seed = 7;
    return o;
}

SceneObject* uiRect(const char* name, SceneObject* parent, Vec2 size, Vec3 at) {
    SceneObject* o = createObject(name, parent);
    o->addComponent<RectTransform>()->size = size;
    o->setLocalPosition(at);
    return o;
}

Text* label(SceneObject* o, const std::string& s, int size) {
    auto* t = o->addComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = Color{1, 1, 1, 1};
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

// The battle field: two background pieces, the heroine, a monster with its bar, a HUD and a tab bar.
struct BattleScene {
    // These are plain pointers that the struct does not own, so the scene may be stepped only
    // while the runtime that made the objects is alive. The Text is kept rather than its object
    // because step changes the text and reaches the object through gameObject().
    std::vector<Text*> numbers;
    // Null until build has run. step uses the hero and the backgrounds without a check, so build
    // must come first.
    SceneObject* hero = nullptr;
    SceneObject* backgrounds[2] = {};

    void build() {
        SceneObject* cam = createObject("Main Camera");
        cam->addComponent<Camera>()->orthographicSize = 4.8f;
        for (int i = 0; i < 2; ++i) {
            backgrounds[i] = createObject("Background");
            auto* sr = backgrounds[i]->addComponent<SpriteRenderer>();
            sr->sprite = Resources::loadSprite("background/forest");
            sr->sortingLayer = "Game";
            // The pieces start at x = 0 and x = 13.3, and step relies on this spacing when it
            // wraps them around.
            backgrounds[i]->setWorldPosition(Vec3{i * 13.3f, 1.5f, 0});
        }
        hero = createObject("Hero");
        auto* h = hero->addComponent<SpriteRenderer>();
        h->sprite = Resources::loadSprite("hero/hero_run_1");
        h->sortingLayer = "Game";
        hero->setWorldPosition(Vec3{-1.2f, 1.9f, 0});
        SceneObject* enemy = createObject("Enemy");
        auto* e = enemy->addComponent<SpriteRenderer>();
        e->sprite = Resources::loadSprite("enemy/goblin_placeholder");
        e->sortingLayer = "Game";
        enemy->setWorldPosition(Vec3{1.2f, 1.9f, 0});

        SceneObject* canvas = createObject("Canvas");
        canvas->addComponent<RectTransform>();
        canvas->addComponent<Canvas>();
        canvas->addComponent<CanvasScaler>();
        auto* bar = uiRect("HpBar", canvas, {240, 20}, {0, 130, 0})->addComponent<Image>();
        bar->color = Color{0.9f, 0.2f, 0.2f, 1};
        bar->filled = true;
        bar->fillAmount = 0.6f;
        label(uiRect("TextGold", canvas, {300, 50}, {-100, 440, 0}), "<color=#FFCC00>1.23M</color> gold", 30);
        label(uiRect("TextStage", canvas, {300, 50}, {120, 440, 0}), "Stage <size=36>12</size> - 4", 28);
        SceneObject* tabs = uiRect("Tabs", canvas, {540, 90}, {0, -435, 0});
        tabs->addComponent<HorizontalLayoutGroup>();
        for (const char* t :
             {"tab_medal", "tab_achievement", "tab_guardian", "tab_equipment", "tab_job", "tab_shop"}) {
            SceneObject* b = uiRect("Tab", tabs, {90, 80}, {});
            b->addComponent<Image>()->sprite = Resources::loadSprite(std::string("UI/") + t);
        }
        for (int i = 0; i < 30; ++i) {
            // Six columns and five rows: number 13 falls in column 1, row 2, at x = -90 and y =
            // 30. Only x lasts, because step sets y anew on each frame.
            SceneObject* n = uiRect("PrefabDamageText", canvas, {200, 50},
                                    {-150.0f + (i % 6) * 60, -50.0f + (i / 6) * 40, 0});
            numbers.push_back(label(n, std::to_string(1000 + i * 37), 28));
            auto* outline = n->addComponent<Outline>(); // as the floating-number templates have
            outline->effectColor = Color{0, 0, 0, 0.75f};
            outline->effectDistance = 2;
        }
    }

    // What changes every frame: scrolling, animation, rising and changing numbers.
    void step(int frame) {
        for (auto* bg : backgrounds) {
            Vec3 p = bg->worldPosition();
            p.x -= 0.05f;
            // The jump is twice the spacing, which puts the piece that has left on the right of
            // the other one. Adding 26.6 instead of assigning a fixed x keeps any overshoot, so
            // the gap between the two stays at 13.3.
            if (p.x <= -13.3f) p.x += 26.6f;
            bg->setWorldPosition(p);
        }
        // Each picture stays for eight frames: frames 0 to 7 show hero_run_1, 8 to 15 hero_run_2,
        // 16 to 23 hero_run_3, and frame 24 starts over. The sprite is asked for on each frame, so
        // the lookup is part of the measured time.
        hero->getComponent<SpriteRenderer>()->sprite =
            Resources::loadSprite("hero/hero_run_" + std::to_string(1 + (frame / 8) % 3));
        for (size_t i = 0; i < numbers.size(); ++i) {
            SceneObject* o = numbers[i]->gameObject();
            Vec3 p = o->localPosition();
            // Neighbours are 7 units apart in phase, and y runs from -50 to 69 before it starts
            // again. At frame 100, number 3 gives 121 % 120 = 1, so y = -49. The sum is unsigned
            // because of i, so frame must not be negative.
            p.y = -50.0f + static_cast<float>((frame + i * 7) % 120);
            o->setLocalPosition(p);
            // Each number gets a new text once in 20 frames, which spreads the changes to one or
            // two a frame. At frame 5 only number 15 changes, to 5 * 13 + 15 = 80; at frame 0 both
            // 0 and 20 do.
            if ((frame + i) % 20 == 0) numbers[i]->text = std::to_string(frame * 13 + i);
        }
    }
};

// The scene is built by hand from placeholder pictures, so registerContent is not needed.
void BM_BattleFrame(benchmark::State& state) {
    Runtime runtime(quiet());
    SdlBackend backend(offscreen());
    runtime.setBackend(&backend);
    backend.attach(runtime);
    PlaceholderAssets::registerWith(runtime.resources());
    BattleScene scene;
    scene.build();
    int frame = 0;
    for (int i = 0; i < 10; ++i)
        runtime.frame(1.0 / 60); // warm the caches
    // The variable's value is the path of the picture. It is taken before the timed loop, so it
    // costs the result nothing, and it shows the scene as built, since step has not run yet.
    if (const char* shot = std::getenv("TESSARINE_BENCH_SHOT")) backend.writeScreenshot(runtime, shot);
    for (auto _ : state) {
        scene.step(frame++);
        runtime.frame(1.0 / 60);
    }
    // The backend is declared after the runtime and is therefore destroyed first, so the runtime
    // must drop its pointer before the function ends.
    runtime.setBackend(nullptr);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond);

// The game's own battle scene, with 30 damage numbers from its template alive over the field.
void BM_GameSceneFrame(benchmark::State& state) {
    Runtime runtime(quiet());
    SdlBackend backend(offscreen());
    runtime.setBackend(&backend);
    backend.attach(runtime);
    registerContent();
    runtime.loadSceneNow("Scenes/SceneGame");
    // This is two seconds of game time, spent outside the measurement.
    for (int i = 0; i < 120; ++i)
        runtime.frame(1.0 / 60); // the battle gets going
    // If the object is not found, the loop below makes nothing and the count check reports the
    // error, just as it does for a template that cannot be made.
    SceneObject* holder = runtime.findObject("NumberManager");
    std::vector<SceneObject*> numbers;
    for (int i = 0; i < 30 && holder; ++i) {
        SceneObject* n = runtime.instantiate("Prefabs/PrefabDamageText", holder);
        if (!n) break;
        n->setLocalPosition(Vec3{-150.0f + (i % 6) * 60, (i / 6) * 40.0f, 0});
        if (auto* t = n->getComponent<Text>()) t->text = std::to_string(12345 + i * 811);
        numbers.push_back(n);
    }
    // There is no return here: after SkipWithError the timed loop does not run its body, and
    // control still reaches setBackend(nullptr) below.
    if (numbers.size() < 30) state.SkipWithError("the damage-number template is missing");
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < numbers.size(); ++i) {
            Vec3 p = numbers[i]->localPosition();
            // Each number climbs 2 units a frame and wraps at 200: at frame 100, number 10 gives
            // 270 % 200 = 70.
            p.y = static_cast<float>((frame * 2 + static_cast<int>(i) * 7) % 200);
            numbers[i]->setLocalPosition(p);
        }
        runtime.frame(1.0 / 60);
    }
    runtime.setBackend(nullptr);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond);

// From an empty process state to the first frame of the game scene drawn offscreen.
void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            Runtime runtime(quiet());
            SdlBackend backend(offscreen());
            runtime.setBackend(&backend);
            backend.attach(runtime);
            PlaceholderAssets::registerWith(runtime.resources());
            registerContent();
            runtime.loadScene("Scenes/SceneGame");
            runtime.frame(1.0 / 60);
            // The clock is read before the backend and the runtime are destroyed at the end of the
            // block, so tearing them down is not counted.
            auto drawn = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(drawn - start).count());
            runtime.setBackend(nullptr);
        }
    }
}
// With UseManualTime the reported time is the one passed to SetIterationTime, and each iteration
// has to pass one.
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole program: process start, first frames drawn offscreen, the save on quitting, exit. An upper
// bound of start-up as the player feels it.
void BM_ProcessStartToQuit(benchmark::State& state) {
    char self[4096] = {};
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    // readlink writes no terminating zero, so the length comes from its result. On failure the
    // string is empty, the program path becomes "/tessarine", and the access check below decides.
    std::string dir = n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string();
    dir = dir.substr(0, dir.rfind('/'));
    std::string program = dir + "/tessarine";
    // The process id keeps benchmarks running side by side apart. The five iterations share the
    // folder, so the later ones find what the earlier ones left there.
    std::string data = "/tmp/tessarine-bench-start-" + std::to_string(::getpid());
    if (::access(program.c_str(), X_OK) != 0) {
        state.SkipWithError("the tessarine program is not built next to this benchmark");
        return;
    }
    for (auto _ : state) {
        // 0.017 s is just above one frame of 1/60 s, so the program ends by itself almost at once.
        std::vector<std::string> args = {program, "--seconds", "0.017", "--data-dir", data};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        // posix_spawn finds the end of the arguments by this null pointer. The other entries point
        // into args, which must stay unchanged until the call.
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quietOutput;
        posix_spawn_file_actions_init(&quietOutput);
        // Descriptor 2 is the child's standard error; the benchmark's own stays as it is.
        posix_spawn_file_actions_addopen(&quietOutput, 2, "/dev/null", O_WRONLY, 0);
        auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        // Waiting for the child to end puts its shutdown into the measured time and also reaps it,
        // so no zombie is left behind.
        if (posix_spawn(&pid, program.c_str(), &quietOutput, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
        posix_spawn_file_actions_destroy(&quietOutput);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::system(("rm -rf '" + data + "'").c_str());
}
BENCHMARK(BM_ProcessStartToQuit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
