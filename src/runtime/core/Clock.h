// Where the frame driver gets its time: the steady clock of the machine while the game
// runs, or a virtual clock that tests step by one fixed frame at a time. Nothing else in
// the game reads a system clock.
#pragma once

#include <chrono>

namespace Velmora::Runtime {

class Clock {
public:
    virtual ~Clock() = default;

    // Called by the frame driver once at the start of every frame.
    virtual void BeginFrame() {}
    // Seconds since the clock was made; never goes back.
    [[nodiscard]] virtual double Seconds() const = 0;
    // The wall-clock time of day.
    [[nodiscard]] virtual std::chrono::system_clock::time_point WallClock() const = 0;
};

// The machine's clocks.
class SteadyClock final : public Clock {
public:
    SteadyClock();
    [[nodiscard]] double Seconds() const override;
    [[nodiscard]] std::chrono::system_clock::time_point WallClock() const override;

private:
    std::chrono::steady_clock::time_point _start;
};

// Advances by a fixed step at the start of every frame, and by Advance() in between. The
// wall clock starts at a fixed moment and follows the virtual seconds.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double frameSeconds = 1.0 / 60.0);

    void BeginFrame() override { _seconds += _frameSeconds; }
    [[nodiscard]] double Seconds() const override { return _seconds; }
    [[nodiscard]] std::chrono::system_clock::time_point WallClock() const override;

    [[nodiscard]] double FrameSeconds() const { return _frameSeconds; }
    void SetFrameSeconds(double seconds) { _frameSeconds = seconds; }
    // Moves time on without a frame (a stall, the application in the background).
    void Advance(double seconds) { _seconds += seconds; }
    void SetWallClock(std::chrono::system_clock::time_point start) { _wallStart = start; }

private:
    double _frameSeconds;
    double _seconds = 0.0;
    std::chrono::system_clock::time_point _wallStart;
};

}  // namespace Velmora::Runtime
