// The test play of a layout from the editor and the way back to it, and the solver's
// verdict of the STATS button, computed while the editor keeps running its frames.
#include <chrono>
#include <thread>

#include "board/InGameController.h"
#include "editor/EditorDesk.h"
#include "flow/GameManager.h"
#include "flow/InGameUI.h"
#include "scenes/InGameScene.h"
#include "solver/LevelStats.h"

namespace Mosslight::Testing {
namespace {

class EditorPlayTest : public EditorDesk {
protected:
    using GameObject = Velmora::Runtime::GameObject;
    ~EditorPlayTest() override { GameManager::Param::mapData.reset(); }
};

TEST_F(EditorPlayTest, APlayTestRunsTheLayoutAndComesBackWithItIntact) {
    Paint("NORMAL", {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}});
    Type("BLOCK_TYPE", "2");
    const std::string layout = editor->GenerateMapData();
    const auto playing = [this] {
        return !editor->GetGameObject()->ActiveSelf() &&
               world.FindObjectOfType<GameManager>() != nullptr;
    };
    ClickButton("PLAY");
    ASSERT_TRUE(world.TickUntil(playing, 30));
    EXPECT_EQ(GameManager::Param::mapData, layout);
    EXPECT_EQ(GameManager::Param::typeCount, 2);
    auto* board = world.FindObjectOfType<InGameController>();
    ASSERT_NE(board, nullptr);
    world.Tick(2);
    EXPECT_EQ(board->BlockCount(), 6);

    // One press on the HUD's way back, served once although both scenes are loaded.
    GameObject* back = nullptr;
    if (auto* hud = world.FindObjectOfType<InGameUI>()) {
        for (GameObject* at = hud->GetGameObject(); at && !back; at = at->Parent()) {
            for (std::size_t i = 0; i < at->ChildCount(); ++i) {
                if (at->Child(i)->Name() == "EDITOR") back = at->Child(i);
            }
        }
    }
    ASSERT_NE(back, nullptr);
    // The stage opens with its mission; Enter takes it away, as the player's OK would.
    Key(Velmora::Runtime::KeyCode::Return);
    world.Tick(30);
    int clicks = 0;
    back->GetComponent<Velmora::Runtime::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    Click(CentreOf(*back));
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(world.TickUntil([this] { return editor->GetGameObject()->ActiveSelf(); }, 30));
    EXPECT_EQ(Velmora::Runtime::SceneManager::GetSceneByName(Scenes::INGAME), nullptr);
    EXPECT_FALSE(GameManager::Param::mapData.has_value());
    EXPECT_EQ(editor->GenerateMapData(), layout);

    // The game flow's own end of a test play brings the editor back the same way.
    ClickButton("PLAY");
    ASSERT_TRUE(world.TickUntil(playing, 30));
    ASSERT_TRUE(GameManager::Param::onTestPlayEnd != nullptr);
    GameManager::Param::onTestPlayEnd();
    EXPECT_TRUE(editor->GetGameObject()->ActiveSelf());
    EXPECT_EQ(editor->GenerateMapData(), layout);
}

TEST_F(EditorPlayTest, AnInvalidLayoutDoesNotStartAPlayTest) {
    Paint("NORMAL", {{0, 0}, {0, 1}});
    Type("BLOCK_TYPE", "1");
    ClickButton("PLAY");
    world.Tick(5);
    EXPECT_TRUE(editor->GetGameObject()->ActiveSelf());
    EXPECT_EQ(editor->Description(), "데이터 검증 실패!!");
    EXPECT_EQ(world.FindObjectOfType<GameManager>(), nullptr);
}

TEST_F(EditorPlayTest, StatsOnASmallLayoutShowsTheSolversAnswer) {
    // Two stacked threes: the hidden three under the plain ones.
    Paint("NORMAL", {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}});
    Paint("HIDDEN", {{4, 4}, {4, 5}, {4, 6}});
    Type("BLOCK_TYPE", "2");
    StatsRequest request;
    request.mapText = editor->GenerateMapData();
    request.types = 2;
    request.runs = Editor::STATS_RUNS;
    std::string error;
    const auto expected = RunLevelStats(request, error);
    ASSERT_TRUE(expected.has_value()) << error;

    ClickButton("STATS");
    EXPECT_EQ(editor->Description().rfind("STATS ", 0), 0u) << editor->Description();
    // The deals run on other threads while the editor keeps taking frames.
    int frames = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (editor->Description().rfind("solver", 0) != 0 &&
           std::chrono::steady_clock::now() < until) {
        Frame();
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(editor->Description(), MapEditor::EditorStats::Verdict(*expected));
    EXPECT_EQ(editor->Description(), "solver 100 %, hint play 100 %, random 100 %");
    EXPECT_GT(frames, 0);
}

TEST_F(EditorPlayTest, LeavingTheEditorCancelsARunningStats) {
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 10; ++x) cells.emplace_back(y, x);
    Paint("NORMAL", cells);
    Type("BLOCK_TYPE", "30");
    ClickButton("STATS");
    editor->GetGameObject()->SetActive(false);
    EXPECT_FALSE(editor->Stats().Running());
}

}  // namespace
}  // namespace Mosslight::Testing
