/*
 * Plays one tap on the caller's engine in place, with both refusals tested before the first
 * change.
 */
#include "solver/TakeTile.h"

namespace Mosslight {

bool TakeTile(Engine& engine, int x, int y, int z) {
    if (!IsTakeable(engine, x, y, z) || !engine.IsAvailableToPush()) return false;
    engine.PushToDeck(x, y, z);
    engine.MatchBlock(x, y, z);
    int idx1, idx2, idx3;
    if (engine.CheckMatch(idx1, idx2, idx3)) {
        // The picture is read through idx1 while the three tiles are still in the tray.
        engine.MatchSPBlock(engine.GetBlockTypeInDeck(idx1));
        engine.RemoveTileInDeck(idx1, idx2, idx3);
    }
    return true;
}

}  // namespace Mosslight
