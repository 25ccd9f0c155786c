// The platform-services suite of this build. It works like the real one from the game's
// side: the dependency check and every push notice complete on the suite's own thread,
// events go to the analytics log file, crash-report lines are kept for the next report.
// The answer of the dependency check can be set, so tests and developers can see the game
// run with the suite unavailable.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/IPlatformServices.h"
#include "services/local/AnalyticsLog.h"

namespace Velmora::Core {

class LocalPlatformServices final : public IPlatformServices {
public:
    static constexpr const char* SERVICE = "events";
    static constexpr const char* REGISTRATION_TOKEN = "local-registration-token";
    static constexpr std::size_t MAX_CRASH_LINES = 64;

    LocalPlatformServices();
    // Finishes the work the suite's thread has started and joins it.
    ~LocalPlatformServices() override;
    LocalPlatformServices(const LocalPlatformServices&) = delete;
    LocalPlatformServices& operator=(const LocalPlatformServices&) = delete;

    // What later dependency checks answer; Available unless told otherwise.
    void SetDependencyStatus(DependencyStatus status);

    void CheckAndFixDependenciesAsync(DependencyCallback onComplete) override;
    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;
    void CrashLog(std::string_view line) override;
    void AddTokenReceivedHandler(TokenHandler handler) override;
    void AddMessageReceivedHandler(MessageHandler handler) override;
    void SubscribeTopic(std::string_view topic) override;

    // An incoming push message from `from`, delivered on the suite's thread.
    void DeliverMessage(std::string from);
    // Holds the suite's thread back (its work waits) until Release(): a dependency check
    // that takes its time, as the real one does.
    void Hold();
    void Release();
    // Blocks until the suite's thread has nothing left to do (tests); not while held.
    void WaitIdle();

    [[nodiscard]] std::vector<std::string> CrashLines() const;
    [[nodiscard]] std::vector<std::string> Topics() const;
    [[nodiscard]] AnalyticsLog& Log() { return _log; }

private:
    using Task = std::function<void()>;

    void Enqueue(Task task);
    void Run();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Task> _tasks;
    bool _busy = false;
    bool _held = false;
    bool _stopping = false;
    DependencyStatus _status = DependencyStatus::Available;
    std::vector<MessageHandler> _messageHandlers;
    std::vector<std::string> _topics;
    std::vector<std::string> _crashLines;
    AnalyticsLog _log;
    std::thread _thread;  // last: starts when everything above exists
};

}  // namespace Velmora::Core
