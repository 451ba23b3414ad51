#include "engine/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>

namespace engine {

namespace {

AtomicWriteFault g_fault = AtomicWriteFault::None;

std::string Why(const std::string& what, int err) { return what + ": " + std::strerror(err); }

bool WriteAll(int fd, const std::uint8_t* p, std::size_t n, int* err) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            *err = errno;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// Makes the rename itself durable; a failure here leaves the new file in place, so
// it is not worth failing the save for.
void SyncFolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void SetAtomicWriteFault(AtomicWriteFault fault) { g_fault = fault; }

namespace {
std::function<void(const std::string&)>& WrittenListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}
}  // namespace

void SetFileWrittenListener(std::function<void(const std::string& path)> listener) {
    WrittenListener() = std::move(listener);
}

bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
    const std::string tmp = path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = Why("cannot create " + tmp, errno);
        return false;
    }
    int err = 0;
    std::string failed;
    if (!WriteAll(fd, bytes.data(), bytes.size(), &err)) failed = Why("cannot write " + tmp, err);
    else if (::fsync(fd) != 0) failed = Why("cannot flush " + tmp, errno);
    if (::close(fd) != 0 && failed.empty()) failed = Why("cannot close " + tmp, errno);
    if (failed.empty() && g_fault == AtomicWriteFault::InterruptBeforeRename) {
        *error = "the write to " + tmp + " was interrupted before its rename (test fault)";
        return false;  // a crash leaves the temporary file behind
    }
    if (failed.empty() && ::rename(tmp.c_str(), path.c_str()) != 0)
        failed = Why("cannot rename " + tmp + " to " + path, errno);
    if (!failed.empty()) {
        ::unlink(tmp.c_str());
        *error = failed;
        return false;
    }
    SyncFolderOf(path);
    if (WrittenListener()) WrittenListener()(path);
    return true;
}

ReadStatus ReadWholeFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>* bytes,
                         std::string* error) {
    bytes->clear();
    // O_NONBLOCK: a pipe or device in the file's place must not stall the game; it
    // is refused below as not a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int err = errno;
        *error = Why("cannot open " + path, err);
        return err == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    }
    ReadStatus status = ReadStatus::Ok;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        *error = Why("cannot read " + path, errno);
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
        std::size_t got = 0;
        while (got < bytes->size()) {
            const ssize_t r = ::read(fd, bytes->data() + got, bytes->size() - got);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) {
                *error = Why("cannot read " + path, errno);
                status = ReadStatus::Failed;
                break;
            }
            if (r == 0) break;
            got += static_cast<std::size_t>(r);
            if (got == bytes->size() && got <= maxBytes) bytes->resize(std::min(got * 2, maxBytes + 1));
        }
        if (status == ReadStatus::Ok && got > maxBytes) {
            *error = path + " is more than the " + std::to_string(maxBytes) + " bytes a readable file can have";
            status = ReadStatus::Failed;
        }
        bytes->resize(status == ReadStatus::Ok ? got : 0);
    }
    ::close(fd);
    return status;
}

}  // namespace engine
