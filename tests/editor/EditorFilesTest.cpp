// Checking, saving and loading map texts from the editor: the engine's verdict, two saves
// under one name, a saved map read back cell by cell, and file names that would leave the
// maps folder refused with nothing written.
#include <fstream>
#include <regex>
#include <sstream>

#include "editor/EditorDesk.h"
#include "engine/Engine.h"

namespace Mosslight::Testing {
namespace {

// Drives the editor through its buttons and text fields, then compares what is on disk with what
// the editor generates. Each test gets its own maps folder from the base class, so whole folder
// listings can be compared.
class EditorFilesTest : public EditorDesk {
protected:
    // A file that cannot be opened gives an empty text and not an error.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A folder that does not exist counts as empty. The names are sorted because
    // directory_iterator promises no order.
    static std::vector<std::string> Names(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        if (!std::filesystem::exists(folder)) return names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Tells the colour of an error message from that of a normal one by the green channel alone.
    bool Red() const { return editor->DescriptionColor().g < 0.5f; }
};

// Fixes the text format: each of the seven layers is ten rows of ten values followed by a blank
// line, and the block type count ends the text without a line break. With 20 characters to a row
// that makes 7 * 201 + 1 = 1408 characters.
TEST_F(EditorFilesTest, AnEmptyGridIsSevenBlocksOfZerosAndTheCount) {
    Type("BLOCK_TYPE", "4");
    std::string row = "0,0,0,0,0,0,0,0,0,0\n";
    std::string expected;
    for (int z = 0; z < 7; ++z) {
        for (int y = 0; y < 10; ++y) expected += row;
        expected += "\n";
    }
    EXPECT_EQ(editor->GenerateMapData(), expected + "4");
}

// Three equal tiles with one block type pass and a fourth makes the layout fail. A count that is
// not a number has its own message, which repeats the typed text.
TEST_F(EditorFilesTest, ValidateTellsAGoodLayoutFromABadOne) {
    struct Case {
        const char* name;
        int tiles;
        const char* count;
        const char* message;
        bool red;
    };
    const Case cases[] = {
        {"three plain tiles", 3, "1", "데이터 검증 성공", false},
        {"four plain tiles", 4, "1", "데이터 검증 실패!!", true},
        {"a count that is no number", 3, "x", "데이터 검증 실패!! - 블럭 타입 개수 오류 : x", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one editor, so tiles from the previous case would be counted too if the
        // grid were not cleared.
        ClickButton("CLEAR");
        std::vector<std::pair<int, int>> cells;
        for (int x = 0; x < c.tiles; ++x) cells.emplace_back(5, x);
        Paint("NORMAL", cells);
        Type("BLOCK_TYPE", c.count);
        ClickButton("VALIDATE");
        EXPECT_EQ(editor->Description(), c.message);
        EXPECT_EQ(Red(), c.red);
    }
}

// The first file must keep its content, and the second save goes to a new file with the date and
// time added to its name.
TEST_F(EditorFilesTest, SavingTwiceUnderOneNameKeepsTheFirstAndStampsTheSecond) {
    Paint("NORMAL", {{0, 0}, {0, 1}, {0, 2}});
    Type("BLOCK_TYPE", "1");
    Type("OUTPUT_FN", "meadow");
    ClickButton("SAVE");
    ASSERT_EQ(Names(Maps()), std::vector<std::string>{"meadow.txt"});
    const std::string first = Read(Maps() / "meadow.txt");
    EXPECT_EQ(first, editor->GenerateMapData());
    EXPECT_FALSE(Red());

    // Changes the grid between the saves, so an overwritten first file would no longer match the
    // text read before.
    Paint("ICE", {{1, 0}, {1, 1}, {1, 2}});
    ClickButton("SAVE");
    const auto names = Names(Maps());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(Read(Maps() / "meadow.txt"), first);
    // The stamped name is at index 1 because '.' sorts before '_', which puts "meadow.txt" first.
    EXPECT_TRUE(
        std::regex_match(names[1], std::regex(R"(meadow_\d{4}-\d\d-\d\d_\d\d:\d\d:\d\d\.txt)")))
        << names[1];
    EXPECT_EQ(Read(Maps() / names[1]), editor->GenerateMapData());
    // What the editor saves, the game loads.
    Engine engine;
    EXPECT_TRUE(engine.Load(Read(Maps() / names[1]), 7, 10, 10, -1, 9));
}

// Fills cells in the first and the fourth layer, including the first and last cell of a layer, and
// shifts one of them so that a position type other than the painted one has to survive the round
// trip.
TEST_F(EditorFilesTest, ASavedMapLoadsBackIntoEveryCell) {
    Paint("NORMAL", {{0, 0}, {0, 1}, {9, 9}});
    Paint("ROCK_2", {{5, 5}});
    ClickButton("LAYER_4");
    Paint("NUM_3", {{2, 7}});
    // The right click drops the painting tool, so the next click picks the tile instead of
    // painting it. The left arrow then moves its position type to 2.
    Click(CellPoint(3, 2, 7), 1);
    Click(CellPoint(3, 2, 7));
    Velmora::Runtime::KeyCode left = Velmora::Runtime::KeyCode::LeftArrow;
    Key(left);
    Type("BLOCK_TYPE", "7");
    Type("OUTPUT_FN", "round");
    ClickButton("SAVE");
    const auto before = Snapshot();
    ClickButton("CLEAR");
    // Makes sure that CLEAR really changed the grid; otherwise the comparison after LOAD would
    // hold even if nothing had been loaded.
    ASSERT_NE(Snapshot(), before);
    Type("INPUT_FN", "round");
    ClickButton("LOAD");
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(editor->At(3, 2, 7)->PositionType(), 2);
}

// Cells are filled by counting values, not lines. 2000.2 is the twentieth value, index 19, and
// lands in row 1, column 9; 6000 follows at index 20 in row 2, column 0. The empty piece uses up
// no cell, so the next 1.1 goes to column 1. A value without a position type gets 0, which must
// not be written back as "6000.0".
TEST_F(EditorFilesTest, LoadFillsCellsInFileOrderAndNeverWritesAPieceWithoutPosition) {
    // An output stream creates the file but not its folder, so the folder has to exist first.
    std::filesystem::create_directories(Maps());
    // Two rows run together on one line, then a bare value with no position type.
    std::ofstream(Maps() / "hand.txt") << "1.1,8000.3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2000.2\n"
                                          "6000,,1.1\n3";
    Type("INPUT_FN", "hand");
    ClickButton("LOAD");
    EXPECT_EQ(editor->At(0, 0, 0)->BlockType(), 1);
    EXPECT_EQ(editor->At(0, 0, 1)->PositionType(), 3);
    EXPECT_EQ(editor->At(0, 1, 9)->BlockType(), 2000);
    EXPECT_EQ(editor->At(0, 2, 0)->BlockType(), 6000);
    EXPECT_EQ(editor->At(0, 2, 0)->PositionType(), 0);
    EXPECT_EQ(editor->At(0, 2, 1)->BlockType(), 1);  // the empty piece is skipped
    const std::string text = editor->GenerateMapData();
    EXPECT_EQ(text.find(".0"), std::string::npos);
    EXPECT_EQ(text.substr(0, 40), "1.1,8000.3,0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0");
    // A missing map leaves the grid as it was.
    Type("INPUT_FN", "nowhere");
    ClickButton("LOAD");
    EXPECT_EQ(editor->Description(), "nowhere이 경로에 없습니다.");
    EXPECT_TRUE(Red());
    EXPECT_EQ(editor->At(0, 0, 0)->BlockType(), 1);
}

// The layout itself is a good one, three plain tiles with a count of 1, so the name is the only
// reason for a refusal.
TEST_F(EditorFilesTest, NamesThatLeaveTheMapsFolderAreRefused) {
    Paint("NORMAL", {{0, 0}, {0, 1}, {0, 2}});
    Type("BLOCK_TYPE", "1");
    std::filesystem::create_directories(Maps());
    for (const char* name : {"../x", "a/b", "..", "a\\b", "c:d", ""}) {
        SCOPED_TRACE(name);
        Type("OUTPUT_FN", name);
        ClickButton("SAVE");
        EXPECT_EQ(editor->Description(), std::string("파일 이름 오류 : ") + name);
        EXPECT_TRUE(Red());
        Type("INPUT_FN", name);
        ClickButton("LOAD");
        EXPECT_TRUE(Red());
    }
    EXPECT_TRUE(Names(Maps()).empty());
    // Lists the folder above as well, because a save under "../x" would have left its file there,
    // next to "maps".
    EXPECT_EQ(Names(Maps().parent_path()), std::vector<std::string>{"maps"});
    EXPECT_FALSE(std::filesystem::exists(Maps() / "a"));
}

}  // namespace
}  // namespace Mosslight::Testing
