// Keeps the started routines and pending delayed calls of one world and resumes them once
// per frame: routines in the order they were started, then the delayed calls that are due
// in the order of their time (calls of equal time in the order they were made).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Routine.h"

namespace Velmora::Runtime {

class Behaviour;

class RoutineScheduler {
public:
    // The moment the scheduler works in: frame number, game and real seconds.
    struct Moment {
        std::uint64_t frame = 0;
        double gameTime = 0.0;
        double realTime = 0.0;
    };

    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the first step of `routine` now; keeps it if it did not end there.
    RoutineHandle Start(Behaviour* owner, std::string_view name, Routine routine,
                        const Moment& now);
    void Stop(RoutineHandle handle);
    void StopNamed(const Behaviour* owner, std::string_view name);
    void StopAll(const Behaviour* owner);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
    [[nodiscard]] bool IsRunning(const Behaviour* owner, std::string_view name) const;

    void Invoke(Behaviour* owner, std::string_view name, std::function<void()> call, double dueTime,
                const Moment& now);
    void CancelInvoke(const Behaviour* owner, std::string_view name);
    void CancelAllInvokes(const Behaviour* owner);
    [[nodiscard]] bool IsInvoking(const Behaviour* owner, std::string_view name) const;

    // One frame's turn: resumes what is ready, then fires the due delayed calls.
    void ResumeRoutines(const Moment& now);
    void RunDueInvokes(const Moment& now);

    // Seconds of real time from `now` until a routine or delayed call is next due: 0 when
    // one waits only for the next frame (or on a condition, which is asked every frame),
    // infinity when nothing waits at all. Game time runs with real time.
    [[nodiscard]] double SecondsUntilDue(const Moment& now) const;

    [[nodiscard]] std::size_t RoutineCount() const;
    [[nodiscard]] std::size_t PendingInvokeCount() const;

private:
    struct Entry {
        std::uint64_t id = 0;
        Behaviour* owner = nullptr;
        std::string name;
        Routine routine;
        RoutineState state;
        bool live = true;
        bool running = false;
    };
    struct Call {
        std::uint64_t sequence = 0;
        Behaviour* owner = nullptr;
        std::string name;
        std::function<void()> call;
        double dueTime = 0.0;
        std::uint64_t frame = 0;
        bool live = true;
    };

    static bool Ready(const Entry& entry, const Moment& now);
    void Step(Entry& entry, const Moment& now);
    void Finish(Entry& entry);
    void EndCall(Call& call);
    void Compact();

    std::vector<std::unique_ptr<Entry>> _entries;
    std::vector<Call> _calls;
    std::uint64_t _nextId = 1;
    std::uint64_t _nextSequence = 1;
    int _depth = 0;
};

}  // namespace Velmora::Runtime
