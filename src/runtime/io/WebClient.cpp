// The main-thread side of the web layer: checks each request before it may reach the
// network, keeps it alive while it runs, and finishes it in Poll(). libcurl is opened by
// the first request that gets this far, never at start.
#include "runtime/io/WebClient.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/core/World.h"
#include "runtime/io/CurlLibrary.h"
#include "runtime/io/WebRequest.h"
#include "runtime/io/WebWorker.h"

namespace Velmora::Runtime {
namespace {

constexpr double MAX_TIMEOUT_SECONDS = 24.0 * 60.0 * 60.0;

struct ClientState {
    std::unique_ptr<WebWorker> worker;
    std::unordered_map<uint64_t, std::shared_ptr<WebRequest>> pending;
    std::vector<WebTransferOutcome> refused;  // finished without reaching the worker
    uint64_t nextId = 1;
    bool polling = false;
    World* hookedWorld = nullptr;          // the world whose frames call Poll()
    const CurlLibrary* library = nullptr;  // none given: CurlLibrary::Shared()
};

ClientState& State() {
    static ClientState state;
    return state;
}

const CurlLibrary& Library() {
    const CurlLibrary* chosen = State().library;
    return chosen != nullptr ? *chosen : CurlLibrary::Shared();
}

long Milliseconds(double seconds) {
    const long ms = std::lround(std::min(seconds, MAX_TIMEOUT_SECONDS) * 1000.0);
    return std::max(ms, 1L);  // 0 would mean "no limit" to libcurl
}

// RFC 9110 token characters.
bool IsHeaderName(const std::string& name) {
    if (name.empty()) return false;
    for (unsigned char c : name) {
        const bool ok = std::isalnum(c) != 0 ||
                        std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
        if (!ok) return false;
    }
    return true;
}

// Line breaks or NULs in a value would let a caller's text forge headers or requests.
bool IsHeaderValue(const std::string& value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

// Checks the address and gives its origin (scheme://host[:port]) for error texts, which
// must never carry the path or query where a webhook keeps its secret.
bool CheckUrl(const CurlLibrary& curl, const std::string& url, std::string& origin,
              std::string& error) {
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) {
            error = "Refused URL: it contains spaces or control characters";
            return false;
        }
    }
    // libcurl is lenient ("http:host", "http:///host"); the game only ever builds
    // scheme://host/... addresses, so anything else is a mistake or an attack.
    const size_t authority = url.find("://");
    if (authority == std::string::npos || authority + 3 >= url.size() ||
        url[authority + 3] == '/') {
        error = "Refused URL: it is not an absolute http or https URL";
        return false;
    }
    CURLU* parsed = curl->url();
    if (parsed == nullptr) {
        error = "Refused URL: out of memory";
        return false;
    }
    bool ok = false;
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    if (curl->url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        error = "Refused URL: it is not a valid absolute URL";
    } else if (curl->url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
               (std::string_view(scheme) != "http" && std::string_view(scheme) != "https")) {
        error = "Refused URL: only http and https are allowed";
    } else if (curl->url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK || *host == '\0') {
        error = "Refused URL: it names no host";
    } else {
        origin = std::string(scheme) + "://" + host;
        if (curl->url_get(parsed, CURLUPART_PORT, &port, 0) == CURLUE_OK) {
            origin.append(":").append(port);
        }
        ok = true;
    }
    curl->free(scheme);
    curl->free(host);
    curl->free(port);
    curl->url_cleanup(parsed);
    return ok;
}

// Clears the record of the hooked world when that world drops its hooks (it is
// destroyed), so that a later world, even at the same address, gets a hook of its own.
struct HookGuard {
    explicit HookGuard(World* hooked) : world(hooked) {}
    HookGuard(const HookGuard&) = delete;
    HookGuard& operator=(const HookGuard&) = delete;
    World* world;
    ~HookGuard() {
        if (State().hookedWorld == world) State().hookedWorld = nullptr;
    }
};

// Finished requests are picked up at the start of every frame of the running world.
void EnsureFrameHook() {
    ClientState& state = State();
    World* world = World::Current();
    if (world == nullptr || state.hookedWorld == world) return;
    state.hookedWorld = world;
    auto guard = std::make_shared<HookGuard>(world);
    // While requests are under way the loop keeps running frames to pick them up.
    world->AddFrameHook([guard] { WebClient::Poll(); },
                        [] { return WebClient::PendingCount() > 0; });
}

}  // namespace

void WebClient::Submit(std::shared_ptr<WebRequest> request) {
    ClientState& state = State();
    EnsureFrameHook();
    request->_id = state.nextId++;
    state.pending.emplace(request->_id, request);

    const CurlLibrary& curl = Library();
    std::string error;
    bool valid = curl.IsLoaded();
    WebResult refusal = WebResult::InvalidRequest;
    if (!valid) {
        error = curl.Error();
        refusal = WebResult::NetworkError;
    }
    valid = valid && CheckUrl(curl, request->_url, request->_origin, error);
    for (const auto& [name, value] : request->_headers) {
        if (!valid) break;
        if (!IsHeaderName(name) || !IsHeaderValue(value)) {
            error = "Refused header \"" + (IsHeaderName(name) ? name : std::string("?")) +
                    "\": names must be HTTP tokens and values one line";
            valid = false;
        }
    }
    if (!valid) {
        WebTransferOutcome refused;
        refused.id = request->_id;
        refused.result = refusal;
        refused.error = std::move(error);
        state.refused.push_back(std::move(refused));
        return;
    }

    if (!state.worker) state.worker = std::make_unique<WebWorker>(curl);
    WebTransferOrder order;
    order.id = request->_id;
    order.method = request->_method;
    order.url = request->_url;
    order.body = request->_body;
    order.headers = request->_headers;
    order.connectTimeoutMs = Milliseconds(request->_connectTimeout);
    order.timeoutMs = Milliseconds(request->_timeout);
    order.maxResponseBytes = request->_maxResponseBytes;
    order.sameHostRedirects = request->_sameHostRedirects;
    state.worker->Submit(std::move(order));
}

void WebClient::Cancel(WebRequest& request) {
    ClientState& state = State();
    if (state.pending.erase(request._id) == 0) return;
    if (state.worker) state.worker->Cancel(request._id);
}

void WebClient::Poll() {
    ClientState& state = State();
    // A callback that polls again would finish requests out of order; the outer call
    // picks them up instead.
    if (state.polling) return;
    std::vector<WebTransferOutcome> finished = std::exchange(state.refused, {});
    if (state.worker) {
        for (WebTransferOutcome& outcome : state.worker->TakeFinished()) {
            finished.push_back(std::move(outcome));
        }
    }
    if (finished.empty()) return;

    state.polling = true;
    size_t next = 0;
    // Should a callback throw, the requests after it are kept for the next Poll().
    struct Guard {
        ClientState& state;
        std::vector<WebTransferOutcome>& finished;
        size_t& next;
        ~Guard() {
            state.polling = false;
            if (next < finished.size()) {
                state.refused.insert(state.refused.begin(),
                                     std::make_move_iterator(finished.begin() + next),
                                     std::make_move_iterator(finished.end()));
            }
        }
    } guard{state, finished, next};

    while (next < finished.size()) {
        WebTransferOutcome outcome = std::move(finished[next++]);
        const auto it = state.pending.find(outcome.id);
        if (it == state.pending.end()) continue;  // aborted meanwhile
        const std::shared_ptr<WebRequest> request = it->second;
        state.pending.erase(it);

        WebRequest::Outcome done;
        done.result = outcome.result;
        done.responseCode = outcome.responseCode;
        done.text = std::move(outcome.text);
        done.responseHeaders = std::move(outcome.responseHeaders);
        if (!outcome.error.empty()) {
            done.error = request->_method + " " +
                         (request->_origin.empty() ? std::string("request") : request->_origin) +
                         ": " + outcome.error;
        }
        WebRequest::Completion callback = std::move(request->_onComplete);
        request->_onComplete = nullptr;
        request->Finish(std::move(done));
        if (callback) callback(*request);
    }
}

void WebClient::Shutdown() {
    ClientState& state = State();
    state.worker.reset();  // joins the worker and drops its transfers
    state.refused.clear();
    auto pending = std::exchange(state.pending, {});
    for (auto& [id, request] : pending) {
        request->_onComplete = nullptr;
        WebRequest::Outcome cancelled;
        cancelled.result = WebResult::Cancelled;
        cancelled.error = "Cancelled: the web client shut down";
        request->Finish(std::move(cancelled));
    }
}

size_t WebClient::PendingCount() {
    return State().pending.size();
}

void WebClient::UseLibrary(const CurlLibrary* library) {
    Shutdown();
    State().library = library;
}

std::string WebClient::Escape(std::string_view text) {
    // RFC 3986's unreserved characters stay and every other byte becomes %XX, as libcurl's
    // curl_easy_escape has it, so that building an address never opens the library.
    constexpr std::string_view HEX = "0123456789ABCDEF";
    constexpr std::string_view UNRESERVED =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (UNRESERVED.find(c) != std::string_view::npos) {
            escaped.push_back(c);
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        escaped.push_back('%');
        escaped.push_back(HEX[byte >> 4U]);
        escaped.push_back(HEX[byte & 0x0FU]);
    }
    return escaped;
}

}  // namespace Velmora::Runtime
