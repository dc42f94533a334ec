#pragma once
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

// Where log lines go: standard error, the log file of the data folder, and (when capturing) memory for tests.
// Safe to call from any thread.
class LogService {
  public:
    LogService() = default;
    ~LogService();
    LogService(const LogService&) = delete;
    LogService& operator=(const LogService&) = delete;

    // Starts a fresh log file (the previous one is kept as "<path>.1"). False when it cannot be opened.
    bool openFile(const std::string& path);
    // Opens the log file again, appending, when it was removed with its folder (the data folder was
    // deleted while the game ran and has been made again).
    void reopenFile();
    // A file that grows past this size starts afresh, the full one kept as "<path>.1".
    void setRotateBytes(uint64_t bytes);
    static constexpr uint64_t defaultRotateBytes = 4ull << 20;
    void setEchoToStderr(bool echo);
    void setCapture(bool capture);
    void write(LogLevel level, std::string_view text);
    std::vector<LogLine> captured() const;
    void clearCaptured();

    // The form a line takes in the file and on standard error, e.g. "[warning] text".
    static std::string format(LogLevel level, std::string_view text);

  private:
    bool openLocked(bool keepPrevious);

    mutable std::mutex mutex_;
    std::FILE* file_ = nullptr;
    std::string path_;
    uint64_t fileBytes_ = 0;
    uint64_t rotateBytes_ = defaultRotateBytes;
    bool echo_ = true;
    bool capture_ = false;
    std::vector<LogLine> lines_;
};

// The game's log. Without a runtime the lines go to standard error only.
class Log {
  public:
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    // Captured lines of the current runtime (capturing must be switched on, as the test harness does).
    static std::vector<LogLine> lines();
};

} // namespace platform
