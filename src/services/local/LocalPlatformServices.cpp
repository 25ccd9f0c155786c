// The platform-services suite of this build: one worker thread for its notices.
#include "services/local/LocalPlatformServices.h"

#include <utility>

namespace Velmora::Core {

// Runs queued tasks one at a time, in order, on a worker thread that sleeps on _wake. Dependency
// checks, tokens and messages go through Enqueue, so their handlers run on that thread and not on
// the caller's. One mutex guards the queue, the flags and the lists, and it is released while a
// task runs. LogEvent stays outside all this and writes straight to the main-thread-only log.
LocalPlatformServices::LocalPlatformServices() : _thread([this] { Run(); }) {}

LocalPlatformServices::~LocalPlatformServices() {
    {
        std::lock_guard lock(_mutex);
        // Set under the lock so the worker can't miss it between testing its condition and going
        // to sleep. Stopping also overrides Hold, so held tasks are run before the join.
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void LocalPlatformServices::Enqueue(Task task) {
    {
        std::lock_guard lock(_mutex);
        _tasks.push_back(std::move(task));
    }
    _wake.notify_all();
}

void LocalPlatformServices::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || (!_held && !_tasks.empty()); });
        // Work already asked for is done before the suite goes: a check in flight still
        // answers, as the real suite's would.
        if (_tasks.empty()) return;
        Task task = std::move(_tasks.front());
        _tasks.pop_front();
        _busy = true;
        // Tasks may take the mutex themselves, as DeliverMessage's does, and would deadlock if it
        // were still held.
        lock.unlock();
        task();
        lock.lock();
        _busy = false;
        if (_tasks.empty()) _idle.notify_all();
    }
}

// A task already running is not interrupted; only the next one waits.
void LocalPlatformServices::Hold() {
    std::lock_guard lock(_mutex);
    _held = true;
}

void LocalPlatformServices::Release() {
    {
        std::lock_guard lock(_mutex);
        _held = false;
    }
    _wake.notify_all();
}

void LocalPlatformServices::WaitIdle() {
    std::unique_lock lock(_mutex);
    // _busy is needed because a task leaves the queue before it runs. Calling this from a task
    // would wait for itself forever.
    _idle.wait(lock, [this] { return _tasks.empty() && !_busy; });
}

void LocalPlatformServices::SetDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(_mutex);
    _status = status;
}

void LocalPlatformServices::CheckAndFixDependenciesAsync(DependencyCallback onComplete) {
    DependencyStatus status;
    {
        std::lock_guard lock(_mutex);
        // Copied when the check is requested, so a later SetDependencyStatus does not change an
        // answer already queued.
        status = _status;
    }
    Enqueue([onComplete = std::move(onComplete), status] {
        if (onComplete) onComplete(status);
    });
}

void LocalPlatformServices::LogEvent(std::string_view name,
                                     const std::vector<EventParameter>& parameters) {
    AnalyticsLog::Json fields = AnalyticsLog::Json::object();
    for (const EventParameter& parameter : parameters) {
        // Each value keeps its own JSON type. If a name occurs twice, the last value wins.
        std::visit([&](const auto& value) { fields[parameter.name] = value; }, parameter.value);
    }
    _log.Write(SERVICE, name, std::move(fields));
}

void LocalPlatformServices::CrashLog(std::string_view line) {
    std::lock_guard lock(_mutex);
    if (_crashLines.size() >= MAX_CRASH_LINES) _crashLines.erase(_crashLines.begin());
    _crashLines.emplace_back(line);
}

void LocalPlatformServices::AddTokenReceivedHandler(TokenHandler handler) {
    // The handler is called once and not stored.
    if (!handler) return;
    // Registration answers every new listener with the device's token.
    Enqueue([handler = std::move(handler)] { handler(REGISTRATION_TOKEN); });
}

void LocalPlatformServices::AddMessageReceivedHandler(MessageHandler handler) {
    // Empty handlers are refused here, which lets DeliverMessage call each one without a test.
    if (!handler) return;
    std::lock_guard lock(_mutex);
    _messageHandlers.push_back(std::move(handler));
}

// Only records the topic, repeats included; delivery does not filter by it.
void LocalPlatformServices::SubscribeTopic(std::string_view topic) {
    std::lock_guard lock(_mutex);
    _topics.emplace_back(topic);
}

void LocalPlatformServices::DeliverMessage(std::string from) {
    Enqueue([this, from = std::move(from)] {
        std::vector<MessageHandler> handlers;
        {
            std::lock_guard lock(_mutex);
            // Copied when the task runs, so handlers added while the message was queued receive it
            // too. Calling the copies without the lock lets a handler register another or
            // subscribe to a topic.
            handlers = _messageHandlers;
        }
        for (const MessageHandler& handler : handlers) handler(from);
    });
}

std::vector<std::string> LocalPlatformServices::CrashLines() const {
    std::lock_guard lock(_mutex);
    // Returns a copy made under the lock, so the caller can read it while other threads add lines.
    return _crashLines;
}

std::vector<std::string> LocalPlatformServices::Topics() const {
    std::lock_guard lock(_mutex);
    return _topics;
}

}  // namespace Velmora::Core
