// Every level the game ships can be cleared with the picture count its record deals: the
// map is checked by self-play exactly as the level designer's tool checks it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/levels/LevelTool.h"
#include "data/DataBase.h"
#include "data/Level.h"
#include "data/Parser.h"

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

TEST(ShippedLevels, EveryLevelRecordsMapPassesWithTheRecordsPictureCount) {
    Velmora::Statics::Parser parser;
    parser.ParseStatic("Level", ReadText(RESOURCES / "text" / "statics" / "Level_1.json"));
    const auto ids = DataBase::GetIds<Level>();
    ASSERT_FALSE(ids.empty());
    for (const int id : ids) {
        const Level& level = DataBase::Get<Level>(id);
        const fs::path map = RESOURCES / "text" / "maps" / (level.map_file_name + ".txt");
        for (const char* seed : {"3", "11", "99"}) {
            std::ostringstream out, err;
            const int status =
                Mosslight::LevelTool::Run({"validate", "--types", std::to_string(level.type_count),
                                           "--seed", seed, map.string()},
                                          out, err);
            EXPECT_EQ(status, 0) << "level " << id << " seed " << seed << ": " << out.str()
                                 << err.str();
        }
    }
    DataBase::Clear();
}

}  // namespace
