// Every level the game ships, as the game meets it: the record names a map that loads with
// the record's picture count and the game's refusals, the exact solver clears the deals
// tried with the game's tray of 9, and the curve starts gently and teaches every special
// tile on a level of its own before combining it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/levels/LevelTool.h"
#include "data/DataBase.h"
#include "data/Level.h"
#include "data/Parser.h"
#include "solver/LevelStats.h"

namespace {

namespace fs = std::filesystem;
using Velmora::Statics::DataBase;
using Velmora::Statics::Level;

const fs::path RESOURCES = fs::path(MOSSLIGHT_SOURCE_DIR) / "assets" / "Resources";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The Level table the shipped version list names.
class ShippedLevels : public ::testing::Test {
protected:
    void SetUp() override {
        const auto statics = RESOURCES / "text" / "statics";
        const auto versions = nlohmann::json::parse(ReadText(statics / "versions.json"));
        const int version = versions.at("Level").get<int>();
        Velmora::Statics::Parser parser;
        parser.ParseStatic("Level",
                           ReadText(statics / ("Level_" + std::to_string(version) + ".json")));
        for (const int id : DataBase::GetIds<Level>()) levels.push_back(DataBase::Get<Level>(id));
    }
    void TearDown() override { DataBase::Clear(); }

    static std::string Map(const Level& level) {
        return ReadText(RESOURCES / "text" / "maps" / (level.map_file_name + ".txt"));
    }

    std::vector<Level> levels;
};

TEST_F(ShippedLevels, AreAHundredAndTwentyWithTheirOwnMaps) {
    ASSERT_EQ(levels.size(), 120u);
    std::set<std::string> maps;
    for (const Level& level : levels) {
        EXPECT_TRUE(
            fs::is_regular_file(RESOURCES / "text" / "maps" / (level.map_file_name + ".txt")))
            << level.map_file_name;
        EXPECT_GE(level.type_count, 1);
        EXPECT_LE(level.type_count, 42);
        EXPECT_GT(level.star_time_sec, 0);
        maps.insert(level.map_file_name);
    }
    EXPECT_EQ(maps.size(), levels.size());
}

// The level tool's render loads a map exactly as the game does and refuses what it would.
TEST_F(ShippedLevels, EveryMapLoadsAsTheGameLoadsIt) {
    for (const Level& level : levels) {
        std::ostringstream out, err;
        const fs::path map = RESOURCES / "text" / "maps" / (level.map_file_name + ".txt");
        EXPECT_EQ(
            Mosslight::LevelTool::Run(
                {"render", "--types", std::to_string(level.type_count), map.string()}, out, err),
            0)
            << level.map_file_name << ": " << err.str();
    }
}

// Ten deals a level in the test; the content note gives a hundred for each.
TEST_F(ShippedLevels, TheSolverClearsTheirDeals) {
    for (const Level& level : levels) {
        Mosslight::StatsRequest request;
        request.mapText = Map(level);
        request.types = level.type_count;
        request.runs = 10;
        request.firstSeed = 1000;
        request.blind = false;
        std::string error;
        const auto summary = Mosslight::RunLevelStats(request, error);
        ASSERT_TRUE(summary) << level.map_file_name << ": " << error;
        EXPECT_GE(summary->solverCleared, 9) << level.map_file_name;
    }
}

TEST_F(ShippedLevels, StartGentlyAndTeachEachSpecialTileAlone) {
    ASSERT_FALSE(levels.empty());
    Mosslight::StatsRequest first;
    first.mapText = Map(levels.front());
    first.types = levels.front().type_count;
    first.runs = 4;
    std::string error;
    const auto gentle = Mosslight::RunLevelStats(first, error);
    ASSERT_TRUE(gentle) << error;
    EXPECT_LE(gentle->makeup.tiles, 15);
    EXPECT_EQ(gentle->makeup.layers, 1);
    EXPECT_LE(gentle->makeup.pictures, 3);
    EXPECT_EQ(gentle->makeup.Specials(), 0);
    EXPECT_EQ(gentle->hintCleared, gentle->runs);

    // The first level with each special tile has no other special tile.
    std::map<std::string, std::string> firstSeen;
    for (const Level& level : levels) {
        Mosslight::Engine engine;
        engine.DEBUG = false;
        ASSERT_TRUE(engine.Load(Map(level), 7, 10, 10, level.type_count, 9)) << level.map_file_name;
        const Mosslight::LevelMakeup m = Mosslight::CountMakeup(engine);
        const std::pair<const char*, int> kinds[] = {
            {"hidden", m.hidden},  {"ice", m.ice},         {"stones", m.stones},
            {"steel", m.steel},    {"keys", m.keys},       {"numbers", m.numbers},
            {"gifts", m.missions}, {"octopus", m.octopus}, {"coins", m.coins}};
        int present = 0;
        for (const auto& [name, count] : kinds) present += count > 0;
        for (const auto& [name, count] : kinds) {
            if (count == 0 || firstSeen.count(name)) continue;
            firstSeen[name] = level.map_file_name;
            EXPECT_EQ(present, 1) << name << " first comes with others on " << level.map_file_name;
        }
    }
    EXPECT_EQ(firstSeen.size(), 9u);
}

// The editor's check is greedy and random, so it is no proof past the easy levels; the
// first fifteen, which teach, pass it for every seed the generator tried.
TEST_F(ShippedLevels, TheTeachingLevelsPassTheEditorsCheck) {
    ASSERT_GE(levels.size(), 15u);
    for (std::size_t i = 0; i < 15; ++i) {
        const fs::path map = RESOURCES / "text" / "maps" / (levels[i].map_file_name + ".txt");
        for (const char* seed : {"3", "11", "99"}) {
            std::ostringstream out, err;
            EXPECT_EQ(Mosslight::LevelTool::Run(
                          {"validate", "--types", std::to_string(levels[i].type_count), "--seed",
                           seed, map.string()},
                          out, err),
                      0)
                << levels[i].map_file_name << " seed " << seed << ": " << out.str();
        }
    }
}

}  // namespace
