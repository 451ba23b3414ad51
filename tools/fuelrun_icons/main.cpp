// fuelrun-icons DIR: writes the game's icons for its web page into DIR: the home
// screen's and the installed app's (192 and 512 pixels, and a maskable one), the one
// a phone's browser puts on the home screen by itself, and favicon.ico for the tab.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "backends/gl/pixel_image.h"
#include "backends/imgui/game_icon.h"
#include "engine/file_io.h"

namespace {

// A .ico holding PNG pictures, which every browser that asks for favicon.ico reads.
std::vector<std::uint8_t> IcoOf(const std::vector<std::vector<std::uint8_t>>& pngs, const std::vector<int>& sizes) {
    std::vector<std::uint8_t> out;
    auto u16 = [&](unsigned v) {
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    };
    auto u32 = [&](size_t v) {
        u16(static_cast<unsigned>(v & 0xFFFF));
        u16(static_cast<unsigned>((v >> 16) & 0xFFFF));
    };
    u16(0);
    u16(1);  // an icon
    u16(static_cast<unsigned>(pngs.size()));
    size_t offset = 6 + 16 * pngs.size();
    for (size_t i = 0; i < pngs.size(); ++i) {
        out.push_back(static_cast<std::uint8_t>(sizes[i] >= 256 ? 0 : sizes[i]));
        out.push_back(static_cast<std::uint8_t>(sizes[i] >= 256 ? 0 : sizes[i]));
        out.push_back(0);  // no palette
        out.push_back(0);
        u16(1);   // planes
        u16(32);  // bits per pixel
        u32(pngs[i].size());
        u32(offset);
        offset += pngs[i].size();
    }
    for (const auto& png : pngs) out.insert(out.end(), png.begin(), png.end());
    return out;
}

bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::string why;
    if (!bytes.empty() && engine::WriteFileAtomically(path, bytes, &why)) return true;
    std::fprintf(stderr, "fuelrun-icons: cannot write %s: %s\n", path.c_str(), why.empty() ? "no picture" : why.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuelrun-icons DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    using backends::IconShape;
    struct File {
        const char* name;
        int size;
        IconShape shape;
    };
    // A phone's browser rounds its home-screen picture itself: that one is filled.
    const File files[] = {{"icon-192.png", 192, IconShape::Rounded},
                          {"icon-512.png", 512, IconShape::Rounded},
                          {"icon-maskable-512.png", 512, IconShape::Maskable},
                          {"apple-touch-icon.png", 180, IconShape::Maskable}};
    bool ok = true;
    for (const File& f : files)
        ok = Write(dir + "/" + f.name, backends::EncodePng(backends::PaintGameIcon(f.size, f.shape))) && ok;
    const std::vector<int> tabSizes = {16, 32, 48};
    std::vector<std::vector<std::uint8_t>> tabPngs;
    for (int size : tabSizes) tabPngs.push_back(backends::EncodePng(backends::PaintGameIcon(size, IconShape::Rounded)));
    ok = Write(dir + "/favicon.ico", IcoOf(tabPngs, tabSizes)) && ok;
    return ok ? 0 : 1;
}
