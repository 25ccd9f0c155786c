// A tile seen only through the gaps between the opaque tiles above it is drawn in pieces
// that follow the gaps (a stretched one in its box whole), and the frame still equals every
// command drawn in turn, pixel for pixel, at several scales and at positions off the grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "runtime/render/DrawList.h"
#include "runtime/render/Occlusion.h"

using namespace Velmora::Runtime;
using Velmora::Runtime::Testing::OffscreenTest;

namespace {

struct Layout {
    const char* name;
    int outputWidth;  // the frame fits a window this wide (and 16:9 tall)
    float x, y;       // where the lower tile lies
    float stretch;    // the lower tile's scale: a stretched copy is drawn in its box whole
};

const Layout LAYOUTS[] = {
    {"one to one", 720, 100.0f, 200.0f, 1.0f},  {"off the grid", 720, 101.3f, 202.6f, 1.0f},
    {"scaled down", 540, 99.5f, 201.25f, 1.0f}, {"scaled further down", 450, 100.7f, 199.9f, 1.0f},
    {"stretched", 720, 100.0f, 200.0f, 1.04f},
};

class OccludedDrawTest : public OffscreenTest {
protected:
    // A rounded tile of varying colour on a transparent margin.
    Sprite Tile(const std::string& name, const std::string& from, const std::string& to) {
        return SpriteFromSvg(
            name,
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"90\" "
            "viewBox=\"0 0 60 90\"><defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" "
            "y2=\"1\"><stop offset=\"0\" stop-color=\"" +
                from + "\"/><stop offset=\"1\" stop-color=\"" + to +
                "\"/></linearGradient></defs><rect x=\"1.5\" y=\"1.5\" width=\"57\" "
                "height=\"87\" rx=\"8\" fill=\"url(#g)\"/></svg>",
            60, 90);
    }

    std::vector<Uint8> Frame() {
        SDL_Renderer* renderer = device().Renderer();
        std::vector<Uint8> pixels(static_cast<std::size_t>(REFERENCE_WIDTH) * REFERENCE_HEIGHT * 4);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             REFERENCE_WIDTH * 4);
        return pixels;
    }
};

TEST_F(OccludedDrawTest, ATileSeenThroughGapsIsDrawnInPiecesAndKeepsEveryPixel) {
    const Sprite lower = Tile("occluded_lower", "#f0e0a0", "#806030");
    const Sprite upper = Tile("occluded_upper", "#a0d0f0", "#204060");
    // A translucent shade over the lower tile, as a tile that cannot be taken has.
    Sprite shade = Tile("occluded_shade", "#101808", "#101808");
    shade.tint = Color::Rgba8(255, 255, 255, 115);
    for (const Layout& layout : LAYOUTS) {
        SCOPED_TRACE(layout.name);
        device().SetMapping(
            Sdl::ScreenMapping::Fit(layout.outputWidth, layout.outputWidth * 16 / 9));
        DrawList list;
        list.Clear(Color::Rgba8(30, 60, 40));
        SpriteDraw below = At(layout.x, layout.y, 60, 90);
        below.scaleX = below.scaleY = layout.stretch;
        list.AddSprite(lower, below);
        list.AddSprite(shade, below);
        // Four tiles over it, 8 units apart: it shows in a cross between them.
        for (int k = 0; k < 4; ++k) {
            list.AddSprite(upper, At(layout.x - 38.0f + (k % 2) * 68.0f,
                                     layout.y - 53.0f + (k / 2) * 98.0f, 60, 90));
        }
        Occlusion occlusion;
        occlusion.Find(list.Commands(), device());
        for (int k = 0; k < 2; ++k) {
            const int pieces = occlusion.Parts()[static_cast<std::size_t>(k)].pieceCount;
            if (layout.stretch == 1.0f) {
                EXPECT_GT(pieces, 1);
            } else {
                EXPECT_EQ(pieces, 0);
            }
        }

        occlusion.Replay(list, device());
        const std::vector<Uint8> leftOut = Frame();
        list.Replay(device());
        const std::vector<Uint8> whole = Frame();
        EXPECT_TRUE(leftOut == whole);
    }
}

}  // namespace
