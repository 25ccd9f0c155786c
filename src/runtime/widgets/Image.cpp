// Picture widgets; see Image.h.
#include "runtime/widgets/Image.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/render/DrawList.h"
#include "runtime/resources/Resources.h"
#include "runtime/widgets/RectTransform.h"

namespace Velmora::Runtime {

namespace {
// Builds picture widgets and turns their state into draw commands. Setters only store values; Emit
// reads them when the widget is drawn and sends either a plain rectangle or a sprite to the draw
// list. The rectangle path trims its own geometry for the fill, while the sprite path hands the
// fill settings on with the draw.
constexpr float REFERENCE_PIXELS_PER_UNIT = 100.0f;
}

Image* Image::Create(std::string name, GameObject* parent, std::string_view spriteName) {
    RectTransform* rect = RectTransform::Create(std::move(name), parent);
    if (!rect) return nullptr;
    Image* image = rect->GetGameObject()->AddComponent<Image>();
    // An unknown sprite name still gives a widget: it skips the native size and draws as a plain
    // rectangle.
    if (!spriteName.empty() && image->SetSprite(spriteName)) image->SetNativeSize();
    return image;
}

bool Image::SetSprite(std::string_view name) {
    // The old sprite is replaced even when the look-up fails.
    _sprite = Resources::LoadSprite(name);
    return _sprite != nullptr;
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (!_sprite || !GetGameObject()) return;
    GetRectTransform().SetSize({_sprite->nativeWidth, _sprite->nativeHeight});
}

float Image::PixelsPerUnit() const {
    return _sprite ? _sprite->pixelsPerUnit / REFERENCE_PIXELS_PER_UNIT : 1.0f;
}

void Image::Emit(DrawList& list, const GraphicContext& context) {
    const Color color = DrawColor(context);
    if (color.a <= 0.0f) return;
    if (!_sprite) {
        // A plain rectangle: filled along its width or height; a ring needs a picture.
        Rect rect = context.PosedRect();
        if (_fillMethod == FillMethod::Horizontal) {
            const float w = rect.w * _fillAmount;
            // The right edge stays put: x 100, width 200 and fill 0.25 give width 50 at x 250.
            if (_fillOrigin == FillOrigin::Right) rect.x += rect.w - w;
            rect.w = w;
        } else if (_fillMethod == FillMethod::Vertical) {
            const float h = rect.h * _fillAmount;
            // With y running down, any origin but Top keeps the lower edge: y 10, height 100 and
            // fill 0.4 give height 40 at y 70.
            if (_fillOrigin != FillOrigin::Top) rect.y += rect.h - h;
            rect.h = h;
        }
        if (rect.w > 0.0f && rect.h > 0.0f) list.AddRect(rect, color);
        return;
    }
    SpriteDraw draw = context.PosedDraw();
    if (_preserveAspect && _sprite->nativeWidth > 0.0f && _sprite->nativeHeight > 0.0f) {
        const Rect box = draw.dest;
        // The smaller ratio fits both sides: a 50 x 50 sprite in a 200 x 100 box scales by 2, not
        // 4, to 100 x 100.
        const float scale = std::min(box.w / _sprite->nativeWidth, box.h / _sprite->nativeHeight);
        const float w = _sprite->nativeWidth * scale;
        const float h = _sprite->nativeHeight * scale;
        // Keep the pivot where it was.
        const float px = box.x + box.w * draw.pivotX;
        const float py = box.y + box.h * draw.pivotY;
        draw.dest = Rect{px - w * draw.pivotX, py - h * draw.pivotY, w, h};
    }
    draw.color = color;
    draw.fill = _fillMethod;
    draw.fillAmount = _fillAmount;
    draw.fillOrigin = _fillOrigin;
    draw.fillClockwise = _fillClockwise;
    list.AddSprite(*_sprite, draw);
}

}  // namespace Velmora::Runtime
