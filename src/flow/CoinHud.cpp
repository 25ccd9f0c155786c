// The coin counter; see CoinHud.h.
#include "flow/CoinHud.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"
#include "sound/ESound.h"
#include "sound/SoundManager.h"
#include "util/NumberText.h"

namespace {

// Separates thousands, so 1250 reads "1,250" and 0 still reads "0".
std::string Grouped(long long value) {
    return Velmora::Util::NumberText::Format(static_cast<std::int64_t>(value), "#,##0");
}

// Does not clamp t: a value outside 0 to 1 would overshoot the end points, so Co_Count clamps
// before calling.
Velmora::Runtime::Vector2 Lerp(Velmora::Runtime::Vector2 a, Velmora::Runtime::Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

void CoinHud::OnButtonEvent(int buttonId) {
    UIMono::OnButtonEvent(buttonId);
    if (static_cast<BTN>(buttonId) == BTN::Buy) Velmora::UI::Call(Param::onBuy);
}

bool CoinHud::Show() const {
    return Go(GO::Hud)->ActiveSelf();
}

// Showing refreshes at once, so a total that changed while the counter was hidden is counted from
// the value last shown. Hiding leaves prvCash as it is.
void CoinHud::SetShow(bool show) {
    Go(GO::Hud)->SetActive(show);
    if (show) Refresh();
}

int CoinHud::UserCoin() const {
    return Velmora::UI::Get(Param::getUserCoin);
}

// Compares the profile's total with prvCash and starts a count only when they differ; an equal
// total leaves the coin text alone.
void CoinHud::Refresh() {
    const int c = UserCoin();
    Tmp(TMP::Change)->GetGameObject()->SetActive(false);
    // The first total is written directly, since there is no earlier value to count from.
    if (prvCash == NOTHING_SHOWN) {
        Tmp(TMP::Coin)->SetText(Grouped(c));
    } else if (c < prvCash) {
        StartCoroutine(ShowDecreaseFx(prvCash - c));
    } else if (c > prvCash) {
        StartCoroutine(ShowIncreaseFx(c - prvCash));
    }
    prvCash = c;
}

Velmora::Runtime::Routine CoinHud::ShowIncreaseFx(int changeValue) {
    return Co_Count(changeValue, true);
}

Velmora::Runtime::Routine CoinHud::ShowDecreaseFx(int changeValue) {
    return Co_Count(changeValue, false);
}

Velmora::Runtime::Routine CoinHud::Co_Count(int changeValue, bool increase) {
    // Runs its first step before Refresh stores the new total, so prvCash is the old one.
    if (increase) Velmora::Core::SoundManager::PlayFX(ESound::SFX_GetCoin);
    const int start = prvCash;
    const int end = UserCoin();
    Velmora::Runtime::Text* change = Tmp(TMP::Change);
    Velmora::Runtime::Text* coin = Tmp(TMP::Coin);
    Velmora::Runtime::RectTransform& rect = change->GetRectTransform();
    const Velmora::Runtime::Vector2 to = increase ? RISE_TO : FALL_TO;
    const Velmora::Runtime::Color from = increase ? GAIN : LOSS;
    Velmora::Runtime::Color faded = from;
    faded.a = FADED_ALPHA;
    change->GetGameObject()->SetActive(true);
    change->SetText((increase ? "+" : "-") + Grouped(changeValue));
    // p grows with frame time, so the length does not depend on the frame rate. At 0.125 s a frame
    // it takes 0, 0.25, 0.5, 0.75 and 1, which is five drawn steps.
    for (float p = 0.0f; p <= 1.0f; p += COUNT_SPEED * Velmora::Runtime::Time::DeltaTime()) {
        const float t = std::clamp(p, 0.0f, 1.0f);
        rect.SetAnchoredPosition(Lerp(CHANGE_FROM, to, t));
        change->SetColor({from.r + (faded.r - from.r) * t, from.g + (faded.g - from.g) * t,
                          from.b + (faded.b - from.b) * t, from.a + (faded.a - from.a) * t});
        // Worked out in double, because a float cannot hold every large int exactly. From 100 to
        // 150 at t = 0.25 this gives 112.5, shown as 112.
        const double value = start + (static_cast<double>(end) - start) * t;
        coin->SetText(Grouped(static_cast<long long>(std::floor(value))));
        co_await Velmora::Runtime::NextFrame();
    }
    if (increase) co_await Velmora::Runtime::NextFrame();
    change->GetGameObject()->SetActive(false);
    // The loop can end short of t = 1: with steps of 0.3 the last one drawn is 0.9. This write
    // makes the text end on the exact total.
    coin->SetText(Grouped(end));
}
