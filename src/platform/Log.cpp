/*
 * Writes log lines to stderr, a file and a memory list, each switched on its own. The Log calls go
 * through emit to the current runtime's LogService, whose mutex guards its settings, list and
 * file, so lines from several threads do not mix. The file is set aside as ".1" when opened and
 * again when it reaches the size limit.
 */
#include "platform/Log.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "platform/Runtime.h"

namespace platform {

LogService::~LogService() {
    if (file_) std::fclose(file_);
}

bool LogService::openFile(const std::string& path) {
    std::lock_guard lock(mutex_);
    path_ = path;
    return openLocked(true);
}

// The caller holds mutex_. With keepPrevious the old file is renamed, replacing an earlier ".1",
// and a new one begins; without it the file is opened for appending.
bool LogService::openLocked(bool keepPrevious) {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    std::error_code ec;
    if (keepPrevious && std::filesystem::is_regular_file(path_, ec))
        std::filesystem::rename(path_, path_ + ".1", ec);
    // On failure file_ is null, and write then skips the file.
    file_ = std::fopen(path_.c_str(), keepPrevious ? "w" : "a");
    fileBytes_ = 0;
    return file_ != nullptr;
}

// Starts the file again after something else moved or deleted it; while the path still exists
// nothing changes.
void LogService::reopenFile() {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    if (path_.empty() || std::filesystem::exists(path_, ec)) return;
    openLocked(false);
}

void LogService::setRotateBytes(uint64_t bytes) {
    std::lock_guard lock(mutex_);
    rotateBytes_ = bytes;
}

void LogService::setEchoToStderr(bool echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
}

void LogService::setCapture(bool capture) {
    std::lock_guard lock(mutex_);
    capture_ = capture;
}

std::string LogService::format(LogLevel level, std::string_view text) {
    const char* tag = level == LogLevel::Info      ? "[info] "
                      : level == LogLevel::Warning ? "[warning] "
                                                   : "[error] ";
    std::string line = tag;
    line.append(text);
    return line;
}

void LogService::write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    // Captured even when neither stderr nor a file takes the line.
    if (capture_) lines_.push_back({level, std::string(text)});
    if (!echo_ && !file_) return;
    std::string line = format(level, text);
    line.push_back('\n');
    if (echo_) std::fwrite(line.data(), 1, line.size(), stderr);
    if (file_) {
        std::fwrite(line.data(), 1, line.size(), file_);
        // Flushed per line so the log survives a crash.
        std::fflush(file_);
        fileBytes_ += line.size();
        // Checked after the whole line is written, so a line is never split and the file may pass
        // the limit by part of one.
        if (fileBytes_ >= rotateBytes_) openLocked(true);
    }
}

std::vector<LogLine> LogService::captured() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, which the caller can read without the lock.
    return lines_;
}

void LogService::clearCaptured() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

namespace {
void emit(LogLevel level, std::string_view text) {
    if (Runtime* rt = Runtime::current()) {
        rt->log().write(level, text);
        return;
    }
    // With no runtime there is no service, so the line goes straight to stderr.
    std::string line = LogService::format(level, text);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}
} // namespace

void Log::info(std::string_view text) {
    emit(LogLevel::Info, text);
}
void Log::warning(std::string_view text) {
    emit(LogLevel::Warning, text);
}
void Log::error(std::string_view text) {
    emit(LogLevel::Error, text);
}

std::vector<LogLine> Log::lines() {
    Runtime* rt = Runtime::current();
    return rt ? rt->log().captured() : std::vector<LogLine>{};
}

} // namespace platform
