// The still start of a picture kept in a layer; see SettledLayer.h.
#include "runtime/render/SettledLayer.h"

#include <algorithm>
#include <cstdint>

namespace Velmora::Runtime {

bool SettledLayer::Shrink(const DrawList& now, const DrawDamage& damage, IRenderDevice& device) {
    // The layer showed the start of the picture drawn last. It keeps the run at the start of
    // `now` whose commands all stayed in their places among those it showed; the ones it
    // showed that are gone from that run (a tile taken) are drawn out of it where they lay.
    const auto commands = now.Commands();
    const auto held = static_cast<std::int32_t>(_held.Size());
    std::size_t run = 0;
    while (run < commands.size() && damage.Kept(run) && damage.MatchOf(run) < held) ++run;
    // A few commands changed in place (a tile that turns free takes another look, a tile
    // taken): the layer is drawn again around them and keeps all it showed, instead of
    // dropping everything after the first of them and taking it in again once still.
    std::size_t whole = run;
    std::size_t changed = 0;
    while (whole < commands.size() && damage.MatchOf(whole) < held && changed <= MAX_CHANGED) {
        if (!damage.Kept(whole)) ++changed;
        ++whole;
    }
    // Not twice running: a command that changes frame after frame (a pulsing hint) is left
    // out of the layer, as drawing the layer again around it would cost every frame.
    const bool inPlace = changed <= MAX_CHANGED && whole > run && !_inPlaceBefore;
    _inPlaceBefore = inPlace;
    if (inPlace) run = whole;
    if (run < MIN_COMMANDS || !device.BeginLayer()) return false;
    _next.Clear(now.Background());
    for (std::size_t i = 0; i < run; ++i) _next.Add(commands[i]);
    if (_own.Compare(_held, _next, device)) {
        _own.Redraw(_next, device);
    } else {
        _occlusion.Replay(_next, device);
    }
    device.EndLayer();
    std::swap(_held, _next);
    return true;
}

bool SettledLayer::Update(const DrawList& now, const DrawDamage& damage, IRenderDevice& device) {
    const auto commands = now.Commands();
    const std::size_t head = std::min(damage.Head(), now.Keepable());
    const bool steady = head == _lastHead;
    const bool shrinking = _valid && _held.Size() > head;
    if (!shrinking) _inPlaceBefore = false;
    _lastHead = head;
    if (_valid && !(_held.Background() == now.Background())) _valid = false;
    if (_valid && _held.Size() > head) _valid = Shrink(now, damage, device);
    if (!_valid) {
        if (head < MIN_COMMANDS || !device.BeginLayer()) return false;
        _held.Clear(now.Background());
        for (std::size_t i = 0; i < head; ++i) _held.Add(commands[i]);
        _occlusion.Replay(_held, device);
        device.EndLayer();
        _valid = true;
        return true;
    }
    // Drawn over what the layer shows, the commands that stood still since give the layer
    // of the longer start.
    if (steady && head > _held.Size()) {
        if (!device.BeginLayer()) {
            _valid = false;
            return false;
        }
        const std::size_t from = _held.Size();
        _occlusion.Draw(commands.subspan(from, head - from), device);
        for (std::size_t i = from; i < head; ++i) _held.Add(commands[i]);
        device.EndLayer();
    }
    return true;
}

void SettledLayer::Redraw(const DrawList& now, const DrawDamage& damage, IRenderDevice& device) {
    if (damage.Rects().empty()) return;
    const bool layered = Update(now, damage, device);
    const auto commands = now.Commands();
    const std::size_t from = layered ? _held.Size() : 0;
    _bounds.resize(commands.size());
    for (std::size_t i = from; i < commands.size(); ++i) {
        _bounds[i] = CommandBounds(commands[i], device);
    }
    for (const Rect& rect : damage.Rects()) {
        device.PushClip(rect);
        if (layered) {
            device.DrawLayer(rect);
        } else {
            device.FillRect(rect, now.Background());
        }
        _occlusion.Draw(commands.subspan(from), device,
                        std::span<const Rect>(_bounds).subspan(from), &rect);
        device.PopClip();
    }
}

}  // namespace Velmora::Runtime
