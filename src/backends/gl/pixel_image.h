#pragma once
// An 8-bit RGBA picture, rows from the top: screenshots and their checks.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backends {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4

    bool valid() const { return width > 0 && height > 0 && rgba.size() == size_t(width) * height * 4; }
};

// PNG bytes of the picture (8-bit RGBA), written by libpng.
std::vector<std::uint8_t> EncodePng(const PixelImage& image);
// Reads any PNG libpng reads, as 8-bit RGBA; nothing for damaged files or pictures
// larger than any window, with the reason in *why.
std::optional<PixelImage> DecodePng(const std::vector<std::uint8_t>& bytes, std::string* why = nullptr);

bool WritePngFile(const std::string& path, const PixelImage& image, std::string* why = nullptr);
std::optional<PixelImage> ReadPngFile(const std::string& path, std::string* why = nullptr);

// True when every pixel has the same colour (within tolerance per channel): a black,
// cleared or otherwise empty frame. An invalid image counts as blank.
bool IsBlankImage(const PixelImage& image, int tolerance = 2);

}  // namespace backends
