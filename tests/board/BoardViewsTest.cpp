// The three small views the board drives: a tile's layers and clips, a tray slot, the
// tray's flights, and the widget tile.
#include <cmath>

#include "BoardTestWorld.h"
#include "board/MonoBlock.h"
#include "runtime/widgets/RectTransform.h"

namespace Mosslight::Testing {
namespace {

using Velmora::Runtime::RectTransform;
using Velmora::Runtime::SpriteHandle;
using Velmora::Runtime::Vector2;

// Checks the tile, tray slot, tray and widget views by calling them directly and reading their
// layers' public fields, mostly without going through the engine. Tiles are cloned from the
// board's template, while slots are the ones the board scene built, so what a test does to a slot
// stays for its later steps. Calls that act at once are checked with no frame between; flights and
// sparkles need the virtual clock moved on with Frame, Frames or Wait.
class BoardViewsTest : public BoardTest {
protected:
    // The clone is switched on explicitly, so a test does not depend on the template being active.
    Pae* NewTile() {
        Pae* tile = Velmora::Runtime::Instantiate(board.tileTemplate, board.pivot);
        tile->GetGameObject()->SetActive(true);
        return tile;
    }
    static SpriteHandle S(const char* name) {
        return Velmora::Runtime::Resources::LoadSprite(name);
    }
    void ExpectAt(int i, Vector2 expected) const {
        const Vector2 at = SlotAt(i);
        EXPECT_NEAR(at.x, expected.x, 1e-3f) << "slot " << i;
        EXPECT_NEAR(at.y, expected.y, 1e-3f) << "slot " << i;
    }
    // Reads where the slot stands now, which differs from Deck::HomePosition(i) while a flight
    // runs. The tray has nine slots, so i runs from 0 to 8.
    Vector2 SlotAt(int i) const {
        return RectTransform::Of(
                   *board.deck->_paeList[static_cast<std::size_t>(i)]->GetGameObject())
            ->AnchoredPosition();
    }
};

TEST_F(BoardViewsTest, EachLayerShowsItsSpriteAndHidesWithoutOne) {
    Pae* tile = NewTile();
    // The shade is set before any sprite call, so the check further down can show that clearing
    // all nine layers leaves it alone.
    tile->SetDisable(true);
    tile->SetSprite(S("pae_eft_choose"), S("ingame_item_hint_focus"), S("pae_eft_bad"),
                    S("pae_squid_warning"), S("pae_ice"), S("pae_squid_icon_2"),
                    S("pae_squid_gage_2"), S("pae_squid_gage_bg"), S("pae_squid"));
    // Same order as the nine arguments of SetSprite, the base coming last.
    const std::vector<const Velmora::Runtime::SpriteRenderer*> layers = {
        tile->_fx_choose, tile->_fx_hint, tile->_fx_bad,         tile->_fx_warning,
        tile->_cover,     tile->_type,    tile->_sp_squid_gauge, tile->_sp_squid_gauge_bg,
        tile->_base};
    for (const auto* layer : layers) EXPECT_TRUE(layer->Enabled());
    EXPECT_EQ(tile->_base->GetSprite()->name, "pae_squid");

    // A null sprite both switches the layer off and drops its picture, unlike SetIcon(false),
    // which only hides it.
    tile->SetSprite(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr);
    for (const auto* layer : layers) {
        EXPECT_FALSE(layer->Enabled());
        EXPECT_EQ(layer->GetSprite(), nullptr);
    }
    // The shade is the template's and stays as it was.
    EXPECT_TRUE(tile->Disable());
    EXPECT_EQ(tile->_fx_disable->GetSprite()->name, "pae_eft_disable");

    // The one-argument form draws the base alone; the picture layer stays off from the clearing
    // above.
    tile->SetSprite(S("pae_gift"));
    EXPECT_TRUE(tile->_base->Enabled());
    EXPECT_FALSE(tile->_type->Enabled());
    tile->SetIceSprite(S("pae_ice"));
    EXPECT_TRUE(tile->_cover->Enabled());
    tile->SetBaseSprite(nullptr);
    EXPECT_FALSE(tile->_base->Enabled());
}

TEST_F(BoardViewsTest, HidingThePictureKeepsIt) {
    Pae* tile = NewTile();
    tile->SetSprite(nullptr, nullptr, nullptr, nullptr, nullptr, S("pae_base_007"), nullptr,
                    nullptr, S("pae_default"));
    tile->SetIcon(false);
    EXPECT_FALSE(tile->Icon());
    EXPECT_EQ(tile->_type->GetSprite()->name, "pae_base_007");
    tile->SetIcon(true);
    EXPECT_TRUE(tile->Icon());
    // The first pair is spelled out so that the braced pairs after it take its type. These four
    // layers were given null sprites above, so their switches work without a picture.
    for (auto [set, get] : {std::pair{&Pae::SetHint, &Pae::Hint},
                            {&Pae::SetChoose, &Pae::Choose},
                            {&Pae::SetBad, &Pae::Bad},
                            {&Pae::SetWarning, &Pae::Warning}}) {
        (tile->*set)(true);
        EXPECT_TRUE((tile->*get)());
        (tile->*set)(false);
        EXPECT_FALSE((tile->*get)());
    }
}

TEST_F(BoardViewsTest, TheTilesClipsPlayByName) {
    Pae* tile = NewTile();
    tile->PlayAni(Pae::EAnimation::None);
    EXPECT_FALSE(tile->_ani->Enabled());
    tile->PlayAni(Pae::EAnimation::Wrong);
    EXPECT_TRUE(tile->_ani->Enabled());
    EXPECT_EQ(tile->_ani->CurrentState(), "Wrong");
    tile->PlayAni(Pae::EAnimation::Select);
    EXPECT_EQ(tile->_ani->CurrentState(), "Select");
    // A value that selects no clip is ignored: the animator stays on and keeps the state it had.
    tile->PlayAni(static_cast<Pae::EAnimation>(7));
    EXPECT_TRUE(tile->_ani->Enabled());
    EXPECT_EQ(tile->_ani->CurrentState(), "Select");
    // Set first so that the next call can be seen to clear the bad mark as well as stop the
    // animator.
    tile->SetBad(true);
    tile->DisableAnimator();
    EXPECT_FALSE(tile->Bad());
    EXPECT_FALSE(tile->_ani->Enabled());
}

TEST_F(BoardViewsTest, ACloneDrawsWithItsOwnLayers) {
    Pae* tile = NewTile();
    tile->Init(3, 4, 1, 2);
    EXPECT_EQ(std::make_tuple(tile->x(), tile->y(), tile->z()), std::make_tuple(3, 4, 1));
    // Cloned from a tile already in use, not from the template. The copy's layer pointers must
    // lead to its own children, or drawing the copy would repaint the original.
    Pae* copy = Velmora::Runtime::Instantiate(tile, board.pivot);
    EXPECT_NE(copy->_base, tile->_base);
    EXPECT_EQ(copy->_base->GetGameObject()->Parent(), copy->GetGameObject());
    EXPECT_EQ(copy->_ani->GetGameObject(), copy->GetGameObject());
    copy->SetSprite(S("pae_steel"));
    // The original was never given a sprite, so a null base here shows that the copy's picture did
    // not reach it.
    EXPECT_EQ(tile->_base->GetSprite(), nullptr);
}

TEST_F(BoardViewsTest, AnEmptySlotShowsNothing) {
    DeckPae* slot = board.deck->_paeList[0];
    slot->SetSprite(S("pae_default"), S("pae_base_003"));
    EXPECT_TRUE(slot->_bg->Enabled());
    EXPECT_TRUE(slot->_icn->Enabled());
    EXPECT_EQ(slot->_icn->GetRectTransform().Size().x, 48.0f);
    slot->ShowFx();
    EXPECT_TRUE(slot->_fx->Enabled());
    // Emptying a slot must also stop a sparkle in progress, or it would play on over an empty
    // place.
    slot->SetSprite(nullptr, nullptr);
    EXPECT_FALSE(slot->_bg->Enabled());
    EXPECT_FALSE(slot->_icn->Enabled());
    EXPECT_FALSE(slot->_fx->Enabled());
    EXPECT_FALSE(slot->_ani->Enabled());
}

TEST_F(BoardViewsTest, TheSparklePlaysItsSixFramesAfterItsDelay) {
    // Both delays count from now and the second call does not cancel the first: the sparkle seen
    // at 0.35 s can only come from the 0.3 s call.
    board.deck->ShowFx(4, 0.3f);
    board.deck->ShowFx(4, 0.5f);
    const DeckPae* slot = board.deck->_paeList[4];
    Wait(0.25);
    EXPECT_FALSE(slot->_fx->Enabled());
    Wait(0.1);
    EXPECT_TRUE(slot->_fx->Enabled());
    EXPECT_EQ(slot->_fx->GetSprite()->name, "ingame_deck_fx_1");
    Wait(0.15);
    // The second call, 0.5 s in, starts it again.
    Wait(0.05);
    EXPECT_EQ(slot->_fx->GetSprite()->name, "ingame_deck_fx_1");
    // Wait rounds to whole frames: 15, 6, 9, 3 and now 24 make 57, or 0.95 s. That is 0.45 s after
    // the restart, with the last picture still showing.
    Wait(0.4);
    EXPECT_EQ(slot->_fx->GetSprite()->name, "ingame_deck_fx_6");
}

TEST_F(BoardViewsTest, ANewFlightPutsEverySlotHomeAndCutsTheSparkle) {
    const Vector3 far{0.0f, 3.0f, 0.0f};
    board.deck->ShowFx(2, 0.0f);
    Frame();
    ASSERT_TRUE(board.deck->_paeList[2]->_fx->Enabled());
    // Slot 2 lies left of the insertion place, yet its sparkle is cut too, and at once, before any
    // frame runs.
    board.deck->PlayInsertAnimation(3, far);
    EXPECT_FALSE(board.deck->_paeList[2]->_fx->Enabled());
    Frames(5);
    EXPECT_GT(std::abs(SlotAt(3).y - Deck::HomePosition(3).y), 10.0f);
    // A second push while the first flies starts over from the new tile: every slot after
    // slot 0 stands one place left of home, ready to slide right.
    board.deck->PlayInsertAnimation(0, far);
    // Places are 55 apart, so slot 1 starts at 55 and slot 8 at 440. Slot 3 is included although
    // it was in mid-flight; slot 0 is left out because it carries the new tile.
    for (int i = 1; i < 9; ++i) ExpectAt(i, {55.0f * static_cast<float>(i), -50.0f});
    // Twenty frames, a third of a second, are enough for the flight and the slides to end.
    Frames(20);
    for (int i = 0; i < 9; ++i) ExpectAt(i, Deck::HomePosition(i));
}

TEST_F(BoardViewsTest, APushIntoTheLastPlaceMovesOnlyTheNewTile) {
    ASSERT_TRUE(Load(TenPictures().Text(), 10));
    // P looks the pictures up afresh on each call. Taking one copy leaves two, so all ten pictures
    // remain and the indexes keep their meaning.
    Tap(P(0, 0));
    Tap(P(1, 0));
    // Lets the first two flights finish, so any movement seen later belongs to the third push.
    Wait(0.5);
    // Slot 2: the slots after it hold nothing, so only the new tile is seen moving.
    const Cell third = P(2, 0);
    // The touch is fed by hand to keep count of the frames: with the four below, the new tile is
    // caught five frames into its flight.
    Frame([&](Velmora::Runtime::Input& input) {
        input.TouchDown(1, ScreenOf(third.x, third.y, third.z));
    });
    Frames(4);
    for (int i = 3; i < 9; ++i) {
        EXPECT_FALSE(board.deck->_paeList[static_cast<std::size_t>(i)]->_bg->Enabled()) << i;
    }
    ExpectAt(0, Deck::HomePosition(0));
    ExpectAt(1, Deck::HomePosition(1));
    EXPECT_GT(std::abs(SlotAt(2).y - Deck::HomePosition(2).y), 10.0f);
}

TEST_F(BoardViewsTest, TheWidgetTileSetsOnlyWhatItIsGiven) {
    Velmora::Runtime::GameObject* object = Velmora::Runtime::GameObject::Create("mono");
    auto* mono = object->AddComponent<InGame::MonoBlock>();
    mono->_bg = Velmora::Runtime::Image::Create("bg", object);
    mono->_select = Velmora::Runtime::Image::Create("select", object);
    mono->_icon = Velmora::Runtime::Image::Create("icon", object);
    mono->_fx = Velmora::Runtime::Image::Create("fx", object);
    mono->_fxText = Velmora::Runtime::Text::Create("text", object, "7");
    // Switched off beforehand to show that giving this view a sprite does not switch the image on,
    // as it does for a board tile or a tray slot.
    mono->_select->SetEnabled(false);

    // The missing text leaves the "7" in place; only a string that is given replaces it.
    mono->SetSprite(S("pae_default"), S("pae_eft_choose"), S("pae_base_001"), nullptr,
                    std::nullopt);
    EXPECT_EQ(mono->_bg->GetSprite()->name, "pae_default");
    EXPECT_FALSE(mono->_select->Enabled());
    EXPECT_EQ(mono->_fx->GetSprite(), nullptr);
    EXPECT_EQ(mono->_fxText->GetText(), "7");
    mono->SetSprite(nullptr, nullptr, nullptr, nullptr, std::string("8"));
    EXPECT_EQ(mono->_fxText->GetText(), "8");

    // The order is background, selection, icon, effect, text. An empty optional leaves that part
    // as it was, so the background and the effect stay on while the other three follow their
    // values.
    mono->SetVisible(std::nullopt, true, false, std::nullopt, false);
    EXPECT_TRUE(mono->_bg->Enabled());
    EXPECT_TRUE(mono->_select->Enabled());
    EXPECT_FALSE(mono->_icon->Enabled());
    EXPECT_TRUE(mono->_fx->Enabled());
    EXPECT_FALSE(mono->_fxText->Enabled());
}

}  // namespace
}  // namespace Mosslight::Testing
