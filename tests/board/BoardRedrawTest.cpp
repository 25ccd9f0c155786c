// The board drawn frame by frame as the game draws it, only the rectangles around what
// changed, against the same frames drawn whole: through taps, tiles in flight, a match, a
// shuffle and the hint, every pixel agrees, while the frames of a flight redraw far less than
// the whole frame, most of the board coming from the layer of its settled tiles.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "BoardTestWorld.h"
#include "runtime/render/Occlusion.h"
#include "runtime/sdl/SdlPlatform.h"
#include "runtime/view/SpriteRenderer.h"
#include "runtime/widgets/DrawPass.h"

namespace Mosslight::Testing {
namespace {

constexpr float FRAME_AREA = 720.0f * 1280.0f;

class BoardRedrawTest : public BoardTest {
protected:
    void SetUp() override {
        Velmora::Runtime::Sdl::PlatformOptions options;
        options.offscreen = true;
        options.audio = false;
        ASSERT_TRUE(partial.Init(options));
        ASSERT_TRUE(whole.Init(options));
    }

    // One frame of the world, drawn as the game draws it.
    void Step(const std::function<void(Velmora::Runtime::Input&)>& script = {}) {
        Frame(script);
        const bool drew = partialPass.Render(world, partial.Device());
        drawnAreas.push_back(drew ? partialPass.DrawnArea() : 0.0f);
        if (drew) {
            mostLayered = std::max(mostLayered, partialPass.LayeredCommands());
            if (partialPass.LayeredCommands() > 0) ++layeredFrames;
        }
    }
    void Steps(int count, int compareEvery, const std::string& what) {
        for (int i = 0; i < count; ++i) {
            Step();
            if ((i + 1) % compareEvery == 0) ExpectSameAsWhole(what + " +" + std::to_string(i + 1));
        }
    }
    void TapAndWatch(const Cell& cell, const std::string& what) {
        const ScreenPoint at = ScreenOf(cell.x, cell.y, cell.z);
        Step([&](Velmora::Runtime::Input& input) { input.TouchDown(1, at); });
        ExpectSameAsWhole(what + " down");
        Step([&](Velmora::Runtime::Input& input) { input.TouchUp(1, at); });
        Steps(24, 2, what);
    }

    // The frame as drawn piece by piece equals the same frame drawn whole.
    void ExpectSameAsWhole(const std::string& what) {
        wholePass.Invalidate();
        wholePass.Render(world, whole.Device(), true);
        const std::vector<std::uint32_t> a = partial.Pixels();
        const std::vector<std::uint32_t> b = whole.Pixels();
        ASSERT_EQ(a.size(), 720u * 1280u);
        ASSERT_EQ(a.size(), b.size());
        std::size_t differing = 0, first = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i] && differing++ == 0) first = i;
        }
        EXPECT_EQ(differing, 0u) << what << ": first at " << first % 720 << "," << first / 720;
        ++comparisons;
    }

    Velmora::Runtime::Sdl::SdlPlatform partial;
    Velmora::Runtime::Sdl::SdlPlatform whole;
    Velmora::Runtime::DrawPass partialPass;
    Velmora::Runtime::DrawPass wholePass;
    std::vector<float> drawnAreas;
    std::size_t mostLayered = 0;  // commands copied from the kept layer in one frame
    int layeredFrames = 0;
    int comparisons = 0;
};

TEST_F(BoardRedrawTest, PiecewiseFramesEqualWholeOnesThroughTapsMatchesAndAShuffle) {
    EXPECT_FALSE(partial.Device().KeepsPicture());  // nothing drawn yet
    ASSERT_TRUE(Load(MapFile("level_002"), TypeCount("level_002")));
    Steps(30, 30, "level start");
    ASSERT_TRUE(partial.Device().KeepsPicture());

    // Three of one picture: each flies to the tray, the third makes a match.
    auto pictures = TakeableByPicture();
    std::vector<Cell> three;
    for (auto& [picture, cells] : pictures) {
        if (cells.size() >= 3) three.assign(cells.begin(), cells.begin() + 3);
    }
    ASSERT_EQ(three.size(), 3u);
    const std::size_t flightStart = drawnAreas.size();
    TapAndWatch(three[0], "first tap");
    const float flightMax = *std::max_element(
        drawnAreas.begin() + static_cast<std::ptrdiff_t>(flightStart) + 1, drawnAreas.end());
    // The settled board under the flying tile comes from the kept layer.
    EXPECT_GT(mostLayered, partialPass.Gathered().Size() / 2);
    TapAndWatch(three[1], "second tap");
    TapAndWatch(three[2], "match");
    Steps(30, 5, "after the match");

    ASSERT_TRUE(controller->DoShuffle());
    Steps(90, 3, "shuffle");
    ASSERT_TRUE(controller->ShowHint());
    Steps(30, 3, "hint");

    EXPECT_GT(comparisons, 60);
    EXPECT_GT(layeredFrames, 40);
    // A tile's flight redraws a small part of the frame.
    EXPECT_GT(flightMax, 0.0f);
    EXPECT_LT(flightMax, FRAME_AREA * 0.25f);
}

// A whole frame leaves out what the opaque middles of the tiles above hide: the densest map
// drawn so equals every command of its picture drawn in turn, at level start and in the
// frames of a tile's flight.
TEST_F(BoardRedrawTest, LeavingOutHiddenPartsKeepsEveryPixel) {
    ASSERT_TRUE(Load(MapFile("level_006"), TypeCount("level_006")));
    auto compare = [&](const std::string& what) {
        wholePass.Invalidate();
        wholePass.Render(world, whole.Device(), true);
        const Velmora::Runtime::DrawList& list = wholePass.Gathered();
        list.Replay(partial.Device());
        ExpectSameAsWhole(what);
        Velmora::Runtime::Occlusion occlusion;
        occlusion.Find(list.Commands(), whole.Device());
        std::size_t left = 0, clipped = 0;
        for (const auto& part : occlusion.Parts()) {
            left += part.drawn ? 0 : 1;
            clipped += part.clipped ? 1 : 0;
        }
        return std::pair{left, clipped};
    };
    for (int i = 0; i < 30; ++i) Frame();
    const auto [left, clipped] = compare("level start");
    // The board's lower layers lie mostly under the upper ones.
    EXPECT_GT(left, 20u);
    EXPECT_GT(clipped, 100u);
    const auto pictures = TakeableByPicture();
    ASSERT_FALSE(pictures.empty());
    const Cell cell = pictures.begin()->second.front();
    const ScreenPoint at = ScreenOf(cell.x, cell.y, cell.z);
    Frame([&](Velmora::Runtime::Input& input) { input.TouchDown(1, at); });
    Frame([&](Velmora::Runtime::Input& input) { input.TouchUp(1, at); });
    for (int i = 0; i < 24; i += 4) {
        for (int k = 0; k < 4; ++k) Frame();
        compare("flight +" + std::to_string(i + 4));
    }
}

// On the densest map a tap also changes the look of tiles deep in the picture (the ones it
// frees): the kept layer is drawn again around them rather than cut short, and every frame
// still equals the same frame drawn whole.
TEST_F(BoardRedrawTest, TilesChangingInPlaceOnADenseBoardKeepEveryPixel) {
    ASSERT_TRUE(Load(MapFile("level_006"), TypeCount("level_006")));
    Steps(30, 30, "level start");
    std::vector<Cell> cells;
    for (auto& [picture, takeable] : TakeableByPicture()) cells.push_back(takeable.front());
    ASSERT_GE(cells.size(), 2u);
    TapAndWatch(cells[0], "first tap");
    TapAndWatch(cells[1], "second tap");
    // A tile at the bottom takes another look while the layer holds all above it.
    auto* bottom = controller->Blocks().front()->GetGameObject();
    auto* face = bottom->GetComponentInChildren<Velmora::Runtime::SpriteRenderer>();
    ASSERT_NE(face, nullptr);
    const std::size_t layered = partialPass.LayeredCommands();
    face->SetColor(Velmora::Runtime::Color{0.5f, 0.6f, 0.7f, 1.0f});
    Steps(4, 1, "retinted");
    EXPECT_GE(partialPass.LayeredCommands(), layered);
    EXPECT_GT(comparisons, 20);
    EXPECT_GT(mostLayered, partialPass.Gathered().Size() / 2);
}

}  // namespace
}  // namespace Mosslight::Testing
