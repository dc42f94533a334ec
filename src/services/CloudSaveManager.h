#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/clients/GameServicesClient.h"

class Achievement;
class BossManager;
class Costume;
class Equipment;
class Guardian;
class ItemMedal;
class Job;
class Medal;
class PlayerDatabase;
class Skill;
struct ObjectSaved;

// The cloud backup of the whole record: one saved game of the game-services account holding the
// record's object graph as an MS-NRBF stream. One request is in flight at a time: later backups are
// folded into one pending write, and nothing is written before the first-run restore has been tried.
class CloudSaveManager {
  public:
    static CloudSaveManager& Instance();
    static constexpr const char* m_saveName = "tessarine";

    // Backs the record up (the root's current record is what gets written).
    void SaveToCloud(PlayerDatabase& _database);
    // Restores the record from the backup, replacing the root's record and reloading the game scene.
    void LoadFromCloud(BossManager& _bossManager);

    // The MS-NRBF stream of a record, and the record decoded from one (none when the stream is not a
    // record of our classes, is malformed, or exceeds the bounds).
    static std::vector<uint8_t> ToBytes(const PlayerDatabase& what);
    static std::unique_ptr<PlayerDatabase> FromBytes(std::span<const uint8_t> bytes);

    // Test support: forgets every request, as a new start would.
    void reset();

  private:
    // The snapshot's field lists, one per class, shared by the writer (Emit) and the reader (Take).
    struct Emit;
    struct Take;
    template <class V> static void fields(V& v, PlayerDatabase& r);
    template <class V> static void fields(V& v, Medal& r, bool kind);
    template <class V> static void fields(V& v, Skill& r);
    template <class V> static void fields(V& v, Costume& r);
    template <class V> static void fields(V& v, Equipment& r);
    template <class V> static void fields(V& v, Guardian& r);
    template <class V> static void fields(V& v, Achievement& r);
    template <class V> static void fields(V& v, ItemMedal& r);
    template <class V> static void fields(V& v, Job& r);
    template <class V> static void fields(V& v, ObjectSaved& r);
    // The value checks of the save file's load, run on a decoded record; keeps the non-public fields.
    static std::unique_ptr<PlayerDatabase> checked(std::unique_ptr<PlayerDatabase> record);

    enum class Mode { None, Save, Load };
    using Status = platform::GameServicesClient::SavedGameStatus;

    CloudSaveManager() = default;
    void start(Mode mode);
    void finished();
    void SavedGameOpened(Mode mode, Status status,
                         std::shared_ptr<platform::GameServicesClient::SavedGame> game);
    void SavedGameWritten(Status status, std::shared_ptr<platform::GameServicesClient::SavedGame> game);
    void SavedGameLoaded(Status status, const std::vector<uint8_t>& bytes);
    void MergeWith(std::unique_ptr<PlayerDatabase> other);
    PlayerDatabase* recordToWrite() const;

    Mode inFlight_ = Mode::None;
    bool pendingSave_ = false;
    // The record a restore replaced: the scene still running until its reload holds it.
    std::shared_ptr<PlayerDatabase> replaced_;
    bool restoring_ = false; // a first-run restore is asked for or running
    PlayerDatabase* pdb = nullptr;
};
