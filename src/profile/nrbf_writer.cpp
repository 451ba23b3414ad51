/*
 * Serialises a PlayerData in two parts: a constant prefix with the stream header, library and
 * class records, built on first use and copied into each output, then one value per row of
 * kPlayerDataFields. Both parts walk that table in the same order, and this alone ties a value to
 * its member, since values carry no names. Strings go through a StringIds made afresh for each
 * encode, so ids restart with every file. SaveFileClassLayout gives a view into the same prefix,
 * so it cannot differ from what is written.
 */
#include "profile/nrbf_writer.h"

#include <cstring>
#include <string>
#include <string_view>

#include "profile/nrbf_format.h"

namespace fuelrun {

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

void PutByte(std::vector<std::uint8_t>& out, std::uint8_t b) { out.push_back(b); }
void PutRecord(std::vector<std::uint8_t>& out, RecordType t) { out.push_back(static_cast<std::uint8_t>(t)); }

// Shifts fix the order as lowest byte first whatever the machine's own order: 5000 is 0x1388 and
// gives 88 13 00 00.
void PutInt32(std::vector<std::uint8_t>& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                               static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
    out.insert(out.end(), b, b + 4);
}

void PutFloat(std::vector<std::uint8_t>& out, float v) {
    std::uint32_t bits;
    // Copies the bit pattern, not the numeric value: -20.0f is 0xC1A00000 and comes out as 00 00
    // A0 C1.
    std::memcpy(&bits, &v, sizeof bits);
    PutInt32(out, static_cast<std::int32_t>(bits));
}

void PutString(std::vector<std::uint8_t>& out, std::string_view text) {
    auto n = static_cast<std::uint32_t>(text.size());
    // The length counts bytes, not characters, and goes out seven bits at a time, lowest group
    // first, with the top bit set while more follow. 300 gives AC 02; an empty text gives a single
    // 0.
    while (n >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(n | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), text.begin(), text.end());
}

PrimitiveType PrimitiveOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int: return PrimitiveType::Int32;
        case FieldKind::Bool: return PrimitiveType::Boolean;
        case FieldKind::Float: return PrimitiveType::Single;
        // Not reached from the class record, which asks only about fields that are not strings.
        case FieldKind::String: break;
    }
    return PrimitiveType::String;
}

struct FixedBytes {
    // The bounds below are offsets rather than pointers, so they hold even if this vector
    // reallocates while it is filled.
    std::vector<std::uint8_t> bytes;  // header, library and class record
    std::size_t layoutBegin = 0, layoutEnd = 0;  // SaveFileClassLayout within bytes
};

// Header, library and class record never change, so they are built once.
const FixedBytes& Fixed() {
    static const FixedBytes fixed = [] {
        FixedBytes f;
        std::vector<std::uint8_t>& out = f.bytes;
        out.reserve(4096);
        PutRecord(out, RecordType::StreamHeader);
        PutInt32(out, nrbf::kRootId);
        PutInt32(out, nrbf::kHeaderId);
        PutInt32(out, nrbf::kMajorVersion);
        PutInt32(out, nrbf::kMinorVersion);

        PutRecord(out, RecordType::BinaryLibrary);
        PutInt32(out, nrbf::kLibraryId);
        PutString(out, nrbf::kLibraryName);

        PutRecord(out, RecordType::ClassWithMembersAndTypes);
        PutInt32(out, nrbf::kRootId);
        f.layoutBegin = out.size();
        PutString(out, nrbf::kClassName);
        PutInt32(out, kProfileFieldCount);
        for (const auto& field : kPlayerDataFields) PutString(out, field.name);
        for (const auto& field : kPlayerDataFields)
            PutByte(out, static_cast<std::uint8_t>(field.kind == FieldKind::String ? BinaryType::String
                                                                                  : BinaryType::Primitive));
        // String members get no entry here: their type code above already says everything, and an
        // extra byte would shift all that follows.
        for (const auto& field : kPlayerDataFields)
            if (field.kind != FieldKind::String) PutByte(out, static_cast<std::uint8_t>(PrimitiveOf(field.kind)));
        f.layoutEnd = out.size();
        PutInt32(out, nrbf::kLibraryId);
        return f;
    }();
    return fixed;
}

// Bounds the table in StringIds at compile time; each comparison adds 0 or 1.
constexpr int CountStringFields() {
    int n = 0;
    for (const auto& f : kPlayerDataFields) n += f.kind == FieldKind::String;
    return n;
}

// Hands out string ids the way the .NET serialiser does: a text equal to the
// previous non-null string is a reference and costs no id; any other text takes
// the next id, and if it was written before it becomes a reference to its first
// id, so the id it took is skipped.
class StringIds {
public:
    // The id to refer to, or 0 when text must be written as a new string record
    // with *newId.
    std::int32_t Reference(std::string_view text, std::int32_t* newId) {
        if (previous_ >= 0 && written_[previous_].text == text) return written_[previous_].id;
        // The id is taken before the search, so a repeat found there still uses one up. With k as
        // the first id, "green", "green", "red", "green", "blue" give: new k, reference to k, new
        // k+1, reference to k with k+2 skipped, new k+3.
        const std::int32_t id = counter_++;
        for (int i = 0; i < count_; ++i) {
            if (written_[i].text == text) {
                previous_ = i;
                return written_[i].id;
            }
        }
        // No bounds check is needed while one object serves one encode, which asks at most once
        // per string field.
        written_[count_] = {text, id};
        previous_ = count_++;
        *newId = id;
        return 0;
    }

private:
    struct Written {
        // Not a copy: the text must stay alive and unchanged while the StringIds is in use.
        std::string_view text;
        std::int32_t id;
    };
    Written written_[CountStringFields()];
    int count_ = 0;
    int previous_ = -1;
    std::int32_t counter_ = nrbf::kFirstStringId;
};

}  // namespace

// The view points into a static object, so callers may keep it without copying.
std::span<const std::uint8_t> SaveFileClassLayout() {
    const FixedBytes& f = Fixed();
    return std::span<const std::uint8_t>(f.bytes).subspan(f.layoutBegin, f.layoutEnd - f.layoutBegin);
}

void EncodeSaveFile(const PlayerData& data, std::vector<std::uint8_t>& out) {
    const auto& fixed = Fixed().bytes;
    // Sixteen bytes a field is an upper bound without the text: a string costs at most 1 for the
    // record type, 4 for the id and 5 for the length. The slack also covers the end record, so the
    // buffer is allocated at most once.
    std::size_t size = fixed.size() + 16 * kPlayerDataFields.size();
    for (const auto& f : kPlayerDataFields)
        if (f.kind == FieldKind::String && (data.*f.asString)) size += (data.*f.asString)->size();
    out.clear();
    out.reserve(size);
    out.insert(out.end(), fixed.begin(), fixed.end());

    StringIds ids;
    for (const auto& f : kPlayerDataFields) {
        switch (f.kind) {
            case FieldKind::Int: PutInt32(out, data.*f.asInt); break;
            case FieldKind::Bool: PutByte(out, data.*f.asBool ? 1 : 0); break;
            case FieldKind::Float: PutFloat(out, data.*f.asFloat); break;
            case FieldKind::String: {
                const auto& text = data.*f.asString;
                // Null and empty are kept apart: an empty text becomes a string record of length
                // 0. A null never reaches ids, so equal texts on either side of it still count as
                // consecutive.
                if (!text) {
                    PutRecord(out, RecordType::ObjectNull);
                    break;
                }
                std::int32_t newId = 0;
                // 0 means "write it as new", so no real id may be 0.
                if (const std::int32_t ref = ids.Reference(*text, &newId)) {
                    PutRecord(out, RecordType::MemberReference);
                    PutInt32(out, ref);
                } else {
                    PutRecord(out, RecordType::BinaryObjectString);
                    PutInt32(out, newId);
                    PutString(out, *text);
                }
                break;
            }
        }
    }
    PutRecord(out, RecordType::MessageEnd);
}

std::vector<std::uint8_t> EncodeSaveFile(const PlayerData& data) {
    std::vector<std::uint8_t> out;
    EncodeSaveFile(data, out);
    return out;
}

}  // namespace fuelrun
