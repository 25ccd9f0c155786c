// The game's HTTP client: one worker thread drives every transfer through libcurl (opened
// by the first request sent, see CurlLibrary.h), and the main thread picks up finished
// requests once per frame with Poll(). Sending a request hooks Poll() into the frames of
// the running World (once per world), so the game never has to; tests that run no frames
// call Poll() themselves.
//
// Main thread only (the worker is internal).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Velmora::Runtime {

class CurlLibrary;
class WebRequest;

class WebClient {
public:
    // Finishes every request the worker has completed since the last call, in the order
    // they completed, and runs their callbacks. Never waits for the network.
    static void Poll();
    // Cancels every request not yet finished (they read Cancelled, their callbacks are
    // not run) and joins the worker. Sending again afterwards starts a new worker.
    static void Shutdown();
    // Requests sent and not yet finished.
    [[nodiscard]] static size_t PendingCount();
    // Percent-encodes one part of a URL (a path segment or a query value).
    [[nodiscard]] static std::string Escape(std::string_view text);
    // For tests: shuts down (as Shutdown()) and sends later requests through `library`,
    // which must outlive them (one that failed to open, to see every request fail);
    // nullptr goes back to the game's own, CurlLibrary::Shared().
    static void UseLibrary(const CurlLibrary* library);

private:
    friend class WebRequest;
    static void Submit(std::shared_ptr<WebRequest> request);
    static void Cancel(WebRequest& request);
};

}  // namespace Velmora::Runtime
