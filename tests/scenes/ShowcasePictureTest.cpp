// The showcase drawn offscreen by the SDL renderer through the game's main loop, saved as a
// PNG and looked at: the frame's size, the gauge's colour where it is filled and its dark
// track where it is not, a tile's face, a button's colour, and ink in the labels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "board/InGameController.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"
#include "runtime/sdl/SdlGame.h"
#include "runtime/view/Camera.h"
#include "runtime/widgets/DrawPass.h"
#include "scenes/Showcase.h"

using namespace Velmora::Runtime;

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

class ShowcasePictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        path = std::filesystem::temp_directory_path() /
               ("mosslight-showcase-" + std::to_string(::getpid()) + ".png");
        Sdl::PlatformOptions options;
        options.offscreen = true;
        options.audio = false;
        options.screenshotPath = path.string();
        options.screenshotFrames = 120;
        DrawPass pass;
        Sdl::GameHooks hooks;
        hooks.setup = [](World&) {
            Mosslight::Scenes::RegisterShowcase();
            return SceneManager::LoadScene(Mosslight::Scenes::SHOWCASE);
        };
        hooks.changed = [&pass](World& world) { return pass.Changed(world); };
        hooks.draw = [&](World& world, IRenderDevice& device) {
            pass.DrawWorld(world, device);
            // Where the bottom-left tile's face was drawn, for the check below.
            if (auto* board = world.FindObjectOfType<InGameController>()) {
                if (const Pae* tile = board->FindBlock(2, 4, 0)) {
                    tileCentre = Camera::Main()->WorldToScreenPoint(tile->position());
                }
            }
        };
        exitCode = Sdl::RunGame(options, hooks);
        picture.reset(IMG_Load(path.string().c_str()));
    }
    static void TearDownTestSuite() {
        picture.reset();
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }

    static SDL_Color At(int x, int y) {
        SDL_Color c{0, 0, 0, 0};
        const Uint32 pixel = ReadPixel(x, y);
        SDL_GetRGBA(pixel, picture->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    static Uint32 ReadPixel(int x, int y) {
        const int bpp = picture->format->BytesPerPixel;
        const auto* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * bpp;
        Uint32 value = 0;
        for (int i = 0; i < bpp; ++i) value |= static_cast<Uint32>(p[i]) << (8 * i);
        return value;
    }
    static bool Near(SDL_Color c, int r, int g, int b, int tolerance = 8) {
        return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
               std::abs(c.b - b) <= tolerance;
    }
    // Pixels in the box that stand out from the backdrop (label ink); the backdrop of each
    // row is its colour at the box's left edge, kept clear of text.
    static int Ink(int x0, int y0, int x1, int y1) {
        int ink = 0;
        for (int y = y0; y < y1; ++y) {
            const SDL_Color background = At(x0, y);
            for (int x = x0; x < x1; ++x) {
                const SDL_Color c = At(x, y);
                if (std::abs(c.r - background.r) + std::abs(c.g - background.g) +
                        std::abs(c.b - background.b) >
                    120) {
                    ++ink;
                }
            }
        }
        return ink;
    }

    static inline std::filesystem::path path;
    static inline Picture picture;
    static inline int exitCode = -1;
    static inline ScreenPoint tileCentre{-1, -1};
};

TEST_F(ShowcasePictureTest, TheScreenshotIsAPortraitFrame) {
    EXPECT_EQ(exitCode, 0);
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 720);
    EXPECT_EQ(picture->h, 1280);
}

TEST_F(ShowcasePictureTest, TheGaugeIsFilledToItsEndAndDarkBeyond) {
    ASSERT_NE(picture, nullptr);
    // The fill runs from x 162 over 80 % of 396 units: to about x 479.
    EXPECT_TRUE(Near(At(200, 160), 255, 210, 0)) << int(At(200, 160).r);
    EXPECT_TRUE(Near(At(470, 160), 255, 210, 0));
    EXPECT_TRUE(Near(At(520, 160), 12, 20, 16));
    // Below it the board's own backdrop: moss green.
    const SDL_Color backdrop = At(40, 260);
    EXPECT_GT(backdrop.g, backdrop.r + 20);
    EXPECT_GT(backdrop.g, backdrop.b + 20);
}

TEST_F(ShowcasePictureTest, ATileFaceAndAButtonShowTheirColours) {
    ASSERT_NE(picture, nullptr);
    ASSERT_GE(tileCentre.x, 0.0f);
    // Near the top of the face, above the picture: the cream of "pae_default".
    const SDL_Color face = At(static_cast<int>(tileCentre.x), static_cast<int>(tileCentre.y) - 38);
    EXPECT_GT(face.r, 225);
    EXPECT_GT(face.g, 215);
    EXPECT_GT(face.b, 185);
    EXPECT_LT(face.b, face.r);
    // The sound button's green, away from its label.
    EXPECT_TRUE(Near(At(40, 840), 67, 160, 71));
}

TEST_F(ShowcasePictureTest, LabelsLeaveInk) {
    ASSERT_NE(picture, nullptr);
    // The title's yellow word on the dark top bar.
    int yellow = 0;
    for (int y = 18; y < 62; ++y) {
        for (int x = 150; x < 360; ++x) yellow += Near(At(x, y), 255, 210, 0, 30);
    }
    EXPECT_GT(yellow, 200);
    // The status line, light on the board's moss.
    EXPECT_GT(Ink(60, 1155, 660, 1185), 300);
    // And an empty stretch of the backdrop has none.
    EXPECT_EQ(Ink(20, 680, 700, 720), 0);
}

}  // namespace
