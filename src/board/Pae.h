// The view of one board tile: ten stacked sprite layers (face, picture, ice, octopus gauge
// and its background, and five overlays) and the little clips of its animator. The board
// controller places it and switches its layers from the engine's state; the tile itself
// knows no rule of the game.
#pragma once

#include <cstdint>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Transform.h"
#include "runtime/core/Vector.h"
#include "runtime/render/GraphicsSprite.h"
#include "runtime/view/Animator.h"
#include "runtime/view/SpriteRenderer.h"

class Pae : public Velmora::Runtime::Cloneable<Pae, Velmora::Runtime::Behaviour> {
public:
    using SpriteRenderer = Velmora::Runtime::SpriteRenderer;
    using SpriteHandle = Velmora::Runtime::SpriteHandle;

    // Board units: shift per layer, column pitch, row pitch.
    static constexpr float D = 0.15f;
    static constexpr float W = 0.8f;
    static constexpr float H = 1.2f;

    enum class EAnimation { None = 0, Select = 1, Wrong = 2, Reset = 3 };

    // Where the tile of a cell sits on the board's pivot, in board units: W per column and
    // H per row (rows grow downwards), D left and up per layer, half a cell left (position
    // type 2), up (3) or both (4); its depth puts higher layers, lower rows and columns
    // further right in front, and a tile shifted up half a unit behind its row.
    [[nodiscard]] static Velmora::Runtime::Vector3 Placement(int x, int y, int z, int positionType);

    // Set by the scene that authors the tile template.
    Velmora::Runtime::Animator* _ani = nullptr;
    SpriteRenderer* _fx_choose = nullptr;
    SpriteRenderer* _fx_hint = nullptr;
    SpriteRenderer* _fx_bad = nullptr;
    SpriteRenderer* _fx_warning = nullptr;
    // The shade of a covered tile; its sprite comes with the template.
    SpriteRenderer* _fx_disable = nullptr;
    SpriteRenderer* _cover = nullptr;
    SpriteRenderer* _type = nullptr;
    SpriteRenderer* _sp_squid_gauge = nullptr;
    SpriteRenderer* _sp_squid_gauge_bg = nullptr;
    SpriteRenderer* _base = nullptr;

    [[nodiscard]] std::int32_t x() const { return _x; }
    [[nodiscard]] std::int32_t y() const { return _y; }
    [[nodiscard]] std::int32_t z() const { return _z; }

    // Remembers the tile's cell. The position type is applied by whoever places the tile.
    void Init(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t pos);
    [[nodiscard]] Velmora::Runtime::Vector3 position() const;

    // Each layer shows its sprite, and is hidden when given none. The shade is left alone.
    void SetSprite(const SpriteHandle& choose, const SpriteHandle& hint, const SpriteHandle& bad,
                   const SpriteHandle& warning, const SpriteHandle& ice, const SpriteHandle& type,
                   const SpriteHandle& squid_gauge, const SpriteHandle& gauge_bg,
                   const SpriteHandle& baseBG);
    // Only the face.
    void SetSprite(const SpriteHandle& baseBG);
    void SetIceSprite(const SpriteHandle& sprite) { Assign(_cover, sprite); }
    void SetBaseSprite(const SpriteHandle& sprite) { Assign(_base, sprite); }

    // Shown or hidden layers; the sprites stay.
    [[nodiscard]] bool Icon() const { return Shown(_type); }
    void SetIcon(bool on) { Show(_type, on); }
    [[nodiscard]] bool Disable() const { return Shown(_fx_disable); }
    void SetDisable(bool on) { Show(_fx_disable, on); }
    [[nodiscard]] bool Hint() const { return Shown(_fx_hint); }
    void SetHint(bool on) { Show(_fx_hint, on); }
    [[nodiscard]] bool Choose() const { return Shown(_fx_choose); }
    void SetChoose(bool on) { Show(_fx_choose, on); }
    [[nodiscard]] bool Bad() const { return Shown(_fx_bad); }
    void SetBad(bool on) { Show(_fx_bad, on); }
    [[nodiscard]] bool Warning() const { return Shown(_fx_warning); }
    void SetWarning(bool on) { Show(_fx_warning, on); }

    // Switches the animator on and fires the clip of that name; None switches it off.
    void PlayAni(EAnimation ani);
    void DisableAnimator();

protected:
    void OnCloned(const Velmora::Runtime::CloneMap& map) override;

private:
    static void Assign(SpriteRenderer* renderer, const SpriteHandle& sprite);
    static bool Shown(const SpriteRenderer* renderer) {
        return renderer != nullptr && renderer->Enabled();
    }
    static void Show(SpriteRenderer* renderer, bool on) {
        if (renderer) renderer->SetEnabled(on);
    }

    std::int32_t _x = 0;
    std::int32_t _y = 0;
    std::int32_t _z = 0;
    Velmora::Runtime::Transform* _t = nullptr;
};
