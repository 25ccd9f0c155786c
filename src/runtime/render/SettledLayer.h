// The still start of a picture kept drawn in a layer beside the frame. While a tile flies
// over the board, each damaged rectangle would otherwise blend every layer of tiles under it
// again, frame after frame; with the settled commands kept in a layer, a damaged rectangle is
// one copy from the layer and the few commands drawn after them.
//
// The layer holds the background and the first commands of the picture, those that stood
// still. When one of them changes (a tile taken off the board), the layer is drawn again only
// around what changed, as the frame is (see DrawDamage.h); when more commands at the start of
// the picture have stood still for two frames, the layer takes them in. The frame it helps to
// draw is pixel for pixel the one drawn whole.
#pragma once

#include <cstddef>
#include <vector>

#include "runtime/render/DrawDamage.h"
#include "runtime/render/DrawList.h"
#include "runtime/render/Occlusion.h"

namespace Velmora::Runtime {

class SettledLayer {
public:
    // Fewer still commands than this are not worth a layer: the frame is drawn without one.
    static constexpr std::size_t MIN_COMMANDS = 32;
    // At most this many of the commands it shows changed in place: the layer is drawn again
    // around them and keeps its length.
    static constexpr std::size_t MAX_CHANGED = 16;

    // Draws `now` inside the rectangles of `damage`, which compared the picture drawn last
    // with `now` and found them few (Compare returned true).
    void Redraw(const DrawList& now, const DrawDamage& damage, IRenderDevice& device);
    // The frame was drawn some other way (whole, on another device): the layer is made again
    // when it is next of use.
    void Drop() { _valid = false; }
    // How many commands of the last picture came from the layer; 0: it was drawn without.
    [[nodiscard]] std::size_t Held() const { return _valid ? _held.Size() : 0; }

private:
    bool Update(const DrawList& now, const DrawDamage& damage, IRenderDevice& device);
    bool Shrink(const DrawList& now, const DrawDamage& damage, IRenderDevice& device);

    DrawList _held;  // the commands the layer shows over the background (sprites not kept)
    DrawList _next;
    DrawDamage _own;
    Occlusion _occlusion;
    std::vector<Rect> _bounds;
    std::size_t _lastHead = 0;
    bool _valid = false;
    bool _inPlaceBefore = false;  // the last frame drawn the layer again in place
};

}  // namespace Velmora::Runtime
