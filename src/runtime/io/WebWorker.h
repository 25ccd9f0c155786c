// The thread behind WebClient: owns the libcurl multi handle and every transfer on it.
// It only ever sees copies of what the main thread asked for and hands back plain
// outcomes, so no game object is touched off the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/io/WebRequest.h"

namespace Velmora::Runtime {

class CurlLibrary;

struct WebTransferOrder {
    uint64_t id = 0;
    std::string method;
    std::string url;
    std::string body;
    std::vector<WebRequest::Header> headers;
    long connectTimeoutMs = 0;
    long timeoutMs = 0;
    size_t maxResponseBytes = 0;
    // Redirects are followed only to the same scheme, host and port.
    bool sameHostRedirects = false;
};

struct WebTransferOutcome {
    uint64_t id = 0;
    WebResult result = WebResult::InProgress;
    long responseCode = 0;
    std::string text;
    std::string error;
    std::vector<WebRequest::Header> responseHeaders;
};

class WebWorker {
public:
    // `curl` is loaded and outlives the worker.
    explicit WebWorker(const CurlLibrary& curl);
    ~WebWorker();  // stops and joins; unfinished transfers are dropped
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

    void Submit(WebTransferOrder order);
    void Cancel(uint64_t id);
    [[nodiscard]] std::vector<WebTransferOutcome> TakeFinished();

private:
    struct Transfer;

    void Run();
    void Wake();

    const CurlLibrary& _curl;
    std::mutex _mutex;
    std::deque<WebTransferOrder> _incoming;
    std::vector<uint64_t> _cancelled;
    std::vector<WebTransferOutcome> _finished;
    bool _stopping = false;
    void* _multi = nullptr;  // CURLM*, kept out of this header
    std::thread _thread;
};

}  // namespace Velmora::Runtime
