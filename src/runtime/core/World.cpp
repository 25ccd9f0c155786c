// The frame driver: the order of one frame (see World.h), the behaviour registry in
// creation order, the start queue, and deferred destruction.
#include "runtime/core/World.h"

#include <algorithm>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/SceneLoader.h"
#include "runtime/core/Walk.h"

namespace Velmora::Runtime {
namespace {

// Head of a chain of living worlds: each keeps the one it replaced in _previous, and its
// destructor puts that one back. The links are plain pointers, so worlds have to go newest first.
World* g_current = nullptr;

// OnDestroy may destroy more objects; a chain that never ends is a bug, not a game.
constexpr int MAX_DESTRUCTION_ROUNDS = 1000;

// Visits parents before children. The child count is read anew at each step, so children that a
// visit appends are reached too; a visit must not free a node of the subtree.
template <class Visit>
void PreOrder(GameObject& object, const Visit& visit) {
    visit(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) PreOrder(*object.Child(i), visit);
}

template <class Visit>
void ForEachBehaviour(GameObject& object, const Visit& visit) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        if (Behaviour* behaviour = component ? component->AsBehaviour() : nullptr) {
            visit(*behaviour);
        }
    }
}

}  // namespace

World::World(Clock& clock)
    : _clock(clock), _previous(g_current), _scenes(std::make_unique<SceneLoader>(*this)) {
    // The first Tick measures from here. With the clock already at 50.0, a first frame at 50.02
    // lasts 0.02 s, not the longest step allowed.
    _lastClock = _clock.Seconds();
    g_current = this;
    Random::InstallAsSharedSource();
}

// Only the pointer moves, the clock itself stays in place, so the reference bound by the other
// constructor holds. _ownedClock is declared first and therefore destroyed after the other
// members.
World::World(std::unique_ptr<Clock> clock) : World(*clock) {
    _ownedClock = std::move(clock);
}

World::~World() {
    // Scenes go while the registry and the routines still exist and before the current world
    // changes, because the OnDisable and OnDestroy hooks may use them.
    _scenes->UnloadAll();
    if (g_current == this) g_current = _previous;
}

World* World::Current() {
    return g_current;
}

RoutineScheduler::Moment World::Now() const {
    return {_frameCount, _gameTime, _clock.Seconds()};
}

std::vector<Scene*> World::Scenes() const {
    std::vector<Scene*> scenes = _scenes->LoadedScenes();
    scenes.push_back(&_scenes->KeptScene());
    return scenes;
}

Scene* World::ActiveScene() const {
    return _scenes->ActiveScene();
}
Scene& World::KeptScene() const {
    return _scenes->KeptScene();
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    // The object is still made, as a root of this world: a parent elsewhere would own an object
    // registered here.
    if (parent && &parent->_world != this) {
        Log::Error("CreateObject: the parent of \"" + name + "\" belongs to another world");
        parent = nullptr;
    }
    Scene& scene = parent ? *parent->_scene : _scenes->SceneForNewObjects();
    auto made = std::unique_ptr<GameObject>(new GameObject(*this, &scene, std::move(name)));
    GameObject* object = made.get();
    if (parent) {
        object->_parent = parent;
        // A child made under an inactive parent starts out inactive in the hierarchy.
        object->_activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(std::move(made));
    } else {
        scene._roots.push_back(std::move(made));
    }
    // The caller gets a plain pointer; the parent's child list or the scene's root list owns the
    // object.
    return object;
}

// --- Frame ------------------------------------------------------------------------------

void World::Tick() {
    if (_inFrame) {
        Log::Error("World::Tick was called from inside a frame");
        return;
    }
    // Clears the flag also when a hook throws; otherwise each later Tick would be refused as
    // nested.
    struct FrameScope {
        bool& flag;
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        ~FrameScope() { flag = false; }
    } scope(_inFrame);

    _clock.BeginFrame();
    const double now = _clock.Seconds();
    // Time beyond the limit is dropped, not caught up: from 10.0 to 12.0 with a limit of 1/3, game
    // time gains 0.333 and the next frame measures from 12.0. A clock that steps back gives 0.
    _deltaTime = std::clamp(now - _lastClock, 0.0, _maximumDeltaTime);
    _lastClock = now;
    _gameTime += _deltaTime;
    ++_frameCount;

    RunHooks();
    _scenes->RunCompletions();
    RunStarts();
    RunUpdates(false);
    _routines.ResumeRoutines(Now());
    _routines.RunDueInvokes(Now());
    RunUpdates(true);
    // Destroy only queues, so an object destroyed in Update still gets its LateUpdate before it is
    // torn down here.
    RunDestruction();
    _scenes->RunRequests();
    CompactRegistry();
}

void World::Tick(int frames) {
    for (int i = 0; i < frames; ++i) Tick();
}

// The condition is first asked after a frame, so with maxFrames at 0 the answer is false without
// asking.
bool World::TickUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Tick();
        if (done()) return true;
    }
    return false;
}

int World::AddFrameHook(std::function<void()> hook, std::function<bool()> busy) {
    const int id = _nextHookId++;
    _hooks.push_back({id, std::move(hook), std::move(busy)});
    return id;
}

// Example: last frame at 10.0, clock now at 15.0, frameSeconds 0.016. Game time gains 4.984 at
// once, past the limit on a frame's step, and _lastClock becomes 14.984, so a Tick at 15.0 lasts
// 0.016 s.
void World::PassIdleTime(double frameSeconds) {
    const double slept = _clock.Seconds() - _lastClock - frameSeconds;
    if (slept <= 0.0) return;
    _gameTime += slept;
    _lastClock += slept;
}

double World::SecondsUntilNextFrame() const {
    if (!_startQueue.empty() || !_destroyQueue.empty()) return 0.0;
    // A hook added without a busy function never keeps the loop awake.
    for (const FrameHook& entry : _hooks) {
        if (entry.hook && entry.busy && entry.busy()) return 0.0;
    }
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        if (_skips[i] & (SKIP_NEEDS_FRAMES | IDLE)) continue;
        const Behaviour* behaviour = _behaviours[i];
        if (behaviour && behaviour->_started && behaviour->_enabledNotified &&
            behaviour->NeedsFrames()) {
            return 0.0;
        }
    }
    return _routines.SecondsUntilDue(Now());
}

// Only empties the entry, so the index loop in RunHooks isn't shifted when a hook removes itself
// or another. A hook removed before its turn no longer runs in that frame.
void World::RemoveFrameHook(int id) {
    for (FrameHook& entry : _hooks) {
        if (entry.id == id) entry.hook = nullptr;  // swept after the hooks of this frame
    }
}

void World::RunHooks() {
    for (std::size_t i = 0; i < _hooks.size(); ++i) {
        // Copied: a hook may add hooks, which may move the list.
        if (std::function<void()> hook = _hooks[i].hook) hook();
    }
    std::erase_if(_hooks, [](const FrameHook& entry) { return !entry.hook; });
}

void World::RunStarts() {
    // Starts that enable further behaviours run theirs in this same pass.
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        Behaviour* behaviour = _startQueue[i];
        behaviour->_startQueued = false;
        // A behaviour disabled while it waited leaves the queue unstarted and has to be queued
        // again to start.
        if (behaviour->_started || !behaviour->_enabledNotified) continue;
        // Set before Start runs, so that a Start that gets its behaviour queued again doesn't run
        // twice. NoteIdle then lifts IDLE, which lets Update run in this same frame.
        behaviour->_started = true;
        NoteIdle(*behaviour);
        behaviour->Start();
    }
    _startQueue.clear();
}

void World::RunUpdates(bool late) {
    const Walk walk(_iterating);
    // Behaviours made during the pass wait for their Start in the next frame.
    const std::size_t count = _behaviours.size();
    // Update passes by slots with bit 1 or 8 set (mask 9), LateUpdate those with bit 2 or 8 (mask
    // 10).
    const std::uint8_t skip = (late ? SKIP_LATE_UPDATE : SKIP_UPDATE) | IDLE;
    for (std::size_t i = 0; i < count; ++i) {
        if (_skips[i] & skip) continue;
        Behaviour* behaviour = _behaviours[i];
        // A hook earlier in the pass may have unregistered or disabled this one; an unregistered
        // slot is null until the registry is compacted.
        if (!behaviour || !behaviour->_started || !behaviour->_enabledNotified) continue;
        if (late) {
            behaviour->LateUpdate();
        } else {
            behaviour->Update();
        }
    }
}

void World::BroadcastApplicationPause(bool paused) {
    const Walk walk(_iterating);
    const std::size_t count = _behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = _behaviours[i];
        // Unlike the update passes, this doesn't ask for _started: a behaviour still waiting for
        // its Start is told too.
        if (behaviour && behaviour->_enabledNotified) behaviour->OnApplicationPause(paused);
    }
}

// --- Registry ---------------------------------------------------------------------------

void World::Register(Behaviour& behaviour) {
    behaviour._registryIndex = _behaviours.size();
    _behaviours.push_back(&behaviour);
    _skips.push_back(0);
    // Comes after both lists have grown, since SkipHooks ignores a behaviour whose slot isn't
    // filled yet.
    NoteIdle(behaviour);
}

// Empties the slot instead of erasing it, so running walks keep their indexes. A second call finds
// no match and doesn't count the slot twice.
void World::Unregister(Behaviour& behaviour) {
    if (behaviour._registryIndex < _behaviours.size() &&
        _behaviours[behaviour._registryIndex] == &behaviour) {
        _behaviours[behaviour._registryIndex] = nullptr;
        ++_deadBehaviours;
    }
    if (behaviour._startQueued) std::erase(_startQueue, &behaviour);
    behaviour._startQueued = false;
}

void World::SkipHooks(const Behaviour& behaviour, std::uint8_t hooks, bool skip) {
    const std::size_t i = behaviour._registryIndex;
    // After Unregister the index may be out of range or belong to another behaviour, whose flags
    // must stay untouched.
    if (i >= _behaviours.size() || _behaviours[i] != &behaviour) return;
    if (skip) {
        _skips[i] |= hooks;
    } else {
        _skips[i] &= static_cast<std::uint8_t>(~hooks);
    }
}

void World::NoteIdle(const Behaviour& behaviour) {
    SkipHooks(behaviour, IDLE, !behaviour._started || !behaviour._enabledNotified);
}

void World::QueueStart(Behaviour& behaviour) {
    if (behaviour._startQueued) return;
    behaviour._startQueued = true;
    _startQueue.push_back(&behaviour);
}

// Closes the gaps in place and keeps creation order: of slots 0, 1 and 2 with 1 empty, the last
// moves to 1 and gets that as its index. Flags move along, as both lists share the index.
void World::CompactRegistry() {
    if (_deadBehaviours == 0 || _iterating > 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        if (!_behaviours[i]) continue;
        _behaviours[kept] = _behaviours[i];
        _skips[kept] = _skips[i];
        _behaviours[kept]->_registryIndex = kept;
        ++kept;
    }
    _behaviours.resize(kept);
    _skips.resize(kept);
    _deadBehaviours = 0;
}

void World::DeferLifecycle(Behaviour& behaviour) {
    _deferred.push_back(Ref<Behaviour>(&behaviour));
}

// Only the outermost end delivers the notices. The list is taken out first because a refresh may
// defer more, which the next round picks up; a behaviour gone by then is skipped.
void World::EndDeferLifecycle() {
    if (--_deferDepth > 0) return;
    while (!_deferred.empty()) {
        std::vector<Ref<Behaviour>> deferred = std::move(_deferred);
        _deferred.clear();
        for (const Ref<Behaviour>& ref : deferred) {
            if (Behaviour* behaviour = ref.Get()) behaviour->RefreshLifecycle();
        }
    }
}

// --- Destruction ------------------------------------------------------------------------

void World::QueueDestroy(GameObject& object) {
    // The whole subtree is flagged, so a later Destroy of a child does nothing: the parent's
    // teardown covers it.
    if (object._destroyPending) return;
    PreOrder(object, [](GameObject& node) { node._destroyPending = true; });
    _destroyQueue.push_back(Ref<GameObject>(&object));
}

void World::RunDestruction() {
    // Objects that OnDestroy queues are handled in the next round of the same frame. At the limit
    // the rest stays queued for the next frame.
    for (int round = 0; !_destroyQueue.empty(); ++round) {
        if (round == MAX_DESTRUCTION_ROUNDS) {
            Log::Error("Destruction did not settle: OnDestroy keeps destroying objects");
            break;
        }
        std::vector<Ref<GameObject>> queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (const Ref<GameObject>& ref : queue) {
            if (GameObject* object = ref.Get()) DestroyNow(*object);
        }
    }
}

// Works in whole passes over the subtree: all are flagged first, then every OnDisable runs before
// the first OnDestroy, so no OnDestroy meets a sibling or child still enabled from before.
void World::DestroyNow(GameObject& object) {
    PreOrder(object, [](GameObject& node) {
        node._destroyPending = true;
        ForEachBehaviour(node, [](Behaviour& b) { b._destroyed = true; });
    });
    PreOrder(object, [this](GameObject& node) {
        ForEachBehaviour(node, [this](Behaviour& b) {
            if (!b._enabledNotified) return;
            b._enabledNotified = false;
            NoteIdle(b);
            b.OnDisable();
        });
    });
    PreOrder(object, [](GameObject& node) {
        ForEachBehaviour(node, [](Behaviour& b) {
            // A behaviour that never awoke gets no OnDestroy.
            if (b._awoken) b.OnDestroy();
        });
    });
    // Walked again: the hooks above may have added objects or components.
    PreOrder(object, [this](GameObject& node) {
        ForEachBehaviour(node, [this](Behaviour& b) {
            b._destroyed = true;
            if (b._routineCount > 0) _routines.StopAll(&b);
            if (b._invokeCount > 0) _routines.CancelAllInvokes(&b);
            Unregister(b);
        });
    });
    // Ownership comes here and the subtree is freed on return, after the registry and start queue,
    // which hold plain pointers, have let go of it.
    std::unique_ptr<GameObject> owned = object.Detach();
}

}  // namespace Velmora::Runtime
