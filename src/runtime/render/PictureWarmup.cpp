// Pictures to make ready while the game waits; see PictureWarmup.h.
#include "runtime/render/PictureWarmup.h"

#include <utility>

namespace Velmora::Runtime {

namespace {

std::vector<PictureWarmup::Ask>& Waiting() {
    static std::vector<PictureWarmup::Ask> waiting;
    return waiting;
}

}  // namespace

void PictureWarmup::Add(SpriteHandle sprite, SpriteHandle like) {
    if (!sprite || !like || sprite == like) return;
    std::vector<Ask>& waiting = Waiting();
    if (waiting.size() >= MAX_WAITING) return;
    waiting.push_back(Ask{std::move(sprite), std::move(like)});
}

std::vector<PictureWarmup::Ask> PictureWarmup::Take() {
    return std::exchange(Waiting(), {});
}

}  // namespace Velmora::Runtime
