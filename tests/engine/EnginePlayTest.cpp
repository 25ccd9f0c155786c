// The engine playing by itself: one auto-match move, level validation, and long random
// plays checked cell by cell against the board rules.
#include <array>
#include <cstdlib>
#include <optional>
#include <random>

#include "EngineTestSupport.h"

namespace Mosslight::Testing {
namespace {

// Lets the engine choose its own moves and compares the results with logs, counts and rules
// restated here. The MatchAuto tests follow single moves on tiny boards, and the Validate tests
// run whole levels built by ValidateCases. The random plays load RandomMap's text, mix takes,
// undos, shuffles and auto moves, and hand the engine to CheckAgainstRules after the load and
// after the moves carried out. Fixed seeds let a failing play be repeated.
TEST(EngineMatchAuto, TakesTheHintAndClearsATripleWithItsEffect) {
    Engine engine;
    ASSERT_TRUE(engine.Load("3000.1,3000.1,3000.1,3001.1", 1, 4, 1, 0, 9));
    EngineLogCapture log;
    ASSERT_TRUE(engine.MatchAuto());
    EXPECT_EQ(log.lines, (std::vector<LogLine>{
                             {EngineLogLevel::Info, "MatchAuto"},
                             {EngineLogLevel::Info, "IsAvailableToPush"},
                             {EngineLogLevel::Info, "\n★,♡,♡,3001\n━━━━━━━━━\n"},
                         }));
    EXPECT_EQ(engine.deckCount(), 1);
    EXPECT_EQ(engine.GetBlockType(0, 0, 0), BT::BLANK);
    // The second and third keys complete the triple: the tray goes from 1 to 3 and back to 0, and
    // the matched 3000s also take the lock 3001 off the board.
    ASSERT_TRUE(engine.MatchAuto());
    ASSERT_TRUE(engine.MatchAuto());
    EXPECT_EQ(engine.deckCount(), 0);
    EXPECT_TRUE(engine.GetMap().empty()) << "the keys removed their lock";
    EXPECT_TRUE(engine.IsAllClear());
    log.lines.clear();
    // With the board empty the call stops right after logging its name, without asking for room in
    // the tray.
    EXPECT_FALSE(engine.MatchAuto());
    EXPECT_EQ(log.Plain(), std::vector<std::string>{"MatchAuto"});
}

TEST(EngineMatchAuto, AFullTrayEndsWithoutTouchingTheBoard) {
    Engine engine;
    // The last argument is the tray size. Two takes of different kinds fill it without forming a
    // triple, so nothing leaves the tray again.
    ASSERT_TRUE(engine.Load("3000.1,4000.1,5000.1", 1, 3, 1, 0, 2));
    Take(engine, 0, 0, 0);
    Take(engine, 1, 0, 0);
    const std::vector<MapCell> before = engine.GetMap();
    EngineLogCapture log;
    EXPECT_FALSE(engine.MatchAuto());
    EXPECT_EQ(log.Plain(), (std::vector<std::string>{"MatchAuto", "END"}));
    EXPECT_EQ(engine.GetMap(), before);
    EXPECT_EQ(engine.deckCount(), 2);
}

struct ValidateCase {
    const char* name;
    MapDraft draft;
    bool clears;
    bool endsEmpty = false;
};

// The order matters: SelfPlayLogsEveryAttempt picks entries 1, 2 and 3 by index, so new levels
// belong at the end.
std::vector<ValidateCase> ValidateCases() {
    std::vector<ValidateCase> cases;
    {
        MapDraft d;
        for (int x = 0; x < 6; ++x) d.Put(x, 0, x % 2, BT::NORMAL, 1 + x % 4);
        for (int x = 0; x < 3; ++x) d.Put(x, 2, 0, BT::KEY_1).Put(x, 4, 0, BT::HIDDEN);
        d.Put(5, 5, 3, BT::KEY_1_LOCK).Put(6, 5, 0, BT::ROCK_1);
        cases.push_back({"plain, hidden and keys", d, true});
    }
    {
        MapDraft d;
        // The three plain tiles can go, but a 2 opens after a triple of open 1s, and there is none
        // here.
        for (int x = 0; x < 3; ++x) d.Put(x, 0, 0, BT::NORMAL).Put(x, 2, 0, BT::NUM_2);
        cases.push_back({"closed numbers that nothing opens", d, false});
    }
    {
        MapDraft d;
        const int kinds[] = {3000,  4000,  5000,  7000,  21000, 22000,
                             23000, 11000, 12001, 13001, 14001};
        for (int x = 0; x < 11; ++x) d.Put(x % 10, x / 10, 0, kinds[x]);
        cases.push_back({"eleven lone kinds fill the tray", d, false});
    }
    {
        MapDraft d;
        d.Put(0, 0, 0, BT::ROCK_1).Put(1, 0, 0, BT::STEAL);
        cases.push_back({"a board with nothing to clear", d, true});
    }
    for (bool mission : {true, false}) {
        // 120 plain tiles: more than a hundred moves can take, unless a mission clears all.
        MapDraft d;
        int plain = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                if (y > 0 || x > 2) d.Put(x, y, 0, BT::NORMAL), ++plain;
        // Layer 0 holds 100 - 3 = 97 tiles, so 23 more go on layer 1 from row 5 on. The total of
        // 120 divides by three, as loading demands.
        for (int k = 0; plain < 120; ++k, ++plain) d.Put(k % 10, 5 + k / 10, 1, BT::NORMAL);
        if (mission)
            for (int x = 0; x < 3; ++x) d.Put(x, 0, 0, BT::MISSION);
        // Three missions empty every cell: the last rendering is the empty board's.
        cases.push_back({mission ? "a mission clears a big board" : "a big board without mission",
                         d, mission, mission});
    }
    return cases;
}

TEST(EngineValidate, SelfPlayTellsWhetherALevelClears) {
    for (const ValidateCase& c : ValidateCases()) {
        for (bool listening : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (listening ? " (logged)" : ""));
            std::optional<EngineLogCapture> log;
            if (listening) log.emplace();
            Engine engine;
            engine.Seed(11);
            EXPECT_EQ(engine.Validate(c.draft.Text(), 7, 10, 10, 0), c.clears);
            EXPECT_FALSE(engine.HasBoard());
            if (!listening) continue;
            const std::string last = log->lines.back().text;
            Engine empty;
            ASSERT_TRUE(empty.Load("", 7, 10, 10, 0, 9));
            EXPECT_EQ(last.rfind("[[ END ]]\n", 0), 0u);
            if (c.endsEmpty) {
                EXPECT_EQ(last, "[[ END ]]" + empty.RenderBoard());
            } else {
                EXPECT_NE(last, "[[ END ]]" + empty.RenderBoard());
            }
        }
    }
}

TEST(EngineValidate, SelfPlayLogsEveryAttempt) {
    const auto cases = ValidateCases();
    EngineLogCapture log;
    Engine engine;
    EXPECT_FALSE(engine.Validate(cases[1].draft.Text(), 7, 10, 10, 0));
    // The play does not stop early when it is stuck: all hundred attempts run, though just the
    // three plain tiles get as far as the tray.
    EXPECT_EQ(log.Count("MatchAuto"), 100);
    EXPECT_EQ(log.Count("IsAvailableToPush"), 3);
    log.lines.clear();
    EXPECT_FALSE(engine.Validate(cases[2].draft.Text(), 7, 10, 10, 0));
    // Ten attempts get to the room check and the other 90 end at a full tray, 10 + 90 = 100.
    EXPECT_EQ(log.Count("IsAvailableToPush"), 10);
    EXPECT_EQ(log.Count("END"), 90);
    log.lines.clear();
    EXPECT_TRUE(engine.Validate(cases[3].draft.Text(), 7, 10, 10, 0));
    EXPECT_EQ(log.Count("MatchAuto"), 0);
}

TEST(EngineValidate, AMapThatDoesNotLoadFails) {
    MapDraft d;
    for (int x = 0; x < 4; ++x) d.Put(x, 0, 0, BT::NORMAL);
    EngineLogCapture log;
    Engine engine;
    EXPECT_FALSE(engine.Validate(d.Text(), 7, 10, 10, 0));
    EXPECT_EQ(log.Plain(), (std::vector<std::string>{"typeList.Length 4 % 3 == 1", "Load Fail"}));
    log.lines.clear();
    EXPECT_FALSE(engine.Validate("1.9", 7, 1, 1, 0));
    EXPECT_EQ(log.Plain().back(), "Load Fail");
}

// ---- Long random plays, checked against the rules written out plainly ----

// Half-cell corner of a tile's square; tiles overlap when both corners lie closer than
// a whole cell.
bool Overlap(int x1, int y1, int p1, int x2, int y2, int p2) {
    // Corners are in half cells: types 2 and 4 sit half a cell lower in x, types 3 and 4 in y.
    // Type 1 at x = 5 gives 10 and type 2 at x = 6 gives 11, so they overlap in x; type 1 at x = 6
    // gives 12 and merely touches.
    const auto cx = [](int x, int p) { return 2 * x - (p == 2 || p == 4); };
    const auto cy = [](int y, int p) { return 2 * y - (p == 3 || p == 4); };
    return std::abs(cx(x1, p1) - cx(x2, p2)) < 2 && std::abs(cy(y1, p1) - cy(y2, p2)) < 2;
}

// Answers from positions alone whether a tile in a higher layer lies over the cell. The 3 by 3
// block is enough: two cells away the corners still differ by at least 4 - 1 = 3 half cells.
bool CoveredByGeometry(const Engine& e, int x, int y, int z) {
    const int p = e.GetPositionType(x, y, z);
    for (int i = z + 1; i < e.MapRank(); ++i)
        for (int ny = y - 1; ny <= y + 1; ++ny)
            for (int nx = x - 1; nx <= x + 1; ++nx) {
                const int q = e.GetPositionType(nx, ny, i);
                if (q == 0) continue;
                // An empty cell, p = 0, counts as covered just by a tile in its own column. For
                // two tiles in one column the corners differ by at most 1, so they overlap
                // whatever their types.
                if ((nx == x && ny == y) || (p != 0 && Overlap(x, y, p, nx, ny, q))) return true;
            }
    return false;
}

void CheckAgainstRules(const Engine& e) {
    std::vector<std::array<int, 3>> takeable;
    int counting = 0;
    for (int z = 0; z < e.MapRank(); ++z)
        for (int y = 0; y < e.MapHeight(); ++y)
            for (int x = 0; x < e.MapWidth(); ++x) {
                // A failed ASSERT returns from this function alone, so the play loop has to test
                // HasFatalFailure itself.
                ASSERT_EQ(e.IsUpperEmpty(x, y, z), !CoveredByGeometry(e, x, y, z))
                    << x << "," << y << "," << z;
                if (e.IsSelectable(x, y, z) && e.IsUpperEmpty(x, y, z))
                    takeable.push_back({x, y, z});
                const int kind = static_cast<int>(e.GetBlockType(x, y, z));
                // Blanks, stones, locks and steal tiles need not be cleared. Ice and closed
                // numbers do count, although they cannot be taken yet.
                if (kind != 0 && kind != 2000 && kind != 2001 && kind != 2002 && kind != 3001 &&
                    kind != 4001 && kind != 5001 && kind != 9000)
                    ++counting;
            }
    EXPECT_EQ(e.GetClickableCount(), static_cast<int>(takeable.size()));
    EXPECT_EQ(e.GetRemaindBlockCount(), counting);
    EXPECT_EQ(e.IsAllClear(), counting == 0);

    const std::vector<int> tray = TrayPictures(e);
    const auto inTray = [&](int picture) {
        return static_cast<int>(std::count(tray.begin(), tray.end(), picture));
    };
    // Stays at -1 when nothing can be taken, and FindHint must then write the same three values.
    std::array<int, 3> expected = {-1, -1, -1};
    for (const auto& cell : takeable) {
        const int picture = e.FilterType(cell[0], cell[1], cell[2]);
        // With three or more in the tray a picture must be there twice, so that the tile completes
        // a triple; with one or two, a single match is enough. An empty tray wants nothing and
        // leaves the choice to the first takeable tile.
        if ((tray.size() >= 3 && inTray(picture) >= 2) ||
            (!tray.empty() && tray.size() < 3 && inTray(picture) >= 1)) {
            expected = cell;
            break;
        }
    }
    if (expected[0] < 0 && !takeable.empty()) expected = takeable.front();
    std::array<int, 3> hint;
    EXPECT_EQ(e.FindHint(hint[0], hint[1], hint[2]), !takeable.empty());
    EXPECT_EQ(hint, expected);
}

std::string RandomMap(std::mt19937& random) {
    const int kinds[] = {1,     1,     1,    1,     1,     1,     6000, 8000, 2000,  2001,
                         2002,  3000,  3001, 4000,  4001,  5000,  5001, 9000, 11000, 12000,
                         13000, 12001, 7000, 21000, 22000, 30000, 1,    1,    1,     1};
    MapDraft d;
    std::vector<std::array<int, 3>> pictureCells;
    const double density = std::uniform_real_distribution<double>(0.1, 0.7)(random);
    for (int z = 0; z < 7; ++z)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                if (std::uniform_real_distribution<double>(0, 1)(random) > density) continue;
                const int value = kinds[random() % std::size(kinds)];
                d.Put(x, y, z, value, 1 + static_cast<int>(random() % 4));
                if (Engine::IsContaindType(value)) pictureCells.push_back({x, y, z});
            }
    // Blanks at most two cells, so that the picture count divides by three. Zero already does, so
    // back() is not called on an empty list.
    while (pictureCells.size() % 3 != 0) {
        // These names refer into the vector, so the cell must be blanked before pop_back ends
        // their element.
        const auto& [x, y, z] = pictureCells.back();
        d.Put(x, y, z, 0, 0);
        pictureCells.pop_back();
    }
    return d.Text(std::to_string(random() % 12));
}

TEST(EngineRandomPlay, CountsHintsAndCoversFollowTheBoardThroughEveryMove) {
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        Engine engine;
        engine.Seed(seed);
        ASSERT_TRUE(engine.Load(RandomMap(random), 7, 10, 10, -1, 9));
        CheckAgainstRules(engine);
        for (int step = 0; step < 150 && !HasFatalFailure(); ++step) {
            const int roll = static_cast<int>(random() % 100);
            int x, y, z, idx;
            if (roll < 55) {
                const std::vector<MapCell> cells = engine.GetMap();
                if (cells.empty()) break;
                const MapCell& cell = cells[random() % cells.size()];
                if (!engine.IsSelectable(cell.x, cell.y, cell.z) ||
                    !engine.IsUpperEmpty(cell.x, cell.y, cell.z) || !engine.IsAvailableToPush())
                    continue;
                Take(engine, cell.x, cell.y, cell.z);
                int a, b, c;
                if (engine.CheckMatch(a, b, c)) {
                    // The effect comes first because the matched kind is read from tray slot a,
                    // which the next line empties.
                    engine.MatchSPBlock(engine.GetBlockTypeInDeck(a));
                    engine.RemoveTileInDeck(a, b, c);
                }
            } else if (roll < 75) {
                const int before = engine.deckCount();
                EXPECT_EQ(engine.Undo(x, y, z, idx), before > 0);
                EXPECT_EQ(engine.deckCount(), std::max(0, before - 1));
            } else if (roll < 85) {
                engine.DoShuffle(1);
            } else {
                engine.MatchAuto();
            }
            CheckAgainstRules(engine);
            EXPECT_LE(engine.deckCount(), engine.DeckSize());
        }
    }
}

}  // namespace
}  // namespace Mosslight::Testing
