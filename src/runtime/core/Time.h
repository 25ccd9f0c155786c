// The game's view of time, as the frame driver of the current world measures it: the
// frame's duration, game time at the start of the frame, real time, the frame number and
// the local date and time. Every reader of time in the game asks here.
#pragma once

#include <chrono>

namespace Velmora::Runtime {

// A local calendar date and time of day.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    static DateTime FromTimePoint(std::chrono::system_clock::time_point time);
    [[nodiscard]] std::chrono::system_clock::time_point ToTimePoint() const;
    bool operator==(const DateTime&) const = default;
};

class Time {
public:
    // Seconds from the previous frame to this one (capped, see World).
    [[nodiscard]] static float DeltaTime();
    // Seconds of game time at the start of this frame.
    [[nodiscard]] static float GameTime();
    [[nodiscard]] static double GameTimeAsDouble();
    // Seconds since start-up, read now (not at the start of the frame).
    [[nodiscard]] static float RealtimeSinceStartup();
    // The number of the current frame, 1 for the first; 0 before any frame.
    [[nodiscard]] static long FrameCount();
    // The wall clock, and as a local date and time.
    [[nodiscard]] static std::chrono::system_clock::time_point WallClock();
    [[nodiscard]] static DateTime Now();
};

}  // namespace Velmora::Runtime
