// A sprite's 1:1 copy as the device makes it (its opaque middle copied plainly, only its
// edges blended) gives the picture the renderer's blend of the whole texture gives, pixel
// for pixel: tinted or not, clipped or not, on a frame with alpha and on one without.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "runtime/sdl/SdlHandles.h"
#include "runtime/sdl/SdlRenderDevice.h"

using namespace Velmora::Runtime;
using Velmora::Runtime::Testing::OffscreenTest;

namespace {

constexpr int WIDTH = 160;
constexpr int HEIGHT = 120;

struct CopyCase {
    const char* name;
    Color tint;   // the sprite's
    Color color;  // the draw's
    Rect clip;    // w 0: none
};

const CopyCase CASES[] = {
    {"plain", Color::White(), Color::White(), {}},
    {"tinted", Color::Rgba8(200, 120, 40), Color::White(), {}},
    {"coloured by the draw", Color::White(), Color::Rgba8(90, 255, 160), {}},
    {"translucent", Color::White(), Color::Rgba8(255, 255, 255, 128), {}},
    {"clipped across the middle", Color::White(), Color::White(), {30, 25, 40, 30}},
    {"tinted, clipped to an edge", Color::Rgba8(60, 200, 255), Color::White(), {10, 10, 70, 8}},
};

class SpriteCopyTest : public OffscreenTest, public ::testing::WithParamInterface<Uint32> {
protected:
    // A rounded tile of varying colour on a transparent margin, a translucent band across it.
    Sprite Tile() {
        return SpriteFromSvg(
            "copy_tile",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"90\" "
            "viewBox=\"0 0 60 90\"><defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" "
            "y2=\"1\"><stop offset=\"0\" stop-color=\"#e0c070\"/><stop offset=\"1\" "
            "stop-color=\"#305080\"/></linearGradient></defs><rect x=\"3.5\" y=\"2.3\" "
            "width=\"52\" height=\"84\" rx=\"9\" fill=\"url(#g)\"/><rect x=\"0\" y=\"40\" "
            "width=\"60\" height=\"6\" fill=\"#ffffff\" fill-opacity=\"0.5\"/></svg>",
            60, 90);
    }

    // Every pixel of the frame a different opaque colour, so a blend shows what it was over.
    static void Backdrop(SDL_Surface& frame) {
        for (int y = 0; y < frame.h; ++y) {
            for (int x = 0; x < frame.w; ++x) {
                const Uint32 pixel =
                    SDL_MapRGBA(frame.format, static_cast<Uint8>(x * 3), static_cast<Uint8>(y * 5),
                                static_cast<Uint8>((x ^ y) * 7), 255);
                std::memcpy(static_cast<Uint8*>(frame.pixels) + y * frame.pitch + x * 4, &pixel,
                            sizeof pixel);
            }
        }
    }

    // The colour of every pixel, and its alpha where the frame keeps one.
    static std::vector<Uint8> Pixels(const SDL_Surface& frame) {
        std::vector<Uint8> colours;
        for (int y = 0; y < frame.h; ++y) {
            for (int x = 0; x < frame.w; ++x) {
                Uint32 pixel = 0;
                std::memcpy(&pixel,
                            static_cast<const Uint8*>(frame.pixels) + y * frame.pitch + x * 4,
                            sizeof pixel);
                Uint8 r = 0, g = 0, b = 0, a = 0;
                SDL_GetRGBA(pixel, frame.format, &r, &g, &b, &a);
                colours.insert(colours.end(), {r, g, b, a});
            }
        }
        return colours;
    }
};

TEST_P(SpriteCopyTest, EqualsTheWholeTextureBlended) {
    Sdl::SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, GetParam()));
    ASSERT_TRUE(frame);
    Sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(frame.get()));
    ASSERT_TRUE(renderer);
    Sdl::SdlRenderDevice copier(renderer.get());
    const Sprite tile = Tile();
    const SpriteDraw draw = At(17, 11, 60, 90);
    SDL_Texture* texture = copier.SpriteTexture(tile, 60, 90);
    ASSERT_NE(texture, nullptr);
    for (const CopyCase& c : CASES) {
        SCOPED_TRACE(c.name);
        Sprite tinted = tile;
        tinted.tint = c.tint;
        SpriteDraw coloured = draw;
        coloured.color = c.color;
        // Twice over, so that the texture comes to each draw in either blend mode.
        for (int round = 0; round < 2; ++round) {
            Backdrop(*frame);
            if (c.clip.w > 0) copier.PushClip(c.clip);
            copier.DrawSprite(tinted, coloured);
            if (c.clip.w > 0) copier.PopClip();
            SDL_RenderFlush(renderer.get());
            const std::vector<Uint8> drawn = Pixels(*frame);

            Backdrop(*frame);
            const Color mod = c.tint * c.color;
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(texture, Color::ToByte(mod.r), Color::ToByte(mod.g),
                                   Color::ToByte(mod.b));
            SDL_SetTextureAlphaMod(texture, Color::ToByte(mod.a));
            const SDL_Rect clip = copier.Mapping().PixelRect(c.clip);
            SDL_RenderSetClipRect(renderer.get(), c.clip.w > 0 ? &clip : nullptr);
            const SDL_Rect dest{17, 11, 60, 90};
            SDL_RenderCopy(renderer.get(), texture, nullptr, &dest);
            SDL_RenderSetClipRect(renderer.get(), nullptr);
            SDL_RenderFlush(renderer.get());
            const std::vector<Uint8> blended = Pixels(*frame);
            EXPECT_TRUE(drawn == blended) << "round " << round;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, SpriteCopyTest,
                         ::testing::Values(SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888),
                         [](const ::testing::TestParamInfo<Uint32>& format) {
                             return format.param == SDL_PIXELFORMAT_ARGB8888 ? "WithAlpha"
                                                                             : "WithoutAlpha";
                         });

}  // namespace
