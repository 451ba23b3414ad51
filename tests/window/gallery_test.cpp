// The gallery the README's screenshots come from: tools/gallery plays its scripts in a
// window and every picture it writes is a real picture of the window's size, and no two
// pictures of different screens are the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "backends/gl/pixel_image.h"

namespace {
namespace fs = std::filesystem;

// The share of pixels (on a sparse grid) that differ clearly between two pictures.
float ShareThatDiffers(const backends::PixelImage& a, const backends::PixelImage& b) {
    if (a.width != b.width || a.height != b.height) return 1;
    int differ = 0, seen = 0;
    for (int y = 0; y < a.height; y += 3)
        for (int x = 0; x < a.width; x += 3) {
            size_t i = (size_t(y) * a.width + x) * 4;
            ++seen;
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 16) {
                    ++differ;
                    break;
                }
        }
    return seen ? float(differ) / float(seen) : 0;
}

// Taking the gallery plays the whole game several times in software OpenGL (minutes),
// so CI takes it once (tools/gallery DIR) and points this test at it.
TEST(Gallery, EveryScreenIsARealPictureUnlikeTheOthers) {
    const char* given = std::getenv("FUELRUN_GALLERY_DIR");
    if (!given || !*given) GTEST_SKIP() << "run tools/gallery DIR, then this test with FUELRUN_GALLERY_DIR=DIR";
    const std::map<std::string, std::pair<int, int>> sizes = {
        {"16x9", {1280, 720}}, {"19.5x9", {2340, 1080}}, {"21x9", {2520, 1080}}, {"4x3", {1600, 1200}}};
    const char* const screens[] = {
        "garage", "garage-locked-car", "garage-not-enough-money", "garage-upgrade-shop", "garage-paint-shop",
        "garage-settings", "garage-drive-modes", "garage-handling", "advert-rewarded-video", "garage-reward",
        "drive-free-ride", "view-high", "view-side", "view-front", "pause", "workshop", "suspension",
        "refuelling-station", "chase-count-in", "chase", "game-over", "advert-doubling-video", "game-over-doubled",
    };
    int shapes = 0;
    for (const auto& [shape, size] : sizes) {
        fs::path dir = fs::path(given) / shape;
        if (!fs::exists(dir)) continue;
        ++shapes;
        SCOPED_TRACE(shape);
        std::vector<std::string> names(std::begin(screens), std::end(screens));
        if (fs::exists(dir / "traffic-low.png"))  // the quality levels are taken on the first shape
            for (const char* q : {"low", "optimum", "high"})
                for (const char* view :
                     {"traffic", "city-centre", "city-waterfront", "city-residential", "city-ring", "city-towers",
                      "city-skyline"})
                    names.push_back(std::string(view) + "-" + q);
        std::vector<std::pair<std::string, backends::PixelImage>> pictures;
        for (const std::string& name : names) {
            std::string why;
            auto picture = backends::ReadPngFile((dir / (name + ".png")).string(), &why);
            ASSERT_TRUE(picture) << name << ": " << why;
            EXPECT_EQ(picture->width, size.first) << name;
            EXPECT_EQ(picture->height, size.second) << name;
            EXPECT_FALSE(backends::IsBlankImage(*picture)) << name << " is one colour";
            pictures.push_back({name, std::move(*picture)});
        }
        for (size_t i = 0; i < pictures.size(); ++i)
            for (size_t j = i + 1; j < pictures.size(); ++j)
                EXPECT_GT(ShareThatDiffers(pictures[i].second, pictures[j].second), 0.002f)
                    << pictures[i].first << " and " << pictures[j].first << " look the same";
    }
    EXPECT_GT(shapes, 0) << "no gallery in " << given;
}

}  // namespace
