/*
 * Confines file access to one data folder and reports failures by return value plus a text kept
 * per thread. Each FileStore operation first passes its path through resolve, and the system calls
 * then use the absolute result. Replacing a file goes through writeAtomic, which builds on
 * writeFile and then flushes the folder. The static Files calls forward to the current runtime's
 * store and fail softly when there is none. FailureLog stands apart: it folds repeated failure
 * messages into one count.
 */
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// Makes the folder absolute and strips trailing slashes, since resolve compares paths as text and
// writeFile and remove test for equality with it. An empty name stays empty, which makes resolve
// refuse everything.
std::string normalizedDir(const std::string& dir) {
    if (dir.empty()) return {};
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(dir), ec);
    if (ec) p = fs::path(dir);
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

// Reads errno, so it must run before a close or unlink can overwrite the reason.
std::string errnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// A write may take fewer bytes than asked or be interrupted by a signal; the loop goes on from
// where it stopped. On failure errno still holds the reason for the caller.
bool writeAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// A rename lives in the folder's own data, so the folder needs its own flush to survive a power
// loss. This is best effort: a failure is not reported.
void syncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Null while no runtime is current; the Files calls test for that.
FileStore* store() {
    Runtime* rt = Runtime::current();
    return rt ? &rt->files() : nullptr;
}

} // namespace

// Shared by all stores on a thread. A success does not clear it, so it is meaningful just after a
// failed call.
thread_local std::string threadLastError;

FileStore::FileStore(std::string dataDir) : dataDir_(normalizedDir(dataDir)) {}

const std::string& FileStore::lastError() const {
    return threadLastError;
}

void FileStore::setError(std::string text) const {
    threadLastError = std::move(text);
}

// Works on the text of the path, so the target need not exist. The folder itself resolves to
// itself; callers that must not touch it compare with dataDir_.
std::optional<std::string> FileStore::resolve(std::string_view path, bool allowLegacy) const {
    if (dataDir_.empty()) {
        setError("no data folder");
        return std::nullopt;
    }
    // The system calls take C strings and would stop at the NUL, acting on a shorter path than the
    // one checked here.
    if (path.find('\0') != std::string_view::npos) {
        setError("bad path");
        return std::nullopt;
    }
    fs::path base(dataDir_);
    fs::path p(path);
    if (p.empty()) p = base;
    if (p.is_relative()) p = base / p;
    // Folds "." and ".." before the comparison: with base /a/save, "x/../../b" becomes /a/b and is
    // refused.
    p = p.lexically_normal();
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    p = fs::path(s);
    fs::path rel = p.lexically_relative(base);
    // The comparison goes by whole path components, so /a/save2 is not taken as inside /a/save;
    // its relative path is "../save2".
    if (!rel.empty() && *rel.begin() != "..") return s;
    if (allowLegacy && p.parent_path() == base.parent_path()) {
        std::string name = p.filename().string(), baseName = base.filename().string();
        // Accepts /a/save2 for base /a/save. The name must be longer than the folder's own, and
        // the file must sit directly beside the folder.
        if (name.size() > baseName.size() && name.compare(0, baseName.size(), baseName) == 0) return s;
    }
    setError("path outside the data folder: " + std::string(path));
    return std::nullopt;
}

bool FileStore::exists(std::string_view path) const {
    auto p = resolve(path, true);
    std::error_code ec;
    // The error_code overload does not throw on a file system error; the answer is then false.
    return p && fs::exists(*p, ec);
}

bool FileStore::isRegularFile(std::string_view path) const {
    auto p = resolve(path, true);
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
}

bool FileStore::readableFile(std::string_view path) const {
    auto p = resolve(path, true);
    struct stat st {};
    // A missing file is an ordinary answer here, so it adds no warning.
    if (!p || ::stat(p->c_str(), &st) != 0) return false;
    if (S_ISREG(st.st_mode)) return true;
    setError("not a regular file: " + *p);
    Log::warning(*p + " is not a regular file; it is left alone and read as missing");
    return false;
}

bool FileStore::isDirectory(std::string_view path) const {
    auto p = resolve(path, false);
    std::error_code ec;
    return p && fs::is_directory(*p, ec);
}

std::optional<uint64_t> FileStore::size(std::string_view path) const {
    auto p = resolve(path, true);
    if (!p) return std::nullopt;
    struct stat st {};
    if (::stat(p->c_str(), &st) != 0) {
        setError(errnoText("cannot stat", *p));
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        setError("not a regular file: " + *p);
        return std::nullopt;
    }
    return static_cast<uint64_t>(st.st_size);
}

std::optional<std::string> FileStore::readAll(std::string_view path, uint64_t maxBytes) const {
    auto p = resolve(path, true);
    if (!p) return std::nullopt;
    // Opened without waiting: a FIFO would otherwise block until a writer came, for ever.
    int fd = ::open(p->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        setError(errnoText("cannot open", *p));
        return std::nullopt;
    }
    struct stat st {};
    // Checks the opened descriptor rather than the path, so the answer holds for the very file
    // that is read, even if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        setError("not a regular file: " + *p);
        ::close(fd);
        return std::nullopt;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Refuses before reserving memory for the content.
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        setError("file too large: " + *p);
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            setError(errnoText("cannot read", *p));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        // The file may grow after fstat, so the limit is checked again as the data comes in.
        if (out.size() > maxBytes) {
            setError("file too large: " + *p);
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return out;
}

// Truncating drops the old content at once, and a later failure removes the file; where the old
// content must survive, use writeAtomic.
bool FileStore::writeFile(std::string_view path, std::string_view data, bool sync) {
    auto p = resolve(path, false);
    if (!p) return false;
    if (*p == dataDir_) {
        setError("cannot write the data folder itself");
        return false;
    }
    if (failWrites_) {
        setError("cannot write " + *p + ": No space left on device");
        return false;
    }
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
    int fd = ::open(p->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        setError(errnoText("cannot create", *p));
        return false;
    }
    bool ok = writeAll(fd, data);
    if (!ok) setError(errnoText("cannot write", *p));
    if (ok && sync && ::fsync(fd) != 0) {
        ok = false;
        setError(errnoText("cannot flush", *p));
    }
    // Some file systems report a failed write as late as close. The error is recorded only if
    // nothing failed earlier, so the first reason stays in lastError.
    if (::close(fd) != 0 && ok) {
        ok = false;
        setError(errnoText("cannot close", *p));
    }
    if (!ok) ::unlink(p->c_str());
    return ok;
}

bool FileStore::writeAtomic(std::string_view path, std::string_view data) {
    auto p = resolve(path, false);
    if (!p) return false;
    // In the same folder, because a rename cannot cross file systems. For the data folder itself
    // this name falls outside the folder, so writeFile refuses it.
    const std::string tmp = *p + ".tmp";
    // Must be flushed before the rename; otherwise a power loss could leave the target's name on
    // incomplete content.
    if (!writeFile(tmp, data, true)) return false;
    if (::rename(tmp.c_str(), p->c_str()) != 0) {
        setError(errnoText("cannot replace", *p));
        ::unlink(tmp.c_str());
        return false;
    }
    syncDirectory(fs::path(*p).parent_path().string());
    return true;
}

// Unlike rename, this fails when `to` already exists and leaves that file as it is.
bool FileStore::link(std::string_view from, std::string_view to) {
    auto a = resolve(from, false), b = resolve(to, false);
    if (!a || !b) return false;
    if (failWrites_) {
        setError("cannot link " + *a + ": No space left on device");
        return false;
    }
    if (::link(a->c_str(), b->c_str()) != 0) {
        setError(errnoText("cannot link", *a));
        return false;
    }
    return true;
}

bool FileStore::rename(std::string_view from, std::string_view to, bool durable) {
    auto a = resolve(from, false), b = resolve(to, false);
    if (!a || !b) return false;
    if (failWrites_) {
        setError("cannot rename " + *a + ": No space left on device");
        return false;
    }
    // Replaces an existing file at the target in one step.
    if (::rename(a->c_str(), b->c_str()) != 0) {
        setError(errnoText("cannot rename", *a));
        return false;
    }
    if (durable) syncDirectory(fs::path(*b).parent_path().string());
    return true;
}

bool FileStore::remove(std::string_view path) {
    auto p = resolve(path, false);
    if (!p) return false;
    if (*p == dataDir_) {
        setError("cannot remove the data folder itself");
        return false;
    }
    std::error_code ec;
    // Also removes an empty folder; one with entries fails with a message. A false result without
    // an error code means there was nothing to remove.
    if (!fs::remove(*p, ec)) {
        setError(ec ? "cannot remove " + *p + ": " + ec.message() : "no such file: " + *p);
        return false;
    }
    return true;
}

bool FileStore::createDirectories(std::string_view path) {
    auto p = resolve(path, false);
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(*p, ec);
    // Tests the error and not the return value, which is false as well when the folder already
    // exists.
    if (ec) {
        setError("cannot create " + *p + ": " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> FileStore::list(std::string_view dir) const {
    std::vector<std::string> out;
    auto p = resolve(dir, false);
    if (!p) return out;
    std::error_code ec;
    // A missing folder gives an empty list, and an error on the way ends the loop with the names
    // found so far. Neither sets lastError.
    for (fs::directory_iterator it(*p, ec), end; !ec && it != end; it.increment(ec))
        out.push_back(it->path().filename().string());
    // The directory iterator gives no particular order.
    std::sort(out.begin(), out.end());
    return out;
}

// Finds a name but does not create the file, so use it promptly. Two calls in the same second give
// the same name unless the first has been used by then.
std::string FileStore::asideName(std::string_view path, std::string_view tag) const {
    const DateTime t = Clock::now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    const std::string base = std::string(path) + "." + std::string(tag) + "-" + stamp;
    std::string name = base;
    for (int i = 2; exists(name); ++i)
        name = base + "-" + std::to_string(i);
    return name;
}

// The caller holds mutex_. A run without repeats logs nothing, since its one failure was logged
// when it happened.
void FailureLog::closeRun(Run& run) {
    if (run.repeats > 0)
        Log::error(what_ + " failed " + std::to_string(run.repeats) +
                   " more time(s) the same way: " + run.message);
    run = {};
}

// For messages A, A, A, B on one file the log gets A, then a count of 2 for A, then B. A new file
// starts with an empty run, which closes silently.
void FailureLog::failed(const std::string& file, const std::string& message) {
    std::lock_guard lock(mutex_);
    Run& run = runs_[file];
    if (run.message == message) {
        ++run.repeats;
        return;
    }
    closeRun(run);
    Log::error(message);
    run.message = message;
}

void FailureLog::succeeded(const std::string& file) {
    std::lock_guard lock(mutex_);
    auto it = runs_.find(file);
    if (it == runs_.end()) return;
    closeRun(it->second);
    // Forgets the message, so the same failure after a success is logged in full again.
    runs_.erase(it);
}

void FailureLog::close() {
    std::lock_guard lock(mutex_);
    for (auto& [file, run] : runs_)
        closeRun(run);
    runs_.clear();
}

std::string Files::dataPath() {
    return store() ? store()->dataPath() : std::string();
}
bool Files::exists(std::string_view path) {
    return store() && store()->exists(path);
}
bool Files::isRegularFile(std::string_view path) {
    return store() && store()->isRegularFile(path);
}
bool Files::readableFile(std::string_view path) {
    return store() && store()->readableFile(path);
}
bool Files::isDirectory(std::string_view path) {
    return store() && store()->isDirectory(path);
}
std::optional<uint64_t> Files::size(std::string_view path) {
    return store() ? store()->size(path) : std::nullopt;
}
std::optional<std::string> Files::readAll(std::string_view path, uint64_t maxBytes) {
    return store() ? store()->readAll(path, maxBytes) : std::nullopt;
}
bool Files::writeAtomic(std::string_view path, std::string_view data) {
    return store() && store()->writeAtomic(path, data);
}
bool Files::rename(std::string_view from, std::string_view to, bool durable) {
    return store() && store()->rename(from, to, durable);
}
bool Files::remove(std::string_view path) {
    return store() && store()->remove(path);
}
std::vector<std::string> Files::list(std::string_view dir) {
    return store() ? store()->list(dir) : std::vector<std::string>{};
}
std::string Files::lastError() {
    return store() ? store()->lastError() : std::string("no runtime");
}
std::string Files::asideName(std::string_view path, std::string_view tag) {
    // A store without a folder refuses each path, so nothing counts as taken and the plain stamped
    // name comes back.
    return store() ? store()->asideName(path, tag) : FileStore().asideName(path, tag);
}

} // namespace platform
