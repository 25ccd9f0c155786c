// Sprite pictures kept on disk between runs: a second device draws a kept picture without
// rasterising it, pixel for pixel the same and with the same opaque middle; an entry damaged
// in any way, or one of a source that has since changed, is not used, and the sprite is
// rasterised and kept again.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "runtime/render/PictureWarmup.h"
#include "runtime/sdl/SdlRasterCache.h"

namespace Velmora::Runtime::Testing {
namespace {

using Mosslight::Testing::SquareSvg;

class RasterCacheTest : public OffscreenTest {
protected:
    std::filesystem::path Folder() const { return Root() / "raster-cache"; }

    // Draws `sprite` at 80 x 120 with a device of its own that keeps pictures in Folder();
    // the colour at its middle.
    Color DrawWithFreshDevice(const Sprite& sprite, int& rasterized, int& cached) {
        Rect opaque;
        return DrawWithFreshDevice(sprite, rasterized, cached, opaque);
    }
    // The same, and the opaque area the device gives for that draw.
    Color DrawWithFreshDevice(const Sprite& sprite, int& rasterized, int& cached, Rect& opaque) {
        Sdl::SdlPlatform own;
        Sdl::PlatformOptions options;
        options.offscreen = true;
        options.audio = false;
        EXPECT_TRUE(own.Init(options));
        own.Device().SetRasterCache(Folder());
        own.Device().Clear(Color::Black());
        own.Device().DrawSprite(sprite, At(100, 100, 80, 120));
        opaque = own.Device().OpaqueArea(sprite, At(100, 100, 80, 120));
        rasterized = own.Device().RasterizedSprites();
        cached = own.Device().CachedSprites();
        return own.ReadPixel(140, 160);
    }

    // Every pixel of a frame on which a fresh device kept by Folder() drew `sprite` at
    // several sizes, halfway transparent over a grey ground.
    std::vector<std::uint32_t> FrameWithFreshDevice(const Sprite& sprite, int& cached) {
        Sdl::SdlPlatform own;
        Sdl::PlatformOptions options;
        options.offscreen = true;
        options.audio = false;
        EXPECT_TRUE(own.Init(options));
        own.Device().SetRasterCache(Folder());
        own.Device().Clear(Color::Rgba8(90, 90, 90, 255));
        own.Device().DrawSprite(sprite, At(10, 10, 97, 61));
        own.Device().DrawSprite(sprite, At(200, 40, 333, 517));
        own.Device().DrawSprite(sprite, At(0, 700, 720, 580));
        cached = own.Device().CachedSprites();
        return own.Pixels();
    }

    static std::string Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Overwrite(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
};

TEST_F(RasterCacheTest, AKeptPictureIsDrawnWithoutRasterisingAgain) {
    const Sprite red = SvgSprite("red", "#ff0000");
    int rasterized = 0, cached = 0;
    Rect firstOpaque, secondOpaque;
    const Color first = DrawWithFreshDevice(red, rasterized, cached, firstOpaque);
    EXPECT_EQ(rasterized, 1);
    EXPECT_EQ(cached, 0);
    EXPECT_TRUE(Near(first, 255, 0, 0));
    // The whole square is opaque: a unit inside its border on every side.
    EXPECT_NEAR(firstOpaque.w, 78.0f, 1.0f);
    EXPECT_NEAR(firstOpaque.h, 118.0f, 1.0f);

    const Color second = DrawWithFreshDevice(red, rasterized, cached, secondOpaque);
    EXPECT_EQ(rasterized, 0);
    EXPECT_EQ(cached, 1);
    EXPECT_EQ(second, first);
    EXPECT_EQ(secondOpaque.x, firstOpaque.x);
    EXPECT_EQ(secondOpaque.y, firstOpaque.y);
    EXPECT_EQ(secondOpaque.w, firstOpaque.w);
    EXPECT_EQ(secondOpaque.h, firstOpaque.h);
}

TEST_F(RasterCacheTest, AKeptPictureDrawsTheSamePixelsAsARasterisedOne) {
    // Soft edges, a gradient and see-through parts: every pixel value matters.
    Sprite art;
    art.name = "art";
    art.kind = SpriteSourceKind::Svg;
    art.svgFile = Write("sprites/art.svg",
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"90\" height=\"60\" "
                        "viewBox=\"0 0 90 60\"><defs><linearGradient id=\"g\"><stop offset=\"0\" "
                        "stop-color=\"#ff2000\"/><stop offset=\"1\" stop-color=\"#0040ff\" "
                        "stop-opacity=\"0.3\"/></linearGradient></defs><ellipse cx=\"45\" "
                        "cy=\"30\" rx=\"44\" ry=\"27\" fill=\"url(#g)\"/><circle cx=\"20\" "
                        "cy=\"20\" r=\"9\" fill=\"#fff\" fill-opacity=\"0.6\"/></svg>");
    art.nativeWidth = 90.0f;
    art.nativeHeight = 60.0f;
    art.id = 77;
    int cached = 0;
    const std::vector<std::uint32_t> rasterised = FrameWithFreshDevice(art, cached);
    EXPECT_EQ(cached, 0);
    const std::vector<std::uint32_t> kept = FrameWithFreshDevice(art, cached);
    EXPECT_EQ(cached, 3);
    ASSERT_FALSE(rasterised.empty());
    EXPECT_TRUE(kept == rasterised);
    // The surface a renderer on the GPU would be given holds the same picture.
    SDL_Rect opaque{};
    const Sdl::SurfacePtr surface = Sdl::RasterCache(Folder()).Load(art, 333, 517, opaque);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 333);
    EXPECT_EQ(surface->h, 517);
}

TEST_F(RasterCacheTest, DamagedEntriesAreIgnoredAndRedone) {
    const Sprite blue = SvgSprite("blue", "#0000ff");
    int rasterized = 0, cached = 0;
    DrawWithFreshDevice(blue, rasterized, cached);
    Sdl::RasterCache cache(Folder());
    const std::filesystem::path entry = cache.EntryPath(blue, 80, 120);
    ASSERT_TRUE(std::filesystem::exists(entry));
    const std::string good = Bytes(entry);

    const struct {
        const char* name;
        std::string bytes;
    } damage[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"a pixel changed",
         [&] {
             std::string b = good;
             b[b.size() - 7] = static_cast<char>(b[b.size() - 7] ^ 0x5a);
             return b;
         }()},
        {"another size in the header",
         [&] {
             std::string b = good;
             b[8] = static_cast<char>(b[8] + 1);
             return b;
         }()},
        {"another opaque middle in the header",
         [&] {
             std::string b = good;
             b[16] = static_cast<char>(b[16] + 1);
             return b;
         }()},
        {"not an entry at all", std::string(good.size(), 'x')},
    };
    for (const auto& d : damage) {
        Overwrite(entry, d.bytes);
        SDL_Rect opaque{};
        EXPECT_EQ(Sdl::RasterCache(Folder()).Load(blue, 80, 120, opaque), nullptr) << d.name;
        const Color drawn = DrawWithFreshDevice(blue, rasterized, cached);
        EXPECT_EQ(rasterized, 1) << d.name;
        EXPECT_TRUE(Near(drawn, 0, 0, 255)) << d.name;
        EXPECT_EQ(Bytes(entry), good) << d.name << ": written again";
    }
}

TEST_F(RasterCacheTest, PicturesAskedForAheadAreKeptAtTheSizesOfTheirModel) {
    (void)PictureWarmup::Take();  // what earlier tests asked for
    auto model = std::make_shared<Sprite>(SvgSprite("model", "#ff0000"));
    auto later = std::make_shared<Sprite>(SvgSprite("later", "#0000ff"));
    auto unseen = std::make_shared<Sprite>(SvgSprite("unseen", "#00ff00"));
    model->id = 1;
    later->id = 2;
    unseen->id = 3;
    {
        Sdl::SdlPlatform own;
        Sdl::PlatformOptions options;
        options.offscreen = true;
        options.audio = false;
        ASSERT_TRUE(own.Init(options));
        own.Device().SetRasterCache(Folder());
        own.Device().Clear(Color::Black());
        own.Device().DrawSprite(*model, At(100, 100, 80, 120));
        PictureWarmup::Add(later, model);
        // Like a sprite never drawn: there is no size to make it at.
        PictureWarmup::Add(model, unseen);
        const std::size_t held = own.Device().SpriteBytes();
        EXPECT_TRUE(own.Device().WarmUpOne());
        EXPECT_FALSE(own.Device().WarmUpOne());
        EXPECT_EQ(own.Device().WarmedUpSprites(), 1);
        EXPECT_EQ(own.Device().SpriteBytes(), held) << "no texture is made for it";
        // Asked again, it is kept already.
        PictureWarmup::Add(later, model);
        EXPECT_FALSE(own.Device().WarmUpOne());
        EXPECT_EQ(own.Device().WarmedUpSprites(), 1);
    }
    int rasterized = 0, cached = 0;
    const Color drawn = DrawWithFreshDevice(*later, rasterized, cached);
    EXPECT_EQ(rasterized, 0);
    EXPECT_EQ(cached, 1);
    EXPECT_TRUE(Near(drawn, 0, 0, 255));
}

TEST_F(RasterCacheTest, AChangedSourceOrSizeIsAnotherEntry) {
    Sprite tile = SvgSprite("tile", "#00ff00");
    int rasterized = 0, cached = 0;
    DrawWithFreshDevice(tile, rasterized, cached);
    Sdl::RasterCache cache(Folder());
    const std::filesystem::path before = cache.EntryPath(tile, 80, 120);
    EXPECT_NE(cache.EntryPath(tile, 81, 120), before);
    // The art changes under the same name: its old picture is not drawn.
    tile.svgFile = Write("sprites/tile.svg", Mosslight::Testing::SquareSvg("#ffff00", 80, 120));
    EXPECT_NE(Sdl::RasterCache(Folder()).EntryPath(tile, 80, 120), before);
    const Color drawn = DrawWithFreshDevice(tile, rasterized, cached);
    EXPECT_EQ(rasterized, 1);
    EXPECT_TRUE(Near(drawn, 255, 255, 0));
}

}  // namespace
}  // namespace Velmora::Runtime::Testing
