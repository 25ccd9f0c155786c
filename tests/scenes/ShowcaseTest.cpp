// The showcase on the test backend: it opens with a filling gauge and popping stars and then
// stands still; the game's board takes a tapped tile into its tray; the hint button rings a
// tile; the sound button plays its effect (or says the clip is missing); the switch mutes
// the music; typing shows in the status line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "board/InGameController.h"
#include "runtime/audio/AudioOutput.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/Clock.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"
#include "runtime/input/Input.h"
#include "runtime/null/TestAudioDevice.h"
#include "runtime/null/TestRenderDevice.h"
#include "runtime/resources/Resources.h"
#include "runtime/view/Animator.h"
#include "runtime/view/Camera.h"
#include "runtime/widgets/DrawPass.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"
#include "scenes/Showcase.h"
#include "scenes/ShowcaseController.h"
#include "sound/ESound.h"
#include "support/ScriptedInput.h"

using namespace Velmora::Runtime;
using Mosslight::Scenes::ShowcaseController;

namespace {

// Drives the showcase scene by tapping its widgets where they are really laid out, and reads the
// outcome from the status line, the board's engine, the widgets and the recorded audio. Open must
// come before any tap or status check, since it loads the scene and finds the controller. Tests
// that need other resource roots set them before Open, so that the scene loads through them. The
// audio device and the roots are process-wide, and the destructor restores both.
class ShowcaseTest : public ::testing::Test {
protected:
    ShowcaseTest() { AudioOutput::SetDevice(&audio); }
    ~ShowcaseTest() override {
        AudioOutput::SetDevice(nullptr);
        Resources::ResetRoots();
    }

    // Runs a single frame after loading, so a test can still see the opening state: the gauge
    // almost empty and the stars dim.
    void Open() {
        Mosslight::Scenes::RegisterShowcase();
        ASSERT_TRUE(SceneManager::LoadScene(Mosslight::Scenes::SHOWCASE));
        controller = world.FindObjectOfType<ShowcaseController>();
        ASSERT_NE(controller, nullptr);
        world.Tick();
    }

    void Frame(const Mosslight::Testing::ScriptedInput::Script& script = {}) {
        scripted.Frame(script);
    }
    void Tap(ScreenPoint at) { scripted.Tap(at, 3); }
    ScreenPoint CentreOf(const std::string& name) {
        // Searches every loaded scene from its root objects down, and the first widget with the
        // name wins; names used for tapping should therefore be unique.
        for (Scene* scene : world.Scenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                for (RectTransform* rect : root->GetComponentsInChildren<RectTransform>()) {
                    if (rect->GetGameObject()->Name() != name) continue;
                    const Rect r = rect->ScreenRect();
                    return {r.x + r.w / 2, r.y + r.h / 2};
                }
            }
        }
        // ASSERT macros cannot be used in a function that returns a value, so a missing widget is
        // recorded as a failure and the search ends with an empty point.
        ADD_FAILURE() << "no widget " << name;
        return {};
    }
    std::string Status() const { return controller->status->GetText(); }

    TestAudioDevice audio;
    VirtualClock clock{1.0 / 60.0};
    World world{clock};
    Mosslight::Testing::ScriptedInput scripted{world};
    TestRenderDevice device;
    DrawPass pass;
    ShowcaseController* controller = nullptr;
};

TEST_F(ShowcaseTest, OpensWithTheGaugeAndStarsThenStandsStill) {
    Open();
    EXPECT_LT(controller->gauge->FillAmount(), 0.1f);
    for (Animator* star : controller->stars) EXPECT_EQ(star->CurrentState(), "Dim");
    // 120 frames are two seconds, by which time the gauge, the ring and the stars must have
    // reached their end states.
    world.Tick(120);
    EXPECT_FLOAT_EQ(controller->gauge->FillAmount(), ShowcaseController::GAUGE_END);
    EXPECT_FLOAT_EQ(controller->ring->FillAmount(), ShowcaseController::RING_END);
    // The count is checked before stars[2] is read below.
    ASSERT_EQ(controller->stars.size(), 3u);
    EXPECT_EQ(controller->stars[0]->CurrentState(), "Star1");
    EXPECT_EQ(controller->stars[2]->CurrentState(), "Star3");
    // Everything has settled: the picture no longer changes from frame to frame.
    ASSERT_TRUE(pass.Render(world, device));
    // A good number of sprites proves that the first render drew the scene, so the false results
    // that follow mean an unchanged picture and not an empty one.
    EXPECT_GT(device.SpriteNames().size(), 40u);
    for (int frame = 0; frame < 10; ++frame) {
        world.Tick();
        EXPECT_FALSE(pass.Render(world, device)) << "frame " << frame;
    }
}

TEST_F(ShowcaseTest, TheBoardIsTheGamesOwnAndATapTakesATileIntoItsTray) {
    Open();
    InGameController* board = world.FindObjectOfType<InGameController>();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->GetEngine(), nullptr);
    EXPECT_EQ(board->Blocks().size(), 34u);
    // The two numbers differ: 34 tile objects are listed but 33 are counted. The status line goes
    // by the second, so one tap leaves 33 - 1 = 32.
    EXPECT_EQ(board->BlockCount(), 33);
    // The bottom-left tile of the lowest layer is free; a touch a little off its centre
    // takes it, as on the in-game board.
    const Pae* corner = board->FindBlock(2, 4, 0);
    ASSERT_NE(corner, nullptr);
    const ScreenPoint at = Camera::Main()->WorldToScreenPoint(corner->position());
    Tap({at.x + 5, at.y - 5});
    EXPECT_EQ(board->GetEngine()->deckCount(), 1);
    // A taken tile is switched off and not destroyed, which is why the pointer found before the
    // tap can still be read here.
    EXPECT_FALSE(corner->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Status(), "32 tiles left, 1 in the tray");
    // Its slot shows it.
    const Deck* tray = world.FindObjectOfType<Deck>();
    ASSERT_NE(tray, nullptr);
    EXPECT_TRUE(tray->_paeList[0]->_bg->Enabled());
    // A tap beside the board takes nothing.
    Tap({10, 600});
    EXPECT_EQ(board->GetEngine()->deckCount(), 1);
}

TEST_F(ShowcaseTest, TheHintButtonRingsATile) {
    Open();
    InGameController* board = world.FindObjectOfType<InGameController>();
    ASSERT_NE(board, nullptr);
    Tap(CentreOf("Hint Button"));
    EXPECT_TRUE(board->IsHintShown());
    EXPECT_EQ(Status(), "Hint: the ringed tile");
    // With a hint already showing, a second tap is turned down. Status returns the raw text, so
    // the colour tag is part of the expected string.
    Tap(CentreOf("Hint Button"));
    EXPECT_EQ(Status(), "<color=#ff8a65>No hint now</color>");
}

TEST_F(ShowcaseTest, TheSoundButtonPlaysItsEffect) {
    // A resource root of our own with the button's clip in it.
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("mosslight-showcase-" + std::to_string(::getpid()));
    // The process id in the folder's name keeps test processes running at the same time apart.
    std::filesystem::create_directories(root / "sound/sfx");
    // The file holds four letters and no sound; it only has to be found. The unnamed stream closes
    // at the end of this statement, so the file is complete before the scene opens.
    std::ofstream(root / "sound/sfx" / (std::string(ESound::SFX_Button) + ".wav")) << "RIFF";
    // The project's own assets stay in the list as the second root, because the scene still needs
    // its other resources.
    Resources::SetRoots({root, MOSSLIGHT_SOURCE_DIR "/assets/Resources"});
    Open();
    Tap(CentreOf("Sound Button"));
    // The device gets the resource path without the .wav extension.
    EXPECT_EQ(audio.Effects(),
              (std::vector<std::string>{"sound/sfx/" + std::string(ESound::SFX_Button)}));
    EXPECT_EQ(Status(), "Played " + std::string(ESound::SFX_Button));
    std::filesystem::remove_all(root);
}

TEST_F(ShowcaseTest, AMissingClipIsToldNotPlayed) {
    // With the project's assets as the only root, this test relies on that folder having no clip
    // for the button.
    Resources::SetRoots({MOSSLIGHT_SOURCE_DIR "/assets/Resources"});
    Open();
    Tap(CentreOf("Sound Button"));
    EXPECT_TRUE(audio.Effects().empty());
    EXPECT_EQ(Status(), "No clip for sound/sfx/" + std::string(ESound::SFX_Button));
}

TEST_F(ShowcaseTest, TheSwitchMutesTheMusicAndTheFieldTakesText) {
    Open();
    Tap(CentreOf("Music Toggle"));
    EXPECT_TRUE(controller->music->Mute());
    EXPECT_EQ(Status(), "Music off");
    // The tap gives the field the focus; without it the typed text would have no field to go to.
    Tap(CentreOf("OUTPUT_FN"));
    Frame([](Input& input) { input.TextTyped("level_007"); });
    EXPECT_EQ(Status(), "Typing: level_007");
    // Pressing Return is enough to enter the name; the key is not released within the test.
    Frame([](Input& input) { input.Key(KeyCode::Return, true); });
    EXPECT_EQ(Status(), "Name entered: level_007 (nothing is saved)");
}

}  // namespace
