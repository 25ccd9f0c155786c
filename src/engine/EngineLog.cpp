// Holds the single installed sink of the engine's log.
#include "engine/EngineLog.h"

#include <utility>

namespace Mosslight {

namespace {

// Built on the first call, so a log line written during another file's static initialisation still
// finds a constructed, empty sink.
EngineLog::Sink& CurrentSink() {
    static EngineLog::Sink sink;
    return sink;
}

bool& RenderingsWanted() {
    static bool wanted = false;
    return wanted;
}

}  // namespace

void EngineLog::SetSink(Sink sink, bool withRenderings) {
    // Has to come before the move, which leaves the sink unspecified; an empty sink turns
    // renderings off whatever the flag says.
    RenderingsWanted() = sink && withRenderings;
    CurrentSink() = std::move(sink);
}

bool EngineLog::HasSink() {
    return static_cast<bool>(CurrentSink());
}

bool EngineLog::WantsRenderings() {
    return RenderingsWanted();
}

void EngineLog::Write(EngineLogLevel level, std::string_view message) {
    if (const auto& sink = CurrentSink()) sink(level, message);
}

}  // namespace Mosslight
