// The platform-services suite: a dependency check that must pass before anything else of
// it is used, event analytics, a crash-report log, and push messages (a registration
// token, topic subscription and incoming messages).
//
// The dependency check and the push notices complete on a thread of the suite. Handlers
// may be added from any thread; everything else is called on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Velmora::Core {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

[[nodiscard]] std::string_view ToString(DependencyStatus status);

// One parameter of an analytics event: a text, an integer or a number.
struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

class IPlatformServices {
public:
    using DependencyCallback = std::function<void(DependencyStatus)>;
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const std::string& from)>;

    virtual ~IPlatformServices() = default;

    // Checks (and where it can, fixes) what the suite needs; `onComplete` runs later,
    // on a thread of the suite.
    virtual void CheckAndFixDependenciesAsync(DependencyCallback onComplete) = 0;

    virtual void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) = 0;
    // A line kept with the next crash report.
    virtual void CrashLog(std::string_view line) = 0;

    // Push messages. A token handler hears the device's registration token; a message
    // handler hears the sender of each incoming message. Thread-safe.
    virtual void AddTokenReceivedHandler(TokenHandler handler) = 0;
    virtual void AddMessageReceivedHandler(MessageHandler handler) = 0;
    virtual void SubscribeTopic(std::string_view topic) = 0;
};

}  // namespace Velmora::Core
