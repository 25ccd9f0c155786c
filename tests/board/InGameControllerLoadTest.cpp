// Loading a level into the board: where the tiles go, what each kind of tile shows, the
// level's picture permutation, the tray's redraw, and the end of play seen by a redraw.
#include <cmath>
#include <map>
#include <set>

#include "BoardTestWorld.h"
#include "support/LogCapture.h"

namespace Mosslight::Testing {
namespace {

// What one tile layer shows: its sprite's name when shown, "" when hidden.
std::string Shown(const Velmora::Runtime::SpriteRenderer* layer) {
    // A missing layer, a disabled one and one without a sprite all read as "", so an expected ""
    // accepts any of the three.
    if (!layer || !layer->Enabled() || !layer->GetSprite()) return {};
    return layer->GetSprite()->name;
}
// Ignores whether the layer is enabled. This is how the tests check sprites that are assigned but
// kept out of sight, such as overlays and face-down pictures.
std::string Loaded(const Velmora::Runtime::SpriteRenderer* layer) {
    return layer && layer->GetSprite() ? layer->GetSprite()->name : std::string();
}

// Adds a lookup by kind, for maps whose tiles may not stay in the cell they were put in.
class BoardLoadTest : public BoardTest {
protected:
    // The first tile of a kind in map order: coin tiles move with the shuffle of every load.
    const Pae* FirstOf(int value) const {
        // Ones are dealt open.
        const BT kind = value == V(BT::NUM_1) ? BT::NUM_1_ON : Engine::GetBlockType(value);
        // The kind is read from the engine as the tile stands now, so 11000 has to be sought as
        // NUM_1_ON; its closed kind would not be found.
        for (const Pae* tile : controller->Blocks()) {
            if (KindAt(tile->x(), tile->y(), tile->z()) == kind) return tile;
        }
        // ASSERT macros need a void function, so the failure is recorded here and the callers
        // assert that the result is not null.
        ADD_FAILURE() << "no tile of " << value;
        return nullptr;
    }
};

TEST_F(BoardLoadTest, TilesArePlacedByCellLayerAndHalfOffset) {
    MapDraft map;
    // The arguments are column, row, layer, value and an optional position type. Two tiles share a
    // cell six layers apart, so their difference shows the layer step alone.
    map.Put(4, 4, 0, 1).Put(4, 4, 6, 1).Put(2, 5, 1, 1, 3);
    ASSERT_TRUE(Load(map.Text(), 3));
    ASSERT_EQ(controller->Blocks().size(), 3u);

    const Vector3 low = controller->FindBlock(4, 4, 0)->GetTransform().LocalPosition();
    const Vector3 high = controller->FindBlock(4, 4, 6)->GetTransform().LocalPosition();
    // Six layers give 60 in depth, 10 each, with the higher layer at the smaller z.
    EXPECT_NEAR(low.z - high.z, 60.0f, 1e-4f);
    // Each layer also moves the tile 0.15 left and 0.15 up, which makes 0.9 over six layers.
    EXPECT_NEAR(low.x - high.x, 0.9f, 1e-4f);
    EXPECT_NEAR(high.y - low.y, 0.9f, 1e-4f);

    const Vector3 shifted = controller->FindBlock(2, 5, 1)->GetTransform().LocalPosition();
    // Column 2 gives 2 * 0.8 = 1.6, less 0.15 for the one layer.
    EXPECT_NEAR(shifted.x, 1.45f, 1e-4f);
    // Row 5 gives -5 * 1.2 = -6; position type 3 adds half a row, 0.6, and the layer 0.15.
    EXPECT_NEAR(shifted.y, -5.25f, 1e-4f);
    EXPECT_NEAR(shifted.z, -26.5f, 1e-4f);
}

TEST_F(BoardLoadTest, PositionTypesOffsetHalfACell) {
    // Type 1 is the plain place. Type 2 moves the tile left by 0.4, half a column of 0.8; type 3
    // moves it up by 0.6, half a row of 1.2, and changes the depth by 0.5; type 4 does both.
    struct Case {
        int positionType;
        float x, y, depth;
    };
    // Column 3, row 2, layer 0: 2.4 across, -2.4 down, depth -9.
    for (const Case& c : {Case{1, 2.4f, -2.4f, -9.0f}, Case{2, 2.0f, -2.4f, -9.0f},
                          Case{3, 2.4f, -1.8f, -8.5f}, Case{4, 2.0f, -1.8f, -8.5f}}) {
        MapDraft map;
        // Two more plain tiles bring the pictures to three, the number that makes a match.
        map.Put(3, 2, 0, 1, c.positionType).Put(6, 6, 0, 1).Put(8, 6, 0, 1);
        ASSERT_TRUE(Load(map.Text(), 1)) << c.positionType;
        const Vector3 at = controller->FindBlock(3, 2, 0)->GetTransform().LocalPosition();
        EXPECT_NEAR(at.x, c.x, 1e-4f) << c.positionType;
        EXPECT_NEAR(at.y, c.y, 1e-4f) << c.positionType;
        EXPECT_NEAR(at.z, c.depth, 1e-4f) << c.positionType;
    }
}

TEST_F(BoardLoadTest, OneViewPerOccupiedCellInMapOrderFoundByItsKey) {
    ASSERT_TRUE(Load(MapFile("level_002"), TypeCount("level_002")));
    const std::vector<MapCell> cells = engine().GetMap();
    // This has to be fatal, because the loop indexes the views by the position of the engine's
    // cells.
    ASSERT_EQ(controller->Blocks().size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Pae* tile = controller->Blocks()[i];
        EXPECT_EQ(tile->x(), cells[i].x);
        EXPECT_EQ(tile->y(), cells[i].y);
        EXPECT_EQ(tile->z(), cells[i].z);
        // The lookup must return the very view in the list, not another one with the same
        // coordinates.
        EXPECT_EQ(controller->FindBlock(cells[i].x, cells[i].y, cells[i].z), tile);
        EXPECT_TRUE(tile->GetGameObject()->ActiveSelf());
        EXPECT_EQ(tile->GetGameObject()->Parent(), board.pivot);
    }
    EXPECT_EQ(InGameController::TileKey(3, 4, 0), "3,4,0");
    EXPECT_EQ(controller->BlockCount(), engine().GetRemaindBlockCount());
    // An active template would show as an extra tile that belongs to no cell.
    EXPECT_FALSE(board.tileTemplate->GetGameObject()->ActiveSelf());
}

// A good level is loaded first so that there are views and tray slots to clear. The bad map is the
// same text with its first character replaced by "1.5".
TEST_F(BoardLoadTest, AMapTheEngineCannotReadLeavesTheBoardEmpty) {
    ASSERT_TRUE(Load(MapFile("level_001"), TypeCount("level_001")));
    ASSERT_FALSE(controller->Blocks().empty());
    // Drops what the good load logged, so that a "LOAD FAIL" line can only come from the second
    // one.
    log.Clear();
    // A position type outside 0-4 in the first cell.
    const bool loaded = controller->LoadData("1.5" + MapFile("level_001").substr(1), 6);
    // Runs one frame before the checks, so they see the board as it is after the failed load has
    // settled.
    world.Tick();
    EXPECT_FALSE(loaded);
    const std::vector<Mosslight::Testing::LoggedLine>& lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const auto& line) { return line.message == "LOAD FAIL"; }));
    EXPECT_TRUE(controller->Blocks().empty());
    for (std::size_t i = 0; i < board.pivot->ChildCount(); ++i) {
        // The pivot may still hold children that are not tiles, such as pooled effects, so the
        // check looks for the Pae component and not for an empty pivot.
        EXPECT_EQ(board.pivot->Child(i)->GetComponent<Pae>(), nullptr);
    }
    for (int i = 0; i < InGameController::DECK_COUNT; ++i) {
        EXPECT_FALSE(board.deck->_paeList[static_cast<std::size_t>(i)]->_bg->Enabled());
    }
}

TEST_F(BoardLoadTest, EveryTileOfAPictureTypeShowsOneSpriteOnBoardAndInTray) {
    ASSERT_TRUE(Load(MapFile("level_001"), TypeCount("level_001")));
    // A set keeps each name once, so a type whose tiles all agree ends up with exactly one entry.
    std::map<int, std::set<std::string>> spritesByType;
    for (const Pae* tile : controller->Blocks()) {
        const int type = engine().FilterType(tile->x(), tile->y(), tile->z());
        spritesByType[type].insert(Loaded(tile->_type));
    }
    for (const auto& [type, sprites] : spritesByType) {
        ASSERT_EQ(sprites.size(), 1u) << "type " << type;
        // The sprite number is padded to three digits: 7 becomes "pae_base_007" and 12 becomes
        // "pae_base_012".
        const std::string expected =
            "pae_base_" + std::string(controller->GetCurrentSpriteType(type) < 10 ? "00" : "0") +
            std::to_string(controller->GetCurrentSpriteType(type));
        EXPECT_EQ(*sprites.begin(), expected);
    }

    // Take an uncovered tile and find its picture in the tray.
    const Pae* taken = nullptr;
    for (const Pae* tile : controller->Blocks()) {
        if (engine().IsClickable(tile->x(), tile->y(), tile->z())) {
            taken = tile;
            break;
        }
    }
    ASSERT_NE(taken, nullptr);
    // Read before the tap takes the tile off the board, to compare with the tray afterwards.
    const std::string onBoard = Loaded(taken->_type);
    Tap(taken->x(), taken->y(), taken->z());
    ASSERT_EQ(engine().deckCount(), 1);
    const DeckPae* slot = board.deck->_paeList[0];
    ASSERT_NE(slot->_icn->GetSprite(), nullptr);
    EXPECT_EQ(slot->_icn->GetSprite()->name, onBoard);
    EXPECT_EQ(slot->_bg->GetSprite()->name, "pae_default");
}

TEST_F(BoardLoadTest, TwoLoadsOfALevelDrawPicturesAfresh) {
    const std::string map = MapFile("level_001");
    std::set<std::vector<int>> permutations;
    // Only two of the four draws have to differ, so a chance repeat does not fail the test.
    for (int load = 0; load < 4; ++load) {
        ASSERT_TRUE(Load(map, 6));
        std::vector<int> permutation;
        for (int t = 1; t <= InGameController::PICTURE_COUNT; ++t) {
            permutation.push_back(controller->GetCurrentSpriteType(t));
        }
        std::vector<int> sorted = permutation;
        std::sort(sorted.begin(), sorted.end());
        // Once sorted, the draw must read 1, 2, 3 and so on, which proves that no picture is
        // missing or used for two types.
        for (int t = 1; t <= InGameController::PICTURE_COUNT; ++t) EXPECT_EQ(sorted[t - 1], t);
        permutations.insert(permutation);
    }
    EXPECT_GT(permutations.size(), 1u);
    // Types outside the range, here 0 and 43, answer 0.
    EXPECT_EQ(controller->GetCurrentSpriteType(0), 0);
    EXPECT_EQ(controller->GetCurrentSpriteType(43), 0);
}

// The face, picture and further layers each kind of tile shows after a redraw.
struct KindLook {
    // The value written into the map cell; the engine derives the tile's kind from it.
    int value;
    std::string face;
    bool picture;       // the picture layer shows a pae_base sprite
    std::string ice;    // the ice cover
    std::string icon;   // a fixed picture (octopus)
    std::string gauge;  // octopus gauge over its background
    bool overlays;      // selection, hint and wrong-pick loaded
};

TEST_F(BoardLoadTest, EachKindOfTileShowsItsOwnLayers) {
    const std::vector<KindLook> looks = {
        {1, "pae_default", true, "", "", "", true},
        {8000, "pae_default", true, "pae_ice", "", "", true},
        {6000, "pae_questian", false, "", "", "", true},
        {2000, "pae_stone_1", false, "", "", "", false},
        {2001, "pae_stone_2", false, "", "", "", false},
        {2002, "pae_stone_3", false, "", "", "", false},
        {3000, "pae_key_1_1", false, "", "", "", true},
        {4000, "pae_key_2_1", false, "", "", "", true},
        {5000, "pae_key_3_1", false, "", "", "", true},
        {3001, "pae_key_1_2", false, "", "", "", false},
        {4001, "pae_key_2_2", false, "", "", "", false},
        {5001, "pae_key_3_2", false, "", "", "", false},
        {7000, "pae_gift", false, "", "", "", false},
        {9000, "pae_steel", false, "", "", "", false},
        // Ones are dealt open; the closed look starts at two.
        {11000, "pae_number_1_1", false, "", "", "", true},
        {12000, "pae_number_2_2", false, "", "", "", false},
        {15000, "pae_number_5_2", false, "", "", "", false},
        {19000, "pae_number_9_2", false, "", "", "", false},
        {13001, "pae_number_3_1", false, "", "", "", true},
        {19001, "pae_number_9_1", false, "", "", "", true},
        {21000, "pae_squid", false, "", "pae_squid_icon_1", "pae_squid_gage_1", true},
        {23000, "pae_squid", false, "", "pae_squid_icon_3", "pae_squid_gage_3", true},
        // The editor's coin tile: no kind of its own, a face of its own.
        {30000, "pae_coin", false, "", "", "", true},
    };
    // Each row gets a map of its own, so a look cannot be left over from the row before.
    for (const KindLook& look : looks) {
        MapDraft map;
        map.Put(1, 1, 0, look.value);
        // Plain tiles so the picture-bearing ones come to a multiple of three.
        const bool bearing = Engine::IsContaindType(look.value);
        // A picture-bearing tile and these two make three; any other tile needs a third plain one,
        // added on the next line.
        map.Put(5, 5, 0, 1).Put(7, 5, 0, 1);
        if (!bearing) map.Put(5, 7, 0, 1);
        ASSERT_TRUE(Load(map.Text(), 2)) << look.value;
        SCOPED_TRACE(look.value);
        // Looked up by kind and not at (1, 1), since a coin tile may have moved during the load.
        const Pae* tile = FirstOf(look.value);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(Shown(tile->_base), look.face);
        if (look.picture) {
            // Which picture a type gets changes with every load, so only the prefix can be
            // checked.
            EXPECT_EQ(Shown(tile->_type).rfind("pae_base_", 0), 0u) << Shown(tile->_type);
        } else if (look.icon.empty()) {
            // Shown is used because a face-down tile, 6000, has its picture loaded but disabled;
            // Loaded would return its name.
            EXPECT_EQ(Shown(tile->_type), "");
        }
        if (!look.icon.empty()) {
            EXPECT_EQ(Shown(tile->_type), look.icon);
        }
        EXPECT_EQ(Shown(tile->_cover), look.ice);
        EXPECT_EQ(Shown(tile->_sp_squid_gauge), look.gauge);
        // The background goes with the gauge: either both show or neither does.
        EXPECT_EQ(Shown(tile->_sp_squid_gauge_bg), look.gauge.empty() ? "" : "pae_squid_gage_bg");
        // The overlays are assigned but hidden, so Shown would return "" for every row; Loaded
        // tells the kinds apart.
        EXPECT_EQ(Loaded(tile->_fx_choose), look.overlays ? "pae_eft_choose" : "");
        EXPECT_EQ(Loaded(tile->_fx_hint), look.overlays ? "ingame_item_hint_focus" : "");
        EXPECT_EQ(Loaded(tile->_fx_bad), look.overlays ? "pae_eft_bad" : "");
        EXPECT_EQ(Loaded(tile->_fx_warning), look.icon.empty() ? "" : "pae_squid_warning");
        // Overlays are loaded but never left showing by a redraw.
        EXPECT_FALSE(tile->Choose());
        EXPECT_FALSE(tile->Hint());
        EXPECT_FALSE(tile->Bad());
        EXPECT_FALSE(tile->Warning());
    }
}

TEST_F(BoardLoadTest, EachKindInTheTrayShowsItsOwnFace) {
    struct TrayLook {
        int value;
        std::string face;
        std::string picture;  // "pae_base" for the level's picture of the tile's type
    };
    const std::vector<TrayLook> looks = {
        {1, "pae_default", "pae_base"},
        {6000, "pae_default", "pae_base"},
        {3000, "pae_key_1_1", ""},
        {4000, "pae_key_2_1", ""},
        {5000, "pae_key_3_1", ""},
        {7000, "pae_gift", ""},
        {11000, "pae_number_1_1", ""},
        {14001, "pae_number_4_1", ""},
        {19001, "pae_number_9_1", ""},
        {21000, "pae_squid", "pae_squid_icon_1"},
        {22000, "pae_squid", "pae_squid_icon_2"},
        {23000, "pae_squid", "pae_squid_icon_3"},
        {30000, "pae_coin", ""},
    };
    for (const TrayLook& look : looks) {
        SCOPED_TRACE(look.value);
        MapDraft map;
        // Three tiles of the same value, so that a picture-bearing kind fills a whole match by
        // itself.
        for (int x : {1, 3, 5}) map.Put(x, 1, 0, look.value);
        // A kind without a picture gets three plain tiles, so each map holds one picture type,
        // matching the count of 1 passed to Load.
        if (!Engine::IsContaindType(look.value)) {
            for (int x : {1, 3, 5}) map.Put(x, 5, 0, 1);
        }
        ASSERT_TRUE(Load(map.Text(), 1));
        const Pae* taken = FirstOf(look.value);
        ASSERT_NE(taken, nullptr);
        // Noted before the tap, because the tray must repeat this picture even when the tile lay
        // face down.
        const std::string onBoard = Loaded(taken->_type);
        Tap(taken->x(), taken->y(), taken->z());
        ASSERT_EQ(engine().deckCount(), 1);
        const DeckPae* slot = board.deck->_paeList[0];
        EXPECT_TRUE(slot->_bg->Enabled());
        ASSERT_NE(slot->_bg->GetSprite(), nullptr);
        EXPECT_EQ(slot->_bg->GetSprite()->name, look.face);
        if (look.picture.empty()) {
            // Kinds that carry their whole look in the face must switch the picture layer off, or
            // an old picture could lie over it.
            EXPECT_FALSE(slot->_icn->Enabled());
        } else {
            ASSERT_TRUE(slot->_icn->Enabled());
            const std::string picture = slot->_icn->GetSprite()->name;
            if (look.picture == "pae_base") {
                EXPECT_EQ(picture.rfind("pae_base_", 0), 0u) << picture;
                // The same picture as on the board, face down or not.
                EXPECT_EQ(picture, onBoard);
            } else {
                EXPECT_EQ(picture, look.picture);
            }
        }
        // One tile was taken, so every slot after the first must be empty.
        for (int i = 1; i < InGameController::DECK_COUNT; ++i) {
            EXPECT_FALSE(board.deck->_paeList[static_cast<std::size_t>(i)]->_bg->Enabled()) << i;
        }
    }
}

TEST_F(BoardLoadTest, AHiddenTileShowsItsPictureOnlyOnceInTheTray) {
    MapDraft map;
    map.Put(1, 1, 0, 6000).Put(3, 1, 0, 6000).Put(5, 1, 0, 6000);
    ASSERT_TRUE(Load(map.Text(), 1));
    const Pae* hidden = controller->FindBlock(1, 1, 0);
    EXPECT_EQ(Shown(hidden->_base), "pae_questian");
    // The picture is already assigned at load but its layer is off; the sprite name read next is
    // what the tray must show.
    EXPECT_FALSE(hidden->Icon());
    const std::string picture = Loaded(hidden->_type);
    EXPECT_EQ(picture.rfind("pae_base_", 0), 0u);

    Tap(1, 1, 0);
    const DeckPae* slot = board.deck->_paeList[0];
    EXPECT_TRUE(slot->_bg->Enabled());
    EXPECT_EQ(slot->_bg->GetSprite()->name, "pae_default");
    EXPECT_TRUE(slot->_icn->Enabled());
    EXPECT_EQ(slot->_icn->GetSprite()->name, picture);
}

TEST_F(BoardLoadTest, TheShadeMarksExactlyTheCoveredTilesThatCouldBePicked) {
    ASSERT_TRUE(Load(MapFile("level_003"), TypeCount("level_003")));
    int shaded = 0;
    for (const Pae* tile : controller->Blocks()) {
        const int x = tile->x(), y = tile->y(), z = tile->z();
        // Blank cells are left out of the rule for the shade.
        if (KindAt(x, y, z) == BT::BLANK) continue;
        // Selectable means that the kind can be picked at all, clickable that it can be picked
        // now; a tile with the first but not the second is covered.
        const bool expected = engine().IsSelectable(x, y, z) && !engine().IsClickable(x, y, z);
        EXPECT_EQ(tile->Disable(), expected) << x << "," << y << "," << z;
        shaded += expected ? 1 : 0;
        EXPECT_EQ(Loaded(tile->_fx_disable), "pae_eft_disable");
    }
    // Without a shaded tile in the level the loop would pass without having tested the shade.
    EXPECT_GT(shaded, 0);
}

TEST_F(BoardLoadTest, ATrayOfThreeDrawsThreeSlotsAndClearsTheRest) {
    ASSERT_TRUE(Load(MapFile("level_001"), TypeCount("level_001")));
    int taken = 0;
    for (const Pae* tile : controller->Blocks()) {
        if (taken == 3) break;
        // Skips covered tiles, since a tap on one would not add to the tray and the count would be
        // wrong.
        if (!engine().IsClickable(tile->x(), tile->y(), tile->z())) continue;
        const std::vector<int> before = TrayPictures();
        const int picture = engine().FilterType(tile->x(), tile->y(), tile->z());
        // Three different pictures, so nothing is matched away.
        if (std::find(before.begin(), before.end(), picture) != before.end()) continue;
        Tap(tile->x(), tile->y(), tile->z());
        ++taken;
    }
    ASSERT_EQ(engine().deckCount(), 3);
    for (int i = 0; i < InGameController::DECK_COUNT; ++i) {
        const DeckPae* slot = board.deck->_paeList[static_cast<std::size_t>(i)];
        // Slots 0 to 2 are drawn and all later ones cleared, so each redraw has to visit the whole
        // tray and not only the filled part.
        EXPECT_EQ(slot->_bg->Enabled(), i < 3) << i;
        EXPECT_EQ(slot->_icn->Enabled(), i < 3) << i;
    }
}

TEST_F(BoardLoadTest, ARedrawReportsTheEndOfPlayOnce) {
    // Only tiles that never count: the level is clear at once.
    MapDraft clear;
    // A stone, a lock and a steel tile: none counts as remaining, so the count is 0 and the first
    // redraw already reports a win.
    clear.Put(1, 1, 0, 2000).Put(2, 1, 0, 3001).Put(3, 1, 0, 9000);
    ASSERT_TRUE(Load(clear.Text(), 1));
    EXPECT_EQ(ends, std::vector<bool>({true}));
    EXPECT_EQ(controller->BlockCount(), 0);

    // Only iced tiles and closed numbers: nothing can be picked.
    ends.clear();
    MapDraft stuck;
    // Here tiles do remain, but neither the ice nor the closed two can be picked, so the result is
    // a loss. The list was cleared first, so one entry means one report for this level.
    stuck.Put(1, 1, 0, 8000).Put(2, 1, 0, 8000).Put(3, 1, 0, 8000).Put(5, 1, 0, 12000);
    ASSERT_TRUE(Load(stuck.Text(), 1));
    EXPECT_EQ(ends, std::vector<bool>({false}));
}

}  // namespace
}  // namespace Mosslight::Testing
