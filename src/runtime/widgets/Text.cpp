// Labels; see Text.h.
#include "runtime/widgets/Text.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/render/DrawList.h"
#include "runtime/widgets/RectTransform.h"

namespace Velmora::Runtime {

namespace {
// Holds a label's text and style, measures it on request and adds it to a draw list. Setters that
// can change the layout drop the cached measurement, and PreferredSize takes a new one when next
// asked; outline and shadow leave it alone. Emit works on a copy of the style, so tint, fade and
// pose scale last for one draw only.
constexpr float MIN_FONT_SIZE = 1.0f;
constexpr float MAX_FONT_SIZE = 512.0f;
}  // namespace

// The cached measurement is not copied, so a clone measures itself on its first PreferredSize.
Text::Text(const Text& other)
    : Cloneable<Text, Graphic>(other), _text(other._text), _style(other._style) {}

Text* Text::Create(std::string name, GameObject* parent, std::string content, float fontSize) {
    RectTransform* rect = RectTransform::Create(std::move(name), parent);
    if (!rect) return nullptr;
    Text* text = rect->GetGameObject()->AddComponent<Text>();
    text->SetText(std::move(content));
    text->SetFontSize(fontSize);
    return text;
}

void Text::SetText(std::string text) {
    // Setting the same text every frame keeps the measurement.
    if (text == _text) return;
    _text = std::move(text);
    _measured.reset();
}

void Text::SetFontSize(float size) {
    _style.size = std::clamp(size, MIN_FONT_SIZE, MAX_FONT_SIZE);
    _measured.reset();
}

void Text::SetFont(std::string file) {
    if (file == _style.font) return;
    _style.font = std::move(file);
    _measured.reset();
}

void Text::SetBold(bool bold) {
    _style.weight = bold ? FontWeight::Bold : FontWeight::Regular;
    _measured.reset();
}

void Text::SetRich(bool rich) {
    _style.rich = rich;
    _measured.reset();
}

void Text::SetWrap(bool wrap) {
    _style.wrap = wrap;
    _measured.reset();
}

void Text::SetLineSpacing(float spacing) {
    _style.lineSpacing = std::max(spacing, 0.1f);
    _measured.reset();
}

void Text::SetOutline(float width, Color color) {
    _style.outline = std::max(width, 0.0f);
    _style.outlineColor = color;
}

void Text::SetShadow(float x, float y, Color color) {
    _style.shadowX = x;
    _style.shadowY = y;
    _style.shadowColor = color;
}

TextStyle Text::Style() const {
    TextStyle style = _style;
    style.color = GetColor() * StateTint();
    return style;
}

TextExtent Text::PreferredSize(IRenderDevice& device) {
    const float width = GetGameObject() ? GetRectTransform().Size().x : 0.0f;
    if (!_measured || width != _measuredWidth) {
        // An unwrapped label passes width 0, the same value a wrapped one passes while it has no
        // game object.
        _measured = device.MeasureText(_text, _style, _style.wrap ? width : 0.0f);
        _measuredWidth = width;
    }
    return *_measured;
}

void Text::Emit(DrawList& list, const GraphicContext& context) {
    if (_text.empty()) return;
    TextStyle style = _style;
    style.color = DrawColor(context);
    if (style.color.a <= 0.0f) return;
    // Outline and shadow fade with the letters: at text alpha 0.5, a shadow alpha of 0.5 becomes
    // 0.25.
    const float fade = style.color.a;
    style.outlineColor.a *= fade;
    style.shadowColor.a *= fade;
    const Rect rect = context.PosedRect();
    if (!context.pose.IsIdentity()) {
        // Grows and shrinks with the pose, as the rest of the widget does.
        const float scale = (context.pose.scaleX + context.pose.scaleY) * 0.5f;
        // Scales 1.2 and 1.0 average to 1.1, so size 28 becomes 30.8; the clamp repeats because
        // the scale can carry a valid size out of range.
        style.size = std::clamp(style.size * scale, MIN_FONT_SIZE, MAX_FONT_SIZE);
        style.outline *= scale;
        style.shadowX *= scale;
        style.shadowY *= scale;
    }
    list.AddText(_text, rect, style);
}

}  // namespace Velmora::Runtime
