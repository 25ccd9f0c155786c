// One HTTP request of the game: the static-data downloads and the error reports to the
// chat webhook. A request is built, sent, and finishes on the main thread in a later
// frame's WebClient::Poll(), which sets IsDone() and runs the completion callback.
// Nothing here ever waits on the network: a frame only hands the request over or picks
// up a finished one, and every request ends within its total time-out.
//
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::Runtime {

enum class WebResult {
    InProgress,      // not sent, or not yet picked up by WebClient::Poll()
    Success,         // an answer with status 1xx-3xx
    HttpError,       // an answer with status 400 or above; Text() holds its body
    NetworkError,    // no complete answer: refused, reset, bad TLS, cut short, too large
    TimedOut,        // the connect or total time-out ran out
    InvalidRequest,  // refused before sending: a URL that is not http(s), a bad header
    Cancelled,       // Abort(), or WebClient::Shutdown() before it finished
};

[[nodiscard]] const char* ToString(WebResult result) noexcept;

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Completion = std::function<void(const WebRequest&)>;
    using Header = std::pair<std::string, std::string>;

    static constexpr double DEFAULT_CONNECT_TIMEOUT_SECONDS = 5.0;
    static constexpr double DEFAULT_TIMEOUT_SECONDS = 15.0;
    static constexpr size_t DEFAULT_MAX_RESPONSE_BYTES = size_t{64} << 20;

    [[nodiscard]] static std::shared_ptr<WebRequest> Get(std::string url);
    // An empty `contentType` sends no Content-Type header.
    [[nodiscard]] static std::shared_ptr<WebRequest> Post(
        std::string url, std::string body, std::string contentType = "application/json");

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Settings take effect only before Send(). A header of the same name (any case) is
    // replaced. Names must be HTTP tokens and values free of line breaks; a bad header
    // makes the request end as InvalidRequest instead of reaching the wire.
    void SetRequestHeader(std::string name, std::string value);
    // Seconds; a value that is not a positive number keeps the default.
    void SetConnectTimeout(double seconds);
    void SetTimeout(double seconds);
    // Bodies above this size end the request as NetworkError (a server cannot fill memory).
    // The size counts the body as decompressed, so a small compressed bomb ends it too.
    void SetMaxResponseBytes(size_t bytes);
    // Redirects are followed only to the same scheme, host and port; one elsewhere ends the
    // request as NetworkError. Off by default: any http(s) redirect is followed.
    void SetSameHostRedirects(bool sameHostOnly);

    // Hands the request to the worker; the callback runs in the Poll() that finishes it.
    // A request is sent once: false (and nothing happens) when it was sent before.
    bool Send(Completion onComplete = {});
    // Stops the transfer; the request is done at once as Cancelled and its callback is
    // not run. Nothing happens when it is already done.
    void Abort();

    [[nodiscard]] bool IsSent() const noexcept { return _sent; }
    [[nodiscard]] bool IsDone() const noexcept { return _done; }
    [[nodiscard]] WebResult Result() const noexcept { return _result; }
    [[nodiscard]] bool IsSuccess() const noexcept { return _result == WebResult::Success; }
    // The HTTP status, 0 when no answer came.
    [[nodiscard]] long ResponseCode() const noexcept { return _responseCode; }
    // The body as received (any bytes); empty unless an answer came in full.
    [[nodiscard]] const std::string& Text() const noexcept { return _text; }
    // Empty on success; otherwise what went wrong, fit for a log line. Never holds the
    // URL's path or query (a webhook address carries its token there).
    [[nodiscard]] const std::string& Error() const noexcept { return _error; }
    // A response header by name (any case); empty when absent.
    [[nodiscard]] std::string ResponseHeader(std::string_view name) const;

    [[nodiscard]] const std::string& Method() const noexcept { return _method; }
    [[nodiscard]] const std::string& Url() const noexcept { return _url; }
    [[nodiscard]] const std::string& Body() const noexcept { return _body; }
    [[nodiscard]] const std::vector<Header>& RequestHeaders() const noexcept { return _headers; }
    [[nodiscard]] double ConnectTimeout() const noexcept { return _connectTimeout; }
    [[nodiscard]] double Timeout() const noexcept { return _timeout; }
    [[nodiscard]] size_t MaxResponseBytes() const noexcept { return _maxResponseBytes; }
    [[nodiscard]] bool SameHostRedirects() const noexcept { return _sameHostRedirects; }

private:
    friend class WebClient;

    WebRequest(std::string method, std::string url, std::string body);

    struct Outcome {
        WebResult result = WebResult::InProgress;
        long responseCode = 0;
        std::string text;
        std::string error;
        std::vector<Header> responseHeaders;  // names in lower case
    };
    void Finish(Outcome outcome);

    std::string _method;
    std::string _url;
    std::string _body;
    std::vector<Header> _headers;
    double _connectTimeout = DEFAULT_CONNECT_TIMEOUT_SECONDS;
    double _timeout = DEFAULT_TIMEOUT_SECONDS;
    size_t _maxResponseBytes = DEFAULT_MAX_RESPONSE_BYTES;
    bool _sameHostRedirects = false;

    uint64_t _id = 0;
    std::string _origin;  // scheme://host[:port], for error texts
    bool _sent = false;
    bool _done = false;
    WebResult _result = WebResult::InProgress;
    long _responseCode = 0;
    std::string _text;
    std::string _error;
    std::vector<Header> _responseHeaders;
    Completion _onComplete;
};

}  // namespace Velmora::Runtime
