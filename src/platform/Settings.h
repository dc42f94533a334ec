#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class FileStore;
class LogService;
template <class Content> class BackgroundWriterOf;

// Integer key-value settings kept in "settings.json" of the data folder, rewritten atomically on every
// change by a writer thread, so a change never waits for the disk; the store's end writes what is
// still waiting.
class SettingsStore {
  public:
    // Without files the settings live in memory only.
    SettingsStore(FileStore* files, LogService* log);
    ~SettingsStore();

    int getInt(std::string_view key, int defaultValue = 0) const;
    void setInt(std::string_view key, int value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    // Hands the file's new text to the writer; a failed write is logged and leaves the old file as it was.
    void save();
    // Waits until every change handed over is on disk.
    void flush();

    static constexpr const char* fileName = "settings.json";

  private:
    void load();
    FileStore* files_;
    LogService* log_;
    std::map<std::string, int, std::less<>> values_;
    std::unique_ptr<BackgroundWriterOf<std::string>> writer_; // made at the first save
};

class Settings {
  public:
    static int getInt(std::string_view key, int defaultValue = 0);
    static void setInt(std::string_view key, int value);
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    // Changes whenever a settings store is created or one of its values changes, so a reader that asks
    // very often can keep its last answer until then.
    static uint64_t generation();
};

} // namespace platform
