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

namespace Velmora::Runtime {

class SpriteRenderer final : public Cloneable<SpriteRenderer, Component>,
                             public Listed<SpriteRenderer> {
public:
    // A new object under `parent` (at its local `position`) showing the named sprite.
    static SpriteRenderer* Create(std::string name, GameObject* parent, std::string_view spriteName,
                                  Vector3 position = {});

    [[nodiscard]] const SpriteHandle& GetSprite() const { return _sprite; }
    void SetSprite(SpriteHandle sprite) { _sprite = std::move(sprite); }
    // By catalogue name; an unknown name leaves no sprite (and a log line). False then.
    bool SetSprite(std::string_view name);

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    // Enabled, with a sprite, on an object active in the hierarchy.
    [[nodiscard]] bool IsVisible() const;

    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    [[nodiscard]] float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    [[nodiscard]] bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    [[nodiscard]] bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The drawn size in world units before the object's scale: the one given, else the
    // sprite's native size over its pixels per unit.
    [[nodiscard]] Vector2 Size() const;
    void SetSize(Vector2 worldSize) { _size = worldSize; }
    void ClearSize() { _size.reset(); }

    // The object's world z.
    [[nodiscard]] float Depth() const;

private:
    SpriteHandle _sprite;
    bool _enabled = true;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    int _sortingOrder = 0;
    std::optional<Vector2> _size;
};

}  // namespace Velmora::Runtime
