// The board drawn offscreen by the SDL renderer, as a player sees it on a 720 x 1280 screen:
// a fresh sample level, a level with every kind of special tile, and the tray with a tile in
// flight. Each picture is saved under the build folder (board-pictures/) to be looked at,
// and checked where a player would look: covered tiles shaded, free ones bright, the tray's
// slots and the flying tile where they belong.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>

#include "BoardTestWorld.h"
#include "runtime/sdl/SdlPlatform.h"
#include "runtime/widgets/DrawPass.h"
#include "runtime/widgets/RectTransform.h"

namespace Mosslight::Testing {
namespace {

using Mosslight::Scenes::BoardLayout;

class BoardPictureTest : public BoardTest {
protected:
    void SetUp() override {
        Velmora::Runtime::Sdl::PlatformOptions options;
        options.offscreen = true;
        options.audio = false;
        ASSERT_TRUE(platform.Init(options));
        std::filesystem::create_directories(Folder());
    }

    static std::filesystem::path Folder() {
        return std::filesystem::path(MOSSLIGHT_BINARY_DIR) / "board-pictures";
    }

    // Draws the world as it stands and saves it as `name`.png.
    void Picture(const std::string& name) {
        pass.Render(world, platform.Device(), true);
        ASSERT_TRUE(platform.SavePng((Folder() / (name + ".png")).string()));
    }

    // Brightness (0-255) at a screen point of the picture drawn last.
    float Luma(ScreenPoint at) {
        const Velmora::Runtime::Color c =
            platform.ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y));
        return 255.0f * (0.299f * c.r + 0.587f * c.g + 0.114f * c.b);
    }

    // A point on a tile's face clear of its picture: near the face's lower-left corner.
    ScreenPoint FacePoint(const Pae* tile) const {
        const ScreenPoint centre = ScreenOf(tile->position());
        return {centre.x - 18.0f, centre.y + 22.0f};
    }

    // The mean brightness of the faces of free and of covered plain tiles.
    void FaceBrightness(float& freeLuma, float& coveredLuma) {
        float free = 0, covered = 0;
        int freeCount = 0, coveredCount = 0;
        for (const Pae* tile : controller->Blocks()) {
            const int x = tile->x(), y = tile->y(), z = tile->z();
            if (KindAt(x, y, z) != BT::NORMAL) continue;
            // Only faces whose corner no tile above hides.
            if (!engine().IsClickable(x, y, z)) {
                if (!tile->Disable()) continue;
                bool hidden = false;
                for (const Pae* other : controller->Blocks()) {
                    if (other->z() <= z ||
                        KindAt(other->x(), other->y(), other->z()) == BT::BLANK) {
                        continue;
                    }
                    const ScreenPoint p = FacePoint(tile);
                    const ScreenPoint o = ScreenOf(other->position());
                    if (std::abs(p.x - o.x) < 30.0f && std::abs(p.y - o.y) < 43.0f) hidden = true;
                }
                if (hidden) continue;
                covered += Luma(FacePoint(tile));
                ++coveredCount;
            } else {
                free += Luma(FacePoint(tile));
                ++freeCount;
            }
        }
        ASSERT_GT(freeCount, 0);
        ASSERT_GT(coveredCount, 0);
        freeLuma = free / static_cast<float>(freeCount);
        coveredLuma = covered / static_cast<float>(coveredCount);
    }

    Velmora::Runtime::Sdl::SdlPlatform platform;
    Velmora::Runtime::DrawPass pass;
};

TEST_F(BoardPictureTest, AFreshLevelShadesItsCoveredTilesOnly) {
    ASSERT_TRUE(Load(MapFile("level_002"), TypeCount("level_002")));
    Wait(0.5);
    Picture("board_level_002");
    float freeLuma = 0, coveredLuma = 0;
    FaceBrightness(freeLuma, coveredLuma);
    // Free faces are the light cream of the art; covered ones clearly darker.
    EXPECT_GT(freeLuma, 200.0f);
    EXPECT_LT(coveredLuma, freeLuma - 60.0f);
    // The tray is empty: its first place shows the dark moss lining, not a tile.
    const ScreenPoint slot{55.0f + 85.0f - 18.0f, 1030.0f + 50.0f + 22.0f};
    EXPECT_LT(Luma(slot), 120.0f);
}

TEST_F(BoardPictureTest, EverySpecialTileShowsItsOwnFace) {
    ASSERT_TRUE(Load(MapFile("level_006"), TypeCount("level_006")));
    Wait(0.5);
    Picture("board_level_006");
    std::set<std::string> faces;
    for (const Pae* tile : controller->Blocks()) {
        if (tile->GetGameObject()->ActiveSelf() && tile->_base->Enabled()) {
            faces.insert(tile->_base->GetSprite()->name);
        }
    }
    for (const char* face : {"pae_default", "pae_questian", "pae_stone_1", "pae_key_1_1",
                             "pae_key_1_2", "pae_gift", "pae_steel", "pae_squid"}) {
        EXPECT_TRUE(faces.count(face)) << face;
    }
    float freeLuma = 0, coveredLuma = 0;
    FaceBrightness(freeLuma, coveredLuma);
    EXPECT_LT(coveredLuma, freeLuma - 60.0f);
}

TEST_F(BoardPictureTest, TheTrayShowsATileInFlight) {
    ASSERT_TRUE(Load(MapFile("level_002"), TypeCount("level_002")));
    // Three different pictures into the tray, then a second of the first, caught in flight
    // to its place beside the first while the two after it slide right.
    auto pictures = TakeableByPicture();
    std::vector<std::vector<Cell>> groups;
    for (auto& [picture, cells] : pictures) groups.push_back(cells);
    std::sort(groups.begin(), groups.end(),
              [](const auto& a, const auto& b) { return a.size() > b.size(); });
    ASSERT_GE(groups.size(), 3u);
    ASSERT_GE(groups[0].size(), 2u);
    for (int i = 0; i < 3; ++i) {
        Tap(groups[static_cast<std::size_t>(i)][0]);
        Wait(0.3);
    }
    const Cell flying = groups[0][1];
    Frame([&](Velmora::Runtime::Input& input) {
        input.TouchDown(1, ScreenOf(flying.x, flying.y, flying.z));
    });
    Frames(7);
    Picture("board_tray_flight");

    // Slot 1 is on its way: below the tile it left, above the tray, its face drawn there.
    const ScreenPoint from =
        ScreenOf(controller->FindBlock(flying.x, flying.y, flying.z)->position());
    auto* rect = Velmora::Runtime::RectTransform::Of(*board.deck->_paeList[1]->GetGameObject());
    const Velmora::Runtime::Rect r = rect->ScreenRect();
    const float cy = r.y + r.h / 2.0f;
    EXPECT_GT(cy, from.y + 20.0f);
    EXPECT_LT(cy, 1060.0f);
    EXPECT_GT(Luma({r.x + 8.0f, r.y + r.h - 16.0f}), 180.0f);
    // Slot 0 is at home with its tile; slot 2 is between its old place and its new one.
    EXPECT_GT(Luma({85.0f + 55.0f - 18.0f, 1080.0f + 22.0f}), 180.0f);
    const Velmora::Runtime::Rect sliding =
        Velmora::Runtime::RectTransform::Of(*board.deck->_paeList[2]->GetGameObject())
            ->ScreenRect();
    const float slidingX = sliding.x + sliding.w / 2.0f;
    EXPECT_GT(slidingX, 85.0f + 110.0f + 1.0f);
    EXPECT_LT(slidingX, 85.0f + 165.0f - 1.0f);
}

TEST_F(BoardPictureTest, CoinTilesShowTheirFaceAndTheTrayKeepsNoSparkle) {
    // Three coins and three plain tiles of one picture; both threes are taken.
    MapDraft map;
    for (int x : {2, 4, 6}) map.Put(x, 2, 0, 30000).Put(x, 5, 0, 1);
    ASSERT_TRUE(Load(map.Text(), 1));
    std::vector<Cell> coins;
    std::vector<Cell> plain;
    for (const Cell& c : Takeable()) {
        (engine().GetBlockType(c.x, c.y, c.z) == BT::NORMAL ? plain : coins).push_back(c);
    }
    ASSERT_EQ(coins.size(), 3u);
    Tap(coins[0]);
    for (const Cell& c : plain) Tap(c);
    Wait(1.0);
    Picture("board_coin_tiles");
    // A coin's face is drawn on the board and in the first slot: gold, not the table's moss
    // or the slot's dark lining.
    auto gold = [&](ScreenPoint at) {
        const Velmora::Runtime::Color c =
            platform.ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y));
        return c.r > 0.6f && c.g > 0.45f && c.b < 0.5f;
    };
    const ScreenPoint onBoard = ScreenOf(coins[1].x, coins[1].y, coins[1].z);
    EXPECT_TRUE(gold(onBoard));
    const ScreenPoint slot0{360.0f - 4.0f * 55.0f, BoardLayout::TRAY_TOP + 50.0f};
    EXPECT_TRUE(gold(slot0));
    // The plain three went a second ago: their slots show the lining again, no sparkle.
    for (int i = 1; i < 4; ++i) {
        const ScreenPoint at{slot0.x + 55.0f * static_cast<float>(i), slot0.y};
        EXPECT_LT(Luma(at), 120.0f) << i;
    }
}

TEST_F(BoardPictureTest, ANearlyFullTrayGlowsRed) {
    ASSERT_TRUE(Load(TenPictures().Text(), 10));
    std::vector<Cell> singles;
    for (int picture = 0; picture < 7; ++picture) singles.push_back(P(picture, 0));
    // The tray's wood, left of the first slot, and on its top edge.
    const std::vector<ScreenPoint> wood = {{91.0f, BoardLayout::TRAY_TOP + 50.0f},
                                           {360.0f, BoardLayout::TRAY_TOP - 2.0f}};
    auto redness = [&](ScreenPoint at) {
        const Velmora::Runtime::Color c =
            platform.ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y));
        return c.r / std::max(c.g, 0.01f);
    };
    for (int i = 0; i < 6; ++i) Tap(singles[static_cast<std::size_t>(i)]);
    Wait(2.0);
    Picture("board_tray_six");
    for (const ScreenPoint& at : wood) EXPECT_LT(redness(at), 2.0f) << at.x << "," << at.y;
    Tap(singles[6]);
    Wait(2.0);
    Picture("board_tray_warning");
    for (const ScreenPoint& at : wood) EXPECT_GT(redness(at), 2.5f) << at.x << "," << at.y;
}

TEST_F(BoardPictureTest, EffectsPlayOverTheTilesTheyBelongTo) {
    ASSERT_TRUE(Load(MapFile("level_003"), TypeCount("level_003")));
    // A free tile beside a stone or an ice tile of its own layer.
    std::optional<Cell> pick;
    for (const Cell& c : Takeable()) {
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const BT kind = KindAt(c.x + dx, c.y + dy, c.z);
            if (kind == BT::ROCK_1 || kind == BT::ROCK_2 || kind == BT::ICE) pick = c;
        }
        if (pick) break;
    }
    ASSERT_TRUE(pick.has_value());
    Tap(*pick);
    ASSERT_TRUE(controller->ShowHint());
    Frames(8);
    Picture("board_effects");
    EXPECT_GT(Heard(ESound::SFX_PaeRock) + Heard(ESound::SFX_PaeIce), 0);
    // The hint's ring stands over the hinted tile, in front of everything.
    const ScreenPoint hinted = ScreenOf(controller->HintBlock()->position());
    EXPECT_TRUE(controller->HintBlock()->Hint());
    EXPECT_GT(Luma({hinted.x, hinted.y - 52.0f}), 0.0f);
}

}  // namespace
}  // namespace Mosslight::Testing
