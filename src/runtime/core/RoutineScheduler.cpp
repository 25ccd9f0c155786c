// Resumes routines and fires delayed calls. Entries are only marked dead while the
// scheduler walks them (a routine may stop itself, start others or stop its starter) and
// are swept when no walk is under way. A routine frame is destroyed at once when stopped,
// unless it is the one running, which is destroyed when its step returns.
#include "runtime/core/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Log.h"
#include "runtime/core/Walk.h"

namespace Velmora::Runtime {
namespace {

// Frame times are sums of float-ish steps; a wait that ends "at 0.5 s" must not miss the
// frame at 0.49999999.
constexpr double TIME_EPSILON = 1e-6;

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    // Frames first: their locals may still look at entries' names through owners.
    for (auto& entry : _entries) entry->routine = Routine();
}

// Runs the routine up to its first wait before returning. The handle is zero when the routine is
// empty or already has a state, whether from an earlier start or from being awaited by a started
// one.
RoutineHandle RoutineScheduler::Start(Behaviour* owner, std::string_view name, Routine routine,
                                      const Moment& now) {
    if (!routine.Valid()) return {};
    if (routine._handle.promise().state) {
        Log::Error("A routine that already runs cannot be started again");
        return {};
    }
    // A named start replaces the owner's live routine of that name; unnamed ones run side by side.
    if (!name.empty()) StopNamed(owner, name);
    // Held by pointer because the promise keeps the address of `state`, and `started` must stay
    // valid when the first step starts more routines and the vector grows.
    auto entry = std::make_unique<Entry>();
    Entry& started = *entry;
    started.id = _nextId++;
    started.owner = owner;
    started.name = std::string(name);
    started.routine = std::move(routine);
    started.routine._handle.promise().state = &started.state;
    started.state.leaf = started.routine._handle;
    if (owner) ++owner->_routineCount;
    _entries.push_back(std::move(entry));
    // Taken before the step: a routine that ends in its first step may be swept below, and
    // `started` with it.
    const RoutineHandle handle{started.id};
    {
        const Walk walk(_depth);
        Step(started, now);
    }
    if (_depth == 0) Compact();
    return handle;
}

// Resumes the innermost routine of the chain once, then either ends the entry or records what it
// now waits for.
void RoutineScheduler::Step(Entry& entry, const Moment& now) {
    entry.running = true;
    // Cleared before resuming, since the awaitable reached during the resume writes the new wait
    // here.
    entry.state.wait = RoutineWait::None;
    entry.state.predicate = nullptr;
    entry.state.leaf.resume();
    entry.running = false;
    // `done` means the chain ended; a dead entry here was stopped during its own step, and Stop
    // left its frame for this point.
    if (entry.state.done || !entry.live) {
        Finish(entry);
        return;
    }
    entry.state.suspendFrame = now.frame;
    // The awaitable noted only a duration: a wait of 0.5 begun at game time 10.0 becomes 10.5.
    if (entry.state.wait == RoutineWait::GameTime) entry.state.until += now.gameTime;
    if (entry.state.wait == RoutineWait::RealTime) entry.state.until += now.realTime;
}

// Also called for entries Stop has already marked dead, so the owner's count drops only on the
// change from live.
void RoutineScheduler::Finish(Entry& entry) {
    if (entry.live) {
        entry.live = false;
        if (entry.owner) --entry.owner->_routineCount;
    }
    Routine ended = std::move(entry.routine);  // the frame (and nested ones) go here
}

bool RoutineScheduler::Ready(const Entry& entry, const Moment& now) {
    // A routine suspended in frame 7 is first looked at in frame 8, even if its wait is zero
    // seconds.
    if (entry.state.suspendFrame >= now.frame) return false;
    switch (entry.state.wait) {
        case RoutineWait::None:
        case RoutineWait::NextFrame:
            return true;
        case RoutineWait::GameTime:
            return now.gameTime + TIME_EPSILON >= entry.state.until;
        case RoutineWait::RealTime:
            return now.realTime + TIME_EPSILON >= entry.state.until;
        case RoutineWait::Predicate:
            return !entry.state.predicate || entry.state.predicate();
    }
    return true;
}

void RoutineScheduler::ResumeRoutines(const Moment& now) {
    {
        const Walk walk(_depth);
        // Entries started during the walk are appended; they suspended in this frame and wait.
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            // Walked by index because a step may append to the vector; the entry itself does not
            // move.
            Entry& entry = *_entries[i];
            if (!entry.live || entry.running) continue;
            // Ready may call the routine's predicate, and that may stop this very routine, so
            // `live` is tested again.
            if (!Ready(entry, now) || !entry.live) continue;
            Step(entry, now);
        }
    }
    if (_depth == 0) Compact();
}

// Marks the entry dead and lowers the count at once, but leaves a running frame to Step, as a
// coroutine must not be destroyed while it executes. A zero, unknown or ended handle does nothing.
void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& entry : _entries) {
        if (entry->id == handle.id) {
            if (!entry->live) return;
            entry->live = false;
            if (entry->owner) --entry->owner->_routineCount;
            if (!entry->running) Finish(*entry);
            return;
        }
    }
}

void RoutineScheduler::StopNamed(const Behaviour* owner, std::string_view name) {
    // The count spares owners without live routines the scan; entries without an owner are not
    // counted, so null always scans.
    if (owner && owner->_routineCount == 0) return;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        if (entry.live && entry.owner == owner && entry.name == name) Stop({entry.id});
    }
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    if (owner && owner->_routineCount == 0) return;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        if (entry.live && entry.owner == owner) Stop({entry.id});
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle) return false;
    for (const auto& entry : _entries) {
        if (entry->id == handle.id) return entry->live;
    }
    return false;
}

bool RoutineScheduler::IsRunning(const Behaviour* owner, std::string_view name) const {
    for (const auto& entry : _entries) {
        if (entry->live && entry->owner == owner && entry->name == name) return true;
    }
    return false;
}

// `dueTime` is an absolute game time, not a delay. The frame is noted so that a call already due
// still waits for a later frame. Calls of the same name add up rather than replace each other.
void RoutineScheduler::Invoke(Behaviour* owner, std::string_view name, std::function<void()> call,
                              double dueTime, const Moment& now) {
    Call pending;
    pending.sequence = _nextSequence++;
    pending.owner = owner;
    pending.name = std::string(name);
    pending.call = std::move(call);
    pending.dueTime = dueTime;
    pending.frame = now.frame;
    if (owner) ++owner->_invokeCount;
    _calls.push_back(std::move(pending));
}

// Only marks the call, so indices held by RunDueInvokes stay valid, and a second ending cannot
// lower the count twice.
void RoutineScheduler::EndCall(Call& call) {
    if (!call.live) return;
    call.live = false;
    if (call.owner) --call.owner->_invokeCount;
}

void RoutineScheduler::CancelInvoke(const Behaviour* owner, std::string_view name) {
    for (Call& call : _calls) {
        if (call.live && call.owner == owner && call.name == name) {
            EndCall(call);
            // Releases what the function captured now instead of at the next sweep.
            call.call = nullptr;
        }
    }
}

void RoutineScheduler::CancelAllInvokes(const Behaviour* owner) {
    for (Call& call : _calls) {
        if (call.live && call.owner == owner) {
            EndCall(call);
            call.call = nullptr;
        }
    }
}

bool RoutineScheduler::IsInvoking(const Behaviour* owner, std::string_view name) const {
    return std::any_of(_calls.begin(), _calls.end(), [&](const Call& call) {
        return call.live && call.owner == owner && call.name == name;
    });
}

// Picks the due calls before running any, so calls added meanwhile wait for a later pass. The
// indices hold because new calls are appended and sweeping waits until the walk is over.
void RoutineScheduler::RunDueInvokes(const Moment& now) {
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < _calls.size(); ++i) {
        const Call& call = _calls[i];
        if (call.live && call.frame < now.frame && now.gameTime + TIME_EPSILON >= call.dueTime) {
            due.push_back(i);
        }
    }
    if (due.empty()) return;
    // Earliest due time first, then order of request: times 1.2, 0.9 and 0.9 with sequences 1, 2
    // and 3 run as 2, 3, 1.
    std::stable_sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
        if (_calls[a].dueTime != _calls[b].dueTime) return _calls[a].dueTime < _calls[b].dueTime;
        return _calls[a].sequence < _calls[b].sequence;
    });
    {
        const Walk walk(_depth);
        for (std::size_t index : due) {
            Call& call = _calls[index];
            if (!call.live) continue;  // cancelled by an earlier call of this frame
            // Moved out and ended before it runs, so the function may invoke the same name again
            // and does not count as pending itself.
            std::function<void()> run = std::move(call.call);
            EndCall(call);
            // `call` may move while `run` adds calls; it is not touched again.
            if (run) run();
        }
    }
    if (_depth == 0) Compact();
}

// Called only at depth zero, since erasing shifts the positions that walks rely on.
void RoutineScheduler::Compact() {
    std::erase_if(_entries, [](const std::unique_ptr<Entry>& entry) {
        return !entry->live && !entry->running;
    });
    std::erase_if(_calls, [](const Call& call) { return !call.live; });
}

// How long nothing needs to run: infinity when nothing waits, zero when something is overdue. At
// game time 10.0, a wait until 10.5 and a call due at 10.2 give 0.2.
double RoutineScheduler::SecondsUntilDue(const Moment& now) const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& entry : _entries) {
        if (!entry->live || entry->running) continue;
        switch (entry->state.wait) {
            case RoutineWait::GameTime:
                soonest = std::min(soonest, entry->state.until - now.gameTime);
                break;
            case RoutineWait::RealTime:
                soonest = std::min(soonest, entry->state.until - now.realTime);
                break;
            default:
                // Next-frame waits and predicates need a look every frame, so nothing else can
                // make the answer larger than zero.
                return 0.0;
        }
    }
    for (const Call& call : _calls) {
        if (call.live) soonest = std::min(soonest, call.dueTime - now.gameTime);
    }
    return std::max(0.0, soonest);
}

// Counts live entries rather than taking the size, as stopped ones may still await the sweep.
std::size_t RoutineScheduler::RoutineCount() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(),
                                                  [](const auto& entry) { return entry->live; }));
}

std::size_t RoutineScheduler::PendingInvokeCount() const {
    return static_cast<std::size_t>(
        std::count_if(_calls.begin(), _calls.end(), [](const Call& call) { return call.live; }));
}

}  // namespace Velmora::Runtime
