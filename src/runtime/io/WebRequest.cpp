// Building, sending and finishing one request; the transfer itself is WebClient's.
#include "runtime/io/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "runtime/io/WebClient.h"

namespace Velmora::Runtime {
namespace {

// Collects a request's settings until Send() freezes them and hands the request to WebClient.
// Finish() then stores the outcome, whether it comes from WebClient or from Abort(). The _sent and
// _done flags keep a request from being sent twice or changed once sent.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               // Takes unsigned chars because tolower() is undefined for negative values, which
               // bytes above 0x7F could otherwise be.
               return std::tolower(x) == std::tolower(y);
           });
}

// Turns away NaN, infinities, zero and negatives. The setters then leave the current value alone:
// SetTimeout(30) followed by SetTimeout(-1) stays at 30.
bool IsUsableSeconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0.0;
}

}  // namespace

const char* ToString(WebResult result) noexcept {
    switch (result) {
        case WebResult::InProgress:
            return "InProgress";
        case WebResult::Success:
            return "Success";
        case WebResult::HttpError:
            return "HttpError";
        case WebResult::NetworkError:
            return "NetworkError";
        case WebResult::TimedOut:
            return "TimedOut";
        case WebResult::InvalidRequest:
            return "InvalidRequest";
        case WebResult::Cancelled:
            return "Cancelled";
    }
    return "Unknown";
}

WebRequest::WebRequest(std::string method, std::string url, std::string body)
    : _method(std::move(method)), _url(std::move(url)), _body(std::move(body)) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // Uses new because std::make_shared cannot reach the private constructor.
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             std::string contentType) {
    std::shared_ptr<WebRequest> request(new WebRequest("POST", std::move(url), std::move(body)));
    if (!contentType.empty()) request->SetRequestHeader("Content-Type", std::move(contentType));
    return request;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    if (_sent) return;
    const auto same = std::find_if(_headers.begin(), _headers.end(),
                                   [&name](const Header& h) { return SameName(h.first, name); });
    if (same != _headers.end()) {
        // Only the value changes; the name keeps the spelling and position it was first given.
        same->second = std::move(value);
    } else {
        _headers.emplace_back(std::move(name), std::move(value));
    }
}

void WebRequest::SetConnectTimeout(double seconds) {
    if (!_sent && IsUsableSeconds(seconds)) _connectTimeout = seconds;
}

void WebRequest::SetTimeout(double seconds) {
    if (!_sent && IsUsableSeconds(seconds)) _timeout = seconds;
}

void WebRequest::SetMaxResponseBytes(size_t bytes) {
    if (!_sent) _maxResponseBytes = bytes;
}

void WebRequest::SetSameHostRedirects(bool sameHostOnly) {
    if (!_sent) _sameHostRedirects = sameHostOnly;
}

bool WebRequest::Send(Completion onComplete) {
    // _done matters here too: a request aborted before sending is done but was never sent.
    if (_sent || _done) return false;
    _sent = true;
    _onComplete = std::move(onComplete);
    // The client's pending map takes a shared reference, so the caller may drop its own while the
    // transfer runs.
    WebClient::Submit(shared_from_this());
    return true;
}

void WebRequest::Abort() {
    if (_done) return;
    // The client may hold the last reference; keep this request alive until we return.
    const std::shared_ptr<WebRequest> keep = shared_from_this();
    // Removes the pending entry, so an outcome that still arrives for this id is skipped by
    // Poll(). Within the completion callback _done is already true, and Abort() has returned
    // above.
    if (_sent) WebClient::Cancel(*this);
    _onComplete = nullptr;
    Outcome cancelled;
    cancelled.result = WebResult::Cancelled;
    cancelled.error = "Cancelled";
    Finish(std::move(cancelled));
}

std::string WebRequest::ResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : _responseHeaders) {
        // When a header is repeated, the first one received in the list wins.
        if (SameName(key, name)) return value;
    }
    return {};
}

void WebRequest::Finish(Outcome outcome) {
    _done = true;
    _result = outcome.result;
    _responseCode = outcome.responseCode;
    _text = std::move(outcome.text);
    _error = std::move(outcome.error);
    _responseHeaders = std::move(outcome.responseHeaders);
}

}  // namespace Velmora::Runtime
