// The application object: it sits in the first scene and lives for the whole run. It loads
// the player profile, starts the outside services, loads the static data, starts
// advertising and then raises IsInitialized, which the loader screen waits for before it
// opens the title. It hosts timed routines for code that has no object of its own (the
// static-data download, the title's scene switch), and passes error lines of the log to the
// crash-report service and, in development builds, to the chat error reporter.
//
// Main thread only; the platform-services check completes on the suite's thread and only
// sets a flag there.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Log.h"
#include "services/SlackLogger.h"

namespace Velmora::Core {

class App final : public Runtime::Cloneable<App, Runtime::Behaviour> {
public:
    static constexpr const char* PARSER_NAME = "Velmora.Statics.Parser";
    static constexpr const char* PUSH_TOPIC = "/topics/all";
    static constexpr int TARGET_FRAME_RATE = 60;

    App();
    // A copy is a new application object: it shares nothing with the original.
    App(const App& other);
    ~App() override;

    // The one application object, or null.
    [[nodiscard]] static App* singleton();
    // Start-up has finished.
    [[nodiscard]] static bool IsInitialized();
    // Runs `routine` on the application object; false (and nothing runs) without one.
    static bool RunRoutine(Runtime::Routine routine);
    // Calls `method` once after `time` seconds of game time (nothing without an object).
    static void DelayCall(std::function<void()> method, float time);

    // The platform-services suite passed its dependency check.
    [[nodiscard]] bool IsServicesReady() const { return _isServicesReady->load(); }
    // The error reporter; present in development builds once start-up has begun.
    [[nodiscard]] SlackLogger* Slack() const { return _slack.get(); }

    // Handles one line of the log: error and exception lines go to the error reporter and,
    // once the suite is ready, to the crash-report log.
    void LogMessageReceiver(const std::string& condition, const std::string& stackTrace,
                            Runtime::LogType type);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void InitServices();
    void InitErrorSender();
    Runtime::Routine Co_Start();
    static Runtime::Routine Co_DelayCall(std::function<void()> method, float time);

    bool _isInitialized = false;
    // Shared with the suite's thread, which may answer after this object is gone.
    std::shared_ptr<std::atomic<bool>> _isServicesReady;
    std::unique_ptr<SlackLogger> _slack;
    int _logSubscription = 0;
};

}  // namespace Velmora::Core
