// Which renderer draws the window: the names of CPU rasterisers are known whatever their
// case, MOSSLIGHT_RENDERER forces either renderer, and both renderers draw the same picture
// within a small tolerance (on a display; skipped where there is none).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "runtime/render/DrawList.h"
#include "runtime/sdl/SdlPlatform.h"
#include "runtime/sdl/SdlRendererChoice.h"
#include "support/TempResources.h"

using namespace Velmora::Runtime;
using Mosslight::Testing::TempResourcesTest;

namespace {

// Follows the choice of renderer from a driver's name or a setting's text to the pixels drawn. The
// first two tests need no window: they check the name matching and the parsing, including the path
// from the environment through ParseArgs into the options. The last replays one DrawList on a
// platform of each kind and compares the two pictures channel by channel.
TEST(RendererChoiceTest, CpuRasterisersAreKnownByName) {
    const struct {
        const char* name;
        bool cpu;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Sdl::IsSoftwareRasterizer(c.name), c.cpu) << c.name;
}

TEST(RendererChoiceTest, TheEnvironmentForcesEitherRenderer) {
    EXPECT_EQ(Sdl::ParseRendererChoice("accelerated"), Sdl::RendererChoice::Accelerated);
    EXPECT_EQ(Sdl::ParseRendererChoice("software"), Sdl::RendererChoice::Software);
    // An unknown word and a null pointer, which is what getenv returns for an unset variable, both
    // fall back to Auto.
    EXPECT_EQ(Sdl::ParseRendererChoice("gpu-please"), Sdl::RendererChoice::Auto);
    EXPECT_EQ(Sdl::ParseRendererChoice(nullptr), Sdl::RendererChoice::Auto);
    setenv("MOSSLIGHT_RENDERER", "software", 1);
    Sdl::PlatformOptions options;
    std::string error;
    const char* argv[] = {"mosslight"};
    // The count of 1 covers only the program's name, so the choice can come only from the
    // environment.
    ASSERT_TRUE(Sdl::PlatformOptions::ParseArgs(1, argv, options, error));
    EXPECT_EQ(options.renderer, Sdl::RendererChoice::Software);
    unsetenv("MOSSLIGHT_RENDERER");
}

// A suite of its own, because GoogleTest does not allow TEST and TEST_F to share a suite name.
class RendererPictureTest : public TempResourcesTest {};

// The same picture from the GPU renderer (into its kept texture) and the software one.
TEST_F(RendererPictureTest, BothRenderersDrawTheSamePicture) {
    Write("sprites/tile.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='54' height='81'>"
          "<rect x='2' y='2' width='50' height='77' rx='8' fill='#e8dcc0' stroke='#6b4f2a' "
          "stroke-width='3' fill-opacity='0.9'/><circle cx='27' cy='40' r='14' "
          "fill='#c03030'/></svg>");
    Sprite tile;
    tile.name = "tile";
    tile.svgFile = Root() / "sprites/tile.svg";
    tile.nativeWidth = 54;
    tile.nativeHeight = 81;
    tile.id = 1;
    DrawList list;
    list.Clear(Color::Rgba8(30, 70, 40));
    for (int i = 0; i < 12; ++i) {
        SpriteDraw draw;
        // Tiles 54 wide stand 45 apart, so neighbours overlap by 9 units and their see-through
        // fills blend. Tile 5 lies at x 265, y 230. From tile 3 to 4 the height falls back from
        // 290 to 200, and those two do not touch.
        draw.dest = {40.0f + 45.0f * static_cast<float>(i),
                     200.0f + 30.0f * static_cast<float>(i % 4), 54, 81};
        list.AddSprite(tile, draw);
    }
    list.AddRect({100, 900, 300, 120}, Color{1, 1, 1, 0.5f});

    std::vector<std::uint32_t> pictures[2];
    const Sdl::RendererChoice choices[2] = {Sdl::RendererChoice::Software,
                                            Sdl::RendererChoice::Accelerated};
    for (int k = 0; k < 2; ++k) {
        // Made anew in each pass, so the first platform is gone before the second starts.
        Sdl::SdlPlatform platform;
        Sdl::PlatformOptions options;
        options.audio = false;
        options.windowHeight = 1280;
        options.renderer = choices[k];
        if (!platform.Init(options)) GTEST_SKIP() << "no display for a window";
        platform.BeginFrame();
        list.Replay(platform.Device());
        pictures[k] = platform.Pixels();
        ASSERT_FALSE(pictures[k].empty());
    }
    ASSERT_EQ(pictures[0].size(), pictures[1].size());
    int worst = 0;
    std::size_t off = 0;
    for (std::size_t i = 0; i < pictures[0].size(); ++i) {
        int pixelWorst = 0;
        // Shifts 0, 8 and 16 compare the three low bytes; the top byte is left out.
        for (int shift = 0; shift < 24; shift += 8) {
            const int a = static_cast<int>((pictures[0][i] >> shift) & 0xff);
            const int b = static_cast<int>((pictures[1][i] >> shift) & 0xff);
            pixelWorst = std::max(pixelWorst, std::abs(a - b));
        }
        worst = std::max(worst, pixelWorst);
        // A pixel counts once, by its worst channel: differences of 3, 9 and 0 make it one pixel
        // off.
        if (pixelWorst > 8) ++off;
    }
    EXPECT_LE(worst, 24);
    // The division drops the remainder: of 921600 pixels, at most 920 may be off.
    EXPECT_LT(off, pictures[0].size() / 1000);  // edges may round apart, nothing more
}

}  // namespace
