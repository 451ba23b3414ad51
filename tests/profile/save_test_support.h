#pragma once
// Helpers shared by the save file tests: records worth saving, a builder for save
// files laid out by hand, temp folders and file access.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/nrbf_format.h"
#include "profile/player_data.h"

namespace fuelrun::test {

using Bytes = std::vector<std::uint8_t>;

inline std::uint32_t FloatBits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}
inline float FloatFromBits(std::uint32_t b) {
    float f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

// One line per member, floats by their bits, so two records compare exactly (NaN
// payloads and -0 included) and a failure shows which member differs.
inline std::vector<std::string> Describe(const PlayerData& d) {
    std::vector<std::string> out;
    for (const auto& f : kPlayerDataFields) {
        std::string line(f.name);
        line += '=';
        switch (f.kind) {
            case FieldKind::Int: line += std::to_string(d.*f.asInt); break;
            case FieldKind::Bool: line += d.*f.asBool ? "true" : "false"; break;
            case FieldKind::Float: line += "bits:" + std::to_string(FloatBits(d.*f.asFloat)); break;
            case FieldKind::String: line += d.*f.asString ? "\"" + *(d.*f.asString) + "\"" : "null"; break;
        }
        out.push_back(line);
    }
    return out;
}

struct NamedRecord {
    std::string name;
    PlayerData record;
};

// Profiles that exercise every way a member can be stored.
inline std::vector<NamedRecord> VariedRecords() {
    std::vector<NamedRecord> out;
    out.push_back({"FirstStart", PlayerData::FirstStart()});

    PlayerData zero;  // every string null, every number 0
    out.push_back({"AllNullAndZero", zero});

    PlayerData painted = PlayerData::FirstStart();
    painted.car_1_CurrentColor = "green";
    painted.car_4_CurrentColor = "red";
    painted.car_8_CurrentColor = "green";  // equal text, not the previous one
    painted.car_9_CurrentColor = "blue";
    painted.car_10_CurrentColor = std::nullopt;
    painted.car_11_CurrentColor = "blue";  // equal to the previous non-null one
    painted.car_21_CurrentColor = "";
    painted.car_23_CurrentColor = "\xC3\xA7ok g\xC3\xBCzel \xF0\x9F\x9A\x97";  // "çok güzel 🚗"
    painted.car_29_CurrentColor = std::string(200, 'x');                       // two-byte length
    painted.car_46_CurrentColor = std::string(20000, 'y');                     // three-byte length
    painted.car_57_CurrentColor = "quote \" backslash \\ tab \t nul " + std::string(1, '\0');
    out.push_back({"PaintedUnicodeAndLong", painted});

    PlayerData extremes = PlayerData::FirstStart();
    extremes.money = std::numeric_limits<std::int32_t>::min();
    extremes.bestScore = std::numeric_limits<std::int32_t>::max();
    extremes.currentCar = -1;
    extremes.car_57_Upgrade_Turbo = true;
    extremes.car_57_owned = true;
    extremes.car_29_Upgrade_Fuel = -123456789;
    extremes.preferred_effectVolume = -0.0f;
    extremes.preferred_musicVolume = FloatFromBits(0x7FA00001);  // a signalling NaN with a payload
    extremes.settings_qualityLevel = std::numeric_limits<std::int32_t>::max();
    out.push_back({"ExtremeNumbers", extremes});

    PlayerData floats = PlayerData::FirstStart();
    floats.preferred_effectVolume = std::numeric_limits<float>::denorm_min();
    floats.preferred_musicVolume = -std::numeric_limits<float>::infinity();
    out.push_back({"DenormalAndInfinity", floats});

    PlayerData big = PlayerData::FirstStart();
    big.preferred_effectVolume = std::numeric_limits<float>::max();
    big.preferred_musicVolume = FloatFromBits(0xFFC00000);  // negative quiet NaN
    out.push_back({"LargestFloatNegativeNan", big});
    return out;
}

// --- building save files by hand -------------------------------------------------

inline void PutInt32(Bytes& b, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}
inline void PutText(Bytes& b, std::string_view text) {
    auto n = static_cast<std::uint32_t>(text.size());
    for (; n >= 0x80; n >>= 7) b.push_back(static_cast<std::uint8_t>(n | 0x80));
    b.push_back(static_cast<std::uint8_t>(n));
    b.insert(b.end(), text.begin(), text.end());
}
inline Bytes Int32Value(std::int32_t v) {
    Bytes b;
    PutInt32(b, v);
    return b;
}
inline Bytes StringRecord(std::int32_t id, std::string_view text) {
    Bytes b{6};
    PutInt32(b, id);
    PutText(b, text);
    return b;
}
inline Bytes Reference(std::int32_t id) {
    Bytes b{9};
    PutInt32(b, id);
    return b;
}
inline const Bytes kNullValue{10};

// One member of a hand-built class record, carrying its own value bytes so that
// reordering members keeps each value with its name.
struct FileMember {
    std::string name;
    std::uint8_t binaryType;  // 0 primitive, 1 string
    std::uint8_t primitive;   // primitive type code when binaryType is 0
    Bytes value;
};

// Every part of a save file as a field, so a test can change one and keep the rest
// well-formed. Defaults are what the game writes.
struct SaveLayout {
    std::uint8_t headerRecord = 0;
    std::int32_t rootId = 1, headerId = -1, major = 1, minor = 0;
    std::uint8_t libraryRecord = 12;
    std::int32_t libraryId = 2;
    std::string libraryName{nrbf::kLibraryName};
    std::uint8_t classRecord = 5;
    std::int32_t classId = 1;
    std::string className{nrbf::kClassName};
    std::optional<std::int32_t> memberCount;  // default: members.size()
    std::vector<FileMember> members;
    std::int32_t classLibraryId = 2;
    Bytes end{11};

    // The members of data in file order, each string as its own string record with
    // ids counting up from firstStringId.
    static SaveLayout Of(const PlayerData& data, std::int32_t firstStringId = 3) {
        SaveLayout l;
        std::int32_t id = firstStringId;
        for (const auto& f : kPlayerDataFields) {
            FileMember m{std::string(f.name), 0, 0, {}};
            switch (f.kind) {
                case FieldKind::Int: m.primitive = 8; m.value = Int32Value(data.*f.asInt); break;
                case FieldKind::Bool: m.primitive = 1; m.value = {std::uint8_t(data.*f.asBool)}; break;
                case FieldKind::Float:
                    m.primitive = 11;
                    m.value = Int32Value(static_cast<std::int32_t>(FloatBits(data.*f.asFloat)));
                    break;
                case FieldKind::String:
                    m.binaryType = 1;
                    m.value = data.*f.asString ? StringRecord(id++, *(data.*f.asString)) : kNullValue;
                    break;
            }
            l.members.push_back(std::move(m));
        }
        return l;
    }

    FileMember& Member(std::string_view name) {
        for (auto& m : members)
            if (m.name == name) return m;
        ADD_FAILURE() << "no member " << name;
        return members.front();
    }
    void Remove(std::string_view name) {
        std::erase_if(members, [&](const FileMember& m) { return m.name == name; });
    }

    Bytes Build() const {
        Bytes b{headerRecord};
        PutInt32(b, rootId);
        PutInt32(b, headerId);
        PutInt32(b, major);
        PutInt32(b, minor);
        b.push_back(libraryRecord);
        PutInt32(b, libraryId);
        PutText(b, libraryName);
        b.push_back(classRecord);
        PutInt32(b, classId);
        PutText(b, className);
        PutInt32(b, memberCount.value_or(static_cast<std::int32_t>(members.size())));
        for (const auto& m : members) PutText(b, m.name);
        for (const auto& m : members) b.push_back(m.binaryType);
        for (const auto& m : members)
            if (m.binaryType == 0) b.push_back(m.primitive);
        PutInt32(b, classLibraryId);
        for (const auto& m : members) b.insert(b.end(), m.value.begin(), m.value.end());
        b.insert(b.end(), end.begin(), end.end());
        return b;
    }
};

// Twelve extra string members before the record's own eleven (23 distinct strings,
// past the reader's small table of 16), car 57's colour a reference to the last.
inline void AddTwelveExtraStrings(SaveLayout& l) {
    for (int i = 0; i < 12; ++i)
        l.members.insert(l.members.begin() + i, FileMember{"extra" + std::to_string(i), 1, 0,
                                                           StringRecord(600 + i, "extra " + std::to_string(i))});
    l.Member("car_57_CurrentColor").value = Reference(611);
}
// The first-start save so extended: the save fuzzer's seed.
inline SaveLayout ManyStrings() {
    SaveLayout l = SaveLayout::Of(PlayerData::FirstStart());
    AddTwelveExtraStrings(l);
    return l;
}

// --- files -----------------------------------------------------------------------

inline Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}
inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
inline void WriteText(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline std::filesystem::path FixturePath(const std::string& name) {
    return std::filesystem::path(FUELRUN_SOURCE_DIR) / "tests/profile/nrbf_fixtures" / name;
}

// A fresh, empty folder for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / ("fuelrun-save-tests-" + std::to_string(::getpid())) / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_.parent_path(), ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace fuelrun::test
