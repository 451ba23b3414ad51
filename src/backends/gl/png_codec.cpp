// PNG files through libpng's simplified interface: screenshots written, and read back
// by the checks and the gallery.
#include <png.h>

#include <cstring>

#include "backends/gl/pixel_image.h"
#include "engine/file_io.h"

namespace backends {
namespace {
// Yields the empty optional, so a caller can record the reason and leave in one return statement;
// why may be null.
std::optional<PixelImage> Fail(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return std::nullopt;
}

// libpng's own words for what went wrong, or a plain fallback.
std::string Reason(const png_image& image, const char* fallback) {
    // The callers zero the image first, so an empty message means libpng reported nothing.
    return image.message[0] ? std::string(image.message) : std::string(fallback);
}
}  // namespace

// An empty result stands for any failure; WritePngFile tests for exactly that.
std::vector<std::uint8_t> EncodePng(const PixelImage& img) {
    if (!img.valid()) return {};
    png_image image;
    // libpng needs the opaque pointer null and the version set before its first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(img.width);
    image.height = static_cast<png_uint_32>(img.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call only measures.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, img.rgba.data(), 0, nullptr) || size == 0) return {};
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, img.rgba.data(), 0, nullptr)) return {};
    // The second call stores the byte count it wrote in size, so the buffer is cut to match.
    out.resize(size);
    return out;
}

std::optional<PixelImage> DecodePng(const std::vector<std::uint8_t>& bytes, std::string* why) {
    // The length test comes first because the signature check reads eight bytes.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return Fail(why, "not a PNG file");
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return Fail(why, "PNG header damaged: " + Reason(image, "unreadable"));
    // A picture larger than any window would be a damaged or hostile file.
    constexpr png_uint_32 kLargestSide = 16384;
    // Checked before the pixel buffer is sized: at the limit, 16384 x 16384 x 4 bytes is 1 GiB,
    // which still fits libpng's 32-bit size arithmetic.
    if (image.width == 0 || image.height == 0 || image.width > kLargestSide || image.height > kLargestSide) {
        // A successful begin leaves libpng holding read state, which an early exit must free.
        png_image_free(&image);
        return Fail(why, "PNG picture size out of range");
    }
    // Set after the header read, which fills in the file's own format; PNG_IMAGE_SIZE then counts
    // four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    PixelImage img;
    img.width = static_cast<int>(image.width);
    img.height = static_cast<int>(image.height);
    img.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, img.rgba.data(), 0, nullptr)) {
        std::string reason = Reason(image, "damaged");
        png_image_free(&image);
        return Fail(why, "PNG pixel data damaged: " + reason);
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
    // 256 shifted left by 20 is 268,435,456 bytes, or 256 MiB.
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
