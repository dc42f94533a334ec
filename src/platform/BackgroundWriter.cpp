#include "platform/BackgroundWriter.h"

#include <algorithm>
#include <utility>

namespace platform {

BackgroundWriter::BackgroundWriter(Write write) : write_(std::move(write)), thread_([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        held_ = false;
    }
    wake_.notify_one();
    thread_.join();
}

void BackgroundWriter::submit(std::string file, std::string text) {
    {
        std::lock_guard lock(mutex_);
        auto same =
            std::find_if(waiting_.begin(), waiting_.end(), [&](const Job& j) { return j.file == file; });
        if (same != waiting_.end()) {
            ++replaced_;
            same->text = std::move(text);
        } else {
            waiting_.push_back(Job{std::move(file), std::move(text)});
        }
    }
    wake_.notify_one();
}

void BackgroundWriter::flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

uint64_t BackgroundWriter::replaced() const {
    std::lock_guard lock(mutex_);
    return replaced_;
}

void BackgroundWriter::holdForTesting(bool hold) {
    {
        std::lock_guard lock(mutex_);
        held_ = hold;
    }
    wake_.notify_one();
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return (!waiting_.empty() && !held_) || stopping_; });
        if (waiting_.empty()) return; // stopping with nothing left to write
        Job job = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        writing_ = true;
        lock.unlock();
        write_(job.file, job.text);
        lock.lock();
        writing_ = false;
        if (waiting_.empty()) idle_.notify_all();
    }
}

} // namespace platform
