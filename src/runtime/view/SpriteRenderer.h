// A sprite in the world: the face, picture and overlays of a board tile, an effect. It is
// drawn through the board camera at its object's world position, sized by the sprite's
// native size over its pixels per unit (or by a size given in world units), scaled by the
// object's scale. Depth is the object's world z: a smaller depth is drawn in front; among
// equal depths the higher sorting order is in front, then the renderer made later.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/core/Component.h"
#include "runtime/core/Listed.h"
#include "runtime/core/Vector.h"
#include "runtime/render/GraphicsSprite.h"
#include "runtime/render/GraphicsTypes.h"
#include "runtime/view/SpriteList.h"

namespace Velmora::Runtime {

class SpriteRenderer final : public Cloneable<SpriteRenderer, Component>,
                             public Listed<SpriteRenderer> {
public:
    SpriteRenderer() : _slot(SpriteList::Main().Enter(*this)) {}
    // A copy (a clone's) has a slot of its own.
    SpriteRenderer(const SpriteRenderer& other);
    SpriteRenderer& operator=(const SpriteRenderer&) = delete;
    ~SpriteRenderer() override { SpriteList::Main().Leave(_slot); }

    // A new object under `parent` (at its local `position`) showing the named sprite.
    static SpriteRenderer* Create(std::string name, GameObject* parent, std::string_view spriteName,
                                  Vector3 position = {});

    [[nodiscard]] const SpriteHandle& GetSprite() const { return _sprite; }
    void SetSprite(SpriteHandle sprite) {
        _sprite = std::move(sprite);
        Changed();
    }
    // By catalogue name; an unknown name leaves no sprite (and a log line). False then.
    bool SetSprite(std::string_view name);

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) {
        _enabled = enabled;
        Changed();
    }
    // Enabled, with a sprite, on an object active in the hierarchy.
    [[nodiscard]] bool IsVisible() const;

    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) {
        _color = color;
        Changed();
    }
    [[nodiscard]] float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) {
        _color.a = alpha;
        Changed();
    }

    [[nodiscard]] bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) {
        _flipX = flip;
        Changed();
    }
    [[nodiscard]] bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) {
        _flipY = flip;
        Changed();
    }

    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) {
        _sortingOrder = order;
        Changed();
    }

    // The drawn size in world units before the object's scale: the one given, else the
    // sprite's native size over its pixels per unit.
    [[nodiscard]] Vector2 Size() const;
    void SetSize(Vector2 worldSize) {
        _size = worldSize;
        Changed();
    }
    void ClearSize() {
        _size.reset();
        Changed();
    }

    // The object's world z.
    [[nodiscard]] float Depth() const;

    // This renderer's entry in the sprite list.
    [[nodiscard]] std::size_t Slot() const { return _slot; }
    void OnObjectChanged() override { Changed(); }

private:
    friend class SpriteList;
    void Changed() { SpriteList::Main().MarkChanged(_slot); }
    void MovedToSlot(std::size_t slot) { _slot = slot; }

    SpriteHandle _sprite;
    bool _enabled = true;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    int _sortingOrder = 0;
    std::optional<Vector2> _size;
    std::size_t _slot;
};

}  // namespace Velmora::Runtime
