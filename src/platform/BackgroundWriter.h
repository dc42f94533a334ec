#pragma once
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

// One thread that puts whole files on disk, so the thread handing a file's new content over never waits
// for the disk. A newer content for a file replaces one still waiting for that file, never the one being
// written, so at most the contents in flight are lost to a crash. flush() waits until everything handed
// over is written; the destructor writes what is waiting, then stops the thread.
// The content is the file's text, or whatever the writer turns into it on its own thread.
template <class Content> class BackgroundWriterOf {
  public:
    // Called on the writer's thread, one file at a time; it reports its own failures.
    using Write = std::function<void(const std::string& file, const Content& content)>;

    explicit BackgroundWriterOf(Write write) : write_(std::move(write)), thread_([this] { run(); }) {}
    ~BackgroundWriterOf() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            held_ = false;
        }
        wake_.notify_one();
        thread_.join();
    }
    BackgroundWriterOf(const BackgroundWriterOf&) = delete;
    BackgroundWriterOf& operator=(const BackgroundWriterOf&) = delete;

    void submit(std::string file, Content content) {
        {
            std::lock_guard lock(mutex_);
            auto same =
                std::find_if(waiting_.begin(), waiting_.end(), [&](const Job& j) { return j.file == file; });
            if (same != waiting_.end()) {
                ++replaced_;
                same->content = std::move(content);
            } else {
                waiting_.push_back(Job{std::move(file), std::move(content)});
            }
        }
        wake_.notify_one();
    }

    void flush() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
    }

    // Contents replaced by a newer one before they were written.
    uint64_t replaced() const {
        std::lock_guard lock(mutex_);
        return replaced_;
    }

    // Holds the thread before its next write, so tests can line contents up.
    void holdForTesting(bool hold) {
        {
            std::lock_guard lock(mutex_);
            held_ = hold;
        }
        wake_.notify_one();
    }

  private:
    struct Job {
        std::string file;
        Content content;
    };

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return (!waiting_.empty() && !held_) || stopping_; });
            if (waiting_.empty()) return; // stopping with nothing left to write
            {
                Job job = std::move(waiting_.front());
                waiting_.erase(waiting_.begin());
                writing_ = true;
                lock.unlock();
                write_(job.file, job.content);
            } // the job goes before the lock is taken again
            lock.lock();
            writing_ = false;
            if (waiting_.empty()) idle_.notify_all();
        }
    }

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

// The plain form: the file's text.
using BackgroundWriter = BackgroundWriterOf<std::string>;
extern template class BackgroundWriterOf<std::string>;

} // namespace platform
