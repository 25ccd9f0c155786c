// Where the local analytics services put their events: one JSON object per line in
// "analytics.jsonl" in the persistent folder, each with the wall-clock time, the service,
// the event's name and its parameters:
//
//   {"time":"2024-05-01T12:00:03.250Z","service":"events","name":"stage_play","parameters":{"stage_level":"3"}}
//
// Lines are collected during a frame and written together at the start of the next one
// (one atomic write, so a crash never leaves half a line), and by FlushAll() when the game
// quits. The file keeps its newest lines within MAX_BYTES.
//
// Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/io/FileResult.h"

namespace Velmora::Core {

class AnalyticsLog {
public:
    using Json = nlohmann::ordered_json;

    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr std::size_t MAX_BYTES = std::size_t{512} * 1024;
    // Lines kept in memory while the file cannot be written; the oldest go first.
    static constexpr std::size_t MAX_WAITING = 1000;

    AnalyticsLog();
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;
    // Writes what is still waiting.
    ~AnalyticsLog();

    // Writes what every live log still holds: the game's step before it ends, which must not
    // wait for the services to be torn down (the program may end without that).
    static void FlushAll();

    // Adds one event; `parameters` must be a JSON object.
    void Write(std::string_view service, std::string_view name, Json parameters);
    // Writes the waiting lines now; failures are logged and the lines kept for the next try.
    Runtime::FileResult Flush();
    [[nodiscard]] std::size_t WaitingCount() const;

    // persistent folder + "/analytics.jsonl"
    [[nodiscard]] static std::string FilePath();
    // Every event of the file that reads as a JSON object, in order.
    [[nodiscard]] static std::vector<Json> ReadAll(const std::string& path = FilePath());
    // The wall-clock time of the runtime as UTC ISO 8601 text with milliseconds.
    [[nodiscard]] static std::string TimeText();

private:
    struct Waiting;
    std::shared_ptr<Waiting> _waiting;
};

}  // namespace Velmora::Core
