/*
 * Runs cloud backups and restores as chains of asynchronous steps. start opens the saved game,
 * SavedGameOpened commits the record's bytes or reads the stored ones, and finished ends the
 * request and picks the next. Client callbacks do no work themselves but post the next step
 * through ServicesManager. inFlight_, restoring_ and pendingSave_ decide what may start, so once
 * inFlight_ is set, each way out has to reach finished.
 */
#include "services/CloudSaveManager.h"


#include "battle/BossManager.h"
#include "data/PlayerDatabase.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/clients/GameServicesClient.h"
#include "services/ServicesManager.h"

using platform::Log;
using Client = platform::GameServicesClient;

namespace {

// Folds three cases into null: no services, no client, not signed in. It is asked again at each
// stage, since the sign-in can end between callbacks.
Client* signedInClient() {
    ServicesManager* services = ServicesManager::sharedServicesManager.get();
    Client* client = services ? services->gamesClient() : nullptr;
    return client && client->isAuthenticated() ? client : nullptr;
}

// Without a ServicesManager, fn is dropped and does not run.
void post(std::function<void()> fn) {
    if (ServicesManager* services = ServicesManager::sharedServicesManager.get())
        services->post(std::move(fn));
}

} // namespace

CloudSaveManager& CloudSaveManager::Instance() {
    static CloudSaveManager instance;
    return instance;
}

void CloudSaveManager::reset() {
    inFlight_ = Mode::None;
    pendingSave_ = false;
    restoring_ = false;
    pdb = nullptr;
}

void CloudSaveManager::SaveToCloud(PlayerDatabase& _database) {
    if (!signedInClient()) {
        Log::info("Not authenticated!");
        return;
    }
    Log::info(std::string("Saving progress to the cloud... filename: ") + m_saveName);
    // Not owned; recordToWrite falls back on it when the root has no record.
    pdb = &_database;
    BossManager* root = BossManager::sharedBossManager.get();
    // A new game on a device waits for the first-run restore, so it never overwrites the player's copy.
    if (inFlight_ != Mode::None || restoring_ || (root && root->isNewGame)) {
        // A flag, not a queue: three calls during one request lead to one later write, of the
        // record as it is by then.
        pendingSave_ = true;
        return;
    }
    start(Mode::Save);
}

void CloudSaveManager::LoadFromCloud(BossManager& _bossManager) {
    (void)_bossManager; // the root is looked up again when the bytes arrive: a reload may replace it
    if (!signedInClient()) {
        Log::info("Not authenticated!");
        return;
    }
    Log::info("Loading game progress from the cloud.");
    // Set before the in-flight check, so that finished knows a restore is waiting and new saves
    // hold back.
    restoring_ = true;
    if (inFlight_ != Mode::None) return; // starts when the request in flight finishes
    start(Mode::Load);
}

void CloudSaveManager::start(Mode mode) {
    Client* client = signedInClient();
    if (!client) {
        Log::info("Not authenticated!");
        // Left set, this would make every later save wait for a restore that is not running.
        if (mode == Mode::Load) restoring_ = false;
        return;
    }
    inFlight_ = mode;
    // Cleared at the start, not the end: a save asked for while this one runs sets it again and
    // gets its own write.
    if (mode == Mode::Save) pendingSave_ = false;
    client->openSavedGame(m_saveName, Client::DataSource::ReadCacheOrNetwork,
                          Client::ConflictPolicy::UseLongestPlaytime,
                          [this, mode](Status status, std::shared_ptr<Client::SavedGame> game) {
                              post([this, mode, status, game] { SavedGameOpened(mode, status, game); });
                          });
}

void CloudSaveManager::finished() {
    const Mode was = inFlight_;
    inFlight_ = Mode::None;
    // Only a finished load clears it. If a load was asked for during a save, the flag survives
    // that save and the load starts next, ahead of a pending save.
    if (was == Mode::Load) restoring_ = false;
    if (restoring_) {
        start(Mode::Load);
    } else if (pendingSave_) {
        if (signedInClient())
            start(Mode::Save);
        else
            pendingSave_ = false;
    }
}

// Called once the saved game is open, so the write takes the record current at that moment; null
// if there is none.
PlayerDatabase* CloudSaveManager::recordToWrite() const {
    // The root's record is the one in play, even when a restore replaced the one given.
    BossManager* root = BossManager::sharedBossManager.get();
    if (root && root->playerDatabase) return root->playerDatabase.get();
    return pdb;
}

void CloudSaveManager::SavedGameOpened(Mode mode, Status status, std::shared_ptr<Client::SavedGame> game) {
    if (status != Status::Success || !game) {
        Log::warning(std::string("Error opening game: ") + Client::statusName(status));
        finished();
        return;
    }
    Client* client = signedInClient();
    if (!client) {
        Log::info("Not authenticated!");
        finished();
        return;
    }
    if (mode == Mode::Load) {
        // The bytes are moved into the posted closure, which keeps them alive until the step runs.
        client->readSavedGame(game, [this](Status s, std::vector<uint8_t> bytes) {
            post([this, s, bytes = std::move(bytes)] { SavedGameLoaded(s, bytes); });
        });
        return;
    }
    Log::info("starting to save");
    PlayerDatabase* record = recordToWrite();
    if (!record) {
        finished();
        return;
    }
    // The saved game's metadata is left as it is.
    client->commitSavedGame(game, ToBytes(*record), Client::MetadataUpdate{},
                            [this](Status s, std::shared_ptr<Client::SavedGame> written) {
                                post([this, s, written] { SavedGameWritten(s, written); });
                            });
}

void CloudSaveManager::SavedGameWritten(Status status, std::shared_ptr<Client::SavedGame> game) {
    if (status == Status::Success)
        Log::info("Game " + (game ? game->description : std::string()) + " written");
    else
        Log::warning(std::string("Error saving game: ") + Client::statusName(status));
    // Reached after a failure too: a failed write is logged, not tried again.
    finished();
}

void CloudSaveManager::SavedGameLoaded(Status status, const std::vector<uint8_t>& bytes) {
    if (status != Status::Success) {
        Log::warning(std::string("Error reading game: ") + Client::statusName(status));
        finished();
        return;
    }
    Log::info(std::string("SaveGameLoaded, success=") + Client::statusName(status));
    // An empty backup ends the restore normally and leaves the local record in play.
    if (bytes.empty()) {
        Log::info("No data saved to the cloud yet...");
        finished();
        return;
    }
    Log::info("Decoding cloud data from bytes.");
    std::unique_ptr<PlayerDatabase> other = FromBytes(bytes);
    Log::info("Merging with existing game progress.");
    // Must come before finished: a successful restore clears pendingSave_, which finished would
    // otherwise act on.
    MergeWith(std::move(other));
    finished();
}

// Replaces the whole record; no fields are combined. The early returns leave the record in play
// untouched.
void CloudSaveManager::MergeWith(std::unique_ptr<PlayerDatabase> other) {
    if (!other) {
        Log::info("Loaded save string doesn't have any content");
        return;
    }
    BossManager* root = BossManager::sharedBossManager.get();
    if (!root) {
        Log::warning("Cloud restore skipped: no root");
        return;
    }
    // A restore that lands late, after a new game was played, must not lose that game.
    const std::string local = std::string(BossManager::saveName) + ".json";
    if (platform::Files::exists(local)) {
        const std::string aside = platform::Files::asideName(local, "before-cloud");
        std::optional<std::string> text = platform::Files::readAll(local);
        // The text is dereferenced only if the read succeeded, as the test stops at the first
        // failure.
        if (!text || !platform::Files::writeAtomic(aside, *text)) {
            Log::error("Cloud restore skipped: the local save could not be kept aside as " + aside);
            return;
        }
        Log::info("Local save kept aside as " + aside);
    }
    // The backup now holds what is in play: a backup asked for before the restore is not needed.
    pendingSave_ = false;
    // Moved out before the assignment below, which would otherwise drop the root's hold on the old
    // record. The next restore releases it.
    replaced_ = std::move(root->playerDatabase);
    root->playerDatabase = std::shared_ptr<PlayerDatabase>(std::move(other));
    // Repointed so that it does not outlive the replaced record.
    pdb = root->playerDatabase.get();
    root->PostLoadSteps(true);
    platform::loadScene("Scenes/SceneGame");
}
