// Cost of the platform's frame loop on scenes of the game's size, and of the operations the game does most.
#include <benchmark/benchmark.h>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"

using namespace platform;

namespace {

// The update is one addition, so the measured time is mostly the frame loop's own cost of reaching
// each component.
struct Stepper : Component {
    float acc = 0;
    void onUpdate() override { acc += 1; }
};

RuntimeOptions quiet() {
    RuntimeOptions o;
    o.logToStderr = false;
    o.seed = 1;
    return o;
}

// A UI-like tree: rows of objects with a rect, an image, a text and a stepping component; some timers.
void buildScene(int objects) {
    SceneObject* canvas = createObject("Canvas");
    for (int i = 0; i < objects; ++i) {
        SceneObject* row = createObject("Row", canvas);
        row->addComponent<RectTransform>();
        row->addComponent<Image>();
        row->addComponent<Text>()->text = "row";
        auto* s = row->addComponent<Stepper>();
        // One row in twenty gets a timer, 25 of them for 500 rows. The lambda holds a plain
        // pointer to the stepper, so the row must outlive its timer.
        if (i % 20 == 0) s->scheduleRepeating("RefreshUI", 1.0f, 1.0f, [s] { s->acc = 0; });
        // Rows 0, 3, 6 and so on are switched off, 167 of 500, so the loop also meets inactive
        // objects.
        if (i % 3 == 0) row->setActive(false);
    }
}

void BM_Frame(benchmark::State& state) {
    Runtime rt(quiet());
    buildScene(static_cast<int>(state.range(0)));
    // One frame runs untimed, keeping first-frame work out of the figures.
    rt.frame();
    for (auto _ : state)
        rt.frame(1.0 / 60.0);
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_Frame)->Arg(500)->Arg(2000)->Arg(8000);

void BM_InstantiateAndDestroy(benchmark::State& state) {
    Runtime rt(quiet());
    // Registered once, before the loop, so an iteration pays only for making and removing the two
    // objects.
    registerTemplate("Prefabs/PrefabDamageText", [](SceneObject& root) {
        root.addComponent<RectTransform>();
        root.addComponent<Text>();
        createObject("Shadow", &root)->addComponent<Text>();
    });
    SceneObject* holder = createObject("Holder");
    for (auto _ : state) {
        SceneObject* o = instantiate("Prefabs/PrefabDamageText", holder);
        o->destroy();
        // No frame runs in this loop, so the destroyed objects are flushed by hand and their
        // removal counts in each iteration.
        rt.flushDestroyed();
    }
}
BENCHMARK(BM_InstantiateAndDestroy);

void BM_RefGet(benchmark::State& state) {
    Runtime rt(quiet());
    Ref<SceneObject> ref(createObject("Target"));
    for (auto _ : state)
        benchmark::DoNotOptimize(ref.get());
}
BENCHMARK(BM_RefGet);

void BM_WorldPositionDepth6(benchmark::State& state) {
    Runtime rt(quiet());
    SceneObject* o = createObject("0");
    // Five children below "0" make a chain of six. Only objects 2 and 4 are turned, 15 degrees
    // each, so the walk up meets both turned and unturned parents.
    for (int i = 1; i < 6; ++i) {
        o = createObject(std::to_string(i), o);
        o->setLocalPosition({1, 2, 0});
        o->setLocalRotationZ(i % 2 ? 0.0f : 15.0f);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(o->worldPosition());
}
BENCHMARK(BM_WorldPositionDepth6);

} // namespace

BENCHMARK_MAIN();
