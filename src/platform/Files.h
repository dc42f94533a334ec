#pragma once
#include <atomic>
#include <cstdint>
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
    bool isDirectory(std::string_view path) const;
    std::optional<uint64_t> size(std::string_view path) const;
    // Whole content of a regular file no larger than maxBytes.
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

class Files {
  public:
    // The data folder, without a trailing separator.
    static std::string dataPath();
    static bool exists(std::string_view path);
    static bool isRegularFile(std::string_view path);
    static bool isDirectory(std::string_view path);
    static std::optional<uint64_t> size(std::string_view path);
    static std::optional<std::string> readAll(std::string_view path, uint64_t maxBytes = 64ull << 20);
    static bool writeAtomic(std::string_view path, std::string_view data);
    static bool rename(std::string_view from, std::string_view to, bool durable = true);
    static bool remove(std::string_view path);
    static std::vector<std::string> list(std::string_view dir = {});
    static std::string lastError();
};

} // namespace platform
