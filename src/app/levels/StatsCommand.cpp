// mosslight-levels stats: clear rates and difficulty of maps over many deals, as a table,
// as CSV, and as a plot of difficulty over the list.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "app/levels/Commands.h"
#include "app/levels/StatsPlot.h"
#include "solver/LevelStats.h"
#include "util/AtomicWrite.h"

namespace Mosslight::LevelTool {

namespace {

// Takes a share from 0 to 1 and rounds to whole percent: 0.876 gives 88%. A rate just under 1,
// such as 0.997, therefore also shows as 100%.
std::string Percent(double rate) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%", 100.0 * rate);
    return text;
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Pads to the width, so "lay" in a column of 4 gets one space. Text that fills or exceeds its
// column still gets one space, which keeps neighbours apart but pushes the rest of that row to the
// right.
std::string Column(const std::string& text, std::size_t width) {
    return text.size() >= width ? text + ' ' : text + std::string(width - text.size(), ' ');
}

// The names must stay in the order in which CsvRow writes its values; a new column has to be added
// at the same place in both.
constexpr const char* CSV_HEADER =
    "map,tiles,layers,pictures,hidden,ice,stones,steel,keys,locks,numbers,missions,octopus,"
    "coins,runs,solver_cleared,solver_impossible,solver_unknown,hint_cleared,random_cleared,"
    "random_share,blind_cleared,fair_proven,fair_refuted,fair_unknown,difficulty\n";

void CsvRow(std::ostream& out, const std::string& name, const LevelSummary& s) {
    const LevelMakeup& m = s.makeup;
    out << name << ',' << m.tiles << ',' << m.layers << ',' << m.pictures << ',' << m.hidden << ','
        << m.ice << ',' << m.stones << ',' << m.steel << ',' << m.keys << ',' << m.locks << ','
        << m.numbers << ',' << m.missions << ',' << m.octopus << ',' << m.coins << ',' << s.runs
        << ',' << s.solverCleared << ',' << s.solverImpossible << ',' << s.solverUnknown << ','
        << s.hintCleared << ',' << s.randomCleared << ',' << Fixed(s.randomShare, 3) << ','
        << s.blindCleared << ',' << s.fairProven << ',' << s.fairRefuted << ',' << s.fairUnknown
        << ',' << Fixed(s.Difficulty(), 2) << '\n';
}

// Deals proven fair to a player blind to face-down tiles, then "/n?" for those too costly
// to prove either way.
std::string FairText(const LevelSummary& s) {
    std::string text = Percent(s.Rate(s.fairProven));
    // A rate of 0.4 with 7 undecided deals reads 40%/7?; with none undecided it is just 40%.
    if (s.fairUnknown > 0) {
        text += '/';
        text += std::to_string(s.fairUnknown);
        text += '?';
    }
    return text;
}

// The widths here are repeated in TableRow and must be changed together, or the headings no longer
// stand over their values.
void TableHeader(std::ostream& out) {
    out << Column("map", 28) << Column("tiles", 6) << Column("lay", 4) << Column("pic", 4)
        << Column("special", 8) << Column("solver", 7) << Column("unkn", 5) << Column("hint", 5)
        << Column("random", 7) << Column("blind", 6) << Column("fair", 9) << "difficulty\n";
}

void TableRow(std::ostream& out, const std::string& name, const LevelSummary& s) {
    const LevelMakeup& m = s.makeup;
    out << Column(name, 28) << Column(std::to_string(m.tiles), 6)
        << Column(std::to_string(m.layers), 4) << Column(std::to_string(m.pictures), 4)
        << Column(std::to_string(m.Specials()), 8) << Column(Percent(s.Rate(s.solverCleared)), 7)
        << Column(std::to_string(s.solverUnknown), 5) << Column(Percent(s.Rate(s.hintCleared)), 5)
        << Column(Percent(s.Rate(s.randomCleared)) + "/" + Fixed(s.randomShare, 2), 7)
        << Column(Percent(s.Rate(s.blindCleared)), 6) << Column(FairText(s), 9)
        << Fixed(s.Difficulty(), 2) << '\n';
}

// Turns maps/level7.txt into level7 for the table, the CSV, the progress line and the plot. The
// suffix is cut only from names longer than four characters, so a file called just .txt keeps its
// name instead of becoming empty.
std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0)
        name.resize(name.size() - 4);
    return Printable(name);
}

}  // namespace

// Works through the maps one by one: a trial load, the run over many deals, then a row and a plot
// point. A map that fails is reported on err and skipped, the others still get their rows, and the
// exit status becomes 1.
int Stats(const Options& options, std::ostream& out, std::ostream& err) {
    EngineLogCapture log(err, options.verbose);
    std::vector<PlotPoint> points;
    bool allLoaded = true;
    if (options.csv)
        out << CSV_HEADER;
    else
        TableHeader(out);
    const std::size_t total = options.maps.size();
    for (std::size_t i = 0; i < total; ++i) {
        const std::string name = BaseName(options.maps[i]);
        std::string error;
        auto text = ReadMap(options.maps[i], error);
        // Loaded only to find out whether the game would accept the map; RunLevelStats is given
        // the text, not this engine.
        Engine check;
        check.DEBUG = false;
        if (text) {
            log.Clear();
            // Emptying text sends a refused map down the same path as an unreadable one: no
            // request is filled in, no deals are run, and error holds the reason printed below.
            if (!LoadAsGame(check, *text, options.types, GAME_DECK, log, error)) text.reset();
        }
        StatsRequest request;
        if (text) {
            request.mapText = *text;
            request.types = options.types;
            request.runs = options.runs;
            // Without --seed the deals start at seed 1, so repeated runs begin from the same deal.
            // Without --limit the request keeps its own default.
            request.firstSeed = options.seed.value_or(1);
            if (options.limit) request.limits.maxNodes = *options.limit;
        }
        // No real tenth is -1, so the first progress call prints even at 0 deals done.
        int shownTenth = -1;
        const auto progress = [&](int done, int deals) {
            // Redraws only when another tenth is reached: with 100 deals, 57 done is still tenth 5
            // and the next line appears at 60. Zero deals count as finished, which avoids dividing
            // by zero.
            const int tenth = deals > 0 ? 10 * done / deals : 10;
            if (tenth == shownTenth) return;
            shownTenth = tenth;
            err << "\r[" << (i + 1) << '/' << total << "] " << name << ": " << done << '/' << deals
                << " deals" << std::flush;
        };
        auto summary = text ? RunLevelStats(request, error, progress) : std::nullopt;
        // Returns to the start of the line and erases it, so the row or error that follows doesn't
        // land on leftover progress text when both streams share a terminal.
        err << "\r\033[K" << std::flush;
        if (!summary) {
            err << "mosslight-levels: " << name << ": " << error << '\n';
            allLoaded = false;
            continue;
        }
        if (options.csv)
            CsvRow(out, name, *summary);
        else
            TableRow(out, name, *summary);
        out.flush();
        // Only maps with a summary become points, so the plot closes up over failed maps and its
        // positions can differ from those in the argument list.
        points.push_back({name, summary->Difficulty(), summary->Rate(summary->solverCleared)});
    }
    if (!options.plot.empty()) {
        // Whole or not at all: a full disk or a killed run leaves the last plot, never half.
        const std::string temporaryPrefix =
            Velmora::Util::FolderOf(options.plot) + "/." +
            std::filesystem::path(options.plot).filename().string() + ".part-";
        // A result of 0 means success; anything else is an error number for strerror. A plot that
        // can't be written returns 1 even if every map loaded, but the rows are already out by
        // then.
        if (const int failed =
                Velmora::Util::WriteAtomically(options.plot, PlotSvg(points), temporaryPrefix)) {
            err << "mosslight-levels: cannot write " << Printable(options.plot) << ": "
                << std::strerror(failed) << '\n';
            return 1;
        }
    }
    return allLoaded ? 0 : 1;
}

}  // namespace Mosslight::LevelTool
