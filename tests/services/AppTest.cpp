// Start-up of the game: the order of creation, the start routine's frames, the platform-
// services check answered from the suite's thread, the log receiver, the error reports of
// development builds (received by a local webhook, with its address kept out of the log),
// resume notices, and the routines the application object hosts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/DataBase.h"
#include "data/Helper.h"
#include "data/Level.h"
#include "data/Parser.h"
#include "data/ParserRegistry.h"
#include "profile/User.h"
#include "runtime/core/Application.h"
#include "runtime/core/GameObject.h"
#include "runtime/io/WebClient.h"
#include "services/App.h"
#include "services/FakeServices.h"
#include "services/ServicesFixture.h"
#include "services/WebhookSetting.h"
#include "services/local/LocalAppEvents.h"
#include "services/local/LocalPlatformServices.h"
#include "support/LocalHttpServer.h"
#include "support/WebPump.h"

namespace Velmora::Core {
namespace {

using BuildTools::BuildSetting;
using Runtime::LogType;

// Starts with empty static data and runs the application object against the local platform suite
// and app-events service, with a recording fake for progression. The suite answers from its own
// thread, so tests that depend on it settle it first; the start routine itself moves one step per
// tick.
class AppTest : public Testing::ServicesTest {
protected:
    AppTest() {
        ::unsetenv(WebhookSetting::ENV);
        // Tables, helper and profile are static and outlive a test. They are emptied so that
        // whatever a test finds loaded was loaded by its own application object.
        Statics::DataBase::Clear();
        Statics::Helper::Shutdown();
        User::Unload();
        auto platform = std::make_unique<LocalPlatformServices>();
        suite = platform.get();
        Services::SetPlatform(std::move(platform));
        auto appEvents = std::make_unique<LocalAppEvents>();
        events = appEvents.get();
        Services::SetAppEvents(std::move(appEvents));
        auto recording = std::make_unique<Testing::RecordingProgression>();
        progression = recording.get();
        Services::SetProgression(std::move(recording));
    }
    // This body runs before the base fixture is taken down, so the world still exists while the
    // static services are shut.
    ~AppTest() override {
        ::unsetenv(WebhookSetting::ENV);
        Runtime::WebClient::Shutdown();
        Statics::Helper::Shutdown();
        Statics::DataBase::Clear();
        User::Unload();
        // One test registers an empty parser under this name. The registry is static, so without
        // this later tests would start up without tables.
        Statics::ParserRegistry::Register(std::string(Statics::Parser::REGISTERED_NAME),
                                          [] { return std::make_unique<Statics::Parser>(); });
    }

    // The component is set up inside AddComponent, so the singleton and profile are in place on
    // return, while the start routine waits for the first tick.
    App* CreateApp() { return Runtime::GameObject::Create("App")->AddComponent<App>(); }

    // The suite's thread has answered and the main thread has taken what it handed over.
    void SettleServices() {
        // The order matters: a tick before the suite is idle could run too early to take the
        // answer over.
        suite->WaitIdle();
        world.Tick();
    }

    LocalPlatformServices* suite = nullptr;
    LocalAppEvents* events = nullptr;
    Testing::RecordingProgression* progression = nullptr;
};

TEST_F(AppTest, CreationLoadsTheProfileAndAsksForSixtyFramesFullScreen) {
    // Both values start out different from the expected ones, so the test passes only if creation
    // sets them.
    Runtime::Application::SetTargetFrameRate(-1);
    Runtime::Application::SetFullScreen(false);
    App* app = CreateApp();
    EXPECT_EQ(App::singleton(), app);
    EXPECT_TRUE(User::IsInitialize());
    EXPECT_FALSE(App::IsInitialized());
    EXPECT_EQ(Runtime::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(Runtime::Application::FullScreen());
}

// Each tick takes the start routine to its next wait. The checks between ticks pin the order
// tables, analytics, advertising; moving a step to another frame fails here.
TEST_F(AppTest, ReleaseStartUpLoadsAtOnceAndIsInitialisedInTheFourthFrame) {
    CreateApp();
    world.Tick();  // 1: the start routine loads the shipped tables
    EXPECT_GT(Statics::DataBase::GetCount<Statics::Level>(), 0);
    EXPECT_FALSE(progression->initialized);
    world.Tick();  // 2: analytics
    EXPECT_TRUE(progression->initialized);
    EXPECT_EQ(AdManager::singleton(), nullptr);
    world.Tick();  // 3: advertising
    EXPECT_NE(AdManager::singleton(), nullptr);
    EXPECT_FALSE(App::IsInitialized());
    world.Tick();  // 4
    EXPECT_TRUE(App::IsInitialized());
    EXPECT_TRUE(Lines(LogType::Error).empty());
}

TEST_F(AppTest, ApplicationObjectSurvivesSceneLoads) {
    App* app = CreateApp();
    world.Tick();
    // No scene is loaded here. Being in the kept scene is what lets the object survive a load.
    EXPECT_EQ(app->GetGameObject()->GetScene(), &world.KeptScene());
}

TEST_F(AppTest, MissingParserIsLoggedAndStartUpGoesOn) {
    // Has to come before the first tick, when the start routine looks the parser up.
    Statics::ParserRegistry::Register(std::string(App::PARSER_NAME), nullptr);
    CreateApp();
    // The same four frames as a normal start: a missing parser neither stops nor delays the
    // routine.
    world.Tick(4);
    EXPECT_TRUE(App::IsInitialized());
    EXPECT_TRUE(Logged("Velmora.Statics.Parser is null"));
    EXPECT_EQ(Statics::DataBase::GetCount<Statics::Level>(), 0);
}

TEST_F(AppTest, ReadySuiteTurnsOnEventsAndPushMessages) {
    App* app = CreateApp();
    SettleServices();
    EXPECT_TRUE(app->IsServicesReady());
    EXPECT_TRUE(Analytics::IsReady());
    EXPECT_EQ(suite->Topics(), (std::vector<std::string>{App::PUSH_TOPIC}));
    // The log announces the token without its value, which the next check confirms.
    EXPECT_TRUE(Logged("Received Registration Token: "));
    EXPECT_FALSE(AnyLineContains(LocalPlatformServices::REGISTRATION_TOKEN));

    suite->DeliverMessage("sender-7");
    // The message also comes by way of the suite, so it needs another settle before it shows up in
    // the log.
    SettleServices();
    EXPECT_TRUE(Logged("Received a new message from: sender-7"));
}

TEST_F(AppTest, FailedDependencyCheckLeavesTheSuiteOffForTheRun) {
    // Set before creation, because creating the application object is what starts the check.
    suite->SetDependencyStatus(DependencyStatus::UnavailableMissing);
    App* app = CreateApp();
    SettleServices();
    EXPECT_FALSE(app->IsServicesReady());
    EXPECT_FALSE(Analytics::IsReady());
    EXPECT_TRUE(suite->Topics().empty());
    EXPECT_EQ(Lines(LogType::Error),
              (std::vector<std::string>{
                  "Could not resolve all platform-service dependencies: UnavailableMissing"}));
    world.Tick(4);
    EXPECT_TRUE(App::IsInitialized());
    // The dependency error above was logged as an error, yet nothing went to the crash log, as the
    // suite never became ready.
    EXPECT_TRUE(suite->CrashLines().empty());
}

TEST_F(AppTest, ErrorLinesReachTheCrashLogOnceTheSuiteIsReady) {
    // Holding the answer back guarantees that the first error falls into the time before the suite
    // is ready.
    suite->Hold();
    CreateApp();
    world.Tick();
    Runtime::Log::Error("before the suite answered");
    suite->Release();
    SettleServices();
    Runtime::Log::Warning("a warning");
    Runtime::Log::Info("a line");
    Runtime::Log::Error("Load Fail");
    Runtime::Log::Exception("thrown");
    const auto lines = suite->CrashLines();
    // Two of five lines: the early error is not sent on afterwards, and the warning and the plain
    // line do not count as errors.
    ASSERT_EQ(lines.size(), 2u);
    // The exception is the last captured line, so "Load Fail" is the one before it. Any new log
    // call after it would shift this index.
    const Testing::LoggedLine& load = captured.Lines()[captured.Lines().size() - 2];
    // The trace follows the message directly, with nothing put between them.
    EXPECT_EQ(lines[0], "Load Fail" + load.stackTrace);
    EXPECT_EQ(lines[1].rfind("thrown", 0), 0u);
}

TEST_F(AppTest, ReleaseBuildHasNoErrorReporter) {
    ::setenv(WebhookSetting::ENV, "http://127.0.0.1:9/hook", 1);
    // The address is already set when the application object is created, so it is the build kind
    // alone that leaves the reporter out.
    App* app = CreateApp();
    world.Tick();
    EXPECT_EQ(app->Slack(), nullptr);
}

// Logs each message from one call site, so every line carries the same stack trace. The
// messages come in a list of run-time length: a loop over a fixed pair is unrolled by an
// optimised build into two call sites, and so two traces.
[[gnu::noinline]] void LogErrorsFromOnePlace(const std::vector<std::string>& messages) {
    for (const std::string& message : messages) Runtime::Log::Error(message);
}

TEST_F(AppTest, DevelopmentBuildReportsEachErrorStackOnceToTheWebhook) {
    Mosslight::Testing::LocalHttpServer server;
    const std::string hookPath = "/services/T1/B2/hook-token-xyz";
    server.Respond("POST", hookPath, 200, "ok");
    // The start-up must also finish when the server does not have the version file.
    server.Respond("GET", "/statics/versions.json", 404, "none");
    BuildTools::BuildSetting dev = Testing::TestBuild(true);
    // The address is known only once the server runs, so the settings record is built after it.
    dev._url = server.Url("/statics");
    BuildSetting::Set(dev);
    ::setenv(WebhookSetting::ENV, server.Url(hookPath).c_str(), 1);

    App* app = CreateApp();
    // The development start waits on the local server's answer: let real time pass between
    // frames so the server's thread gets the CPU on a busy machine.
    ASSERT_TRUE(Mosslight::Testing::PumpWebUntil([&] {
        // The condition also drives the game: each time it is asked, one frame passes.
        world.Tick();
        return App::IsInitialized();
    }));
    ASSERT_NE(app->Slack(), nullptr);
    ASSERT_TRUE(app->Slack()->IsEnabled());
    // Lets the requests of the start-up finish, so the count taken next is a steady baseline.
    Mosslight::Testing::PumpWebUntil([] { return Runtime::WebClient::PendingCount() == 0; });
    const std::size_t before = server.RequestCount();

    // Different texts with the same stack trace: the second must be held back, which shows that
    // reports are told apart by trace and not by message.
    LogErrorsFromOnePlace({"Tile view missing", "Tile view missing again"});
    Runtime::Log::Warning("only a warning");
    // Waiting for a new request alone could end too early; with nothing pending, a second report
    // would have arrived as well.
    ASSERT_TRUE(Mosslight::Testing::PumpWebUntil(
        [&] { return server.RequestCount() > before && Runtime::WebClient::PendingCount() == 0; }));

    std::vector<Mosslight::Testing::ReceivedRequest> reports;
    // The first message is also the beginning of the second, so this filter would catch a report
    // of either one.
    for (const auto& request : server.Requests()) {
        if (request.method == "POST" &&
            request.body.find("Tile view missing") != std::string::npos) {
            reports.push_back(request);
        }
    }
    ASSERT_EQ(reports.size(), 1u);
    const auto body = nlohmann::json::parse(reports[0].body);
    EXPECT_EQ(body["attachments"][0]["text"], "Tile view missing");
    // The body is composed again from the trace it carries and compared as text, which checks the
    // whole layout and not just the fields read above.
    EXPECT_EQ(reports[0].body,
              SlackLogger::Body(app->Slack()->Compose(
                  "Tile view missing", body["attachments"][1]["text"].get<std::string>())));
    EXPECT_FALSE(AnyLineContains("hook-token-xyz"));
    EXPECT_FALSE(AnyLineContains(hookPath));
}

// The first resume asks for initialisation, and activation follows when that completes in the next
// frame. From then on a resume activates at once, a pause does nothing, and no second request is
// made.
TEST_F(AppTest, ResumeInitialisesTheAppEventsServiceOnceThenOnlyActivates) {
    CreateApp();
    EXPECT_EQ(events->Activations(), 0);
    Runtime::Application::NotifyPause(true);
    Runtime::Application::NotifyPause(false);
    EXPECT_EQ(events->InitRequests(), 1);
    EXPECT_EQ(events->Activations(), 0);
    world.Tick();
    EXPECT_EQ(events->Activations(), 1);

    Runtime::Application::NotifyPause(true);
    EXPECT_EQ(events->Activations(), 1);
    Runtime::Application::NotifyPause(false);
    EXPECT_EQ(events->InitRequests(), 1);
    EXPECT_EQ(events->Activations(), 2);
}

TEST_F(AppTest, CreationActivatesAnAlreadyInitialisedAppEventsService) {
    // The tick completes the initialisation, so the application object finds the service ready and
    // activates it without waiting for a resume.
    events->Init({});
    world.Tick();
    CreateApp();
    EXPECT_EQ(events->Activations(), 1);
}

TEST_F(AppTest, SecondApplicationObjectRemovesItself) {
    App* first = CreateApp();
    world.Tick();
    // Taken after the first object has settled, so any increase would come from the second.
    const int activations = events->Activations();
    // The first scene entered again builds its application object once more.
    const Runtime::Ref<App> second = CreateApp();
    // The newcomer must not take over the singleton, not even for the frame before it goes.
    EXPECT_EQ(App::singleton(), first);
    // The removal is completed by this tick; until then both objects exist.
    world.Tick();

    EXPECT_FALSE(second) << "the second application object lives on";
    EXPECT_EQ(App::singleton(), first);
    EXPECT_EQ(world.FindObjectOfType<App>(), first);
    // It started nothing of its own on the way out.
    EXPECT_EQ(events->Activations(), activations);
    // The run's object still hears the log once the second is gone.
    suite->WaitIdle();
    world.Tick();
    ASSERT_TRUE(first->IsServicesReady());
    Runtime::Log::Error("after the second object");
    // Exactly one line: two would mean that both objects listen to the log, none that the second
    // took the receiver away when it left.
    EXPECT_EQ(suite->CrashLines().size(), 1u);
}

TEST_F(AppTest, RoutinesAndDelayedCallsNeedTheApplicationObject) {
    int calls = 0;
    // With no application object there is nothing to host a routine, and the caller learns this
    // from the result.
    EXPECT_FALSE(App::RunRoutine(Runtime::Routine()));
    App::DelayCall([&] { ++calls; }, 0.1f);
    // Ten frames last longer than the 0.1 s delay, so a call that had been accepted would have run
    // by now. It is dropped for good: creating the object below does not bring it back.
    world.Tick(10);
    EXPECT_EQ(calls, 0);

    CreateApp();
    App::DelayCall([&] { ++calls; }, 0.5f);
    // 0.45 s lies just short of the 0.5 s delay, and the further 0.1 s takes it to 0.55.
    Seconds(0.45);
    EXPECT_EQ(calls, 0);
    Seconds(0.1);
    EXPECT_EQ(calls, 1);
    // An empty function is accepted and simply does nothing when its time comes.
    App::DelayCall(nullptr, 0.1f);
    Seconds(0.2);
    EXPECT_EQ(calls, 1);
}

// Counts once when started and once per frame after that. It never ends by itself, so its host
// decides how long it runs, and the counter must stay alive for as long as it does.
Runtime::Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await Runtime::NextFrame();
    }
}

TEST_F(AppTest, RunRoutineHostsARoutineOnTheApplicationObject) {
    CreateApp();
    int frames = 0;
    EXPECT_TRUE(App::RunRoutine(CountFrames(&frames)));
    // The routine runs up to its first wait inside RunRoutine, hence 1 before any tick and 4 after
    // three.
    EXPECT_EQ(frames, 1);
    world.Tick(3);
    EXPECT_EQ(frames, 4);
}

TEST_F(AppTest, WholeStartUpLogsNoKey) {
    CreateApp();
    SettleServices();
    world.Tick(4);
    // An extra second past the start-up, so that lines logged a little later are checked too.
    Seconds(1.0);
    EXPECT_TRUE(App::IsInitialized());
    EXPECT_FALSE(AnyLineContains(BuildSetting::AD_SDK_KEY()));
    EXPECT_FALSE(AnyLineContains(BuildSetting::ADID_REWARDVIDEO()));
}

}  // namespace
}  // namespace Velmora::Core
