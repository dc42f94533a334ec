#pragma once
#include <cstdint>
#include <string>

#include "platform/BackgroundWriter.h"

namespace platform {
class FileStore;
}

// The one thread that puts saves on disk, so the game thread never waits for it: the game serializes
// the record and hands the text over; the thread writes it the safe way (SaveLoad::StoreSave). A newer
// save replaces one still waiting, never the one being written, so at most the saves in flight are
// lost to a crash. flush() waits until everything handed over is on disk.
class SaveWriter {
  public:
    // Writes what is waiting when it ends.
    explicit SaveWriter(platform::FileStore& files);

    void submit(std::string fileName, std::string text) {
        writer_.submit(std::move(fileName), std::move(text));
    }
    void flush() { writer_.flush(); }
    // Saves replaced by a newer one before they were written.
    uint64_t replaced() const { return writer_.replaced(); }
    // Holds the thread before its next write, so tests can line saves up.
    void holdForTesting(bool hold) { writer_.holdForTesting(hold); }

  private:
    platform::BackgroundWriter writer_;
};
