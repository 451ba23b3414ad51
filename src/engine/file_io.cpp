#include "engine/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

namespace engine {

namespace {

AtomicWriteFault g_fault = AtomicWriteFault::None;
int g_writesBeforeFailure = -1;

// A fault a test puts on the next `count` uses of one path.
struct PathFault {
    std::string path;
    int err = 0;
    std::size_t bytes = 0;
    int count = 0;
    bool Take(const std::string& at) {
        if (count <= 0 || at != path) return false;
        --count;
        return true;
    }
};
PathFault g_openFault, g_shortRead, g_readCallFault;
int g_renameErrno = 0;
int g_renameFailures = 0;

std::string Why(const std::string& what, int err) { return what + ": " + std::strerror(err); }

// Errors that say the system is busy or briefly refusing, not that the file is bad.
bool Passing(int err) {
    return err == EINTR || err == EIO || err == EMFILE || err == ENFILE || err == ENOMEM || err == EACCES ||
           err == EAGAIN;
}
constexpr int kReadAttempts = 4;
// A call interrupted this many times in a row gives up (a signal storm would
// otherwise hold the game for ever).
constexpr int kInterruptRetries = 16;
void PauseBeforeRetry(int attempt) {
    const timespec wait{0, 10'000'000L << attempt};  // 10, 20, 40 ms
    ::nanosleep(&wait, nullptr);
}

bool WriteAll(int fd, const std::uint8_t* p, std::size_t n, int* err) {
    int interrupted = 0;
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR && ++interrupted < kInterruptRetries) continue;
            *err = errno;
            return false;
        }
        interrupted = 0;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // "a/b/save.txt" gives "a/b", "/save.txt" gives "/" and "save.txt" gives ".".
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable; a failure here leaves the new file in place, so
// it is not worth failing the save for.
void SyncFolderOf(const std::string& path) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file a write to path replaces: path itself, or the file its link points to.
// Empty with *error set when that is not a regular file (or a link to nothing).
std::string WriteTarget(const std::string& path, std::string* error) {
    struct stat st {};
    // lstat looks at a link itself, not at what it points to. Any failure counts as a new file
    // here; a real problem with the folder then shows up when the temporary file is created.
    if (::lstat(path.c_str(), &st) != 0) return path;  // a new file
    if (S_ISREG(st.st_mode)) return path;
    if (!S_ISLNK(st.st_mode)) {
        *error = "refusing to write " + path + ": it is not a regular file";
        return {};
    }
    char resolved[PATH_MAX];
    // Resolving the whole chain of links puts the temporary file beside the final file, so the
    // rename replaces that file and leaves the link alone.
    if (!::realpath(path.c_str(), resolved) || ::stat(resolved, &st) != 0) {
        *error = "refusing to write " + path + ": it is a link to a file that does not exist";
        return {};
    }
    if (!S_ISREG(st.st_mode)) {
        *error = "refusing to write " + path + ": it links to something that is not a regular file";
        return {};
    }
    return resolved;
}

// Shared by CreateTemporary and RemoveStaleTemporaries: the cleanup finds leftovers by this mark,
// so both must use the same one.
const char* kTempMark = ".tmp-";

// A temporary file beside target, created fresh under a name nobody else has: a
// link, folder or file already at a name is skipped, never opened.
int CreateTemporary(const std::string& target, std::string* tmp, std::string* error) {
    // Kept across calls so that names differ within the process, while the process number
    // separates processes: "save.txt" may become "save.txt.tmp-812-3".
    static unsigned counter = 0;
    int lastErr = 0;
    for (int attempt = 0; attempt < 64; ++attempt) {
        *tmp = target + kTempMark + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        const int fd = ::open(tmp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        lastErr = errno;
        // Only errors meaning that the name is taken are worth another number; a full disk or a
        // forbidden folder would fail the same way again.
        if (lastErr != EEXIST && lastErr != ELOOP && lastErr != EISDIR) break;
    }
    *error = Why("cannot create a temporary file beside " + target, lastErr);
    return -1;
}

// Asking uses up one permitted write, so call it once per write, and only when the write has
// reached its rename.
bool InjectedFailure() {
    if (g_fault == AtomicWriteFault::InterruptBeforeRename) return true;
    if (g_writesBeforeFailure < 0) return false;
    if (g_writesBeforeFailure == 0) return true;
    --g_writesBeforeFailure;
    return false;
}

}  // namespace

void SetAtomicWriteFault(AtomicWriteFault fault) { g_fault = fault; }
void SetAtomicWriteFailureAfter(int writes) { g_writesBeforeFailure = writes; }
void SetReadFailures(const std::string& path, int err, int count) { g_openFault = {path, err, 0, count}; }
void SetShortReads(const std::string& path, std::size_t bytes, int count) { g_shortRead = {path, 0, bytes, count}; }
void SetReadCallFailures(const std::string& path, int err, int count) { g_readCallFault = {path, err, 0, count}; }
void SetRenameFailures(int err, int count) {
    g_renameErrno = err;
    g_renameFailures = count;
}

bool PathExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool RenameFile(const std::string& from, const std::string& to, std::string* error) {
    if (g_renameFailures > 0) {
        --g_renameFailures;
        *error = std::strerror(g_renameErrno);
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    *error = std::strerror(errno);
    return false;
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

namespace {
std::function<void(const std::string&)>& WrittenListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}
}  // namespace

void SetFileWrittenListener(std::function<void(const std::string& path)> listener) {
    WrittenListener() = std::move(listener);
}

std::string FileReplacedByWrite(const std::string& path) {
    std::string ignored;
    return WriteTarget(path, &ignored);
}

bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
    const std::string target = WriteTarget(path, error);
    if (target.empty()) return false;
    std::string tmp;
    const int fd = CreateTemporary(target, &tmp, error);
    if (fd < 0) return false;
    int err = 0;
    std::string failed;
    if (!WriteAll(fd, bytes.data(), bytes.size(), &err)) failed = Why("cannot write " + tmp, err);
    else if (::fsync(fd) != 0) failed = Why("cannot flush " + tmp, errno);
    if (::close(fd) != 0 && failed.empty()) failed = Why("cannot close " + tmp, errno);
    if (failed.empty() && InjectedFailure()) {
        *error = "the write to " + tmp + " was interrupted before its rename (test fault)";
        return false;  // a crash leaves the temporary file behind
    }
    if (failed.empty() && ::rename(tmp.c_str(), target.c_str()) != 0)
        failed = Why("cannot rename " + tmp + " to " + target, errno);
    if (!failed.empty()) {
        ::unlink(tmp.c_str());
        *error = failed;
        return false;
    }
    SyncFolderOf(target);
    if (WrittenListener()) WrittenListener()(path);
    return true;
}

namespace {
// Removes every regular file or link in folder whose name is stale (links are
// removed, never followed; folders stay).
int RemoveNamed(const std::string& folder, const std::function<bool(const std::string&)>& stale) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!stale(name)) continue;
        const std::string full = folder + "/" + name;
        struct stat st {};
        if (::lstat(full.c_str(), &st) != 0) continue;
        if ((S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) && ::unlink(full.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

// "NAME.tmp-PROCESS-COUNT", as CreateTemporary names them.
bool IsTemporaryName(const std::string& name) {
    const auto mark = name.rfind(kTempMark);
    if (mark == std::string::npos || mark == 0) return false;
    const std::string tail = name.substr(mark + std::strlen(kTempMark));
    const auto dash = tail.find('-');
    auto digits = [](const std::string& t) {
        return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash != std::string::npos && digits(tail.substr(0, dash)) && digits(tail.substr(dash + 1));
}
}  // namespace

int RemoveStaleTemporaries(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string prefix = name + kTempMark;
    // The single name of older builds goes too.
    const std::string legacy = name + ".tmp";
    return RemoveNamed(FolderOf(path), [&](const std::string& entry) {
        return (entry.rfind(prefix, 0) == 0 && IsTemporaryName(entry)) || entry == legacy;
    });
}

int RemoveStaleTemporariesIn(const std::string& folder) { return RemoveNamed(folder, IsTemporaryName); }

namespace {
// One attempt at the whole read. *err is the error number of a failed open or read
// (0 when the failure is the file's kind or size).
ReadStatus ReadOnce(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>* bytes,
                    std::string* error, int* err) {
    bytes->clear();
    *err = 0;
    int fd = -1;
    if (g_openFault.Take(path)) {
        errno = g_openFault.err;
    } else {
        // O_NONBLOCK: a pipe or device in the file's place must not stall the game; it
        // is refused below as not a regular file.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    }
    if (fd < 0) {
        *err = errno;
        *error = Why("cannot open " + path, *err);
        if (*err != ENOENT) return ReadStatus::Failed;
        // Nothing there, or a link to nothing: missing. A file that is there and still
        // cannot be found is a passing fault, never a reason to start over.
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0))
            return ReadStatus::Missing;
        *err = EAGAIN;
        *error = "cannot open " + path + ", which is there: " + std::strerror(ENOENT);
        return ReadStatus::Failed;
    }
    ReadStatus status = ReadStatus::Ok;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        *err = errno;
        *error = Why("cannot read " + path, *err);
        status = ReadStatus::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        *error = path + " is not a regular file";
        status = ReadStatus::Failed;
    } else if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        *error = path + " is " + std::to_string(st.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
                 " a readable file can have";
        status = ReadStatus::Failed;
    } else {
        // Reads up to one byte past maxBytes so a file that grew meanwhile is caught.
        const auto size = static_cast<std::size_t>(st.st_size);
        bytes->resize(size + 1);
        const bool stopsShort = g_shortRead.Take(path);
        std::size_t got = 0;
        int interrupted = 0;
        while (got < bytes->size()) {
            if (stopsShort && got >= std::min(g_shortRead.bytes, size)) break;
            const std::size_t want = stopsShort ? std::min(g_shortRead.bytes, size) - got : bytes->size() - got;
            ssize_t r = -1;
            if (g_readCallFault.Take(path)) errno = g_readCallFault.err;
            else r = ::read(fd, bytes->data() + got, want);
            if (r < 0 && errno == EINTR && ++interrupted < kInterruptRetries) continue;
            if (r < 0) {
                *err = errno;
                *error = Why("cannot read " + path, *err);
                status = ReadStatus::Failed;
                break;
            }
            interrupted = 0;
            if (r == 0) break;
            got += static_cast<std::size_t>(r);
            if (got == bytes->size() && got <= maxBytes) bytes->resize(std::min(got * 2, maxBytes + 1));
        }
        if (status == ReadStatus::Ok && got > maxBytes) {
            *error = path + " is more than the " + std::to_string(maxBytes) + " bytes a readable file can have";
            status = ReadStatus::Failed;
        } else if (status == ReadStatus::Ok && got < size) {
            // The file did not shrink (saves are replaced, never cut): the read failed.
            *err = EAGAIN;
            *error = "the read of " + path + " stopped at byte " + std::to_string(got) + " of " +
                     std::to_string(size);
            status = ReadStatus::Failed;
        }
        bytes->resize(status == ReadStatus::Ok ? got : 0);
    }
    ::close(fd);
    return status;
}
}  // namespace

ReadStatus ReadWholeFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>* bytes,
                         std::string* error) {
    int err = 0;
    for (int attempt = 0;; ++attempt) {
        const ReadStatus status = ReadOnce(path, maxBytes, bytes, error, &err);
        // The last attempt returns before the pause, so no time is spent waiting for a retry that
        // will not come.
        if (status != ReadStatus::Failed || !Passing(err) || attempt + 1 == kReadAttempts) return status;
        PauseBeforeRetry(attempt);
    }
}

ReadStatus ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string* text, std::string* error) {
    std::vector<std::uint8_t> bytes;
    const ReadStatus status = ReadWholeFile(path, maxBytes, &bytes, error);
    // Runs on failure too, when bytes is empty, so text does not keep its earlier contents.
    text->assign(bytes.begin(), bytes.end());
    return status;
}

bool AppendFile::Open(const std::string& path, std::string* error) {
    Close();
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        *error = errno == ELOOP ? path + " is a link, which the game does not follow to write"
                                : Why("cannot open " + path, errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *error = path + " is not a regular file";
        return false;
    }
    // A second name may be a file outside the folder.
    if (st.st_nlink > 1) {
        ::close(fd);
        *error = path + " has other names (a hard link), which the game does not write through";
        return false;
    }
    fd_ = fd;
    return true;
}

void AppendFile::Append(std::string_view text) const {
    if (fd_ < 0) return;
    int err = 0;
    // The result is dropped and the descriptor stays open: text that could not be written is lost,
    // and the next call tries afresh.
    WriteAll(fd_, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), &err);
}

void AppendFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    // Makes a second Close, or the destructor after Close, do nothing; a stale number could by
    // then belong to another file.
    fd_ = -1;
}

namespace {
struct HeldLock {
    int fd = -1;
    int holders = 0;
};
// Keyed by the lock file's path as text, so callers must spell a folder the same way: "data" and
// "./data" would be two entries, and the second flock would clash with the first.
std::map<std::string, HeldLock>& HeldLocks() {
    static std::map<std::string, HeldLock> locks;
    return locks;
}
}  // namespace

std::unique_ptr<FolderLock> FolderLock::Take(const std::string& folder, std::string* error, bool* heldElsewhere) {
    *heldElsewhere = false;
    const std::string path = folder + "/fuelrun.lock";
    HeldLock& held = HeldLocks()[path];
    if (held.holders == 0) {
        // Only a regular file of this user's is a lock: through a link, a folder or a
        // file another user owns, two games could each think they hold it.
        auto refuse = [&](int fd, const std::string& why) {
            if (fd >= 0) ::close(fd);
            *error = why;
            HeldLocks().erase(path);
            return nullptr;
        };
        auto kindProblem = [&](const struct stat& st) -> std::string {
            if (S_ISLNK(st.st_mode)) return "the lock file " + path + " is not a regular file (it is a link)";
            if (!S_ISREG(st.st_mode)) return "the lock file " + path + " is not a regular file";
#ifndef __EMSCRIPTEN__  // the browser's files have no owners
            if (st.st_uid != ::geteuid()) return "the lock file " + path + " is owned by another user";
#endif
            return {};
        };
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
        if (fd < 0) {
            const int err = errno;
            struct stat st {};
            if (::lstat(path.c_str(), &st) == 0)
                if (std::string why = kindProblem(st); !why.empty()) return refuse(-1, why);
            return refuse(-1, Why("cannot open the lock file " + path, err));
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0) return refuse(fd, Why("cannot read the lock file " + path, errno));
        if (std::string why = kindProblem(st); !why.empty()) return refuse(fd, why);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            ::close(fd);
            HeldLocks().erase(path);
            *heldElsewhere = err == EWOULDBLOCK;
            *error = *heldElsewhere ? "the data folder " + folder + " is in use by another game"
                                    : Why("cannot lock " + path, err);
            return nullptr;
        }
        held.fd = fd;
    }
    ++held.holders;
    return std::unique_ptr<FolderLock>(new FolderLock(path));
}

FolderLock::~FolderLock() {
    auto it = HeldLocks().find(path_);
    // The count drops inside this test. With two holders, the first destructor takes it from 2 to
    // 1 and returns; the second reaches 0 and closes the descriptor.
    if (it == HeldLocks().end() || --it->second.holders > 0) return;
    ::close(it->second.fd);  // releases the lock
    HeldLocks().erase(it);
}

}  // namespace engine
