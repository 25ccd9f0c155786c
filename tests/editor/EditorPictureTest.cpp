// The editor drawn offscreen by the SDL renderer with a painted layout on two layers,
// saved as a PNG and looked at: the frame's size, a tile's picture in its cell, a picture
// half a cell off, the chosen tool, and its Korean description in white.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "editor/Editor.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"
#include "runtime/resources/Resources.h"
#include "runtime/sdl/SdlGame.h"
#include "runtime/widgets/DrawPass.h"
#include "scenes/EditorScene.h"
#include "support/TempDataDir.h"

using namespace Velmora::Runtime;

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A small level: a ring of plain tiles with ice and keys on layer 1, a hidden and a
// half-cell row on layer 2.
std::string PictureMap() {
    std::string layers[7][10];
    for (auto& layer : layers)
        for (auto& row : layer) row = "0,0,0,0,0,0,0,0,0,0";
    const auto put = [&](int z, int y, const std::string& cells) { layers[z][y] = cells; };
    put(0, 1, "0,1.1,1.1,1.1,8000.1,8000.1,8000.1,1.1,1.1,0");
    put(0, 2, "0,1.1,0,0,0,0,0,0,1.1,0");
    put(0, 3, "0,1.1,0,3000.1,3000.1,3000.1,3001.1,0,1.1,0");
    put(0, 4, "0,2000.1,0,0,7000.1,7000.1,0,0,2001.1,0");
    put(0, 5, "0,9000.1,0,11000.1,12000.1,13000.1,0,0,30000.1,0");
    put(0, 6, "0,1.1,1.1,1.1,21000.1,6000.1,6000.1,6000.1,1.1,0");
    put(1, 2, "0,0,0,1.2,1.2,1.2,0,0,0,0");
    put(1, 7, "0,0,1.3,1.3,1.3,0,0,0,0,0");
    std::string text;
    for (auto& layer : layers) {
        for (auto& row : layer) text += row + "\n";
        text += "\n";
    }
    return text + "6";
}

class EditorPictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dataDir = std::make_unique<Mosslight::Testing::TempDataDir>();
        const std::filesystem::path assets = std::filesystem::path(dataDir->Path()) / "Resources";
        std::filesystem::create_directories(assets / "text" / "maps");
        std::ofstream(assets / "text" / "maps" / "picture.txt") << PictureMap();
        auto roots = Resources::Roots();
        roots.insert(roots.begin(), assets);
        Resources::SetRoots(roots);

        path = std::filesystem::temp_directory_path() /
               ("mosslight-editor-" + std::to_string(::getpid()) + ".png");
        Sdl::PlatformOptions options;
        options.offscreen = true;
        options.audio = false;
        options.screenshotPath = path.string();
        options.screenshotFrames = 5;
        DrawPass pass;
        Sdl::GameHooks hooks;
        hooks.setup = [](World&) {
            Mosslight::Scenes::RegisterEditor();
            if (!SceneManager::LoadScene(Mosslight::Scenes::EDITOR)) return false;
            auto* editor = Mosslight::MapEditor::Editor::_instance;
            if (!editor) return false;
            editor->_inputFileName = "picture";
            editor->_blockTypeCnt = "6";
            editor->OnButtonEvent(std::string("LOAD"));
            editor->OnButtonEvent(std::string("LAYER_2"));
            editor->OnButtonEvent(std::string("ICE"));
            return true;
        };
        hooks.changed = [&pass](World& world) { return pass.Changed(world); };
        hooks.draw = [&](World& world, IRenderDevice& device) { pass.DrawWorld(world, device); };
        exitCode = Sdl::RunGame(options, hooks);
        picture.reset(IMG_Load(path.string().c_str()));
        Resources::ResetRoots();
        // A copy to look at (and for the developer guide), renamed into place so that
        // parallel cases never leave half a picture.
        std::error_code ignored;
        const std::filesystem::path keep = std::filesystem::path(MOSSLIGHT_BINARY_DIR) / "pictures";
        std::filesystem::create_directories(keep, ignored);
        const std::filesystem::path part = keep / ("editor.png." + std::to_string(::getpid()));
        if (std::filesystem::copy_file(path, part, ignored)) {
            std::filesystem::rename(part, keep / "editor.png", ignored);
        }
    }
    static void TearDownTestSuite() {
        picture.reset();
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        dataDir.reset();
    }

    static SDL_Color At(int x, int y) {
        SDL_Color c{0, 0, 0, 0};
        const int bpp = picture->format->BytesPerPixel;
        const auto* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * bpp;
        Uint32 value = 0;
        for (int i = 0; i < bpp; ++i) value |= static_cast<Uint32>(p[i]) << (8 * i);
        SDL_GetRGBA(value, picture->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    static int Brightness(SDL_Color c) { return c.r + c.g + c.b; }
    // Near-white pixels in the box.
    static int White(int x0, int y0, int x1, int y1) {
        int white = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(x, y).r > 220 && At(x, y).g > 220 && At(x, y).b > 220) ++white;
        return white;
    }

    static inline std::unique_ptr<Mosslight::Testing::TempDataDir> dataDir;
    static inline std::filesystem::path path;
    static inline Picture picture;
    static inline int exitCode = -1;
};

// The grid's cells on the canvas: 56 x 76 from (15, 25).
constexpr int CELL_W = 56, CELL_H = 76, GRID_X = 15, GRID_Y = 25;
int CellX(int x) {
    return GRID_X + CELL_W * x + CELL_W / 2;
}
int CellY(int y) {
    return GRID_Y + CELL_H * y + CELL_H / 2;
}

TEST_F(EditorPictureTest, TheScreenshotIsAPortraitFrame) {
    EXPECT_EQ(exitCode, 0);
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 720);
    EXPECT_EQ(picture->h, 1280);
}

TEST_F(EditorPictureTest, PaintedCellsShowTheirTilesAndEmptyOnesTheGrid) {
    ASSERT_NE(picture, nullptr);
    // A plain tile's cream face against the dark grid.
    EXPECT_GT(Brightness(At(CellX(1), CellY(1))), 600);
    EXPECT_LT(Brightness(At(CellX(0), CellY(0))), 200);
    EXPECT_LT(Brightness(At(CellX(4), CellY(8))), 200);
    // Layer 2's row 7 sits half a cell up: the cell's lower quarter is empty again.
    EXPECT_GT(Brightness(At(CellX(3), CellY(7) - CELL_H / 2)), 600);
}

TEST_F(EditorPictureTest, TheMessageLineDescribesTheChosenToolInWhite) {
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(White(20, 1100, 700, 1260), 200);
}

}  // namespace
