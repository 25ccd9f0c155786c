// Draws the in-game popups offscreen, one PNG each, after enough frames for their
// animations to settle (the success popup's stars land and its gauge fills), and a contact
// sheet of all of them at a third of their size (DIR/popups.png) for the docs.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/SceneManager.h"
#include "runtime/sdl/SdlGame.h"
#include "runtime/sdl/SdlPngFile.h"
#include "runtime/widgets/DrawPass.h"
#include "scenes/popups/PopupPreview.h"

namespace Runtime = Velmora::Runtime;

namespace {

// Three seconds of frames: the success popup's gauge is full after about two.
constexpr int SETTLE_FRAMES = 180;

// Runs one complete offscreen session for a single popup and returns an exit code: 2 for an
// unknown key, otherwise whatever RunGame gives back.
int Shoot(const std::string& key, const std::filesystem::path& file) {
    const auto& keys = Mosslight::Scenes::PreviewPopupKeys();
    // The key is checked before any platform setup, so a mistyped name ends with a plain message.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
        std::fprintf(stderr, "no such popup: %s\n", key.c_str());
        return 2;
    }
    Runtime::Sdl::PlatformOptions options;
    options.offscreen = true;
    options.audio = false;
    options.screenshotPath = file.string();
    options.screenshotFrames = SETTLE_FRAMES;
    // Both hooks below share this one pass by reference, so it has to outlive the RunGame call.
    // The same goes for key in the setup hook.
    Runtime::DrawPass pass;
    Runtime::Sdl::GameHooks hooks;
    // The preview is registered first and the scene loaded only if that worked; a false from
    // either step becomes the hook's result.
    hooks.setup = [&key](Runtime::World&) {
        return Mosslight::Scenes::RegisterPopupPreview(key) &&
               Runtime::SceneManager::LoadScene(Mosslight::Scenes::POPUP_PREVIEW);
    };
    hooks.changed = [&pass](Runtime::World& world) { return pass.Changed(world); };
    hooks.draw = [&pass](Runtime::World& world, Runtime::IRenderDevice& device) {
        pass.DrawWorld(world, device);
    };
    return Runtime::Sdl::RunGame(options, hooks);
}

// Three across, a third of the frame each.
constexpr int SHEET_COLUMNS = 3;
// A third of the 720 x 1280 frame: 720 / 3 is 240, and 1280 / 3 is 426.67, rounded up to 427.
constexpr int CELL_WIDTH = 240;
constexpr int CELL_HEIGHT = 427;

bool Sheet(const std::vector<std::filesystem::path>& files, const std::filesystem::path& out) {
    // Rounds up so that a partly filled last row gets its space: 7 files give (7 + 2) / 3 = 3
    // rows, 6 files give 8 / 3 = 2.
    const int rows = static_cast<int>((files.size() + SHEET_COLUMNS - 1) / SHEET_COLUMNS);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, CELL_WIDTH * SHEET_COLUMNS, CELL_HEIGHT * rows, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sheet) return false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        SDL_Surface* shot = IMG_Load(files[i].string().c_str());
        // A picture that cannot be loaded leaves its cell as it was created. The index still
        // advances, so the later pictures keep their places.
        if (!shot) continue;
        // Fills row by row: index 4 lands in column 1, row 1, at x 240 and y 427.
        SDL_Rect cell{static_cast<int>(i % SHEET_COLUMNS) * CELL_WIDTH,
                      static_cast<int>(i / SHEET_COLUMNS) * CELL_HEIGHT, CELL_WIDTH, CELL_HEIGHT};
        SDL_BlitScaled(shot, nullptr, sheet, &cell);
        SDL_FreeSurface(shot);
    }
    std::string why;
    // The result is held in a variable so that the sheet is freed on both outcomes before
    // returning.
    const bool saved = Velmora::Runtime::Sdl::WritePng(sheet, out.string(), why);
    if (!saved)
        std::fprintf(stderr, "mosslight-popupshots: %s not written (%s)\n", out.string().c_str(),
                     why.c_str());
    SDL_FreeSurface(sheet);
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: mosslight-popupshots DIR [KEY...]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // With only DIR given this range is empty, and the next line then takes every known popup. The
    // argc check above must come first, or the range would start past its end.
    std::vector<std::string> keys(argv + 2, argv + argc);
    if (keys.empty()) keys = Mosslight::Scenes::PreviewPopupKeys();
    std::vector<std::filesystem::path> files;
    for (const std::string& key : keys) {
        const std::filesystem::path file = dir / (key + ".png");
        // The first failure ends the run with its own code and no sheet is drawn; pictures already
        // written stay in the folder.
        if (const int code = Shoot(key, file); code != 0) return code;
        std::printf("%s\n", file.string().c_str());
        files.push_back(file);
    }
    const std::filesystem::path sheet = dir / "popups.png";
    if (!Sheet(files, sheet)) return 1;
    std::printf("%s\n", sheet.string().c_str());
    return 0;
}
