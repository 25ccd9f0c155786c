// The layouts of the popups that frame a stage: mission, pause, no-match, success and fail.
#include <memory>

#include "runtime/view/AnimationClip.h"
#include "runtime/view/Animator.h"
#include "scenes/popups/InGamePopups.h"
#include "scenes/popups/PopupWidgets.h"

namespace Mosslight::Scenes {

namespace Runtime = Velmora::Runtime;
using namespace PopupWidgets;
using L = PopupLayout;
using Runtime::AnimatedProperty;
using Runtime::AnimationClip;
using Runtime::Ease;
using Runtime::Vector2;

namespace {

// Where the close button of a panel `height` tall sits.
Vector2 CloseAt(float height) {
    // For the 480 panel this gives (270, 200): 310 - 40 across and 240 - 40 up.
    return {L::PANEL_WIDTH / 2.0f - L::CLOSE_INSET, height / 2.0f - L::CLOSE_INSET};
}

// Picks the art by comparing with the very constant the builders pass, so the float equality is
// exact. The returned object is the parent for the popup's widgets, whose coordinates then count
// from the panel's centre.
Runtime::GameObject* Panel(Runtime::GameObject* popup, float height) {
    return Picture(popup, "Panel",
                   height == L::PANEL_HEIGHT ? "ui_popup_panel" : "ui_popup_panel_small",
                   {0.0f, 0.0f}, {L::PANEL_WIDTH, height})
        ->GetGameObject();
}

// Star k (1 to 3) lights when the stage earned at least k stars: it pops in one after the
// other; a star not earned stays dark.
constexpr float STAR_DELAY_SEC = 0.35f;
// Shorter than STAR_DELAY_SEC, so one star has settled 0.05 seconds before the next begins.
constexpr float STAR_POP_SEC = 0.3f;
// A star starts at this scale and shrinks to its own size.
constexpr float STAR_POP_SCALE = 1.8f;

// Makes the clip that star number `star` plays when the stage earned `earned` stars. With 2
// earned, star 1 appears from 0.35 to 0.65 seconds, star 2 from 0.7 to 1.0, and star 3 stays
// invisible.
std::shared_ptr<AnimationClip> StarClip(int earned, int star) {
    // The name carries the result, not the star, so one name played on the three animators shows
    // the whole result.
    auto clip = std::make_shared<AnimationClip>("Star" + std::to_string(earned));
    if (star > earned) {
        // A single key holds the lit picture at alpha 0, leaving the dark one under it in view.
        // Scale needs no key, as nothing is seen.
        clip->Key(AnimatedProperty::Alpha, 0.0f, 0.0f);
        return clip;
    }
    // Counted from star 1, so even the first star waits 0.35 seconds after the clip starts.
    const float start = STAR_DELAY_SEC * static_cast<float>(star);
    // Alpha 0 and the large scale are held up to `start`; without those second keys the star would
    // begin to fade and shrink at time 0. Both then reach 1 together, the scale running slightly
    // past it and back because of OutBack.
    clip->Key(AnimatedProperty::Alpha, 0.0f, 0.0f)
        .Key(AnimatedProperty::Alpha, start, 0.0f, Ease::Step)
        .Key(AnimatedProperty::Alpha, start + STAR_POP_SEC, 1.0f, Ease::OutQuad)
        .Key(AnimatedProperty::Scale, 0.0f, STAR_POP_SCALE)
        .Key(AnimatedProperty::Scale, start, STAR_POP_SCALE, Ease::Step)
        .Key(AnimatedProperty::Scale, start + STAR_POP_SEC, 1.0f, Ease::OutBack);
    return clip;
}

// The gift on the gauge's end rocks while the player may open it.
std::shared_ptr<AnimationClip> GiftWobble() {
    auto clip = std::make_shared<AnimationClip>("Wobble", true);
    // The swing goes to 12, across to -12 and back to 0 within 0.6 seconds. The crossing covers
    // twice the angle in twice the time, so the pace stays even. The gift then rests until 1.2,
    // and equal first and last values let the clip repeat without a jump.
    clip->Key(AnimatedProperty::Rotation, 0.0f, 0.0f)
        .Key(AnimatedProperty::Rotation, 0.15f, 12.0f, Ease::InOutSine)
        .Key(AnimatedProperty::Rotation, 0.45f, -12.0f, Ease::InOutSine)
        .Key(AnimatedProperty::Rotation, 0.6f, 0.0f, Ease::InOutSine)
        .Key(AnimatedProperty::Rotation, 1.2f, 0.0f);
    return clip;
}

}  // namespace

PopupMission* BuildPopupMission(Runtime::GameObject* manager) {
    using P = PopupMission;
    // The name given here is the key the manager registers the popup under, so it must stay equal
    // to the key used to show it.
    Runtime::GameObject* root = Root("PopupMission", manager);
    auto* popup = root->AddComponent<P>();
    Runtime::GameObject* panel = Panel(root, L::SMALL_PANEL_HEIGHT);
    // The ribbon's own text serves as the Level slot. It starts empty because the level is known
    // only when the popup is shown.
    popup->SetTmp(P::TMP::Level, Ribbon(panel, L::SMALL_PANEL_HEIGHT, ""));
    Label(panel, "Goal", "Clear every tile", {0.0f, 110.0f}, {520.0f, 50.0f}, BODY_FONT);
    Runtime::Image* base =
        Picture(panel, "MBase", "ingame_mission_base", {0.0f, 20.0f}, {255.0f, 96.0f});
    popup->SetImg(P::IMG::MBase, base);
    // Icon and count are children of the base, so their coordinates count from its centre and they
    // move with it.
    popup->SetImg(P::IMG::MType, Picture(base->GetGameObject(), "MType", "ingame_mission_type",
                                         {-70.0f, 0.0f}, {55.0f, 70.0f}));
    popup->SetTmp(P::TMP::MCount, Label(base->GetGameObject(), "MCount", "", {30.0f, 0.0f},
                                        {150.0f, 80.0f}, BIG_FONT, TITLE_INK));
    popup->SetBtn(P::BTN::Close, ButtonAt(panel, "Close", "ui_btn_green", {0.0f, -140.0f},
                                          {L::WIDE_BUTTON_WIDTH, L::BUTTON_HEIGHT}, "Start"));
    return popup;
}

PopupPause* BuildPopupPause(Runtime::GameObject* manager) {
    using P = PopupPause;
    Runtime::GameObject* root = Root("PopupPause", manager);
    auto* popup = root->AddComponent<P>();
    Runtime::GameObject* panel = Panel(root, L::SMALL_PANEL_HEIGHT);
    Ribbon(panel, L::SMALL_PANEL_HEIGHT, "Paused");
    // Passed without a caption, these buttons show an icon of 0.62 x 120 = 74.4 units in the
    // middle. At x = -170, 0 and 170 they stand 50 apart.
    const Vector2 square{L::SQUARE_BUTTON, L::SQUARE_BUTTON};
    popup->SetBtn(P::BTN::Home, IconButton(panel, "Home", "ui_btn_square_blue", "ui_icon_home",
                                           {-170.0f, 40.0f}, square));
    popup->SetBtn(P::BTN::Replay, IconButton(panel, "Replay", "ui_btn_square_orange",
                                             "ui_icon_retry", {0.0f, 40.0f}, square));
    // The two sound buttons share a place; the one naming the current state is shown.
    popup->SetBtn(P::BTN::SoundOn, IconButton(panel, "SoundOn", "ui_btn_square_blue",
                                              "ui_icon_sound_on", {170.0f, 40.0f}, square));
    // Neither sound button is hidden here, since the setting is read when the popup is shown. Both
    // slots must be filled, and both positions changed together.
    popup->SetBtn(P::BTN::SoundOff, IconButton(panel, "SoundOff", "ui_btn_square_gray",
                                               "ui_icon_sound_off", {170.0f, 40.0f}, square));
    popup->SetBtn(P::BTN::Play,
                  IconButton(panel, "Play", "ui_btn_green", "ui_icon_play", {0.0f, -135.0f},
                             {L::WIDE_BUTTON_WIDTH, L::BUTTON_HEIGHT}, "Continue"));
    return popup;
}

PopupNoMatch* BuildPopupNoMatch(Runtime::GameObject* manager) {
    using P = PopupNoMatch;
    Runtime::GameObject* root = Root("PopupNoMatch", manager);
    auto* popup = root->AddComponent<P>();
    Runtime::GameObject* panel = Panel(root, L::SMALL_PANEL_HEIGHT);
    Ribbon(panel, L::SMALL_PANEL_HEIGHT, "No moves");
    // These two lines are fixed wording, so they are not entered in the popup's text table.
    Label(panel, "Text", "No tile can be taken.", {0.0f, 100.0f}, {540.0f, 50.0f}, BODY_FONT);
    Label(panel, "Hint", "Take the last one back?", {0.0f, 50.0f}, {540.0f, 50.0f}, BODY_FONT);
    popup->SetBtn(P::BTN::Close,
                  ButtonAt(panel, "Close", "ui_btn_close", CloseAt(L::SMALL_PANEL_HEIGHT),
                           {L::CLOSE_BUTTON, L::CLOSE_BUTTON}));
    Runtime::Button* undo =
        IconButton(panel, "Undo", "ui_btn_orange", "ui_icon_undo", {0.0f, -110.0f},
                   {L::WIDE_BUTTON_WIDTH, L::BUTTON_HEIGHT}, "Undo");
    popup->SetBtn(P::BTN::Undo, undo);
    // The badge on the button's corner: the count, or a plus when the player has none. The
    // count's digits sit on the badge's own object, so hiding the count hides its badge too.
    Runtime::GameObject* corner = undo->GetGameObject();
    // In the button's coordinates, whose top right corner is (140, 50): the badge's centre is at
    // (128, 50), so it straddles the top edge.
    const Vector2 badge{L::WIDE_BUTTON_WIDTH / 2.0f - 12.0f, 50.0f};
    Runtime::Image* count = Picture(corner, "Count", "ingame_item_count", badge, {64.0f, 48.0f});
    popup->SetTmp(P::TMP::Count, BadgeDigits(count->GetGameObject(), 28.0f, TITLE_INK));
    // Shares the count's place, so the popup must show one and hide the other.
    popup->SetImg(P::IMG::Add, Picture(corner, "Add", "ui_plus", badge, {52.0f, 52.0f}));
    return popup;
}

PopupSuccess* BuildPopupSuccess(Runtime::GameObject* manager) {
    using P = PopupSuccess;
    Runtime::GameObject* root = Root("PopupSuccess", manager);
    auto* popup = root->AddComponent<P>();
    Runtime::GameObject* panel = Panel(root, L::PANEL_HEIGHT);
    Ribbon(panel, L::PANEL_HEIGHT, "Clear!");

    // Stars: the middle one higher and larger, off under on, lit by their animators.
    struct StarPlace {
        // Holds both pictures of the star, so the popup can reach the pair as one object.
        P::GO object;
        P::IMG off;
        P::IMG on;
        Vector2 at;
        float size;
        // Counts from 1, as StarClip expects, and also names the object.
        int index;
    };
    // Each entry must pair slots of the same star number with that number as its index; the index
    // decides which results light the star and when.
    const StarPlace stars[] = {
        {P::GO::Star1, P::IMG::Star1Off, P::IMG::Star1On, {-180.0f, 190.0f}, 130.0f, 1},
        {P::GO::Star2, P::IMG::Star2Off, P::IMG::Star2On, {0.0f, 225.0f}, L::STAR_SIZE, 2},
        {P::GO::Star3, P::IMG::Star3Off, P::IMG::Star3On, {180.0f, 190.0f}, 130.0f, 3},
    };
    // Filled in the order of the table, so element 0 belongs to star 1.
    std::vector<Runtime::Animator*> animators;
    for (const StarPlace& star : stars) {
        // The group takes the star's place and size; the two pictures inside are then centred on
        // it with a zero offset.
        auto* place = Runtime::RectTransform::Create("Star" + std::to_string(star.index), panel);
        place->Place({0.5f, 0.5f}, {0.5f, 0.5f}, star.at, {star.size, star.size});
        popup->SetGo(star.object, place->GetGameObject());
        const Vector2 size{star.size, star.size};
        popup->SetImg(star.off,
                      Picture(place->GetGameObject(), "Off", "ui_star_big_off", {}, size));
        // Made after the dark picture so that it covers it once lit.
        Runtime::Image* on = Picture(place->GetGameObject(), "On", "ui_star_big_on", {}, size);
        popup->SetImg(star.on, on);
        // The animator sits on the lit picture alone, so fading and scaling leave the dark star
        // steady beneath.
        auto* animator = on->GetGameObject()->AddComponent<Runtime::Animator>();
        // Each star gets its own Star1, Star2 and Star3, as the timing depends on the star too:
        // nine clips in all. No clip is made for a result of zero stars.
        for (int earned = 1; earned <= 3; ++earned) animator->AddClip(StarClip(earned, star.index));
        animators.push_back(animator);
    }

    // The coins of this win.
    Picture(panel, "Coin", "ui_coin", {-80.0f, 50.0f}, {L::COIN_SIZE, L::COIN_SIZE});
    // The box begins at 65 - 100 = -35, and the coin ends at -48, so left-aligned digits start 13
    // units after it.
    Runtime::Text* coins = Label(panel, "ItemCount", "", {65.0f, 50.0f}, {200.0f, 70.0f}, BIG_FONT);
    coins->SetAlignment(Runtime::TextAlign::Left);
    popup->SetTmp(P::TMP::ItemCount, coins);

    // The star gauge towards the next gift, with the gift at its end.
    auto* gauge = Runtime::RectTransform::Create("Gauge", panel);
    // Shifted 20 units left to leave room for the gift: the gauge spans -230 to 190 on the panel.
    gauge->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {-20.0f, -90.0f}, {L::GAUGE_WIDTH, L::GAUGE_HEIGHT});
    popup->SetGo(P::GO::Gauge, gauge->GetGameObject());
    Picture(gauge->GetGameObject(), "Back", "ui_star_gauge_bg", {},
            {L::GAUGE_WIDTH, L::GAUGE_HEIGHT});
    // Ten units shorter than the background at each end and seven lower at top and bottom, so a
    // rim stays visible around a full gauge.
    Runtime::Image* fill = Picture(gauge->GetGameObject(), "StarGauge", "ui_star_gauge_fill", {},
                                   {L::GAUGE_FILL_WIDTH, L::GAUGE_FILL_HEIGHT});
    // With a horizontal fill from the left, progress cuts the picture instead of squeezing it: a
    // fill amount of 0.8 shows the left 320 of its 400 units.
    fill->SetFillMethod(Runtime::FillMethod::Horizontal);
    fill->SetFillOrigin(Runtime::FillOrigin::Left);
    popup->SetImg(P::IMG::StarGauge, fill);
    Picture(gauge->GetGameObject(), "Star", "ingame_star_on", {-L::GAUGE_WIDTH / 2.0f, 0.0f},
            {60.0f, 60.0f});
    // The gift waiting at the gauge's end.
    Picture(gauge->GetGameObject(), "Gift", "ui_gift", {L::GAUGE_WIDTH / 2.0f + 30.0f, 8.0f},
            {96.0f, 96.0f});
    // Made after the fill and as wide as the gauge, so the text lies over it; the outline keeps
    // white digits readable on both the filled and the empty part.
    Runtime::Text* bonus = Label(gauge->GetGameObject(), "BonusCount", "", {0.0f, 2.0f},
                                 {L::GAUGE_WIDTH, L::GAUGE_HEIGHT}, 30.0f, TITLE_INK);
    bonus->SetOutline(3.0f, TITLE_OUTLINE);
    popup->SetTmp(P::TMP::BonusCount, bonus);
    // Lies almost over the gift picture, centred at (230, -80) against that picture's (220, -82)
    // in panel coordinates. It is a child of the panel, not of the gauge, so the popup can switch
    // the two separately.
    Runtime::Button* gift = ButtonAt(panel, "GetReward", "ui_gift",
                                     {L::GAUGE_WIDTH / 2.0f + 20.0f, -80.0f}, {100.0f, 100.0f});
    popup->SetBtn(P::BTN::GetReward, gift);
    auto* giftAni = gift->GetGameObject()->AddComponent<Runtime::Animator>();
    giftAni->AddClip(GiftWobble());
    // Must match the name given to the clip in GiftWobble.
    giftAni->SetDefaultState("Wobble");

    // Home ends at x = -130 and Play starts at -80, which keeps 50 units between them.
    popup->SetBtn(P::BTN::Home,
                  IconButton(panel, "Home", "ui_btn_square_blue", "ui_icon_home",
                             {-190.0f, -260.0f}, {L::SQUARE_BUTTON, L::SQUARE_BUTTON}));
    popup->SetBtn(P::BTN::Play,
                  IconButton(panel, "Play", "ui_btn_green", "ui_icon_play", {60.0f, -260.0f},
                             {L::WIDE_BUTTON_WIDTH, L::BUTTON_HEIGHT}, "Next"));
    // Comes last, when the star animators and the gift's are all made. The vector is moved into
    // the call and must not be used afterwards; the gift's animator goes separately, as it has its
    // own clip.
    popup->SetAnimators(std::move(animators), giftAni);
    return popup;
}

PopupFail* BuildPopupFail(Runtime::GameObject* manager) {
    using P = PopupFail;
    Runtime::GameObject* root = Root("PopupFail", manager);
    auto* popup = root->AddComponent<P>();
    Runtime::GameObject* panel = Panel(root, L::SMALL_PANEL_HEIGHT);
    Ribbon(panel, L::SMALL_PANEL_HEIGHT, "Failed");
    const Vector2 head{170.0f, 170.0f};
    // The two heads share place and size, so switching between them causes no shift. They are
    // registered as objects and neither is hidden here; the popup has to choose which one shows.
    popup->SetGo(P::GO::Head_1,
                 Picture(panel, "Head_1", "char_head_1", {0.0f, 55.0f}, head)->GetGameObject());
    popup->SetGo(P::GO::Head_2,
                 Picture(panel, "Head_2", "char_head_2", {0.0f, 55.0f}, head)->GetGameObject());
    popup->SetBtn(P::BTN::Home,
                  IconButton(panel, "Home", "ui_btn_square_blue", "ui_icon_home",
                             {-190.0f, -135.0f}, {L::SQUARE_BUTTON, L::SQUARE_BUTTON}));
    // Replay is the wide captioned button here, while in the pause popup it is a square one; the
    // slot, not the look, is what the popup goes by.
    popup->SetBtn(P::BTN::Replay,
                  IconButton(panel, "Replay", "ui_btn_green", "ui_icon_retry", {60.0f, -135.0f},
                             {L::WIDE_BUTTON_WIDTH, L::BUTTON_HEIGHT}, "Retry"));
    return popup;
}

}  // namespace Mosslight::Scenes
