#pragma once
// The game's one way to the file system: bounded whole-file reads, crash-safe writes
// through fresh temporary files, and the lock that keeps one game per data folder.
// Every POSIX call of the game lives behind these functions (file_io.cpp).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Size limits of the files the game reads.
inline constexpr std::size_t kLargeTextFileBytes = 1 << 20;  // settings, scripts, saves
inline constexpr std::size_t kSmallTextFileBytes = 64 << 10;  // controls, links, adverts

// Writes bytes to path so that path holds either its old contents or all of the
// new ones, whatever happens: the bytes go to a temporary file created fresh beside
// it under a name of its own (never following or reusing what is already there),
// are flushed to the device, and the temporary file is then renamed over path. A
// path that is a symlink keeps its link: the file it points to is replaced. A path
// that is (or points to) anything but a regular file is refused. On failure,
// *error says why, the temporary file is removed and path is left as it was.
bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error);
// The same for a text file.
inline bool WriteFileAtomically(const std::string& path, std::string_view text, std::string* error) {
    return WriteFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error);
}

// Called after every completed write with the path written: the browser build copies
// the game's folders to the browser's storage from here. Empty: nobody listens.
void SetFileWrittenListener(std::function<void(const std::string& path)> listener);

// Removes the temporary files that an interrupted write of path left beside it
// (regular files and links only; a link is removed, never followed). Returns how
// many went.
int RemoveStaleTemporaries(const std::string& path);
// The same for every file of a folder: whatever an interrupted write of any file
// there left behind ("NAME.tmp-PROCESS-COUNT").
int RemoveStaleTemporariesIn(const std::string& folder);
// The file a write to path replaces: path itself, or the regular file its link
// points to. Empty when a write would be refused (see WriteFileAtomically).
std::string FileReplacedByWrite(const std::string& path);

// Whether anything is at path (a link counts, whether or not it points anywhere).
bool PathExists(const std::string& path);
// Renames from to to; false with *error set (the reason only) when it cannot.
bool RenameFile(const std::string& from, const std::string& to, std::string* error);
// The local date and time as YYYYMMDD-HHMMSS, for names of copies kept aside.
std::string LocalTimeStamp();

// Lets tests stop a write the way a crash or power cut would.
enum class AtomicWriteFault {
    None,
    // The temporary file is written and flushed, then the write stops before the
    // rename, leaving the temporary file behind, and reports failure.
    InterruptBeforeRename,
};
void SetAtomicWriteFault(AtomicWriteFault fault);
// After `writes` more successful atomic writes, every later one fails before its
// rename, as if the game had been killed there (-1: never).
void SetAtomicWriteFailureAfter(int writes);
// The next `count` opens of path for reading fail with error number err (a busy
// system); count 0 ends it.
void SetReadFailures(const std::string& path, int err, int count);
// The next `count` reads of path stop short: `bytes` bytes come, then the end of the
// file, as a flaky device or network folder may answer.
void SetShortReads(const std::string& path, std::size_t bytes, int count);
// The next `count` read calls on path fail with error number err.
void SetReadCallFailures(const std::string& path, int err, int count);
// The next `count` renames fail with error number err (a read-only folder).
void SetRenameFailures(int err, int count);

enum class ReadStatus {
    Ok,
    Missing,  // nothing at the path (a dangling link counts as missing)
    // Not read whole: not a regular file, too large, a read that ended before the
    // file's size, or an error that outlasted the retries (an error at open for a
    // file that is there, ENOENT included). Says nothing about the file's contents.
    Failed,
};
// Reads the whole file at path into *bytes: a non-blocking open, regular files only,
// nothing read past maxBytes, and the read must reach the size the file has. Errors
// of a busy system (EINTR, EIO, EMFILE, ENFILE, ENOMEM, EACCES, EAGAIN), a short read
// and an open that finds nothing where a file is are retried a few times; every
// retry is bounded. *error says why on Missing and Failed.
ReadStatus ReadWholeFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>* bytes,
                         std::string* error);
// The same into text.
ReadStatus ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string* text, std::string* error);

// A file that lines are appended to, each line with one write, so that a write that
// fails (a full disk) never stops the later ones. Opened without blocking and never
// through a link: only a regular file with no other name is kept open, so nothing
// outside the game's folders is ever created or appended to.
class AppendFile {
public:
    AppendFile() = default;
    ~AppendFile() { Close(); }
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;
    bool Open(const std::string& path, std::string* error);
    void Append(std::string_view text) const;
    void Close();
    bool isOpen() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// An exclusive lock on the lock file in a folder, held while the object lives and
// released by the system when the process ends, however it ends. Within one process
// every holder of the same folder shares the one lock.
class FolderLock {
public:
    // The lock, or nothing with *error set: another process holds it
    // (*heldElsewhere), or the lock file is not a regular file, is owned by another
    // user, or cannot be opened or locked. A stale lock file of ours is simply taken.
    static std::unique_ptr<FolderLock> Take(const std::string& folder, std::string* error, bool* heldElsewhere);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(std::string path) : path_(std::move(path)) {}
    std::string path_;
};

}  // namespace engine
