// The error reporter: the report exactly as composed, as the webhook receives it, once per
// stack trace, and never with the webhook's address in the log.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "runtime/core/Application.h"
#include "runtime/io/WebClient.h"
#include "services/ServicesFixture.h"
#include "services/SlackLogger.h"
#include "support/LocalHttpServer.h"
#include "support/WebPump.h"

namespace Velmora::Core {
namespace {

using Mosslight::Testing::LocalHttpServer;
using Mosslight::Testing::PumpWebUntil;

constexpr const char* HOOK_PATH = "/services/T000/B000/secret-token-123";

class SlackLoggerTest : public Testing::ServicesTest {
protected:
    SlackLoggerTest() {
        Runtime::Application::SetVersion("1.2.3");
        Runtime::Application::SetProductName("Mosslight");
        server.Respond("POST", HOOK_PATH, 200, "ok");
    }
    ~SlackLoggerTest() override { Runtime::WebClient::Shutdown(); }

    bool WaitForPosts(std::size_t count) {
        return PumpWebUntil([&] { return server.RequestCount() >= count; }) &&
               PumpWebUntil([&] { return Runtime::WebClient::PendingCount() == 0; });
    }

    LocalHttpServer server;
    SlackLogger slack{server.Url(HOOK_PATH)};
};

TEST_F(SlackLoggerTest, ReportIsComposedInTheFixedOrder) {
    slack.SetupAdditionalData("Device", "desktop");
    const std::string body = SlackLogger::Body(slack.Compose("Load Fail", "at Engine.Load\n"));
    EXPECT_EQ(body,
              R"({"text":"Exception Occured : aos v1.2.3 Mosslight","attachments":[)"
              R"({"color":"ff5040","title":"Exception type","text":"Load Fail"},)"
              R"({"color":"50ff40","title":"Callstack","text":"at Engine.Load\n"},)"
              R"({"color":"5040ff","title":"Device","text":"desktop"}],"icon_emoji":":ghost:"})");
}

TEST_F(SlackLoggerTest, WebhookReceivesTheReportAsAUtf8JsonPost) {
    ASSERT_TRUE(slack.SendToRemote("Häppy ☂ error", "trace A"));
    ASSERT_TRUE(WaitForPosts(1));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, HOOK_PATH);
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].HeaderCount("Content-Type"), 1u);
    EXPECT_EQ(requests[0].Header("Method"), "POST");
    EXPECT_EQ(requests[0].body, SlackLogger::Body(slack.Compose("Häppy ☂ error", "trace A")));
    const auto received = nlohmann::json::parse(requests[0].body);
    EXPECT_EQ(received["attachments"][0]["text"], "Häppy ☂ error");
    EXPECT_EQ(received["attachments"][1]["text"], "trace A");
}

TEST_F(SlackLoggerTest, EachStackTraceIsReportedOncePerRun) {
    EXPECT_TRUE(slack.SendToRemote("first message", "trace A"));
    EXPECT_FALSE(slack.SendToRemote("other message", "trace A"));
    EXPECT_TRUE(slack.SendToRemote("first message", "trace B"));
    ASSERT_TRUE(WaitForPosts(2));

    // The two posts travel side by side and may arrive in either order.
    std::vector<std::string> traces;
    for (const auto& request : server.Requests()) {
        traces.push_back(nlohmann::json::parse(request.body)["attachments"][1]["text"]);
    }
    std::sort(traces.begin(), traces.end());
    EXPECT_EQ(traces, (std::vector<std::string>{"trace A", "trace B"}));
    EXPECT_EQ(slack.reportHashValue, (std::vector<std::int32_t>{SlackLogger::Hash("trace A"),
                                                                SlackLogger::Hash("trace B")}));
}

TEST_F(SlackLoggerTest, EmptyWebhookTurnsReportsOff) {
    SlackLogger off{""};
    EXPECT_FALSE(off.IsEnabled());
    EXPECT_FALSE(off.SendToRemote("message", "trace"));
    EXPECT_TRUE(off.reportHashValue.empty());
    EXPECT_EQ(Runtime::WebClient::PendingCount(), 0u);
}

TEST_F(SlackLoggerTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const std::string broken = std::string("bad \xff\xfe byte");
    ASSERT_TRUE(slack.SendToRemote(broken, "trace"));
    ASSERT_TRUE(WaitForPosts(1));
    const auto received = nlohmann::json::parse(server.Requests()[0].body);
    EXPECT_EQ(received["attachments"][0]["text"], "bad \xEF\xBF\xBD\xEF\xBF\xBD byte");
}

TEST_F(SlackLoggerTest, FailedDeliveryIsAWarningWithoutTheAddress) {
    LocalHttpServer failing;
    failing.Respond("POST", HOOK_PATH, 500, "boom");
    SlackLogger toFailing{failing.Url(HOOK_PATH)};
    ASSERT_TRUE(toFailing.SendToRemote("message", "trace"));
    ASSERT_TRUE(PumpWebUntil([&] { return toFailing.PendingCount() == 0; }));

    EXPECT_TRUE(Lines(Runtime::LogType::Error).empty());
    ASSERT_EQ(Lines(Runtime::LogType::Warning).size(), 1u);
    const std::string warning = Lines(Runtime::LogType::Warning)[0];
    EXPECT_EQ(warning.rfind("Error report not delivered: ", 0), 0u) << warning;
    EXPECT_NE(warning.find("HTTP 500"), std::string::npos) << warning;
    EXPECT_FALSE(AnyLineContains("secret-token-123"));
}

TEST_F(SlackLoggerTest, UnreachableWebhookNeverShowsItsToken) {
    SlackLogger nowhere{"http://127.0.0.1:1/services/secret-token-123"};
    ASSERT_TRUE(nowhere.SendToRemote("message", "trace"));
    ASSERT_TRUE(PumpWebUntil([&] { return nowhere.PendingCount() == 0; }));
    EXPECT_EQ(Lines(Runtime::LogType::Warning).size(), 1u);
    EXPECT_FALSE(AnyLineContains("secret-token-123"));
}

TEST_F(SlackLoggerTest, HashIsStableAndTellsTracesApart) {
    EXPECT_EQ(SlackLogger::Hash("at A\nat B\n"), SlackLogger::Hash(std::string("at A\nat B\n")));
    EXPECT_NE(SlackLogger::Hash("at A\nat B\n"), SlackLogger::Hash("at A\nat C\n"));
    // 32-bit FNV-1a of the empty text is its offset basis.
    EXPECT_EQ(static_cast<std::uint32_t>(SlackLogger::Hash("")), 2166136261u);
}

}  // namespace
}  // namespace Velmora::Core
