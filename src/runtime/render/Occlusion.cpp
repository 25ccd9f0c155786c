// Leaving out what opaque pixels drawn later hide; see Occlusion.h.
#include "runtime/render/Occlusion.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/DrawDamage.h"

namespace Velmora::Runtime {

namespace {

constexpr int COLUMNS = (REFERENCE_WIDTH + Occlusion::CELL - 1) / Occlusion::CELL;
constexpr int ROWS = (REFERENCE_HEIGHT + Occlusion::CELL - 1) / Occlusion::CELL;

struct CellBox {
    int x0, y0, x1, y1;  // cells [x0, x1) x [y0, y1)
    [[nodiscard]] bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

bool Meet(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The cells `r` touches.
CellBox Touched(const Rect& r) {
    const auto cell = static_cast<float>(Occlusion::CELL);
    return {std::max(0, static_cast<int>(std::floor(r.x / cell))),
            std::max(0, static_cast<int>(std::floor(r.y / cell))),
            std::min(COLUMNS, static_cast<int>(std::ceil((r.x + r.w) / cell))),
            std::min(ROWS, static_cast<int>(std::ceil((r.y + r.h) / cell)))};
}

// The cells wholly inside `r`.
CellBox Inside(const Rect& r) {
    const auto cell = static_cast<float>(Occlusion::CELL);
    return {std::max(0, static_cast<int>(std::ceil(r.x / cell))),
            std::max(0, static_cast<int>(std::ceil(r.y / cell))),
            std::min(COLUMNS, static_cast<int>(std::floor((r.x + r.w) / cell))),
            std::min(ROWS, static_cast<int>(std::floor((r.y + r.h) / cell)))};
}

// Where a command lays opaque pixels for sure; empty when nowhere or not known.
Rect OpaqueOf(const DrawCommand& command, IRenderDevice& device) {
    switch (command.kind) {
        case DrawCommand::Kind::Sprite:
            return command.sprite ? device.OpaqueArea(*command.sprite, command.draw) : Rect{};
        case DrawCommand::Kind::Rect:
            // A little inside, for the rounding of its edges to pixels.
            if (command.color.a < 1.0f) return {};
            return {command.rect.x + 1.0f, command.rect.y + 1.0f, command.rect.w - 2.0f,
                    command.rect.h - 2.0f};
        case DrawCommand::Kind::Text:
            return {};
    }
    return {};
}

// A stretched, turned or partly filled sprite may sample its picture a little differently
// when clipped, so only a plain copy is drawn in pieces that meet inside what shows.
bool Plain(const SpriteDraw& draw) {
    return draw.scaleX == 1.0f && draw.scaleY == 1.0f && draw.rotation == 0.0f &&
           draw.fill == FillMethod::None;
}

}  // namespace

bool Occlusion::Open(const Rect& bounds, bool split, Part& part) const {
    const CellBox touched = Touched(bounds);
    CellBox open{touched.x1, touched.y1, touched.x0, touched.y0};
    bool covered = false;
    for (int y = touched.y0; y < touched.y1; ++y) {
        const std::uint8_t* row = &_covered[static_cast<std::size_t>(y) * COLUMNS];
        for (int x = touched.x0; x < touched.x1; ++x) {
            if (row[x]) {
                covered = true;
                continue;
            }
            open.x0 = std::min(open.x0, x);
            open.x1 = std::max(open.x1, x + 1);
            open.y0 = std::min(open.y0, y);
            open.y1 = std::max(open.y1, y + 1);
        }
    }
    if (open.Empty()) {
        part.drawn = false;
        return false;
    }
    if (open.x0 != touched.x0 || open.y0 != touched.y0 || open.x1 != touched.x1 ||
        open.y1 != touched.y1) {
        // A unit more all round, so that rounding to pixels cuts nothing that shows.
        const auto cell = static_cast<float>(CELL);
        part.clipped = true;
        part.clip = {open.x0 * cell - 1.0f, open.y0 * cell - 1.0f,
                     (open.x1 - open.x0) * cell + 2.0f, (open.y1 - open.y0) * cell + 2.0f};
    }
    if (covered && split) Split(open.x0, open.y0, open.x1, open.y1, part);
    return true;
}

void Occlusion::Split(int x0, int y0, int x1, int y1, Part& part) const {
    // Each row's runs of open cells; a run just like one of the row above lengthens it.
    std::array<CellBox, MAX_PIECES> pieces{};
    int count = 0;
    long area = 0;
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = &_covered[static_cast<std::size_t>(y) * COLUMNS];
        for (int x = x0; x < x1;) {
            if (row[x]) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < x1 && !row[x]) ++x;
            area += x - from;
            auto same = [&](const CellBox& p) { return p.y1 == y && p.x0 == from && p.x1 == x; };
            auto* found = std::find_if(pieces.begin(), pieces.begin() + count, same);
            if (found != pieces.begin() + count) {
                found->y1 = y + 1;
            } else if (count == MAX_PIECES) {
                return;
            } else {
                pieces[static_cast<std::size_t>(count++)] = {from, y, x, y + 1};
            }
        }
    }
    // Each piece is drawn on its own: worth it only where it leaves out most of the box.
    if (2 * area > static_cast<long>(x1 - x0) * (y1 - y0)) return;
    // A unit more on the sides along the box, as the box has; the sides between pieces
    // meet exactly, so no pixel is drawn twice, and what a piece leaves out lies in cells
    // covered with a unit to spare.
    const auto cell = static_cast<float>(CELL);
    for (int i = 0; i < count; ++i) {
        const CellBox& p = pieces[static_cast<std::size_t>(i)];
        const float left = p.x0 * cell - (p.x0 == x0 ? 1.0f : 0.0f);
        const float top = p.y0 * cell - (p.y0 == y0 ? 1.0f : 0.0f);
        const float right = p.x1 * cell + (p.x1 == x1 ? 1.0f : 0.0f);
        const float bottom = p.y1 * cell + (p.y1 == y1 ? 1.0f : 0.0f);
        part.pieces[static_cast<std::size_t>(i)] = {left, top, right - left, bottom - top};
    }
    part.pieceCount = count;
}

void Occlusion::Find(std::span<const DrawCommand> commands, IRenderDevice& device,
                     std::span<const Rect> bounds, const Rect* within) {
    _parts.assign(commands.size(), Part{});
    // Only the rows marked last time are cleared: a damaged rectangle marks few.
    _covered.resize(static_cast<std::size_t>(COLUMNS) * ROWS, 0);
    for (int y = _markedRows[0]; y < _markedRows[1]; ++y) {
        std::fill_n(&_covered[static_cast<std::size_t>(y) * COLUMNS], COLUMNS, std::uint8_t{0});
    }
    _markedRows[0] = ROWS;
    _markedRows[1] = 0;
    bool anyCovered = false;
    for (std::size_t k = commands.size(); k-- > 0;) {
        const DrawCommand& command = commands[k];
        Part& part = _parts[k];
        const bool sprite = command.kind == DrawCommand::Kind::Sprite;
        if (within || (anyCovered && sprite)) {
            const Rect box = bounds.empty() ? CommandBounds(command, device) : bounds[k];
            if (within && !Meet(box, *within)) {
                part.drawn = false;
                continue;
            }
            if (anyCovered && sprite && !Open(box, Plain(command.draw), part)) continue;
        }

        const Rect opaque = OpaqueOf(command, device);
        if (opaque.w <= 0.0f || opaque.h <= 0.0f) continue;
        const CellBox inside = Inside(opaque);
        if (inside.Empty()) continue;
        _markedRows[0] = std::min(_markedRows[0], inside.y0);
        _markedRows[1] = std::max(_markedRows[1], inside.y1);
        for (int y = inside.y0; y < inside.y1; ++y) {
            std::uint8_t* row = &_covered[static_cast<std::size_t>(y) * COLUMNS];
            std::fill(row + inside.x0, row + std::max(inside.x0, inside.x1), std::uint8_t{1});
            anyCovered = anyCovered || inside.x1 > inside.x0;
        }
    }
}

void Occlusion::Replay(const DrawList& list, IRenderDevice& device) {
    device.Clear(list.Background());
    Draw(list.Commands(), device);
}

void Occlusion::Draw(std::span<const DrawCommand> commands, IRenderDevice& device,
                     std::span<const Rect> bounds, const Rect* within) {
    Find(commands, device, bounds, within);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Part& part = _parts[i];
        if (!part.drawn) continue;
        if (part.pieceCount > 0) {
            for (int k = 0; k < part.pieceCount; ++k) {
                const Rect& piece = part.pieces[static_cast<std::size_t>(k)];
                if (within && !Meet(piece, *within)) continue;
                device.PushClip(piece);
                DrawList::ReplayOne(commands[i], device);
                device.PopClip();
            }
            continue;
        }
        if (part.clipped) device.PushClip(part.clip);
        DrawList::ReplayOne(commands[i], device);
        if (part.clipped) device.PopClip();
    }
}

}  // namespace Velmora::Runtime
