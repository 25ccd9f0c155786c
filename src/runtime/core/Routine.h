// Timed routines: the star timer, the shuffle animation, the tray's flights, the start-up
// sequence. A routine is a C++20 coroutine returning Routine; it is started on a behaviour,
// runs its first step at once, and is resumed by the frame driver when what it waits for
// has come:
//
//     Routine GameManager::Co_Timer() {
//         co_await WaitForSeconds(0.5f);   // game time
//         while (_starTimer >= 0) {
//             ...
//             co_await NextFrame();
//         }
//     }
//
// A routine may co_await another Routine; the inner one runs at once as part of the outer
// one and the outer one goes on when it has ended. A routine never resumes in the frame in
// which it suspended, so every wait lasts at least until the next frame.
//
// Write routines as member functions or functions taking their arguments by value; a
// lambda with captures must outlive the routine, which a temporary lambda does not.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Velmora::Runtime {

enum class RoutineWait : std::uint8_t { None, NextFrame, GameTime, RealTime, Predicate };

// What one started routine (with all the routines it awaits) is waiting for; kept by the
// scheduler, shared by every frame of the chain.
struct RoutineState {
    std::coroutine_handle<> leaf;  // the innermost routine, resumed next
    RoutineWait wait = RoutineWait::None;
    double until = 0.0;
    std::function<bool()> predicate;
    std::uint64_t suspendFrame = 0;
    bool done = false;
    bool failed = false;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;
    };

    // co_await on a Routine: runs it nested in the awaiting routine.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept;
        std::coroutine_handle<> await_suspend(Handle parent) const noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False for an empty (moved-from or default) routine.
    [[nodiscard]] bool Valid() const { return static_cast<bool>(_handle); }

    NestedAwaiter operator co_await() const noexcept { return NestedAwaiter{_handle}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until `seconds` of game time have passed: resumes on the first frame whose time
// is at or after the time of the wait plus `seconds` (at least the next frame).
struct WaitForSeconds {
    explicit WaitForSeconds(float duration) : seconds(duration) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Waits `seconds` of real time, which runs on while the game's frames are held back.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float duration) : seconds(duration) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Goes on at once when `predicate` holds, else checks it once per frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : predicate(std::move(condition)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

// Goes on at once when `predicate` does not hold, else checks it once per frame.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> condition) : predicate(std::move(condition)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || !predicate(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

// Names a started routine, for StopCoroutine and IsRunning. Zero names nothing.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace Velmora::Runtime
