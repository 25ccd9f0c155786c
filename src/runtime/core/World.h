// The frame driver: one world of scenes, objects and routines, run one frame per Tick()
// on a clock. The game makes one with the steady clock; each test makes its own with a
// virtual clock and steps it. The world last made is the current one, which the static
// facades (Time, SceneManager, GameObject::Create, Application's pause notice) use.
//
// One frame, in order:
//   1. the clock steps; frame number, game time and the frame's duration are set
//   2. frame hooks, in the order added (input, finished web requests)
//   3. completion callbacks of scene loads and unloads carried out last frame
//   4. Start of every behaviour that became active and enabled since the last frame
//   5. Update of every started, active and enabled behaviour, in creation order
//   6. routines that are ready, in the order started; then due delayed calls
//   7. LateUpdate, in creation order
//   8. deferred destruction (objects given to Destroy this frame, and any they destroy)
//   9. scene loads and unloads asked for this frame, in the order asked
// Drawing (by the window backend) follows Tick().
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Clock.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Object.h"
#include "runtime/core/RoutineScheduler.h"
#include "runtime/core/Scene.h"

namespace Velmora::Runtime {

class Behaviour;
class SceneLoader;

class World {
public:
    // Runs on `clock`, which must outlive the world.
    explicit World(Clock& clock);
    explicit World(std::unique_ptr<Clock> clock);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // Unloads every scene (OnDisable and OnDestroy run) and stops every routine.
    ~World();

    // The world made last and not yet destroyed, or null.
    [[nodiscard]] static World* Current();

    // Runs one frame, or `frames` frames.
    void Tick();
    void Tick(int frames);
    // Ticks until `done` holds after a frame, at most `maxFrames` times; whether it held.
    bool TickUntil(const std::function<bool()>& done, int maxFrames);
    [[nodiscard]] bool InFrame() const { return _inFrame; }

    // Runs `hook` at the start of every frame, before any behaviour; an id for removal.
    // `busy`, when given, says whether the hook waits for something outside the world (a
    // web request under way) and so needs frames while the picture stands still.
    int AddFrameHook(std::function<void()> hook, std::function<bool()> busy = {});

    // Seconds until the world next needs a frame while nothing on screen moves: 0 when a
    // behaviour, routine or hook needs the very next one, the time to the next due routine
    // or delayed call, or infinity when nothing is scheduled (the loop then sleeps until
    // input arrives).
    [[nodiscard]] double SecondsUntilNextFrame() const;
    // The loop slept while nothing moved: that time passes on the game clock at once, so
    // that timers come due on time, and not as one long frame step, so that the frame
    // after the sleep moves things by about `frameSeconds`.
    void PassIdleTime(double frameSeconds);
    void RemoveFrameHook(int id);

    // --- Objects --------------------------------------------------------------------------
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // The first component of type T on an active object of any loaded scene.
    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* scene : Scenes()) {
            for (std::size_t i = 0; i < scene->RootCount(); ++i) {
                if (T* found = scene->Root(i)->GetComponentInChildren<T>(includeInactive)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    // --- Scenes (SceneManager is the game's face of these) ---------------------------------
    [[nodiscard]] SceneLoader& Loader() { return *_scenes; }
    // Loaded scenes in load order, the scene of kept objects last.
    [[nodiscard]] std::vector<Scene*> Scenes() const;
    [[nodiscard]] Scene* ActiveScene() const;
    [[nodiscard]] Scene& KeptScene() const;

    // --- Time ------------------------------------------------------------------------------
    [[nodiscard]] Clock& GetClock() const { return _clock; }
    [[nodiscard]] double DeltaTime() const { return _deltaTime; }
    [[nodiscard]] double GameTime() const { return _gameTime; }
    [[nodiscard]] double RealTime() const { return _clock.Seconds(); }
    [[nodiscard]] std::uint64_t FrameCount() const { return _frameCount; }
    // The longest step game time takes in one frame, so that a long stall (the window
    // dragged, the machine asleep) does not skip every timer at once. 1/3 s by default.
    void SetMaximumDeltaTime(double seconds) { _maximumDeltaTime = seconds; }
    [[nodiscard]] RoutineScheduler::Moment Now() const;

    [[nodiscard]] RoutineScheduler& Routines() { return _routines; }

    // Tells every active and enabled behaviour (Application::NotifyPause ends here).
    void BroadcastApplicationPause(bool paused);

private:
    friend class GameObject;
    friend class Behaviour;
    friend class SceneLoader;
    friend GameObject* Instantiate(const GameObject* original, GameObject* parent);
    friend void Destroy(GameObject* object);

    struct FrameHook {
        int id;
        std::function<void()> hook;
        std::function<bool()> busy;
    };

    // Hooks of a behaviour the world passes by (see Behaviour::Update and Rest).
    static constexpr std::uint8_t SKIP_UPDATE = 1;
    static constexpr std::uint8_t SKIP_LATE_UPDATE = 2;
    static constexpr std::uint8_t SKIP_NEEDS_FRAMES = 4;
    // Not started, or not active and enabled: none of its frame hooks run.
    static constexpr std::uint8_t IDLE = 8;
    void SkipHooks(const Behaviour& behaviour, std::uint8_t hooks, bool skip);
    // Brings IDLE in line with the behaviour's state; called wherever that changes.
    void NoteIdle(const Behaviour& behaviour);

    // Behaviour registry and lifecycle bookkeeping (GameObject and Behaviour call these).
    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void QueueStart(Behaviour& behaviour);
    void QueueDestroy(GameObject& object);
    // While a scene is built, lifecycle notices wait until its builder has returned.
    [[nodiscard]] bool DeferringLifecycle() const { return _deferDepth > 0; }
    void DeferLifecycle(Behaviour& behaviour);
    void BeginDeferLifecycle() { ++_deferDepth; }
    void EndDeferLifecycle();

    void RunHooks();
    void RunStarts();
    void RunUpdates(bool late);
    void RunDestruction();
    // Tears `object` and its subtree down now: OnDisable, OnDestroy, routines stopped.
    void DestroyNow(GameObject& object);
    void CompactRegistry();

    std::unique_ptr<Clock> _ownedClock;
    Clock& _clock;
    World* _previous;
    std::unique_ptr<SceneLoader> _scenes;
    RoutineScheduler _routines;

    bool _inFrame = false;
    std::uint64_t _frameCount = 0;
    double _gameTime = 0.0;
    double _deltaTime = 0.0;
    double _lastClock = 0.0;
    double _maximumDeltaTime = 1.0 / 3.0;

    std::vector<FrameHook> _hooks;
    int _nextHookId = 1;

    std::vector<Behaviour*> _behaviours;
    std::vector<std::uint8_t> _skips;  // by registry index: SKIP_ bits
    std::size_t _deadBehaviours = 0;
    int _iterating = 0;
    std::vector<Behaviour*> _startQueue;
    std::vector<Ref<GameObject>> _destroyQueue;
    int _deferDepth = 0;
    std::vector<Ref<Behaviour>> _deferred;
};

}  // namespace Velmora::Runtime
