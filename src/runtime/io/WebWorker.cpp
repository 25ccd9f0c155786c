// The worker loop: adds new transfers to the curl multi handle, drives them, and queues
// each finished one for the main thread. The main thread wakes the loop whenever it
// submits, cancels or stops, so new requests start at once rather than after a poll.
#include "runtime/io/WebWorker.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "runtime/io/CurlLibrary.h"

namespace Velmora::Runtime {
namespace {

// Drives HTTP transfers on one background thread through a single curl multi handle. Orders enter
// _incoming under _mutex, become Transfer objects in a map local to Run, and leave as outcomes in
// _finished until TakeFinished collects them. The mutex guards only the queues and the stop flag;
// curl works outside it, and callers on other threads reach the multi handle just to wake it. A
// finished transfer either goes back on the handle for a same-host redirect or is turned into an
// outcome and destroyed. An easy handle has to leave the multi handle before its Transfer dies.
constexpr long MAX_REDIRECTS = 5;
constexpr int IDLE_WAIT_MS = 1000;
constexpr const char* USER_AGENT = "Mosslight/0.1";

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

// The front loses spaces and tabs, the end also the line break curl leaves on a header: "
// text/html\r\n" becomes "text/html". Text of blanks alone gives an empty string.
std::string Trim(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r' ||
                           text[end - 1] == '\n')) {
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// scheme://host:port with the scheme's port when none is given; empty when it does not parse.
std::string OriginOf(const CurlLibrary& curl, const char* url) {
    std::string origin;
    CURLU* parsed = curl->url();
    if (parsed == nullptr) return origin;
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    if (curl->url_set(parsed, CURLUPART_URL, url, 0) == CURLUE_OK &&
        curl->url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl->url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl->url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        origin = Lower(scheme) + "://" + Lower(host) + ":" + port;
    }
    curl->free(scheme);
    curl->free(host);
    curl->free(port);
    curl->url_cleanup(parsed);
    return origin;
}

}  // namespace

// One request with all that curl points into while it runs: this object, the error buffer, the
// header list and the post body. It must therefore keep its address and outlive its time on the
// multi handle, hence no copies and a unique_ptr in Run.
struct WebWorker::Transfer {
    explicit Transfer(const CurlLibrary& library) : curl(library) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    const CurlLibrary& curl;
    WebTransferOrder order;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string received;
    std::vector<WebRequest::Header> responseHeaders;
    bool tooLarge = false;
    // Same-host redirects followed by hand so far, and when the first request went out.
    long redirects = 0;
    // Set once at construction and kept across redirects, so timeoutMs covers the whole chain and
    // not each hop.
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first, since it still refers to the header list.
        if (easy != nullptr) curl->easy_cleanup(easy);
        if (headerList != nullptr) curl->slist_free_all(headerList);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // A response of exactly maxResponseBytes passes. With a limit of 1000 and 900 bytes held,
        // a chunk of 200 is refused whole and nothing of it is stored.
        if (self->received.size() + bytes > self->order.maxResponseBytes) {
            self->tooLarge = true;
            return 0;  // makes curl stop with a write error
        }
        self->received.append(data, bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const std::string_view line(data, size * count);
        // curl calls this once per header line. "Content-Type: text/html" is stored as
        // "content-type" and "text/html"; the split is at the first colon, so a value may hold
        // more of them. Repeated names stay separate entries, and the blank closing line has no
        // colon and is skipped.
        if (line.rfind("HTTP/", 0) == 0) {
            // A new status line (after a redirect or a 100 Continue): a new set of headers.
            self->responseHeaders.clear();
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            self->responseHeaders.emplace_back(Lower(Trim(line.substr(0, colon))),
                                               Trim(line.substr(colon + 1)));
        }
        // Any other count would make curl abort the transfer.
        return size * count;
    }

    // False when curl refused an option (an old libcurl without the protocol filter).
    bool Configure() {
        bool ok = true;
        // Keeps the first failure: later options are still set, but ok never turns true again.
        auto set = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
        set(curl->easy_setopt(easy, CURLOPT_URL, order.url.c_str()));
        set(curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
        set(curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
        // Same-host redirects are followed by hand (FollowSameHost), each one checked.
        set(curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, order.sameHostRedirects ? 0L : 1L));
        set(curl->easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS));
        set(curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
        set(curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, order.connectTimeoutMs));
        set(curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, order.timeoutMs));
        set(curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer));
        set(curl->easy_setopt(easy, CURLOPT_USERAGENT, USER_AGENT));
        set(curl->easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ""));
        set(curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody));
        set(curl->easy_setopt(easy, CURLOPT_WRITEDATA, this));
        set(curl->easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader));
        set(curl->easy_setopt(easy, CURLOPT_HEADERDATA, this));
        set(curl->easy_setopt(easy, CURLOPT_PRIVATE, this));
        // curl does not copy POSTFIELDS, so order.body must stay unchanged until the transfer
        // ends. The explicit size lets the body contain zero bytes. Any method other than "POST"
        // is sent as GET.
        if (order.method == "POST") {
            set(curl->easy_setopt(easy, CURLOPT_POST, 1L));
            set(curl->easy_setopt(easy, CURLOPT_POSTFIELDS, order.body.data()));
            set(curl->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                  static_cast<curl_off_t>(order.body.size())));
        } else {
            set(curl->easy_setopt(easy, CURLOPT_HTTPGET, 1L));
        }
        // No "Expect: 100-continue" round trip for large bodies: the servers we talk to
        // answer at once, and a proxy that ignores it would cost a second per post.
        headerList = curl->slist_append(headerList, "Expect:");
        for (const auto& [name, value] : order.headers) {
            // "Name;" is curl's way to send a header with an empty value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            // A failed append returns null and leaves the old list intact, so headerList is
            // replaced only on success and the destructor can still free it.
            curl_slist* grown = curl->slist_append(headerList, line.c_str());
            if (grown == nullptr) return false;
            headerList = grown;
        }
        set(curl->easy_setopt(easy, CURLOPT_HTTPHEADER, headerList));
        return ok && headerList != nullptr;
    }

    // After an answer to a request that follows same-host redirects only: whether it was a
    // redirect now being followed (the handle is ready to be added again). A redirect to
    // another host, or one too many, sets `refusal`.
    bool FollowSameHost(CURLcode code, std::string& refusal) {
        long status = 0;
        curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        char* location = nullptr;
        // Returning false with refusal empty means the answer is final and goes to the caller as
        // it is.
        if (!order.sameHostRedirects || code != CURLE_OK || status < 300 || status > 399 ||
            curl->easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location) != CURLE_OK ||
            location == nullptr) {
            return false;
        }
        const std::string from = OriginOf(curl, order.url.c_str());
        // Scheme and port count too: a redirect from http to https on one host is refused, as is
        // any URL that does not parse.
        if (from.empty() || OriginOf(curl, location) != from) {
            refusal = "Redirect to another host refused";
            return false;
        }
        // Counts before comparing, so five redirects are followed and the sixth is refused.
        if (++redirects > MAX_REDIRECTS) {
            refusal = "Too many redirects";
            return false;
        }
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now() - started)
                               .count();
        // curl restarts its timeout with each request, so the next hop gets only what remains: of
        // 10000 ms with 3000 spent, 7000.
        const long left = order.timeoutMs - static_cast<long>(spent);
        if (left <= 0) return false;  // the next answer is never waited for
        // A POST answered with 301, 302 or 303 goes on as a GET; with 307 or 308 it is posted
        // again, using the options still set on the handle.
        const bool post = order.method == "POST" && status != 303 && status != 301 && status != 302;
        // Copied because the location string belongs to the easy handle, whose options change
        // next.
        const std::string next = location;
        bool ok = curl->easy_setopt(easy, CURLOPT_URL, next.c_str()) == CURLE_OK &&
                  curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, left) == CURLE_OK;
        if (!post) ok = ok && curl->easy_setopt(easy, CURLOPT_HTTPGET, 1L) == CURLE_OK;
        if (!ok) {
            refusal = "Cannot follow the redirect";
            return false;
        }
        // Without this the next body would be appended to the redirect's own and count towards the
        // size limit.
        received.clear();
        responseHeaders.clear();
        return true;
    }

    // Moves the body and headers out, so it is called once, as the last step before the transfer
    // is destroyed. responseCode is 0 when no status line arrived.
    WebTransferOutcome Outcome(CURLcode code) {
        WebTransferOutcome outcome;
        outcome.id = order.id;
        long status = 0;
        curl->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        outcome.responseCode = status;
        if (code == CURLE_OK) {
            // A 404 is a complete answer: it becomes HttpError with the error "HTTP 404" but keeps
            // its body and headers.
            outcome.result = status >= 400 ? WebResult::HttpError : WebResult::Success;
            if (status >= 400) outcome.error = "HTTP " + std::to_string(status);
            outcome.text = std::move(received);
            outcome.responseHeaders = std::move(responseHeaders);
            return outcome;
        }
        // No complete answer: hand back no partial body that a caller could take for data.
        outcome.result =
            code == CURLE_OPERATION_TIMEDOUT ? WebResult::TimedOut : WebResult::NetworkError;
        // Tested first because curl itself reports only a write error when OnBody stops it.
        if (tooLarge) {
            outcome.error =
                "Response larger than " + std::to_string(order.maxResponseBytes) + " bytes";
        } else if (errorBuffer[0] != '\0') {
            outcome.error = errorBuffer;
        } else {
            outcome.error = curl->easy_strerror(code);
        }
        return outcome;
    }
};

// The thread starts inside the initialiser list and uses the other members at once, so _thread
// must stay the last member declared.
WebWorker::WebWorker(const CurlLibrary& curl)
    : _curl(curl), _multi(_curl->multi_init()), _thread([this] { Run(); }) {}

WebWorker::~WebWorker() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // Cuts a running poll short so that the join need not wait for it. The multi handle is freed
    // only after the join, when Run has detached its transfers.
    Wake();
    _thread.join();
    if (_multi != nullptr) _curl->multi_cleanup(Multi(_multi));
}

void WebWorker::Wake() {
    // multi_wakeup may be called from another thread, and a wake sent before the poll begins makes
    // that poll return at once, so none is lost.
    if (_multi != nullptr) _curl->multi_wakeup(Multi(_multi));
}

void WebWorker::Submit(WebTransferOrder order) {
    {
        std::lock_guard lock(_mutex);
        _incoming.push_back(std::move(order));
    }
    Wake();
}

// An unknown or already finished id is ignored. A cancelled transfer yields no outcome, but one
// already in _finished stays there.
void WebWorker::Cancel(uint64_t id) {
    {
        std::lock_guard lock(_mutex);
        _cancelled.push_back(id);
    }
    Wake();
}

std::vector<WebTransferOutcome> WebWorker::TakeFinished() {
    std::lock_guard lock(_mutex);
    // Empties the queue as it reads it, so each outcome is handed out once.
    return std::exchange(_finished, {});
}

void WebWorker::Run() {
    std::unordered_map<uint64_t, std::unique_ptr<Transfer>> active;
    // Takes the mutex itself, so it must not be called with the lock held.
    auto finish = [this](WebTransferOutcome outcome) {
        std::lock_guard lock(_mutex);
        _finished.push_back(std::move(outcome));
    };
    auto drop = [this, &active](uint64_t id) {
        const auto it = active.find(id);
        if (it == active.end()) return;
        _curl->multi_remove_handle(Multi(_multi), it->second->easy);
        active.erase(it);
    };

    for (;;) {
        std::deque<WebTransferOrder> incoming;
        std::vector<uint64_t> cancelled;
        {
            std::lock_guard lock(_mutex);
            if (_stopping) break;
            // Swapping empties both queues in one short lock, so callers do not wait while curl
            // works.
            incoming.swap(_incoming);
            cancelled.swap(_cancelled);
        }
        for (WebTransferOrder& order : incoming) {
            auto transfer = std::make_unique<Transfer>(_curl);
            transfer->order = std::move(order);
            transfer->easy = _curl->easy_init();
            // The order matters: a null easy handle is never configured, and a transfer that fails
            // here is freed by its unique_ptr.
            if (_multi == nullptr || transfer->easy == nullptr || !transfer->Configure() ||
                _curl->multi_add_handle(Multi(_multi), transfer->easy) != CURLM_OK) {
                WebTransferOutcome failed;
                failed.id = transfer->order.id;
                failed.result = WebResult::NetworkError;
                failed.error = "Cannot start the transfer";
                finish(std::move(failed));
                continue;
            }
            const uint64_t id = transfer->order.id;
            active.emplace(id, std::move(transfer));
        }
        // Runs after the new orders are added, so a request submitted and cancelled within one
        // round is found and dropped.
        for (uint64_t id : cancelled) drop(id);
        if (_multi == nullptr) {
            // libcurl could not start: every request fails at once; just wait for more.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }

        int running = 0;
        _curl->multi_perform(Multi(_multi), &running);
        int left = 0;
        while (CURLMsg* message = _curl->multi_info_read(Multi(_multi), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            _curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (transfer == nullptr) continue;
            // Read before multi_remove_handle, which invalidates the message.
            const CURLcode code = message->data.result;
            std::string refusal;
            _curl->multi_remove_handle(Multi(_multi), transfer->easy);
            if (transfer->FollowSameHost(code, refusal) &&
                _curl->multi_add_handle(Multi(_multi), transfer->easy) == CURLM_OK) {
                continue;
            }
            WebTransferOutcome outcome = transfer->Outcome(code);
            // A refused redirect ended with CURLE_OK, so Outcome called its 3xx status a success;
            // this turns it into an error without data.
            if (!refusal.empty()) {
                outcome.result = WebResult::NetworkError;
                outcome.text.clear();
                outcome.responseHeaders.clear();
                outcome.error = refusal;
            }
            finish(std::move(outcome));
            active.erase(transfer->order.id);
        }
        // Sleeps until a socket is ready, a curl timer is due or Wake is called, at most
        // IDLE_WAIT_MS.
        _curl->multi_poll(Multi(_multi), nullptr, 0, IDLE_WAIT_MS, nullptr);
    }
    // Detaches what is still running before the map destroys it; these transfers get no outcome.
    for (auto& [id, transfer] : active) {
        _curl->multi_remove_handle(Multi(_multi), transfer->easy);
    }
}

}  // namespace Velmora::Runtime
