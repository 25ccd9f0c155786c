// Delivers log lines to subscribers. A subscriber that logs again (an error reporter
// that fails to post, say) has its own line echoed but not re-delivered, so logging
// never recurses without end.
#include "runtime/core/Log.h"

#include <execinfo.h>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace Velmora::Runtime {
namespace {

struct Entry {
    int id;
    Log::Subscriber subscriber;
};

struct LogState {
    std::vector<Entry> subscribers;
    int nextId = 1;
    bool echo = true;
    Log::Echo echoTo;
    // Above zero while subscribers are being called; a Write made meanwhile stops after its echo.
    int depth = 0;
};

// Built on first use, so a line logged from another file's static initialiser still finds a ready
// state.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* Log::Prefix(LogType type) {
    switch (type) {
        case LogType::Log:
            return "[info] ";
        case LogType::Warning:
            return "[warning] ";
        case LogType::Error:
            return "[error] ";
        case LogType::Exception:
            return "[exception] ";
    }
    // Reached only by a value outside the enumerators; an empty tag, not null, keeps the %s in
    // Write valid.
    return "";
}

void Log::Info(std::string_view message) {
    Write(LogType::Log, message);
}
void Log::Warning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogType::Error, message);
}
void Log::Exception(std::string_view message) {
    Write(LogType::Exception, message);
}

void Log::Write(LogType type, std::string_view message) {
    LogState& state = State();
    if (state.echo && state.echoTo) {
        state.echoTo(type, message);
    } else if (state.echo) {
        // A string_view need not end in a null character, so its length goes along as the
        // precision.
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()),
                     message.data());
    }
    if (state.depth > 0) return;
    ++state.depth;
    const std::string text(message);
    // Leaves out the capture and Write itself, so without inlining the trace starts at Write's
    // caller, such as Info.
    const std::string trace = CaptureStackTrace(2);
    // Copy so that a subscriber may unsubscribe (or subscribe) while being called.
    const std::vector<Entry> subscribers = state.subscribers;
    // A subscriber removed during this loop still gets the current line; one added starts with the
    // next.
    for (const Entry& entry : subscribers) entry.subscriber(text, trace, type);
    --state.depth;
}

int Log::Subscribe(Subscriber subscriber) {
    LogState& state = State();
    // Ids count up from 1 and are not reused, so a stale id cannot remove a later subscriber.
    const int id = state.nextId++;
    state.subscribers.push_back({id, std::move(subscriber)});
    return id;
}

void Log::Unsubscribe(int id) {
    auto& subs = State().subscribers;
    std::erase_if(subs, [id](const Entry& e) { return e.id == id; });
}

void Log::SetConsoleEcho(bool enabled) {
    State().echo = enabled;
}

void Log::SetEcho(Echo echo) {
    State().echoTo = std::move(echo);
}

std::string Log::CaptureStackTrace(int skipFrames) {
    void* frames[32];
    const int count = backtrace(frames, 32);
    // One allocated block holds the array and its strings, so a single free releases all; if it is
    // null, the trace stays empty.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string trace;
    if (!symbols) return trace;
    for (int i = skipFrames; i < count; ++i) {
        trace += symbols.get()[i];
        trace += '\n';
    }
    return trace;
}

}  // namespace Velmora::Runtime
