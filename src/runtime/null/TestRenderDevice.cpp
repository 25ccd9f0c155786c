// Recording render device of the test backend; see TestRenderDevice.h.
#include "runtime/null/TestRenderDevice.h"

#include <algorithm>

#include "runtime/render/GraphicsRichText.h"
#include "util/Utf.h"

namespace Velmora::Runtime {

// Turns each drawing request into a Call appended to one list, which the query methods then filter
// by kind. Fields a kind does not use keep their defaults, so kind has to be checked before the
// rest is read. Measuring text records nothing.
void TestRenderDevice::Clear(Color color) {
    Call call;
    call.kind = Kind::Clear;
    call.color = color;
    _calls.push_back(std::move(call));
}

void TestRenderDevice::DrawSprite(const Sprite& sprite, const SpriteDraw& draw) {
    Call call;
    call.kind = Kind::Sprite;
    call.sprite = sprite.name;
    call.draw = draw;
    // Repeats the destination and colour from draw, so a test can read rect and color alike for
    // sprites and rectangles.
    call.rect = draw.dest;
    call.color = draw.color;
    _calls.push_back(std::move(call));
}

void TestRenderDevice::FillRect(const Rect& rect, Color color) {
    Call call;
    call.kind = Kind::Rect;
    call.rect = rect;
    call.color = color;
    _calls.push_back(std::move(call));
}

void TestRenderDevice::DrawText(std::string_view text, const Rect& rect, const TextStyle& style) {
    Call call;
    call.kind = Kind::Text;
    call.rect = rect;
    call.color = style.color;
    call.text = std::string(text);
    call.style = style;
    _calls.push_back(std::move(call));
}

TextExtent TestRenderDevice::MeasureText(std::string_view text, const TextStyle& style,
                                         float maxWidth) {
    // Markup is stripped first so that tags add no width.
    const std::string plain = style.rich ? RichText::Strip(text) : std::string(text);
    const float advance = style.size * 0.5f;
    float widest = 0.0f;
    int lines = 0;
    std::size_t start = 0;
    // The <= makes empty text count as one line and a trailing newline add another: "a\n" measures
    // two lines.
    while (start <= plain.size()) {
        std::size_t end = plain.find('\n', start);
        if (end == std::string::npos) end = plain.size();
        // Code points, not bytes, so Korean texts measure like Latin ones.
        float width = advance * static_cast<float>(Util::Utf::CodePointCount(
                                    std::string_view(plain).substr(start, end - start)));
        int wrapped = 1;
        if (style.wrap && maxWidth > 0.0f && width > maxWidth) {
            // Rounds up by adding just under one maxWidth before the cast. At size 20 each
            // character is 10 wide, so 25 characters take 250; with maxWidth 100 that is 349.999 /
            // 100, cut to 3 lines. An exact 200 stays at 2. Words are not considered.
            wrapped = static_cast<int>((width + maxWidth - 1e-3f) / maxWidth);
            width = maxWidth;
        }
        lines += wrapped;
        widest = std::max(widest, width);
        start = end + 1;
    }
    return {widest, static_cast<float>(lines) * style.size * style.lineSpacing};
}

void TestRenderDevice::PushClip(const Rect& rect) {
    Call call;
    call.kind = Kind::PushClip;
    call.rect = rect;
    _calls.push_back(std::move(call));
}

void TestRenderDevice::PopClip() {
    Call call;
    call.kind = Kind::PopClip;
    _calls.push_back(std::move(call));
}

std::vector<std::string> TestRenderDevice::SpriteNames() const {
    std::vector<std::string> names;
    for (const Call& call : _calls) {
        if (call.kind == Kind::Sprite) names.push_back(call.sprite);
    }
    return names;
}

std::vector<std::string> TestRenderDevice::Texts() const {
    std::vector<std::string> texts;
    for (const Call& call : _calls) {
        if (call.kind == Kind::Text) texts.push_back(call.text);
    }
    return texts;
}

// Searches from the back, so the topmost draw wins. The pointer refers into _calls and is valid
// only until the next recorded call or Reset.
const TestRenderDevice::Call* TestRenderDevice::LastSprite(std::string_view name) const {
    for (auto it = _calls.rbegin(); it != _calls.rend(); ++it) {
        if (it->kind == Kind::Sprite && it->sprite == name) return &*it;
    }
    return nullptr;
}

}  // namespace Velmora::Runtime
