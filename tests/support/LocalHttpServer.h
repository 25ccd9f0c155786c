// A real HTTP server on 127.0.0.1 for tests of the web layer, the static-data download
// and the error reporter: it takes a free port, serves on its own thread, records every
// request that reaches a handler, and can hold a request unanswered until the test ends.
//
//   LocalHttpServer server;
//   server.Respond("GET", "/versions.json", 200, R"({"Level":3})");
//   server.NeverAnswer("GET", "/stuck");
//   auto request = WebRequest::Get(server.Url("/versions.json"));
//
// Link with the `mosslight_test_http` target (tests/support/CMakeLists.txt).
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace Mosslight::Testing {

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string body;
    httplib::Headers headers;  // case-insensitive multimap
    httplib::Params params;    // query parameters

    [[nodiscard]] std::string Header(const std::string& name) const {
        const auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
    [[nodiscard]] size_t HeaderCount(const std::string& name) const { return headers.count(name); }
};

class LocalHttpServer {
public:
    using Handler = httplib::Server::Handler;

    static constexpr const char* HOST = "127.0.0.1";

    LocalHttpServer() {
        // One request per connection: a kept-alive client connection would otherwise
        // hold stop() for the whole keep-alive time.
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port(HOST);
        if (_port <= 0) throw std::runtime_error("LocalHttpServer: cannot bind 127.0.0.1");
        // The socket already listens, so clients may connect before the thread runs.
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Stop() only takes effect once the loop runs; wait for it so that a server
        // destroyed at once still shuts down.
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LocalHttpServer() { Stop(); }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Releases held requests, stops serving and joins the thread. Idempotent.
    void Stop() {
        {
            std::lock_guard lock(_mutex);
            _releasing = true;
        }
        _released.notify_all();
        _server.stop();
        if (_thread.joinable()) _thread.join();
    }

    [[nodiscard]] int Port() const noexcept { return _port; }
    // "http://127.0.0.1:<port>" followed by `path`.
    [[nodiscard]] std::string Url(std::string_view path = {}) const {
        return "http://" + std::string(HOST) + ":" + std::to_string(_port) + std::string(path);
    }

    // Registers a handler for a method ("GET" or "POST") and a path pattern; the request
    // is recorded before the handler runs.
    void Handle(const std::string& method, const std::string& pattern, Handler handler) {
        Handler recorded = [this, handler = std::move(handler)](const httplib::Request& request,
                                                                httplib::Response& response) {
            Record(request);
            handler(request, response);
        };
        if (method == "GET") {
            _server.Get(pattern, std::move(recorded));
        } else if (method == "POST") {
            _server.Post(pattern, std::move(recorded));
        } else {
            throw std::invalid_argument("LocalHttpServer: unsupported method " + method);
        }
    }

    // Answers with a fixed status and body.
    void Respond(const std::string& method, const std::string& pattern, int status,
                 std::string body, std::string contentType = "text/plain") {
        Handle(method, pattern,
               [status, body = std::move(body), contentType = std::move(contentType)](
                   const httplib::Request&, httplib::Response& response) {
                   response.status = status;
                   response.set_content(body, contentType);
               });
    }

    // Accepts the request and never answers it while the server lives.
    void NeverAnswer(const std::string& method, const std::string& pattern) {
        Handle(method, pattern, [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(_mutex);
            _released.wait(lock, [this] { return _releasing; });
            response.status = 503;
        });
    }

    [[nodiscard]] std::vector<ReceivedRequest> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    [[nodiscard]] size_t RequestCount() const {
        std::lock_guard lock(_mutex);
        return _requests.size();
    }

private:
    void Record(const httplib::Request& request) {
        std::lock_guard lock(_mutex);
        _requests.push_back(
            {request.method, request.path, request.body, request.headers, request.params});
    }

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _releasing = false;
    std::vector<ReceivedRequest> _requests;
};

}  // namespace Mosslight::Testing
