// What every sprite renderer shows, kept in one packed array beside the renderers. A board
// holds thousands of renderers (faces, pictures, overlays, hidden effects) spread over the
// heap, and reading each of them every frame, only to find most unchanged or hidden, cost a
// frame more than drawing what moved. Each renderer owns a slot here and marks it changed
// when its own settings change, when it is attached, and when its object moves or turns
// active or inactive (Component::OnObjectChanged); Refresh reads only the marked ones again.
//
// The draw pass keeps a copy of its world's entries in drawing order between frames: while
// OrderVersion stays, the same slots are shown in the same order, and only the slots that
// the last Refresh read again (Refreshed) need copying anew. OrderVersion changes whenever
// a renderer comes or goes or a change can move one in that order (shown or hidden, another
// depth or sorting order, another world).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/core/Vector.h"
#include "runtime/render/GraphicsSprite.h"
#include "runtime/render/GraphicsTypes.h"

namespace Velmora::Runtime {

class SpriteRenderer;
class World;

// One renderer's looks as of the last Refresh, in world units.
struct SpriteEntry {
    SpriteRenderer* renderer = nullptr;
    const World* world = nullptr;    // null while the renderer belongs to no object
    const Sprite* sprite = nullptr;  // owned by the renderer's handle
    Vector3 position{};              // the object's world position; z is the depth
    Vector3 scale{};                 // the object's lossy scale
    Vector2 size{};                  // SpriteRenderer::Size
    Color color = Color::White();
    int sortingOrder = 0;
    std::uint64_t order = 0;  // when the renderer was made (Listed order)
    bool flipX = false;
    bool flipY = false;
    bool visible = false;  // SpriteRenderer::IsVisible
};

class SpriteList {
public:
    static SpriteList& Main();

    // A new slot for `renderer`, marked changed.
    std::size_t Enter(SpriteRenderer& renderer);
    // Frees `slot`; the renderer of the last slot moves into it.
    void Leave(std::size_t slot);
    void MarkChanged(std::size_t slot) {
        _changed[slot] = 1;
        _anyChanged = true;
    }

    // Reads every renderer marked changed since the last call again.
    void Refresh();
    // Every slot's entry, as of the last Refresh; valid until a renderer comes or goes.
    [[nodiscard]] std::span<const SpriteEntry> Entries() const { return _entries; }
    [[nodiscard]] std::uint64_t OrderVersion() const { return _orderVersion; }
    // How many Refresh calls found something to read, and the slots the last of them read.
    [[nodiscard]] std::uint64_t Refreshes() const { return _refreshes; }
    [[nodiscard]] std::span<const std::uint32_t> Refreshed() const { return _refreshed; }

private:
    std::vector<SpriteEntry> _entries;
    std::vector<std::uint8_t> _changed;
    std::vector<std::uint32_t> _refreshed;
    bool _anyChanged = false;
    std::uint64_t _orderVersion = 1;
    std::uint64_t _refreshes = 0;
};

}  // namespace Velmora::Runtime
