// The tile view; see Pae.h.
#include "board/Pae.h"

#include "runtime/GameObject.h"

void Pae::Init(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t pos) {
    (void)pos;
    _x = x;
    _y = y;
    _z = z;
    _t = &GetTransform();
}

Velmora::Runtime::Vector3 Pae::position() const {
    return (_t ? *_t : GetTransform()).Position();
}

void Pae::Assign(SpriteRenderer* renderer, SpriteHandle sprite) {
    if (!renderer) return;
    const bool shown = sprite != nullptr;
    renderer->SetSprite(std::move(sprite));
    renderer->SetEnabled(shown);
}

void Pae::SetSprite(SpriteHandle choose, SpriteHandle hint, SpriteHandle bad, SpriteHandle warning,
                    SpriteHandle ice, SpriteHandle type, SpriteHandle squid_gauge,
                    SpriteHandle gauge_bg, SpriteHandle baseBG) {
    Assign(_fx_choose, std::move(choose));
    Assign(_fx_hint, std::move(hint));
    Assign(_fx_bad, std::move(bad));
    Assign(_fx_warning, std::move(warning));
    Assign(_cover, std::move(ice));
    Assign(_type, std::move(type));
    Assign(_sp_squid_gauge, std::move(squid_gauge));
    Assign(_sp_squid_gauge_bg, std::move(gauge_bg));
    Assign(_base, std::move(baseBG));
}

void Pae::SetSprite(SpriteHandle baseBG) {
    SetSprite(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
              std::move(baseBG));
}

void Pae::PlayAni(EAnimation ani) {
    if (!_ani) return;
    _ani->SetEnabled(true);
    switch (ani) {
        case EAnimation::None:
            _ani->SetEnabled(false);
            break;
        case EAnimation::Select:
            _ani->SetTrigger("Select");
            break;
        case EAnimation::Wrong:
            _ani->SetTrigger("Wrong");
            break;
        case EAnimation::Reset:
            _ani->SetTrigger("Reset");
            break;
    }
}

void Pae::DisableAnimator() {
    SetBad(false);
    if (_ani) _ani->SetEnabled(false);
}

void Pae::OnCloned(const Velmora::Runtime::CloneMap& map) {
    Behaviour::OnCloned(map);
    map.Remap(_ani);
    map.Remap(_fx_choose);
    map.Remap(_fx_hint);
    map.Remap(_fx_bad);
    map.Remap(_fx_warning);
    map.Remap(_fx_disable);
    map.Remap(_cover);
    map.Remap(_type);
    map.Remap(_sp_squid_gauge);
    map.Remap(_sp_squid_gauge_bg);
    map.Remap(_base);
    _t = nullptr;
}
