// The packed looks of every sprite renderer; see SpriteList.h.
#include "runtime/view/SpriteList.h"

#include "runtime/core/GameObject.h"
#include "runtime/view/SpriteRenderer.h"

namespace Velmora::Runtime {

// Keeps one packed entry per sprite renderer and reads again just those marked changed. Enter
// appends a slot and marks it, Leave fills the gap with the last entry and tells that renderer its
// new slot, and Refresh copies the marked renderers' present state. _entries and _changed grow and
// shrink together, so one slot number serves both.
SpriteList& SpriteList::Main() {
    // Never destroyed: renderers of worlds that outlive main() still leave it.
    static SpriteList* list = new SpriteList;
    return *list;
}

std::size_t SpriteList::Enter(SpriteRenderer& renderer) {
    const std::size_t slot = _entries.size();
    SpriteEntry entry;
    entry.renderer = &renderer;
    entry.order = renderer.ListedOrder();
    _entries.push_back(entry);
    _changed.push_back(0);
    MarkChanged(slot);
    ++_orderVersion;
    return slot;
}

void SpriteList::Leave(std::size_t slot) {
    const std::size_t last = _entries.size() - 1;
    // The mark moves with the entry, or a pending change would be lost. Leaving slot 1 of 4 puts
    // entry 3 into slot 1; leaving slot 3 moves nothing.
    if (slot != last) {
        _entries[slot] = _entries[last];
        _changed[slot] = _changed[last];
        _entries[slot].renderer->MovedToSlot(slot);
    }
    _entries.pop_back();
    _changed.pop_back();
    ++_orderVersion;
}

void SpriteList::Refresh() {
    // An idle call leaves _refreshes and _refreshed as they were, so readers can tell by the count
    // whether they missed a refresh.
    if (!_anyChanged) return;
    _anyChanged = false;
    ++_refreshes;
    _refreshed.clear();
    for (std::size_t slot = 0; slot < _entries.size(); ++slot) {
        if (!_changed[slot]) continue;
        _changed[slot] = 0;
        _refreshed.push_back(static_cast<std::uint32_t>(slot));
        SpriteEntry& entry = _entries[slot];
        const SpriteRenderer& renderer = *entry.renderer;
        const GameObject* object = renderer.GetGameObject();
        const World* world = object ? &object->GetWorld() : nullptr;
        const bool visible = renderer.IsVisible();
        Vector3 position{};
        if (object) {
            // Reading the place also brings the transform up to date, so that its next
            // change marks this slot again.
            const Transform& transform = object->Transform();
            position = transform.Position();
            entry.scale = transform.LossyScale();
        }
        // Compared before the entry is overwritten below. A move in x or y, or a new colour,
        // leaves the order version alone.
        if (world != entry.world || visible != entry.visible || position.z != entry.position.z ||
            renderer.SortingOrder() != entry.sortingOrder) {
            ++_orderVersion;
        }
        entry.world = world;
        entry.visible = visible;
        entry.position = position;
        entry.sortingOrder = renderer.SortingOrder();
        entry.sprite = renderer.GetSprite().get();
        entry.size = renderer.Size();
        entry.color = renderer.GetColor();
        entry.flipX = renderer.FlipX();
        entry.flipY = renderer.FlipY();
    }
}

}  // namespace Velmora::Runtime
