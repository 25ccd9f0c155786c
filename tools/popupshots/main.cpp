// Draws the in-game popups offscreen, one PNG each, after enough frames for their
// animations to settle (the success popup's stars land and its gauge fills).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/core/SceneManager.h"
#include "runtime/sdl/SdlGame.h"
#include "runtime/widgets/DrawPass.h"
#include "scenes/popups/PopupPreview.h"

namespace Runtime = Velmora::Runtime;

namespace {

// Three seconds of frames: the success popup's gauge is full after about two.
constexpr int SETTLE_FRAMES = 180;

int Shoot(const std::string& key, const std::filesystem::path& file) {
    const auto& keys = Mosslight::Scenes::PreviewPopupKeys();
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
        std::fprintf(stderr, "no such popup: %s\n", key.c_str());
        return 2;
    }
    Runtime::Sdl::PlatformOptions options;
    options.offscreen = true;
    options.audio = false;
    options.screenshotPath = file.string();
    options.screenshotFrames = SETTLE_FRAMES;
    Runtime::DrawPass pass;
    Runtime::Sdl::GameHooks hooks;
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: mosslight-popupshots DIR [KEY...]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    std::vector<std::string> keys(argv + 2, argv + argc);
    if (keys.empty()) keys = Mosslight::Scenes::PreviewPopupKeys();
    for (const std::string& key : keys) {
        const std::filesystem::path file = dir / (key + ".png");
        if (const int code = Shoot(key, file); code != 0) return code;
        std::printf("%s\n", file.string().c_str());
    }
    return 0;
}
