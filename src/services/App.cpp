// Start-up of the game: profile, outside services, static data, advertising; see App.h.
#include "services/App.h"

#include <utility>

#include "data/Helper.h"
#include "data/ParserRegistry.h"
#include "profile/User.h"
#include "runtime/core/Application.h"
#include "runtime/core/GameObject.h"
#include "services/AdManager.h"
#include "services/Analytics.h"
#include "services/BuildSetting.h"
#include "services/MainThread.h"
#include "services/Services.h"

namespace Velmora::Core {
namespace {

using BuildTools::BuildSetting;

// Brings the game up in a fixed order and keeps one application object for the run. Awake
// registers the object and starts the platform-suite check; Start then runs Co_Start, which goes
// through error reporting, static data, progression analytics and ads before it raises
// `_isInitialized`. Start-up does not wait for the suite check, whose answer only opens the crash
// log, named events and push messages when it comes. RunRoutine and DelayCall lend the registered
// object to code that needs a coroutine host.
App*& Singleton() {
    static App* app = nullptr;
    return app;
}

// Push messages: the token is a credential of this device, so only its arrival is logged.
void RegistMessage(IPlatformServices& suite) {
    // The handler keeps a reference to `suite`, so the suite must outlive it. The topic
    // subscription runs directly on the thread that delivers the token; only the log line is
    // posted.
    suite.AddTokenReceivedHandler([&suite](const std::string&) {
        MainThread::Post([] { Runtime::Log::Info("Received Registration Token: "); });
        suite.SubscribeTopic(App::PUSH_TOPIC);
    });
    suite.AddMessageReceivedHandler([](const std::string& from) {
        MainThread::Post([from] { Runtime::Log::Info("Received a new message from: " + from); });
    });
}

}  // namespace

App::App() : _isServicesReady(std::make_shared<std::atomic<bool>>(false)) {}

// Only the base is copied. The other members take their default values, so a clone never holds the
// original's log subscription and cannot end it.
App::App(const App& other)
    : Cloneable(other), _isServicesReady(std::make_shared<std::atomic<bool>>(false)) {}

App::~App() {
    // The log listener holds a raw `this`, so it must be gone before the object is. Zero means no
    // subscription, which makes this a no-op after OnDestroy has run.
    if (_logSubscription != 0) Runtime::Log::Unsubscribe(_logSubscription);
    if (Singleton() == this) Singleton() = nullptr;
}

App* App::singleton() {
    return Singleton();
}

bool App::IsInitialized() {
    const App* app = Singleton();
    return app != nullptr && app->_isInitialized;
}

void App::Awake() {
    User::Init(false);
    _isInitialized = false;
    Runtime::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    Runtime::Application::SetFullScreen(true);
    if (Singleton() != nullptr && Singleton() != this) {
        // The first scene was entered again: the application object of the run stays.
        Runtime::Destroy(GetGameObject());
        return;
    }
    Singleton() = this;
    // Comes before InitServices, whose callbacks post their log lines to the main thread.
    MainThread::Attach();
    IAppEvents& appEvents = Services::AppEvents();
    if (appEvents.IsInitialized()) appEvents.ActivateApp();
    InitServices();
}

void App::InitServices() {
    IPlatformServices& suite = Services::Platform();
    // The callback captures this copy of the pointer instead of `this`, so a late answer still has
    // a valid flag to write to.
    std::shared_ptr<std::atomic<bool>> ready = _isServicesReady;
    // Runs on the suite's thread: it sets flags and adds handlers, nothing more; its log
    // line goes through the main thread.
    suite.CheckAndFixDependenciesAsync([ready, &suite](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            // One answer raises two flags: this one lets LogMessageReceiver write to the crash
            // log, the one in Analytics lets named events through.
            ready->store(true);
            Analytics::SetReady();
            RegistMessage(suite);
            return;
        }
        MainThread::Post([status] {
            Runtime::Log::Error("Could not resolve all platform-service dependencies: " +
                                std::string(ToString(status)));
        });
    });
}

void App::Start() {
    StartCoroutine("Co_Start", Co_Start());
}

void App::InitErrorSender() {
    if (BuildSetting::IS_DEV()) _slack = std::make_unique<SlackLogger>();
    // A second subscription would report each error line twice.
    if (_logSubscription != 0) return;
    _logSubscription = Runtime::Log::Subscribe(
        [this](const std::string& condition, const std::string& stackTrace, Runtime::LogType type) {
            LogMessageReceiver(condition, stackTrace, type);
        });
}

Runtime::Routine App::Co_Start() {
    // Runs first so that errors in the later steps, such as a missing parser, already reach the
    // reporters.
    InitErrorSender();
    Runtime::DontDestroyOnLoad(GetGameObject());

    // Shared with the load callback, which may still run after this coroutine has been dropped.
    auto loaded = std::make_shared<bool>(false);
    if (std::unique_ptr<Statics::IParser> parser = Statics::ParserRegistry::Create(PARSER_NAME)) {
        Statics::HelperSettings settings;
        settings.isDev = BuildSetting::IS_DEV();
        settings.serverUrl = BuildSetting::SERVER_URL();
        settings.runRoutine = [](Runtime::Routine routine) {
            return RunRoutine(std::move(routine));
        };
        Statics::Helper::Init(std::move(parser), std::move(settings));
        // Whether the tables were read does not hold start-up: readers get defaults.
        Statics::Helper::Load([loaded](bool) { *loaded = true; });
    } else {
        // The flag is raised here too; otherwise the wait below would never end without a parser.
        Runtime::Log::Error(std::string(PARSER_NAME) + " is null");
        *loaded = true;
    }

    co_await Runtime::NextFrame();
    while (!*loaded) co_await Runtime::NextFrame();

    // Ad handlers report to this service, so it is initialised before AdManager::Init can set off
    // any notices.
    Services::Progression().Initialize();
    co_await Runtime::NextFrame();

    AdManager::Init();
    co_await Runtime::NextFrame();

    _isInitialized = true;
}

void App::LogMessageReceiver(const std::string& condition, const std::string& stackTrace,
                             Runtime::LogType type) {
    if (type != Runtime::LogType::Error && type != Runtime::LogType::Exception) return;
    if (_slack) _slack->SendToRemote(condition, stackTrace);
    // Error lines that come before the suite is ready are not kept for the crash log.
    if (IsServicesReady()) Services::Platform().CrashLog(condition + stackTrace);
}

void App::OnApplicationPause(bool paused) {
    if (paused) return;
    IAppEvents& appEvents = Services::AppEvents();
    // Awake activates only an SDK that is already initialised. If it was not, the first return
    // from pause starts it here, and activation follows once Init calls back.
    if (appEvents.IsInitialized()) {
        appEvents.ActivateApp();
    } else {
        appEvents.Init([] { Services::AppEvents().ActivateApp(); });
    }
}

void App::OnDestroy() {
    if (_logSubscription != 0) {
        Runtime::Log::Unsubscribe(_logSubscription);
        // Zeroed so that the destructor does not unsubscribe a second time.
        _logSubscription = 0;
    }
    if (Singleton() == this) Singleton() = nullptr;
}

bool App::RunRoutine(Runtime::Routine routine) {
    App* app = Singleton();
    if (app == nullptr) return false;
    // The coroutine handle is turned into a bool, so true means the routine was started, not that
    // it finished.
    return static_cast<bool>(app->StartCoroutine(std::move(routine)));
}

void App::DelayCall(std::function<void()> method, float time) {
    App* app = Singleton();
    if (app == nullptr) return;
    app->StartCoroutine(Co_DelayCall(std::move(method), time));
}

// Takes `method` by value so that the coroutine owns it; DelayCall has long returned when the wait
// ends.
Runtime::Routine App::Co_DelayCall(std::function<void()> method, float time) {
    co_await Runtime::WaitForSeconds(time);
    if (method) method();
}

}  // namespace Velmora::Core
