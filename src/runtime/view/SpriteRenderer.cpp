// World sprites; see SpriteRenderer.h.
#include "runtime/view/SpriteRenderer.h"

#include "runtime/core/GameObject.h"
#include "runtime/resources/Resources.h"

namespace Velmora::Runtime {

SpriteRenderer* SpriteRenderer::Create(std::string name, GameObject* parent,
                                       std::string_view spriteName, Vector3 position) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    if (!object) return nullptr;
    object->Transform().SetLocalPosition(position);
    SpriteRenderer* renderer = object->AddComponent<SpriteRenderer>();
    if (!spriteName.empty()) renderer->SetSprite(spriteName);
    return renderer;
}

bool SpriteRenderer::SetSprite(std::string_view name) {
    _sprite = Resources::LoadSprite(name);
    return _sprite != nullptr;
}

bool SpriteRenderer::IsVisible() const {
    const GameObject* object = GetGameObject();
    return _enabled && _sprite && object && object->ActiveInHierarchy();
}

Vector2 SpriteRenderer::Size() const {
    if (_size) return *_size;
    if (!_sprite || _sprite->pixelsPerUnit <= 0.0f) return {};
    return {_sprite->nativeWidth / _sprite->pixelsPerUnit,
            _sprite->nativeHeight / _sprite->pixelsPerUnit};
}

float SpriteRenderer::Depth() const {
    return GetGameObject() ? GetTransform().Position().z : 0.0f;
}

}  // namespace Velmora::Runtime
