// Drives the web client the way frames would, for tests that run no frame loop: calls
// WebClient::Poll() until a request is done. The guard only keeps a broken test from
// hanging CI; it is far above any time-out a test sets, and never measures speed.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "runtime/io/WebClient.h"
#include "runtime/io/WebRequest.h"

namespace Mosslight::Testing {

inline constexpr std::chrono::seconds WEB_PUMP_GUARD{60};

// Polls until `done()` holds; false when the guard ran out first.
inline bool PumpWebUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + WEB_PUMP_GUARD;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        Velmora::Runtime::WebClient::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline bool PumpWebUntilDone(const Velmora::Runtime::WebRequest& request) {
    return PumpWebUntil([&request] { return request.IsDone(); });
}

}  // namespace Mosslight::Testing
