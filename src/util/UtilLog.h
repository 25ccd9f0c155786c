// Where the helpers send their few diagnostics ("Not JsonClass!!!"). The helpers sit below the
// runtime's log, so start-up installs a sink that forwards to it; until then lines go to
// standard error.
#pragma once

#include <functional>
#include <string_view>

namespace Velmora::Util {

enum class UtilLogLevel { Info, Warning, Error };

class UtilLog {
public:
    using Sink = std::function<void(UtilLogLevel level, std::string_view message)>;

    // An empty sink goes back to standard error.
    static void SetSink(Sink sink);
    static void Write(UtilLogLevel level, std::string_view message);
};

}  // namespace Velmora::Util
