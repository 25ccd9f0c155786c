// The game's log: information, warning and error lines, each with a stack trace text,
// handed in order to every subscriber (the console echo, the error reporter, tests).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Velmora::Runtime {

enum class LogType { Log, Warning, Error, Exception };

class Log {
public:
    using Subscriber = std::function<void(const std::string& message, const std::string& stackTrace,
                                          LogType type)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Returns an id for Unsubscribe. Subscribers are called in the order they subscribed.
    static int Subscribe(Subscriber subscriber);
    static void Unsubscribe(int id);

    using Echo = std::function<void(LogType type, std::string_view message)>;

    // Echo to standard error (on by default; tests and headless tools may turn it off).
    static void SetConsoleEcho(bool enabled);
    // Where echoed lines go instead of standard error (the game's terminal and log file);
    // an empty echo puts standard error back. Unlike subscribers, the echo also receives
    // the lines a subscriber writes while it is being called.
    static void SetEcho(Echo echo);

    // The tag a line carries on the terminal and in the log file: "[info] ", "[warning] " …
    [[nodiscard]] static const char* Prefix(LogType type);

    // The caller's stack as text, one frame per line.
    static std::string CaptureStackTrace(int skipFrames = 1);
};

}  // namespace Velmora::Runtime
