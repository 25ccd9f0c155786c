// The named sprite catalogue and the frame animator the tray's sparkle plays with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/SpriteAnimator.h"
#include "board/SpriteImport.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/view/SpriteRenderer.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "support/LogCapture.h"

namespace {

using Velmora::Runtime::SpriteHandle;
using Velmora::Util::SpriteAnimator;
using Velmora::Util::SpriteImport;

// Gives every call its own object and id, the first being 7000001, so two sprites made with one
// name can still be told apart.
SpriteHandle MakeSprite(const std::string& name) {
    auto sprite = std::make_shared<Velmora::Runtime::Sprite>();
    sprite->name = name;
    static std::uint64_t nextId = 7000000;
    sprite->id = ++nextId;
    return sprite;
}

class SpriteCatalogueTest : public ::testing::Test {
protected:
    // The catalogue starts with empty lists and belongs to an object in the fixture's world, so
    // the returned pointer is for use within the test.
    SpriteImport* NewCatalogue() {
        return world.CreateObject("catalogue")->AddComponent<SpriteImport>();
    }

    // The errors logged so far.
    [[nodiscard]] std::vector<std::string> Errors() const {
        return log.Messages(Velmora::Runtime::LogType::Error);
    }

    // Members are destroyed in reverse order: the world goes before the clock it refers to, and
    // the log, built first, outlives both.
    Mosslight::Testing::LogCapture log;
    // One tick moves game time by 0.05 s, so a frame interval of 0.1 s lasts two ticks.
    Velmora::Runtime::VirtualClock clock{0.05};
    Velmora::Runtime::World world{clock};
};

// A lookup also records its position: the repeated "a" resolves to index 0 rather than 2, and a
// miss resets the index to -1. Names are matched case by case, so "A" is a miss.
TEST_F(SpriteCatalogueTest, ANameFindsTheSpriteOfItsFirstEntry) {
    SpriteImport* catalogue = NewCatalogue();
    const SpriteHandle first = MakeSprite("a");
    catalogue->Add("a", first);
    catalogue->Add("b", MakeSprite("b"));
    catalogue->Add("a", MakeSprite("a-again"));
    EXPECT_EQ(catalogue->GetSprite("a"), first);
    EXPECT_EQ(catalogue->LastIndex(), 0);
    EXPECT_EQ(catalogue->GetSprite("b")->name, "b");
    EXPECT_EQ(catalogue->LastIndex(), 1);
    EXPECT_EQ(catalogue->GetSprite("A"), nullptr);
    EXPECT_EQ(catalogue->LastIndex(), -1);
    EXPECT_EQ(catalogue->GetSprite(""), nullptr);
}

// With three names and one sprite, "z" is found at index 2 but has no sprite there. The result is
// null while LastIndex still says 2, so a valid index does not prove that a sprite came back.
TEST_F(SpriteCatalogueTest, NamesPastTheSpritesFindNothing) {
    SpriteImport* catalogue = NewCatalogue();
    catalogue->m_Names = {"x", "y", "z"};
    catalogue->m_Sprites = {MakeSprite("x")};
    EXPECT_EQ(catalogue->GetSprite("x")->name, "x");
    EXPECT_EQ(catalogue->GetSprite("z"), nullptr);
    EXPECT_EQ(catalogue->LastIndex(), 2);
}

TEST_F(SpriteCatalogueTest, ListsChangedInPlaceAreStillReadRight) {
    SpriteImport* catalogue = NewCatalogue();
    catalogue->Add("one", MakeSprite("1"));
    catalogue->Add("two", MakeSprite("2"));
    // Looking up "two" before the rename matters: an answer remembered from this call would be
    // stale once the list is edited directly.
    ASSERT_EQ(catalogue->GetSprite("two")->name, "2");
    catalogue->m_Names[1] = "deux";
    EXPECT_EQ(catalogue->GetSprite("two"), nullptr);
    EXPECT_EQ(catalogue->GetSprite("deux")->name, "2");
}

// The first sort is ascending and each further one flips the direction. The entries go in as c, b,
// a, b, with different sprites under the two b names, to show what sorting does to duplicates.
TEST_F(SpriteCatalogueTest, SortingAlternatesAndEveryNameKeepsItsSprite) {
    SpriteImport* catalogue = NewCatalogue();
    // Before the first sort there is no direction to show, so the symbol is empty.
    EXPECT_EQ(catalogue->GetSortSymbol(), "");
    const SpriteHandle firstB = MakeSprite("b1");
    catalogue->Add("c", MakeSprite("c"));
    catalogue->Add("b", firstB);
    catalogue->Add("a", MakeSprite("a"));
    catalogue->Add("b", MakeSprite("b2"));

    catalogue->Sort();
    EXPECT_EQ(catalogue->GetSortSymbol(), " \u25B2");
    EXPECT_EQ(catalogue->m_Names, (std::vector<std::string>{"a", "b", "b", "c"}));
    // The size is asserted because the lines below index the list directly.
    ASSERT_EQ(catalogue->m_Sprites.size(), 4u);
    EXPECT_EQ(catalogue->m_Sprites[0]->name, "a");
    // Both entries named "b" now hold the sprite the first "b" had.
    EXPECT_EQ(catalogue->m_Sprites[1], firstB);
    EXPECT_EQ(catalogue->m_Sprites[2], firstB);
    EXPECT_EQ(catalogue->m_Sprites[3]->name, "c");

    // The second sort works on the already sorted list and reverses it; the lookup afterwards
    // shows that names and sprites moved together.
    catalogue->Sort();
    EXPECT_EQ(catalogue->GetSortSymbol(), " \u25BC");
    EXPECT_EQ(catalogue->m_Names, (std::vector<std::string>{"c", "b", "b", "a"}));
    EXPECT_EQ(catalogue->GetSprite("c")->name, "c");
    catalogue->Sort();
    EXPECT_EQ(catalogue->GetSortSymbol(), " \u25B2");
}

TEST_F(SpriteCatalogueTest, TheGameCatalogueAnswersForTheBoardsNames) {
    SpriteImport* catalogue = NewCatalogue();
    // Added by name alone, an entry gets its sprite from the game's own pictures. An unknown name
    // can be added too and simply yields null when asked for.
    catalogue->Add("pae_default");
    catalogue->Add("pae_no_such_sprite");
    ASSERT_NE(catalogue->GetSprite("pae_default"), nullptr);
    EXPECT_EQ(catalogue->GetSprite("pae_default")->nativeWidth, 54.0f);
    EXPECT_EQ(catalogue->GetSprite("pae_no_such_sprite"), nullptr);
}

class SpriteAnimatorTest : public SpriteCatalogueTest {
protected:
    // The renderer is assigned by hand before any play. Four frames of 0.1 s make one pass 0.4 s
    // long, which is eight ticks.
    SpriteAnimatorTest() {
        Velmora::Runtime::GameObject* object = world.CreateObject("animated");
        renderer = object->AddComponent<Velmora::Runtime::SpriteRenderer>();
        animator = object->AddComponent<SpriteAnimator>();
        animator->m_Renderer = renderer;
        for (const char* name : {"f0", "f1", "f2", "f3"}) animator->Add(name, MakeSprite(name));
        animator->m_Interval = 0.1f;
    }
    // An empty string means either that the renderer is off or that it holds no sprite; the tests
    // do not tell the two apart.
    std::string Shown() const {
        return renderer->Enabled() && renderer->GetSprite() ? renderer->GetSprite()->name : "";
    }

    Velmora::Runtime::SpriteRenderer* renderer = nullptr;
    SpriteAnimator* animator = nullptr;
};

TEST_F(SpriteAnimatorTest, ASinglePlayShowsEachFrameOnceThenCallsBack) {
    std::vector<std::pair<double, std::string>> seen;
    int calls = 0;
    double calledAt = -1.0;
    // This tick moves the world on before the play begins, so times are taken relative to start
    // rather than to zero.
    world.Tick();
    const double start = world.GameTime();
    animator->Play(false, [&] {
        ++calls;
        calledAt = world.GameTime() - start;
    });
    // The first frame is already visible when Play returns, without waiting for a tick.
    seen.emplace_back(0.0, Shown());
    // Twelve ticks cover 0.6 s, past the end at 0.4 s, so a second callback or an extra frame
    // would still be noticed. Only changes of picture are recorded.
    for (int frame = 0; frame < 12; ++frame) {
        world.Tick();
        if (seen.back().second != Shown()) seen.emplace_back(world.GameTime() - start, Shown());
    }
    ASSERT_EQ(seen.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(seen[static_cast<std::size_t>(i)].first, 0.1 * i, 1e-6);
        EXPECT_EQ(seen[static_cast<std::size_t>(i)].second, "f" + std::to_string(i));
    }
    EXPECT_EQ(calls, 1);
    // The callback waits until the last frame has had its full interval: f3 appears at 0.3 s and
    // the call comes at 0.4 s. That frame then stays on show.
    EXPECT_NEAR(calledAt, 0.4, 1e-6);
    EXPECT_EQ(Shown(), "f3");
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(SpriteAnimatorTest, ALoopNeverCallsBackWhileEnabled) {
    int calls = 0;
    animator->Play(true, [&] { ++calls; });
    // Forty ticks are 2 s, or five full passes, none of which may call back.
    for (int frame = 0; frame < 40; ++frame) world.Tick();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(animator->IsPlaying());
    // Switched off, the loop ends after its pass and calls back then.
    animator->SetEnabled(false);
    // Ten ticks are 0.5 s, enough for the pass under way, at most 0.4 s, to run out.
    for (int frame = 0; frame < 10; ++frame) world.Tick();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(SpriteAnimatorTest, APlayWithoutIntervalOrFramesIsRefusedWithAnError) {
    animator->m_Interval = 0.0f;
    int calls = 0;
    animator->Play(false, [&] { ++calls; });
    // A refused play logs the offending field with its value, shows no frame and drops the
    // callback.
    EXPECT_EQ(Errors(), std::vector<std::string>({"m_Interval 0"}));
    EXPECT_EQ(Shown(), "");
    // The interval is made valid again so that the second refusal can only come from the empty
    // lists.
    animator->m_Interval = 0.1f;
    animator->m_Sprites.clear();
    animator->m_Names.clear();
    animator->Play(false, [&] { ++calls; });
    EXPECT_EQ(Errors().back(), "m_Sprites.Length 0");
    // A few ticks pass so that a callback merely delayed would be counted as well.
    world.Tick(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(SpriteAnimatorTest, ADisabledAnimatorCallsBackAtOnceAndStopEndsWithoutACall) {
    animator->SetEnabled(false);
    int calls = 0;
    // On a disabled animator the callback runs inside Play itself, before any tick, and no frame
    // is shown.
    animator->Play(false, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Shown(), "");

    animator->SetEnabled(true);
    animator->Play(false, [&] { ++calls; });
    // Three ticks are 0.15 s, which falls in the second frame's span from 0.1 s to 0.2 s.
    world.Tick(3);
    ASSERT_EQ(Shown(), "f1");
    animator->Stop();
    // The rest of the pass would need 0.25 s; after 0.5 s the count is still the 1 left by the
    // disabled play, and the frame shown at the stop remains.
    world.Tick(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Shown(), "f1");
}

TEST_F(SpriteAnimatorTest, PlayOnAwakeStartsOnEnableAndAnImageFollowsItsFrames) {
    Velmora::Runtime::Image* image = Velmora::Runtime::Image::Create("image", nullptr);
    auto* animated = image->GetGameObject()->AddComponent<SpriteAnimator>();
    for (const char* name : {"g0", "g1"}) animated->Add(name, MakeSprite(name));
    animated->m_Image = image;
    animated->m_Interval = 0.1f;
    animated->m_Loop = true;
    animated->playOnAwake = true;
    // The component was added before its fields were set, so it is switched off and on to make the
    // enabling see playOnAwake and the image.
    animated->SetEnabled(false);
    animated->SetEnabled(true);
    EXPECT_EQ(animated->m_rt, &image->GetRectTransform());
    EXPECT_TRUE(animated->IsPlaying());
    EXPECT_EQ(image->GetSprite()->name, "g0");
    // After 0.15 s of a 0.2 s loop the second frame is showing.
    world.Tick(3);
    EXPECT_EQ(image->GetSprite()->name, "g1");
}

TEST_F(SpriteAnimatorTest, NativeSizedFramesKeepTheirOwnPivotOnTheSamePoint) {
    struct Frame {
        const char* name;
        float width, height, pivotX, pivotY;
    };
    const std::vector<Frame> frames = {
        {"p0", 40, 60, 0.5f, 0.5f}, {"p1", 80, 30, 0.25f, 0.75f}, {"p2", 20, 50, 1.0f, 0.0f}};
    Velmora::Runtime::Image* image = Velmora::Runtime::Image::Create("image", nullptr);
    auto* animated = image->GetGameObject()->AddComponent<SpriteAnimator>();
    for (const Frame& f : frames) {
        // The size and pivot are filled in on a copy, which keeps the name the checks below
        // compare.
        auto sprite = std::make_shared<Velmora::Runtime::Sprite>(*MakeSprite(f.name));
        sprite->nativeWidth = f.width;
        sprite->nativeHeight = f.height;
        sprite->pivotX = f.pivotX;
        sprite->pivotY = f.pivotY;
        animated->Add(f.name, sprite);
    }
    animated->m_Image = image;
    // The interval equals one tick, so each turn of the loop below sees the next frame.
    animated->m_Interval = 0.05f;
    animated->m_SetNativeSize = true;
    animated->SetEnabled(false);
    animated->SetEnabled(true);
    // playOnAwake is left unset here, so enabling alone is not relied on and the play is started
    // explicitly.
    animated->Play(false, nullptr);
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(image->GetSprite()->name, f.name);
        const Velmora::Runtime::RectTransform& rt = image->GetRectTransform();
        EXPECT_NEAR(rt.Size().x, f.width, 1e-3f);
        EXPECT_NEAR(rt.Size().y, f.height, 1e-3f);
        // The sprite's pivot measures from the top, the rectangle's from the bottom.
        EXPECT_NEAR(rt.Pivot().x, f.pivotX, 1e-4f);
        // For p1 the sprite's 0.75 from the top becomes 0.25 from the bottom.
        EXPECT_NEAR(rt.Pivot().y, 1.0f - f.pivotY, 1e-4f);
        world.Tick();
    }
}

}  // namespace
