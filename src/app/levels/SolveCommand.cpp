// mosslight-levels solve: the exact answer for one deal with the game's tray.
#include <ostream>

#include "app/levels/Commands.h"
#include "solver/Solver.h"

namespace Mosslight::LevelTool {

namespace {

constexpr std::uint64_t DEFAULT_LIMIT = 1'000'000;
constexpr int EXIT_IMPOSSIBLE = 1;
constexpr int EXIT_BAD_INPUT = 2;
// Separate from EXIT_IMPOSSIBLE so that a script can tell a proof from a search that gave up and
// may succeed with a higher limit.
constexpr int EXIT_UNKNOWN = 3;

}  // namespace

// Only the moves go to out; the summary and all errors go to err. Output sent to a file therefore
// holds nothing but x,y,z lines, and stays empty when no solution was found.
int Solve(const Options& options, std::ostream& out, std::ostream& err) {
    EngineLogCapture log(err, options.verbose);
    std::string error;
    auto text = ReadMap(options.maps[0], error);
    if (!text) {
        err << "mosslight-levels: " << error << '\n';
        return EXIT_BAD_INPUT;
    }
    Engine engine;
    engine.DEBUG = false;
    if (options.seed) engine.Seed(*options.seed);
    if (!LoadAsGame(engine, *text, options.types, GAME_DECK, log, error)) {
        err << "mosslight-levels: " << Printable(options.maps[0]) << ' ' << error << '\n';
        return EXIT_BAD_INPUT;
    }
    SolveLimits limits;
    limits.maxNodes = options.limit.value_or(DEFAULT_LIMIT);
    // Qualified to name the solver's function rather than the command of the same name that
    // encloses this call.
    const SolveResult result = Mosslight::Solve(engine, limits);
    switch (result.verdict) {
        case SolveVerdict::Cleared:
            for (const TileMove& move : result.moves)
                out << move.x << ',' << move.y << ',' << move.z << '\n';
            err << "cleared in " << result.moves.size() << " taps (" << result.nodes
                << " positions searched)\n";
            return 0;
        case SolveVerdict::Impossible:
            err << "no sequence of taps clears this deal (proven, " << result.nodes
                << " positions searched)\n";
            return EXIT_IMPOSSIBLE;
        case SolveVerdict::Unknown:
            // Leaves the switch for the shared ending below, which also catches a verdict without
            // a case, so that neither is reported as cleared or impossible.
            break;
    }
    err << "unknown: no answer within " << result.nodes << " positions (raise --limit)\n";
    return EXIT_UNKNOWN;
}

}  // namespace Mosslight::LevelTool
