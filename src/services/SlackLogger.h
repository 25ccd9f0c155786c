// The error reporter of development builds: turns an error or exception line of the log
// into a message for the team's chat webhook (title, the error, the call stack and any
// extra attachments) and posts it as a UTF-8 JSON body. Each distinct call stack is
// reported once per run, so an error raised every frame sends one message, not thousands.
//
// The webhook address carries the webhook's token, so it is a setting outside the code
// (see WebhookSetting) and is never written to the log. An empty address turns reports off.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Velmora::Runtime {
class WebRequest;
}

namespace Velmora::Core {

class SlackLogger {
public:
    using Json = nlohmann::ordered_json;

    static constexpr const char* TITLE_FORMAT = "Exception Occured : {0} v{1} {2}";
    static constexpr double POST_TIMEOUT_SECONDS = 10.0;

    // Reads the webhook address from the game's settings (WebhookSetting::Read).
    SlackLogger();
    explicit SlackLogger(std::string webhookUrl);

    // Composes one report of `condition` with `stackTrace` and posts it; false when
    // reporting is off or this stack trace was reported before in this run.
    bool SendToRemote(std::string_view condition, std::string_view stackTrace);
    // Adds an extra attachment to every later report.
    void SetupAdditionalData(std::string_view title, std::string_view contents);

    // The message object of one report, exactly as it is posted.
    [[nodiscard]] Json Compose(std::string_view condition, std::string_view stackTrace) const;
    // The body posted for `message`: compact JSON, valid UTF-8 (bytes that are not
    // UTF-8 in a log line become U+FFFD rather than breaking the report).
    [[nodiscard]] static std::string Body(const Json& message);
    // A stable hash of a stack trace (32-bit FNV-1a): equal texts, equal hashes.
    [[nodiscard]] static std::int32_t Hash(std::string_view stackTrace);

    [[nodiscard]] bool IsEnabled() const { return !_webhookUrl.empty(); }
    // Requests sent and not yet answered.
    [[nodiscard]] std::size_t PendingCount() const;

    std::vector<std::int32_t> reportHashValue;
    std::vector<Json> additionalDataList;
    std::string os = "aos";

private:
    std::string _webhookUrl;
    std::vector<std::shared_ptr<Runtime::WebRequest>> _inFlight;
};

}  // namespace Velmora::Core
