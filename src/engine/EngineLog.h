// The puzzle engine's own log outlet. The engine knows no runtime; whoever hosts it (the
// game, the level tool, a test) installs one sink that receives every line.
#pragma once

#include <functional>
#include <string_view>

namespace Mosslight {

enum class EngineLogLevel { Info, Warning, Error };

class EngineLog {
public:
    using Sink = std::function<void(EngineLogLevel level, std::string_view message)>;

    // An empty sink discards everything (the default). Board renderings are costly to
    // build; a sink that passes withRenderings = false never receives them.
    static void SetSink(Sink sink, bool withRenderings = true);
    static void ResetSink() { SetSink(nullptr); }

    static bool HasSink();
    static bool WantsRenderings();

    static void Write(EngineLogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(EngineLogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(EngineLogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(EngineLogLevel::Error, message); }
};

}  // namespace Mosslight
