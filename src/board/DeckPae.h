// One slot of the tray: the face and picture of the tile it holds, and the sparkle it
// plays when its tile is matched away.
#pragma once

#include "board/SpriteAnimator.h"
#include "runtime/core/Behaviour.h"
#include "runtime/render/GraphicsSprite.h"
#include "runtime/widgets/Image.h"

class DeckPae : public Velmora::Runtime::Cloneable<DeckPae, Velmora::Runtime::Behaviour> {
public:
    DeckPae();

    // Set by the scene that builds the tray.
    Velmora::Runtime::Image* _bg = nullptr;
    Velmora::Runtime::Image* _icn = nullptr;
    Velmora::Runtime::Image* _fx = nullptr;
    Velmora::Util::SpriteAnimator* _ani = nullptr;

    // Face and picture (each hidden when null; the picture at its native size); the
    // sparkle is put away.
    void SetSprite(Velmora::Runtime::SpriteHandle bg, Velmora::Runtime::SpriteHandle icn);
    // Plays the sparkle once.
    void ShowFx();
    // Cuts the sparkle off.
    void StopFx();

protected:
    void OnCloned(const Velmora::Runtime::CloneMap& map) override;
};
