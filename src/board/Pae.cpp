// The tile view; see Pae.h.
#include "board/Pae.h"

#include "runtime/core/GameObject.h"

// Keeps a tile's cell and drives its sprite layers and animator, while the placing is computed by
// a static function that reads no tile. Init caches the transform that position() reads; without
// it, position() fetches the transform itself. Assigning sprites also decides which layers are
// enabled, so the on/off setters must be called after SetSprite for their choice to hold.
void Pae::Init(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t pos) {
    (void)pos;
    _x = x;
    _y = y;
    _z = z;
    _t = &GetTransform();
}

// For example, column 2, row 1, layer 1 with type 4 gives x = 1.6 - 0.15 - 0.4 = 1.05, y = -1.2 +
// 0.15 + 0.6 = -0.45 and depth = -2 - 10 - 3 + 0.5 = -14.5.
Velmora::Runtime::Vector3 Pae::Placement(int x, int y, int z, int positionType) {
    float dx = 0.0f;
    float dy = 0.0f;
    switch (positionType) {
        case 2:
            dx = -W / 2.0f;
            break;
        case 3:
            dy = H / 2.0f;
            break;
        case 4:
            dx = -W / 2.0f;
            dy = H / 2.0f;
            break;
        default:
            break;
    }
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    const auto fz = static_cast<float>(z);
    // A smaller depth is nearer. The weights order neighbouring cells; over longer distances they
    // mix, as four columns right (-4) outrank one row down (-3).
    float depth = -fx - 10.0f * fz - 3.0f * fy;
    // Half a unit is less than the step of 1 between columns, so a raised tile still sorts in
    // front of its left neighbour.
    if (dy != 0.0f) depth += 0.5f;
    return {W * fx - D * fz + dx, -H * fy + D * fz + dy, depth};
}

Velmora::Runtime::Vector3 Pae::position() const {
    return (_t ? *_t : GetTransform()).Position();
}

void Pae::Assign(SpriteRenderer* renderer, const SpriteHandle& sprite) {
    if (!renderer) return;
    // Every redraw assigns every layer; the same picture again is left as it is.
    if (renderer->GetSprite() != sprite) renderer->SetSprite(sprite);
    // Runs even when the sprite is unchanged, so a layer hidden by a setter comes back on the next
    // assignment of a sprite.
    renderer->SetEnabled(sprite != nullptr);
}

void Pae::SetSprite(const SpriteHandle& choose, const SpriteHandle& hint, const SpriteHandle& bad,
                    const SpriteHandle& warning, const SpriteHandle& ice, const SpriteHandle& type,
                    const SpriteHandle& squid_gauge, const SpriteHandle& gauge_bg,
                    const SpriteHandle& baseBG) {
    Assign(_fx_choose, choose);
    Assign(_fx_hint, hint);
    Assign(_fx_bad, bad);
    Assign(_fx_warning, warning);
    Assign(_cover, ice);
    Assign(_type, type);
    Assign(_sp_squid_gauge, squid_gauge);
    Assign(_sp_squid_gauge_bg, gauge_bg);
    Assign(_base, baseBG);
}

void Pae::SetSprite(const SpriteHandle& baseBG) {
    // One shared null handle, which hides the eight layers it is passed for.
    static const SpriteHandle none;
    SetSprite(none, none, none, none, none, none, none, none, baseBG);
}

void Pae::PlayAni(EAnimation ani) {
    if (!_ani) return;
    // Comes before the triggers because an earlier None or DisableAnimator may have left the
    // animator off.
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
    // The wrong-pick overlay is hidden even when the tile has no animator.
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
    // Dropped rather than remapped: position() falls back to the clone's own transform until Init
    // caches it.
    _t = nullptr;
}
