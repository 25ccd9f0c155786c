// Where the game's log lines go while it runs. The terminal shows what a player may need to
// act on (warnings and errors; every line with --verbose); every line also goes to a log file
// in the data folder, for a bug report. The file keeps the last few runs, one file each,
// and each run's file stops growing at a fixed size, so the folder never fills up.
//
// A log file is appended line by line rather than written whole: the lines written before a
// crash are the ones that matter, and a whole-file atomic write per line would cost a copy
// of everything logged so far. Each line is one write() to a file opened for appending, so
// a crash leaves at most the last line cut short; older runs are kept by renaming.
//
// Text is made printable on the way out (util/PrintableText.h): a line that quotes a file
// or an answer from outside can never send control codes to the terminal.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "runtime/core/Log.h"

namespace Mosslight::App {

class GameLogSink {
public:
    static constexpr const char* FOLDER = "logs";
    // This run's file; the runs before are "mosslight.1.log" (the last) to
    // "mosslight.{KEPT_RUNS - 1}.log".
    static constexpr const char* FILE_NAME = "mosslight.log";
    static constexpr int KEPT_RUNS = 5;
    static constexpr std::size_t MAX_FILE_BYTES = 256 * 1024;
    // One line at most, on the terminal and in the file (a map text is a few kilobytes).
    static constexpr std::size_t MAX_LINE_BYTES = 8 * 1024;
    static constexpr const char* FULL_LINE =
        "[warning] the log of this run is full: later lines are not kept\n";

    // Takes over the runtime log's echo until destroyed. `dataFolder` is the persistent
    // folder (Files::PersistentDataPath()); when the file cannot be opened the terminal says
    // so once and play goes on without it.
    GameLogSink(std::ostream& console, bool verbose, const std::string& dataFolder);
    ~GameLogSink();
    GameLogSink(const GameLogSink&) = delete;
    GameLogSink& operator=(const GameLogSink&) = delete;

    // The run's log file, or empty when there is none.
    [[nodiscard]] const std::string& FilePath() const { return _path; }
    // The file of the run `back` runs before this one (0: this run).
    [[nodiscard]] static std::string RunFile(const std::string& dataFolder, int back);

private:
    void Echo(Velmora::Runtime::LogType type, std::string_view message);
    bool Open(const std::string& dataFolder, std::string& error);
    void WriteToFile(std::string_view line);

    std::ostream& _console;
    bool _verbose;
    std::string _path;
    int _fd = -1;
    std::size_t _written = 0;
    bool _full = false;
};

}  // namespace Mosslight::App
