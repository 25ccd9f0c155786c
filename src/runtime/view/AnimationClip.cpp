// Keyframe clips; see AnimationClip.h.
#include "runtime/view/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velmora::Runtime {

namespace {

// Turns a few keyframes into a complete pose for a given time. Key files each keyframe in the
// track of its property, sorted by time with no two keys at the same time, and SampleProperty
// depends on that order to search for the segment to blend. A property without keys falls back to
// RestValue, which is 1 for factors and 0 for offsets and turn, so a clip changes only what it has
// keys for.
float RestValue(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Scale:
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY:
        case AnimatedProperty::Alpha:
        case AnimatedProperty::TintR:
        case AnimatedProperty::TintG:
        case AnimatedProperty::TintB:
            return 1.0f;
        default:
            return 0.0f;
    }
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // Two parabolas that meet halfway: at t = 0.5 the second gives 1 - 2 * 0.25 = 0.5,
            // which is where the first one arrives.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 1.0f - t;
            return 1.0f - 4.0f * u * u * u;
        }
        case Ease::OutBack: {
            // Overshoots a little before it settles: a pop.
            constexpr float s = 1.70158f;
            const float u = t - 1.0f;
            // u runs from -1 to 0, so the result starts at 0 and ends at 1 but passes 1 on the
            // way: t = 0.5 gives about 1.088. Values eased this way briefly go beyond their key.
            return 1.0f + u * u * ((s + 1.0f) * u + s);
        }
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
        case Ease::Step:
            return t < 1.0f ? 0.0f : 1.0f;
    }
    return t;
}

AnimationClip::AnimationClip(std::string name, bool loop) : _name(std::move(name)), _loop(loop) {}

AnimationClip& AnimationClip::Key(AnimatedProperty property, float time, float value, Ease ease) {
    const auto index = static_cast<std::size_t>(property);
    // A NaN time would break the ordering the searches rely on, so a bad key is dropped and the
    // chain of calls goes on.
    if (index >= TRACKS || !std::isfinite(time) || !std::isfinite(value)) return *this;
    time = std::max(time, 0.0f);
    std::vector<Keyframe>& track = _tracks[index];
    // Finds the first key not earlier than `time`, which is either the key to replace or the place
    // to insert before.
    auto at = std::lower_bound(track.begin(), track.end(), time,
                               [](const Keyframe& key, float t) { return key.time < t; });
    if (at != track.end() && at->time == time) {
        *at = Keyframe{time, value, ease};
    } else {
        track.insert(at, Keyframe{time, value, ease});
    }
    // One length serves all tracks, so a track that ends earlier holds its last value until the
    // clip is over.
    _length = std::max(_length, time);
    return *this;
}

AnimationClip& AnimationClip::TintKey(float time, Color color, Ease ease) {
    Key(AnimatedProperty::TintR, time, color.r, ease);
    Key(AnimatedProperty::TintG, time, color.g, ease);
    Key(AnimatedProperty::TintB, time, color.b, ease);
    return Key(AnimatedProperty::Alpha, time, color.a, ease);
}

bool AnimationClip::Animates(AnimatedProperty property) const {
    const auto index = static_cast<std::size_t>(property);
    return index < TRACKS && !_tracks[index].empty();
}

float AnimationClip::SampleProperty(AnimatedProperty property, float time) const {
    const auto index = static_cast<std::size_t>(property);
    if (index >= TRACKS || _tracks[index].empty()) return RestValue(property);
    const std::vector<Keyframe>& track = _tracks[index];
    // Outside its keys a track holds its nearest end value, so the search below is for times
    // between two keys.
    if (time <= track.front().time) return track.front().value;
    if (time >= track.back().time) return track.back().value;
    auto next = std::upper_bound(track.begin(), track.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    // The later key's ease shapes the segment. From -0.08 at 0.05 s to 0.08 at 0.15 s with
    // InOutQuad, time 0.075 gives t = 0.25, eased to 0.125, so the value is -0.06.
    return a.value + (b.value - a.value) * ApplyEase(b.ease, t);
}

VisualPose AnimationClip::Sample(float time) const {
    VisualPose pose;
    // The uniform scale multiplies the scale of each axis: Scale 1.2 with ScaleX 0.5 gives 0.6
    // across.
    const float uniform = SampleProperty(AnimatedProperty::Scale, time);
    pose.scale = {uniform * SampleProperty(AnimatedProperty::ScaleX, time),
                  uniform * SampleProperty(AnimatedProperty::ScaleY, time)};
    pose.offset = {SampleProperty(AnimatedProperty::OffsetX, time),
                   SampleProperty(AnimatedProperty::OffsetY, time)};
    pose.rotation = SampleProperty(AnimatedProperty::Rotation, time);
    pose.tint = {SampleProperty(AnimatedProperty::TintR, time),
                 SampleProperty(AnimatedProperty::TintG, time),
                 SampleProperty(AnimatedProperty::TintB, time),
                 SampleProperty(AnimatedProperty::Alpha, time)};
    return pose;
}

}  // namespace Velmora::Runtime
