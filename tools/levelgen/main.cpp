// mosslight-levelgen --out DIR --table FILE [--seed S] [--from N] [--to N]
// Writes stage_NNN.txt for each level of the curve into DIR and the Level table to FILE.
// The same seed always writes the same levels.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "Builder.h"
#include "Checks.h"
#include "Curve.h"
#include "util/AtomicWrite.h"

using namespace Mosslight::LevelGen;

namespace {

// Upper bound on tries per level. The attempt number is part of the seed, so each try draws from a
// different random sequence. After 400 rejections the level is reported as not made and the run
// moves on to the next.
constexpr int ATTEMPTS = 400;

struct Record {
    int id;
    std::string name;
    int starTime;
    int pictures;
};

// Pads with zeros to three digits, so 7 gives stage_007, while 1000 keeps all four. The result
// names the map file and also fills the table's key and map_file_name, which keeps file and table
// in step.
std::string Name(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "stage_%03d", number);
    return text;
}

// The first array element describes the column types, and each record then brings its own leading
// comma, so no comma trails and an empty list is still valid JSON. Names go in unescaped, which
// holds as long as Name yields no quotes or backslashes.
std::string TableJson(const std::vector<Record>& records) {
    std::string json =
        "[\n  {\"id\":\"int\",\"key\":\"string\",\"map_file_name\":\"string\","
        "\"star_time_sec\":\"int\",\"type_count\":\"int\"}";
    for (const Record& r : records)
        json += ",\n  {\"id\":" + std::to_string(r.id) + ",\"key\":\"" + r.name +
                "\",\"map_file_name\":\"" + r.name +
                "\",\"star_time_sec\":" + std::to_string(r.starTime) +
                ",\"type_count\":" + std::to_string(r.pictures) + "}";
    return json + "\n]\n";
}

// A level or the table whole or not at all, so a failed run never leaves a cut map for the
// game to ship; says why when it cannot.
bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
    const std::string target = path.string();
    // The temporary name sits in the target's own folder, and so on the same file system, where a
    // rename can replace a file in one step. For stage_007.txt the prefix ends in
    // ".stage_007.txt.part-".
    const std::string temporaryPrefix =
        Velmora::Util::FolderOf(target) + "/." + path.filename().string() + ".part-";
    // Zero means success; any other result is read as an errno value, which strerror turns into
    // words.
    if (const int failed = Velmora::Util::WriteAtomically(target, text, temporaryPrefix)) {
        std::cerr << "mosslight-levelgen: cannot write " << target << ": " << std::strerror(failed)
                  << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, table;
    unsigned seed = 1;
    int from = 1, to = LEVEL_COUNT;
    // Options come in name and value pairs; the i + 1 bound keeps argv[i + 1] inside the argument
    // list.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i], value = argv[i + 1];
        if (arg == "--out")
            out = value;
        else if (arg == "--table")
            table = value;
        else if (arg == "--seed")
            seed = static_cast<unsigned>(std::stoul(value));
        else if (arg == "--from")
            from = std::stoi(value);
        else if (arg == "--to")
            to = std::stoi(value);
        else {
            std::cerr << "mosslight-levelgen: unknown option " << arg << '\n';
            return 2;
        }
    }
    if (out.empty()) {
        std::cerr << "usage: mosslight-levelgen --out DIR [--table FILE] [--seed S] [--from N] "
                     "[--to N]\n";
        return 2;
    }
    // With an error_code the call reports failure here instead of throwing. A folder that already
    // exists is no error, so a run can be repeated into the same place.
    std::error_code madeFolder;
    std::filesystem::create_directories(out, madeFolder);
    if (madeFolder) {
        std::cerr << "mosslight-levelgen: cannot create " << out << ": " << madeFolder.message()
                  << '\n';
        return 1;
    }
    std::vector<Record> records;
    int failed = 0;
    for (int number = from; number <= to; ++number) {
        const LevelPlan plan = PlanFor(number);
        bool kept = false;
        std::string lastWhy;
        for (int attempt = 0; attempt < ATTEMPTS && !kept; ++attempt) {
            // Each attempt gets its own generator, seeded from the run's seed, the level and the
            // attempt. Level 12 therefore starts from the same random state whether it is drawn
            // alone or after eleven others; one generator shared by all levels would break that.
            std::seed_seq mix{seed, static_cast<unsigned>(number), static_cast<unsigned>(attempt)};
            std::mt19937 random(mix);
            const auto tiles = BuildTiles(plan, random);
            if (!tiles) {
                lastWhy = "plan does not fit";
                continue;
            }
            // The check reads the same string that is written below, so the verdict is about the
            // file's actual content.
            const std::string text = MapText(*tiles, plan.pictures);
            const Verdict verdict = Check(text, *tiles, plan.pictures, CheckLimits{});
            if (!verdict.kept) {
                lastWhy = verdict.why;
                continue;
            }
            kept = true;
            if (!WriteWhole(std::filesystem::path(out) / (Name(number) + ".txt"), text)) return 1;
            std::cout << Name(number) << ": " << ShapeName(plan.shape) << ", " << plan.layers
                      << " layers, " << verdict.tiles << " tiles, " << plan.pictures << " pictures"
                      << (plan.teaches.empty() ? "" : ", teaches " + plan.teaches) << ", solver "
                      << verdict.solverCleared << "/" << verdict.deals << ", self-play "
                      << verdict.selfPlayPasses << "/" << DesignerSeeds().size() << ", attempt "
                      << attempt << std::endl;
        }
        // A level that ran out of attempts does not stop the run, unlike a failed write. The
        // message gives only the last attempt's reason.
        if (!kept) {
            std::cout << Name(number) << ": NOT MADE (" << lastWhy << ")" << std::endl;
            ++failed;
        }
    }
    // The table names every level of the curve, whichever were drawn this run.
    for (int number = 1; number <= LEVEL_COUNT; ++number) {
        const LevelPlan plan = PlanFor(number);
        records.push_back({number, Name(number), StarTimeSec(plan), plan.pictures});
    }
    // The table is written even when some levels were not made; the exit status still turns 1 for
    // them.
    if (!table.empty() && !WriteWhole(table, TableJson(records))) return 1;
    return failed == 0 ? 0 : 1;
}
