// Command parsing and the self-play commands of mosslight-levels: validate, render, play.
#include "app/levels/LevelTool.h"

#include <ostream>

#include "app/levels/BlockNames.h"
#include "app/levels/Commands.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"

namespace Mosslight::LevelTool {
namespace {

// Validation plays with a tray of 10 slots and at most 100 attempts, as the editor does.
constexpr int VALIDATE_DECK = 10;
// Counts passes of the loop in Play, so a shuffle uses one up just as a move does; this is what
// ends a run that keeps shuffling without getting further.
constexpr int PLAY_ATTEMPTS = 100;

constexpr const char* USAGE =
    "usage: mosslight-levels <command> [options] MAP...\n"
    "\n"
    "commands:\n"
    "  validate [--types N] [--seed S] MAP...\n"
    "                                let the engine play each map by itself and report\n"
    "                                whether it clears (exit 0 only when all pass)\n"
    "  render [--types N] [--positions] MAP\n"
    "                                print the loaded board (or its position types)\n"
    "  play [--seed S] [--types N] [--verbose] MAP\n"
    "                                self-play one map, printing every move\n"
    "  solve [--seed S] [--types N] [--limit N] MAP\n"
    "                                search the deal of --seed with the game's tray of 9\n"
    "                                and print a clearing sequence, one x,y,z a line;\n"
    "                                exit 0 found, 1 proven impossible, 3 unknown\n"
    "  stats [--runs N] [--seed S] [--limit N] [--csv] [--plot FILE.svg] MAP...\n"
    "                                clear rates of the solver, a hint follower and a\n"
    "                                random player over N deals, and a difficulty figure\n"
    "\n"
    "  --types N   picture types, 1 to 42 (default: the map's own type-count line)\n"
    "  --seed S    seed of the shuffles, for a repeatable deal (stats: the first deal)\n"
    "  --limit N   positions the solver may search per deal before it says unknown\n"
    "  --runs N    deals per map (default 100)\n"
    "  -h, --help  this text\n";

}  // namespace

// Checks the maps one after another and keeps going past a bad one, so a single run reports on the
// whole list. A map fails if it can't be read, is refused by the loader, holds no tiles, or isn't
// cleared by the engine's own play.
int Validate(const Options& options, std::ostream& out, std::ostream& err) {
    EngineLogCapture log(err, options.verbose);
    const std::size_t total = options.maps.size();
    std::size_t passed = 0;
    for (std::size_t i = 0; i < total; ++i) {
        const std::string shown = Printable(options.maps[i]);
        if (total > 1) out << '[' << (i + 1) << '/' << total << "] ";
        std::string error;
        auto text = ReadMap(options.maps[i], error);
        if (!text) {
            out << shown << ": FAIL (" << error << ")\n";
            continue;
        }
        // Drops the lines of the previous map, since the same capture is handed to LoadAsGame for
        // each map and should hold only what this one logged.
        log.Clear();
        // This engine only serves to apply the loader's refusals and count the tiles. The
        // self-play below gets a fresh engine and the map text, so nothing done to this one
        // carries over.
        Engine counter;
        if (!LoadAsGame(counter, *text, options.types, VALIDATE_DECK, log, error)) {
            out << shown << ": FAIL (" << error << ")\n";
            continue;
        }
        const int tiles = counter.GetRemaindBlockCount();
        if (tiles == 0) {
            // The engine skips lines it can't read as rows, so a text that is no map at all
            // loads as an empty board: a level that would be won before the first tap.
            out << shown << ": FAIL (no tiles to clear: not a map of 10 cells a row?)\n";
            continue;
        }
        Engine engine;
        // Each map gets a new engine with the same seed, so its result doesn't depend on its place
        // in the list.
        if (options.seed) engine.Seed(*options.seed);
        const bool ok = engine.Validate(*text, RANK, WIDTH, HEIGHT, options.types);
        out << shown << ": " << tiles << " tiles, "
            << (ok ? "PASS" : "FAIL (not cleared by self-play)") << '\n';
        if (ok) ++passed;
        // Shows each verdict as soon as it is known, even when the output goes to a pipe or file
        // that would otherwise be buffered.
        out.flush();
    }
    if (total > 1) out << passed << " of " << total << " maps pass\n";
    // Unreadable and refused maps count in the total but not in passed, so 3 maps with one
    // unreadable give at best "2 of 3" and exit status 1.
    return passed == total ? 0 : 1;
}

// Loads the command's one map with the game's refusals; on failure says why on `err`.
static bool LoadForCommand(Engine& engine, const Options& options, int deck, EngineLogCapture& log,
                           std::ostream& err) {
    // Both failures end up on err with the tool's name in front. The loader's message gets the map
    // name added here, while the text from ReadMap is printed as it comes. Needs at least one
    // entry in options.maps.
    std::string error;
    auto text = ReadMap(options.maps[0], error);
    if (!text) {
        err << "mosslight-levels: " << error << '\n';
        return false;
    }
    // Seeding comes before loading, so that random choices made during the load already follow the
    // given seed. Without --seed the engine keeps its own seeding.
    if (options.seed) engine.Seed(*options.seed);
    if (!LoadAsGame(engine, *text, options.types, deck, log, error)) {
        err << "mosslight-levels: " << Printable(options.maps[0]) << ' ' << error << '\n';
        return false;
    }
    return true;
}

// Loads with GAME_DECK, the game's tray, where Play uses VALIDATE_DECK; both go through the same
// loader and refusals.
int Render(const Options& options, std::ostream& out, std::ostream& err) {
    EngineLogCapture log(err, options.verbose);
    Engine engine;
    if (!LoadForCommand(engine, options, GAME_DECK, log, err)) return 1;
    out << Printable(options.maps[0]) << ": " << engine.GetRemaindBlockCount() << " tiles, "
        << engine.NormalTypeCnt() << " picture types\n";
    out << (options.positions ? engine.RenderPositions() : engine.RenderBoard());
    return 0;
}

// Lists the tray from the first slot on as numbers, so three tiles might read [4 4 7] and an empty
// tray reads [].
static std::string TrayText(const Engine& engine) {
    std::string tray = "[";
    for (int i = 0; i < engine.deckCount(); ++i) {
        if (i > 0) tray += ' ';
        tray += std::to_string(engine.GetFilterTypeInDeck(i));
    }
    return tray + "]";
}

// Lets the engine play and prints a line for each step: MatchAuto either makes a move or returns
// false, and then the tiles are shuffled and the next pass tries again. Returns 0 when the board
// is cleared and 1 when the map won't load or the attempts run out.
int Play(const Options& options, std::ostream& out, std::ostream& err) {
    EngineLogCapture log(err, options.verbose);
    Engine engine;
    if (!LoadForCommand(engine, options, VALIDATE_DECK, log, err)) return 1;
    out << Printable(options.maps[0]) << ": " << engine.GetRemaindBlockCount() << " tiles, tray of "
        << VALIDATE_DECK << '\n';
    int moves = 0;
    int attempt = 0;
    for (; attempt < PLAY_ATTEMPTS && !engine.IsAllClear(); ++attempt) {
        int x = -1, y = -1, z = -1;
        // The hint and the tile's kind and value are read before MatchAuto, because the move
        // changes the board and the tile could no longer be looked up there afterwards. Without a
        // hint, BLANK and 0 stand in, so the lookups are never made with the -1 coordinates.
        const bool canTake = engine.FindHint(x, y, z);
        const int value = canTake ? engine.FilterType(x, y, z) : 0;
        const Engine::BlockType kind =
            canTake ? engine.GetBlockType(x, y, z) : Engine::BlockType::BLANK;
        const int before = engine.deckCount();
        if (engine.MatchAuto()) {
            ++moves;
            out << "move " << moves << ": take " << BlockName(kind) << ' ' << value << " at " << x
                << ',' << y << ',' << z;
            // A plain take makes the tray one longer. With 5 tiles before, 6 after means nothing
            // matched, while 3 after means the new tile completed a triple and all three left.
            if (engine.deckCount() < before + 1) out << ", three clear";
            out << "  tray " << TrayText(engine) << '\n';
        } else {
            // A failed move with a hint at hand is put down to a full tray; without a hint there
            // was no tile to take. Both cases shuffle.
            out << (canTake ? "tray full" : "no tile can be taken") << ": shuffle\n";
            engine.DoShuffle(1);
        }
    }
    if (engine.IsAllClear()) {
        out << "cleared in " << moves << " moves\n";
        return 0;
    }
    // Tested again after the loop because the last allowed attempt may itself have cleared the
    // board; only a run that used up its attempts gets here.
    out << "not cleared: " << engine.GetRemaindBlockCount() << " tiles left after " << attempt
        << " attempts, tray " << TrayText(engine) << '\n';
    return 1;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Help is looked for before anything is parsed, so it wins wherever it stands: "validate
    // --nonsense -h" prints the usage on out and returns 0 instead of complaining about the
    // option.
    for (const std::string& arg : args) {
        if (arg == "-h" || arg == "--help" || arg == "help") {
            out << USAGE;
            return 0;
        }
    }
    Options options;
    // A command line that can't be parsed returns 2 and prints to err, which keeps it apart from
    // the 1 that validate, render and play return for a map that fails.
    if (auto problem = ParseArgs(args, options)) {
        err << "mosslight-levels: " << *problem << "\n" << USAGE;
        return 2;
    }
    if (options.command == "validate") return Validate(options, out, err);
    if (options.command == "render") return Render(options, out, err);
    if (options.command == "play") return Play(options, out, err);
    if (options.command == "solve") return Solve(options, out, err);
    if (options.command == "stats") return Stats(options, out, err);
    // ParseArgs doesn't vouch for the command name; a name that matched none of the commands above
    // ends here, with the same status as a bad option.
    err << "mosslight-levels: unknown command '" << Printable(options.command) << "'\n" << USAGE;
    return 2;
}

}  // namespace Mosslight::LevelTool
