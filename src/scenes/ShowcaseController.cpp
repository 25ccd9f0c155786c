// The showcase's behaviour; see ShowcaseController.h.
#include "scenes/ShowcaseController.h"

#include <algorithm>

#include "board/InGameController.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/Time.h"
#include "runtime/resources/Resources.h"
#include "runtime/view/Animator.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/Text.h"
#include "sound/ESound.h"
#include "sound/SoundManager.h"

namespace Mosslight::Scenes {

using namespace Velmora::Runtime;

namespace {

// Runs the showcase by answering three sources: the frame updates that play the opening, the
// board's callbacks, and the widgets' events. Awake hooks the board's shared callbacks, Start
// loads the level, and OnDestroy unhooks them. Nearly every answer ends in SetStatus, so the
// latest message replaces the one before.
std::string SfxPath(std::string_view name) {
    return "sound/sfx/" + std::string(name);
}

}  // namespace

void ShowcaseController::Awake() {
    InGameController::Param::refreshUI = [this] { BoardRedrawn(); };
    InGameController::Param::onPlayEnd = [this](bool cleared) { PlayEnded(cleared); };
    InGameController::Param::onMatch = nullptr;
    InGameController::Param::onMatchFail = nullptr;
    // Never paused.
    InGameController::Param::isPlaying = [] { return false; };
}

void ShowcaseController::Start() {
    _buttonClip = Resources::LoadAudio(SfxPath(ESound::SFX_Button));
    if (board && !board->LoadData(mapText, typeCount)) SetStatus("The board could not load");
}

// The redraw and end-of-play callbacks capture this object and are reached through the class, not
// an instance, so left in place they would call into a destroyed controller.
void ShowcaseController::OnDestroy() {
    InGameController::Param::refreshUI = nullptr;
    InGameController::Param::onPlayEnd = nullptr;
    InGameController::Param::isPlaying = nullptr;
}

void ShowcaseController::Update() {
    // The opening: the gauge fills and the ring runs down, then the stars pop in turn.
    if (_elapsed < GAUGE_SECONDS) {
        // The clamp makes t end at exactly 1, which leaves the gauge at 0.8 and the ring at 0.65.
        // Halfway, at 0.75 seconds, they stand at 0.4 and 0.825.
        _elapsed = std::min(_elapsed + Time::DeltaTime(), GAUGE_SECONDS);
        const float t = _elapsed / GAUGE_SECONDS;
        if (gauge) gauge->SetFillAmount(GAUGE_END * t);
        if (ring) ring->SetFillAmount(1.0f - (1.0f - RING_END) * t);
    }
    // One star falls due every 0.5 seconds: at 1.1 seconds 2.2 is cut to 2, and the clamped end of
    // 1.5 gives the third. The list's size caps the count.
    const int due = std::min(static_cast<int>(stars.size()),
                             static_cast<int>(_elapsed / (GAUGE_SECONDS / 3.0f)));
    // A loop, because one long frame can make several stars due; the counter sees that each is
    // triggered once.
    while (_starsShown < due) {
        stars[static_cast<std::size_t>(_starsShown)]->SetTrigger("Star" +
                                                                 std::to_string(_starsShown + 1));
        ++_starsShown;
    }
}

void ShowcaseController::BoardRedrawn() {
    if (!board || !board->GetEngine()) return;
    // Told only when the board or the tray changed, so the widgets' messages stay up until
    // the next tap.
    const int left = board->BlockCount();
    const int tray = board->GetEngine()->deckCount();
    if (left == _leftShown && tray == _trayShown) return;
    // The tray's count starts at -1, so the first report only records the numbers and the opening
    // text stays in the status line.
    const bool first = _trayShown < 0;
    _leftShown = left;
    _trayShown = tray;
    if (first) return;
    SetStatus(std::to_string(left) + " tiles left, " + std::to_string(tray) + " in the tray");
}

void ShowcaseController::PlayEnded(bool cleared) {
    SetStatus(cleared ? "<color=#ffd200>Cleared</color>" : "<color=#ff8a65>No moves</color>");
}

void ShowcaseController::PlayButtonSound() {
    Play(_buttonClip);
    SetStatus(_buttonClip ? "Played " + std::string(ESound::SFX_Button)
                          : "No clip for " + SfxPath(ESound::SFX_Button));
}

void ShowcaseController::ShowHint() {
    // Without a board this is false, and the player gets the same message as when the board has no
    // hint to show.
    const bool shown = board && board->ShowHint();
    if (shown) Velmora::Core::SoundManager::PlayFX(ESound::SFX_ItemHint, 0.0f);
    SetStatus(shown ? "Hint: the ringed tile" : "<color=#ff8a65>No hint now</color>");
}

void ShowcaseController::SetMusic(bool on) {
    if (music) music->SetMute(!on);
    SetStatus(on ? "Music on" : "Music off");
}

void ShowcaseController::NameTyped(const std::string& text) {
    SetStatus("Typing: " + text);
}

void ShowcaseController::NameEntered(const std::string& text) {
    // The field shows how a name is typed; the showcase keeps no file.
    SetStatus(text.empty() ? "No name entered" : "Name entered: " + text + " (nothing is saved)");
}

void ShowcaseController::SetStatus(std::string text) {
    if (status) status->SetText(std::move(text));
}

// Does nothing when the source is unset or the clip did not load; PlayButtonSound reports a
// missing clip in the status line itself.
void ShowcaseController::Play(const AudioClipHandle& clip) {
    if (effects && clip) effects->PlayOneShot(clip);
}

}  // namespace Mosslight::Scenes
