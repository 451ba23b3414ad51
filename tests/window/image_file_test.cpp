// PNG writing and reading, and the blank-frame check used on screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "backends/gl/pixel_image.h"

namespace {
using backends::PixelImage;

// Each channel follows its own formula, so swapped channels, rows or columns show up as a
// mismatch.
PixelImage Gradient(int w, int h) {
    PixelImage img{w, h, std::vector<std::uint8_t>(size_t(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &img.rgba[(size_t(y) * w + x) * 4];
            // The casts wrap modulo 256: x = 40 gives 280, stored as 24. Alpha varies too, so a
            // codec that dropped it would fail the round trip.
            p[0] = std::uint8_t(x * 7), p[1] = std::uint8_t(y * 13), p[2] = std::uint8_t(x ^ y), p[3] = std::uint8_t(255 - x);
        }
    return img;
}

// The value fills alpha as well, so Flat(w, h, 0) is fully transparent black.
PixelImage Flat(int w, int h, std::uint8_t v) { return {w, h, std::vector<std::uint8_t>(size_t(w) * h * 4, v)}; }

TEST(PngCodec, RoundTripKeepsEveryPixel) {
    // Only the first pair needs its type spelled out; the others take it from there. The sizes
    // cover a single pixel, odd widths and a row longer than 256 pixels.
    for (auto [w, h] : {std::pair{1, 1}, {3, 5}, {64, 17}, {257, 3}}) {
        PixelImage img = Gradient(w, h);
        std::string why;
        auto back = backends::DecodePng(backends::EncodePng(img), &why);
        ASSERT_TRUE(back) << w << "x" << h << ": " << why;
        EXPECT_EQ(back->width, w);
        EXPECT_EQ(back->height, h);
        EXPECT_EQ(back->rgba, img.rgba) << w << "x" << h;
    }
}

TEST(PngCodec, FileRoundTrip) {
    auto path = std::filesystem::temp_directory_path() / "fuelrun_png_test.png";
    PixelImage img = Gradient(40, 30);
    ASSERT_TRUE(backends::WritePngFile(path.string(), img));
    auto back = backends::ReadPngFile(path.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba, img.rgba);
    std::filesystem::remove(path);
}

TEST(PngCodec, DamagedFilesAreRefusedWithAReason) {
    std::vector<std::uint8_t> good = backends::EncodePng(Gradient(8, 8));
    auto flipped = good;
    flipped[40] ^= 0x55;  // inside the pixel data: the checksum no longer matches
    // A PNG's signature and header chunk take 33 bytes, so 30 ends inside the header's checksum.
    auto cut = std::vector<std::uint8_t>(good.begin(), good.begin() + 30);
    std::vector<std::uint8_t> notPng = {'h', 'e', 'l', 'l', 'o', 0, 0, 0, 0, 0, 0, 0};
    for (const auto& bytes : {flipped, cut, notPng, std::vector<std::uint8_t>{}}) {
        std::string why;
        EXPECT_FALSE(backends::DecodePng(bytes, &why));
        EXPECT_FALSE(why.empty());
    }
    // The reason argument may be left out; a file that can't be opened gives an empty result.
    EXPECT_FALSE(backends::ReadPngFile("/nonexistent/dir/x.png"));
}

TEST(PngCodec, EmptyPictureWritesNothing) {
    // A picture without pixels encodes to no bytes at all, and the file writer below must report
    // that as a failure with a reason.
    EXPECT_TRUE(backends::EncodePng(PixelImage{}).empty());
    std::string why;
    EXPECT_FALSE(backends::WritePngFile((std::filesystem::temp_directory_path() / "fuelrun_empty.png").string(),
                                        PixelImage{}, &why));
    EXPECT_FALSE(why.empty());
}

TEST(BlankImage, OneColourIsBlankAnyDetailIsNot) {
    EXPECT_TRUE(backends::IsBlankImage(Flat(32, 32, 0)));
    EXPECT_TRUE(backends::IsBlankImage(Flat(32, 32, 200)));
    EXPECT_TRUE(backends::IsBlankImage(PixelImage{}));  // nothing read back counts as blank
    EXPECT_FALSE(backends::IsBlankImage(Gradient(32, 32)));

    PixelImage onePixel = Flat(32, 32, 10);
    // (31 * 32 + 31) * 4 + 1 = 4093 is the green byte of the last pixel, so a check that stopped
    // early or compared only red would miss it.
    onePixel.rgba[(size_t(31) * 32 + 31) * 4 + 1] = 60;  // the very last pixel differs
    EXPECT_FALSE(backends::IsBlankImage(onePixel));
    PixelImage noise = Flat(32, 32, 10);
    // Byte 4 is the second pixel's red, off by 2. The tolerance is inclusive: 2 still accepts it,
    // 1 does not.
    noise.rgba[4] = 12;  // within the tolerance: still one colour
    EXPECT_TRUE(backends::IsBlankImage(noise, 2));
    EXPECT_FALSE(backends::IsBlankImage(noise, 1));
}

}  // namespace
