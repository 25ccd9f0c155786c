// The end of play as the game manager hears it: a cleared board is a win told once, and a
// tap whose three in the tray still has its reaction to come (numbers to open, locks to take
// away) is judged on the board that reaction leaves, never on the board before it.
#include <functional>

#include "BoardTestWorld.h"

namespace Mosslight::Testing {
namespace {

class BoardPlayEndTest : public BoardTest {
protected:
    // Taps takeable tiles until the board reports or nothing can be taken. Of the tiles
    // free now, those `later` names come last; then the picture the tray holds most of.
    int PlayOut(const std::function<bool(BT)>& later, int maxTaps = 200) {
        int taps = 0;
        while (taps < maxTaps && !engine().IsAllClear()) {
            const std::vector<Cell> free = Takeable();
            if (free.empty()) break;
            const std::vector<int> tray = TrayPictures();
            auto score = [&](const Cell& c) {
                const int picture = engine().FilterType(c.x, c.y, c.z);
                const int inTray = static_cast<int>(std::count(tray.begin(), tray.end(), picture));
                return (later(KindAt(c.x, c.y, c.z)) ? 0 : 100) + inTray;
            };
            const Cell best = *std::max_element(
                free.begin(), free.end(),
                [&](const Cell& a, const Cell& b) { return score(a) < score(b); });
            Tap(best);
            ++taps;
        }
        return taps;
    }

    static bool IsNumber(BT kind) {
        const int v = V(kind);
        return v >= V(BT::NUM_1) && v <= V(BT::NUM_9_ON);
    }
};

struct RevivingTriple {
    const char* name;
    std::function<MapDraft()> map;
    int typeCount;
    // The tiles a player takes last, the three whose reaction opens the rest among them.
    std::function<bool(BT)> last;
};

TEST_F(BoardPlayEndTest, ATripleWhoseReactionRevivesPlayEndsInOneWin) {
    const std::vector<RevivingTriple> cases = {
        {"three open ones open three closed twos",
         [] {
             MapDraft map;
             for (int x : {1, 3, 5}) {
                 map.Put(x, 1, 0, BT::NUM_1).Put(x, 4, 0, BT::NUM_2).Put(x, 7, 0, 1);
             }
             return map;
         },
         1, [](BT kind) { return kind == BT::NUM_1_ON || kind == BT::NUM_2_ON; }},
        {"three keys take away the locks over the last plain tiles",
         [] {
             MapDraft map;
             for (int x : {1, 3, 5}) {
                 map.Put(x, 1, 0, BT::KEY_1).Put(x, 5, 0, 1).Put(x, 5, 1, BT::KEY_1_LOCK);
             }
             return map;
         },
         1, [](BT kind) { return kind == BT::KEY_1 || kind == BT::NORMAL; }},
    };
    for (const RevivingTriple& c : cases) {
        SCOPED_TRACE(c.name);
        ends.clear();
        ASSERT_TRUE(Load(c.map().Text(), c.typeCount));
        PlayOut(c.last);
        EXPECT_TRUE(engine().IsAllClear());
        EXPECT_EQ(ends, std::vector<bool>({true}));
    }
}

TEST_F(BoardPlayEndTest, TheTripleThatOpensTheNextNumbersReportsNothingBeforeItReacts) {
    MapDraft map;
    for (int x : {1, 3, 5}) map.Put(x, 1, 0, BT::NUM_1).Put(x, 4, 0, BT::NUM_2);
    ASSERT_TRUE(Load(map.Text(), 1));
    Tap(1, 1, 0);
    Tap(3, 1, 0);
    std::vector<int> twosWhenTold;
    InGameController::Param::onPlayEnd = [&](bool cleared) {
        ends.push_back(cleared);
        twosWhenTold.push_back(V(KindAt(1, 4, 0)));
    };
    Tap(5, 1, 0);
    // Only the twos are left, and they are open: nothing to tell yet.
    EXPECT_EQ(KindAt(1, 4, 0), BT::NUM_2_ON);
    EXPECT_TRUE(ends.empty());
    for (int x : {1, 3, 5}) Tap(x, 4, 0);
    EXPECT_EQ(ends, std::vector<bool>({true}));
    EXPECT_EQ(twosWhenTold, std::vector<int>({V(BT::BLANK)}));
}

TEST_F(BoardPlayEndTest, TheNumberedLevelWithItsNumbersLeftForLastIsWonOnce) {
    ASSERT_TRUE(Load(MapFile("level_005"), TypeCount("level_005")));
    const int taps = PlayOut([](BT kind) { return IsNumber(kind); });
    EXPECT_GT(taps, 0);
    EXPECT_TRUE(engine().IsAllClear());
    EXPECT_EQ(ends, std::vector<bool>({true}));
}

}  // namespace
}  // namespace Mosslight::Testing
