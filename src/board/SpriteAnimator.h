// A frame animation: the sprites of a catalogue played in order at a fixed interval into a
// widget image, a world sprite renderer, or both; once or in a loop, with an optional call
// when a single play ends. The tray slots play their match sparkle with it.
#pragma once

#include <functional>

#include "board/SpriteImport.h"
#include "runtime/core/Routine.h"
#include "runtime/view/SpriteRenderer.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"

namespace Velmora::Util {

class SpriteAnimator : public Runtime::Cloneable<SpriteAnimator, SpriteImport> {
public:
    SpriteAnimator();

    // Size the image to each frame and anchor it at the frame's own pivot.
    bool m_SetNativeSize = false;
    // Loop when started on becoming enabled.
    bool m_Loop = false;
    // Start whenever the component becomes enabled.
    bool playOnAwake = false;
    Runtime::Image* m_Image = nullptr;
    Runtime::SpriteRenderer* m_Renderer = nullptr;
    // Seconds per frame.
    float m_Interval = 0.0f;
    Runtime::RectTransform* m_rt = nullptr;

    // Starts (or restarts) the frames. `callback` runs when a single play has shown its
    // last frame; a later Play replaces it unrun.
    void Play(bool inLoop, std::function<void()> callback = nullptr);
    // Ends the frames now, without the callback; the frame shown stays.
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return IsRunning("Co_Sprite"); }

protected:
    void OnEnable() override;
    void OnCloned(const Runtime::CloneMap& map) override;

private:
    Runtime::Routine Co_Sprite(bool inLoop);
    void SetPivot(Runtime::RectTransform* rt, Runtime::Image* image);
    void Finish();

    std::function<void()> _callback;
};

}  // namespace Velmora::Util
