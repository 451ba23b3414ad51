#include "profile/nrbf_reader.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "profile/nrbf_format.h"
#include "profile/nrbf_writer.h"

namespace fuelrun {

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

std::string Quoted(std::string_view name) {
    // Names come from the file: keep them short and printable in messages.
    std::string out = "'";
    for (char c : name.substr(0, 64)) out += (c >= 0x20 && c < 0x7F) ? c : '?';
    if (name.size() > 64) out += "...";
    return out + "'";
}

// Doubles as the validity test for a code read from the file: MemberList refuses a member when
// this returns null, as it does for 0, 4, 17 or 18.
const char* PrimitiveName(std::uint8_t code) {
    switch (static_cast<PrimitiveType>(code)) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
        case PrimitiveType::Null:
        case PrimitiveType::String: break;
    }
    return nullptr;  // not a type a primitive member can have
}

// Bytes of a primitive value of fixed size; 0 for Char and Decimal, whose size the
// value itself tells.
std::size_t FixedPrimitiveSize(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        // Null and String would land here as well, but MemberList has already refused them, so for
        // its caller 0 means Char or Decimal.
        default: return 0;
    }
}

// What a member of the record must be stored as.
bool Matches(FieldKind kind, BinaryType type, std::uint8_t primitive) {
    // A string member has no primitive code, so it is settled before the code is looked at. For
    // the rest the match is exact: an Int64 is not narrowed into an Int field.
    if (kind == FieldKind::String) return type == BinaryType::String;
    if (type != BinaryType::Primitive) return false;
    switch (kind) {
        case FieldKind::Int: return primitive == static_cast<std::uint8_t>(PrimitiveType::Int32);
        case FieldKind::Bool: return primitive == static_cast<std::uint8_t>(PrimitiveType::Boolean);
        case FieldKind::Float: return primitive == static_cast<std::uint8_t>(PrimitiveType::Single);
        case FieldKind::String: break;
    }
    return false;
}

// Uses the same words as PrimitiveName, so that a mismatch reads evenly: "is stored as Int64, but
// a PlayerData keeps it as Int32".
const char* KindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int: return "Int32";
        case FieldKind::Bool: return "Boolean";
        case FieldKind::Float: return "Single";
        case FieldKind::String: return "String";
    }
    return "?";
}

// The string records seen so far, by object id. A save has eleven; a file with
// many extra string members moves to a hash map so lookups stay cheap.
class StringTable {
public:
    bool Contains(std::int32_t id) const { return Find(id) != nullptr; }
    const std::string_view* Find(std::int32_t id) const {
        // An empty map_ means the strings are still in small_; once map_ holds anything it holds
        // them all, and small_ is no longer consulted.
        if (!map_.empty()) {
            auto it = map_.find(id);
            return it == map_.end() ? nullptr : &it->second;
        }
        for (std::size_t i = 0; i < count_; ++i)
            if (small_[i].first == id) return &small_[i].second;
        return nullptr;
    }
    void Add(std::int32_t id, std::string_view text) {
        if (map_.empty() && count_ < small_.size()) {
            small_[count_++] = {id, text};
            return;
        }
        // Reached first by the 17th string: the 16 in the array are copied over before the new one
        // goes in, since Find looks only in map_ from then on. Ids are unique here because NewId
        // runs before each Add.
        if (map_.empty()) map_.insert(small_.begin(), small_.end());
        map_.emplace(id, text);
    }

private:
    // The first count_ entries are in use; the others hold id 0 and must not be searched. The
    // views point into the input bytes.
    std::array<std::pair<std::int32_t, std::string_view>, 16> small_{};
    std::size_t count_ = 0;
    std::unordered_map<std::int32_t, std::string_view> map_;
};

struct Member {
    std::string_view name;
    BinaryType type = BinaryType::Primitive;
    std::uint8_t primitive = 0;
    int field = -1;  // index in kPlayerDataFields, or -1 for a member the record lacks
};

// The members of a file the game wrote, which is nearly every file.
const std::vector<Member>& GameMembers() {
    // Built once and kept for the whole run, so the span that MemberList takes of it stays valid.
    // The order is that of kPlayerDataFields, and it has to agree with the bytes of
    // SaveFileClassLayout, because a match there selects this list without reading any names.
    static const std::vector<Member> members = [] {
        std::vector<Member> out;
        for (std::size_t i = 0; i < kPlayerDataFields.size(); ++i) {
            const PlayerDataField& f = kPlayerDataFields[i];
            Member m{f.name, f.kind == FieldKind::String ? BinaryType::String : BinaryType::Primitive, 0,
                     static_cast<int>(i)};
            // These codes must be the ones Matches accepts, as members from this list skip that
            // check. A String member keeps 0, which nothing reads.
            if (f.kind == FieldKind::Int) m.primitive = static_cast<std::uint8_t>(PrimitiveType::Int32);
            if (f.kind == FieldKind::Bool) m.primitive = static_cast<std::uint8_t>(PrimitiveType::Boolean);
            if (f.kind == FieldKind::Float) m.primitive = static_cast<std::uint8_t>(PrimitiveType::Single);
            out.push_back(m);
        }
        return out;
    }();
    return members;
}

class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, bool whole) : data_(bytes.data()), size_(bytes.size()), whole_(whole) {}

    PlayerDataResult Run() {
        static const PlayerData firstStart = PlayerData::FirstStart();  // for members the file lacks
        PlayerDataResult result;
        PlayerData record = firstStart;
        if (Header() && Library() && Class() && Values(record) && End()) {
            result.record = std::move(record);
            for (const Member& m : members_) result.unknownMembers += m.field < 0;
        } else {
            result.error = std::move(error_);
        }
        return result;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool whole_;  // every member present and well-formed (DecodeWholeSaveFile)
    std::string error_;

    std::int32_t rootId_ = 0;
    std::int32_t libraryId_ = 0;
    std::span<const Member> members_;
    std::vector<Member> fileMembers_;  // members_ when the file lists other members
    StringTable strings_;

    // Returns false so that a caller can report and give up in one statement. The attributes keep
    // the building of messages out of the fast reading path.
    [[gnu::cold, gnu::noinline]] bool Fail(std::size_t at, const std::string& why) {
        error_ = why + " (at byte " + std::to_string(at) + ")";
        return false;
    }
    [[gnu::cold, gnu::noinline]] bool FailEnds(const char* what) {
        return Fail(pos_, std::string("the file ends inside ") + what);
    }
    // Cannot wrap below zero, because pos_ moves only over bytes already known to be there. Keep
    // that true for any new reading method.
    std::size_t Left() const { return size_ - pos_; }
    bool Need(std::size_t n, const char* what) {
        // Compares with what is left instead of adding n to pos_, so a huge n cannot overflow the
        // sum.
        if (Left() >= n) [[likely]]
            return true;
        return FailEnds(what);
    }
    bool Byte(std::uint8_t* v, const char* what) {
        if (!Need(1, what)) return false;
        *v = data_[pos_++];
        return true;
    }
    bool Int32(std::int32_t* v, const char* what) {
        if (!Need(4, what)) return false;
        // Put together from bytes, lowest first, so neither the machine's byte order nor alignment
        // matters: 2C 01 00 00 gives 300. The unsigned casts keep the top byte from being shifted
        // into the sign of an int.
        const std::uint8_t* p = data_ + pos_;
        *v = static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                       std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
        pos_ += 4;
        return true;
    }
    bool Skip(std::size_t n, const char* what) {
        if (!Need(n, what)) return false;
        pos_ += n;
        return true;
    }
    // A length-prefixed UTF-8 text, as a view into the input.
    bool String(std::string_view* v, const char* what) {
        // Remembers where the prefix starts, so that errors about the length point at it and not
        // at the text.
        const std::size_t at = pos_;
        std::uint32_t length = 0;
        // Each byte gives 7 bits, and its high bit says that another follows: AC 02 is 44 + (2 <<
        // 7) = 300.
        for (int i = 0; i < nrbf::kMaxLengthPrefixBytes; ++i) {
            std::uint8_t b;
            if (!Byte(&b, what)) return false;
            if (i == nrbf::kMaxLengthPrefixBytes - 1 && (b & 0x80))
                return Fail(at, std::string("the length of ") + what + " takes more than 5 bytes");
            // Four bytes have given 28 bits by now, so the fifth may add only 3 more; the greatest
            // length is 2^31 - 1.
            if (i == nrbf::kMaxLengthPrefixBytes - 1 && b > 0x07)
                return Fail(at, std::string("the length of ") + what + " is past 2^31");
            length |= std::uint32_t(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
        if (length > Left())
            return Fail(at, std::string("the file ends inside ") + what + " (" + std::to_string(length) +
                                " bytes long, " + std::to_string(Left()) + " left)");
        *v = std::string_view(reinterpret_cast<const char*>(data_ + pos_), length);
        pos_ += length;
        return true;
    }
    bool Record(RecordType expected, const char* what) {
        const std::size_t at = pos_;
        std::uint8_t type;
        if (!Byte(&type, what)) return false;
        if (type != static_cast<std::uint8_t>(expected))
            return Fail(at, std::string("expected ") + what + ", found record type " + std::to_string(type));
        return true;
    }
    // A new object id: positive and not used by any earlier object.
    bool NewId(std::int32_t id, std::size_t at, const char* what) {
        // Ids that are not positive go first, which also means that the 0 in a still unset
        // libraryId_ cannot look like a clash when the library's own id is tested.
        if (id <= 0) return Fail(at, std::string(what) + " has id " + std::to_string(id) + ", not a positive id");
        if (id == rootId_ || id == libraryId_ || strings_.Contains(id))
            return Fail(at, std::string(what) + " reuses object id " + std::to_string(id));
        return true;
    }

    bool Header() {
        std::int32_t headerId, major, minor;
        if (!Record(RecordType::StreamHeader, "the stream header")) return false;
        const std::size_t at = pos_;
        if (!Int32(&rootId_, "the stream header") || !Int32(&headerId, "the stream header") ||
            !Int32(&major, "the stream header") || !Int32(&minor, "the stream header"))
            return false;
        // The version follows two four-byte ids, hence at + 8 for the message. The header id is
        // read only to get past it.
        if (major != nrbf::kMajorVersion || minor != nrbf::kMinorVersion)
            return Fail(at + 8, "format version " + std::to_string(major) + "." + std::to_string(minor) +
                                    " is not 1.0");
        if (rootId_ <= 0) return Fail(at, "the root id " + std::to_string(rootId_) + " is not positive");
        return true;
    }

    bool Library() {
        if (!Record(RecordType::BinaryLibrary, "the library record")) return false;
        const std::size_t at = pos_;
        std::int32_t id;
        std::string_view name;
        if (!Int32(&id, "the library record")) return false;
        if (!NewId(id, at, "the library")) return false;
        libraryId_ = id;
        return String(&name, "the library name");
    }

    bool Class() {
        if (!Record(RecordType::ClassWithMembersAndTypes, "the class record")) return false;
        std::size_t at = pos_;
        std::int32_t id;
        if (!Int32(&id, "the class record")) return false;
        // The first class record must be the root object itself; no other object may come before
        // it.
        if (id != rootId_)
            return Fail(at, "the class record has id " + std::to_string(id) + ", but the root object is " +
                                std::to_string(rootId_));
        if (!MemberList()) return false;
        at = pos_;
        std::int32_t library;
        if (!Int32(&library, "the class record")) return false;
        if (library != libraryId_)
            return Fail(at, "the class names library " + std::to_string(library) + ", but the library record is " +
                                std::to_string(libraryId_));
        return true;
    }

    // Class name, members, member types and primitive types of the class record.
    bool MemberList() {
        const std::span<const std::uint8_t> game = SaveFileClassLayout();
        if (Left() >= game.size() && std::memcmp(data_ + pos_, game.data(), game.size()) == 0) {
            pos_ += game.size();
            members_ = GameMembers();
            return true;
        }
        std::size_t at = pos_;
        std::int32_t count;
        std::string_view name;
        if (!String(&name, "the class name")) return false;
        if (name != nrbf::kClassName) return Fail(at, "the file holds a " + Quoted(name) + ", not a PlayerData");
        at = pos_;
        if (!Int32(&count, "the class record")) return false;
        // Every member needs at least a name length and a type byte.
        if (count < 0 || static_cast<std::size_t>(count) > Left() / 2)
            return Fail(at, "a member count of " + std::to_string(count) + " does not fit in the file");

        fileMembers_.resize(static_cast<std::size_t>(count));
        bool seen[kProfileFieldCount] = {};
        for (std::size_t i = 0; i < fileMembers_.size(); ++i) {
            at = pos_;
            Member& m = fileMembers_[i];
            if (!String(&m.name, "a member name")) return false;
            m.field = i < kPlayerDataFields.size() && kPlayerDataFields[i].name == m.name
                          ? static_cast<int>(i)
                          : FindPlayerDataField(m.name);
            if (m.field >= 0) {
                if (seen[m.field]) return Fail(at, "member " + Quoted(m.name) + " appears twice");
                seen[m.field] = true;
            }
        }
        if (whole_)
            for (std::size_t f = 0; f < kPlayerDataFields.size(); ++f)
                if (!seen[f]) return Fail(pos_, "member " + Quoted(kPlayerDataFields[f].name) + " is missing");
        if (!Need(fileMembers_.size(), "the member types")) return false;
        const std::size_t typesAt = pos_;
        for (auto& m : fileMembers_) {
            at = pos_;
            const std::uint8_t type = data_[pos_++];
            if (type != static_cast<std::uint8_t>(BinaryType::Primitive) &&
                type != static_cast<std::uint8_t>(BinaryType::String))
                return Fail(at, "member " + Quoted(m.name) + " has member type " + std::to_string(type) +
                                    "; a save holds only primitives and strings");
            m.type = static_cast<BinaryType>(type);
        }
        for (auto& m : fileMembers_) {
            if (m.type != BinaryType::Primitive) continue;
            at = pos_;
            if (!Byte(&m.primitive, "the primitive types")) return false;
            if (!PrimitiveName(m.primitive))
                return Fail(at, "member " + Quoted(m.name) + " has primitive type code " +
                                    std::to_string(m.primitive) + ", which no primitive member has");
        }
        for (std::size_t i = 0; i < fileMembers_.size(); ++i) {
            const Member& m = fileMembers_[i];
            if (m.field < 0) continue;
            const FieldKind kind = kPlayerDataFields[m.field].kind;
            if (!Matches(kind, m.type, m.primitive))
                return Fail(typesAt + i, "member " + Quoted(m.name) + " is stored as " +
                                    (m.type == BinaryType::String ? "String" : PrimitiveName(m.primitive)) +
                                    ", but a PlayerData keeps it as " + KindName(kind));
        }
        members_ = fileMembers_;
        return true;
    }

    // A string member's value: a string record, a reference to an earlier one, or null.
    bool StringValue(const Member& m, std::optional<std::string_view>* text) {
        const std::size_t at = pos_;
        std::uint8_t type;
        if (!Byte(&type, "a string member")) return false;
        switch (static_cast<RecordType>(type)) {
            case RecordType::BinaryObjectString: {
                std::int32_t id;
                std::string_view value;
                if (!Int32(&id, "a string record") || !NewId(id, at, "a string record") ||
                    !String(&value, "a string"))
                    return false;
                // Every string is remembered, even one whose member the record lacks, since a
                // later member may refer to it by id.
                strings_.Add(id, value);
                *text = value;
                return true;
            }
            case RecordType::MemberReference: {
                std::int32_t id;
                if (!Int32(&id, "a reference")) return false;
                // Only strings already read can be found, so a reference forward in the file
                // fails. The two messages below tell an id of the wrong kind of object from an
                // unknown one.
                if (const std::string_view* found = strings_.Find(id)) {
                    *text = *found;
                    return true;
                }
                if (id == rootId_ || id == libraryId_)
                    return Fail(at, "member " + Quoted(m.name) + " refers to object " + std::to_string(id) +
                                        ", which is not a string");
                return Fail(at, "member " + Quoted(m.name) + " refers to object " + std::to_string(id) +
                                    ", which is no earlier string");
            }
            // Null leaves the optional empty, which keeps it apart from a string of length 0.
            case RecordType::ObjectNull: text->reset(); return true;
            default:
                return Fail(at, "member " + Quoted(m.name) + " holds record type " + std::to_string(type) +
                                    ", not a string, a reference or null");
        }
    }

    // Steps over the value of a primitive member the record does not have.
    bool SkipPrimitive(const Member& m) {
        const auto type = static_cast<PrimitiveType>(m.primitive);
        if (const std::size_t n = FixedPrimitiveSize(type)) return Skip(n, "a member value");
        if (type == PrimitiveType::Decimal) {  // written as its text
            std::string_view text;
            return String(&text, "a Decimal value");
        }
        // Char: one UTF-16 unit written as UTF-8, one to three bytes.
        const std::size_t at = pos_;
        std::uint8_t lead;
        if (!Byte(&lead, "a Char value")) return false;
        // The first byte tells how many follow: C3 (as in é, C3 A9) means 1, E2 (as in €, E2 82
        // AC) means 2. The 3 marks a byte that cannot start a Char: 80 to BF only continue one, C0
        // and C1 would be overlong, and F0 upwards needs two UTF-16 units.
        const std::size_t more = lead < 0x80 ? 0 : lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2 : 3;
        if (more == 3) return Fail(at, "member " + Quoted(m.name) + " holds a malformed Char");
        if (!Need(more, "a Char value")) return false;
        // Each following byte must have the form 10xxxxxx.
        for (std::size_t k = 0; k < more; ++k)
            if ((data_[pos_ + k] & 0xC0) != 0x80) return Fail(at, "member " + Quoted(m.name) + " holds a malformed Char");
        pos_ += more;
        return true;
    }

    bool Values(PlayerData& record) {
        for (const auto& m : members_) {
            if (m.type == BinaryType::String) {
                std::optional<std::string_view> text;
                if (!StringValue(m, &text)) return false;
                if (m.field >= 0) {
                    if (whole_ && text && !IsValidUtf8(*text))
                        return Fail(pos_, "member " + Quoted(m.name) + " is not valid UTF-8 text");
                    auto& target = record.*kPlayerDataFields[m.field].asString;
                    if (text) target = ValidUtf8(*text);
                    else target.reset();
                }
                continue;
            }
            if (m.field < 0) {
                if (!SkipPrimitive(m)) return false;
                continue;
            }
            const PlayerDataField& f = kPlayerDataFields[m.field];
            switch (f.kind) {
                case FieldKind::Int:
                    if (!Int32(&(record.*f.asInt), "a member value")) return false;
                    break;
                case FieldKind::Bool: {
                    std::uint8_t b;
                    if (!Byte(&b, "a member value")) return false;
                    if (whole_ && b > 1)
                        return Fail(pos_ - 1, "member " + Quoted(m.name) + " holds " + std::to_string(b) +
                                                  ", not a Boolean's 0 or 1");
                    record.*f.asBool = b != 0;  // as .NET reads a Boolean
                    break;
                }
                case FieldKind::Float: {
                    std::int32_t bits;
                    if (!Int32(&bits, "a member value")) return false;
                    std::memcpy(&(record.*f.asFloat), &bits, sizeof bits);
                    if (whole_ && !std::isfinite(record.*f.asFloat))
                        return Fail(pos_ - 4, "member " + Quoted(m.name) + " is not a number");
                    break;
                }
                case FieldKind::String: break;  // handled above
            }
        }
        return true;
    }

    // Shows that the values ended where the member list said they would; a save cut off after its
    // last value fails here.
    bool End() { return Record(RecordType::MessageEnd, "the end record"); }
};

}  // namespace

PlayerDataResult DecodeSaveFile(std::span<const std::uint8_t> bytes) { return Reader(bytes, false).Run(); }
PlayerDataResult DecodeWholeSaveFile(std::span<const std::uint8_t> bytes) { return Reader(bytes, true).Run(); }

}  // namespace fuelrun
