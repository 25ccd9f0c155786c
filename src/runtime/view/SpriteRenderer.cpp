// World sprites; see SpriteRenderer.h.
#include "runtime/view/SpriteRenderer.h"

#include "runtime/core/GameObject.h"
#include "runtime/resources/Resources.h"

namespace Velmora::Runtime {

// Builds world sprites and answers what SpriteList::Refresh asks of them, such as visibility and
// size. Create makes and places the object before it adds the renderer, and gives null when no
// object could be made. Setting a sprite marks the renderer's slot, so the entry catches up at the
// next Refresh.
SpriteRenderer* SpriteRenderer::Create(std::string name, GameObject* parent,
                                       std::string_view spriteName, Vector3 position) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    if (!object) return nullptr;
    object->Transform().SetLocalPosition(position);
    SpriteRenderer* renderer = object->AddComponent<SpriteRenderer>();
    if (!spriteName.empty()) renderer->SetSprite(spriteName);
    return renderer;
}

// The slot is entered, not copied: two renderers sharing one would both free it when destroyed.
// Enter reads the listed order, which the Listed base has by then.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Cloneable(other),
      Listed(other),
      _sprite(other._sprite),
      _enabled(other._enabled),
      _color(other._color),
      _flipX(other._flipX),
      _flipY(other._flipY),
      _sortingOrder(other._sortingOrder),
      _size(other._size),
      _slot(SpriteList::Main().Enter(*this)) {}

bool SpriteRenderer::SetSprite(std::string_view name) {
    _sprite = Resources::LoadSprite(name);
    Changed();
    return _sprite != nullptr;
}

bool SpriteRenderer::IsVisible() const {
    const GameObject* object = GetGameObject();
    return _enabled && _sprite && object && object->ActiveInHierarchy();
}

Vector2 SpriteRenderer::Size() const {
    if (_size) return *_size;
    // Without a usable divisor the size is zero, and the draw pass skips it. 128 pixels at 100 per
    // unit give 1.28.
    if (!_sprite || _sprite->pixelsPerUnit <= 0.0f) return {};
    return {_sprite->nativeWidth / _sprite->pixelsPerUnit,
            _sprite->nativeHeight / _sprite->pixelsPerUnit};
}

float SpriteRenderer::Depth() const {
    return GetGameObject() ? GetTransform().Position().z : 0.0f;
}

}  // namespace Velmora::Runtime
