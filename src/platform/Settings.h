#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class FileStore;
class LogService;

// Integer key-value settings kept in "settings.json" of the data folder, rewritten atomically on every
// change.
class SettingsStore {
  public:
    // Without files the settings live in memory only.
    SettingsStore(FileStore* files, LogService* log);

    int getInt(std::string_view key, int defaultValue = 0) const;
    void setInt(std::string_view key, int value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    // Writes the file now; false when the write failed (the old file is left as it was).
    bool save();

    static constexpr const char* fileName = "settings.json";

  private:
    void load();
    FileStore* files_;
    LogService* log_;
    std::map<std::string, int, std::less<>> values_;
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
