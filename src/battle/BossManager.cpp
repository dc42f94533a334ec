/*
 * Brings up the managers and the player record, then saves that record on request and switches
 * scenes behind a fade. The first root runs ctr from onCreate, which adds the managers, loads or
 * creates the record and finishes in PostLoadSteps. SaveGame hands the record to a background
 * writer; pausing and quitting also wait for that writer. Both ways through ChangeScene end in
 * delayedChangeScene, which loads whatever name storedSceneName holds by then.
 */
#include "battle/BossManager.h"

#include "core/AssetManager.h"
#include "core/ExtensionMethod.h"
#include "core/Misc.h"
#include "managers/ParticleManager.h"
#include "managers/SoundManager.h"
#include "core/TweenManager.h"
#include "data/hooks/GameServicesHooks.h"
#include "data/PlayerDatabase.h"
#include "localization/LanguageManager.h"
#include "data/SaveLoad.h"
#include "data/SaveWriter.h"
#include "data/Tuning.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

using platform::Log;

platform::Ref<BossManager> BossManager::sharedBossManager;

void BossManager::onCreate() {
    BossManager* existing = sharedBossManager.get();
    if (existing && existing != this) {
        // A reloaded game scene brings its own root: the first one stays, with its record and managers.
        gameObject()->destroy();
        existing->startStep();
        // Leaving before ctr keeps a duplicate root from adding a second set of managers or
        // loading the save again.
        return;
    }
    sharedBossManager = platform::Ref<BossManager>(this);
    ctr();
    gameObject()->setKeepAcrossLoads();
    gameObject()->layer = "BlackSceneTransition";
}

void BossManager::onStart() {
    startStep();
}

void BossManager::startStep() {
    Log::info("bossmanager start");
    gameObject()->setLocalScale({2, 2, 2});
}

void BossManager::ctr() {
    if (!platform::App::isEditor()) {
        // Outside the editor both switches are forced off before the load below looks at them.
        Tuning::DisableLoadGame = false;
        Tuning::DisableSaveGame = false;
    }

    // The managers, in this order; each one's creation step finds the ones before it in place.
    platform::SceneObject* self = gameObject();
    self->addComponent<TweenManager>();
    self->addComponent<LanguageManager>();
    self->addComponent<AssetManager>();
    self->addComponent<SoundManager>();
    self->addComponent<ParticleManager>();

    playerDatabase.reset();
    if (!Tuning::DisableLoadGame) LoadGame();

    // The pointer is still null when loading is disabled or LoadGame got no record; both cases
    // start a new game.
    const bool loaded = playerDatabase != nullptr;
    if (!loaded) {
        playerDatabase = std::make_shared<PlayerDatabase>();
        playerDatabase->ctr();
        isNewGame = true;
    }
    PostLoadSteps(loaded);
}

void BossManager::PostLoadSteps(bool loaded) {
    if (loaded)
        for (Medal& m : playerDatabase->ArrayMedal)
            m.CallForUpdateGame();
    playerDatabase->ResetTemporaryVariables();
    // The managers receive a plain pointer, so code that replaces the record must run these steps
    // again or they keep the old one.
    if (ParticleManager* particles = ParticleManager::sharedParticleManager.get())
        particles->pdb = playerDatabase.get();
    if (SoundManager* sounds = SoundManager::sharedSoundManager.get()) sounds->pdb = playerDatabase.get();
}

void BossManager::LoadGame() {
    std::unique_ptr<PlayerDatabase> record = SaveLoad::LoadGame(saveName);
    Log::info(std::string("LoadGame = ") + saveName);
    playerDatabase = std::move(record);
}

void BossManager::SaveGame() {
    if (Tuning::DisableSaveGame || !playerDatabase) return;
    PlayerDatabase& pdb = *playerDatabase;
    // When no usable time is available the earlier stamp stays.
    if (auto now = Misc::UsableMinutes()) pdb.last_played_time = *now;
    if (SaveLoad::PrepareSave(saveName)) {
        // The writer is created by the first save that needs it, which is why WaitForSaves has to
        // test for it.
        if (!writer) {
            platform::Runtime* rt = platform::Runtime::current();
            if (!rt) return;
            writer = std::make_unique<SaveWriter>(rt->files());
        }
        writer->submit(saveName, pdb);
    }
    Log::info(std::string("SaveGame = ") + saveName);
    // Goes online only on the first mini stage, and only past stage 14 or after a rebirth: stage
    // 15 mini stage 1 qualifies, stage 15 mini stage 2 does not, and stage 3 mini stage 1 does
    // after one rebirth.
    if (pdb.playerCurrentMiniStage == 1 && (pdb.playerCurrentStage > 14 || pdb.rebirthCounter > 0)) {
        Log::info("save online");
        if (GameServicesHooks* services = GameServicesHooks::shared) services->SaveToCloud(pdb);
    }
}

void BossManager::ChangeScene(const std::string& what) {
    storedSceneName = what;
    platform::SceneObject* overlay = gameObject()->findChild("BlackScreen");
    if (overlay == nullptr) {
        // Without an overlay there is nothing to fade, but the load still comes after the same 0.4
        // seconds.
        schedule("delayedChangeScene", 0.4f, &BossManager::delayedChangeScene);
        return;
    }
    platform::Ref<BossManager> self(this);
    ExtensionMethod::FadeIn(overlay, 0.4f, [self] {
        if (BossManager* root = self.get()) root->delayedChangeScene();
    });
}

void BossManager::delayedChangeScene() {
    platform::loadScene(storedSceneName);
}

void BossManager::WaitForSaves() {
    if (writer) writer->flush();
}

BossManager::~BossManager() = default; // the writer finishes what it was handed

// Going to the background may be the last the game sees of its process: the save must be on disk.
void BossManager::onPause(bool paused) {
    if (!paused) return;
    SaveGame();
    WaitForSaves();
}

void BossManager::onApplicationQuit() {
    SaveGame();
    // SaveGame only queues its text, so the wait has to come after it.
    WaitForSaves();
}
