// Painting, picking and shifting on the editor's grid by mouse and keys, and the layer and
// grid switches, as a designer works with them.
#include "editor/EditorDesk.h"
#include "runtime/widgets/Image.h"

namespace Mosslight::Testing {
namespace {

using Velmora::Runtime::KeyCode;

// Checks the grid through the editor's own state and through what is visible: layer objects,
// button markers and tile colours. Layers are numbered from 1 in object and button names but from
// 0 in At(), so "LAYER_3" goes with z = 2.
class EditorPaintTest : public EditorDesk {
protected:
    bool LayerShown(int n) { return Find("Layer" + std::to_string(n))->ActiveSelf(); }
    // The marker is the first child of the button's object, so a child placed before it would
    // break this check.
    bool MarkerShown(const std::string& button) {
        return editor->_buttonSet.at(button)->GetGameObject()->Child(0)->ActiveSelf();
    }
    // The picked tile is tinted in full magenta; the exact comparison works because these channel
    // values are plain 0 and 1.
    bool Tinted(const Block& block) {
        const auto color = block._image->GetColor();
        return color.r == 1.0f && color.g == 0.0f && color.b == 1.0f;
    }
};

// The 700 cells are 7 layers of 10 by 10, stored layer after layer, so cell (n - 1) * 100 is the
// first one of layer n. For n = 3 that is index 200.
TEST_F(EditorPaintTest, AFreshEditorShowsOnlyLayerOneWithEveryGrid) {
    EXPECT_EQ(editor->_topLayer, 1);
    EXPECT_EQ(editor->_selectedType, -1);
    ASSERT_EQ(editor->_blocks.size(), 700u);
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(LayerShown(n), n == 1) << n;
        EXPECT_EQ(MarkerShown("LAYER_" + std::to_string(n)), n == 1) << n;
        EXPECT_TRUE(MarkerShown("GRID_" + std::to_string(n))) << n;
        EXPECT_EQ(editor->_blocks[static_cast<std::size_t>((n - 1) * 100)]->Layer(), n);
    }
    EXPECT_FALSE(Find("IngamePannel")->ActiveSelf());
}

// The press paints the first cell and each move paints the one below the pointer, one frame per
// point. A painted tile starts with position type 1, while the cells around it keep 0 for both
// values and their picture stays hidden.
TEST_F(EditorPaintTest, DraggingTheIceToolAcrossThreeCellsPaintsEach) {
    ClickButton("ICE");
    EXPECT_EQ(editor->_selectedType, 8000);
    EXPECT_TRUE(MarkerShown("ICE"));
    EXPECT_EQ(editor->Description(), "얼음패\n주변 블럭을 없애면 일반패가 되는 패");
    Drag({CellPoint(0, 2, 1), CellPoint(0, 2, 2), CellPoint(0, 2, 3)});
    for (int x = 0; x < 10; ++x) {
        const Block& block = *editor->At(0, 2, x);
        const bool painted = x >= 1 && x <= 3;
        EXPECT_EQ(block.BlockType(), painted ? 8000 : 0) << x;
        EXPECT_EQ(block.PositionType(), painted ? 1 : 0) << x;
        EXPECT_EQ(block._image->GetGameObject()->ActiveSelf(), painted) << x;
    }
    EXPECT_EQ(editor->At(0, 2, 1)->_image->GetSprite()->name, "pae_ice");
    // Another tool drops the marker of the first.
    ClickButton("NORMAL");
    EXPECT_FALSE(MarkerShown("ICE"));
    EXPECT_TRUE(MarkerShown("NORMAL"));
}

// Without a tool a click picks a painted tile, and the arrow keys then change its position type:
// left turns 1 into 2, a second left changes nothing, and up turns 2 into 4. The generated text
// carries the result as "6000.4".
TEST_F(EditorPaintTest, APickedCellShiftsByHalfACellWithTheArrowKey) {
    Paint("HIDDEN", {{4, 4}});
    Click(CellPoint(0, 4, 4), 1);  // the right button drops the tool
    EXPECT_EQ(editor->_selectedType, -1);
    EXPECT_EQ(editor->_selectedBlock, nullptr);
    // With no tool, an empty cell picks nothing; the painted one is picked.
    Click(CellPoint(0, 4, 5));
    EXPECT_EQ(editor->_selectedBlock, nullptr);
    Click(CellPoint(0, 4, 4));
    Block& block = *editor->At(0, 4, 4);
    ASSERT_EQ(editor->_selectedBlock, &block);
    EXPECT_TRUE(Tinted(block));
    EXPECT_EQ(editor->Description(),
              "감춤패\n뒤집어져 있어서 선택하기 전까지는 그림을 안보여준다.");

    Key(KeyCode::LeftArrow);
    EXPECT_EQ(block.PositionType(), 2);
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(block.PositionType(), 2);
    Key(KeyCode::UpArrow);
    EXPECT_EQ(block.PositionType(), 4);
    EXPECT_NE(editor->GenerateMapData().find("6000.4"), std::string::npos);
    // The half-cell picture is found where it now shows: half a cell up and to the left.
    const ScreenPoint centre = CellPoint(0, 4, 4);
    // The width comes from the distance between two neighbouring cells, so the click below does
    // not depend on the size of the grid.
    const float cellW = editor->At(0, 0, 1)->GetGameObject()->Transform().Position().x -
                        editor->At(0, 0, 0)->GetGameObject()->Transform().Position().x;
    Click(centre, 1);
    // The shifted picture reaches from one cell width left of the centre up to the centre itself.
    // A point 0.75 widths to the left is inside it but outside the cell, which ends at 0.5, so the
    // pick must follow the picture.
    Click({centre.x - cellW * 0.75f, centre.y - 5.0f});
    EXPECT_EQ(editor->_selectedBlock, &block);
}

// With no tile picked, the button moves the whole layer by one full cell and leaves the position
// types at 1. The tile in column 0 falls off the edge, and those in 5 and 9 move to 4 and 8. Going
// right again brings back these two but not the lost one.
TEST_F(EditorPaintTest, TheOnScreenLeftButtonShiftsTheWholeLayer) {
    Paint("NORMAL", {{3, 0}, {3, 5}, {3, 9}});
    Click(CellPoint(0, 3, 5), 1);
    Click(CellPoint(0, 3, 5));  // picked, but the press on the button drops it
    ASSERT_NE(editor->_selectedBlock, nullptr);
    ClickButton("LEFT");
    EXPECT_EQ(editor->_selectedBlock, nullptr);
    for (int x = 0; x < 10; ++x) {
        const bool tile = x == 4 || x == 8;
        EXPECT_EQ(editor->At(0, 3, x)->BlockType(), tile ? 1 : 0) << x;
        EXPECT_EQ(editor->At(0, 3, x)->PositionType(), tile ? 1 : 0) << x;
    }
    ClickButton("DOWN");
    EXPECT_EQ(editor->At(0, 4, 4)->BlockType(), 1);
    EXPECT_EQ(editor->At(0, 3, 4)->BlockType(), 0);
    ClickButton("UP");
    ClickButton("RIGHT");
    EXPECT_EQ(editor->At(0, 3, 5)->BlockType(), 1);
    EXPECT_EQ(editor->At(0, 3, 9)->BlockType(), 1);
}

// The top layer, which is the one painted on, changes when a layer is shown but not when the last
// one is hidden. After LAYER_3 is switched off it is still 3, and after LAYER_A has shown and
// hidden everything it stays 7.
TEST_F(EditorPaintTest, HidingEveryLayerKeepsTheLastTopLayer) {
    ClickButton("LAYER_3");
    EXPECT_EQ(editor->_topLayer, 3);
    EXPECT_TRUE(LayerShown(3));
    // Painting acts on the top layer.
    Paint("COIN", {{0, 0}});
    EXPECT_EQ(editor->At(2, 0, 0)->BlockType(), 30000);
    EXPECT_EQ(editor->At(0, 0, 0)->BlockType(), 0);
    ClickButton("LAYER_1");
    ClickButton("LAYER_3");
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(LayerShown(n)) << n;
    EXPECT_EQ(editor->_topLayer, 3);
    ClickButton("LAYER_A");
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(LayerShown(n)) << n;
    EXPECT_EQ(editor->_topLayer, 7);
    ClickButton("LAYER_A");
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(MarkerShown("LAYER_" + std::to_string(n))) << n;
    EXPECT_EQ(editor->_topLayer, 7);
}

// GRID_A turns every grid on if at least one is off, and turns them all off only when all are on.
// That is why it takes a second click to hide them here.
TEST_F(EditorPaintTest, TheGridSwitchesHideTheCellBackgrounds) {
    // Reads the Image on the cell's own object, which is the background, and not the tile picture
    // in `_image`.
    const auto background = [this](int z) {
        return editor->At(z, 0, 0)
            ->GetGameObject()
            ->GetComponent<Velmora::Runtime::Image>()
            ->Enabled();
    };
    ClickButton("GRID_2");
    EXPECT_TRUE(background(0));
    EXPECT_FALSE(background(1));
    EXPECT_FALSE(MarkerShown("GRID_2"));
    ClickButton("GRID_A");  // one was off: all on
    EXPECT_TRUE(background(1));
    ClickButton("GRID_A");
    for (int z = 0; z < 7; ++z) EXPECT_FALSE(background(z)) << z;
}

// Plain and hidden tiles are counted together, 6 + 3 = 9, while keys and locks have lines of their
// own with 3 and 2.
TEST_F(EditorPaintTest, RightClickCountsTheLayoutAndClearEmptiesIt) {
    Paint("NORMAL", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}});
    Paint("HIDDEN", {{1, 0}, {1, 1}, {1, 2}});
    Paint("KEY_1", {{2, 0}, {2, 1}, {2, 2}});
    Paint("KEY_1_LOCK", {{3, 0}, {3, 1}});
    // The right button makes the editor count the tiles; the click lands on an empty cell, which
    // therefore adds nothing to the totals.
    Click(CellPoint(0, 9, 9), 1);
    EXPECT_EQ(editor->Description(), "매치패 : 9\n열쇠패 : 3\n자물쇠패 : 2\n미션패 : 0");
    ClickButton("CLEAR");
    EXPECT_EQ(editor->Description(), "");
    for (const Block* block : editor->_blocks) EXPECT_EQ(block->BlockType(), 0);
}

}  // namespace
}  // namespace Mosslight::Testing
