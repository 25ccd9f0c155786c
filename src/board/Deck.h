// The tray view: nine slots on the screen's widget layer, and the two flights between the
// board and the tray. A tapped tile flies from its place on the board into its slot while
// the slots to its right slide one place right; an undone tile flies back while they slide
// left. The tray shows pictures it is given; it knows nothing of the rules.
#pragma once

#include <vector>

#include "board/DeckPae.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Routine.h"
#include "runtime/core/Vector.h"
#include "runtime/render/GraphicsSprite.h"
#include "runtime/view/Animator.h"

class Deck : public Velmora::Runtime::Cloneable<Deck, Velmora::Runtime::Behaviour> {
public:
    // Slots left to right, set by the scene; the board draws the first nine.
    std::vector<DeckPae*> _paeList;
    // The tray's frame in red, over the frame, and its animator with the state "Pulse";
    // set by the scene.
    Velmora::Runtime::GameObject* _warning = nullptr;
    Velmora::Runtime::Animator* _warningAni = nullptr;

    // Where slot `idx` rests: anchored from the tray's top-left corner, in canvas units.
    [[nodiscard]] static Velmora::Runtime::Vector2 HomePosition(int idx);

    void SetSprite(int idx, Velmora::Runtime::SpriteHandle bg, Velmora::Runtime::SpriteHandle icn);
    // Slot `idx` plays its sparkle after `delayTime` seconds (several may be pending).
    void ShowFx(int idx, float delayTime);
    // The tray is close to full: the red frame shows, and pulses again when `pulse` (the
    // tray just grew); off, it is hidden.
    void SetWarning(bool on, bool pulse);
    [[nodiscard]] bool Warning() const;

    // `position`: the world position of the tile just pushed into slot `idx`.
    void PlayInsertAnimation(int idx, Velmora::Runtime::Vector3 position);
    // `position`: the world position on the board the tile of slot `idx` returns to.
    void PlayUndo(int idx, Velmora::Runtime::Vector3 position);

    [[nodiscard]] int SlotCount() const { return static_cast<int>(_paeList.size()); }

protected:
    void OnCloned(const Velmora::Runtime::CloneMap& map) override;

private:
    void ResetPosiotion();
    [[nodiscard]] DeckPae* Slot(int idx) const;
    void PlaceSlot(int idx, Velmora::Runtime::Vector2 anchored) const;
    [[nodiscard]] Velmora::Runtime::Vector2 AnchoredOf(int idx) const;
    // Puts slot `idx` over a world point of the board, as the camera shows it.
    void MoveSlotToWorld(int idx, Velmora::Runtime::Vector3 position) const;

    Velmora::Runtime::Routine Co_InsertAni(int idx);
    Velmora::Runtime::Routine Co_UndoAni(int idx);
};
