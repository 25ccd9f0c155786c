// The platform: backend arguments, events turned into input (letterbox included), quitting,
// and the offscreen screenshot run.
#include <SDL.h>
#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "runtime/core/Log.h"
#include "runtime/sdl/SdlEvents.h"
#include "support/LogCapture.h"

using namespace Velmora::Runtime;
using Velmora::Runtime::Testing::OffscreenTest;

namespace {

TEST(PlatformOptions, ReadsTheScreenshotRun) {
    // The first entry stands for the program name. "--editor" is not a platform option under test
    // here, yet parsing must still succeed with it in the list.
    const char* argv[] = {"mosslight", "--editor", "--screenshot", "out.png", "--frames", "30"};
    Sdl::PlatformOptions options;
    std::string error;
    ASSERT_TRUE(Sdl::PlatformOptions::ParseArgs(6, argv, options, error)) << error;
    EXPECT_EQ(options.screenshotPath, "out.png");
    EXPECT_EQ(options.screenshotFrames, 30);
    // No argument asks for offscreen by name; giving a screenshot path turns it on.
    EXPECT_TRUE(options.offscreen);
}

// The error is a fragment to look for and not the whole message, so the wording may change as long
// as the offending option is still named.
struct BadArgs {
    std::vector<const char*> argv;
    const char* error;
};

class PlatformBadArgs : public ::testing::TestWithParam<BadArgs> {};

TEST_P(PlatformBadArgs, AreRefusedWithAReason) {
    Sdl::PlatformOptions options;
    std::string error;
    // Unlike the argv of main, this vector has no null pointer after its last entry. A trailing
    // option without a value must therefore be noticed from the count, before the next entry is
    // read.
    EXPECT_FALSE(Sdl::PlatformOptions::ParseArgs(static_cast<int>(GetParam().argv.size()),
                                                 GetParam().argv.data(), options, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// The cases cover a missing value for both options, zero as below the smallest frame count, and
// text that is not a number. "5x" shows that the whole value must be numeric: reading just its
// leading digits would accept it as 5.
INSTANTIATE_TEST_SUITE_P(Cases, PlatformBadArgs,
                         ::testing::Values(BadArgs{{"m", "--screenshot"}, "--screenshot"},
                                           BadArgs{{"m", "--frames", "0"}, "--frames"},
                                           BadArgs{{"m", "--frames", "ten"}, "--frames"},
                                           BadArgs{{"m", "--frames", "5x"}, "--frames"},
                                           BadArgs{{"m", "--frames"}, "--frames"}));

TEST(SdlEvents, LetterboxedWindowMapsBackToTheFrame) {
    // A square 1000 x 1000 window: the frame is 562.5 wide, centred, 218 pixels from the left.
    Sdl::EventSpace space;
    // The 720 x 1280 frame is limited by the window's height: the scale is 1000 / 1280 = 0.78125,
    // which leaves the bars at the left and right.
    space.mapping = Sdl::ScreenMapping::Fit(1000, 1000);
    space.windowWidth = space.windowHeight = 1000;
    Input input;
    input.BeginFrame();
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    // This is 281 pixels into the frame, and 281 / 0.78125 is about 359.7, the middle of the 720
    // wide frame. Vertically there is no bar, so 500 / 0.78125 gives 640.
    click.button.x = 218 + 281;
    click.button.y = 500;
    ASSERT_TRUE(Sdl::TranslateInputEvent(click, space, input));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_NEAR(input.MousePosition().x, 360.0f, 1.0f);
    EXPECT_NEAR(input.MousePosition().y, 640.0f, 1.0f);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window and not as pixels, so the window size
    // in the event space is needed: 0.5 * 1000 = 500, and (500 - 218) / 0.78125 is about 361,
    // within the tolerance.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.0f;
    ASSERT_TRUE(Sdl::TranslateInputEvent(finger, space, input));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_NEAR(input.Touches()[0].position.x, 360.0f, 1.0f);
    EXPECT_NEAR(input.Touches()[0].position.y, 0.0f, 1.0f);
}

TEST(SdlEvents, HighDpiPointsBecomePixelsFirst) {
    Sdl::EventSpace space;
    // The output is exactly twice the frame, without bars. The point (100, 200) becomes pixel
    // (200, 400) and then frame position (100, 200); if the step from points to pixels were
    // skipped, the result would be (50, 100).
    space.mapping = Sdl::ScreenMapping::Fit(1440, 2560);  // output pixels
    space.pixelsPerPointX = space.pixelsPerPointY = 2.0f;
    space.windowWidth = 720;
    space.windowHeight = 1280;
    Input input;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 200;
    Sdl::TranslateInputEvent(motion, space, input);
    EXPECT_NEAR(input.MousePosition().x, 100.0f, 0.01f);
    EXPECT_NEAR(input.MousePosition().y, 200.0f, 0.01f);
}

struct KeyCase {
    SDL_Keycode sdl;
    KeyCode key;
};

class SdlKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SdlKeys, MapToTheGamesKeys) {
    EXPECT_EQ(Sdl::TranslateKey(GetParam().sdl), GetParam().key);
}

// Two SDL keys may share one game key: the Android back button and Escape both give Escape. A key
// the game has no use for, such as Caps Lock, gives None.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdlKeys,
    ::testing::Values(KeyCase{SDLK_LEFT, KeyCode::LeftArrow},
                      KeyCase{SDLK_DOWN, KeyCode::DownArrow}, KeyCase{SDLK_F11, KeyCode::F11},
                      KeyCase{SDLK_h, KeyCode::H}, KeyCase{SDLK_s, KeyCode::S},
                      KeyCase{SDLK_u, KeyCode::U}, KeyCase{SDLK_ESCAPE, KeyCode::Escape},
                      KeyCase{SDLK_AC_BACK, KeyCode::Escape}, KeyCase{SDLK_7, KeyCode::Alpha7},
                      KeyCase{SDLK_CAPSLOCK, KeyCode::None}));

class SdlPlatformTest : public OffscreenTest {};

TEST_F(SdlPlatformTest, PumpFeedsInputAndReportsQuit) {
    Input input;
    // This pump takes whatever opening the platform has queued, so that the later ones see just
    // the events pushed here.
    EXPECT_FALSE(platform.PumpEvents(input));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_u;
    SDL_PushEvent(&key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text of the event is a fixed array, hence the bounded copy. Text of several bytes per
    // character must come out of the input byte for byte.
    SDL_strlcpy(text.text.text, "\xED\x95\x9C", sizeof(text.text.text));
    SDL_PushEvent(&text);
    EXPECT_FALSE(platform.PumpEvents(input));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::U));
    EXPECT_EQ(input.TextInput(), "\xED\x95\x9C");
    EXPECT_FALSE(platform.PumpEvents(input));
    // No key release was sent. The key-down state ends because a new pump has begun, so it holds
    // for one pump.
    EXPECT_FALSE(input.GetKeyDown(KeyCode::U));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(platform.PumpEvents(input));
}

TEST_F(SdlPlatformTest, OffscreenFramesAreNeverPresentedOrPaced) {
    EXPECT_TRUE(platform.IsOffscreen());
    EXPECT_TRUE(platform.IsDirty());  // the first frame always draws
    platform.BeginFrame();
    platform.EndFrame();
    // Finishing a frame clears the dirty mark; with nothing changed since, there is nothing new to
    // draw until MarkDirty or an event sets it again.
    EXPECT_FALSE(platform.IsDirty());
    const Uint64 before = SDL_GetTicks64();
    platform.WaitForNextFrame(5.0);
    // The ticks are milliseconds, so the call must be back within a second. The bound is wide to
    // leave room for a busy machine.
    EXPECT_LT(SDL_GetTicks64() - before, 1000u);
    platform.MarkDirty();
    EXPECT_TRUE(platform.IsDirty());
}

// A resized window gets a new surface from the software renderer, so what the device kept
// of the last picture must not be trusted: the next frame is drawn whole.
TEST_F(SdlPlatformTest, AWindowSizeChangeForgetsTheKeptPicture) {
    // Both event kinds are tried alone, since SDL may send a size change without the resize event;
    // neither may depend on the other having come too.
    for (const Uint8 change : {SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESIZED}) {
        Input input;
        // Empties the queue first, so that a leftover event cannot undo the kept picture that the
        // frame below sets up.
        platform.PumpEvents(input);
        platform.BeginFrame();
        device().Clear(Color::Black());
        platform.EndFrame();
        // Without this the later check would prove nothing, as the picture might never have been
        // kept.
        ASSERT_TRUE(device().KeepsPicture());
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = change;
        SDL_PushEvent(&event);
        platform.PumpEvents(input);
        EXPECT_FALSE(device().KeepsPicture()) << static_cast<int>(change);
        // EndFrame cleared the mark above, so it is the window event that set it again.
        EXPECT_TRUE(platform.IsDirty());
    }
}

TEST_F(SdlPlatformTest, ScreenshotRunDrawsItsFramesAndSavesTheLast) {
    const Sprite red = SvgSprite("red", "#ff0000");
    const int frames = 3;
    for (int frame = 0; frame < frames; ++frame) {
        Input input;
        platform.PumpEvents(input);
        platform.BeginFrame();
        device().Clear(Color::Black());
        device().DrawSprite(red, At(100.0f * frame, 0, 80, 120));
        // The picture is saved after the last draw and before EndFrame, while the frame is still
        // open.
        if (frame == frames - 1) {
            ASSERT_TRUE(platform.SavePng((Root() / "last.png").string()));
        }
        platform.EndFrame();
    }
    EXPECT_TRUE(std::filesystem::exists(Root() / "last.png"));
    EXPECT_TRUE(Near(platform.ReadPixel(240, 60), 255, 0, 0));
    // The first frame drew the square over this pixel (x 0 to 79). Black here shows that the last
    // frame, with the square at x 200 to 279, was cleared before it was drawn.
    EXPECT_TRUE(Near(platform.ReadPixel(40, 60), 0, 0, 0));
}

}  // namespace

namespace {

// Tests run on SDL's dummy video driver, which is what a machine with no display gets: a
// window there is never seen, so a play start refuses it instead of spinning unseen.
TEST(SdlPlatformWithoutDisplay, APlayStartRefusesAnUnseenWindow) {
    // Declared before the platform so that it is already listening when Init logs its refusal, and
    // outlives the platform.
    Mosslight::Testing::LogCapture log;
    Sdl::SdlPlatform platform;
    // Offscreen stays at its default, which is what makes this a play start; with audio off, the
    // outcome rests on the video side alone.
    Sdl::PlatformOptions options;
    options.audio = false;
    EXPECT_FALSE(platform.Init(options));
    ASSERT_FALSE(log.Lines().empty());
    // The reason must be the last line logged, so that it is what a player sees at the end of the
    // output.
    const std::string& last = log.Lines().back().message;
    EXPECT_NE(last.find("no display to play on"), std::string::npos) << last;
}

}  // namespace
