// The machine's steady clock for the game, and the stepping clock of tests.
#include "runtime/core/Clock.h"

namespace Velmora::Runtime {

SteadyClock::SteadyClock() : _start(std::chrono::steady_clock::now()) {}

double SteadyClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

std::chrono::system_clock::time_point SteadyClock::WallClock() const {
    return std::chrono::system_clock::now();
}

VirtualClock::VirtualClock(double frameSeconds)
    : _frameSeconds(frameSeconds),
      // A fixed, ordinary moment (1 March 2024, 09:00 UTC), so that tests are repeatable.
      _wallStart(std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + std::chrono::hours{9}) {}

std::chrono::system_clock::time_point VirtualClock::WallClock() const {
    return _wallStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            std::chrono::duration<double>(_seconds));
}

}  // namespace Velmora::Runtime
