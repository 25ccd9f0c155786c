// The board-only scene (mosslight --board): a map played to its end shows its banner, and
// the item keys pressed on a finished board do nothing and put no error in the log.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/InGameController.h"
#include "board/Pae.h"
#include "engine/EngineLog.h"
#include "runtime/audio/AudioOutput.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"
#include "runtime/input/Input.h"
#include "runtime/null/TestAudioDevice.h"
#include "runtime/view/Camera.h"
#include "scenes/BoardPlay.h"
#include "scenes/BoardPlayScene.h"
#include "support/TempDataDir.h"

using namespace Velmora::Runtime;

namespace {

// Plays a three-tile map to its end in the real scene, using touches and key presses fed to the
// shared Input, and gathers error lines from the runtime log and the engine's sink into one list.
// Open comes first, because it loads the scene and sets the pointer the other helpers use. Time
// passes only through Frame, which ticks the world once. The constructor takes over process-wide
// state (input, audio device, both logs) and the destructor gives it back.
class BoardPlaySceneTest : public ::testing::Test {
protected:
    BoardPlaySceneTest() {
        ClearInput();
        AudioOutput::SetDevice(&audio);
        Log::SetConsoleEcho(false);
        // The callback writes into this fixture, so the id is kept for the destructor to
        // unsubscribe with; otherwise a later log line would reach a destroyed list.
        _logId =
            Log::Subscribe([this](const std::string& message, const std::string&, LogType type) {
                if (type == LogType::Error || type == LogType::Exception) errors.push_back(message);
            });
        // The engine's own lines, which the game routes into the same log.
        Mosslight::EngineLog::SetSink(
            [this](Mosslight::EngineLogLevel level, std::string_view message) {
                if (level == Mosslight::EngineLogLevel::Error) errors.emplace_back(message);
            },
            false);
    }
    ~BoardPlaySceneTest() override {
        Mosslight::EngineLog::ResetSink();
        Log::Unsubscribe(_logId);
        Log::SetConsoleEcho(true);
        AudioOutput::SetDevice(nullptr);
        ClearInput();
    }

    void Open(const std::string& map, int types) {
        Mosslight::Scenes::RegisterBoardPlay(map, types);
        ASSERT_TRUE(SceneManager::LoadScene(Mosslight::Scenes::BOARD_PLAY));
        world.Tick();
        play = world.FindObjectOfType<Mosslight::Scenes::BoardPlay>();
        ASSERT_NE(play, nullptr);
        Seconds(1.0);
    }

    void Frame(const std::function<void(Input&)>& script = {}) {
        // The order matters: a new input frame begins, the script puts its events into it, and
        // then the tick lets the scene read them.
        Input::Main().BeginFrame();
        if (script) script(Input::Main());
        world.Tick();
    }
    void Seconds(double seconds) {
        // Sixty frames make a second, in step with the clock's 1/60. A part of a frame is dropped:
        // 0.5 gives 30 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) Frame();
    }
    void Press(KeyCode key) {
        // Down and up go into separate frames, so the scene gets a tick with the key held.
        Frame([key](Input& input) { input.Key(key, true); });
        Frame([key](Input& input) { input.Key(key, false); });
    }
    // Taps every tile of the board, one at a time, as the player would.
    void TapEveryTile() {
        const Camera* camera = world.FindObjectOfType<Camera>();
        ASSERT_NE(camera, nullptr);
        // All points are worked out before the first tap, since each tap takes a tile and changes
        // the board being listed.
        std::vector<ScreenPoint> points;
        for (const Pae* tile : play->_controller->Blocks())
            points.push_back(camera->WorldToScreenPoint(tile->position()));
        for (const ScreenPoint& at : points) {
            Frame([&](Input& input) { input.TouchDown(1, at); });
            Frame([&](Input& input) { input.TouchUp(1, at); });
            Seconds(0.5);
        }
        Seconds(2.0);
    }

    static void ClearInput() {
        Input& input = Input::Main();
        input.ReleaseAll();
        input.BeginFrame();
        input.BeginFrame();
    }

    std::vector<std::string> errors;
    Mosslight::Testing::TempDataDir data;
    TestAudioDevice audio;
    VirtualClock clock{1.0 / 60.0};
    World world{clock};
    Mosslight::Scenes::BoardPlay* play = nullptr;

private:
    int _logId = 0;
};

TEST_F(BoardPlaySceneTest, ItemKeysOnAClearedBoardDoNothingAndLogNoError) {
    Open("1.1,1.1,1.1,0,0,0,0,0,0,0\n1\n", 1);
    EXPECT_EQ(play->BannerText(), "");
    TapEveryTile();
    ASSERT_EQ(play->BannerText(), "cleared");
    // Playing the map must itself leave no error, so that whatever turns up below comes from the
    // item keys. The message is evaluated only on failure, so front() is not called on an empty
    // list.
    ASSERT_TRUE(errors.empty()) << errors.front();

    for (const KeyCode key : {KeyCode::S, KeyCode::H, KeyCode::U}) {
        Press(key);
        Seconds(1.0);
        EXPECT_TRUE(errors.empty()) << static_cast<int>(key) << ": " << errors.front();
        EXPECT_EQ(play->BannerText(), "cleared");
    }
}

}  // namespace
