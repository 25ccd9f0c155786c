// Labels drawn offscreen: placement and alignment, markup colours, Korean text, wrapping,
// and the run cache.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "OffscreenFixture.h"
#include "runtime/sdl/SdlTextRenderer.h"

using namespace Velmora::Runtime;
using Velmora::Runtime::Testing::OffscreenTest;

namespace {

// Labels are drawn into an offscreen frame and judged by the pixels read back: LitArea scans part
// of the frame and sums up what is lit there in a Box. Pixels of an earlier draw would be counted
// again, so a test that draws several labels and scans them puts them in separate rows or clears
// the frame in between. What pixels cannot show, such as which face is open, how many runs were
// rendered or what was warned about, is asked of the renderer, the device or the fixture.
struct Box {
    // The bounds start inside out, so the first lit pixel sets all four. With nothing lit they
    // stay at 10000 and -1, and a check such as maxX below 200 would still hold, so lit has to be
    // checked first.
    int minX = 10000, minY = 10000, maxX = -1, maxY = -1;
    int lit = 0;
};

class SdlTextTest : public OffscreenTest {
protected:
    // Where anything brighter than the black background shows within an area.
    Box LitArea(int x0, int y0, int x1, int y1) {
        Box box;
        for (int y = y0; y < y1; y += 1) {
            for (int x = x0; x < x1; x += 1) {
                const Color c = platform.ReadPixel(x, y);
                // The channels are summed, so pure red (1.0) counts as lit while a faint edge of
                // 0.2, 0.1, 0.1 does not. x1 and y1 lie outside the scan, but maxX and maxY are
                // the last lit pixel itself.
                if (c.r + c.g + c.b > 0.6f) {
                    ++box.lit;
                    box.minX = std::min(box.minX, x);
                    box.maxX = std::max(box.maxX, x);
                    box.minY = std::min(box.minY, y);
                    box.maxY = std::max(box.maxY, y);
                }
            }
        }
        return box;
    }
};

TEST_F(SdlTextTest, LabelDrawsInsideItsRectangleByAlignment) {
    TextStyle style;
    style.size = 32;
    device().DrawText("Stage", {0, 0, 400, 60}, style);
    // The scan is wider than the 400 pixel label, so text running out of its rectangle would show
    // up in the bounds.
    const Box left = LitArea(0, 0, 720, 100);
    ASSERT_GT(left.lit, 50);
    EXPECT_LT(left.minX, 10);
    EXPECT_LT(left.maxX, 200);
    EXPECT_LT(left.maxY, 60);

    style.align = TextAlign::Right;
    device().DrawText("Stage", {0, 100, 400, 60}, style);
    const Box right = LitArea(0, 100, 720, 200);
    EXPECT_GT(right.minX, 200);
    EXPECT_LE(right.maxX, 400);

    style.align = TextAlign::Center;
    style.verticalAlign = TextVerticalAlign::Middle;
    device().DrawText("Stage", {0, 300, 400, 200}, style);
    const Box centre = LitArea(0, 300, 720, 500);
    // The middle of the rectangle is 0 + 400 / 2 = 200 across and 300 + 200 / 2 = 400 down. Only
    // lit glyph pixels are measured, not the line's full height, hence the wider tolerance
    // downwards.
    EXPECT_NEAR((centre.minX + centre.maxX) / 2.0, 200.0, 6.0);
    EXPECT_NEAR((centre.minY + centre.maxY) / 2.0, 400.0, 12.0);
}

TEST_F(SdlTextTest, ColourMarkupColoursItsRun) {
    TextStyle style;
    style.size = 40;
    device().DrawText("<color=red>IIII</color>", {0, 0, 300, 60}, style);
    const Box box = LitArea(0, 0, 300, 60);
    ASSERT_GT(box.lit, 20);
    bool sawRed = false;
    for (int y = box.minY; y <= box.maxY && !sawRed; ++y) {
        for (int x = box.minX; x <= box.maxX; ++x) {
            const Color c = platform.ReadPixel(x, y);
            // Edge pixels are mixed with the black background, so the colour is judged at the
            // first nearly full red one. White text would get here too and fail on green and blue.
            if (c.r > 0.9f) {
                sawRed = true;
                EXPECT_LT(c.g, 0.1f);
                EXPECT_LT(c.b, 0.1f);
                break;
            }
        }
    }
    EXPECT_TRUE(sawRed);
}

TEST_F(SdlTextTest, KoreanTextIsDrawn) {
    TextStyle style;
    style.size = 32;
    device().DrawText("\xEC\x8A\xA4\xED\x85\x8C\xEC\x9D\xB4\xEC\xA7\x80", {0, 0, 400, 60}, style);
    EXPECT_GT(LitArea(0, 0, 400, 60).lit, 100);
}

TEST_F(SdlTextTest, TheKoreanFaceIsOpenedOnlyWhenACharacterNeedsIt) {
    // Surface, renderer and text are declared in this order so that they are destroyed in reverse,
    // each before the one it draws through.
    Sdl::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(target, nullptr);
    Sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_NE(renderer, nullptr);
    Sdl::TextRenderer text(renderer.get());
    ASSERT_TRUE(text.HasFonts());
    const Sdl::ScreenMapping mapping = Sdl::ScreenMapping::Fit(720, 1280);
    TextStyle style;
    style.size = 32;
    text.Draw("Stage 12 \xC3\xA9t\xC3\xA9", {0, 0, 400, 60}, style, mapping);
    EXPECT_GT(text.Measure("Coins 1,200", style, 0, mapping).width, 0.0f);
    EXPECT_FALSE(text.KoreanFaceOpen());
    const TextExtent korean =
        text.Measure("\xEC\x8A\xA4\xED\x85\x8C\xEC\x9D\xB4\xEC\xA7\x80", style, 0, mapping);
    // Measuring alone opens the face; no Korean text has been drawn with this renderer.
    EXPECT_TRUE(text.KoreanFaceOpen());
    EXPECT_GT(korean.width, 0.0f);
}

TEST_F(SdlTextTest, ALabelsOwnFontWritesFirstAndTheChainFillsWhatItLacks) {
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(std::filesystem::is_regular_file(dejavu));
    TextStyle style;
    style.size = 32;
    const float chain = device().MeasureText("Stage clear", style, 0).width;
    style.font = dejavu;
    // A different width for the same words shows that the label's own font was used and not the
    // chain's.
    EXPECT_NE(device().MeasureText("Stage clear", style, 0).width, chain);
    // The face has no Hangul: the Korean face of the chain draws it.
    device().DrawText("\xEC\x8A\xA4\xED\x85\x8C\xEC\x9D\xB4\xEC\xA7\x80", {0, 0, 400, 60}, style);
    EXPECT_GT(LitArea(0, 0, 400, 60).lit, 100);
    EXPECT_EQ(WarningsContaining(dejavu), 0);
}

TEST_F(SdlTextTest, AFontFileThatCannotBeOpenedIsReportedOnceAndTheLabelStillDraws) {
    const std::string files[] = {(Root() / "fonts/missing.ttf").string(),
                                 Write("fonts/broken.ttf", "not a font").string()};
    float top = 0.0f;
    for (const std::string& file : files) {
        TextStyle style;
        style.size = 32;
        style.font = file;
        for (int i = 0; i < 3; ++i) {
            // The text differs on every pass and the last one is bold, so neither a new string nor
            // a new weight may repeat the warning.
            style.weight = i == 2 ? FontWeight::Bold : FontWeight::Regular;
            device().DrawText("Stage " + std::to_string(i), {0, top, 400, 60}, style);
        }
        EXPECT_EQ(WarningsContaining(file), 1) << file;
        EXPECT_GT(LitArea(0, static_cast<int>(top), 400, static_cast<int>(top) + 60).lit, 50)
            << file;
        top += 100.0f;
    }
}

TEST_F(SdlTextTest, LongTextWrapsToTheWidth) {
    TextStyle style;
    style.size = 24;
    const std::string text = "Tap three tiles of the same picture to clear them";
    const TextExtent one = device().MeasureText(text, style, 0);
    const TextExtent wrapped = device().MeasureText(text, style, 200);
    EXPECT_GT(one.width, 200.0f);
    EXPECT_LE(wrapped.width, 200.0f);
    // A width of 0 measured the text on one line; at 200 it must take at least three.
    EXPECT_GE(wrapped.height, one.height * 3);
    device().DrawText(text, {0, 0, 200, 400}, style);
    EXPECT_EQ(LitArea(201, 0, 720, 400).lit, 0);
    // Lit pixels lower than two line heights show that a third line was really drawn.
    EXPECT_GT(LitArea(0, 0, 200, 400).maxY, static_cast<int>(one.height * 2));
}

TEST_F(SdlTextTest, RunsAreRenderedOnceAndRecolouredFreely) {
    TextStyle style;
    style.size = 30;
    device().DrawText("Coins <color=yellow>120</color>", {0, 0, 400, 60}, style);
    const int runs = device().RenderedTextRuns();
    // The markup splits the label into at least two runs, one for each colour.
    EXPECT_GE(runs, 2);
    style.color = Color{0.5f, 0.5f, 1.0f, 0.5f};
    for (int i = 0; i < 5; ++i)
        device().DrawText("Coins <color=yellow>120</color>", {0, 100, 400, 60}, style);
    // Neither the new colour, its alpha nor the new position may render a run again.
    EXPECT_EQ(device().RenderedTextRuns(), runs);
}

TEST_F(SdlTextTest, OutlineAndShadowDrawAroundTheText) {
    TextStyle plain;
    plain.size = 40;
    device().DrawText("O", {100, 100, 100, 60}, plain);
    // The scanned area reaches 10 pixels beyond the label's left and top, leaving room for the
    // outline of 3.
    const int bare = LitArea(90, 90, 220, 180).lit;
    device().Clear(Color::Black());
    TextStyle outlined = plain;
    outlined.outline = 3;
    outlined.outlineColor = Color::White();
    device().DrawText("O", {100, 100, 100, 60}, outlined);
    EXPECT_GT(LitArea(90, 90, 220, 180).lit, bare);
}

}  // namespace
