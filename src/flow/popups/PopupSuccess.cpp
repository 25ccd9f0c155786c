// The win popup; see PopupSuccess.h.
#include "flow/popups/PopupSuccess.h"

#include <cmath>

#include "profile/User.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/view/Animator.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/Text.h"
#include "services/InappReview.h"
#include "util/NumberText.h"
#include "util/TextFormat.h"

namespace Runtime = Velmora::Runtime;
namespace UI = Velmora::UI;
using Velmora::Util::Format;

PopupSuccess::PopupSuccess() {
    SizeTables<IMG, BTN, TXT, RT, IF, GO, TMP>();
    // Refresh starts the routine by this name, so the two strings must stay equal.
    RegisterRoutine("Co_FillStarGauge", &PopupSuccess::Co_FillStarGauge);
}

// Input stays off in a copy until its first Refresh. The animator pointers copied here still point
// at the source's objects; OnCloned then remaps them.
PopupSuccess::PopupSuccess(const PopupSuccess& other)
    : Cloneable<PopupSuccess, UI::Popup>(other),
      _giftAni(other._giftAni),
      _animator(other._animator) {}

void PopupSuccess::OnCloned(const Runtime::CloneMap& map) {
    Popup::OnCloned(map);
    map.Remap(_giftAni);
    map.Remap(_animator);
}

void PopupSuccess::SetAnimators(std::vector<Runtime::Animator*> stars, Runtime::Animator* gift) {
    _animator = std::move(stars);
    _giftAni = gift;
}

// Takes a fraction so that the bar can glide while the label counts whole stars: 5.5 of 10 shows
// "5/10" with the bar at 0.55.
void PopupSuccess::ShowGauge(float stars) {
    if (auto* label = Tmp(TMP::BonusCount)) {
        label->SetText(
            Format("{0}/{1}", static_cast<int>(std::floor(stars)), Param::rewardStarCount));
    }
    // A gift that takes no stars is always due: the gauge shows full.
    const float fill =
        Param::rewardStarCount > 0 ? stars / static_cast<float>(Param::rewardStarCount) : 1.0f;
    if (auto* gauge = Img(IMG::StarGauge)) gauge->SetFillAmount(fill);
}

void PopupSuccess::Refresh() {
    _inputEnable = true;
    Runtime::Log::Info(Format("Param.prvStarCount {0}", Param::prvStarCount));
    if (auto* label = Tmp(TMP::ItemCount)) {
        label->SetText(Velmora::Util::NumberText::Format(Param::rewardCoin, "#,##0"));
    }
    ShowGauge(static_cast<float>(Param::prvStarCount));
    // Two stars give "Star2", and every star animator receives that same trigger.
    const std::string trigger = Format("Star{0}", Param::starCount);
    for (Runtime::Animator* star : _animator) {
        if (star) star->SetTrigger(trigger);
    }
    if (_giftAni) _giftAni->SetEnabled(false);
    // Play stays hidden until Co_FillStarGauge has finished, which keeps the player from moving on
    // before the gift callback has run.
    if (auto* play = Btn(BTN::Play)) play->GetGameObject()->SetActive(false);
    if (auto* gift = Btn(BTN::GetReward)) gift->GetGameObject()->SetActive(false);
    if (auto* gauge = Go(GO::Gauge)) gauge->SetActive(true);
    // A refresh of the popup while it is hidden fills the labels only.
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine("Co_FillStarGauge");
}

Runtime::Routine PopupSuccess::Co_FillStarGauge() {
    auto landing = Runtime::WaitForSeconds(GAUGE_DELAY_SEC);
    co_await landing;
    // Both ends are read after the delay and held for the whole fill, so a later change of the
    // counts does not bend the animation.
    const float from = static_cast<float>(Param::prvStarCount);
    const float to = static_cast<float>(Param::curStarCount);
    float p = 0.0f;
    // At GAUGE_SPEED 2 the fill takes about half a second. The last frame drawn may fall short of
    // the end: with frames of 0.3 s, p goes 0, 0.6, 1.2 and the loop stops after drawing 0.6. The
    // ShowGauge call after the loop sets the exact value.
    while (p <= 1.0f) {
        ShowGauge(from + (to - from) * p);
        p += GAUGE_SPEED * Runtime::Time::DeltaTime();
        auto frame = Runtime::NextFrame{};
        co_await frame;
    }
    if (Param::curStarCount >= Param::rewardStarCount) UI::Call(Param::onGiftReward);
    // Reads the count again because the gift callback may have lowered it: with 12 stars and a
    // gift costing 10, the gauge drops to "2/10".
    ShowGauge(static_cast<float>(Param::curStarCount));
    if (auto* play = Btn(BTN::Play)) play->GetGameObject()->SetActive(true);
    if (Velmora::Core::User::Stage() == REVIEW_STAGE) Velmora::Core::InappReview::Show();
}

void PopupSuccess::OnButtonEvent(int buttonId) {
    // Only Refresh turns input back on, so later presses are ignored until the popup is refreshed.
    if (!_inputEnable) return;
    Popup::OnButtonEvent(buttonId);
    if (buttonId == static_cast<int>(BTN::Play)) {
        UI::Call(Param::onNext);
    } else if (buttonId == static_cast<int>(BTN::Home)) {
        UI::Call(Param::onHome);
    }
    _inputEnable = false;
}

Runtime::Vector3 PopupSuccess::coinFxPosition() const {
    const auto* play = Btn(BTN::Play);
    return play ? play->GetTransform().Position() : Runtime::Vector3{};
}
