/*
 * Reads whole files under a size cap, replaces files through a temporary file and a rename,
 * appends text and takes a lock per folder, all on raw POSIX descriptors. A write finds its real
 * target, fills and flushes a temporary beside it, renames it over the target and then syncs the
 * folder; a read repeats one complete attempt while the error looks temporary. Failures come back
 * as a return value plus an error string. The test faults, the name counter and the table of held
 * locks are process-wide and guarded by no mutex, so calls that touch them must not overlap
 * between threads.
 */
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
// Negative means no failure; otherwise the number of writes still let through. With 2, two writes
// succeed and the third and later ones fail.
int g_writesBeforeFailure = -1;
std::string g_readFailPath;
int g_readErrno = 0;
int g_readFailures = 0;

std::string Why(const std::string& what, int err) { return what + ": " + std::strerror(err); }

// Errors that say the system is busy or briefly refusing, not that the file is bad.
bool Passing(int err) {
    // Neither ENOENT nor 0 is here, so a missing file, or one refused for its kind or size, is
    // reported without a retry.
    return err == EINTR || err == EIO || err == EMFILE || err == ENFILE || err == ENOMEM || err == EACCES ||
           err == EAGAIN;
}
// Four attempts have three pauses between them, about 70 ms of sleep in total before a read is
// given up.
constexpr int kReadAttempts = 4;
void PauseBeforeRetry(int attempt) {
    // tv_nsec must stay below one second, so attempt may be 6 at most: a shift by 7 would give
    // 1,280,000,000 ns.
    const timespec wait{0, 10'000'000L << attempt};  // 10, 20, 40 ms
    ::nanosleep(&wait, nullptr);
}

// write may take fewer bytes than it was offered, so this loops over the rest. Zero bytes succeed
// without a call, and *err is set only on failure.
bool WriteAll(int fd, const std::uint8_t* p, std::size_t n, int* err) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            // A signal arrived before any byte was taken, so the same range is offered again.
            if (errno == EINTR) continue;
            *err = errno;
            return false;
        }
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
// The path must match the reader's string exactly. Each attempt uses up one failure, so with a
// retried error a count of 3 still lets ReadWholeFile reach the file on its fourth attempt, while
// 4 makes it fail.
void SetReadFailures(const std::string& path, int err, int count) {
    g_readFailPath = path;
    g_readErrno = err;
    g_readFailures = count;
}

bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
    const std::string target = WriteTarget(path, error);
    if (target.empty()) return false;
    std::string tmp;
    const int fd = CreateTemporary(target, &tmp, error);
    if (fd < 0) return false;
    int err = 0;
    std::string failed;
    // The data is flushed before the rename; otherwise a power cut could leave the final name on a
    // file whose contents never reached the disk. The variable failed keeps the first error, and
    // later steps check it.
    if (!WriteAll(fd, bytes.data(), bytes.size(), &err)) failed = Why("cannot write " + tmp, err);
    else if (::fsync(fd) != 0) failed = Why("cannot flush " + tmp, errno);
    // Closes whatever happened before, so the descriptor does not leak, but does not let a close
    // error hide an earlier one.
    if (::close(fd) != 0 && failed.empty()) failed = Why("cannot close " + tmp, errno);
    if (failed.empty() && InjectedFailure()) {
        *error = "the write to " + tmp + " was interrupted before its rename (test fault)";
        return false;  // a crash leaves the temporary file behind
    }
    if (failed.empty() && ::rename(tmp.c_str(), target.c_str()) != 0)
        failed = Why("cannot rename " + tmp + " to " + target, errno);
    // Write, flush, close and rename failures all meet here, with the target still untouched.
    if (!failed.empty()) {
        ::unlink(tmp.c_str());
        *error = failed;
        return false;
    }
    // Uses target, not path: for a link, the folder that changed is the one holding the resolved
    // file.
    SyncFolderOf(target);
    return true;
}

// Matches whatever process number a name carries, so calling this during a write of the same path
// could delete the temporary file in use and make its rename fail.
int RemoveStaleTemporaries(const std::string& path) {
    const std::string folder = FolderOf(path);
    const auto slash = path.find_last_of('/');
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + kTempMark;
    // The single name of older builds goes too.
    const std::string legacy = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp";
    DIR* dir = ::opendir(folder.c_str());
    // A folder that cannot be opened counts as having nothing to remove.
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // rfind from position 0 is a starts-with test: for "a.txt" it accepts "a.txt.tmp-7-1" but
        // not "b.a.txt.tmp-7-1".
        if (name.rfind(prefix, 0) != 0 && name != legacy) continue;
        const std::string full = folder + "/" + name;
        struct stat st {};
        if (::lstat(full.c_str(), &st) != 0) continue;
        if ((S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) && ::unlink(full.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

namespace {
// One attempt at the whole read. *err is the error number of a failed open or read
// (0 when the failure is the file's kind or size).
ReadStatus ReadOnce(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>* bytes,
                    std::string* error, int* err) {
    bytes->clear();
    *err = 0;
    int fd = -1;
    // Leaves fd at -1 and sets errno, so a simulated failure takes the same path as a real failed
    // open.
    if (g_readFailures > 0 && path == g_readFailPath) {
        --g_readFailures;
        errno = g_readErrno;
    } else {
        // O_NONBLOCK: a pipe or device in the file's place must not stall the game; it
        // is refused below as not a regular file.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    }
    if (fd < 0) {
        *err = errno;
        *error = Why("cannot open " + path, *err);
        return *err == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    }
    ReadStatus status = ReadStatus::Ok;
    struct stat st {};
    // Checks the open descriptor rather than the name, so the file examined is the file read even
    // if the path is replaced meanwhile.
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
        bytes->resize(static_cast<std::size_t>(st.st_size) + 1);
        // The spare byte lets an unchanged file finish without growing the buffer: 100 bytes get a
        // buffer of 101, and the next read returns 0.
        std::size_t got = 0;
        while (got < bytes->size()) {
            const ssize_t r = ::read(fd, bytes->data() + got, bytes->size() - got);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) {
                *err = errno;
                *error = Why("cannot read " + path, *err);
                status = ReadStatus::Failed;
                break;
            }
            if (r == 0) break;
            got += static_cast<std::size_t>(r);
            // A full buffer means the file grew after fstat. With maxBytes 1000, a full 600-byte
            // buffer becomes 1001, not 1200; filling that ends the loop and marks the file as too
            // large.
            if (got == bytes->size() && got <= maxBytes) bytes->resize(std::min(got * 2, maxBytes + 1));
        }
        if (status == ReadStatus::Ok && got > maxBytes) {
            *error = path + " is more than the " + std::to_string(maxBytes) + " bytes a readable file can have";
            status = ReadStatus::Failed;
        }
        // Trims the spare room on success and drops partial data on failure.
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
    // Drops any earlier file first, so a failed Open leaves the object closed rather than on the
    // old file.
    Close();
    // O_APPEND places each write at the current end of the file, even if something else has added
    // to it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        *error = Why("cannot open " + path, errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *error = path + " is not a regular file";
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
    // Creates an empty entry on the first Take, which is why the failure branches below erase it.
    HeldLock& held = HeldLocks()[path];
    if (held.holders == 0) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
        if (fd < 0) {
            *error = Why("cannot open the lock file " + path, errno);
            HeldLocks().erase(path);
            return nullptr;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // Saved at once because close may change errno.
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
