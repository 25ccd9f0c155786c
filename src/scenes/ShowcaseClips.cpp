// Clips of the showcase; see ShowcaseClips.h.
#include "scenes/ShowcaseClips.h"

namespace Mosslight::Scenes {

using Velmora::Runtime::AnimatedProperty;
using Velmora::Runtime::AnimationClip;
using Velmora::Runtime::Color;
using Velmora::Runtime::Ease;

AnimationClip TileSelectClip() {
    AnimationClip clip("Select");
    clip.Key(AnimatedProperty::Scale, 0.0f, 1.0f)
        .Key(AnimatedProperty::Scale, 0.08f, 1.12f, Ease::OutQuad)
        .Key(AnimatedProperty::Scale, 0.16f, 1.06f, Ease::InOutQuad)
        .Key(AnimatedProperty::OffsetY, 0.0f, 0.0f)
        .Key(AnimatedProperty::OffsetY, 0.12f, 0.18f, Ease::OutCubic);
    return clip;
}

AnimationClip TileWrongClip() {
    AnimationClip clip("Wrong");
    clip.Key(AnimatedProperty::OffsetX, 0.0f, 0.0f)
        .Key(AnimatedProperty::OffsetX, 0.05f, -0.12f, Ease::OutQuad)
        .Key(AnimatedProperty::OffsetX, 0.15f, 0.12f, Ease::InOutQuad)
        .Key(AnimatedProperty::OffsetX, 0.25f, -0.08f, Ease::InOutQuad)
        .Key(AnimatedProperty::OffsetX, 0.32f, 0.0f, Ease::InQuad)
        .TintKey(0.0f, Color::White())
        .TintKey(0.08f, Color{1.0f, 0.55f, 0.55f, 1.0f})
        .TintKey(0.32f, Color::White());
    clip.SetNext("Reset");
    return clip;
}

AnimationClip TileResetClip() {
    AnimationClip clip("Reset");
    clip.Key(AnimatedProperty::Scale, 0.0f, 1.0f);
    return clip;
}

AnimationClip StarPopClip(const char* name) {
    AnimationClip clip(name);
    clip.Key(AnimatedProperty::Scale, 0.0f, 0.2f)
        .Key(AnimatedProperty::Scale, 0.35f, 1.0f, Ease::OutBack)
        .Key(AnimatedProperty::Rotation, 0.0f, -40.0f)
        .Key(AnimatedProperty::Rotation, 0.35f, 0.0f, Ease::OutCubic)
        .Key(AnimatedProperty::Alpha, 0.0f, 0.0f)
        .Key(AnimatedProperty::Alpha, 0.15f, 1.0f);
    return clip;
}

}  // namespace Mosslight::Scenes
