/*
 * Installs a sink in each of two lower logs that forwards its messages to Log::Write, after a
 * small translator has turned that log's own level into a LogType. The lambdas capture nothing, so
 * the sinks hold no state that has to outlive the call.
 */
#include "app/game/LogRoutes.h"

#include "engine/EngineLog.h"
#include "runtime/core/Log.h"
#include "util/UtilLog.h"

namespace Velmora::Runtime {
namespace {

LogType FromEngine(Mosslight::EngineLogLevel level) {
    switch (level) {
        case Mosslight::EngineLogLevel::Info:
            return LogType::Log;
        case Mosslight::EngineLogLevel::Warning:
            return LogType::Warning;
        case Mosslight::EngineLogLevel::Error:
            return LogType::Error;
    }
    // Reached only by a value outside the three levels; it is then logged as plain Log, so the
    // message still gets through.
    return LogType::Log;
}

LogType FromUtil(Util::UtilLogLevel level) {
    switch (level) {
        case Util::UtilLogLevel::Info:
            return LogType::Log;
        case Util::UtilLogLevel::Warning:
            return LogType::Warning;
        case Util::UtilLogLevel::Error:
            return LogType::Error;
    }
    return LogType::Log;
}

}  // namespace

void RouteLowerLogsToRuntime(bool engineRenderings) {
    Mosslight::EngineLog::SetSink(
        [](Mosslight::EngineLogLevel level, std::string_view message) {
            Log::Write(FromEngine(level), message);
        },
        engineRenderings);
    Util::UtilLog::SetSink([](Util::UtilLogLevel level, std::string_view message) {
        Log::Write(FromUtil(level), message);
    });
}

void ResetLowerLogRoutes() {
    Mosslight::EngineLog::ResetSink();
    Util::UtilLog::SetSink(nullptr);
}

}  // namespace Velmora::Runtime
