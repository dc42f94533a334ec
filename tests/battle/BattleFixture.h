#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleHooks.h"
#include "battle/EnemyPrefab.h"
#include "battle/Engine.h"
#include "battle/HeroPrefab.h"
#include "data/hooks/HookScope.h"
#include "data/MedalKinds.h"
#include "data/PlayerDatabase.h"
#include "data/SaveLoad.h"
#include "data/Tuning.h"
#include "platform/Text.h"
#include "support/GameHarness.h"
#include "support/Records.h"
#include "support/RecordingServices.h"
#include "ui/PopupOfflineIncome.h"

// What the controller asked of the screens that are not part of the battle.
class RecordingHooks : public BattleHooks {
  public:
    int automaticPresses = 0;

    void ButtonClickAutomatron(platform::Component&) override { ++automaticPresses; }
};

// The real game scene, booted headless from a save written by the test, with the screens and the
// services replaced by recorders. Frames are 1/60 s.
class BattleFixture : public ::testing::Test {
  protected:
    std::unique_ptr<GameHarness> g;
    RecordingHooks hooks;
    HookScope<BattleHooks> installHooks{&hooks};
    RecordingServices services;
    Engine* engine = nullptr;
    PlayerDatabase* pdb = nullptr;
    std::string clock;                     // the device's local time at boot; empty: the harness's default
    platform::ServiceClientsMaker clients; // empty: the harness's default, the clients of this machine

    void TearDown() override { Tuning::IsDebugMode = false; }

  public:
    // A new record with the tutorial done, and a Dog medal when `withDog`.
    static PlayerDatabase tutorialDoneRecord(bool withDog = true) {
        PlayerDatabase record = records::tutorialDone();
        if (withDog) record.ArrayMedal.push_back(MedalDog());
        return record;
    }

  protected:
    // A fresh game folder holding a new record with a Dog medal and the tutorial done; `edit`
    // changes it before the save is written and the game boots from it.
    void boot(const std::function<void(PlayerDatabase&)>& edit = {}, bool withDog = true) {
        PlayerDatabase record = tutorialDoneRecord(withDog);
        if (edit) edit(record);
        GameHarnessOptions options;
        if (!clock.empty()) options.clock = clock;
        options.clients = clients;
        g = std::make_unique<GameHarness>(options);
        g->writeDataFile("PlayerVN_1.json", SaveLoad::ToJson(record));
        g->boot();
        engine = g->find("Engine")->getComponent<Engine>();
        pdb = engine->pdb;
        ASSERT_NE(pdb, nullptr);
    }

    // Runs frames until `done` holds; false when it never did within `seconds`.
    bool runUntil(const std::function<bool()>& done, double seconds = 30.0) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            g->step();
        }
        return done();
    }

    // The offline income popup, and whether the last replay opened it.
    PopupOfflineIncome* offline() const { return engine->popupOfflineIncome.get(); }
    bool offlineShown() const { return offline() && offline()->gameObject()->activeSelf(); }
    std::string offlineText(const platform::Ref<platform::Text>& text) const {
        return text ? text->text : "";
    }

    EnemyPrefab* selected() const { return engine->selectedEnemyPrefab.get(); }
    bool fighting() const { return selected() && engine->parallaxSpeed == 0.0f; }
    bool running() const { return selected() && engine->parallaxSpeed > 0.0f; }
};
