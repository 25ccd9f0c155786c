// Collects the log lines written while a test runs, with the console echo off.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Log.h"

namespace DataTests {

// The constructor subscribes to the log and the destructor ends the subscription, so lines are
// gathered while the object lives, in the order they arrive.
class LogLines {
public:
    LogLines() {
        Velmora::Runtime::Log::SetConsoleEcho(false);
        _id = Velmora::Runtime::Log::Subscribe(
            [this](const std::string& message, const std::string&, Velmora::Runtime::LogType type) {
                _lines.emplace_back(type, message);
            });
    }
    ~LogLines() {
        Velmora::Runtime::Log::Unsubscribe(_id);
        Velmora::Runtime::Log::SetConsoleEcho(true);
    }
    // The subscribed lambda holds this object's address, and a copy would end the same
    // subscription a second time.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    const std::vector<std::pair<Velmora::Runtime::LogType, std::string>>& Lines() const {
        return _lines;
    }

private:
    int _id = 0;
    std::vector<std::pair<Velmora::Runtime::LogType, std::string>> _lines;
};

}  // namespace DataTests
