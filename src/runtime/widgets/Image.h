// A picture widget: a catalogue sprite stretched over its rectangle (or kept in proportion),
// tinted by its colour, optionally only partly shown by its fill amount (the star gauge
// fills from the left, the timer ring sweeps round). With no sprite it is a plain rectangle
// of its colour (panels, shades behind popups).
#pragma once

#include <string>
#include <string_view>

#include "runtime/render/GraphicsSprite.h"
#include "runtime/widgets/Graphic.h"

namespace Velmora::Runtime {

class Image final : public Cloneable<Image, Graphic> {
public:
    // A new widget object under `parent` showing the named sprite at its native size (no
    // name: a plain rectangle).
    static Image* Create(std::string name, GameObject* parent, std::string_view spriteName = {});

    [[nodiscard]] const SpriteHandle& GetSprite() const { return _sprite; }
    void SetSprite(SpriteHandle sprite) { _sprite = std::move(sprite); }
    // By catalogue name; an unknown name leaves no sprite (and a log line). False then.
    bool SetSprite(std::string_view name);

    // None shows the whole picture; the others show the part given by the fill amount.
    [[nodiscard]] FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    [[nodiscard]] FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    [[nodiscard]] bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

    // Fit the picture inside the rectangle keeping its proportions, about the pivot.
    [[nodiscard]] bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // Sizes the rectangle to the sprite's native size (reference pixels = canvas units).
    void SetNativeSize();
    // The sprite's pixels per canvas unit (its pixels per unit over the reference 100).
    [[nodiscard]] float PixelsPerUnit() const;

    void Emit(DrawList& list, const GraphicContext& context) override;

private:
    SpriteHandle _sprite;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1.0f;
    FillOrigin _fillOrigin = FillOrigin::Left;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace Velmora::Runtime
