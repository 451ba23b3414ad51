#pragma once
// The game's one way to the file system: bounded whole-file reads, crash-safe writes
// through fresh temporary files, and the lock that keeps one game per data folder.
// Every POSIX call of the game lives behind these functions (file_io.cpp).
#include <cstddef>
#include <cstdint>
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

// Removes the temporary files that an interrupted write of path left beside it
// (regular files and links only; a link is removed, never followed). Returns how
// many went.
int RemoveStaleTemporaries(const std::string& path);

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

enum class ReadStatus {
    Ok,
    Missing,  // nothing at the path (a dangling link counts as missing)
    // Not read whole: not a regular file, too large, or an error that outlasted
    // the retries. Says nothing about the file's contents.
    Failed,
};
// Reads the whole file at path into *bytes: a non-blocking open, regular files only,
// nothing read past maxBytes. Errors of a busy system (EINTR, EIO, EMFILE, ENFILE,
// ENOMEM, EACCES, EAGAIN) are retried a few times. *error says why on Missing and
// Failed.
ReadStatus ReadWholeFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>* bytes,
                         std::string* error);
// The same into text.
ReadStatus ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string* text, std::string* error);

// A file that lines are appended to, each line with one write, so that a write that
// fails (a full disk) never stops the later ones. Opened without blocking: only a
// regular file is kept open.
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
    // The lock, or nothing with *error set when another process holds it (or the
    // lock file cannot be opened).
    static std::unique_ptr<FolderLock> Take(const std::string& folder, std::string* error, bool* heldElsewhere);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(std::string path) : path_(std::move(path)) {}
    std::string path_;
};

}  // namespace engine
