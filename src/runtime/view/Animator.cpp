// Trigger-driven clips; see Animator.h.
#include "runtime/view/Animator.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Log.h"
#include "runtime/core/Time.h"

namespace Velmora::Runtime {

namespace {
// Plenty for one frame: a state that goes on to a state that goes on ... stops here.
constexpr int MAX_CHAINED_STATES = 16;
}  // namespace

// Plays one clip at a time and hands out its pose. Triggers and Play look a state up by name and
// go through Enter, Update moves the time on and follows the chain of next states, and Pose and
// CurrentPose sample the clip at that time. The listed flag is true just while no clip is set, so
// code that changes `_clip` between null and a clip must set it too. A copy shares the clips and
// takes the settings, but not the playback, a pending trigger or the onFinished listeners.
Animator::Animator(const Animator& other)
    : Cloneable<Animator, Behaviour>(other),
      PoseSource(other),
      _clips(other._clips),
      _triggers(other._triggers),
      _defaultState(other._defaultState),
      _speed(other._speed) {
    PoseSource::SetListedFlag(true);  // no state yet
}

void Animator::AddClip(AnimationClip clip) {
    AddClip(std::make_shared<const AnimationClip>(std::move(clip)));
}

void Animator::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    for (auto& existing : _clips) {
        if (existing->Name() == clip->Name()) {
            // If the replaced clip is playing, `_clip` still holds the old one, which plays on
            // until its state is entered again.
            existing = std::move(clip);
            return;
        }
    }
    _clips.push_back(std::move(clip));
}

std::shared_ptr<const AnimationClip> Animator::Find(std::string_view state) const {
    for (const auto& clip : _clips) {
        if (clip->Name() == state) return clip;
    }
    return nullptr;
}

bool Animator::HasState(std::string_view state) const {
    return Find(state) != nullptr;
}

void Animator::MapTrigger(std::string trigger, std::string state) {
    _triggers[std::move(trigger)] = std::move(state);
}

bool Animator::SetTrigger(std::string_view trigger) {
    const auto mapped = _triggers.find(std::string(trigger));
    const std::string state = mapped != _triggers.end() ? mapped->second : std::string(trigger);
    if (!HasState(state)) {
        if (std::find(_warned.begin(), _warned.end(), trigger) == _warned.end()) {
            _warned.emplace_back(trigger);
            const std::string owner = GetGameObject() ? GetGameObject()->Name() : std::string("?");
            Log::Warning("Animator on \"" + owner + "\": no state for trigger \"" +
                         std::string(trigger) + "\"");
        }
        return false;
    }
    if (!IsActiveAndEnabled()) {
        // Only the latest trigger is kept while the animator is off, already resolved to its
        // state, so a later MapTrigger does not change it.
        _pendingTrigger = state;
        return true;
    }
    _pendingTrigger.reset();
    Enter(Find(state), 0.0f);
    return true;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    auto clip = Find(state);
    if (!clip) return false;
    // The fraction becomes seconds: 0.5 of a 0.4 s clip starts at 0.2 s.
    Enter(clip, std::clamp(normalizedTime, 0.0f, 1.0f) * clip->Length());
    return true;
}

void Animator::Stop() {
    _clip.reset();
    PoseSource::SetListedFlag(true);
    _time = 0.0f;
    _finished = false;
}

void Animator::Enter(const std::shared_ptr<const AnimationClip>& clip, float time) {
    _clip = clip;
    PoseSource::SetListedFlag(_clip == nullptr);
    _time = time;
    _finished = false;
    _startFrame = Time::FrameCount();
    Rest(false);
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return _clip ? _clip->Name() : none;
}

void Animator::OnEnable() {
    // Playback is cleared first, then a pending trigger takes precedence over the default state.
    Stop();
    if (_pendingTrigger) {
        const std::string state = *_pendingTrigger;
        _pendingTrigger.reset();
        Enter(Find(state), 0.0f);
    } else if (!_defaultState.empty()) {
        Play(_defaultState);
    }
}

void Animator::OnDisable() {
    Stop();
}

bool Animator::NeedsFrames() const {
    return _clip && !_finished && !(_clip->Loop() && _clip->Length() <= 0.0f);
}

void Animator::Update() {
    if (!_clip || _finished) {
        // Nothing plays until the next state is entered.
        Rest(true);
        return;
    }
    // The frame a state starts in shows its first pose.
    if (_startFrame == Time::FrameCount()) return;
    _time += Time::DeltaTime() * _speed;
    for (int chained = 0; chained < MAX_CHAINED_STATES && _clip; ++chained) {
        const float length = _clip->Length();
        if (_clip->Loop()) {
            if (length <= 0.0f) {
                _time = 0.0f;
            } else if (_time >= length || _time < 0.0f) {
                // Wraps in both directions, as a negative speed runs time backwards. With a length
                // of 0.5, a time of 1.2 becomes 0.2, and -0.1 becomes 0.4.
                _time = std::fmod(_time, length);
                if (_time < 0.0f) _time += length;
            }
            return;
        }
        if (_time < length) return;
        // Copied because `_clip` may move to the next state before the name is given to the
        // listeners.
        const std::string ended = _clip->Name();
        const std::string next = _clip->Next();
        auto nextClip = next.empty() ? nullptr : Find(next);
        if (nextClip) {
            // The time left over carries into the next state, so a chain keeps its timing on slow
            // frames: a 0.3 s clip at 0.35 s starts the next at 0.05 s.
            const float over = _time - length;
            _clip = nextClip;
            _time = over;
        } else {
            _time = length;
            _finished = true;
        }
        // Raised after the state has moved on, so a listener sees the new state. It may call Play
        // or Stop itself, which is why `_finished` and `_clip` are read again afterwards.
        onFinished.Invoke(ended);
        if (_finished) return;
    }
}

VisualPose Animator::Pose() const {
    if (!_clip || !IsActiveAndEnabled()) return {};
    return _clip->Sample(_time);
}

bool Animator::CurrentPose(VisualPose& pose) const {
    if (!_clip || !IsActiveAndEnabled()) return false;
    pose = _clip->Sample(_time);
    // An identity pose reports false as well, although `pose` has been written by then.
    return !pose.IsIdentity();
}

}  // namespace Velmora::Runtime
