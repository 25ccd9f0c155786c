// What a bad download server costs a development build's start-up: the static-data load
// from Helper::Load to its listener, on real time, with the build's own time-outs and caps.
// Three servers: a socket that takes the connection and never answers (the version list
// hangs); one that sends a version list of new versions and never sends a table; and one
// that answers a table with a gzip bomb (300 kB on the wire, 300 MB unpacked). Run under
// /usr/bin/time -v with --benchmark_filter for the memory of one case.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "data/DataBase.h"
#include "data/Helper.h"
#include "data/Parser.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/io/WebClient.h"
#include "support/LocalHttpServer.h"
#include "support/TempDataDir.h"

namespace {

using namespace Velmora;

// A listening socket on 127.0.0.1 that is never accepted from: the kernel completes every
// connection, and no byte ever comes back.
class SilentSocket {
public:
    SilentSocket() : _fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(_fd, 16) != 0 ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("no silent socket");
        }
        _port = ntohs(address.sin_port);
    }
    ~SilentSocket() { ::close(_fd); }
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;
    [[nodiscard]] std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    int _fd;
    int _port = 0;
};

// 300 MB of spaces, gzip-compressed once.
const std::string& GzipBomb() {
    static const std::string bomb = [] {
        z_stream stream{};
        if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) !=
            Z_OK) {
            throw std::runtime_error("no zlib");
        }
        std::string out;
        std::string chunk(1 << 20, ' ');
        char buffer[1 << 16];
        for (int mb = 0; mb < 300; ++mb) {
            stream.next_in = reinterpret_cast<Bytef*>(chunk.data());
            stream.avail_in = static_cast<uInt>(chunk.size());
            const int flush = mb == 299 ? Z_FINISH : Z_NO_FLUSH;
            do {
                stream.next_out = reinterpret_cast<Bytef*>(buffer);
                stream.avail_out = sizeof buffer;
                deflate(&stream, flush);
                out.append(buffer, sizeof buffer - stream.avail_out);
            } while (stream.avail_out == 0);
        }
        deflateEnd(&stream);
        return out;
    }();
    return bomb;
}

// One development load on real time, frames paced at about 1 ms; false when it never ended.
bool LoadFrom(const std::string& url) {
    Statics::Helper::Shutdown();
    Statics::DataBase::Clear();
    Runtime::SteadyClock clock;
    Runtime::World world{clock};
    Statics::HelperSettings settings;  // the build's own time-outs
    settings.isDev = true;
    settings.serverUrl = url;
    Statics::Helper::Init(std::make_unique<Statics::Parser>(), settings);
    bool told = false;
    Statics::Helper::Load([&told](bool) { told = true; });
    for (int frame = 0; !told && frame < 200000; ++frame) {
        world.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Runtime::WebClient::Shutdown();
    return told;
}

void BM_SilentSocket(benchmark::State& state) {
    Runtime::Log::SetConsoleEcho(false);
    Mosslight::Testing::TempDataDir folder;
    SilentSocket silent;
    for (auto _ : state) {
        if (!LoadFrom(silent.Url())) state.SkipWithError("the load never ended");
    }
}

void BM_SilentTables(benchmark::State& state) {
    Runtime::Log::SetConsoleEcho(false);
    Mosslight::Testing::TempDataDir folder;
    Mosslight::Testing::LocalHttpServer server;
    server.Respond("GET", "/versions.json", 200, R"({"Level":99,"RemoteConfig":99})");
    server.NeverAnswer("GET", "/Level/data.json");
    server.NeverAnswer("GET", "/RemoteConfig/data.json");
    for (auto _ : state) {
        if (!LoadFrom(server.Url())) state.SkipWithError("the load never ended");
    }
}

void BM_GzipBomb(benchmark::State& state) {
    Runtime::Log::SetConsoleEcho(false);
    Mosslight::Testing::TempDataDir folder;
    Mosslight::Testing::LocalHttpServer server;
    server.Respond("GET", "/versions.json", 200, R"({"Level":99,"RemoteConfig":1})");
    server.Handle("GET", "/Level/data.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Content-Encoding", "gzip");
        res.set_content(GzipBomb(), "application/octet-stream");
    });
    state.counters["wire_kB"] = static_cast<double>(GzipBomb().size()) / 1000.0;
    for (auto _ : state) {
        if (!LoadFrom(server.Url())) state.SkipWithError("the load never ended");
    }
}

}  // namespace

BENCHMARK(BM_GzipBomb)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_SilentSocket)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_SilentTables)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
