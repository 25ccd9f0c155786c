// Collects the log lines written while it lives, with the console echo off, so a test can
// check what was logged without the expected warnings filling its output. Keep it as a
// fixture member declared before anything that logs when it goes. Captures may nest (a
// fixture's and a case's own): each sees every line, and the echo returns with the last.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Log.h"

namespace Mosslight::Testing {

struct LoggedLine {
    Velmora::Runtime::LogType type = Velmora::Runtime::LogType::Log;
    std::string message;
    std::string stackTrace;
};

class LogCapture {
public:
    using LogType = Velmora::Runtime::LogType;

    LogCapture() {
        if (_living++ == 0) Velmora::Runtime::Log::SetConsoleEcho(false);
        _id = Velmora::Runtime::Log::Subscribe(
            [this](const std::string& message, const std::string& stackTrace, LogType type) {
                _lines.push_back({type, message, stackTrace});
            });
    }
    ~LogCapture() {
        Velmora::Runtime::Log::Unsubscribe(_id);
        if (--_living == 0) Velmora::Runtime::Log::SetConsoleEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every line, in the order written.
    [[nodiscard]] const std::vector<LoggedLine>& Lines() const { return _lines; }
    // The messages of exactly `type`.
    [[nodiscard]] std::vector<std::string> Messages(LogType type) const {
        std::vector<std::string> messages;
        for (const LoggedLine& line : _lines) {
            if (line.type == type) messages.push_back(line.message);
        }
        return messages;
    }
    // The messages of `type` or worse (Warning: warnings, errors and exceptions).
    [[nodiscard]] std::vector<std::string> AtLeast(LogType type) const {
        std::vector<std::string> messages;
        for (const LoggedLine& line : _lines) {
            if (static_cast<int>(line.type) >= static_cast<int>(type)) {
                messages.push_back(line.message);
            }
        }
        return messages;
    }
    // How many messages of `type` or worse hold `text`.
    [[nodiscard]] int Containing(std::string_view text, LogType type = LogType::Log) const {
        int count = 0;
        for (const std::string& message : AtLeast(type)) {
            count += message.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    void Clear() { _lines.clear(); }

private:
    static inline int _living = 0;
    int _id = 0;
    std::vector<LoggedLine> _lines;
};

}  // namespace Mosslight::Testing
