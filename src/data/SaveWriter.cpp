#include "data/SaveWriter.h"

#include "data/SaveLoad.h"

SaveWriter::SaveWriter(platform::FileStore& files) : files_(files), thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        held_ = false;
    }
    wake_.notify_one();
    thread_.join();
}

void SaveWriter::submit(std::string fileName, std::string text) {
    {
        std::lock_guard lock(mutex_);
        if (waiting_) ++replaced_;
        waiting_ = Job{std::move(fileName), std::move(text)};
    }
    wake_.notify_one();
}

void SaveWriter::flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

uint64_t SaveWriter::replaced() const {
    std::lock_guard lock(mutex_);
    return replaced_;
}

void SaveWriter::holdForTesting(bool hold) {
    {
        std::lock_guard lock(mutex_);
        held_ = hold;
    }
    wake_.notify_one();
}

void SaveWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return (waiting_ && !held_) || stopping_; });
        if (!waiting_) return; // stopping with nothing left to write
        Job job = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        lock.unlock();
        SaveLoad::StoreSave(files_, job.fileName, job.text);
        lock.lock();
        writing_ = false;
        if (!waiting_) idle_.notify_all();
    }
}
