// The parts of a whole picture that nothing shows. On a board of seven layers most of a
// tile's pixels lie under the opaque middle of the tiles above it, and blending them only to
// paint over them again made a whole frame cost several times its area.
//
// Walking the commands from the nearest back, a grid of cells of the frame records where
// opaque pixels have already been laid by what comes later (the device tells each sprite's
// opaque middle, see IRenderDevice::OpaqueArea; an opaque rectangle is opaque throughout).
// A sprite wholly in covered cells is left out; one partly covered is clipped to the box of
// its cells still uncovered. Everything left out lies under opaque pixels drawn after it, so
// the picture is pixel for pixel the one drawn whole.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/render/DrawList.h"

namespace Velmora::Runtime {

class Occlusion {
public:
    // Screen units a cell of the grid spans.
    static constexpr int CELL = 4;

    // At most this many rectangles a partly covered command is drawn in, one after another.
    static constexpr int MAX_PIECES = 8;

    struct Part {
        bool drawn = true;
        bool clipped = false;
        Rect clip;  // when clipped: where the command can still show
        // When the cells it still shows fall into a few rectangles that leave most of `clip`
        // out (a tile seen only through the gaps between the tiles above it), those
        // rectangles, which never overlap; none: `clip` whole.
        int pieceCount = 0;
        std::array<Rect, MAX_PIECES> pieces{};
    };

    // Works out what each of `commands` must draw of itself. With `within`, only inside
    // that rectangle (the commands not meeting it draw nothing there); `bounds`, when given,
    // holds CommandBounds of every command.
    void Find(std::span<const DrawCommand> commands, IRenderDevice& device,
              std::span<const Rect> bounds = {}, const Rect* within = nullptr);
    [[nodiscard]] const std::vector<Part>& Parts() const { return _parts; }

    // Draws `list` whole (the background, then every command), leaving out what is hidden.
    void Replay(const DrawList& list, IRenderDevice& device);
    // Draws `commands` in turn over what is there, leaving out what is hidden, inside
    // `within` only when given (the device's clip must already keep them there).
    void Draw(std::span<const DrawCommand> commands, IRenderDevice& device,
              std::span<const Rect> bounds = {}, const Rect* within = nullptr);

private:
    // Whether a sprite within `bounds` can still show anywhere; clips `part` to where, in
    // pieces when `split` (a 1:1 copy, whose clipped parts are the same pixels).
    bool Open(const Rect& bounds, bool split, Part& part) const;
    // Splits the still open cells of `box` into `part`'s pieces where that pays.
    void Split(int x0, int y0, int x1, int y1, Part& part) const;

    std::vector<Part> _parts;
    std::vector<std::uint8_t> _covered;  // by cell, row by row
    int _markedRows[2] = {0, 0};         // the rows [from, to) holding marks
};

}  // namespace Velmora::Runtime
