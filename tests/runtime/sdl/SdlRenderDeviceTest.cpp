// The SDL render device drawing offscreen: positions, order, fills, tint, rotation, the
// raster cache, and what an undrawable sprite does.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenFixture.h"

using namespace Velmora::Runtime;
using Velmora::Runtime::Testing::OffscreenTest;

namespace {

class SdlRenderDeviceTest : public OffscreenTest {
protected:
    // A full-screen picture whose every row differs, so that a picture made again can be told
    // from a different one.
    Sprite Backdrop(const std::string& name, const std::string& top, const std::string& bottom) {
        // The gradient runs straight down, so the colour depends on the row, and the half-clear
        // circle adds a curved, blended edge. The circle spans x 110 to 290 and y 210 to 390, so a
        // column read at x 200 passes through its middle.
        return SpriteFromSvg(
            name,
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"1280\" "
            "viewBox=\"0 0 720 1280\"><defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" "
            "y2=\"1\"><stop offset=\"0\" stop-color=\"" +
                top + "\"/><stop offset=\"1\" stop-color=\"" + bottom +
                "\"/></linearGradient></defs><rect width=\"720\" height=\"1280\" "
                "fill=\"url(#g)\"/><circle cx=\"200\" cy=\"300\" r=\"90\" fill=\"#ffffff\" "
                "fill-opacity=\"0.4\"/></svg>",
            720, 1280);
    }
};

TEST_F(SdlRenderDeviceTest, SpriteFillsItsRectangleExactly) {
    const Sprite red = SvgSprite("red", "#ff0000");
    // Covers x 100 to 179 and y 200 to 319: the right and bottom edges, 180 and 320, are already
    // outside. The probes sit directly on both sides of these edges, so an error of one pixel
    // shows.
    device().DrawSprite(red, At(100, 200, 80, 120));
    EXPECT_TRUE(Near(platform.ReadPixel(100, 200), 255, 0, 0));
    EXPECT_TRUE(Near(platform.ReadPixel(179, 319), 255, 0, 0));
    EXPECT_TRUE(Near(platform.ReadPixel(99, 200), 0, 0, 0));
    EXPECT_TRUE(Near(platform.ReadPixel(180, 250), 0, 0, 0));
    EXPECT_TRUE(Near(platform.ReadPixel(120, 320), 0, 0, 0));
}

TEST_F(SdlRenderDeviceTest, LaterDrawsCoverEarlierOnes) {
    device().DrawSprite(SvgSprite("red", "#ff0000", 100, 100), At(0, 0, 100, 100));
    device().DrawSprite(SvgSprite("blue", "#0000ff", 100, 100), At(50, 50, 100, 100));
    EXPECT_TRUE(Near(platform.ReadPixel(25, 25), 255, 0, 0));
    // This point lies in the overlap, x and y 50 to 99, where both squares were drawn; the one
    // drawn last wins.
    EXPECT_TRUE(Near(platform.ReadPixel(75, 75), 0, 0, 255));
    EXPECT_TRUE(Near(platform.ReadPixel(125, 125), 0, 0, 255));
}

struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    // Four probes in the 100 x 100 square at (200, 200): top-left, top-right, bottom-left,
    // bottom-right quarter centres; true where the picture shows.
    bool tl, tr, bl, br;
};

// Takes its platform and device from the fixture and its case from the parameter interface, so
// every case starts on a fresh device.
class SdlFill : public SdlRenderDeviceTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(SdlFill, ShowsThePartGivenByTheFillAmount) {
    const FillCase& c = GetParam();
    SpriteDraw draw = At(200, 200, 100, 100);
    draw.fill = c.method;
    draw.fillOrigin = c.origin;
    draw.fillClockwise = c.clockwise;
    draw.fillAmount = c.amount;
    device().DrawSprite(SvgSprite("white", "#ffffff", 100, 100), draw);
    // The probes lie 25 pixels from the square's middle lines at 250, where the fills are cut, so
    // a soft edge there cannot change the answer.
    auto shown = [&](int x, int y) { return Near(platform.ReadPixel(x, y), 255, 255, 255); };
    EXPECT_EQ(shown(225, 225), c.tl) << c.name;
    EXPECT_EQ(shown(275, 225), c.tr) << c.name;
    EXPECT_EQ(shown(225, 275), c.bl) << c.name;
    EXPECT_EQ(shown(275, 275), c.br) << c.name;
}

// A radial fill sweeps round the centre from its origin. Clockwise from the top, 0.25 covers the
// top-right quarter and 0.5 adds the bottom-right one; anticlockwise, 0.25 covers the top-left.
// From the bottom, 0.75 clockwise takes bottom-left, top-left and top-right, and leaves
// bottom-right empty. With no fill method the amount is ignored: 0.1 still shows the whole
// picture.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdlFill,
    ::testing::Values(FillCase{"full", FillMethod::None, FillOrigin::Left, true, 0.1f, true, true,
                               true, true},
                      FillCase{"left half", FillMethod::Horizontal, FillOrigin::Left, true, 0.5f,
                               true, false, true, false},
                      FillCase{"right half", FillMethod::Horizontal, FillOrigin::Right, true, 0.5f,
                               false, true, false, true},
                      FillCase{"bottom half", FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f,
                               false, false, true, true},
                      FillCase{"top half", FillMethod::Vertical, FillOrigin::Top, true, 0.5f, true,
                               true, false, false},
                      FillCase{"empty", FillMethod::Horizontal, FillOrigin::Left, true, 0.0f, false,
                               false, false, false},
                      FillCase{"radial quarter from top", FillMethod::Radial360, FillOrigin::Top,
                               true, 0.25f, false, true, false, false},
                      FillCase{"radial half from top", FillMethod::Radial360, FillOrigin::Top, true,
                               0.5f, false, true, false, true},
                      FillCase{"radial quarter anticlockwise", FillMethod::Radial360,
                               FillOrigin::Top, false, 0.25f, true, false, false, false},
                      FillCase{"radial three quarters from bottom", FillMethod::Radial360,
                               FillOrigin::Bottom, true, 0.75f, true, true, true, false},
                      FillCase{"radial full", FillMethod::Radial360, FillOrigin::Top, true, 1.0f,
                               true, true, true, true}),
    [](const auto& testInfo) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so the
        // spaces are replaced. The names must also stay unique within the suite.
        std::string name = testInfo.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(SdlRenderDeviceTest, ColourTintsAndAlphaBlends) {
    SpriteDraw draw = At(0, 0, 100, 100);
    draw.color = Color{1.0f, 0.0f, 1.0f, 0.5f};
    device().DrawSprite(SvgSprite("white", "#ffffff", 100, 100), draw);
    // White times the colour (1, 0, 1) is magenta; at alpha 0.5 over black, 255 becomes about 128
    // in red and blue.
    EXPECT_TRUE(Near(platform.ReadPixel(50, 50), 128, 0, 128));
    Sprite tinted = SvgSprite("tinted", "#ffffff", 100, 100);
    // The sprite's own tint works without any colour set on the draw.
    tinted.tint = Color::Rgba8(0, 255, 0);
    device().DrawSprite(tinted, At(200, 0, 100, 100));
    EXPECT_TRUE(Near(platform.ReadPixel(250, 50), 0, 255, 0));
}

TEST_F(SdlRenderDeviceTest, RotationAndScaleTurnAboutThePivot) {
    const Sprite bar = SvgSprite("bar", "#ffffff", 20, 100);
    SpriteDraw draw = At(350, 590, 20, 100);  // centre (360, 640)
    // Turned about its centre, the 20 x 100 bar covers x 310 to 410 and y 630 to 650. The point
    // (400, 640) is inside only after the turn, and (360, 620) only before it.
    draw.rotation = 90.0f;
    device().DrawSprite(bar, draw);
    EXPECT_TRUE(Near(platform.ReadPixel(400, 640), 255, 255, 255));
    EXPECT_TRUE(Near(platform.ReadPixel(360, 620), 0, 0, 0));

    SpriteDraw scaled = At(100, 900, 20, 100);
    scaled.scaleX = 3.0f;  // 60 wide about the centre x = 110
    device().DrawSprite(bar, scaled);
    EXPECT_TRUE(Near(platform.ReadPixel(85, 950), 255, 255, 255));
    EXPECT_TRUE(Near(platform.ReadPixel(135, 950), 255, 255, 255));
    // The stretched bar reaches from x 80 to 140. Scaling from the left edge instead would give
    // 100 to 160 and miss the probe at 85.
    EXPECT_TRUE(Near(platform.ReadPixel(75, 950), 0, 0, 0));
}

TEST_F(SdlRenderDeviceTest, EachSizeIsRasterisedOnce) {
    const Sprite red = SvgSprite("red", "#ff0000");
    for (int frame = 0; frame < 3; ++frame) {
        device().Clear(Color::Black());
        // Only the position changes between frames here, and only the scale in the second draw;
        // neither asks for a new raster, because the size of the target rectangle stays 80 x 120.
        device().DrawSprite(red, At(10.0f * frame, 0, 80, 120));
        SpriteDraw pop = At(300, 300, 80, 120);
        pop.scaleX = pop.scaleY =
            1.0f + 0.1f * frame;  // a scale animation stretches the cached one
        device().DrawSprite(red, pop);
    }
    EXPECT_EQ(device().RasterizedSprites(), 1);
    // A different target rectangle, not a scale, so this size needs a raster of its own.
    device().DrawSprite(red, At(0, 0, 40, 60));
    EXPECT_EQ(device().RasterizedSprites(), 2);
}

// Reads every 16th row, 80 samples from top to bottom, enough to catch a changed gradient without
// reading the whole picture.
std::vector<Color> Column(Velmora::Runtime::Sdl::SdlPlatform& platform, int x) {
    std::vector<Color> column;
    for (int y = 0; y < 1280; y += 16) column.push_back(platform.ReadPixel(x, y));
    return column;
}

// Compares red, green and blue as bytes, the precision the pixels have on the surface, and leaves
// alpha out. Columns of different length count as different.
bool SameColumn(const std::vector<Color>& a, const std::vector<Color>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Color::ToByte(a[i].r) != Color::ToByte(b[i].r) ||
            Color::ToByte(a[i].g) != Color::ToByte(b[i].g) ||
            Color::ToByte(a[i].b) != Color::ToByte(b[i].b)) {
            return false;
        }
    }
    return true;
}

// Four bytes for each pixel of a full-screen raster: 3,686,400 in all.
constexpr std::size_t BACKDROP_BYTES = 720u * 1280u * 4u;

TEST_F(SdlRenderDeviceTest, TheBackgroundOfAScreenLeftGivesWayAndDrawsTheSameAgain) {
    const Sprite title = Backdrop("title_bg", "#204060", "#a0c0e0");
    const Sprite game = Backdrop("ingame_bg", "#603020", "#e0c0a0");
    const Sprite button = SvgSprite("button", "#00ff00");
    device().Clear(Color::Black());
    device().DrawSprite(title, At(0, 0, 720, 1280));
    device().DrawSprite(button, At(100, 100, 80, 120));
    // The button covers x 100 to 179, so column 200 misses it. That lets the background be
    // compared later in a picture drawn without the button.
    const std::vector<Color> first = Column(platform, 200);

    device().Clear(Color::Black());
    device().DrawSprite(game, At(0, 0, 720, 1280));
    // Two backgrounds do not fit the budget: the one no longer shown went, the button stays.
    static_assert(2 * BACKDROP_BYTES > Velmora::Runtime::Sdl::SdlRenderDevice::SPRITE_BUDGET);
    // One background and the button: 3,686,400 + 38,400 = 3,724,800 bytes.
    EXPECT_EQ(device().SpriteBytes(), BACKDROP_BYTES + 80u * 120u * 4u);
    // Shows that the column can tell the two backgrounds apart; otherwise the equality at the end
    // would mean nothing.
    EXPECT_FALSE(SameColumn(Column(platform, 200), first));

    device().Clear(Color::Black());
    device().DrawSprite(title, At(0, 0, 720, 1280));
    // The count is a running total that eviction does not lower: title, button, game, then title
    // again.
    EXPECT_EQ(device().RasterizedSprites(), 4);  // the title's background, made again
    EXPECT_TRUE(SameColumn(Column(platform, 200), first));
}

TEST_F(SdlRenderDeviceTest, ThePictureOnScreenKeepsEverySpriteItDraws) {
    const Sprite a = Backdrop("a", "#000000", "#ffffff");
    const Sprite b = Backdrop("b", "#ff0000", "#0000ff");
    device().Clear(Color::Black());
    device().DrawSprite(a, At(0, 0, 720, 1280));
    device().DrawSprite(b, At(0, 0, 720, 1280));
    // No Clear comes between the draws, so all three belong to one picture. The second sprite goes
    // past the budget, yet the first must still be held when it is drawn again: the count stays at
    // 2, and the bytes may exceed the budget for as long as the picture needs both.
    device().DrawSprite(a, At(0, 0, 720, 1280));
    EXPECT_EQ(device().RasterizedSprites(), 2);
    EXPECT_EQ(device().SpriteBytes(), 2 * BACKDROP_BYTES);
}

TEST_F(SdlRenderDeviceTest, EmojiSpriteDrawsItsColourGlyph) {
    Sprite apple;
    apple.name = "pae_base_001";
    apple.kind = SpriteSourceKind::Emoji;
    apple.emoji = "\xF0\x9F\x8D\x8E";  // red apple
    apple.id = 77;
    device().DrawSprite(apple, At(300, 300, 128, 128));
    const Color centre = platform.ReadPixel(364, 370);
    // The limits are loose because the exact shades depend on the emoji font that is installed;
    // they ask just for a clearly red centre.
    EXPECT_GT(centre.r, 0.5f);
    EXPECT_LT(centre.g, 0.4f);
    // The glyph fills 0.8 of its box: the box's corner stays clear.
    EXPECT_TRUE(Near(platform.ReadPixel(302, 302), 0, 0, 0));
}

TEST_F(SdlRenderDeviceTest, UndrawableSpriteDrawsNothingAndLogsOnce) {
    Sprite broken;
    broken.name = "pae_broken";
    broken.kind = SpriteSourceKind::Svg;
    // The file exists and can be read, so it is the parsing of its content that fails and not the
    // opening.
    broken.svgFile = Write("sprites/broken.svg", "this is not an svg");
    broken.id = 99;
    device().DrawSprite(broken, At(0, 0, 80, 120));
    device().DrawSprite(broken, At(0, 0, 80, 120));
    EXPECT_TRUE(Near(platform.ReadPixel(40, 60), 0, 0, 0));
    // The failure is remembered: the second draw neither draws nor adds another warning.
    EXPECT_EQ(WarningsContaining("sprite cannot be drawn: pae_broken"), 1);
}

TEST_F(SdlRenderDeviceTest, ClipKeepsDrawingInside) {
    device().PushClip({0, 0, 50, 50});
    device().FillRect({0, 0, 100, 100}, Color::White());
    device().PopClip();
    EXPECT_TRUE(Near(platform.ReadPixel(25, 25), 255, 255, 255));
    EXPECT_TRUE(Near(platform.ReadPixel(75, 75), 0, 0, 0));
    // Lies below the clip rectangle popped above, so it shows only if PopClip really lifted the
    // clip. Blue at alpha 0.5 over black gives 128.
    device().FillRect({0, 100, 10, 10}, Color{0, 0, 1, 0.5f});
    EXPECT_TRUE(Near(platform.ReadPixel(5, 105), 0, 0, 128));
}

TEST_F(SdlRenderDeviceTest, ScreenshotIsA720By1280Png) {
    device().Clear(Color::Rgba8(10, 20, 30));
    device().DrawSprite(SvgSprite("red", "#ff0000"), At(600, 1100, 80, 120));
    const auto file = Root() / "shot.png";
    ASSERT_TRUE(platform.SavePng(file.string()));
    // Written through the atomic write: no temporary is left beside the picture.
    std::vector<std::string> files;
    // The iterator does not enter subfolders and the test below skips them, so only plain files
    // directly in the root are counted.
    for (const auto& entry : std::filesystem::directory_iterator(Root())) {
        if (entry.is_regular_file()) files.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(files, std::vector<std::string>{"shot.png"});
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    // The conversion made a surface of its own, so the loaded one is freed before the assertion,
    // which leaves the test at once if it fails.
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 720);
    EXPECT_EQ(argb->h, 1280);
    auto pixel = [&](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                               y * argb->pitch)[x] &
               0xffffff;
    };
    // The clear colour 10, 20, 30 in hexadecimal is 0a, 14, 1e: the channels kept their order and
    // values through the file.
    EXPECT_EQ(pixel(5, 5), 0x0a141eu);
    EXPECT_EQ(pixel(640, 1160), 0xff0000u);
    SDL_FreeSurface(argb);
}

TEST_F(SdlRenderDeviceTest, ScreenshotIntoAMissingFolderFailsCleanly) {
    // The missing folders are not created. The caller learns of the failure from the return value,
    // and the log gets one warning.
    EXPECT_FALSE(platform.SavePng((Root() / "no/such/folder/shot.png").string()));
    EXPECT_EQ(WarningsContaining("screenshot not written"), 1);
}

}  // namespace
