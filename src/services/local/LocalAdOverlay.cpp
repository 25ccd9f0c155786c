// The full-screen ad of the local ad service: countdown, close and click.
#include "services/local/LocalAdOverlay.h"

#include <cmath>
#include <utility>

#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"

namespace Velmora::Core {

namespace {

using Runtime::Color;
using Runtime::Vector2;

// Builds the ad from widgets and runs it as a small state machine with two flags, _watched and
// _closed. Open creates the object, stores the handlers and builds the widgets; Update then counts
// down and sets _watched once. Close and Dismiss both set _closed and destroy the object, but only
// Close reports the result. Since _closed is checked first everywhere, late clicks, updates and
// second closes have no effect.
constexpr Color SHADE = Color{0.04f, 0.05f, 0.07f, 0.94f};
constexpr Color CARD = Color{0.16f, 0.20f, 0.17f, 1.0f};
constexpr Color CLOSE = Color{0.85f, 0.88f, 0.86f, 1.0f};

}  // namespace

LocalAdOverlay* LocalAdOverlay::Open(float seconds, Handlers handlers) {
    Runtime::Canvas* canvas = Runtime::Canvas::Create(OBJECT_NAME, SORTING_ORDER);
    Runtime::GameObject* object = canvas->GetGameObject();
    Runtime::DontDestroyOnLoad(object);
    auto* overlay = object->AddComponent<LocalAdOverlay>();
    // Zero, negative and NaN durations all become 0. Such an ad counts as watched at its first
    // Update, not inside Open, so the caller has the overlay pointer before onWatched runs.
    overlay->_remaining = seconds > 0.0f ? seconds : 0.0f;
    overlay->_handlers = std::move(handlers);
    // Build must come before RefreshCountdown, which does nothing while the label is null.
    overlay->Build();
    overlay->RefreshCountdown();
    return overlay;
}

// A dark shade over everything (it catches every touch, so nothing of the game beneath
// can be pressed), the ad's card in the middle with its title and countdown, and the
// close button at the top right.
void LocalAdOverlay::Build() {
    Runtime::GameObject* root = GetGameObject();

    Runtime::Image* shade = Runtime::Image::Create("Shade", root);
    shade->SetColor(SHADE);
    shade->GetRectTransform().Stretch();

    _body = Runtime::Button::Create("Ad", root);
    _body->GetImage()->SetColor(CARD);
    _body->SetTransition(Runtime::SelectableTransition::None);
    _body->GetImage()->GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                                {600.0f, 900.0f});
    // The button lives on the overlay's own object tree, so the captured `this` goes together with
    // it.
    _body->onClick.AddListener([this] { Click(); });

    Runtime::Text* title = Runtime::Text::Create("Title", _body->GetGameObject(), TITLE, 44.0f);
    title->SetBold(true);
    // The title and countdown lie on the card and must not take touches, or taps on them would
    // miss the ad's body.
    title->SetRaycastTarget(false);
    title->SetAlignment(Runtime::TextAlign::Center);
    title->GetRectTransform().Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -60.0f}, {560.0f, 80.0f});

    _countdown = Runtime::Text::Create("Countdown", _body->GetGameObject(), {}, 120.0f);
    _countdown->SetBold(true);
    _countdown->SetRaycastTarget(false);
    _countdown->SetAlignment(Runtime::TextAlign::Center);
    _countdown->SetVerticalAlignment(Runtime::TextVerticalAlign::Middle);
    _countdown->GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                         {560.0f, 240.0f});

    _closeButton = Runtime::Button::Create("Close", root, {}, "X");
    _closeButton->GetImage()->SetColor(CLOSE);
    _closeButton->GetImage()->GetRectTransform().Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-24.0f, -24.0f},
                                                       {88.0f, 88.0f});
    if (Runtime::Text* label = _closeButton->GetLabel()) {
        label->SetColor(Color::Black());
        label->SetFontSize(48.0f);
    }
    _closeButton->onClick.AddListener([this] { Close(); });
}

void LocalAdOverlay::RefreshCountdown() {
    if (_countdown != nullptr) _countdown->SetText(CountdownText());
}

std::string LocalAdOverlay::CountdownText() const {
    if (_watched) return "Reward earned";
    // Rounded up so that a running countdown does not show 0 early: 4.2 seconds left reads "5" and
    // 0.3 reads "1".
    const int seconds = static_cast<int>(std::ceil(_remaining));
    return std::to_string(seconds);
}

void LocalAdOverlay::Update() {
    // Time stops once the ad is watched or closed, so onWatched is called at most once.
    if (_closed || _watched) return;
    _remaining -= Runtime::Time::DeltaTime();
    if (_remaining <= 0.0f) {
        _remaining = 0.0f;
        // Set before the label is refreshed, because CountdownText chooses "Reward earned" by this
        // flag, and before the handler, which may look at Watched().
        _watched = true;
        RefreshCountdown();
        if (_handlers.onWatched) _handlers.onWatched();
        return;
    }
    RefreshCountdown();
}

void LocalAdOverlay::Close() {
    if (_closed) return;
    // Set before the callback, so a handler that calls Close again returns at once.
    _closed = true;
    // Moved into a local so that the overlay holds no handlers any more while onClosed runs.
    Handlers handlers = std::exchange(_handlers, {});
    Runtime::Destroy(GetGameObject());
    // _watched decides the reward: closing with 0.1 seconds left passes false.
    if (handlers.onClosed) handlers.onClosed(_watched);
}

void LocalAdOverlay::Dismiss() {
    if (_closed) return;
    _closed = true;
    // The handlers capture the ad service, which calls this from its destructor, so they are
    // dropped without being called.
    _handlers = {};
    Runtime::Destroy(GetGameObject());
}

void LocalAdOverlay::Click() {
    if (_closed) return;
    if (_handlers.onClicked) _handlers.onClicked();
}

}  // namespace Velmora::Core
