// The game's terminal and log file; see GameLogSink.h.
#include "app/game/GameLogSink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>

#include "runtime/io/Files.h"
#include "util/PrintableText.h"

namespace Mosslight::App {
namespace {

using Velmora::Runtime::Files;
using Velmora::Runtime::LogType;

}  // namespace

// Zero or a negative `back` gives this run's "mosslight.log"; 2 gives "mosslight.2.log".
std::string GameLogSink::RunFile(const std::string& dataFolder, int back) {
    const std::string folder = dataFolder + "/" + FOLDER + "/";
    if (back <= 0) return folder + FILE_NAME;
    return folder + "mosslight." + std::to_string(back) + ".log";
}

// The file is opened before the echo is set, so the first echoed line can already reach it. The
// echo holds `this`, so the sink must stay in place until the destructor removes it.
GameLogSink::GameLogSink(std::ostream& console, bool verbose, const std::string& dataFolder)
    : _console(console), _verbose(verbose) {
    std::string error;
    if (!Open(dataFolder, error)) {
        _console << "[warning] no log file this run: " << error << '\n';
    }
    Velmora::Runtime::Log::SetEcho(
        [this](LogType type, std::string_view message) { Echo(type, message); });
}

GameLogSink::~GameLogSink() {
    // Detached before the close, so no line arrives for a closed descriptor.
    Velmora::Runtime::Log::SetEcho(nullptr);
    if (_fd >= 0) ::close(_fd);
}

// On failure `error` says why and `_path` stays empty; `_fd` stays negative, which turns
// WriteToFile() into a no-op.
bool GameLogSink::Open(const std::string& dataFolder, std::string& error) {
    const Velmora::Runtime::FileResult made = Files::CreateDirectory(dataFolder + "/" + FOLDER);
    if (!made) {
        error = made.Error();
        return false;
    }
    // The oldest run kept falls off; each other moves one place back.
    (void)Files::Delete(RunFile(dataFolder, KEPT_RUNS - 1));
    // Runs from old to new, 3 to 4 first and 0 to 1 last, so each target name is vacated before it
    // is needed. The other way round would overwrite runs.
    for (int back = KEPT_RUNS - 2; back >= 0; --back) {
        const std::string from = RunFile(dataFolder, back);
        if (Files::FileExists(from)) (void)Files::Move(from, RunFile(dataFolder, back + 1));
    }
    const std::string path = RunFile(dataFolder, 0);
    // Only the player reads it: it names their folders and files.
    _fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (_fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    _path = path;
    return true;
}

// The length limit covers the message alone; the prefix and newline come on top.
void GameLogSink::Echo(LogType type, std::string_view message) {
    const std::string line = Velmora::Runtime::Log::Prefix(type) +
                             Velmora::Util::PrintableText::Printable(message, MAX_LINE_BYTES) +
                             "\n";
    if (_verbose || type != LogType::Log) _console << line << std::flush;
    WriteToFile(line);
}

void GameLogSink::WriteToFile(std::string_view line) {
    if (_fd < 0 || _full) return;
    // A line that ends exactly at the limit still fits. The first to pass it is replaced by the
    // closing notice, which may itself run slightly over, and `_full` drops the rest.
    if (_written + line.size() > MAX_FILE_BYTES) {
        _full = true;
        line = FULL_LINE;
    }
    // write() may take only part of the line, so the loop resumes after the bytes already taken;
    // an interrupted call is simply repeated.
    for (std::size_t done = 0; done < line.size();) {
        const ssize_t wrote = ::write(_fd, line.data() + done, line.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            // A full disk: the terminal still has the warnings and errors.
            ::close(_fd);
            // Makes later calls return at once and keeps the destructor from closing the
            // descriptor twice.
            _fd = -1;
            return;
        }
        done += static_cast<std::size_t>(wrote);
    }
    _written += line.size();
}

}  // namespace Mosslight::App
