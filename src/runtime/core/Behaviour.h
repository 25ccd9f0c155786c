// The base of every piece of game code that lives on a scene object: screens, controllers,
// tile views, the application object. It has an enabled flag, is called by the frame
// driver at fixed points of its life, and hosts timed routines and delayed calls.
//
// Lifecycle, in the order the hooks run (the one place this is written down):
//
//   Awake()          once, the first time the object is active in the hierarchy: when the
//                    behaviour is added to an active object, when its object (or a parent)
//                    is first activated, or, for a scene being loaded, after the scene's
//                    builder has made every object (in the order they were made). Runs
//                    even when the behaviour itself is disabled.
//   OnEnable()       each time it becomes active and enabled: right after Awake if enabled,
//                    then whenever its object, a parent, or its enabled flag turns it on.
//   Start()          once, before its first Update: at the start of the next frame that
//                    finds it active and enabled (never in the frame it was enabled, unless
//                    it was enabled by another Start).
//   Update()         every frame while active and enabled, after Start, in the order the
//                    behaviours were created.
//   LateUpdate()     every frame after all routines and delayed calls, same order.
//   OnDisable()      each time it stops being active and enabled: its object or a parent
//                    deactivated, its enabled flag cleared, or before destruction.
//   OnDestroy()      once, at the end of the frame of Destroy (or when its scene unloads),
//                    after OnDisable; only for behaviours that had their Awake.
//   OnApplicationPause(paused)   when the application goes to or comes back from the
//                    background; delivered to every active and enabled behaviour.
//
// Within one activation or deactivation, parents are notified before their children, and
// the behaviours of one object in the order they were added.
//
// Routines and delayed calls. Deactivating the object (or a parent) stops every routine
// of its behaviours at once; disabling the behaviour does not. Destroying stops routines
// and cancels delayed calls. Delayed calls outlive deactivation (a popup's pending HideSelf
// stays pending while it is hidden) and fire on the first frame at or after their time.
// A routine can only be started on a behaviour whose object is active in the hierarchy.
//
// The frame's order is documented on World (runtime/World.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Routine.h"

namespace Velmora::Runtime {

class Behaviour : public Component {
public:
    Behaviour() = default;
    // A clone keeps the settings (enabled flag, named methods and routines), not the state.
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    [[nodiscard]] Behaviour* AsBehaviour() final { return this; }

    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and told so (OnEnable has run).
    [[nodiscard]] bool IsActiveAndEnabled() const { return _enabledNotified; }

    // --- Timed routines -------------------------------------------------------------------
    // Starts `routine`; its first step runs before this returns. An empty handle when the
    // object is not active in the hierarchy (logged); a routine that ended in its first step
    // has a handle that is no longer running.
    RoutineHandle StartCoroutine(Routine routine);
    // Starts `routine` under `name`, stopping a running routine of that name first.
    RoutineHandle StartCoroutine(std::string_view name, Routine routine);
    // Starts the routine registered under `name` (RegisterRoutine), stopping a running one
    // of that name first. Logs an error for a name that was never registered.
    RoutineHandle StartCoroutine(std::string_view name);
    void StopCoroutine(std::string_view name);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    [[nodiscard]] bool IsRunning(std::string_view name) const;
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;

    // --- Delayed calls --------------------------------------------------------------------
    // Calls the method registered under `name` (RegisterMethod) after `seconds` of game
    // time. Several calls of one name may be pending at once.
    void Invoke(std::string_view name, float seconds);
    // Calls `call` after `seconds`, under `name` for CancelInvoke and IsInvoking.
    void Invoke(std::string_view name, std::function<void()> call, float seconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking(std::string_view name) const;
    [[nodiscard]] bool IsInvoking() const;

protected:
    // Registers methods and routines by name, usually in the constructor:
    //     RegisterMethod("RefreshDeck", &InGameController::RefreshDeck);
    //     RegisterRoutine("Co_Timer", &GameManager::Co_Timer);
    // The registrations are copied to clones and call the clone's own method.
    template <class T>
    void RegisterMethod(std::string name, void (T::*method)()) {
        _methods.emplace_back(std::move(name),
                              [method](Behaviour& self) { (static_cast<T&>(self).*method)(); });
    }
    template <class T>
    void RegisterRoutine(std::string name, Routine (T::*routine)()) {
        _routines.emplace_back(std::move(name), [routine](Behaviour& self) {
            return (static_cast<T&>(self).*routine)();
        });
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base Update and LateUpdate do nothing and tell the world so, which then passes
    // the behaviour by without reading it: a board holds hundreds of behaviours that never
    // update, and reading each of them twice a frame cost more than the ones that do.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    // Whether Update must run in every frame even while the picture stands still (a
    // countdown read from the frame time, a still stretch of an animation). The main loop
    // sleeps only while no active behaviour says so.
    [[nodiscard]] virtual bool NeedsFrames() const;
    // For a behaviour with an Update and NeedsFrames of its own that has nothing to do until
    // something wakes it (an animator at rest): while resting, the world calls neither.
    void Rest(bool resting);

private:
    friend class World;
    friend class GameObject;
    friend class RoutineScheduler;

    // Brings the hooks in line with the current state: Awake when first active, OnEnable
    // or OnDisable when "active and enabled" changed.
    void RefreshLifecycle();
    void SkipHooks(std::uint8_t hooks, bool skip) const;

    bool _enabled = true;
    bool _awoken = false;
    bool _enabledNotified = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;
    std::size_t _registryIndex = 0;
    int _routineCount = 0;
    int _invokeCount = 0;
    std::vector<std::pair<std::string, std::function<void(Behaviour&)>>> _methods;
    std::vector<std::pair<std::string, std::function<Routine(Behaviour&)>>> _routines;
};

}  // namespace Velmora::Runtime

#include "runtime/core/GameObject.h"
