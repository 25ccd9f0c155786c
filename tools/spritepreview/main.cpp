// spritepreview: a developer's look at the game's sprite catalogue without running the game.
//
//   spritepreview check    <sprites-dir>                  every entry loads, every emoji exists
//   spritepreview sheet    <sprites-dir> <out.png> [scale] [--gray] [--only name-prefix]
//   spritepreview pictures <sprites-dir> <out.png>        the 42 tile pictures (+ .gray.png)
//   spritepreview popup    <sprites-dir> <out.png>        a mock win popup, 720 x 1280
//   spritepreview screen   <sprites-dir> <out.png> [zoom] [--gray] [--crop x,y,w,h]
//                                                          a mock board and tray, 720 x 1280
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Catalogue.h"
#include "Sheets.h"

namespace {
int Usage() {
    std::fprintf(stderr,
                 "usage: spritepreview check <dir> | sheet <dir> <out.png> [scale] [--gray] "
                 "[--only prefix] |\n"
                 "       pictures <dir> <out.png> | popup <dir> <out.png> | screen <dir> <out.png> "
                 "[zoom] [--gray] [--crop "
                 "x,y,w,h]\n");
    return 2;
}

// The catalogue holds a font, so it must be gone before SDL_ttf shuts down.
bool Run(const std::string& mode, const std::string& dir, const std::string& out, float scale,
         bool gray, const SDL_Rect* crop, const std::string& only) {
    spritepreview::Catalogue cat;
    std::string error;
    bool ok = cat.Load(dir, error);
    if (ok && mode == "check") {
        auto problems = cat.Check();
        for (auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
        std::printf("%zu entries, %zu problems\n", cat.Entries().size(), problems.size());
        ok = problems.empty();
    } else if (ok && mode == "sheet") {
        ok = spritepreview::WriteContactSheet(cat, out, scale, gray, only, error);
    } else if (ok && mode == "pictures") {
        ok = spritepreview::WritePictureSheet(cat, out, error);
    } else if (ok && mode == "popup") {
        ok = spritepreview::WriteMockPopup(cat, out, error);
    } else if (ok && mode == "screen") {
        ok = spritepreview::WriteMockScreen(cat, out, gray, scale, crop, error);
    }
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    return ok;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    std::string mode = argv[1], dir = argv[2];
    if (mode != "check" && mode != "sheet" && mode != "pictures" && mode != "screen" &&
        mode != "popup")
        return Usage();
    if (mode != "check" && argc < 4) return Usage();
    bool gray = false, hasCrop = false;
    float scale = 1.0f;
    SDL_Rect crop{};
    std::string only;
    for (int i = 4; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--gray") {
            gray = true;
        } else if (a == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if (a == "--crop" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d,%d,%d,%d", &crop.x, &crop.y, &crop.w, &crop.h) != 4)
                return Usage();
            hasCrop = true;
        } else {
            char* end = nullptr;
            scale = std::strtof(a.c_str(), &end);
            if (!end || *end || scale <= 0 || scale > 8) return Usage();
        }
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    bool ok = Run(mode, dir, argc > 3 ? argv[3] : "", scale, gray, hasCrop ? &crop : nullptr, only);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return ok ? 0 : 1;
}
