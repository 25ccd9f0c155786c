// The game playing itself; see AutoPlayer.h.
#include "flow/AutoPlayer.h"

#include "board/InGameController.h"
#include "flow/GameManager.h"
#include "flow/PopupKeys.h"
#include "flow/Title.h"
#include "flow/popups/PopupFail.h"
#include "flow/popups/PopupMission.h"
#include "flow/popups/PopupNoMatch.h"
#include "flow/popups/PopupSuccess.h"
#include "profile/User.h"
#include "runtime/core/Application.h"
#include "runtime/core/World.h"
#include "runtime/view/Camera.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/RectTransform.h"
#include "services/local/LocalAdOverlay.h"
#include "ui/PopupManager.h"

namespace Mosslight::InGame {

using Velmora::Runtime::World;

// A tap spans several calls: Act puts the finger down, the next frame lifts it, then the cooldown
// frames pass before Act looks at the screen again.
void AutoPlayer::Frame() {
    if (_stages <= 0 || _finished) return;
    Velmora::Runtime::Input& input = Velmora::Runtime::Input::Main();
    if (_release) {
        input.TouchUp(FINGER, _releaseAt);
        _release = false;
        _cooldown = TAP_GAP_FRAMES;
        return;
    }
    if (_cooldown > 0) {
        --_cooldown;
        return;
    }
    Act();
    // Only frames in which Act ran and tapped nothing are counted; cooldown frames are not, and
    // Tap sets the count back to zero.
    if (!_release && !_finished && ++_idleFrames > STUCK_FRAMES) Finish("nothing to tap");
}

// The order of the cases is their priority: ad, title, popup, board. What lies on top is answered
// first, and its case returns even when nothing could be tapped yet, so nothing beneath it gets
// the touch.
void AutoPlayer::Act() {
    World* world = World::Current();
    if (!world) return;
    // The gift's ad: watched to its end, then closed.
    if (auto* ad = world->FindObjectOfType<Velmora::Core::LocalAdOverlay>()) {
        if (ad->Watched()) TapButton(ad->CloseButton());
        return;
    }
    if (auto* title = world->FindObjectOfType<Title>()) {
        if (!title->InLoading()) TapButton(ButtonOf(*title, static_cast<int>(Title::BTN::Play)));
        return;
    }
    using Velmora::UI::PopupManager;
    if (Velmora::UI::Popup* popup =
            PopupManager::GetPopupCount() > 0 ? PopupManager::GetCurrentPopup() : nullptr) {
        // A win is counted once, though its gift's popup and ad cover its success popup a
        // while; the next stage's mission notice makes way for the next win.
        if (dynamic_cast<PopupSuccess*>(popup) && !_successCounted) {
            _successCounted = true;
            ++_won;
        } else if (dynamic_cast<PopupMission*>(popup)) {
            _successCounted = false;
        }
        if (dynamic_cast<PopupFail*>(popup)) {
            Finish("stage " + std::to_string(Velmora::Core::User::Stage() + 1) + " was lost");
            return;
        }
        if (dynamic_cast<PopupMission*>(popup) && _won >= _stages) {
            Finish("done");
            return;
        }
        // With no undo left the main button is no way out, so the notice is closed instead.
        if (dynamic_cast<PopupNoMatch*>(popup) && Velmora::Core::User::Undo() <= 0) {
            TapButton(ButtonOf(*popup, static_cast<int>(PopupNoMatch::BTN::Close)));
            return;
        }
        TapButton(popup->MainButton());
        return;
    }
    auto* manager = world->FindObjectOfType<GameManager>();
    auto* board = world->FindObjectOfType<InGameController>();
    // The board must be at rest before a hint is asked for; a pause, a shuffle or a touch still
    // waiting makes this frame an idle one.
    if (!manager || !board || manager->IsPause() || board->IsShuffling() ||
        board->PendingTouches() > 0 || !board->GetEngine()) {
        return;
    }
    int x = 0;
    int y = 0;
    int z = 0;
    // The hint gives board coordinates, which become a screen point through the tile's position
    // and the camera. If any link is absent the frame passes without a tap.
    if (!board->GetEngine()->FindHint(x, y, z)) return;
    const Pae* tile = board->FindBlock(x, y, z);
    const Velmora::Runtime::Camera* camera = Velmora::Runtime::Camera::Main();
    if (!tile || !camera) return;
    Tap(camera->WorldToScreenPoint(tile->position()));
}

// Returns false without touching when the button is absent or not interactable now. Act ignores
// the result, so the same button is simply tried again on the next frame.
bool AutoPlayer::TapButton(const Velmora::Runtime::Button* button) {
    if (!button || !button->IsInteractableNow()) return false;
    Velmora::Runtime::RectTransform* layout =
        Velmora::Runtime::RectTransform::Of(*button->GetGameObject());
    const Velmora::Runtime::Rect rect = layout->ScreenRect();
    // The tap lands in the middle: a button at x 100 with width 80 is touched at 140.
    Tap({rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f});
    return true;
}

void AutoPlayer::Tap(Velmora::Runtime::ScreenPoint at) {
    Velmora::Runtime::Input::Main().TouchDown(FINGER, at);
    // Hands the lift to the next Frame call, at the same point, so that down and up fall in
    // different frames.
    _release = true;
    _releaseAt = at;
    _idleFrames = 0;
}

// Reached only with no finger down, since Frame deals with a pending lift before it calls Act.
// Success or failure is not stored: it follows from the number of wins.
void AutoPlayer::Finish(std::string why) {
    _finished = true;
    _why = std::move(why);
    Velmora::Runtime::Application::Quit();
}

std::string AutoPlayer::Report() const {
    // Gives, for example, "autoplay: 2 of 3 stages won (stage 3 was lost)"; the bracket is left
    // out while no reason is set.
    return "autoplay: " + std::to_string(_won) + " of " + std::to_string(_stages) + " stages won" +
           (_why.empty() ? std::string() : " (" + _why + ")");
}

}  // namespace Mosslight::InGame
