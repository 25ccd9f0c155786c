// Reading map texts: rows and layers, dealing pictures, countdowns, refusing malformed
// maps, and the board renderings written to the log.
#include "EngineTestSupport.h"

namespace Mosslight::Testing {
namespace {

// One row of ten empty cells. Put after a single piece it makes eleven, and the surplus 0 past the
// last column is accepted, so only the piece in front can cause a refusal.
const std::string ZERO_ROW = "0,0,0,0,0,0,0,0,0,0";

// Keeps everything from the first line break on, so the later rows stay on their lines. The text
// must contain a line break, since substr throws when find returns npos.
std::string ReplaceFirstLine(const std::string& text, const std::string& line) {
    return line + text.substr(text.find('\n'));
}

// Useful only for boards of picture tiles: 6002 gives 2, but a key would put its whole value in
// the list.
std::vector<int> PicturesInScanOrder(const Engine& engine) {
    std::vector<int> pictures;
    for (const MapCell& cell : engine.GetMap())
        pictures.push_back(Engine::FilterType(cell.blockValue));
    return pictures;
}

TEST(EngineLoad, LinesWithTooFewPiecesLoadAnEmptyBoard) {
    EngineLogCapture log;
    Engine engine;
    // Three pieces are too few for a board ten wide, so these lines are skipped before their
    // content matters: "a,b,c" is no error and the 1.1 entries place no tiles.
    EXPECT_TRUE(engine.Load("a,b,c\n\n1.1,1.1,1.1\n3", 7, 10, 10, 0, 9));
    EXPECT_TRUE(engine.HasBoard());
    EXPECT_EQ(engine.MapRank(), 7);
    EXPECT_EQ(engine.MapWidth(), 10);
    EXPECT_EQ(engine.MapHeight(), 10);
    EXPECT_EQ(engine.DeckSize(), 9);
    EXPECT_TRUE(engine.GetMap().empty());
    // With nothing to shuffle, the load reports the loop count at error level but still succeeds.
    EXPECT_TRUE(log.Has(EngineLogLevel::Error, "Shuffle loopCnt : 100"));
}

TEST(EngineLoad, RowLinesFillRowsThenLayers) {
    std::string text = ZERO_ROW + "\n3000.2,0,0,0,0,0,0,0,0,0\n\n";
    for (int row = 2; row < 10; ++row) text += ZERO_ROW + "\n";
    // The eleventh row line has index 10, which is layer 10 / 10 = 1 and row 10 % 10 = 0. The
    // blank line stands after row 1 and none stands before this row, so the count of row lines
    // sets the layer, not the gaps.
    text += "0,4000.3,0,0,0,0,0,0,0,0\n\n0";
    Engine engine;
    ASSERT_TRUE(engine.Load(text, 7, 10, 10, 0, 9));
    const std::vector<MapCell> expected = {{0, 1, 0, 3000, 2}, {1, 0, 1, 4000, 3}};
    EXPECT_EQ(engine.GetMap(), expected);
}

TEST(EngineLoad, PicturesAreDealtInGroupsOfThreeInScanOrder) {
    struct Case {
        int typeCount;
        // Read as the picture count only when typeCount is -1; text that is no number then deals
        // like 0.
        std::string lastLine;
        int tiles;
        std::vector<int> pictures;
        // The number of different pictures really dealt, which can be lower than the number asked
        // for.
        int normalTypeCnt;
    };
    // Twelve tiles make four groups. With 2 pictures the groups go 1, 2, 1, 2; with 10 only
    // pictures 1 to 4 are used, and the count reported is 4. A count of 0 gives each group a
    // picture of its own.
    const Case cases[] = {
        {2, "0", 12, {1, 1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 2}, 2},
        {10, "0", 12, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}, 4},
        {0, "0", 12, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}, 4},
        {-1, "6", 18, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6}, 6},
        {-1, "2\r", 9, {1, 1, 1, 2, 2, 2, 1, 1, 1}, 2},
        {-1, "six", 9, {1, 1, 1, 2, 2, 2, 3, 3, 3}, 3},
        {3, "1", 9, {1, 1, 1, 2, 2, 2, 3, 3, 3}, 3},  // the last line counts only for -1
        {-7, "0", 6, {1, 1, 1, 2, 2, 2}, 2},          // a negative count deals like 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typeCount << " / " << c.lastLine);
        // Hidden tiles keep their dealt picture through the shuffle.
        MapDraft draft;
        // Spreads the tiles over three layers, so the placing order differs from the scan order by
        // which the groups are dealt.
        for (int k = 0; k < c.tiles; ++k) draft.Put(k % 10, k / 10, k % 3, BT::HIDDEN);
        Engine engine;
        engine.Seed(1);
        ASSERT_TRUE(engine.Load(draft.Text(c.lastLine), 7, 10, 10, c.typeCount, 9));
        EXPECT_EQ(PicturesInScanOrder(engine), c.pictures);
        EXPECT_EQ(engine.NormalTypeCnt(), c.normalTypeCnt);
    }
}

TEST(EngineLoad, PlainTilesAreShuffledAmongThemselvesHiddenOnesKeepTheirPicture) {
    MapDraft draft;
    for (int x = 0; x < 3; ++x) draft.Put(x, 0, 0, BT::HIDDEN);
    // Nine plain and three hidden tiles make four groups. The hidden row is scanned first and
    // takes picture 1, which leaves 2, 3 and 4 for the plain ones.
    for (int x = 0; x < 9; ++x) draft.Put(x, 2, 0, BT::NORMAL, 1 + x % 4);
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        Engine engine;
        ASSERT_TRUE(LoadDraft(engine, draft, 0, 9, seed));
        std::vector<int> pictures = PicturesInScanOrder(engine);
        const std::vector<int> hidden(pictures.begin(), pictures.begin() + 3);
        EXPECT_EQ(hidden, (std::vector<int>{1, 1, 1}));
        for (int x = 0; x < 3; ++x) EXPECT_EQ(engine.GetBlockType(x, 0, 0), BT::HIDDEN);
        // The order of the plain tiles depends on the seed, so they are compared sorted: the
        // shuffle may move pictures but not add, lose or swap them with the hidden tiles.
        std::sort(pictures.begin() + 3, pictures.end());
        EXPECT_EQ(std::vector<int>(pictures.begin() + 3, pictures.end()),
                  (std::vector<int>{2, 2, 2, 3, 3, 3, 4, 4, 4}));
    }
}

TEST(EngineLoad, IceNumbersAndCountdownsAfterLoading) {
    MapDraft draft;
    // These three are the only tiles that need a picture and form one group, so each gets picture
    // 1 and the ice becomes 8001. Numbers and countdown tiles take no part in the deal.
    draft.Put(0, 0, 0, BT::ICE).Put(1, 0, 0, BT::HIDDEN).Put(2, 0, 0, BT::NORMAL);
    draft.Put(3, 0, 0, BT::NUM_1).Put(4, 0, 0, BT::NUM_2).Put(5, 0, 0, BT::NUM_9);
    draft.Put(6, 0, 0, BT::BLACK_1).Put(7, 0, 0, BT::BLACK_2).Put(8, 0, 0, BT::BLACK_3);
    draft.Put(9, 0, 0, BT::BLACK_2, 4);
    Engine engine;
    ASSERT_TRUE(LoadDraft(engine, draft));
    EXPECT_EQ(engine.GetBlockType(0, 0, 0), BT::ICE);
    EXPECT_EQ(engine.FilterType(0, 0, 0), 1);
    // Loading opens number 1 at once; the higher numbers stay closed.
    EXPECT_EQ(engine.GetBlockType(3, 0, 0), BT::NUM_1_ON);
    EXPECT_EQ(engine.GetBlockType(4, 0, 0), BT::NUM_2);
    EXPECT_EQ(engine.GetBlockType(5, 0, 0), BT::NUM_9);
    EXPECT_EQ(engine.GetTimer(6, 0, 0), 10.0f);
    EXPECT_EQ(engine.GetTimer(7, 0, 0), 20.0f);
    EXPECT_EQ(engine.GetTimer(8, 0, 0), 30.0f);
    // The countdown follows the kind, not the placement: type 4 starts at 20 as well.
    EXPECT_EQ(engine.GetTimer(9, 0, 0), 20.0f);
    // A tile without a countdown and an empty cell both answer 0.
    EXPECT_EQ(engine.GetTimer(0, 0, 0), 0.0f);
    EXPECT_EQ(engine.GetTimer(5, 5, 5), 0.0f);
}

TEST(EngineLoad, APictureCountThatIsNoMultipleOfThreeFailsUndealt) {
    MapDraft draft;
    for (int x = 0; x < 9; ++x) draft.Put(x, 0, 0, BT::NORMAL);
    // Nine plain tiles, the hidden one and the ice make 11 that need a picture; the number tile is
    // not among them. 11 % 3 leaves 2, so no deal is possible.
    draft.Put(0, 1, 0, BT::HIDDEN).Put(1, 1, 0, BT::ICE).Put(2, 1, 0, BT::NUM_1);
    EngineLogCapture log;
    Engine engine;
    EXPECT_FALSE(LoadDraft(engine, draft));
    EXPECT_TRUE(log.HasInfo("typeList.Length 11 % 3 == 2"));
    EXPECT_FALSE(log.HasInfo("[[ BEGIN ]] " + engine.RenderBoard()));
    // Unlike a malformed text, this failed load leaves the parsed board in place. Pictures are
    // undealt and number 1 is still 11000, not opened.
    const std::vector<MapCell> cells = engine.GetMap();
    ASSERT_EQ(cells.size(), 12u);
    for (int x = 0; x < 9; ++x) EXPECT_EQ(cells[x].blockValue, 1);
    EXPECT_EQ(cells[9].blockValue, 6000);
    EXPECT_EQ(cells[10].blockValue, 8000);
    EXPECT_EQ(cells[11].blockValue, 11000);
    EXPECT_EQ(engine.deckCount(), 0);
}

TEST(EngineLoad, ReadableVariantsOfTheSameMap) {
    MapDraft draft;
    draft.Put(0, 0, 0, BT::KEY_1, 2).Put(3, 0, 0, BT::STEAL, 4);
    const std::string base = draft.Text();
    struct Case {
        const char* name;
        std::string firstRow;
    };
    // A piece counts as a tile only when it has exactly two parts, so "1.1.1" leaves its cell
    // empty instead of failing. Past the last column an empty piece, a 0 and even a lone "x" are
    // ignored for the same reason.
    const Case cases[] = {
        {"carriage returns", "3000.2,0,0,9000.4,0,0,0,0,0,0\r"},
        {"spaces and tabs", " 3000 . 2 ,0,0,\t9000.+4,0,0,0,0,0,0"},
        {"plus signs", "+3000.+2,0,0,9000.4,0,0,0,0,0,0"},
        {"value 0 with a placement is empty", "3000.2,0.3,0,9000.4,0,0,0,0,0,0"},
        {"three parts are no tile", "3000.2,1.1.1,0,9000.4,0,0,0,0,0,0"},
        {"empty pieces past the last column", "3000.2,0,0,9000.4,0,0,0,0,0,0,,0,x"},
    };
    Engine reference;
    // Neither tile takes part in the shuffle, so the cells can be compared exactly without a
    // common seed.
    ASSERT_TRUE(reference.Load(base, 7, 10, 10, 0, 9));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        ASSERT_TRUE(engine.Load(ReplaceFirstLine(base, c.firstRow), 7, 10, 10, 0, 9));
        EXPECT_EQ(engine.GetMap(), reference.GetMap());
    }
}

TEST(EngineLoad, MalformedMapsAreRefusedAndChangeNothing) {
    MapDraft good;
    good.Put(1, 1, 1, BT::KEY_2).Put(2, 2, 2, BT::MISSION);
    MapDraft base;
    base.Put(0, 5, 0, BT::KEY_1);
    const std::string text = base.Text();
    struct Case {
        std::string map;
        std::string why;
    };
    // Messages count lines from 1, blank ones included, but columns from 0: "1.y" as the second
    // piece is in column 1. 2147483648 is one more than a 32-bit int holds and must be refused,
    // not wrapped round.
    const Case cases[] = {
        {base.Text(ZERO_ROW), "line 78 is one row line more than the board's 70"},
        {ReplaceFirstLine(text, ZERO_ROW + ",3000.1"), "line 1, column 10: \"3000.1\" lies past"},
        {ReplaceFirstLine(text, "x.1," + ZERO_ROW), "\"x.1\" is not a number pair"},
        {ReplaceFirstLine(text, "0,1.y," + ZERO_ROW), "line 1, column 1: \"1.y\" is not a number"},
        {ReplaceFirstLine(text, "1.," + ZERO_ROW), "\"1.\" is not a number pair"},
        {ReplaceFirstLine(text, ".1," + ZERO_ROW), "\".1\" is not a number pair"},
        {ReplaceFirstLine(text, "1.1 1," + ZERO_ROW), "\"1.1 1\" is not a number pair"},
        {ReplaceFirstLine(text, "+-1.1," + ZERO_ROW), "\"+-1.1\" is not a number pair"},
        {ReplaceFirstLine(text, "2147483648.1," + ZERO_ROW), "is not a number pair"},
        {ReplaceFirstLine(text, "1.99999999999," + ZERO_ROW), "is not a number pair"},
        {ReplaceFirstLine(text, "1.5," + ZERO_ROW), "\"1.5\" has a position type outside 0-4"},
        {ReplaceFirstLine(text, "1.-1," + ZERO_ROW), "position type outside 0-4"},
        {ReplaceFirstLine(text, "-3000.1," + ZERO_ROW), "\"-3000.1\" has a negative block value"},
        {ReplaceFirstLine(text, "3000.0," + ZERO_ROW), "\"3000.0\" is a tile without a position"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Engine engine;
        ASSERT_TRUE(LoadDraft(engine, good));
        // A tile in the tray makes the earlier state more than just a board, so the checks below
        // also catch a refusal that resets the tray.
        ASSERT_EQ(engine.PushToDeck(1, 1, 1), 0);
        const std::vector<MapCell> before = engine.GetMap();
        // Opened after the good load and the push, so the single line expected is the refusal's
        // own.
        EngineLogCapture log;
        EXPECT_FALSE(engine.Load(c.map, 7, 10, 10, 0, 9));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, EngineLogLevel::Warning);
        EXPECT_NE(log.lines[0].text.find(c.why), std::string::npos) << log.lines[0].text;
        EXPECT_EQ(engine.GetMap(), before);
        EXPECT_EQ(engine.deckCount(), 1);
        EXPECT_EQ(engine.MapRank(), 7);
    }
}

TEST(EngineLoad, UnplayableDimensionsAreRefused) {
    struct Case {
        int rank, width, height, deckSize;
    };
    // Besides zero and negative sizes there are products to guard: 7 x 10 x 2000000000 cells
    // overflow a 32-bit int, and 1000 x 1000 x 1000 asks for a billion cells.
    const Case cases[] = {{0, 10, 10, 9},    {7, 0, 10, 9},          {7, 10, -1, 9},
                          {1001, 10, 10, 9}, {7, 10, 2000000000, 9}, {1000, 1000, 1000, 9},
                          {7, 10, 10, 0},    {7, 10, 10, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rank << "x" << c.width << "x" << c.height << " deck " << c.deckSize);
        EngineLogCapture log;
        Engine engine;
        EXPECT_FALSE(engine.Load("1.1,1.1,1.1", c.rank, c.width, c.height, 0, c.deckSize));
        EXPECT_FALSE(engine.HasBoard());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, EngineLogLevel::Warning);
    }
}

// An unplayable load keeps the parsed values unshuffled, which makes every glyph
// of the rendering predictable.
TEST(EngineRendering, GlyphsForEveryKindAndPlacement) {
    // Ten plain tiles, five hidden ones and one ice make 16 that need a picture, one too many for
    // groups of three. The load therefore fails before it can change a value.
    const std::string text =
        "0.0,1.1,2.2,3.3,4.4,5.1,6.2,7.3,8.4,9.1,10.2,6000.3\n"
        "2000.1,2001.1,2002.1,9000.1,3000.1,4000.1,5000.1,7000.1,11000.1,15000.1,19000.1,11001.4\n"
        "6001.1,6005.1,6009.1,6010.1,8000.1,30000.1,3001.1,0,0,0,0,0\n";
    EngineLogCapture log;
    Engine engine;
    EXPECT_FALSE(engine.Load(text, 1, 12, 3, 0, 9));
    EXPECT_TRUE(log.HasInfo("typeList.Length 16 % 3 == 1"));
    // The rule is 2 * 12 + 1 = 25 signs long for twelve columns. It is built in a loop because the
    // sign takes several bytes in UTF-8 and does not fit the fill character of std::string.
    const std::string rule = [] {
        std::string r;
        for (int k = 0; k < 25; ++k) r += "━";
        return r;
    }();
    // A value without a glyph of its own is printed as its number, such as 11001, 6010 or 3001.
    // Rocks and 9000 share one sign, and so do the three keys.
    EXPECT_EQ(engine.RenderBoard(),
              "\nㅤ,１,２,３,４,５,６,７,８,９,10,？\n"
              "囧,囧,囧,囧,♡,♡,♡,Ｍ,⑴,⑸,⑼,11001\n"
              "①,⑤,⑨,6010,8000,30000,3001,ㅤ,ㅤ,ㅤ,ㅤ,ㅤ\n" +
                  rule + "\n");
    EXPECT_EQ(engine.RenderPositions(),
              "\nㅤ,１,２,３,４,１,２,３,４,１,２,３\n"
              "１,１,１,１,１,１,１,１,１,１,１,４\n"
              "１,１,１,１,１,１,１,ㅤ,ㅤ,ㅤ,ㅤ,ㅤ\n" +
                  rule + "\n");
}

TEST(EngineRendering, EachLayerEndsWithARule) {
    Engine engine;
    // Two columns give a rule of 2 * 2 + 1 = 5 signs. The leading line break comes once for the
    // whole text, not once for each layer.
    ASSERT_TRUE(engine.Load("3000.1,0\n\n0,4000.2\n", 2, 2, 1, 0, 9));
    EXPECT_EQ(engine.RenderBoard(), "\n♡,ㅤ\n━━━━━\nㅤ,♡\n━━━━━\n");
}

TEST(EngineRendering, LoadWritesTheBoardWhenDebugIsSetAndTheSinkWantsIt) {
    MapDraft draft;
    // The three plain tiles form one full group, so the load succeeds and adds no line about a
    // failed deal or an empty shuffle to the count below.
    draft.Put(0, 0, 0, BT::KEY_1).Put(1, 0, 0, BT::NORMAL).Put(2, 0, 0, BT::NORMAL);
    draft.Put(3, 0, 0, BT::NORMAL);
    struct Case {
        bool debug;
        bool renderings;
        bool expected;
    };
    for (const Case& c :
         {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.debug << c.renderings);
        EngineLogCapture log(c.renderings);
        Engine engine;
        // Must be set before loading, since Load itself writes the rendering.
        engine.DEBUG = c.debug;
        ASSERT_TRUE(LoadDraft(engine, draft));
        EXPECT_EQ(log.HasInfo("[[ BEGIN ]] " + engine.RenderBoard()), c.expected);
        // Either switch alone silences the output, and a successful load writes nothing besides
        // the rendering.
        EXPECT_EQ(log.lines.size(), c.expected ? 1u : 0u);
    }
}

}  // namespace
}  // namespace Mosslight::Testing
