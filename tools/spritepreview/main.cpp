// spritepreview: every sprite of the catalogue at a glance, drawn by the game's own catalogue
// reader and SDL renderer, so what it shows is what the game shows.
//
//   spritepreview check                       every entry loads and draws without a warning
//   spritepreview sheet OUT.png [PREFIX]      every sprite (or those whose name starts with
//                                             PREFIX) on one 720 x 1280 sheet, in name order
//
// The sprites come from the game's resource roots (MOSSLIGHT_RESOURCES, else the source
// tree's assets). A board as the game lays it out: mosslight --board MAP --screenshot FILE.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Log.h"
#include "runtime/resources/Resources.h"
#include "runtime/sdl/SdlPlatform.h"

namespace {

using namespace Velmora::Runtime;

constexpr float SHEET_W = 720.0f;
constexpr float SHEET_H = 1280.0f;

int Usage() {
    std::fprintf(stderr, "usage: spritepreview check | sheet OUT.png [PREFIX]\n");
    return 2;
}

// The largest square cell that fits `count` cells on the sheet.
float CellSize(std::size_t count) {
    for (int columns = 1;; ++columns) {
        const float cell = SHEET_W / static_cast<float>(columns);
        const auto rows =
            (count + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);
        if (static_cast<float>(rows) * cell <= SHEET_H) return cell;
    }
}

// Draws every named sprite into its cell, fitted and centred; prints where each one went.
void DrawSheet(Sdl::SdlRenderDevice& device, const std::vector<std::string>& names, bool print) {
    device.Clear(Color::Rgba8(0x7f, 0x86, 0x7a));
    if (names.empty()) return;
    const float cell = CellSize(names.size());
    const int columns = static_cast<int>(std::floor(SHEET_W / cell + 0.5f));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const SpriteHandle sprite = Resources::LoadSprite(names[i]);
        const int row = static_cast<int>(i) / columns;
        const int column = static_cast<int>(i) % columns;
        if (print) std::printf("%3d %3d %s\n", row, column, names[i].c_str());
        if (!sprite) continue;
        const float room = cell * 0.9f;
        const float scale = std::min(room / sprite->nativeWidth, room / sprite->nativeHeight);
        const float w = sprite->nativeWidth * scale;
        const float h = sprite->nativeHeight * scale;
        SpriteDraw draw;
        draw.dest = {static_cast<float>(column) * cell + (cell - w) / 2,
                     static_cast<float>(row) * cell + (cell - h) / 2, w, h};
        device.DrawSprite(*sprite, draw);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view mode = argv[1];
    if (mode != "check" && !(mode == "sheet" && (argc == 3 || argc == 4))) return Usage();
    const std::string prefix = argc == 4 ? argv[3] : "";

    int warnings = 0;
    Log::Subscribe([&warnings](const std::string&, const std::string&, LogType type) {
        if (type != LogType::Log) ++warnings;
    });
    Sdl::PlatformOptions options;
    options.offscreen = true;
    options.audio = false;
    Sdl::SdlPlatform platform;
    if (!platform.Init(options)) return 1;

    std::vector<std::string> names;
    for (const std::string& name : Resources::Sprites().Names()) {
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    DrawSheet(platform.Device(), names, mode == "sheet");
    if (mode == "sheet" && !platform.SavePng(argv[2])) return 1;
    std::printf("%zu sprites, %d warnings\n", names.size(), warnings);
    return warnings == 0 ? 0 : 1;
}
