// The JSON-lines file of the local analytics services.
#include "services/local/AnalyticsLog.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <sstream>

#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/io/Files.h"
#include "services/MainThread.h"

namespace Velmora::Core {

// Queues each event as one line of JSON text in memory and later moves the queue into a file that
// all logs share. Write adds a line and keeps at most one flush posted to the main-thread queue.
// That flush, Flush, FlushAll and the destructor all end in FlushLines, which reads the file,
// appends, trims and rewrites it whole. The queue is held by a shared_ptr so that a posted flush
// can tell through a weak_ptr that its log has gone.
struct AnalyticsLog::Waiting {
    std::vector<std::string> lines;
    bool flushPosted = false;
};

namespace {

// Every log alive, for FlushAll (main thread only, as the logs themselves). Never destroyed:
// the services' logs themselves go at the program's end, in no order known here.
std::vector<AnalyticsLog*>& Live() {
    static auto* logs = new std::vector<AnalyticsLog*>();
    return *logs;
}

// The tail of `text` that starts a line and fits in `limit` bytes.
std::string_view NewestLines(std::string_view text, std::size_t limit) {
    // The cut usually lands inside a line, so everything up to the first newline of the tail is
    // dropped. With "aaa\nbbb\nccc\n" and a limit of 6, the tail is "b\nccc\n" and the result
    // "ccc\n". A tail without a newline gives an empty view. The result points into `text`, which
    // must outlive it.
    if (text.size() <= limit) return text;
    std::string_view tail = text.substr(text.size() - limit);
    const std::size_t lineStart = tail.find('\n');
    return lineStart == std::string_view::npos ? std::string_view() : tail.substr(lineStart + 1);
}

Runtime::FileResult FlushLines(std::vector<std::string>& lines) {
    if (lines.empty()) return Runtime::FileResult::Ok();
    const std::string path = AnalyticsLog::FilePath();
    std::string text;
    if (Runtime::Files::FileExists(path)) {
        if (Runtime::FileResult read = Runtime::Files::ReadAllText(path, text); !read) {
            // Stopping here matters: going on with an empty `text` would replace the old events
            // with just the new ones.
            return read;
        }
        // A file whose last line has no newline would otherwise run together with the first new
        // event.
        if (!text.empty() && text.back() != '\n') text += '\n';
    }
    for (const std::string& line : lines) text.append(line).append("\n");
    const std::string_view kept = NewestLines(text, AnalyticsLog::MAX_BYTES);
    Runtime::FileResult wrote = Runtime::Files::WriteAllText(path, kept);
    // Cleared only after a successful write, so a failure leaves the lines queued.
    if (wrote) lines.clear();
    return wrote;
}

}  // namespace

AnalyticsLog::AnalyticsLog() : _waiting(std::make_shared<Waiting>()) {
    Live().push_back(this);
}

AnalyticsLog::~AnalyticsLog() {
    std::vector<AnalyticsLog*>& live = Live();
    // Leaves the list first, so FlushAll can't reach a log that is being destroyed.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    (void)Flush();
}

void AnalyticsLog::FlushAll() {
    for (AnalyticsLog* log : Live()) (void)log->Flush();
}

std::string AnalyticsLog::FilePath() {
    return Runtime::Files::PersistentDataPath() + "/" + FILE_NAME;
}

std::string AnalyticsLog::TimeText() {
    const auto now = Runtime::Time::WallClock();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                      now - std::chrono::system_clock::from_time_t(seconds))
                      .count();
    // If the conversion to time_t rounded up, the difference is negative and would break the
    // three-digit field. Normally 1250 ms after the epoch gives second 1 and millis 250.
    if (millis < 0) millis = 0;
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    return text;
}

void AnalyticsLog::Write(std::string_view service, std::string_view name, Json parameters) {
    Json event = Json::object();
    event["time"] = TimeText();
    event["service"] = std::string(service);
    event["name"] = std::string(name);
    // Anything but an object is replaced by an empty one, so readers can rely on the shape.
    event["parameters"] = parameters.is_object() ? std::move(parameters) : Json::object();
    std::vector<std::string>& lines = _waiting->lines;
    if (lines.size() >= MAX_WAITING) lines.erase(lines.begin());
    // Indent -1 keeps the event on one line, since newlines inside strings are escaped. The
    // replace handler substitutes invalid UTF-8, where the default would throw.
    lines.push_back(event.dump(-1, ' ', false, Json::error_handler_t::replace));
    if (_waiting->flushPosted) return;
    _waiting->flushPosted = true;
    MainThread::Attach();
    std::weak_ptr<Waiting> waiting = _waiting;
    MainThread::Post([waiting] {
        const std::shared_ptr<Waiting> alive = waiting.lock();
        if (!alive) return;
        // Reset before writing, so that after a failure the next Write posts a new attempt.
        alive->flushPosted = false;
        if (Runtime::FileResult wrote = FlushLines(alive->lines); !wrote) {
            Runtime::Log::Warning("Analytics events not written yet: " + wrote.Error());
        }
    });
}

Runtime::FileResult AnalyticsLog::Flush() {
    Runtime::FileResult wrote = FlushLines(_waiting->lines);
    if (!wrote) Runtime::Log::Warning("Analytics events not written yet: " + wrote.Error());
    return wrote;
}

std::size_t AnalyticsLog::WaitingCount() const {
    return _waiting->lines.size();
}

std::vector<AnalyticsLog::Json> AnalyticsLog::ReadAll(const std::string& path) {
    std::vector<Json> events;
    std::string text;
    if (!Runtime::Files::FileExists(path) || !Runtime::Files::ReadAllText(path, text)) {
        return events;
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a malformed line parses to a discarded value, which is not an
        // object and is skipped.
        Json event = Json::parse(line, nullptr, false);
        if (event.is_object()) events.push_back(std::move(event));
    }
    return events;
}

}  // namespace Velmora::Core
