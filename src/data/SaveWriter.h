#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {
class FileStore;
}

// The one thread that puts saves on disk, so the game thread never waits for it: the game serializes
// the record and hands the text over; the thread writes it the safe way (SaveLoad::StoreSave). A newer
// save replaces one still waiting, never the one being written, so at most the saves in flight are
// lost to a crash. flush() waits until everything handed over is on disk.
class SaveWriter {
  public:
    explicit SaveWriter(platform::FileStore& files);
    // Writes what is waiting, then stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void submit(std::string fileName, std::string text);
    void flush();
    // Saves replaced by a newer one before they were written.
    uint64_t replaced() const;
    // Holds the thread before its next write, so tests can line saves up.
    void holdForTesting(bool hold);

  private:
    struct Job {
        std::string fileName, text;
    };
    void run();

    platform::FileStore& files_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<Job> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    bool held_ = false;
    uint64_t replaced_ = 0;
    std::thread thread_;
};
