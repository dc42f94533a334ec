/*
 * Runs timed callbacks on a second thread, in step with the caller of pump(). at() only queues
 * them. pump() hands over what is due and blocks until the thread has run it.
 */
#include "platform/clients/ClientThread.h"

namespace platform {

// The thread may enter loop() at once, so the members used there must be constructed before
// thread_.
ClientThread::ClientThread() : thread_([this] { loop(); }) {}

ClientThread::~ClientThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ClientThread::at(double due, std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    // seq_ keeps callbacks with equal due times in the order they were queued.
    queue_.emplace(std::make_pair(due, seq_++), std::move(fn));
}

double ClientThread::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

void ClientThread::pump(double now) {
    std::unique_lock lock(mutex_);
    if (now > now_) now_ = now;
    // Repeats because a callback may queue work that is already due, which then runs in this same
    // pump().
    for (;;) {
        while (!queue_.empty() && queue_.begin()->first.first <= now_) {
            batch_.push_back(std::move(queue_.begin()->second));
            queue_.erase(queue_.begin());
        }
        if (batch_.empty()) return;
        running_ = true;
        wake_.notify_all();
        done_.wait(lock, [this] { return !running_; });
    }
}

void ClientThread::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || running_; });
        if (stop_) return;
        std::vector<std::function<void()>> work;
        work.swap(batch_);
        // at() and now() take this lock too, so it is released while callbacks run.
        lock.unlock();
        for (auto& fn : work)
            fn();
        lock.lock();
        running_ = false;
        done_.notify_all();
    }
}

} // namespace platform
