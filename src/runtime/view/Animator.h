// Plays an object's small clips when the game names them: a tile's "Select", "Wrong" and
// "Reset", a result star's "Star1" ... A trigger plays the state of the same name unless it
// was mapped to another; a state is one clip. A clip that plays out goes to its next state,
// or holds its last pose; the on-finished event tells which state ended. The animator
// changes only the look of its object and what is under it (see VisualPose.h), never its
// transform. Disabling the animator puts its object back at rest; enabling it plays the
// default state (when one is set) and any trigger fired while it was off.
//
// Time runs with the game's clock times the speed. A state started during a frame shows its
// first pose in that frame and moves on from the next.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Signal.h"
#include "runtime/view/AnimationClip.h"
#include "runtime/view/VisualPose.h"

namespace Velmora::Runtime {

class Animator final : public Cloneable<Animator, Behaviour>, public PoseSource {
public:
    Animator() { PoseSource::SetListedFlag(true); }  // no state yet
    Animator(const Animator& other);

    // Adds (or replaces) the state named after the clip. Clips are shared between clones.
    void AddClip(AnimationClip clip);
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    [[nodiscard]] bool HasState(std::string_view state) const;
    // Trigger `trigger` plays `state` (by default a trigger plays the state of its name).
    void MapTrigger(std::string trigger, std::string state);
    // The state played whenever the animator is enabled; empty for none (at rest).
    void SetDefaultState(std::string state) { _defaultState = std::move(state); }

    // Plays the state of the trigger. False (and a warning, once per name) for a trigger
    // with no state. Fired while the animator is off, it plays when it is enabled again.
    bool SetTrigger(std::string_view trigger);
    void ResetTrigger() { _pendingTrigger.reset(); }
    // Plays `state` from `normalizedTime` (0 the start, 1 the end). False for no such state.
    bool Play(std::string_view state, float normalizedTime = 0.0f);
    // Back to rest: no state plays.
    void Stop();

    [[nodiscard]] float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // The state playing or held, empty when at rest.
    [[nodiscard]] const std::string& CurrentState() const;
    // Seconds into the current state.
    [[nodiscard]] float StateTime() const { return _time; }
    // A state runs (not yet played out, or looping).
    [[nodiscard]] bool IsPlaying() const { return _clip && !_finished; }

    // Raised with the state's name when a clip that does not loop has played out.
    Signal<const std::string&> onFinished;

    // The look of the moment (rest when off or at rest).
    [[nodiscard]] VisualPose Pose() const;

    [[nodiscard]] const GameObject* PoseObject() const override { return GetGameObject(); }
    [[nodiscard]] bool CurrentPose(VisualPose& pose) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // A clip under way moves the picture; a still looping state (no length) does not.
    [[nodiscard]] bool NeedsFrames() const override;

private:
    void Enter(const std::shared_ptr<const AnimationClip>& clip, float time);
    [[nodiscard]] std::shared_ptr<const AnimationClip> Find(std::string_view state) const;

    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    std::unordered_map<std::string, std::string> _triggers;
    std::string _defaultState;
    float _speed = 1.0f;

    std::shared_ptr<const AnimationClip> _clip;
    float _time = 0.0f;
    bool _finished = false;
    std::int64_t _startFrame = -1;
    std::optional<std::string> _pendingTrigger;
    std::vector<std::string> _warned;
};

}  // namespace Velmora::Runtime
