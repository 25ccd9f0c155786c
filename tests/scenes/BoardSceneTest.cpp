// The board's scene part laid out on the 720 x 1280 frame, and the board-only scene that
// `mosslight --board` opens: its keys and its banner.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "board/BoardTestWorld.h"
#include "engine/EngineLog.h"
#include "runtime/core/SceneManager.h"
#include "runtime/view/Physics.h"
#include "runtime/widgets/RectTransform.h"
#include "scenes/BoardPlay.h"
#include "scenes/BoardPlayScene.h"
#include "support/LogCapture.h"
#include "support/ScriptedInput.h"

namespace Mosslight::Testing {
namespace {

using Mosslight::Scenes::BoardLayout;
using Velmora::Runtime::KeyCode;

// Checks the board in two ways: its geometry, by projecting world positions to screen pixels in a
// ready-made board world, and its play, by loading the registered scene and sending it keys and
// taps. The second fixture's Open must run before its other helpers, because it fills in the scene
// and controller pointers they use. Results are read from the banner, the engine's tray count, the
// recorded sound effects and the captured engine log.
class BoardSceneTest : public BoardTest {};

TEST_F(BoardSceneTest, TheFullBoardFitsBetweenTheHudAndTheTray) {
    const Vector3 pivot = board.pivot->Transform().Position();
    // The BOARD_ constants are offsets from the pivot in world units and need projecting; TRAY_TOP
    // is compared below as a screen pixel value and does not.
    const ScreenPoint topLeft = ScreenOf(
        Vector3{pivot.x + BoardLayout::BOARD_LEFT, pivot.y + BoardLayout::BOARD_TOP, 0.0f});
    const ScreenPoint bottomRight = ScreenOf(
        Vector3{pivot.x + BoardLayout::BOARD_RIGHT, pivot.y + BoardLayout::BOARD_BOTTOM, 0.0f});
    // 360 is the middle of the 720 wide frame, and the limits 20 and 700 leave the same margin on
    // both sides.
    EXPECT_NEAR((topLeft.x + bottomRight.x) / 2.0f, 360.0f, 0.5f);
    EXPECT_GE(topLeft.x, 20.0f);
    EXPECT_LE(bottomRight.x, 700.0f);
    EXPECT_GE(topLeft.y, 165.0f);
    EXPECT_LE(bottomRight.y, BoardLayout::TRAY_TOP);
    // A tile is drawn close to its art's own size.
    EXPECT_NEAR(board.camera->PixelsPerUnit() * Pae::W, 53.0f, 1.0f);
}

TEST_F(BoardSceneTest, TheTraysNineSlotsAreCentredBelowTheBoard) {
    for (int i = 0; i < InGameController::DECK_COUNT; ++i) {
        auto* rect = Velmora::Runtime::RectTransform::Of(
            *board.deck->_paeList[static_cast<std::size_t>(i)]->GetGameObject());
        const Velmora::Runtime::Rect r = rect->ScreenRect();
        // Slot 4 is the middle one, at x 360, and its neighbours stand 55 pixels apart: slot 0 is
        // centred at 360 - 220 = 140 and slot 8 at 580. With slots 54 wide, one pixel stays free
        // between them.
        EXPECT_NEAR(r.x + r.w / 2.0f, 360.0f + 55.0f * static_cast<float>(i - 4), 0.01f) << i;
        EXPECT_NEAR(r.y + r.h / 2.0f, BoardLayout::TRAY_TOP + 50.0f, 0.01f) << i;
        EXPECT_NEAR(r.w, 54.0f, 0.01f);
        EXPECT_NEAR(r.h, 81.0f, 0.01f);
    }
}

TEST_F(BoardSceneTest, EveryTileOfTheDeepestLevelLiesOnTheTouchSurface) {
    ASSERT_TRUE(Load(MapFile("level_006"), TypeCount("level_006")));
    for (const Pae* tile : controller->Blocks()) {
        Velmora::Runtime::RaycastHit hit;
        // Casts a ray through the tile's own place on the screen, on the "board" layer alone. A
        // miss would mean that a touch on this tile never reaches the board.
        ASSERT_TRUE(Velmora::Runtime::Physics::RaycastFromScreen(
            *board.camera, ScreenOf(tile->position()), hit, 10000.0f, "board"));
        EXPECT_EQ(hit.collider, board.touchSurface);
        // The surface lies behind every tile.
        EXPECT_GT(hit.point.z, tile->position().z);
    }
}

TEST(BoardPlayMap, TheMapsLastLineNamesItsPictureTypes) {
    struct Case {
        std::string text;
        int types;
    };
    // A result of 0 means that no usable count was found. 42 is still accepted and 43 is not;
    // zero, a negative number, an empty text and a last line that is a map row all give 0. Blanks,
    // a carriage return and a final newline around the number are ignored, so " 7 \r\n" gives 7.
    for (const Case& c : {Case{"0,0\n\n4", 4}, Case{"0,0\n\n12\n", 12}, Case{"0,0\n\n42", 42},
                          Case{"0,0\n\n43", 0}, Case{"0,0\n\n0", 0}, Case{"0,0,1.1\n", 0},
                          Case{"", 0}, Case{"0,0\n\n-3", 0}, Case{"0\n\n 7 \r\n", 7}}) {
        EXPECT_EQ(Scenes::MapTypeCount(c.text), c.types) << c.text;
    }
}

// The board-only scene, loaded the way `mosslight --board` loads it.
class BoardPlaySceneTest : public ::testing::Test {
protected:
    BoardPlaySceneTest() {
        Velmora::Runtime::AudioOutput::SetDevice(&audio);
        // A fixed seed makes the random choices the same on every run.
        Velmora::Runtime::Random::InitState(7u);
        Velmora::Core::User::Init();
        // Heard counts the effects that reach the test device, so sound has to be on.
        Velmora::Core::User::SetSound(true);
    }
    ~BoardPlaySceneTest() override { Velmora::Runtime::AudioOutput::SetDevice(nullptr); }

    // A test may call this more than once. The scene and controller are looked up afresh each
    // time, so pointers taken from an earlier board must not be used afterwards. With types left
    // at 0, level_001 still opens with four picture types.
    void Open(const std::string& map, int types = 0) {
        Scenes::RegisterBoardPlay(map, types);
        ASSERT_TRUE(Velmora::Runtime::SceneManager::LoadScene(Scenes::BOARD_PLAY));
        play = world.FindObjectOfType<Scenes::BoardPlay>();
        ASSERT_NE(play, nullptr);
        controller = play->_controller;
        Frame();
    }
    void Frame(const ScriptedInput::Script& script = {}) { scripted.Frame(script); }
    void Key(KeyCode key) { scripted.Press(key); }
    // The cell must still hold a tile, because the result of FindBlock is used directly.
    void TapCell(int x, int y, int z) {
        scripted.Tap(Velmora::Runtime::Camera::Main()->WorldToScreenPoint(
            controller->FindBlock(x, y, z)->position()));
    }
    int Heard(std::string_view sound) const {
        int count = 0;
        for (const std::string& path : audio.Effects()) {
            // Compares the file name alone, so callers pass a bare sound name. In a path without a
            // slash, npos + 1 wraps to 0 and the whole path is compared.
            if (path.substr(path.find_last_of('/') + 1) == sound) ++count;
        }
        return count;
    }

    LogCapture log;
    Velmora::Runtime::TestAudioDevice audio;
    Velmora::Runtime::VirtualClock clock{1.0 / 60.0};
    Velmora::Runtime::World world{clock};
    ScriptedInput scripted{world};
    Scenes::BoardPlay* play = nullptr;
    InGameController* controller = nullptr;
};

TEST_F(BoardPlaySceneTest, TheKeysUseTheItemsAndTheBannerTellsTheEnd) {
    Open(Velmora::Runtime::Resources::LoadText("text/maps/level_001").value_or(""));
    ASSERT_NE(controller->GetEngine(), nullptr);
    EXPECT_EQ(controller->GetEngine()->NormalTypeCnt(), 4);
    EXPECT_EQ(play->BannerText(), "");

    Key(KeyCode::H);
    EXPECT_TRUE(controller->IsHintShown());
    EXPECT_EQ(Heard(ESound::SFX_ItemHint), 2);  // with the chime the level opened with
    Key(KeyCode::S);
    // Right after the hint, S starts no shuffle; the same key does start one further down, once a
    // tile has been taken and put back.
    EXPECT_FALSE(controller->IsShuffling());

    int x = 0, y = 0, z = 0;
    ASSERT_TRUE(controller->GetEngine()->FindHint(x, y, z));
    TapCell(x, y, z);
    ASSERT_EQ(controller->GetEngine()->deckCount(), 1);
    Key(KeyCode::U);
    EXPECT_EQ(controller->GetEngine()->deckCount(), 0);
    Key(KeyCode::S);
    EXPECT_TRUE(controller->IsShuffling());
    EXPECT_EQ(Heard(ESound::SFX_ItemShuffle), 1);
    // A second of frames lets the shuffle run before the next tile is tapped.
    world.Tick(60);

    // The limit of 100 taps keeps a board that never ends from looping forever; the banner check
    // after the loop then fails. The hint is asked for again each turn, since the last tap changed
    // which tiles can be taken.
    for (int taps = 0; taps < 100 && play->BannerText().empty(); ++taps) {
        ASSERT_TRUE(controller->GetEngine()->FindHint(x, y, z));
        TapCell(x, y, z);
    }
    EXPECT_EQ(play->BannerText(), "cleared");
}

TEST_F(BoardPlaySceneTest, AStuckBoardSaysNoMoves) {
    MapDraft stuck;
    // These three tiles leave no move from the start, so the banner is expected straight after
    // opening, without a tap.
    stuck.Put(1, 1, 0, 8000).Put(2, 1, 0, 8000).Put(3, 1, 0, 8000);
    Open(stuck.Text("1"));
    EXPECT_EQ(play->BannerText(), "no moves");
}

// The item keys on a board whose play has ended: nothing happens, and the engine's refused
// shuffle ("Shuffle loopCnt") is not asked for, so a key press is never an error line.
TEST_F(BoardPlaySceneTest, ItemKeysOnAFinishedBoardPutNoErrorInTheLog) {
    MapDraft triple;
    triple.Put(1, 1, 0, 1000).Put(2, 1, 0, 1000).Put(3, 1, 0, 1000);
    MapDraft stuck;
    stuck.Put(1, 1, 0, 8000).Put(2, 1, 0, 8000).Put(3, 1, 0, 8000);
    struct Finished {
        std::string map;
        bool tapEveryTile;
        const char* banner;
    };
    for (const Finished& f : {Finished{triple.Text("1"), true, "cleared"},
                              Finished{stuck.Text("1"), false, "no moves"}}) {
        Open(f.map);
        if (f.tapEveryTile) {
            // Works on a copy of the cells, because every tap takes a tile out of the engine's
            // map.
            std::vector<MapCell> cells = controller->GetEngine()->GetMap();
            for (const MapCell& cell : cells) TapCell(cell.x, cell.y, cell.z);
            world.Tick(120);
        }
        ASSERT_EQ(play->BannerText(), f.banner);

        std::vector<LogLine> errors;
        {
            // The capture lives only in this block, so lines logged while the map was loaded and
            // played are not counted. The errors are copied to the outer list before it ends.
            const EngineLogCapture engineLog(false);
            for (const KeyCode key : {KeyCode::S, KeyCode::H, KeyCode::U}) Key(key);
            world.Tick(60);
            std::copy_if(engineLog.lines.begin(), engineLog.lines.end(), std::back_inserter(errors),
                         [](const LogLine& line) { return line.level == EngineLogLevel::Error; });
        }
        EXPECT_EQ(errors, std::vector<LogLine>{}) << f.banner;
        EXPECT_EQ(play->BannerText(), f.banner);
        EXPECT_FALSE(controller->IsShuffling());
    }
}

TEST_F(BoardPlaySceneTest, AMapTheBoardCannotReadSaysSo) {
    // The cell 1.9 is what the board refuses; the blank line and the count of 4 are of a form that
    // is accepted above. No tile may be left behind from a refused map.
    Open("1.9,0,0,0,0,0,0,0,0,0\n\n4", 4);
    EXPECT_EQ(play->BannerText(), "cannot load the map");
    EXPECT_TRUE(controller->Blocks().empty());
}

}  // namespace
}  // namespace Mosslight::Testing
