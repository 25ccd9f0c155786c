// Pictures a screen may show later but has not drawn yet, such as the picture types a board
// did not deal this time. A screen names them beside a sprite it draws at the same size; the
// render device makes them ready while the game waits for the player, so that the next
// start that shows them finds them kept instead of rasterising them before its first frame.
#pragma once

#include <cstddef>
#include <vector>

#include "runtime/render/GraphicsSprite.h"

namespace Velmora::Runtime {

class PictureWarmup {
public:
    struct Ask {
        SpriteHandle sprite;  // what may be drawn later
        SpriteHandle like;    // drawn now, at the size `sprite` will be drawn at
    };
    // Asks beyond this many, not yet taken by a device, are let go: without a device that
    // takes them (tests, a run with no window) they would only pile up.
    static constexpr std::size_t MAX_WAITING = 256;

    // `sprite` may be drawn later, at every size `like` is drawn at.
    static void Add(SpriteHandle sprite, SpriteHandle like);
    // The asks made since the last call, oldest first.
    [[nodiscard]] static std::vector<Ask> Take();
};

}  // namespace Velmora::Runtime
