// Clips of the showcase; see ShowcaseClips.h.
#include "scenes/ShowcaseClips.h"

namespace Mosslight::Scenes {

using Velmora::Runtime::AnimatedProperty;
using Velmora::Runtime::AnimationClip;
using Velmora::Runtime::Ease;

// Builds a star's pop of 0.35 seconds: it grows from 0.2 to full size, overshooting on the way
// through OutBack, while it turns from -40 to 0. Opacity is already full at 0.15, so the overshoot
// is seen.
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
