// The in-game HUD's widgets; see InGameHud.h.
#include "scenes/InGameHud.h"

#include <string>

#include "runtime/widgets/Button.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"
#include "scenes/BoardScene.h"
#include "scenes/SceneWidgets.h"

namespace Mosslight::Scenes {

using namespace Velmora::Runtime;

namespace {

// Centres measured down from the frame's top-left corner, sizes in canvas units.
struct HudLayout {
    // Half the height as centre, so the bar covers y 0 to 170 over the full width; change both
    // values together.
    static constexpr Vector2 BAR_CENTRE = {360.0f, 85.0f};
    static constexpr Vector2 BAR_SIZE = {720.0f, 170.0f};
    static constexpr Vector2 PAUSE_CENTRE = {62.0f, 66.0f};
    static constexpr Vector2 PAUSE_SIZE = {84.0f, 84.0f};
    static constexpr Vector2 CHARACTER_CENTRE = {170.0f, 92.0f};
    static constexpr Vector2 CHARACTER_SIZE = {120.0f, 120.0f};
    static constexpr Vector2 LEVEL_CENTRE = {372.0f, 44.0f};
    static constexpr Vector2 LEVEL_SIZE = {260.0f, 56.0f};
    static constexpr float LEVEL_FONT = 40.0f;
    // The star gauge: its frame, the fill inside it from the left, the marks and stars.
    static constexpr Vector2 GAUGE_CENTRE = {372.0f, 112.0f};
    // Eight units wider than the fill's inset at each end leaves 216 - 2 * 8 = 200 units between
    // the insets.
    static constexpr Vector2 GAUGE_FRAME_SIZE = {216.0f, 35.0f};
    static constexpr float GAUGE_INSET = 8.0f;
    static constexpr float STAR_SIZE = 44.0f;
    // Measured up from the frame's middle: 17.5 - 24 = -6.5, so the stars' centres lie a little
    // above the frame's top edge.
    static constexpr float STAR_RISE = 24.0f;
    // Where the marks stand along the gauge: 1 star at its start, 2 at 30 %, 3 at 70 %.
    static constexpr float STAR_MARKS[3] = {0.0f, 0.3f, 0.7f};
    static constexpr Vector2 MISSION_CENTRE = {600.0f, 66.0f};
    static constexpr Vector2 MISSION_SIZE = {170.0f, 64.0f};
    // From here to the count's size, centres are measured from the mission panel's own corner, not
    // from the frame's.
    static constexpr Vector2 MISSION_TYPE_CENTRE = {34.0f, 30.0f};
    static constexpr Vector2 MISSION_TYPE_SIZE = {40.0f, 51.0f};
    static constexpr Vector2 MISSION_COUNT_CENTRE = {104.0f, 32.0f};
    static constexpr Vector2 MISSION_COUNT_SIZE = {110.0f, 50.0f};
    static constexpr float MISSION_FONT = 36.0f;
    static constexpr Vector2 SHUFFLE_SIZE = {260.0f, 260.0f};
    static constexpr Vector2 INK_SIZE = {300.0f, 300.0f};
    // The item buttons below the tray, and the badge on each one's top-right corner.
    static constexpr float ITEM_Y = 1200.0f;
    // Symmetric about the middle of the 720-wide frame; at 120 wide, the buttons have gaps of 40
    // between them.
    static constexpr float ITEM_X[3] = {200.0f, 360.0f, 520.0f};
    static constexpr Vector2 ITEM_SIZE = {120.0f, 120.0f};
    // In the button's own coordinates. The badge reaches from x 76 to 128 and y -2 to 38, so it
    // sticks out of the 120-wide button by 8 at the right and 2 at the top.
    static constexpr Vector2 BADGE_CENTRE = {102.0f, 18.0f};
    static constexpr Vector2 BADGE_SIZE = {52.0f, 40.0f};
    // Larger than the badge both ways and on the same centre, so the plus sign's square covers the
    // badge's whole area.
    static constexpr Vector2 PLUS_SIZE = {54.0f, 54.0f};
    static constexpr float BADGE_FONT = 26.0f;
};

struct CoinHudLayout {
    // Just below the HUD's bar on the right, clear of the tiles-left counter.
    static constexpr Vector2 CENTRE = {572.0f, 208.0f};
    static constexpr Vector2 SIZE = {220.0f, 64.0f};
    // Centres from here on are measured from the coin panel's corner; 32 is half its height, which
    // keeps icon, count and buy button on one line.
    static constexpr Vector2 COIN_CENTRE = {32.0f, 32.0f};
    static constexpr Vector2 COIN_SIZE = {48.0f, 48.0f};
    static constexpr Vector2 COUNT_CENTRE = {112.0f, 32.0f};
    static constexpr Vector2 COUNT_SIZE = {120.0f, 48.0f};
    static constexpr float COUNT_FONT = 32.0f;
    static constexpr Vector2 CHANGE_SIZE = {160.0f, 40.0f};
    static constexpr float CHANGE_FONT = 30.0f;
    static constexpr Vector2 BUY_CENTRE = {196.0f, 32.0f};
    static constexpr Vector2 BUY_SIZE = {44.0f, 44.0f};
};

// The coins of one flight and their size.
constexpr int FLIGHT_COINS = 10;
constexpr Vector2 FLIGHT_COIN_SIZE = {40.0f, 40.0f};

// Hands the three widgets of one item back to BuildHud for registration. The pointers own nothing;
// the objects belong to the scene.
struct ItemButton {
    Button* button;
    Image* plus;
    Text* count;
};

ItemButton BuildItem(GameObject* canvas, const char* name, const char* sprite, float x) {
    ItemButton item{};
    item.button = MakeButton(canvas, name, sprite, {x, HudLayout::ITEM_Y}, HudLayout::ITEM_SIZE);
    GameObject* at = item.button->GetGameObject();
    // The count is a child of the badge and moves or hides with it, while the plus below is a
    // sibling made later and draws over both. Neither is hidden here, so choosing between them is
    // left to the HUD's own code.
    Image* badge =
        MakeImage(at, "badge", "ingame_item_count", HudLayout::BADGE_CENTRE, HudLayout::BADGE_SIZE);
    item.count = MakeLabel(badge->GetGameObject(), "count", "00", HudLayout::BADGE_FONT,
                           {HudLayout::BADGE_SIZE.x / 2.0f, HudLayout::BADGE_SIZE.y / 2.0f},
                           HudLayout::BADGE_SIZE);
    item.plus = MakeImage(at, "plus", "ui_plus", HudLayout::BADGE_CENTRE, HudLayout::PLUS_SIZE);
    return item;
}

}  // namespace

// Creates the widgets and registers those the HUD must change under its ids; purely decorative
// ones, such as the bar and the unlit stars, are not registered. The order of creation is also the
// drawing order, so moving a block can put one widget over another.
InGameUI* BuildHud(GameObject* canvas) {
    auto* hud = canvas->AddComponent<InGameUI>();
    hud->SetTransform(RectTransform::Of(*canvas));
    MakeImage(canvas, "ingame_hud_bar", "ingame_hud_bar", HudLayout::BAR_CENTRE,
              HudLayout::BAR_SIZE);
    hud->SetBtn(InGameUI::BTN::Pause, MakeButton(canvas, "Pause", "ingame_btn_pause",
                                                 HudLayout::PAUSE_CENTRE, HudLayout::PAUSE_SIZE));

    // Pairs each id with a sprite, whose name also becomes the object's name. A further pose needs
    // only another row here.
    const struct {
        InGameUI::GO id;
        const char* sprite;
    } poses[] = {{InGameUI::GO::CharIdle, "char_idle"},
                 {InGameUI::GO::CharGoodA, "char_good_a"},
                 {InGameUI::GO::CharGoodB, "char_good_b"},
                 {InGameUI::GO::CharBadA, "char_bad_a"},
                 {InGameUI::GO::CharBadB, "char_bad_b"}};
    for (const auto& pose : poses) {
        Image* image = MakeImage(canvas, pose.sprite, pose.sprite, HudLayout::CHARACTER_CENTRE,
                                 HudLayout::CHARACTER_SIZE);
        // All poses share one place, so they start hidden; otherwise they would show on top of
        // each other.
        image->GetGameObject()->SetActive(false);
        hud->SetGo(pose.id, image->GetGameObject());
    }

    hud->SetTmp(InGameUI::TMP::Level, MakeLabel(canvas, "Level", "Lv.1", HudLayout::LEVEL_FONT,
                                                HudLayout::LEVEL_CENTRE, HudLayout::LEVEL_SIZE));

    Image* frame = MakeImage(canvas, "ingame_gauge_bg", "ingame_gauge_bg", HudLayout::GAUGE_CENTRE,
                             HudLayout::GAUGE_FRAME_SIZE);
    Image* fill = Image::Create("Gauge", frame->GetGameObject(), "ingame_gauge_fill");
    fill->SetRaycastTarget(false);
    // Anchor and pivot are both at the middle of the left edge, so a change of width keeps the
    // left end fixed at the inset and the fill grows to the right.
    fill->GetRectTransform().Place({0.0f, 0.5f}, {0.0f, 0.5f}, {HudLayout::GAUGE_INSET, 0.0f},
                                   {InGameUI::GAUGE_WIDTH, InGameUI::GAUGE_HEIGHT});
    hud->SetRt(InGameUI::RT::Gauge, &fill->GetRectTransform());
    const InGameUI::RT lines[] = {InGameUI::RT::StarLine1, InGameUI::RT::StarLine2,
                                  InGameUI::RT::StarLine3};
    const InGameUI::IMG stars[] = {InGameUI::IMG::Star1, InGameUI::IMG::Star2,
                                   InGameUI::IMG::Star3};
    for (int i = 0; i < 3; ++i) {
        // Uses the same start and the same full width as the fill, so the fill's end reaches a
        // mark exactly at that share of the gauge: 0.3 lies 30 % of the width past the inset.
        const float x = HudLayout::GAUGE_INSET + HudLayout::STAR_MARKS[i] * InGameUI::GAUGE_WIDTH;
        Image* line = MakeImage(frame->GetGameObject(), "StarLine" + std::to_string(i + 1),
                                "ingame_gauge_line", {x, HudLayout::GAUGE_FRAME_SIZE.y / 2.0f},
                                {6.0f, HudLayout::GAUGE_FRAME_SIZE.y});
        hud->SetRt(lines[i], &line->GetRectTransform());
        const Vector2 starAt{x, HudLayout::GAUGE_FRAME_SIZE.y / 2.0f - HudLayout::STAR_RISE};
        // The unlit star lies under the lit one at the same place and size, so it appears as soon
        // as the lit one is hidden and needs no switching itself.
        MakeImage(frame->GetGameObject(), "StarOff" + std::to_string(i + 1), "ingame_star_off",
                  starAt, {HudLayout::STAR_SIZE, HudLayout::STAR_SIZE});
        hud->SetImg(stars[i], MakeImage(frame->GetGameObject(), "Star" + std::to_string(i + 1),
                                        "ingame_star_on", starAt,
                                        {HudLayout::STAR_SIZE, HudLayout::STAR_SIZE}));
    }

    Image* mission = MakeImage(canvas, "MBase", "ingame_mission_base", HudLayout::MISSION_CENTRE,
                               HudLayout::MISSION_SIZE);
    hud->SetImg(InGameUI::IMG::MBase, mission);
    // Icon and counter are children of the base, so hiding the base takes them along.
    hud->SetImg(InGameUI::IMG::MType,
                MakeImage(mission->GetGameObject(), "MType", "ingame_mission_type",
                          HudLayout::MISSION_TYPE_CENTRE, HudLayout::MISSION_TYPE_SIZE));
    hud->SetTmp(InGameUI::TMP::MCount,
                MakeLabel(mission->GetGameObject(), "MCount", "0", HudLayout::MISSION_FONT,
                          HudLayout::MISSION_COUNT_CENTRE, HudLayout::MISSION_COUNT_SIZE));

    // Taken from the board's layout rather than repeated, so these pictures follow the board when
    // it is moved.
    const Vector2 boardCentre{BoardLayout::BOARD_CENTRE_X, BoardLayout::BOARD_CENTRE_Y};
    const struct {
        InGameUI::IMG id;
        const char* sprite;
        Vector2 size;
    } pictures[] = {{InGameUI::IMG::Squid_1, "ingame_squid_ink_1", HudLayout::INK_SIZE},
                    {InGameUI::IMG::Squid_2, "ingame_squid_ink_2", HudLayout::SHUFFLE_SIZE},
                    {InGameUI::IMG::Shuffle, "ingame_shuffle", HudLayout::SHUFFLE_SIZE}};
    for (const auto& picture : pictures) {
        Image* image = MakeImage(canvas, picture.sprite, picture.sprite, boardCentre, picture.size);
        // Hidden from the start, as they would cover the middle of the board.
        image->GetGameObject()->SetActive(false);
        hud->SetImg(picture.id, image);
    }

    const ItemButton undo = BuildItem(canvas, "ItemUndo", "ingame_item_undo", HudLayout::ITEM_X[0]);
    const ItemButton shuffle =
        BuildItem(canvas, "ItemShuffle", "ingame_item_shuffle", HudLayout::ITEM_X[1]);
    const ItemButton hint = BuildItem(canvas, "ItemHint", "ingame_item_hint", HudLayout::ITEM_X[2]);
    // As the button's newest child it would lie over the badge and the plus, which is why it is
    // moved to the front of the children below.
    Image* undoFail = MakeImage(undo.button->GetGameObject(), "UndoFail", "ingame_item_undo_fail",
                                {HudLayout::ITEM_SIZE.x / 2.0f, HudLayout::ITEM_SIZE.y / 2.0f},
                                HudLayout::ITEM_SIZE);
    // Under the badge, so the count or the plus still shows on a greyed undo.
    undoFail->GetGameObject()->SetAsFirstSibling();
    hud->SetBtn(InGameUI::BTN::ItemUndo, undo.button);
    hud->SetBtn(InGameUI::BTN::ItemShuffle, shuffle.button);
    hud->SetBtn(InGameUI::BTN::ItemHint, hint.button);
    hud->SetImg(InGameUI::IMG::UndoFail, undoFail);
    hud->SetImg(InGameUI::IMG::AddUndo, undo.plus);
    hud->SetImg(InGameUI::IMG::AddShuffle, shuffle.plus);
    hud->SetImg(InGameUI::IMG::AddHint, hint.plus);
    hud->SetTmp(InGameUI::TMP::UndoCnt, undo.count);
    hud->SetTmp(InGameUI::TMP::ShuffleCnt, shuffle.count);
    hud->SetTmp(InGameUI::TMP::HintCnt, hint.count);
    return hud;
}

// Returns the counter and, through coinIcon, the transform of its coin picture, which can serve as
// the target for BuildCoinFx. The caller's pointer is overwritten in any case and is valid only as
// long as the icon exists.
CoinHud* BuildCoinHud(GameObject* canvas, Transform*& coinIcon) {
    // The component sits on the canvas and not on the panel, so it stays on an active object while
    // the panel is hidden.
    auto* hud = canvas->AddComponent<CoinHud>();
    hud->SetTransform(RectTransform::Of(*canvas));
    Image* panel =
        MakeImage(canvas, "Hud", "ui_coin_hud", CoinHudLayout::CENTRE, CoinHudLayout::SIZE);
    GameObject* at = panel->GetGameObject();
    Image* coin =
        MakeImage(at, "coin", "ui_coin", CoinHudLayout::COIN_CENTRE, CoinHudLayout::COIN_SIZE);
    coinIcon = &coin->GetGameObject()->Transform();
    hud->SetTmp(CoinHud::TMP::Coin,
                MakeLabel(at, "Coin", "0", CoinHudLayout::COUNT_FONT, CoinHudLayout::COUNT_CENTRE,
                          CoinHudLayout::COUNT_SIZE));
    // The empty centre is only a placeholder; the Place call that follows sets the real position.
    Text* change =
        MakeLabel(at, "Change", "", CoinHudLayout::CHANGE_FONT, {}, CoinHudLayout::CHANGE_SIZE);
    // The difference drifts from just above the counter's centre.
    change->GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, CoinHud::CHANGE_FROM,
                                     CoinHudLayout::CHANGE_SIZE);
    // Has its own hidden state, so showing the panel does not bring up an empty difference with
    // it.
    change->GetGameObject()->SetActive(false);
    hud->SetTmp(CoinHud::TMP::Change, change);
    Button* buy =
        MakeButton(at, "Buy", "ui_plus", CoinHudLayout::BUY_CENTRE, CoinHudLayout::BUY_SIZE);
    hud->SetBtn(CoinHud::BTN::Buy, buy);
    // The buy button's own picture is registered a second time as an image, so button and picture
    // are one object: hiding that object removes both.
    hud->SetImg(CoinHud::IMG::Add, buy->GetImage());
    hud->SetGo(CoinHud::GO::Hud, at);
    // Comes last and hides icon, count and buy button in one step, as they are all children of the
    // panel.
    at->SetActive(false);
    return hud;
}

// Prepares a fixed set of ten hidden coins under a holder that fills the canvas. The holder is the
// canvas's newest child, so the coins draw over whatever was built before this call.
CoinFx* BuildCoinFx(GameObject* canvas, Transform* target) {
    RectTransform* holder = RectTransform::Create("CoinFx", canvas);
    holder->Stretch();
    for (int i = 0; i < FLIGHT_COINS; ++i) {
        Image* coin =
            Image::Create("coin_" + std::to_string(i), holder->GetGameObject(), "ui_coin");
        // Anchored at a corner of the holder but with the pivot in the coin's middle, so a
        // position means the coin's centre, counted from that corner.
        coin->GetRectTransform().Place({0.0f, 0.0f}, {0.5f, 0.5f}, {}, FLIGHT_COIN_SIZE);
        // Coins in flight must not catch presses meant for the buttons beneath them.
        coin->SetRaycastTarget(false);
        coin->GetGameObject()->SetActive(false);
    }
    // Added once the coins exist as children of the same object. The target is kept as a plain
    // pointer, so it has to outlive the effect or be replaced.
    auto* fx = holder->GetGameObject()->AddComponent<CoinFx>();
    fx->_target = target;
    return fx;
}

}  // namespace Mosslight::Scenes
