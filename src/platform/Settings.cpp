/*
 * Keeps integer settings in a map that is filled from the file once, when the store is made, and
 * answers reads from memory. A change that really alters the map raises a process-wide counter and
 * hands the full JSON text to a background writer. The static functions at the end forward to the
 * store of the current runtime.
 */
#include "platform/Settings.h"

#include <atomic>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace platform {

namespace {
// One counter serves all stores. Relaxed order is enough for noticing that the number changed, but
// it does not make other data written by another thread visible.
std::atomic<uint64_t> settingsGeneration{0};
void settingsChanged() {
    settingsGeneration.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

SettingsStore::SettingsStore(FileStore* files, LogService* log) : files_(files), log_(log) {
    load();
    settingsChanged();
}

// Defined here because the header only declares the writer's type, and destroying the unique_ptr
// needs the complete one.
SettingsStore::~SettingsStore() = default;

void SettingsStore::load() {
    if (!files_ || !files_->readableFile(fileName)) return;
    auto text = files_->readAll(fileName, 1 << 20);
    nlohmann::json doc;
    // The last argument turns exceptions off, so broken JSON comes back as a discarded value and
    // is handled below with the other unreadable cases. Valid JSON that is not an object, such as
    // [1], goes the same way.
    if (text) doc = nlohmann::json::parse(*text, nullptr, false);
    if (!text || doc.is_discarded() || !doc.is_object()) {
        // Never overwrite what we cannot read: keep it aside, under a name of its own so that a later
        // damaged file does not replace this one, and start from defaults.
        const std::string aside = files_->asideName(fileName, "corrupt");
        files_->rename(fileName, aside);
        if (log_)
            log_->write(LogLevel::Error,
                        std::string("settings file unreadable, kept as ") + aside + ", using defaults");
        return;
    }
    for (auto& [key, value] : doc.items()) {
        if (value.is_number_integer()) {
            auto v = value.get<int64_t>();
            // A value such as 3000000000 does not fit an int, and 1.5 is no integer. Either is
            // left out of the map with a warning while the other entries load, and the next save
            // writes the file without it.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                values_[key] = static_cast<int>(v);
                continue;
            }
        }
        if (log_)
            log_->write(LogLevel::Warning, "setting \"" + key.substr(0, 64) +
                                               "\" is not a whole number in range (" +
                                               value.dump().substr(0, 64) + "); reset to its default");
    }
}

int SettingsStore::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void SettingsStore::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    // Setting the value already stored costs no write and leaves the counter alone. A key not yet
    // stored is added even if the value equals the caller's default.
    if (it != values_.end() && it->second == value) return;
    values_[std::string(key)] = value;
    settingsChanged();
    save();
}

bool SettingsStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    settingsChanged();
    save();
}

void SettingsStore::save() {
    if (!files_) return;
    // Starting from an explicit object makes an empty map save as {}. A default JSON value would
    // be written as null, which load treats as unreadable.
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : values_)
        doc[k] = v;
    if (!writer_)
        writer_ = std::make_unique<BackgroundWriter>(
            [files = files_, log = log_](const std::string& file, const std::string& text) {
                if (!files->writeAtomic(file, text) && log)
                    log->write(LogLevel::Error, "cannot save settings: " + files->lastError());
            });
    writer_->submit(fileName, doc.dump());
}

void SettingsStore::flush() {
    if (writer_) writer_->flush();
}

namespace {
// Without a current runtime there is no store: reads then give the caller's default, and changes
// are dropped.
SettingsStore* store() {
    Runtime* rt = Runtime::current();
    return rt ? &rt->settings() : nullptr;
}
} // namespace

uint64_t Settings::generation() {
    return settingsGeneration.load(std::memory_order_relaxed);
}

int Settings::getInt(std::string_view key, int defaultValue) {
    return store() ? store()->getInt(key, defaultValue) : defaultValue;
}
void Settings::setInt(std::string_view key, int value) {
    if (store()) store()->setInt(key, value);
}
bool Settings::hasKey(std::string_view key) {
    return store() && store()->hasKey(key);
}
void Settings::deleteKey(std::string_view key) {
    if (store()) store()->deleteKey(key);
}

} // namespace platform
