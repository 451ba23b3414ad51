#include <zlib.h>

#include <array>
#include <cstring>

#include "backends/gl/pixel_image.h"
#include "engine/file_io.h"

namespace backends {
namespace {
constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t GetU32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

std::optional<PixelImage> Fail(std::string* why, const char* reason) {
    if (why) *why = reason;
    return std::nullopt;
}

int Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
}
}  // namespace

std::vector<std::uint8_t> EncodePng(const PixelImage& image) {
    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    if (!image.valid()) return {};
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(image.width));
    PutU32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
    PutChunk(out, "IHDR", header);

    // Each row starts with its filter byte; 0 (none) keeps the writer trivial.
    size_t row = size_t(image.width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((row + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        auto begin = image.rgba.begin() + static_cast<std::ptrdiff_t>(row * y);
        raw.insert(raw.end(), begin, begin + static_cast<std::ptrdiff_t>(row));
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return {};
    packed.resize(packedSize);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

std::optional<PixelImage> DecodePng(const std::vector<std::uint8_t>& bytes, std::string* why) {
    if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        return Fail(why, "not a PNG file");
    size_t at = kSignature.size();
    PixelImage img;
    int channels = 0;
    std::vector<std::uint8_t> packed;
    bool ended = false;
    while (!ended) {
        if (bytes.size() - at < 12) return Fail(why, "PNG file cut short");
        std::uint32_t length = GetU32(&bytes[at]);
        if (length > bytes.size() - at - 12) return Fail(why, "PNG chunk longer than the file");
        const std::uint8_t* type = &bytes[at + 4];
        const std::uint8_t* data = type + 4;
        if (crc32(0, type, length + 4) != GetU32(data + length)) return Fail(why, "PNG chunk checksum wrong");
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length != 13) return Fail(why, "PNG header damaged");
            img.width = static_cast<int>(GetU32(data));
            img.height = static_cast<int>(GetU32(data + 4));
            if (data[8] != 8 || (data[9] != 6 && data[9] != 2) || data[12] != 0)
                return Fail(why, "PNG kind not supported (8-bit RGB or RGBA, not interlaced)");
            channels = data[9] == 6 ? 4 : 3;
            if (img.width <= 0 || img.height <= 0 || img.width > 16384 || img.height > 16384)
                return Fail(why, "PNG size out of range");
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            packed.insert(packed.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        }
        at += 12 + length;
    }
    if (channels == 0) return Fail(why, "PNG header missing");
    size_t row = size_t(img.width) * channels;
    std::vector<std::uint8_t> raw((row + 1) * img.height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size())
        return Fail(why, "PNG pixel data damaged");

    // Undo the per-row filters in place, then widen RGB to RGBA.
    std::vector<std::uint8_t> prev(row, 0), cur(row);
    img.rgba.resize(size_t(img.width) * img.height * 4);
    for (int y = 0; y < img.height; ++y) {
        const std::uint8_t* src = &raw[(row + 1) * y];
        std::uint8_t filter = src[0];
        for (size_t i = 0; i < row; ++i) {
            int a = i >= size_t(channels) ? cur[i - channels] : 0;
            int b = prev[i];
            int c = i >= size_t(channels) ? prev[i - channels] : 0;
            int pred = 0;
            switch (filter) {
                case 0: pred = 0; break;
                case 1: pred = a; break;
                case 2: pred = b; break;
                case 3: pred = (a + b) / 2; break;
                case 4: pred = Paeth(a, b, c); break;
                default: return Fail(why, "PNG row filter unknown");
            }
            cur[i] = static_cast<std::uint8_t>(src[1 + i] + pred);
        }
        for (int x = 0; x < img.width; ++x) {
            std::uint8_t* dst = &img.rgba[(size_t(y) * img.width + x) * 4];
            const std::uint8_t* px = &cur[size_t(x) * channels];
            dst[0] = px[0], dst[1] = px[1], dst[2] = px[2];
            dst[3] = channels == 4 ? px[3] : 255;
        }
        std::swap(prev, cur);
    }
    return img;
}

bool WritePngFile(const std::string& path, const PixelImage& image, std::string* why) {
    std::vector<std::uint8_t> bytes = EncodePng(image);
    if (bytes.empty()) {
        if (why) *why = "nothing to write (empty picture)";
        return false;
    }
    return engine::WriteFileAtomically(path, bytes, why);
}

std::optional<PixelImage> ReadPngFile(const std::string& path, std::string* why) {
    constexpr std::size_t kLargestPng = 256u << 20;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (engine::ReadWholeFile(path, kLargestPng, &bytes, &error) != engine::ReadStatus::Ok) {
        if (why) *why = error;
        return std::nullopt;
    }
    return DecodePng(bytes, why);
}

}  // namespace backends
