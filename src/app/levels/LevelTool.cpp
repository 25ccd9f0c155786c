// Command parsing and the three commands of mosslight-levels.
#include "app/levels/LevelTool.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/levels/BlockNames.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"

namespace Mosslight::LevelTool {
namespace {

// The game's board: 7 layers of 10 rows by 10 columns.
constexpr int RANK = 7;
constexpr int WIDTH = 10;
constexpr int HEIGHT = 10;
// Validation plays with a tray of 10 slots and at most 100 attempts, as the editor does.
constexpr int VALIDATE_DECK = 10;
constexpr int PLAY_ATTEMPTS = 100;
constexpr int GAME_DECK = 9;

constexpr const char* USAGE =
    "usage: mosslight-levels <command> [options] MAP...\n"
    "\n"
    "commands:\n"
    "  validate [--types N] MAP...   let the engine play each map by itself and report\n"
    "                                whether it clears (exit 0 only when all pass)\n"
    "  render [--types N] [--positions] MAP\n"
    "                                print the loaded board (or its position types)\n"
    "  play [--seed S] [--types N] [--verbose] MAP\n"
    "                                self-play one map, printing every move\n"
    "\n"
    "  --types N   number of picture types (default: the map's own type-count line)\n"
    "  --seed S    seed of the shuffles, for a repeatable play\n"
    "  -h, --help  this text\n";

struct Options {
    std::string command;
    std::vector<std::string> maps;
    int types = -1;
    std::optional<std::uint32_t> seed;
    bool positions = false;
    bool verbose = false;
};

template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Returns an error text, or nothing when the command line is good.
std::optional<std::string> ParseArgs(const std::vector<std::string>& args, Options& options) {
    if (args.empty()) return std::string("no command given");
    options.command = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (arg == "--types") {
            auto text = value();
            auto n = text ? ParseNumber<int>(*text) : std::nullopt;
            if (!n || *n < 0) return "--types needs a whole number of 0 or more";
            options.types = *n;
        } else if (arg == "--seed") {
            auto text = value();
            auto n = text ? ParseNumber<std::uint32_t>(*text) : std::nullopt;
            if (!n) return std::string("--seed needs a whole number from 0 to 4294967295");
            options.seed = *n;
        } else if (arg == "--positions") {
            options.positions = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return "unknown option " + arg;
        } else {
            options.maps.push_back(arg);
        }
    }
    if (options.maps.empty()) return "no map file given";
    if (options.command != "validate" && options.maps.size() > 1)
        return options.command + " takes one map file";
    return std::nullopt;
}

// Reads a whole map file, or explains why it can't.
std::optional<std::string> ReadMap(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        error = "cannot read '" + path + "': no such file";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "cannot read '" + path + "': not a regular file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read '" + path + "': " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read '" + path + "': read error";
        return std::nullopt;
    }
    return text.str();
}

// Keeps the engine's warnings and errors while it works, so that a map that fails to load
// can say why; with `echo` every line also goes to `err`.
class EngineLogCapture {
public:
    EngineLogCapture(std::ostream& err, bool echo) {
        EngineLog::SetSink(
            [this, &err, echo](EngineLogLevel level, std::string_view message) {
                if (level != EngineLogLevel::Info) {
                    _problems.emplace_back(message);
                } else if (message.find('\n') == std::string_view::npos) {
                    _lastInfo = message;  // board renderings span lines; reasons don't
                }
                if (echo) err << message << '\n';
            },
            echo);
    }
    ~EngineLogCapture() { EngineLog::ResetSink(); }
    EngineLogCapture(const EngineLogCapture&) = delete;
    EngineLogCapture& operator=(const EngineLogCapture&) = delete;

    void Clear() {
        _problems.clear();
        _lastInfo.clear();
    }
    std::string Reason() const {
        if (!_problems.empty()) return _problems.back();
        if (!_lastInfo.empty()) return _lastInfo;
        return "not a map of 7 layers of 10 x 10";
    }

private:
    std::vector<std::string> _problems;
    std::string _lastInfo;
};

int Validate(const Options& options, std::ostream& out, std::ostream& err) {
    EngineLogCapture log(err, options.verbose);
    const std::size_t total = options.maps.size();
    std::size_t passed = 0;
    for (std::size_t i = 0; i < total; ++i) {
        const std::string& path = options.maps[i];
        if (total > 1) out << '[' << (i + 1) << '/' << total << "] ";
        std::string error;
        auto text = ReadMap(path, error);
        if (!text) {
            out << path << ": FAIL (" << error << ")\n";
            continue;
        }
        log.Clear();
        Engine counter;
        if (!counter.Load(*text, RANK, WIDTH, HEIGHT, options.types, VALIDATE_DECK)) {
            out << path << ": FAIL (does not load: " << log.Reason() << ")\n";
            continue;
        }
        const int tiles = counter.GetRemaindBlockCount();
        if (tiles == 0) {
            // The engine skips lines it can't read as rows, so a text that is no map at all
            // loads as an empty board: a level that would be won before the first tap.
            out << path << ": FAIL (no tiles to clear: not a map of 10 cells a row?)\n";
            continue;
        }
        Engine engine;
        if (options.seed) engine.Seed(*options.seed);
        const bool ok = engine.Validate(*text, RANK, WIDTH, HEIGHT, options.types);
        out << path << ": " << tiles << " tiles, "
            << (ok ? "PASS" : "FAIL (not cleared by self-play)") << '\n';
        if (ok) ++passed;
        out.flush();
    }
    if (total > 1) out << passed << " of " << total << " maps pass\n";
    return passed == total ? 0 : 1;
}

bool LoadForCommand(Engine& engine, const Options& options, int deck, EngineLogCapture& log,
                    std::ostream& err) {
    std::string error;
    auto text = ReadMap(options.maps[0], error);
    if (!text) {
        err << "mosslight-levels: " << error << '\n';
        return false;
    }
    if (options.seed) engine.Seed(*options.seed);
    if (!engine.Load(*text, RANK, WIDTH, HEIGHT, options.types, deck)) {
        err << "mosslight-levels: " << options.maps[0] << " does not load: " << log.Reason()
            << '\n';
        return false;
    }
    return true;
}

int Render(const Options& options, std::ostream& out, std::ostream& err) {
    EngineLogCapture log(err, options.verbose);
    Engine engine;
    if (!LoadForCommand(engine, options, GAME_DECK, log, err)) return 1;
    out << options.maps[0] << ": " << engine.GetRemaindBlockCount() << " tiles, "
        << engine.NormalTypeCnt() << " picture types\n";
    out << (options.positions ? engine.RenderPositions() : engine.RenderBoard());
    return 0;
}

std::string TrayText(const Engine& engine) {
    std::string tray = "[";
    for (int i = 0; i < engine.deckCount(); ++i) {
        if (i > 0) tray += ' ';
        tray += std::to_string(engine.GetFilterTypeInDeck(i));
    }
    return tray + "]";
}

int Play(const Options& options, std::ostream& out, std::ostream& err) {
    EngineLogCapture log(err, options.verbose);
    Engine engine;
    if (!LoadForCommand(engine, options, VALIDATE_DECK, log, err)) return 1;
    out << options.maps[0] << ": " << engine.GetRemaindBlockCount() << " tiles, tray of "
        << VALIDATE_DECK << '\n';
    int moves = 0;
    int attempt = 0;
    for (; attempt < PLAY_ATTEMPTS && !engine.IsAllClear(); ++attempt) {
        int x = -1, y = -1, z = -1;
        const bool canTake = engine.FindHint(x, y, z);
        const int value = canTake ? engine.FilterType(x, y, z) : 0;
        const Engine::BlockType kind =
            canTake ? engine.GetBlockType(x, y, z) : Engine::BlockType::BLANK;
        const int before = engine.deckCount();
        if (engine.MatchAuto()) {
            ++moves;
            out << "move " << moves << ": take " << BlockName(kind) << ' ' << value << " at " << x
                << ',' << y << ',' << z;
            if (engine.deckCount() < before + 1) out << ", three clear";
            out << "  tray " << TrayText(engine) << '\n';
        } else {
            out << (canTake ? "tray full" : "no tile can be taken") << ": shuffle\n";
            engine.DoShuffle(1);
        }
    }
    if (engine.IsAllClear()) {
        out << "cleared in " << moves << " moves\n";
        return 0;
    }
    out << "not cleared: " << engine.GetRemaindBlockCount() << " tiles left after " << attempt
        << " attempts, tray " << TrayText(engine) << '\n';
    return 1;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    for (const std::string& arg : args) {
        if (arg == "-h" || arg == "--help" || arg == "help") {
            out << USAGE;
            return 0;
        }
    }
    Options options;
    if (auto problem = ParseArgs(args, options)) {
        err << "mosslight-levels: " << *problem << "\n" << USAGE;
        return 2;
    }
    if (options.command == "validate") return Validate(options, out, err);
    if (options.command == "render") return Render(options, out, err);
    if (options.command == "play") return Play(options, out, err);
    err << "mosslight-levels: unknown command '" << options.command << "'\n" << USAGE;
    return 2;
}

}  // namespace Mosslight::LevelTool
