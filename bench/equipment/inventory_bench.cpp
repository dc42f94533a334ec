// The inventory popup of a late player holding 2,000 items: the time to open it (goal: under 5 ms) and
// the UI work of one frame while its list scrolls one screen (goal: under 1 ms a frame). Only the rows
// in view exist, whatever the length of the list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "../battle_boot.h"
#include "battle/Engine.h"
#include "data/Equipment.h"
#include "platform/SceneObject.h"
#include "ui/ListRowsWindow.h"
#include "ui/PopupEquipmentInventory.h"

namespace {

constexpr int kItems = 2000;

struct Inventory {
    BattleBoot game{60};
    Engine* engine = nullptr;
    PopupEquipmentInventory* popup = nullptr;

    Inventory() {
        game.runSeconds(2.0);
        engine = game.runtime->findObject("Engine")->getComponent<Engine>();
        popup = engine->popupEquipmentInventory.get();
        std::vector<Equipment>& items = engine->pdb->arrayInventoryEquipment;
        items.clear();
        for (int i = 0; i < kItems; ++i) {
            Equipment e;
            if (i % 10 == 9) {
                e.ctrRefineStone();
            } else {
                e.ctr(engine, 1 + (i % 3 == 0 ? 3 : 0));
            }
            items.push_back(e);
        }
        engine->pdb->canReorderInventoryEquipment = true;
    }
};

void BM_InventoryOpen(benchmark::State& state) {
    Inventory inv;
    std::vector<double> millis;
    for (auto _ : state) {
        // Every other open also sorts the stones to the front, as after new stones arrived.
        inv.engine->pdb->canReorderInventoryEquipment = millis.size() % 2 == 0;
        const auto start = std::chrono::steady_clock::now();
        inv.popup->ShowPopup();
        const auto end = std::chrono::steady_clock::now();
        millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        inv.popup->HidePopup();
    }
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["worst_ms"] = millis.back();
    state.counters["rows_made"] = inv.popup->Rows->getPoolSize();
}
BENCHMARK(BM_InventoryOpen)->Iterations(200)->Unit(benchmark::kMillisecond);

// One screen of scrolling spread over 30 frames; the rebinding of the rows and the layout are timed, the
// battle behind the popup is not.
void BM_InventoryScrollFrame(benchmark::State& state) {
    Inventory inv;
    inv.popup->ShowPopup();
    ListRowsWindow* rows = inv.popup->Rows.get();
    platform::SceneObject* content = rows->content.get();
    const float step = rows->viewHeight / 30.0f;
    std::vector<double> micros;
    for (auto _ : state) {
        platform::Vec3 p = content->localPosition();
        if (rows->getFirstLine() > static_cast<int>(inv.popup->getLines().size()) - 20) rows->ScrollToTop();
        p = content->localPosition();
        content->setLocalPosition({p.x, p.y + step, p.z});
        const auto start = std::chrono::steady_clock::now();
        rows->onUpdate();
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
}
BENCHMARK(BM_InventoryScrollFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
