// The coroutine machinery of routines: nesting (an awaited routine runs inside the one
// that awaits it and hands control back when it ends), the end of a chain, exceptions, and
// the awaitables, which only note what they wait for: the scheduler turns that into times.
#include "runtime/core/Routine.h"

#include <exception>
#include <string>

#include "runtime/core/Log.h"

namespace Velmora::Runtime {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) const noexcept {
    promise_type& promise = finished.promise();
    RoutineState* state = promise.state;
    if (state && promise.parent && !state->failed) {
        state->leaf = promise.parent;
        return promise.parent;
    }
    // The outermost routine ended, or an exception ends the whole chain.
    if (state) state->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(std::string("A routine stopped on an exception: ") + error.what());
    } catch (...) {
        Log::Exception("A routine stopped on an exception");
    }
    if (state) state->failed = true;
}

bool Routine::NestedAwaiter::await_ready() const noexcept {
    if (!child || child.done()) return true;
    if (child.promise().state) {
        Log::Error("A routine that already runs cannot be awaited again");
        return true;
    }
    return false;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) const noexcept {
    RoutineState* state = parent.promise().state;
    child.promise().state = state;
    child.promise().parent = parent;
    if (state) state->leaf = child;
    return child;
}

namespace {

void Note(Routine::Handle routine, RoutineWait wait, double seconds) {
    if (RoutineState* state = routine.promise().state) {
        state->wait = wait;
        state->until = seconds;  // relative here; the scheduler adds the moment of the wait
    }
}

}  // namespace

void NextFrame::await_suspend(Routine::Handle routine) const noexcept {
    Note(routine, RoutineWait::NextFrame, 0.0);
}

void WaitForSeconds::await_suspend(Routine::Handle routine) const noexcept {
    Note(routine, RoutineWait::GameTime, seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) const noexcept {
    Note(routine, RoutineWait::RealTime, seconds);
}

void WaitUntil::await_suspend(Routine::Handle routine) {
    Note(routine, RoutineWait::Predicate, 0.0);
    if (RoutineState* state = routine.promise().state) state->predicate = std::move(predicate);
}

void WaitWhile::await_suspend(Routine::Handle routine) {
    Note(routine, RoutineWait::Predicate, 0.0);
    if (RoutineState* state = routine.promise().state) {
        state->predicate = [condition = std::move(predicate)] { return !condition(); };
    }
}

}  // namespace Velmora::Runtime
