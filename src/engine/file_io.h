#pragma once
// Whole-file reads and crash-safe writes for the save file and the save tool.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes bytes to path so that path holds either its old contents or all of the
// new ones, whatever happens: the bytes go to path + ".tmp" beside it, are flushed
// to the device, and the temporary file is then renamed over path. On failure,
// *error says why, the temporary file is removed and path is left as it was.
bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error);
// The same for a text file.
inline bool WriteFileAtomically(const std::string& path, std::string_view text, std::string* error) {
    return WriteFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error);
}

// Called after every completed write with the path written: the browser build copies
// the game's folders to the browser's storage from here. Empty: nobody listens.
void SetFileWrittenListener(std::function<void(const std::string& path)> listener);

// Lets tests stop a write the way a crash or power cut would.
enum class AtomicWriteFault {
    None,
    // The temporary file is written and flushed, then the write stops before the
    // rename, leaving the temporary file behind, and reports failure.
    InterruptBeforeRename,
};
void SetAtomicWriteFault(AtomicWriteFault fault);

enum class ReadStatus { Ok, Missing, Failed };
// Reads the whole file at path into *bytes. A file larger than maxBytes is not
// read (Failed). *error says why on Missing and Failed.
ReadStatus ReadWholeFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>* bytes,
                         std::string* error);

}  // namespace engine
