// The showcase's behaviour; see ShowcaseController.h.
#include "scenes/ShowcaseController.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/AudioSource.h"
#include "runtime/core/Time.h"
#include "runtime/resources/Resources.h"
#include "runtime/view/Animator.h"
#include "runtime/view/Camera.h"
#include "runtime/view/Physics.h"
#include "runtime/widgets/EventSystem.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/Text.h"
#include "sound/ESound.h"

namespace Mosslight::Scenes {

using namespace Velmora::Runtime;

namespace {

std::string SfxPath(std::string_view name) {
    return "sound/sfx/" + std::string(name);
}

std::string TileKey(const ShowcaseTile& tile) {
    return std::to_string(tile.x) + "," + std::to_string(tile.y) + "," + std::to_string(tile.z);
}

std::string PictureName(int picture) {
    std::string number = std::to_string(picture);
    while (number.size() < 3) number.insert(number.begin(), '0');
    return "pae_base_" + number;
}

}  // namespace

void ShowcaseController::Start() {
    _buttonClip = Resources::LoadAudio(SfxPath(ESound::SFX_Button));
    _pickClip = Resources::LoadAudio(SfxPath(ESound::SFX_PaeSelect));
}

void ShowcaseController::Update() {
    // The opening: the gauge fills and the ring runs down, then the stars pop in turn.
    if (_elapsed < GAUGE_SECONDS) {
        _elapsed = std::min(_elapsed + Time::DeltaTime(), GAUGE_SECONDS);
        const float t = _elapsed / GAUGE_SECONDS;
        if (gauge) gauge->SetFillAmount(GAUGE_END * t);
        if (ring) ring->SetFillAmount(1.0f - (1.0f - RING_END) * t);
    }
    const int due = std::min(static_cast<int>(stars.size()),
                             static_cast<int>(_elapsed / (GAUGE_SECONDS / 3.0f)));
    while (_starsShown < due) {
        stars[static_cast<std::size_t>(_starsShown)]->SetTrigger("Star" +
                                                                 std::to_string(_starsShown + 1));
        ++_starsShown;
    }

    // Taps on the board: the oldest touch that began this frame, or a mouse press.
    const Input& input = Input::Main();
    std::vector<ScreenPoint> taps;
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began) taps.push_back(touch.position);
    }
    if (input.TouchCount() == 0 && input.GetMouseButtonDown(0))
        taps.push_back(input.MousePosition());
    for (const ScreenPoint& tap : taps) {
        if (EventSystem::IsPointerOverWidget(GetGameObject()->GetWorld(), tap)) continue;
        if (ShowcaseTile* tile = TileAt(tap)) Pick(*tile);
    }
}

ShowcaseTile* ShowcaseController::TileAt(ScreenPoint point) {
    if (!camera) return nullptr;
    RaycastHit hit;
    if (!Physics::RaycastFromScreen(*camera, point, hit, 10000.0f, "board")) return nullptr;
    ShowcaseTile* best = nullptr;
    float bestDistance = 0.0f;
    for (ShowcaseTile& tile : tiles) {
        if (tile.covered || !tile.object->ActiveInHierarchy()) continue;
        const Vector3 at = tile.object->Transform().Position();
        const float dx = std::abs(at.x - hit.point.x);
        const float dy = std::abs(at.y - hit.point.y);
        if (dx > tileHalfWidth || dy > tileHalfHeight) continue;
        if (!best || dx + dy < bestDistance) {
            best = &tile;
            bestDistance = dx + dy;
        }
    }
    return best;
}

void ShowcaseController::Pick(ShowcaseTile& tile) {
    if (_selected == &tile) {
        tile.animator->SetTrigger("Wrong");
        SetStatus("Tile " + TileKey(tile) + " again: wrong pick");
        return;
    }
    if (_selected) _selected->animator->SetTrigger("Reset");
    _selected = &tile;
    tile.animator->SetTrigger("Select");
    PutInTray(tile.picture);
    Play(_pickClip);
    SetStatus("Picked tile " + TileKey(tile) + " into the tray");
}

void ShowcaseController::PutInTray(int picture) {
    if (slots.empty()) return;
    ShowcaseSlot& slot = slots[static_cast<std::size_t>(_nextSlot)];
    slot.face->SetSprite("pae_default");
    slot.face->SetEnabled(true);
    slot.icon->SetSprite(PictureName(picture));
    slot.icon->SetEnabled(slot.icon->GetSprite() != nullptr);
    _nextSlot = (_nextSlot + 1) % static_cast<int>(slots.size());
}

void ShowcaseController::PlayButtonSound() {
    Play(_buttonClip);
    SetStatus(_buttonClip ? "Played " + std::string(ESound::SFX_Button)
                          : "No clip for " + SfxPath(ESound::SFX_Button));
}

void ShowcaseController::ShakeSelected() {
    if (!_selected) {
        SetStatus("<color=#ff8a65>Pick a tile first</color>");
        return;
    }
    _selected->animator->SetTrigger("Wrong");
    SetStatus("Shook tile " + TileKey(*_selected));
}

void ShowcaseController::SetMusic(bool on) {
    if (music) music->SetMute(!on);
    SetStatus(on ? "Music on" : "Music off");
}

void ShowcaseController::NameTyped(const std::string& text) {
    SetStatus("Typing: " + text);
}

void ShowcaseController::NameEntered(const std::string& text) {
    SetStatus(text.empty() ? "No name entered" : "Saved as " + text + ".txt");
}

void ShowcaseController::SetStatus(std::string text) {
    if (status) status->SetText(std::move(text));
}

void ShowcaseController::Play(const AudioClipHandle& clip) {
    if (effects && clip) effects->PlayOneShot(clip);
}

}  // namespace Mosslight::Scenes
