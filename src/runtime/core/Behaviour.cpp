// The lifecycle state machine of a behaviour and its routine and delayed-call services
// (the bookkeeping itself is the world's RoutineScheduler).
#include "runtime/core/Behaviour.h"

#include <string>

#include "runtime/core/Log.h"
#include "runtime/core/World.h"

namespace Velmora::Runtime {
namespace {

// Takes a behaviour through Awake, OnEnable and OnDisable from one place, RefreshLifecycle, which
// compares the state wanted now with the one last notified and calls the hook for the difference.
// Routines and delayed calls are handed to the world's scheduler with this behaviour as their
// owner, and the counts kept here let the stop and query calls return early. Starting a routine
// needs an object that is active in the hierarchy; a delayed call does not.
void WarnNotActive(std::string_view routine, const std::string& object) {
    std::string message =
        routine.empty() ? std::string("A routine") : "Routine \"" + std::string(routine) + "\"";
    message += " could not start: \"" + object + "\" is not active";
    Log::Warning(message);
}

}  // namespace

// Takes over the enabled flag and the registered names, but neither the lifecycle flags nor the
// counts of running work. The registered functions receive the behaviour as an argument, so the
// copied entries act on the clone.
Behaviour::Behaviour(const Behaviour& other)
    : Component(other),
      _enabled(other._enabled),
      _methods(other._methods),
      _routines(other._routines) {}

Behaviour::~Behaviour() {
    // Normally torn down by the world first; this covers a behaviour freed some other way.
    GameObject* object = GetGameObject();
    if (object && !_destroyed) {
        World& world = object->GetWorld();
        if (_routineCount > 0) world.Routines().StopAll(this);
        if (_invokeCount > 0) world.Routines().CancelAllInvokes(this);
        world.Unregister(*this);
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    RefreshLifecycle();
}

void Behaviour::RefreshLifecycle() {
    GameObject* object = GetGameObject();
    if (!object || _destroyed) return;
    World& world = object->GetWorld();
    // Tests the object, not the enabled flag: deactivating the object ends its routines, while
    // disabling just the behaviour leaves them running.
    if (!object->ActiveInHierarchy() && _routineCount > 0) world.Routines().StopAll(this);
    if (object->ActiveInHierarchy() && !_awoken) {
        // _awoken is still false on this way out, so a later call can run Awake.
        if (world.DeferringLifecycle()) {
            world.DeferLifecycle(*this);
            return;
        }
        // Set before the call, so that a SetEnabled inside Awake, which comes back into this
        // function, does not run Awake a second time.
        _awoken = true;
        Awake();
        // Awake may destroy its own behaviour, and no OnEnable may follow then.
        if (_destroyed) return;
    }
    // Read again: Awake may have changed the object or the flag.
    const bool wanted = _awoken && _enabled && object->ActiveInHierarchy();
    if (wanted && !_enabledNotified) {
        // Flipped before the hook runs. If OnEnable calls SetEnabled(false), the nested call finds
        // the flag set and runs OnDisable; flipped afterwards, that OnDisable would be lost.
        _enabledNotified = true;
        world.NoteIdle(*this);
        // A behaviour disabled before it has started is queued again at its next enabling, since
        // _started is still false.
        if (!_started) world.QueueStart(*this);
        OnEnable();
    } else if (!wanted && _enabledNotified) {
        _enabledNotified = false;
        world.NoteIdle(*this);
        OnDisable();
    }
}

// Runs for a subclass that does not override it, and asks the world to skip the hook from then on.
// An override should not call this base version, or it asks for its own updates to be skipped.
void Behaviour::Update() {
    SkipHooks(World::SKIP_UPDATE, true);
}

void Behaviour::LateUpdate() {
    SkipHooks(World::SKIP_LATE_UPDATE, true);
}

bool Behaviour::NeedsFrames() const {
    SkipHooks(World::SKIP_NEEDS_FRAMES, true);
    return false;
}

// LateUpdate is not affected by resting.
void Behaviour::Rest(bool resting) {
    SkipHooks(World::SKIP_UPDATE | World::SKIP_NEEDS_FRAMES, resting);
}

void Behaviour::SkipHooks(std::uint8_t hooks, bool skip) const {
    if (GameObject* object = GetGameObject(); object && !_destroyed) {
        object->GetWorld().SkipHooks(*this, hooks, skip);
    }
}

// --- Routines ---------------------------------------------------------------------------

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    return StartCoroutine({}, std::move(routine));
}

RoutineHandle Behaviour::StartCoroutine(std::string_view name, Routine routine) {
    if (!routine.Valid()) return {};
    GameObject* object = GetGameObject();
    if (!object || _destroyed || !object->ActiveInHierarchy()) {
        WarnNotActive(name, Name());
        return {};
    }
    World& world = object->GetWorld();
    return world.Routines().Start(this, name, std::move(routine), world.Now());
}

RoutineHandle Behaviour::StartCoroutine(std::string_view name) {
    for (const auto& [registered, factory] : _routines) {
        if (registered == name) {
            // Tested before the factory runs, so no routine is built for an inactive object. The
            // name is looked up first, so an unknown name is an error even then.
            if (!GetGameObject() || _destroyed || !GetGameObject()->ActiveInHierarchy()) {
                WarnNotActive(name, Name());
                return {};
            }
            return StartCoroutine(name, factory(*this));
        }
    }
    Log::Error("StartCoroutine: \"" + Name() + "\" has no routine named \"" + std::string(name) +
               "\"");
    return {};
}

void Behaviour::StopCoroutine(std::string_view name) {
    if (GetGameObject() && _routineCount > 0)
        GetGameObject()->GetWorld().Routines().StopNamed(this, name);
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    // The count is this behaviour's own: a handle is ignored while this behaviour has no routine,
    // so stop it through the behaviour that started it.
    if (GetGameObject() && _routineCount > 0) GetGameObject()->GetWorld().Routines().Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    if (GetGameObject() && _routineCount > 0) GetGameObject()->GetWorld().Routines().StopAll(this);
}

bool Behaviour::IsRunning(std::string_view name) const {
    return GetGameObject() && _routineCount > 0 &&
           GetGameObject()->GetWorld().Routines().IsRunning(this, name);
}

bool Behaviour::IsRunning(RoutineHandle handle) const {
    return GetGameObject() && _routineCount > 0 &&
           GetGameObject()->GetWorld().Routines().IsRunning(handle);
}

// --- Delayed calls ----------------------------------------------------------------------

void Behaviour::Invoke(std::string_view name, float seconds) {
    for (const auto& [registered, method] : _methods) {
        if (registered == name) {
            // The function is copied into the call, but the behaviour is held as a plain pointer,
            // so pending calls must be cancelled before it is freed.
            Invoke(
                name, [this, call = method] { call(*this); }, seconds);
            return;
        }
    }
    Log::Error("Invoke: \"" + Name() + "\" has no method named \"" + std::string(name) + "\"");
}

void Behaviour::Invoke(std::string_view name, std::function<void()> call, float seconds) {
    GameObject* object = GetGameObject();
    if (!object || _destroyed || !call) return;
    World& world = object->GetWorld();
    // The due time is absolute game time: 0.5 seconds asked for at 12.0 falls due at 12.5.
    world.Routines().Invoke(this, name, std::move(call), world.GameTime() + seconds, world.Now());
}

void Behaviour::CancelInvoke(std::string_view name) {
    if (GetGameObject() && _invokeCount > 0)
        GetGameObject()->GetWorld().Routines().CancelInvoke(this, name);
}

void Behaviour::CancelInvoke() {
    if (GetGameObject() && _invokeCount > 0)
        GetGameObject()->GetWorld().Routines().CancelAllInvokes(this);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return GetGameObject() && _invokeCount > 0 &&
           GetGameObject()->GetWorld().Routines().IsInvoking(this, name);
}

bool Behaviour::IsInvoking() const {
    // The count alone answers for calls of whatever name, so no object or world is needed.
    return _invokeCount > 0;
}

}  // namespace Velmora::Runtime
