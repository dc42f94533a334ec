#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// One thread that puts whole files on disk, so the thread handing a file's new text over never waits
// for the disk. A newer text for a file replaces one still waiting for that file, never the one being
// written, so at most the texts in flight are lost to a crash. flush() waits until everything handed
// over is written; the destructor writes what is waiting, then stops the thread.
class BackgroundWriter {
  public:
    // Called on the writer's thread, one file at a time; it reports its own failures.
    using Write = std::function<void(const std::string& file, const std::string& text)>;

    explicit BackgroundWriter(Write write);
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void submit(std::string file, std::string text);
    void flush();
    // Texts replaced by a newer one before they were written.
    uint64_t replaced() const;
    // Holds the thread before its next write, so tests can line texts up.
    void holdForTesting(bool hold);

  private:
    struct Job {
        std::string file, text;
    };
    void run();

    const Write write_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::vector<Job> waiting_; // in the order their files were first handed over; one per file
    bool writing_ = false;
    bool stopping_ = false;
    bool held_ = false;
    uint64_t replaced_ = 0;
    std::thread thread_;
};

} // namespace platform
