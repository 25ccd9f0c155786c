// The tray view and its flights; see Deck.h.
#include "board/Deck.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/view/Camera.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/RectTransform.h"

using Velmora::Runtime::Vector2;
using Velmora::Runtime::Vector3;

namespace {
// Slot pitch and the slots' line below the tray's top edge, in canvas units.
constexpr float SLOT_PITCH = 55.0f;
constexpr float SLOT_LINE = -50.0f;
// The flight's progress per second: a quarter of a second end to end.
constexpr float FLIGHT_SPEED = 4.0f;
}  // namespace

// Slot 0 rests at x 55 and slot 8 at x 495, both at y -50.
Vector2 Deck::HomePosition(int idx) {
    return {SLOT_PITCH * static_cast<float>(idx + 1), SLOT_LINE};
}

// Gives null for an index outside the list, and the list's own entries may be null too, so callers
// test the result.
DeckPae* Deck::Slot(int idx) const {
    if (idx < 0 || idx >= SlotCount()) return nullptr;
    return _paeList[static_cast<std::size_t>(idx)];
}

void Deck::SetSprite(int idx, Velmora::Runtime::SpriteHandle bg,
                     Velmora::Runtime::SpriteHandle icn) {
    if (DeckPae* slot = Slot(idx)) slot->SetSprite(std::move(bg), std::move(icn));
}

void Deck::SetWarning(bool on, bool pulse) {
    if (!_warning) return;
    if (on != _warning->ActiveSelf()) {
        // Shown, its animator plays the pulse as its default state.
        _warning->SetActive(on);
        return;
    }
    if (on && pulse && _warningAni) _warningAni->Play("Pulse");
}

bool Deck::Warning() const {
    return _warning && _warning->ActiveSelf();
}

// The call goes by name: it must match the "ShowFx" that DeckPae registers in its constructor.
void Deck::ShowFx(int idx, float delayTime) {
    if (DeckPae* slot = Slot(idx)) slot->Invoke("ShowFx", delayTime);
}

void Deck::PlaceSlot(int idx, Vector2 anchored) const {
    DeckPae* slot = Slot(idx);
    if (!slot || !slot->GetGameObject()) return;
    Velmora::Runtime::RectTransform::Of(*slot->GetGameObject())->SetAnchoredPosition(anchored);
}

// Without a slot the answer is its resting place, so a flight measured from here has no length.
Vector2 Deck::AnchoredOf(int idx) const {
    DeckPae* slot = Slot(idx);
    if (!slot || !slot->GetGameObject()) return HomePosition(idx);
    return Velmora::Runtime::RectTransform::Of(*slot->GetGameObject())->AnchoredPosition();
}

void Deck::MoveSlotToWorld(int idx, Vector3 position) const {
    DeckPae* slot = Slot(idx);
    const Velmora::Runtime::Camera* camera = Velmora::Runtime::Camera::Main();
    if (!slot || !camera) return;
    slot->GetTransform().SetPosition(Velmora::Runtime::WorldToCanvas(*camera, position));
    // The flying tile passes over its neighbours.
    slot->GetGameObject()->SetAsLastSibling();
}

// Ends what a flight that was cut short left behind: slots out of place and sparkles still
// running.
void Deck::ResetPosiotion() {
    for (int i = 0; i < SlotCount(); ++i) {
        PlaceSlot(i, HomePosition(i));
        if (DeckPae* slot = Slot(i)) slot->StopFx();
    }
}

// The order matters: the reset would undo the move to the board, and the coroutine reads its
// starting point from where that move left the slot.
void Deck::PlayInsertAnimation(int idx, Vector3 position) {
    ResetPosiotion();
    MoveSlotToWorld(idx, position);
    StartCoroutine("Co_InsertAni", Co_InsertAni(idx));
}

void Deck::PlayUndo(int idx, Vector3 position) {
    ResetPosiotion();
    MoveSlotToWorld(idx, position);
    StartCoroutine("Co_UndoAni", Co_UndoAni(idx));
}

Velmora::Runtime::Routine Deck::Co_InsertAni(int idx) {
    float p = 0.0f;
    const Vector2 s = AnchoredOf(idx);
    const Vector2 e = HomePosition(idx);
    // `s` has to be read before this loop, which moves slot `idx` as well; the first pass below
    // puts it back at `s`. Slots to the right start one place left of home: for `idx` 2, slot 3
    // starts at x 165 and slides to 220.
    for (int i = 0; i < SlotCount(); ++i) {
        PlaceSlot(
            i, i < idx ? HomePosition(i) : Vector2{SLOT_PITCH * static_cast<float>(i), SLOT_LINE});
    }
    while (p <= 1.0f) {
        const float t = std::clamp(p, 0.0f, 1.0f);
        PlaceSlot(idx, s + (e - s) * t);
        for (int i = idx + 1; i < SlotCount(); ++i) {
            PlaceSlot(i, {SLOT_PITCH * static_cast<float>(i) + SLOT_PITCH * t, SLOT_LINE});
        }
        // With frames of 0.1 s, `p` runs 0, 0.4, 0.8 and then 1.2, which ends the loop. The last
        // drawn step is then 0.8, and the reset after the loop covers the rest.
        p += FLIGHT_SPEED * Velmora::Runtime::Time::DeltaTime();
        co_await Velmora::Runtime::NextFrame();
    }
    ResetPosiotion();
}

Velmora::Runtime::Routine Deck::Co_UndoAni(int idx) {
    float p = 0.0f;
    const Vector2 s = AnchoredOf(idx);
    const Vector2 e = HomePosition(idx);
    // The slot was put over the board only to measure `s`; here it goes home again before the
    // first frame, and the flight runs from `e` out to `s`. For `idx` 2, slot 3 slides from x 220
    // to 165.
    for (int i = 0; i < SlotCount(); ++i) PlaceSlot(i, HomePosition(i));
    while (p <= 1.0f) {
        const float t = std::clamp(p, 0.0f, 1.0f);
        PlaceSlot(idx, e + (s - e) * t);
        for (int i = idx + 1; i < SlotCount(); ++i) {
            PlaceSlot(i, {SLOT_PITCH * static_cast<float>(i + 1) - SLOT_PITCH * t, SLOT_LINE});
        }
        p += FLIGHT_SPEED * Velmora::Runtime::Time::DeltaTime();
        co_await Velmora::Runtime::NextFrame();
    }
    // Slot `idx` also snaps back home, ready for the next tile it shows.
    ResetPosiotion();
}

void Deck::OnCloned(const Velmora::Runtime::CloneMap& map) {
    // The copied pointers still name the original tray's parts; without the remapping a cloned
    // tray would move the original's slots.
    Behaviour::OnCloned(map);
    map.Remap(_paeList);
    map.Remap(_warning);
    map.Remap(_warningAni);
}
