// A small procedural animation of an object's look: keyframes of scale, offset, turn, alpha
// and tint over time, each segment eased. The scene builder writes the clips of its objects
// (a tile's "Select" lift, its "Wrong" shake, a star's pop) and hands them to an Animator:
//
//     AnimationClip wrong("Wrong");
//     wrong.Key(AnimatedProperty::OffsetX, 0.00f, 0.0f)
//          .Key(AnimatedProperty::OffsetX, 0.05f, -0.08f, Ease::OutQuad)
//          .Key(AnimatedProperty::OffsetX, 0.15f, 0.08f, Ease::InOutQuad)
//          .Key(AnimatedProperty::OffsetX, 0.20f, 0.0f, Ease::InQuad);
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/render/GraphicsTypes.h"
#include "runtime/view/VisualPose.h"

namespace Velmora::Runtime {

enum class AnimatedProperty {
    Scale,  // both axes
    ScaleX,
    ScaleY,
    OffsetX,  // object units: board units for world objects, canvas units for widgets
    OffsetY,
    Rotation,  // degrees, counter-clockwise
    Alpha,
    TintR,
    TintG,
    TintB,
    Count
};

// How a segment runs from the previous key to this one.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InOutSine,
    Step
};

// Eases `t` (0..1): 0 gives 0 and 1 gives 1.
[[nodiscard]] float ApplyEase(Ease ease, float t);

struct Keyframe {
    float time = 0.0f;  // seconds from the start of the clip
    float value = 0.0f;
    Ease ease = Ease::Linear;  // of the segment that ends here
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name, bool loop = false);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // The state an animator goes to when this clip has played out (not for loops); empty:
    // it stays on the clip's last pose.
    [[nodiscard]] const std::string& Next() const { return _next; }
    void SetNext(std::string state) { _next = std::move(state); }

    // Adds a key (kept in time order; a key at the time of an existing one replaces it).
    AnimationClip& Key(AnimatedProperty property, float time, float value,
                       Ease ease = Ease::Linear);
    // Keys of the three tint channels and of alpha at once.
    AnimationClip& TintKey(float time, Color color, Ease ease = Ease::Linear);

    // Seconds until the last key.
    [[nodiscard]] float Length() const { return _length; }
    [[nodiscard]] bool Animates(AnimatedProperty property) const;
    // The look at `time` (clamped to the clip): properties without keys stay at rest.
    [[nodiscard]] VisualPose Sample(float time) const;
    [[nodiscard]] float SampleProperty(AnimatedProperty property, float time) const;

private:
    static constexpr std::size_t TRACKS = static_cast<std::size_t>(AnimatedProperty::Count);

    std::string _name;
    bool _loop;
    std::string _next;
    std::array<std::vector<Keyframe>, TRACKS> _tracks;
    float _length = 0.0f;
};

}  // namespace Velmora::Runtime
