#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The files of the persistent data folder. Every path, relative (to the folder) or absolute, must lie inside
// the folder; a path that leaves it is refused. One exception, read-only: a file next to the folder whose
// name starts with the folder's name (old saves were written as folder + name without a separator).
// Operations return false / nullopt on failure and leave the reason in lastError(), kept per thread, so
// the save writer's thread and the game thread never read each other's reasons.
class FileStore {
  public:
    explicit FileStore(std::string dataDir = {});

    const std::string& dataPath() const { return dataDir_; }
    bool exists(std::string_view path) const;
    bool isRegularFile(std::string_view path) const;
    // Whether a reader may open `path`: false for a missing file; anything else than a regular file (a
    // FIFO, a device, a folder) is refused at once with a warning in the log, never waited on, so the
    // reader goes on as with a missing file.
    bool readableFile(std::string_view path) const;
    bool isDirectory(std::string_view path) const;
    std::optional<uint64_t> size(std::string_view path) const;
    // Whole content of a regular file no larger than maxBytes; anything else is refused without waiting.
    std::optional<std::string> readAll(std::string_view path, uint64_t maxBytes = 64ull << 20) const;
    // Replaces the file as a whole or not at all: writes "<path>.tmp" in the same folder, flushes it to disk,
    // then renames it over the target.
    bool writeAtomic(std::string_view path, std::string_view data);
    // Creates or truncates the file and writes it whole; `sync` flushes it to disk before returning.
    // A file left half-written by a failure is removed.
    bool writeFile(std::string_view path, std::string_view data, bool sync);
    // A second name for an existing file (a hard link); fails where the folder's file system has none.
    bool link(std::string_view from, std::string_view to);
    // Renames within the data folder; `durable` false leaves flushing the folder to a write that follows
    // in the same folder (writeAtomic flushes it), sparing one disk sync.
    bool rename(std::string_view from, std::string_view to, bool durable = true);
    bool remove(std::string_view path);
    bool createDirectories(std::string_view path);
    // Names of the entries of a folder inside the data folder ("" is the data folder), sorted.
    std::vector<std::string> list(std::string_view dir = {}) const;
    const std::string& lastError() const;
    // A free name next to `path` for a file kept aside: "<path>.<tag>-<yyyyMMdd-HHmmss>" of the local
    // clock, with "-2", "-3", ... added while that is taken.
    std::string asideName(std::string_view path, std::string_view tag) const;

    // Makes every write fail as a full disk would, so tests can show that nothing is lost.
    void setWriteFailureForTesting(bool fail) { failWrites_ = fail; }
    bool writeFailureForTesting() const { return failWrites_; }

    // The absolute path inside the folder, or nullopt when it would leave it (or legacy form with
    // allowLegacy).
    std::optional<std::string> resolve(std::string_view path, bool allowLegacy = false) const;

  private:
    void setError(std::string text) const;

    std::string dataDir_;
    std::atomic<bool> failWrites_ = false;
};

// Runs of the same failure to write a file: the first is logged, the repeats only counted until the file
// is written again or fails another way, then one line gives their count, so a full disk does not add a
// line to the log at every write. Keyed by file; any thread.
class FailureLog {
  public:
    // `what` begins the count line: "<what> failed N more time(s) the same way: <message>".
    explicit FailureLog(std::string what) : what_(std::move(what)) {}
    void failed(const std::string& file, const std::string& message);
    void succeeded(const std::string& file);
    // Logs the count of every run still open.
    void close();

  private:
    struct Run {
        std::string message;
        int repeats = 0;
    };
    void closeRun(Run& run);

    const std::string what_;
    std::mutex mutex_;
    std::map<std::string, Run> runs_;
};

class Files {
  public:
    // The data folder, without a trailing separator.
    static std::string dataPath();
    static bool exists(std::string_view path);
    static bool isRegularFile(std::string_view path);
    static bool readableFile(std::string_view path);
    static bool isDirectory(std::string_view path);
    static std::optional<uint64_t> size(std::string_view path);
    static std::optional<std::string> readAll(std::string_view path, uint64_t maxBytes = 64ull << 20);
    static bool writeAtomic(std::string_view path, std::string_view data);
    static bool rename(std::string_view from, std::string_view to, bool durable = true);
    static bool remove(std::string_view path);
    static std::vector<std::string> list(std::string_view dir = {});
    static std::string lastError();
    static std::string asideName(std::string_view path, std::string_view tag);
};

} // namespace platform
