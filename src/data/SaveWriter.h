#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/BackgroundWriter.h"

class PlayerDatabase;
namespace platform {
class FileStore;
}

// The one thread that puts saves on disk, so the game thread never waits for it: the game hands over a
// copy of the record; the thread turns it into text (SaveLoad::SaveText) and writes it the safe way
// (SaveLoad::StoreSave). The copy is made into one kept from an earlier save, whose lists and texts
// already have their room: far cheaper than writing a long record's text on the game thread. A newer
// save replaces one still waiting, never the one being written, so at most the saves in flight are lost
// to a crash. flush() waits until everything handed over is on disk.
class SaveWriter {
  public:
    // Writes what is waiting when it ends.
    explicit SaveWriter(platform::FileStore& files);
    ~SaveWriter();

    // Copies the record as it is now; changes to it after this call are not part of this save.
    void submit(std::string fileName, const PlayerDatabase& record);
    void flush() { writer_.flush(); }
    // Saves replaced by a newer one before they were written.
    uint64_t replaced() const { return writer_.replaced(); }
    // Holds the thread before its next write, so tests can line saves up.
    void holdForTesting(bool hold) { writer_.holdForTesting(hold); }

  private:
    // Copies the writer is done with (written or replaced), kept for the next saves to copy into.
    class Spares {
      public:
        std::unique_ptr<PlayerDatabase> take();
        void give(PlayerDatabase* copy);

      private:
        std::mutex mutex_;
        std::vector<std::unique_ptr<PlayerDatabase>> kept_;
    };
    // A copy in the writer's hands goes back to the spares when the writer lets go of it.
    struct GiveBack {
        Spares* spares = nullptr;
        void operator()(PlayerDatabase* copy) const { spares->give(copy); }
    };
    using Copy = std::unique_ptr<PlayerDatabase, GiveBack>;

    Spares spares_; // outlives the writer, which hands its copies back as it ends
    platform::BackgroundWriterOf<Copy> writer_;
};
