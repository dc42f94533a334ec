#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

// The thread an outside client raises its events on. Work is due at a time of the clock the game
// thread hands over in pump(); pump runs everything due on this thread and returns once it has run,
// so the events of a headless run land in the same frames every time.
class ClientThread {
  public:
    ClientThread();
    ~ClientThread();
    ClientThread(const ClientThread&) = delete;
    ClientThread& operator=(const ClientThread&) = delete;

    // Runs `fn` on the client thread once the clock reaches `due`; callable from any thread.
    void at(double due, std::function<void()> fn);
    // Runs `fn` on the client thread at the next pump.
    void post(std::function<void()> fn) { at(now(), std::move(fn)); }
    double now() const;
    // Game thread: moves the clock to `now` and runs, on the client thread, everything due by then
    // (work added meanwhile for a due time included); returns when it has all run.
    void pump(double now);
    // True when the calling thread is the client thread.
    bool onThisThread() const { return std::this_thread::get_id() == thread_.get_id(); }

  private:
    void loop();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::multimap<std::pair<double, uint64_t>, std::function<void()>> queue_;
    std::vector<std::function<void()>> batch_;
    uint64_t seq_ = 0;
    double now_ = 0;
    bool running_ = false; // a batch is being run
    bool stop_ = false;
    std::thread thread_;
};

} // namespace platform
