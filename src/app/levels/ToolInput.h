// What every command of the level tool shares: its options, reading a map file, catching
// the engine's reasons, and loading a map with the game's own refusals.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace Mosslight::LevelTool {

// The game's board: 7 layers of 10 rows by 10 columns, a tray of 9, and 42 pictures.
constexpr int RANK = 7;
constexpr int WIDTH = 10;
constexpr int HEIGHT = 10;
constexpr int GAME_DECK = 9;
constexpr int PICTURE_COUNT = 42;

struct Options {
    std::string command;
    std::vector<std::string> maps;
    int types = -1;  // -1: the map's own type-count line
    std::optional<std::uint32_t> seed;
    std::optional<std::uint64_t> limit;
    int runs = 100;
    bool positions = false;
    bool verbose = false;
    bool csv = false;
    std::string plot;
};

// Returns an error text, or nothing when the command line is good.
std::optional<std::string> ParseArgs(const std::vector<std::string>& args, Options& options);

// A whole map file, or why it can't be had: missing, not a file, unreadable, or not text
// (NUL bytes or invalid UTF-8), so that no command ever prints binary input.
std::optional<std::string> ReadMap(const std::string& path, std::string& error);

// `text` with every byte outside printable ASCII written as \xNN, for quoting what a
// designer wrote without sending control bytes to the terminal.
std::string Printable(std::string_view text);

// Keeps the engine's warnings and errors while it works, so that a map that fails to load
// can say why; with `echo` every line also goes to `err`.
class EngineLogCapture {
public:
    EngineLogCapture(std::ostream& err, bool echo);
    ~EngineLogCapture();
    EngineLogCapture(const EngineLogCapture&) = delete;
    EngineLogCapture& operator=(const EngineLogCapture&) = delete;

    void Clear();
    std::string Reason() const;

private:
    std::vector<std::string> _problems;
    std::string _lastInfo;
};

// Loads `text` as the game would, then refuses what the game refuses or cannot draw:
// a tile kind it does not know (named with its cell) and more pictures than it has.
// On false, `error` says why.
bool LoadAsGame(Engine& engine, std::string_view text, int types, int deck,
                const EngineLogCapture& log, std::string& error);

// The first tile of a map text whose kind the game does not know, as "value at x,y,z".
std::optional<std::string> UnknownKind(std::string_view text);

}  // namespace Mosslight::LevelTool
