// The frame animation; see SpriteAnimator.h.
#include "board/SpriteAnimator.h"

#include <string>

#include "runtime/core/Log.h"
#include "util/NumberText.h"

namespace Velmora::Util {

SpriteAnimator::SpriteAnimator() = default;

void SpriteAnimator::OnEnable() {
    if (m_Image) m_rt = &m_Image->GetRectTransform();
    if (playOnAwake) Play(m_Loop, nullptr);
}

void SpriteAnimator::OnCloned(const Runtime::CloneMap& map) {
    SpriteImport::OnCloned(map);
    map.Remap(m_Image);
    map.Remap(m_Renderer);
    map.Remap(m_rt);
}

void SpriteAnimator::Play(bool inLoop, std::function<void()> callback) {
    _callback = std::move(callback);
    if (m_Interval == 0.0f) {
        Runtime::Log::Error("m_Interval " + NumberText::Format(m_Interval));
        return;
    }
    if (m_Sprites.empty()) {
        Runtime::Log::Error("m_Sprites.Length " +
                            NumberText::Format(static_cast<std::int64_t>(m_Sprites.size())));
        return;
    }
    StartCoroutine("Co_Sprite", Co_Sprite(inLoop));
}

void SpriteAnimator::Stop() {
    StopCoroutine("Co_Sprite");
}

void SpriteAnimator::Finish() {
    if (!_callback) return;
    // The callback may start another play, which sets a new one.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    callback();
}

Runtime::Routine SpriteAnimator::Co_Sprite(bool inLoop) {
    if (!Enabled()) {
        Finish();
        co_return;
    }
    do {
        for (std::size_t i = 0; i < m_Sprites.size(); ++i) {
            const Runtime::SpriteHandle& frame = m_Sprites[i];
            if (m_Image) {
                m_Image->SetSprite(frame);
                m_Image->SetEnabled(frame != nullptr);
                if (m_SetNativeSize) SetPivot(m_rt, m_Image);
            }
            if (m_Renderer) {
                m_Renderer->SetSprite(frame);
                m_Renderer->SetEnabled(frame != nullptr);
            }
            co_await Runtime::WaitForSeconds(m_Interval);
        }
    } while (inLoop && Enabled());
    Finish();
}

void SpriteAnimator::SetPivot(Runtime::RectTransform* rt, Runtime::Image* image) {
    if (!GetGameObject() || !rt || !image || !image->GetSprite()) return;
    const Runtime::Sprite& sprite = *image->GetSprite();
    image->SetNativeSize();
    const Runtime::Vector2 size = rt->Size();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // The sprite's pivot in its pixels, over the rectangle in the image's pixels: the same
    // fraction whatever the frame's size, so frames of different sizes stay anchored. Our
    // sprites measure their pivot from the top, the layout from the bottom.
    const float ppu = image->PixelsPerUnit();
    const float pivotX = sprite.pivotX * sprite.nativeWidth * ppu;
    const float pivotY = (1.0f - sprite.pivotY) * sprite.nativeHeight * ppu;
    rt->SetPivot({pivotX / (size.x * ppu), pivotY / (size.y * ppu)});
}

}  // namespace Velmora::Util
