// Something other than a regular file where the game reads one of its files: the game refuses it at
// once, says so, and goes on as without the file.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "battle/BossManager.h"
#include "services/ServicesFixture.h"

namespace {

namespace fs = std::filesystem;

// Should a reader block on the FIFO, this opens it for writing after a while and closes it again, so
// the reader sees its end and the test fails on the time instead of hanging.
class FifoWatchdog {
  public:
    explicit FifoWatchdog(std::string path) : path_(std::move(path)), thread_([this] { run(); }) {}
    ~FifoWatchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    bool fired() const { return fired_; }

  private:
    void run() {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; })) return;
        fired_ = true;
        while (!done_) {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; });
        }
    }

    std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> fired_ = false;
    std::thread thread_;
};

class NotRegularFiles : public ServicesFixture {};

} // namespace

TEST_F(NotRegularFiles, AFifoInPlaceOfAFileIsRefusedAtOnceAndTheGameGoesOn) {
    struct Case {
        const char* file;
        bool withSave; // a start without a save fetches the saved game of the account
    };
    const Case cases[] = {
        {"settings.json", true}, {"gameservices.json", true}, {"savedgames/tessarine.bin", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        g.reset();
        g = std::make_unique<GameHarness>();
        fs::create_directories(g->dataFilePath("savedgames"));
        if (c.withSave) g->writeDataFile("PlayerVN_1.json", SaveLoad::ToJson(tutorialDoneRecord()));
        const std::string fifo = g->dataFilePath(c.file);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        {
            FifoWatchdog watchdog(fifo);
            g->boot();
            ASSERT_TRUE(runUntil([&] { return account() && account()->isAuthenticated(); }, 4));
            g->runSeconds(2.0);
            EXPECT_TRUE(g->logContains(fifo + " is not a regular file")) << "refused with a warning";
            EXPECT_FALSE(g->logContains("unreadable, kept as")) << "as a missing file, not a damaged one";
            g->quit();
            EXPECT_FALSE(watchdog.fired()) << "a reader waited on the FIFO";
        }
        EXPECT_TRUE(g->dataFileExists("PlayerVN_1.json")) << "the game played and saved";
    }
}
