// Composes error reports for the chat webhook and posts them through the web client.
#include "services/SlackLogger.h"

#include <algorithm>

#include "runtime/core/Application.h"
#include "runtime/core/Log.h"
#include "runtime/io/WebRequest.h"
#include "services/WebhookSetting.h"

namespace Velmora::Core {
namespace {

// Builds a JSON report from an error text and its call stack and posts it to the webhook, at most
// once for each stack hash in a logger's life. SendToRemote runs the sequence: it checks the
// address and the hash, composes the message, serialises it and sends it. Extra attachments are
// stored ready-made and copied into each later report.
SlackLogger::Json Attachment(std::string_view color, std::string_view title,
                             std::string_view text) {
    SlackLogger::Json attachment = SlackLogger::Json::object();
    attachment["color"] = std::string(color);
    attachment["title"] = std::string(title);
    attachment["text"] = std::string(text);
    return attachment;
}

// "{0}", "{1}", ... of `format` replaced by the arguments in order.
std::string Format(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out(format);
    std::size_t index = 0;
    for (std::string_view arg : args) {
        std::string mark = "{";
        mark += std::to_string(index++);
        mark += '}';
        // Only the first occurrence of a mark is replaced, and an argument without a mark is
        // dropped. With "aos", "1.2" and "Game", "{0} v{1} {2}" becomes "aos v1.2 Game".
        if (const std::size_t at = out.find(mark); at != std::string::npos) {
            out.replace(at, mark.size(), arg);
        }
    }
    return out;
}

}  // namespace

SlackLogger::SlackLogger() : SlackLogger(WebhookSetting::Read()) {}

SlackLogger::SlackLogger(std::string webhookUrl) : _webhookUrl(std::move(webhookUrl)) {}

std::int32_t SlackLogger::Hash(std::string_view stackTrace) {
    std::uint32_t hash = 2166136261u;
    for (const char c : stackTrace) {
        // The cast keeps bytes above 127 from being sign-extended, which would change the upper
        // bits of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Keeps the 32 bits and only changes how they are read: an empty trace gives 2166136261,
    // returned as -2128831035.
    return static_cast<std::int32_t>(hash);
}

SlackLogger::Json SlackLogger::Compose(std::string_view condition,
                                       std::string_view stackTrace) const {
    const std::string title = Format(
        TITLE_FORMAT, {os, Runtime::Application::Version(), Runtime::Application::ProductName()});
    Json attachments = Json::array();
    attachments.push_back(Attachment("ff5040", "Exception type", condition));
    attachments.push_back(Attachment("50ff40", "Callstack", stackTrace));
    for (const Json& extra : additionalDataList) attachments.push_back(extra);

    Json message = Json::object();
    message["text"] = title;
    message["attachments"] = std::move(attachments);
    message["icon_emoji"] = ":ghost:";
    return message;
}

std::string SlackLogger::Body(const Json& message) {
    // An indent of -1 puts everything on one line. The replace handler matters because the default
    // one throws on invalid UTF-8.
    return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool SlackLogger::SendToRemote(std::string_view condition, std::string_view stackTrace) {
    // Comes before the hash is recorded, so a logger without an address remembers nothing.
    if (_webhookUrl.empty()) return false;
    const std::int32_t hash = Hash(stackTrace);
    if (std::find(reportHashValue.begin(), reportHashValue.end(), hash) != reportHashValue.end()) {
        return false;
    }
    // Recorded before the post, so a report that fails to arrive is not sent again for the same
    // stack.
    reportHashValue.push_back(hash);

    auto request = Runtime::WebRequest::Post(_webhookUrl, Body(Compose(condition, stackTrace)),
                                             "application/json");
    request->SetRequestHeader("Method", "POST");
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetTimeout(POST_TIMEOUT_SECONDS);
    // Finished requests are removed only here, on the next send, which keeps the list from growing
    // with each report.
    std::erase_if(_inFlight, [](const auto& sent) { return sent->IsDone(); });
    _inFlight.push_back(request);
    // A warning, not an error: a failed report must not turn into another report.
    request->Send([](const Runtime::WebRequest& done) {
        if (!done.IsSuccess()) {
            Runtime::Log::Warning("Error report not delivered: " + done.Error());
        }
    });
    return true;
}

void SlackLogger::SetupAdditionalData(std::string_view title, std::string_view contents) {
    additionalDataList.push_back(Attachment("5040ff", title, contents));
}

std::size_t SlackLogger::PendingCount() const {
    // Finished requests may still be in the list, so its size would count too many.
    return static_cast<std::size_t>(std::count_if(
        _inFlight.begin(), _inFlight.end(), [](const auto& sent) { return !sent->IsDone(); }));
}

}  // namespace Velmora::Core
