/*
 * Turns a save record into JSON text and back, both ways driven by the kPlayerDataFields table,
 * whose kind says which member pointer of an entry to use. Writing is one pass over the table.
 * Reading moves a single position through the text: Object takes the names and punctuation, Value
 * picks the rule for the field's kind, and String and Number consume the tokens. The first failure
 * stores its message in error_ and returns false all the way up to Run, so a caller gets a
 * complete record or an error.
 */
#include "profile/save_json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/float_text.h"

namespace fuelrun {

namespace {

// Writes raw as a quoted JSON string. The text goes through ValidUtf8 first, because the reader
// refuses a string that is not well-formed UTF-8.
void AppendEscaped(std::string& out, std::string_view raw) {
    static constexpr char kHex[] = "0123456789abcdef";
    const std::string text = ValidUtf8(raw);
    out += '"';
    for (const char ch : text) {
        // Where char is signed, a byte from 0x80 up would be negative and fall into the
        // control-character branch below; as unsigned it is copied through unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

template <class T>
void AppendNumber(std::string& out, T value) {
    // The longest 32-bit integer, -2147483648, takes 11 characters, so the buffer cannot run out.
    // to_chars writes no terminator, which is why the append stops at r.ptr.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

// The three quoted words must match the ones Value accepts for a float field, or a record holding
// such a value could not be read back.
void AppendFloat(std::string& out, float v) {
    if (std::isnan(v)) out += "\"NaN\"";
    else if (std::isinf(v)) out += v > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    else out += engine::FloatText(v);  // shortest text that reads back as the same float
}

}  // namespace

std::string PlayerDataToJson(const PlayerData& data) {
    std::string out = "{\n";
    bool first = true;
    for (const auto& f : kPlayerDataFields) {
        // The comma goes before each member except the first, so none trails the last one; the
        // reader refuses a trailing comma.
        if (!first) out += ",\n";
        first = false;
        out += "  \"";
        out += f.name;
        out += "\": ";
        switch (f.kind) {
            case FieldKind::Int: AppendNumber(out, data.*f.asInt); break;
            case FieldKind::Bool: out += data.*f.asBool ? "true" : "false"; break;
            case FieldKind::Float: AppendFloat(out, data.*f.asFloat); break;
            case FieldKind::String:
                // An unset string becomes a bare null, without quotes, so the reader can tell it
                // from a string that holds the word null.
                if (const auto& s = data.*f.asString) AppendEscaped(out, *s);
                else out += "null";
                break;
        }
    }
    out += "\n}\n";
    return out;
}

namespace {

// A flat object of the record's members is all this parser reads, so it needs no
// recursion: a value is a string, a number, true, false or null.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    PlayerDataResult Run() {
        PlayerDataResult result;
        PlayerData record;
        // Object fills the record as it goes, so after a failure it may be half filled; it is
        // handed over only on success and otherwise dropped.
        if (Object(record)) result.record = std::move(record);
        else result.error = std::move(error_);
        return result;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;

    enum class Token { String, Number, True, False, Null, Other };

    bool Fail(std::size_t at, const std::string& why) {
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < at && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
                ++column;  // count characters, not UTF-8 continuation bytes
            }
        }
        error_ = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + why;
        return false;
    }
    bool AtEnd() const { return pos_ >= text_.size(); }
    // The end of the text reads as '\0', which lets the parsing code look ahead without a bounds
    // check. A real zero byte looks the same, so code that must tell them apart asks AtEnd.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++pos_;
    }
    std::string Found() const {
        if (AtEnd()) return "the end of the text";
        const char c = Peek();
        // Only visible ASCII is quoted as itself. Spaces, control characters and bytes of a longer
        // UTF-8 character are given by number, which keeps the message readable and valid text.
        if (c >= 0x21 && c < 0x7F) return std::string("'") + c + "'";
        return "byte " + std::to_string(static_cast<unsigned char>(c));
    }
    bool Expect(char c, const char* what) {
        SkipSpace();
        if (Peek() == c) {
            ++pos_;
            return true;
        }
        return Fail(pos_, std::string("expected ") + what + ", found " + Found());
    }

    // Judges the value by its first characters without moving pos_. A longer word such as truex
    // still counts as True; Value then steps over four characters and Object refuses the x where
    // it wants a comma or brace.
    Token Classify() const {
        const char c = Peek();
        if (c == '"') return Token::String;
        if (c == '-' || (c >= '0' && c <= '9')) return Token::Number;
        if (text_.substr(pos_, 4) == "true") return Token::True;
        if (text_.substr(pos_, 5) == "false") return Token::False;
        if (text_.substr(pos_, 4) == "null") return Token::Null;
        return Token::Other;
    }
    static const char* TokenName(Token t) {
        switch (t) {
            case Token::String: return "a string";
            case Token::Number: return "a number";
            case Token::True:
            case Token::False: return "a boolean";
            case Token::Null: return "null";
            case Token::Other: break;
        }
        return "something else";
    }

    // Shifts *v left by one hex digit and adds the new one, so the caller must start it at zero. A
    // character that is no hex digit leaves *v alone.
    static bool HexDigit(char c, unsigned* v) {
        if (c >= '0' && c <= '9') *v = *v * 16 + unsigned(c - '0');
        else if (c >= 'a' && c <= 'f') *v = *v * 16 + unsigned(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') *v = *v * 16 + unsigned(c - 'A' + 10);
        else return false;
        return true;
    }
    // Reads exactly four digits and leaves pos_ after them: 00e9 gives 233. On failure pos_ is at
    // the offending character, which is the place reported.
    bool Hex4(unsigned* v) {
        *v = 0;
        for (int i = 0; i < 4; ++i, ++pos_)
            if (AtEnd() || !HexDigit(Peek(), v)) return Fail(pos_, "expected four hex digits after \\u");
        return true;
    }
    // Expects a code point up to 0x10FFFF that is no surrogate; String sees to both. The lead byte
    // carries the top bits and each following byte six more: 0xE9 becomes 0xC3 (0xC0 | 3) and 0xA9
    // (0x80 | 0x29).
    static void AppendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | cp >> 6);
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | cp >> 12);
            out += char(0x80 | (cp >> 6 & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | cp >> 18);
            out += char(0x80 | (cp >> 12 & 0x3F));
            out += char(0x80 | (cp >> 6 & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    // A JSON string; pos_ is at its opening quote.
    bool String(std::string* out) {
        out->clear();
        ++pos_;
        while (true) {
            if (AtEnd()) return Fail(pos_, "the text ends inside a string");
            // Remembers where this character or escape starts, so that an error in an escape
            // points at its backslash and not somewhere inside it.
            const std::size_t at = pos_;
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c < 0x20) return Fail(at, "a control character inside a string must be escaped");
            if (c >= 0x80) {
                // Copy one UTF-8 character, which must be well formed.
                std::size_t n = 1;
                // Gathers the continuation bytes that follow, up to four bytes in all. Too few or
                // too many for the lead byte make the piece malformed, and the check below refuses
                // it.
                while (n < 4 && pos_ + n < text_.size() && (static_cast<unsigned char>(text_[pos_ + n]) & 0xC0) == 0x80)
                    ++n;
                const std::string_view ch = text_.substr(pos_, n);
                if (!IsValidUtf8(ch)) return Fail(at, "the text is not valid UTF-8");
                out->append(ch);
                pos_ += n;
                continue;
            }
            ++pos_;
            if (c != '\\') {
                *out += char(c);
                continue;
            }
            if (AtEnd()) return Fail(pos_, "the text ends inside a string");
            const char e = text_[pos_++];
            switch (e) {
                case '"': *out += '"'; break;
                case '\\': *out += '\\'; break;
                case '/': *out += '/'; break;
                case 'b': *out += '\b'; break;
                case 'f': *out += '\f'; break;
                case 'n': *out += '\n'; break;
                case 'r': *out += '\r'; break;
                case 't': *out += '\t'; break;
                case 'u': {
                    unsigned cp;
                    if (!Hex4(&cp)) return false;
                    // A low surrogate is only valid as the second half of a pair, and the branch
                    // below consumes those, so one met here stands alone.
                    if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail(at, "a \\u escape holds a lone low surrogate");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        unsigned low;
                        if (text_.substr(pos_, 2) != "\\u") return Fail(at, "a \\u escape holds a lone high surrogate");
                        pos_ += 2;
                        if (!Hex4(&low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) return Fail(at, "a \\u escape holds a lone high surrogate");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    AppendUtf8(*out, cp);
                    break;
                }
                default: return Fail(at, std::string("unknown escape \\") + e);
            }
        }
    }

    // The text of a JSON number, checked against JSON's grammar; *whole is false if
    // it has a fraction or an exponent.
    bool Number(std::string_view* token, bool* whole) {
        const std::size_t start = pos_;
        const auto digit = [&] { return !AtEnd() && Peek() >= '0' && Peek() <= '9'; };
        *whole = true;
        if (Peek() == '-') ++pos_;
        if (!digit()) return Fail(pos_, "expected a digit");
        // A leading zero ends the integer part, as JSON demands. For 012 the token is just 0, and
        // the 1 left over is refused by Object. Without this check from_chars would take 012 as
        // 12.
        if (Peek() == '0') ++pos_;
        else while (digit()) ++pos_;
        if (Peek() == '.') {
            *whole = false;
            ++pos_;
            if (!digit()) return Fail(pos_, "expected a digit after '.'");
            while (digit()) ++pos_;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            *whole = false;
            ++pos_;
            if (Peek() == '+' || Peek() == '-') ++pos_;
            if (!digit()) return Fail(pos_, "expected a digit in the exponent");
            while (digit()) ++pos_;
        }
        *token = text_.substr(start, pos_ - start);
        return true;
    }

    // Reads one value into the field f describes, with pos_ at the value's first character. The
    // start is kept in at, so errors about type or range point at the value even after pos_ has
    // moved past it.
    bool Value(PlayerData& record, const PlayerDataField& f) {
        const std::size_t at = pos_;
        const Token token = Classify();
        const std::string member = "member \"" + std::string(f.name) + "\"";
        const auto wrongType = [&](const char* wanted) {
            return Fail(at, member + " must be " + wanted + ", not " + TokenName(token));
        };
        switch (f.kind) {
            case FieldKind::Bool:
                if (token != Token::True && token != Token::False) return wrongType("true or false");
                record.*f.asBool = token == Token::True;
                pos_ += token == Token::True ? 4 : 5;
                return true;
            case FieldKind::String:
                if (token == Token::Null) {
                    (record.*f.asString).reset();
                    pos_ += 4;
                    return true;
                }
                if (token != Token::String) return wrongType("a string or null");
                // The string is created inside the record and filled in place. A failure part way
                // leaves a fragment there, which Run discards with the record.
                return String(&(record.*f.asString).emplace());
            case FieldKind::Int: {
                if (token != Token::Number) return wrongType("a whole number");
                std::string_view digits;
                bool whole;
                if (!Number(&digits, &whole)) return false;
                std::int32_t v = 0;
                const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
                // from_chars stops at a '.' or an 'e', and reports a value beyond 32 bits through
                // ec. So 1.5, 1.0 and 1e3 are refused, though the last two are whole in value, and
                // so is 2147483648. The message quotes at most 40 characters of the number.
                if (!whole || r.ec != std::errc() || r.ptr != digits.data() + digits.size())
                    return Fail(at, member + " must be a whole number from -2147483648 to 2147483647, not " +
                                        std::string(digits.substr(0, 40)));
                record.*f.asInt = v;
                return true;
            }
            case FieldKind::Float: {
                // JSON numbers cannot express these values, so they come as strings, matched
                // exactly: another spelling or letter case is refused.
                if (token == Token::String) {
                    std::string s;
                    if (!String(&s)) return false;
                    if (s == "NaN") record.*f.asFloat = std::numeric_limits<float>::quiet_NaN();
                    else if (s == "Infinity") record.*f.asFloat = std::numeric_limits<float>::infinity();
                    else if (s == "-Infinity") record.*f.asFloat = -std::numeric_limits<float>::infinity();
                    else return Fail(at, member + " must be a number, \"NaN\", \"Infinity\" or \"-Infinity\"");
                    return true;
                }
                if (token != Token::Number) return wrongType("a number");
                std::string_view digits;
                bool whole;
                // whole is not consulted here, since a fraction or an exponent is fine for a
                // float.
                if (!Number(&digits, &whole)) return false;
                float v = 0;
                const auto r = engine::FloatFromChars(digits.data(), digits.data() + digits.size(), v);
                if (r.ec != std::errc() || r.ptr != digits.data() + digits.size())
                    return Fail(at, member + " is out of range for a 32-bit float: " + std::string(digits.substr(0, 40)));
                record.*f.asFloat = v;
                return true;
            }
        }
        return false;
    }

    bool Object(PlayerData& record) {
        if (!Expect('{', "'{' to start the record")) return false;
        // Indexed like kPlayerDataFields. It catches a repeated name at once and, after the
        // closing brace, shows which members never came.
        bool seen[kProfileFieldCount] = {};
        SkipSpace();
        // An empty object passes as syntax here and is then refused by the check for missing
        // members.
        if (Peek() == '}') {
            ++pos_;
        } else {
            while (true) {
                SkipSpace();
                const std::size_t at = pos_;
                if (Peek() != '"') return Fail(pos_, "expected a member name in quotes, found " + Found());
                std::string name;
                if (!String(&name)) return false;
                const int index = FindPlayerDataField(name);
                // The cut at 64 bytes can fall inside a multi-byte character, so the piece goes
                // through ValidUtf8 before it joins the message.
                if (index < 0) return Fail(at, "unknown member \"" + ValidUtf8(name.substr(0, 64)) + "\"");
                // A repeat is refused before its value is read, so neither copy silently wins in a
                // hand-edited file.
                if (seen[index]) return Fail(at, "member \"" + name + "\" appears twice");
                seen[index] = true;
                if (!Expect(':', "':' after the member name")) return false;
                SkipSpace();
                if (!Value(record, kPlayerDataFields[index])) return false;
                SkipSpace();
                // After a comma the loop insists on another quoted name, so a comma before the
                // closing brace is an error.
                if (Peek() == ',') {
                    ++pos_;
                    continue;
                }
                if (!Expect('}', "',' or '}' after a member")) return false;
                break;
            }
        }
        SkipSpace();
        if (!AtEnd()) return Fail(pos_, "unexpected text after the record: " + Found());
        // Names the first absent member in table order. An absence has no place in the text, so
        // error_ is set directly, without the line and column Fail would add.
        for (int i = 0; i < kProfileFieldCount; ++i)
            if (!seen[i]) {
                error_ = "member \"" + std::string(kPlayerDataFields[i].name) + "\" is missing";
                return false;
            }
        return true;
    }
};

}  // namespace

// The reader only views text during this call; the strings in the returned record are its own
// copies.
PlayerDataResult PlayerDataFromJson(std::string_view text) { return JsonReader(text).Run(); }

}  // namespace fuelrun
