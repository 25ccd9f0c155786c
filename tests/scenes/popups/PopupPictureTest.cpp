// Popups drawn offscreen by the SDL renderer over the game's backdrop, saved as PNGs and
// looked at: the success popup after its gauge has filled (24 of 30 stars: the fill stops at
// four fifths of the track), its panel, ribbon and buttons; the item shop's buy buttons.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/core/SceneManager.h"
#include "runtime/sdl/SdlGame.h"
#include "runtime/widgets/DrawPass.h"
#include "scenes/popups/PopupPreview.h"

using namespace Velmora::Runtime;

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Draws popup `key` after `frames` frames; the picture, or null.
Picture Shoot(const std::string& key, int frames) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("mosslight-" + key + "-" + std::to_string(::getpid()) + ".png");
    Sdl::PlatformOptions options;
    options.offscreen = true;
    options.audio = false;
    options.screenshotPath = path.string();
    options.screenshotFrames = frames;
    DrawPass pass;
    Sdl::GameHooks hooks;
    hooks.setup = [&key](World&) {
        return Mosslight::Scenes::RegisterPopupPreview(key) &&
               SceneManager::LoadScene(Mosslight::Scenes::POPUP_PREVIEW);
    };
    hooks.changed = [&pass](World& world) { return pass.Changed(world); };
    hooks.draw = [&pass](World& world, IRenderDevice& device) { pass.DrawWorld(world, device); };
    if (Sdl::RunGame(options, hooks) != 0) return nullptr;
    Picture picture(IMG_Load(path.string().c_str()));
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return picture;
}

SDL_Color At(const Picture& picture, int x, int y) {
    const int bpp = picture->format->BytesPerPixel;
    const auto* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * bpp;
    Uint32 value = 0;
    for (int i = 0; i < bpp; ++i) value |= static_cast<Uint32>(p[i]) << (8 * i);
    SDL_Color c{0, 0, 0, 0};
    SDL_GetRGBA(value, picture->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool Greenish(SDL_Color c) {
    return c.g > c.r + 30 && c.g > c.b + 30;
}

class PopupPictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        success = Shoot("PopupSuccess", 180);
        shop = Shoot("PopupItemBuy", 10);
    }
    static void TearDownTestSuite() {
        success.reset();
        shop.reset();
    }
    static inline Picture success;
    static inline Picture shop;
};

TEST_F(PopupPictureTest, TheSuccessPopupIsAPortraitFrameWithItsPanelAndRibbon) {
    ASSERT_NE(success, nullptr) << IMG_GetError();
    EXPECT_EQ(success->w, 720);
    EXPECT_EQ(success->h, 1280);
    // The panel's cream, between the coins and the gauge.
    const SDL_Color cream = At(success, 360, 660);
    EXPECT_GT(cream.r, 230);
    EXPECT_GT(cream.g, 220);
    EXPECT_GT(cream.r, cream.b);
    // The green ribbon above the panel, beside its title.
    EXPECT_TRUE(Greenish(At(success, 180, 270)));
}

TEST_F(PopupPictureTest, TheSuccessGaugeStopsAtFourFifths) {
    ASSERT_NE(success, nullptr);
    // The fill track spans x 140 … 540 at y 730; 24 of 30 stars reach x 460.
    EXPECT_TRUE(Greenish(At(success, 200, 737)));
    EXPECT_TRUE(Greenish(At(success, 440, 737)));
    EXPECT_FALSE(Greenish(At(success, 500, 737)));
}

TEST_F(PopupPictureTest, TheNextButtonIsShownOnceTheGaugeHasFilled) {
    ASSERT_NE(success, nullptr);
    EXPECT_TRUE(Greenish(At(success, 540, 925)));
}

TEST_F(PopupPictureTest, TheShopsBuyButtonsAreOrange) {
    ASSERT_NE(shop, nullptr);
    for (const int y : {445, 615, 785}) {
        const SDL_Color c = At(shop, 600, y);
        EXPECT_GT(c.r, 200) << y;
        EXPECT_GT(c.r, c.b + 80) << y;
    }
}

}  // namespace
