// An offscreen SDL platform (no display, no sound) with a temporary resource root, for
// tests that look at the pixels the renderer produced.
#pragma once

#include "runtime/sdl/SdlPlatform.h"
#include "support/TempResources.h"

namespace Velmora::Runtime::Testing {

class OffscreenTest : public Mosslight::Testing::TempResourcesTest {
protected:
    void SetUp() override {
        TempResourcesTest::SetUp();
        Sdl::PlatformOptions options;
        options.offscreen = true;
        options.audio = false;
        ASSERT_TRUE(platform.Init(options));
        device().Clear(Color::Black());
    }

    Sdl::SdlRenderDevice& device() { return platform.Device(); }

    Sprite SvgSprite(const std::string& name, const std::string& fill, int w = 80, int h = 120) {
        return SpriteFromSvg(name, Mosslight::Testing::SquareSvg(fill, w, h), w, h);
    }

    // A sprite of its own (a new id) drawn from the SVG text `svg`, `w` x `h` units.
    Sprite SpriteFromSvg(const std::string& name, const std::string& svg, int w, int h) {
        Sprite sprite;
        sprite.name = name;
        sprite.kind = SpriteSourceKind::Svg;
        sprite.svgFile = Write("sprites/" + name + ".svg", svg);
        sprite.nativeWidth = static_cast<float>(w);
        sprite.nativeHeight = static_cast<float>(h);
        sprite.id = ++_nextId;
        return sprite;
    }

    static SpriteDraw At(float x, float y, float w, float h) {
        SpriteDraw draw;
        draw.dest = {x, y, w, h};
        return draw;
    }

    // Near a byte colour, within a few steps of rounding.
    static bool Near(Color c, int r, int g, int b, int tolerance = 6) {
        auto close = [&](float v, int want) {
            return std::abs(static_cast<int>(Color::ToByte(v)) - want) <= tolerance;
        };
        return close(c.r, r) && close(c.g, g) && close(c.b, b);
    }

    Sdl::SdlPlatform platform;

private:
    std::uint64_t _nextId = 1000000;
};

}  // namespace Velmora::Runtime::Testing
