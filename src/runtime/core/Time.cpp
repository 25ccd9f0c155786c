// Time as the current world's frame driver measured it; zero when no world runs.
#include "runtime/core/Time.h"

#include <ctime>

#include "runtime/core/World.h"

namespace Velmora::Runtime {

// Splits the time into whole seconds, which the C library turns into local calendar fields, and a
// remainder that becomes the milliseconds. Anything finer than a millisecond is lost, so
// ToTimePoint does not give back exactly the same time.
DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceSecond = time - std::chrono::system_clock::from_time_t(seconds);
    DateTime result;
    // std::tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 is January 2024.
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    result.millisecond = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count());
    // The remainder is negative where to_time_t cuts towards zero and the time lies before 1970:
    // 250 ms before the epoch gives second 0 and -250, which is raised to 0.
    if (result.millisecond < 0) result.millisecond = 0;
    return result;
}

// mktime carries fields that are out of range, so 32 January comes out as 1 February. The
// milliseconds are added afterwards because std::tm has no field for them.
std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;  // let the library decide whether summer time applies
    return std::chrono::system_clock::from_time_t(std::mktime(&local)) +
           std::chrono::milliseconds(millisecond);
}

float Time::DeltaTime() {
    const World* world = World::Current();
    return world ? static_cast<float>(world->DeltaTime()) : 0.0f;
}

float Time::GameTime() {
    return static_cast<float>(GameTimeAsDouble());
}

// For sums over long sessions: from 131072 seconds on, about 36 hours, a float moves in steps of
// 1/64 second or more.
double Time::GameTimeAsDouble() {
    const World* world = World::Current();
    return world ? world->GameTime() : 0.0;
}

float Time::RealtimeSinceStartup() {
    const World* world = World::Current();
    return world ? static_cast<float>(world->RealTime()) : 0.0f;
}

long Time::FrameCount() {
    const World* world = World::Current();
    return world ? static_cast<long>(world->FrameCount()) : 0;
}

std::chrono::system_clock::time_point Time::WallClock() {
    const World* world = World::Current();
    // Without a world (a command-line tool) the machine's clock is the only one there is.
    return world ? world->GetClock().WallClock() : std::chrono::system_clock::now();
}

DateTime Time::Now() {
    return DateTime::FromTimePoint(WallClock());
}

}  // namespace Velmora::Runtime
