// fuelrun-save: makes, shows and rebuilds save files.
//
//   fuelrun-save new OUT          writes a brand-new player's save to OUT
//   fuelrun-save dump FILE        prints the record in FILE as JSON
//   fuelrun-save encode JSON OUT  writes the save for the record in the JSON file
//
// Exit status: 0 done, 1 the input holds no record or OUT cannot be written,
// 2 bad arguments.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "profile/nrbf_reader.h"
#include "profile/nrbf_writer.h"
#include "profile/player_data.h"
#include "engine/file_io.h"
#include "profile/save_json.h"

namespace {

constexpr std::size_t kMaxInputBytes = 16 << 20;

int Usage() {
    std::fputs(
        "usage: fuelrun-save new OUT          write a brand-new player's save to OUT\n"
        "       fuelrun-save dump FILE        print the record in the save FILE as JSON\n"
        "       fuelrun-save encode JSON OUT  write the save for the record in the JSON file to OUT\n",
        stderr);
    return 2;
}

int Fail(const std::string& line) {
    std::fprintf(stderr, "fuelrun-save: %s\n", line.c_str());
    return 1;
}

int Write(const fuelrun::PlayerData& record, const std::string& out) {
    const std::vector<std::uint8_t> bytes = fuelrun::EncodeSaveFile(record);
    std::string error;
    if (!engine::WriteFileAtomically(out, bytes, &error)) return Fail(error);
    return 0;
}

bool Read(const std::string& path, std::vector<std::uint8_t>* bytes, std::string* error) {
    return engine::ReadWholeFile(path, kMaxInputBytes, bytes, error) == engine::ReadStatus::Ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    std::vector<std::uint8_t> bytes;
    std::string error;

    if (command == "new" && argc == 3) return Write(fuelrun::PlayerData::FirstStart(), argv[2]);

    if (command == "dump" && argc == 3) {
        if (!Read(argv[2], &bytes, &error)) return Fail(error);
        const fuelrun::PlayerDataResult result = fuelrun::DecodeSaveFile(bytes);
        if (!result.record) return Fail(std::string(argv[2]) + ": no readable record: " + result.error);
        const std::string json = fuelrun::PlayerDataToJson(*result.record);
        std::fwrite(json.data(), 1, json.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : Fail("cannot write the JSON to standard output");
    }

    if (command == "encode" && argc == 4) {
        if (!Read(argv[2], &bytes, &error)) return Fail(error);
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        const fuelrun::PlayerDataResult result = fuelrun::PlayerDataFromJson(text);
        if (!result.record) return Fail(std::string(argv[2]) + ": " + result.error);
        return Write(*result.record, argv[3]);
    }

    return Usage();
}
