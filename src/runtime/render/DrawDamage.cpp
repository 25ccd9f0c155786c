// Comparing two pictures for the area that changed; see DrawDamage.h.
#include "runtime/render/DrawDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

namespace Velmora::Runtime {

namespace {

// Whole screen units around a command, for the rounding of its place to pixels.
constexpr float MARGIN = 2.0f;
// Two rectangles this close (in square units of the box around both) are redrawn as one.
constexpr float JOIN_SLACK = 48.0f * 48.0f;

float AreaOf(const Rect& r) {
    return r.w * r.h;
}

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w);
    const float y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

void Mix(std::uint64_t& hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
}

void MixFloat(std::uint64_t& hash, float value) {
    std::uint32_t bits = 0;
    if (value != 0.0f) std::memcpy(&bits, &value, sizeof bits);  // 0 and -0 alike
    Mix(hash, bits);
}

void MixRect(std::uint64_t& hash, const Rect& r) {
    MixFloat(hash, r.x);
    MixFloat(hash, r.y);
    MixFloat(hash, r.w);
    MixFloat(hash, r.h);
}

void MixColor(std::uint64_t& hash, const Color& c) {
    MixFloat(hash, c.r);
    MixFloat(hash, c.g);
    MixFloat(hash, c.b);
    MixFloat(hash, c.a);
}

// Equal commands hash alike (DrawCommand::SameAs); a collision only costs a comparison.
std::uint64_t HashOf(const DrawCommand& command) {
    std::uint64_t hash = static_cast<std::uint64_t>(command.kind) + 1;
    switch (command.kind) {
        case DrawCommand::Kind::Sprite:
            Mix(hash, command.spriteId);
            MixRect(hash, command.draw.dest);
            MixColor(hash, command.draw.color);
            MixFloat(hash, command.draw.rotation);
            MixFloat(hash, command.draw.scaleX);
            MixFloat(hash, command.draw.scaleY);
            MixFloat(hash, command.draw.fillAmount);
            break;
        case DrawCommand::Kind::Rect:
            MixRect(hash, command.rect);
            MixColor(hash, command.color);
            break;
        case DrawCommand::Kind::Text:
            MixRect(hash, command.rect);
            Mix(hash, std::hash<std::string_view>{}(command.Text()));
            MixFloat(hash, command.Style().size);
            MixColor(hash, command.Style().color);
            break;
    }
    return hash;
}

Rect SpriteBounds(const SpriteDraw& draw) {
    const float px = draw.dest.x + draw.pivotX * draw.dest.w;
    const float py = draw.dest.y + draw.pivotY * draw.dest.h;
    const float w = draw.dest.w * std::abs(draw.scaleX);
    const float h = draw.dest.h * std::abs(draw.scaleY);
    const float left = -draw.pivotX * w;
    const float top = -draw.pivotY * h;
    if (draw.rotation == 0.0f) return {px + left, py + top, w, h};
    const double r = draw.rotation * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(r));
    const auto s = static_cast<float>(std::sin(r));
    float x0 = px, y0 = py, x1 = px, y1 = py;
    for (const auto& [cx, cy] :
         {std::pair{left, top}, {left + w, top}, {left, top + h}, {left + w, top + h}}) {
        const float x = px + cx * c - cy * s;
        const float y = py + cx * s + cy * c;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A label may spill out of its rectangle (a word too long, a line too many): its laid-out
// extent placed as the renderer aligns it, with its outline and shadow.
Rect TextBounds(const DrawCommand& command, IRenderDevice& device) {
    const TextStyle& style = command.Style();
    const Rect& box = command.rect;
    const TextExtent extent = device.MeasureText(command.Text(), style, box.w);
    float x = box.x;
    if (style.align == TextAlign::Center) x += (box.w - extent.width) * 0.5f;
    if (style.align == TextAlign::Right) x += box.w - extent.width;
    float y = box.y;
    if (style.verticalAlign == TextVerticalAlign::Middle) y += (box.h - extent.height) * 0.5f;
    if (style.verticalAlign == TextVerticalAlign::Bottom) y += box.h - extent.height;
    Rect bounds = Union(box, Rect{x, y, extent.width, extent.height});
    const float spill = style.outline + std::max(std::abs(style.shadowX), std::abs(style.shadowY)) +
                        style.size * 0.25f;
    return {bounds.x - spill, bounds.y - spill, bounds.w + 2 * spill, bounds.h + 2 * spill};
}

}  // namespace

Rect CommandBounds(const DrawCommand& command, IRenderDevice& device) {
    Rect r;
    switch (command.kind) {
        case DrawCommand::Kind::Sprite:
            r = SpriteBounds(command.draw);
            break;
        case DrawCommand::Kind::Rect:
            r = command.rect;
            break;
        case DrawCommand::Kind::Text:
            r = TextBounds(command, device);
            break;
    }
    return {r.x - MARGIN, r.y - MARGIN, r.w + 2 * MARGIN, r.h + 2 * MARGIN};
}

float DrawDamage::Area() const {
    float area = 0.0f;
    for (const Rect& r : _rects) area += AreaOf(r);
    return area;
}

void DrawDamage::Add(Rect rect) {
    // Whole units, inside the frame.
    const float x0 = std::max(0.0f, std::floor(rect.x));
    const float y0 = std::max(0.0f, std::floor(rect.y));
    const float x1 = std::min(static_cast<float>(REFERENCE_WIDTH), std::ceil(rect.x + rect.w));
    const float y1 = std::min(static_cast<float>(REFERENCE_HEIGHT), std::ceil(rect.y + rect.h));
    if (x1 <= x0 || y1 <= y0) return;
    rect = {x0, y0, x1 - x0, y1 - y0};
    // Join with a rectangle it overlaps or nearly touches, and that one again with others.
    for (std::size_t i = 0; i < _rects.size(); ++i) {
        const Rect joined = Union(_rects[i], rect);
        if (AreaOf(joined) <= AreaOf(_rects[i]) + AreaOf(rect) + JOIN_SLACK) {
            _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(i));
            Add(joined);
            return;
        }
    }
    if (_rects.size() < MAX_RECTS) {
        _rects.push_back(rect);
        return;
    }
    // Too many apart: join with the one that grows least.
    std::size_t best = 0;
    float growth = 0.0f;
    for (std::size_t i = 0; i < _rects.size(); ++i) {
        const float g = AreaOf(Union(_rects[i], rect)) - AreaOf(_rects[i]);
        if (i == 0 || g < growth) {
            best = i;
            growth = g;
        }
    }
    const Rect joined = Union(_rects[best], rect);
    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(best));
    Add(joined);
}

bool DrawDamage::Compare(const DrawList& before, const DrawList& now, IRenderDevice& device,
                         std::optional<std::size_t> knownHead) {
    _rects.clear();
    _head = 0;
    if (!(before.Background() == now.Background()) || now.Background().a < 1.0f) return false;
    const auto old = before.Commands();
    const auto next = now.Commands();

    // Most frames change a few commands in the middle of a long list: the equal heads and
    // tails of the two lists match one to one, and only what lies between is looked up.
    const std::size_t shorter = std::min(old.size(), next.size());
    const std::size_t head = knownHead ? *knownHead : before.SameHead(now);
    _head = head;
    std::size_t tail = 0;
    while (tail < shorter - head &&
           old[old.size() - 1 - tail].SameAs(next[next.size() - 1 - tail])) {
        ++tail;
    }
    _match.assign(next.size(), -1);
    _oldMatched.assign(old.size(), false);
    for (std::size_t i = 0; i < head; ++i) {
        _match[i] = static_cast<std::int32_t>(i);
        _oldMatched[i] = true;
    }
    for (std::size_t k = 0; k < tail; ++k) {
        _match[next.size() - 1 - k] = static_cast<std::int32_t>(old.size() - 1 - k);
        _oldMatched[old.size() - 1 - k] = true;
    }

    // Between them each new command takes the first unused equal command of the old picture:
    // the old ones sorted by hash, then by place, and each run of one hash with a cursor
    // past its leading taken ones.
    _oldKeys.clear();
    for (std::size_t i = head; i < old.size() - tail; ++i) {
        _oldKeys.push_back({HashOf(old[i]), static_cast<std::uint32_t>(i)});
    }
    std::sort(_oldKeys.begin(), _oldKeys.end(), [](const HashedIndex& a, const HashedIndex& b) {
        return a.hash != b.hash ? a.hash < b.hash : a.index < b.index;
    });
    _cursors.assign(_oldKeys.size(), 0);
    for (std::size_t i = head; i < next.size() - tail; ++i) {
        const std::uint64_t hash = HashOf(next[i]);
        const auto run = std::lower_bound(
            _oldKeys.begin(), _oldKeys.end(), hash,
            [](const HashedIndex& key, std::uint64_t value) { return key.hash < value; });
        if (run == _oldKeys.end() || run->hash != hash) continue;
        const auto first = static_cast<std::size_t>(run - _oldKeys.begin());
        std::uint32_t& cursor = _cursors[first];
        for (std::size_t k = first + cursor; k < _oldKeys.size() && _oldKeys[k].hash == hash; ++k) {
            const std::uint32_t candidate = _oldKeys[k].index;
            if (_oldMatched[candidate] || !old[candidate].SameAs(next[i])) continue;
            _match[i] = static_cast<std::int32_t>(candidate);
            _oldMatched[candidate] = true;
            if (k == first + cursor) ++cursor;
            break;
        }
    }

    // The matched commands that keep their drawing order: the heads and tails, and the
    // longest run between them whose old places rise (patience sorting); the others have
    // moved in front of or behind something.
    _kept.assign(next.size(), false);
    for (std::size_t i = 0; i < head; ++i) _kept[i] = true;
    for (std::size_t k = 0; k < tail; ++k) _kept[next.size() - 1 - k] = true;
    _tails.clear();
    _previous.assign(next.size(), -1);
    for (std::size_t i = head; i < next.size() - tail; ++i) {
        const std::int32_t m = _match[i];
        if (m < 0) continue;
        auto at = std::lower_bound(_tails.begin(), _tails.end(), m,
                                   [&](std::int32_t run, std::int32_t value) {
                                       return _match[static_cast<std::size_t>(run)] < value;
                                   });
        if (at != _tails.begin()) _previous[i] = *(at - 1);
        if (at == _tails.end())
            _tails.push_back(static_cast<std::int32_t>(i));
        else
            *at = static_cast<std::int32_t>(i);
    }
    for (std::int32_t i = _tails.empty() ? -1 : _tails.back(); i >= 0;
         i = _previous[static_cast<std::size_t>(i)]) {
        _kept[static_cast<std::size_t>(i)] = true;
    }

    const float limit = WHOLE_FRAME_SHARE * REFERENCE_WIDTH * REFERENCE_HEIGHT;
    float sum = 0.0f;
    auto damage = [&](const DrawCommand& command) {
        const Rect bounds = CommandBounds(command, device);
        sum += AreaOf(bounds);
        Add(bounds);
    };
    for (std::size_t i = 0; i < next.size() && sum <= limit; ++i) {
        if (!_kept[i]) damage(next[i]);
    }
    for (std::size_t i = 0; i < old.size() && sum <= limit; ++i) {
        if (!_oldMatched[i]) damage(old[i]);
    }
    if (sum > limit || Area() > limit) {
        _rects.clear();
        return false;
    }
    return true;
}

void DrawDamage::Redraw(const DrawList& now, IRenderDevice& device) {
    if (_rects.empty()) return;
    const auto commands = now.Commands();
    _bounds.resize(commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        _bounds[i] = CommandBounds(commands[i], device);
    }
    for (const Rect& rect : _rects) {
        device.PushClip(rect);
        device.FillRect(rect, now.Background());
        _occlusion.Draw(commands, device, _bounds, &rect);
        device.PopClip();
    }
}

}  // namespace Velmora::Runtime
