// Diagnostics of the helpers, forwarded to whatever log start-up installs.
#include "util/UtilLog.h"

#include <iostream>
#include <utility>

namespace Velmora::Util {

namespace {

UtilLog::Sink& Installed() {
    static UtilLog::Sink sink;
    return sink;
}

}  // namespace

void UtilLog::SetSink(Sink sink) {
    Installed() = std::move(sink);
}

void UtilLog::Write(UtilLogLevel level, std::string_view message) {
    if (const Sink& sink = Installed()) {
        sink(level, message);
        return;
    }
    constexpr std::string_view PREFIX[] = {"[info] ", "[warning] ", "[error] "};
    std::cerr << PREFIX[static_cast<int>(level)] << message << '\n';
}

}  // namespace Velmora::Util
