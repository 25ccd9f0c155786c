// Where a new picture differs from the one drawn before it. A tap moves one tile and a few
// tray slots; redrawing only the rectangles around what changed keeps a frame's cost with
// what moves instead of with the whole board.
//
// Two pictures are compared as lists of commands: a command found in both lists, in the same
// order relative to the others found in both, covers the same pixels the same way; every
// other command (new, gone, or moved in the drawing order) damages the area it covers in
// either picture. Replaying every command that meets a damaged rectangle, clipped to it, over
// the background then gives the same pixels as drawing the whole picture.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/render/DrawList.h"
#include "runtime/render/Occlusion.h"

namespace Velmora::Runtime {

// The area a command may touch, in screen units (texts are measured with `device`), grown by
// a margin for the rounding to whole pixels.
[[nodiscard]] Rect CommandBounds(const DrawCommand& command, IRenderDevice& device);

class DrawDamage {
public:
    // Damage beyond this share of the frame redraws the whole frame: one pass is cheaper.
    static constexpr float WHOLE_FRAME_SHARE = 0.6f;
    // More rectangles than this are joined into their bounding box.
    static constexpr std::size_t MAX_RECTS = 12;

    // Compares `before` (drawn last) with `now`. False when the whole frame must be drawn
    // (another background, or damage over most of the frame); otherwise Rects() holds the
    // damaged rectangles, none when the pictures are the same.
    // `head`, when known, is before.SameHead(now).
    bool Compare(const DrawList& before, const DrawList& now, IRenderDevice& device,
                 std::optional<std::size_t> head = std::nullopt);

    [[nodiscard]] const std::vector<Rect>& Rects() const { return _rects; }
    // Draws `now` inside the damaged rectangles only: each one cleared to the background,
    // then every command that meets it, clipped to it.
    void Redraw(const DrawList& now, IRenderDevice& device);
    // The damaged area in square screen units.
    [[nodiscard]] float Area() const;

    // After a Compare that returned true: how many commands at the start of both lists are
    // the same; whether the command `i` of the new list keeps its place among the unchanged
    // ones, and the index of its equal in the old list (-1: none).
    [[nodiscard]] std::size_t Head() const { return _head; }
    [[nodiscard]] bool Kept(std::size_t i) const { return _kept[i]; }
    [[nodiscard]] std::int32_t MatchOf(std::size_t i) const { return _match[i]; }

private:
    void Add(Rect rect);
    void Join();

    std::vector<Rect> _rects;
    std::size_t _head = 0;
    // Kept between frames so that comparing allocates nothing on a steady board.
    struct HashedIndex {
        std::uint64_t hash;
        std::uint32_t index;
    };
    std::vector<HashedIndex> _oldKeys;    // the old commands between head and tail
    std::vector<std::uint32_t> _cursors;  // by the first key of a hash: its leading taken ones
    std::vector<std::int32_t> _match;
    std::vector<bool> _oldMatched;
    std::vector<std::int32_t> _tails;
    std::vector<std::int32_t> _previous;
    std::vector<bool> _kept;
    std::vector<Rect> _bounds;
    Occlusion _occlusion;
};

}  // namespace Velmora::Runtime
