// The in-game HUD; see InGameUI.h.
#include "flow/InGameUI.h"

#include <cmath>

#include "runtime/core/Random.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"
#include "ui/Param.h"
#include "util/NumberText.h"
#include "util/TextFormat.h"

namespace {

// Turns the HUD's button ids into the callbacks held in Param, and paints the counts, stars, gauge
// and character. The plus badges are shared state: Refresh sets them from the item counts and
// OnButtonEvent reads them back to choose between using and buying, so Refresh must run after a
// count changes. ShowAni and PlayIdle work in turn through a named delayed call, with _prvAniObj
// remembering the pose to hide next.
void Run(const Velmora::UI::Action& action) {
    Velmora::UI::Call(action);
}

}  // namespace

InGameUI::InGameUI() {
    SizeTables<IMG, BTN, TXT, RT, IF, GO, TMP>();
    // Invoke and CancelInvoke refer to the method by this string, so a new name has to be changed
    // in those calls too.
    RegisterMethod("PlayIdle", &InGameUI::PlayIdle);
    RegisterMethod("OffShuffleImage", &InGameUI::OffShuffleImage);
}

void InGameUI::OnButtonEvent(int buttonId) {
    const auto now = Velmora::Runtime::Time::WallClock();
    const auto gap = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(PRESS_GAP_SECONDS));
    // The gap is added to _prv rather than _prv taken from now, because _prv starts at the
    // earliest time point and that difference would overflow. A press 0.4 s after an accepted one
    // is dropped; one a full second after it passes.
    if (now < _prv + gap) return;
    // All the buttons share this time, so a hint pressed right after a shuffle is dropped too. A
    // dropped press does not get here and so does not lengthen the wait.
    _prv = now;
    UIMono::OnButtonEvent(buttonId);
    switch (static_cast<BTN>(buttonId)) {
        case BTN::Pause:
            Run(Param::onPause);
            break;
        case BTN::ItemShuffle:
            // The badge on screen decides, not a fresh count, so the press does what the player
            // sees.
            Run(Img(IMG::AddShuffle)->GetGameObject()->ActiveSelf() ? Param::onBuyShuffle
                                                                    : Param::onUseShuffle);
            break;
        case BTN::ItemHint:
            Run(Img(IMG::AddHint)->GetGameObject()->ActiveSelf() ? Param::onBuyHint
                                                                 : Param::onUseHint);
            break;
        case BTN::ItemUndo:
            Run(Img(IMG::AddUndo)->GetGameObject()->ActiveSelf() ? Param::onBuyUndo
                                                                 : Param::onUseUndo);
            break;
        default:
            break;
    }
}

void InGameUI::Refresh() {
    const int h = Velmora::UI::Get(Param::getHintCount);
    const int s = Velmora::UI::Get(Param::getShuffleCount);
    const int u = Velmora::UI::Get(Param::getUndoCount);
    // A callback that is not set counts as nothing to undo.
    const bool undoable = Param::isAvailableToUndo && Param::isAvailableToUndo();
    Img(IMG::UndoFail)->GetGameObject()->SetActive(!undoable);
    Img(IMG::AddHint)->GetGameObject()->SetActive(h == 0);
    Img(IMG::AddShuffle)->GetGameObject()->SetActive(s == 0);
    Img(IMG::AddUndo)->GetGameObject()->SetActive(u == 0);
    const struct {
        TMP label;
        int count;
    } counts[] = {{TMP::HintCnt, h}, {TMP::ShuffleCnt, s}, {TMP::UndoCnt, u}};
    for (const auto& [label, count] : counts) {
        Velmora::Runtime::Text* text = Tmp(label);
        text->GetGameObject()->SetActive(count > 0);
        // At zero the label is hidden and keeps its old text, as the plus badge stands in for it.
        if (count > 0) text->SetText(Velmora::Util::NumberText::Format(count, "D2"));
    }
    Tmp(TMP::Level)->SetText(Velmora::Util::Format("Lv.{0:#,##0}", Param::level));
    Tmp(TMP::MCount)
        ->SetText(
            Velmora::Util::NumberText::Format(Velmora::UI::Get(Param::getRemaindCount), "#,##0"));
}

// The gauge is a fraction of the full width, from 0 to 1: 0.503 gives 100.6, which is set as 101.
void InGameUI::UpdateStar(bool star3, bool star2, float gauge) {
    Img(IMG::Star3)->GetGameObject()->SetActive(star3);
    Img(IMG::Star2)->GetGameObject()->SetActive(star2);
    // In whole units: the timer calls this every frame, and a width that moves by a fraction
    // of a pixel would redraw the screen sixty times a second for nothing the eye can see.
    Rt(RT::Gauge)->SetSize({std::round(gauge * GAUGE_WIDTH), GAUGE_HEIGHT});
}

void InGameUI::ShowAni(AnimationType aniType) {
    // A return to idle still pending from an earlier pose would cut the new pose short.
    CancelInvoke("PlayIdle");
    if (_prvAniObj) _prvAniObj->SetActive(false);
    auto pick = [this](GO a, GO b) {
        const bool first = Velmora::Runtime::Random::Range(0, 2) == 0;
        Go(a)->SetActive(first);
        Go(b)->SetActive(!first);
        _prvAniObj = first ? Go(a) : Go(b);
        Invoke("PlayIdle", POSE_SECONDS);
    };
    switch (aniType) {
        case AnimationType::Idle:
            Go(GO::CharIdle)->SetActive(true);
            _prvAniObj = Go(GO::CharIdle);
            break;
        case AnimationType::Start:
        // The last pose is already hidden above and nothing takes its place; _prvAniObj goes on
        // pointing at the hidden pose.
        case AnimationType::End:
            break;
        case AnimationType::Good:
            pick(GO::CharGoodA, GO::CharGoodB);
            break;
        case AnimationType::Bad:
            pick(GO::CharBadA, GO::CharBadB);
            break;
        default:
            _prvAniObj = nullptr;
            break;
    }
}

void InGameUI::ShowShuffleImage(float time) {
    Img(IMG::Shuffle)->GetGameObject()->SetActive(true);
    // The picture goes away by itself after the given seconds; the caller has nothing to undo.
    Invoke("OffShuffleImage", time);
}

void InGameUI::OffShuffleImage() {
    Img(IMG::Shuffle)->GetGameObject()->SetActive(false);
}

void InGameUI::PlayIdle() {
    // Going through ShowAni hides the cheer or frown and records the idle pose as the one to hide
    // next.
    ShowAni(AnimationType::Idle);
}
