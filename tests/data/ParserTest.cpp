// The game's table dispatch, its registration by name, and the tables that ship with the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/DataBase.h"
#include "data/Level.h"
#include "data/Locale.h"
#include "data/Parser.h"
#include "data/ParserRegistry.h"
#include "data/RemoteConfig.h"
#include "support/LogCapture.h"

namespace {

using Velmora::Statics::DataBase;
using Velmora::Statics::Level;
using Velmora::Statics::Locale;
using Velmora::Statics::Parser;
using Velmora::Statics::ParserRegistry;
using Velmora::Statics::RemoteConfig;

const std::filesystem::path RESOURCES =
    std::filesystem::path(MOSSLIGHT_SOURCE_DIR) / "assets" / "Resources";

// A file that cannot be opened gives an empty string and no error. Binary mode keeps the line ends
// as they are on disk.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// DataBase is reached through static calls, so its rows would carry over from one test to the
// next. It is emptied before and after each test.
class ParserDispatch : public ::testing::Test {
protected:
    void SetUp() override { DataBase::Clear(); }
    void TearDown() override { DataBase::Clear(); }

    Mosslight::Testing::LogCapture _log;
};

TEST_F(ParserDispatch, RoutesKnownTablesAndIgnoresOthers) {
    Parser parser;
    // The records have both an id and a key, so one text can serve all three tables. The first
    // record is the header, which is why one Level row is expected from two records.
    const char* table = R"([{"id":0,"key":""},{"id":1,"key":"SUCCESS_COIN","value":"5","en":"x"}])";
    parser.ParseStatic("Level", table);
    parser.ParseStatic("RemoteConfig", table);
    parser.ParseStatic("Locale", table);
    // Table names are matched with their case, so "level" is ignored, and so is the missing name
    // below.
    parser.ParseStatic("level", table);
    parser.ParseStatic(std::optional<std::string>(), table);
    EXPECT_EQ(DataBase::GetCount<Level>(), 1);
    EXPECT_EQ(RemoteConfig::GetInt(RemoteConfig::SUCCESS_COIN), 5);
    // Locale is a type the store can hold, but this parser does not fill it.
    EXPECT_EQ(DataBase::GetCount<Locale>(), 0);
    EXPECT_FALSE(DataBase::Get<Locale>("SUCCESS_COIN").en.has_value());
}

TEST_F(ParserDispatch, GameParserIsFoundByItsRegisteredName) {
    auto parser = ParserRegistry::Create("Velmora.Statics.Parser");
    ASSERT_NE(parser, nullptr);
    parser->ParseStatic("Level", R"([{"id":0},{"id":4,"map_file_name":"level_004"}])");
    EXPECT_EQ(DataBase::Get<Level>(4).map_file_name, "level_004");

    // An unknown name gives a null pointer and an error in the log, not an exception, so a caller
    // has to test the result.
    EXPECT_EQ(ParserRegistry::Create("Velmora.Statics.Missing"), nullptr);
    ASSERT_FALSE(_log.Lines().empty());
    EXPECT_EQ(_log.Lines().back().type, Velmora::Runtime::LogType::Error);
}

TEST_F(ParserDispatch, LocaleFieldsTellAbsentFromEmpty) {
    // Three states side by side: "ko" is present and empty, "ja" is null and has no value, and
    // "de" is left out of the record.
    DataBase::Parse<Locale>(R"([{"key":""},{"key":"HELLO","en":"Hello","ko":"","ja":null}])");
    const Locale& hello = DataBase::Get<Locale>("HELLO");
    EXPECT_EQ(hello.en, "Hello");
    EXPECT_EQ(hello.ko, "");
    EXPECT_FALSE(hello.ja.has_value());
    EXPECT_EQ(hello.de, "");  // missing member: present and empty after decoding
    EXPECT_FALSE(DataBase::Get<Locale>("BYE").en.has_value());
}

TEST_F(ParserDispatch, ShippedTablesLoadEveryLevelAndTunable) {
    const auto statics = RESOURCES / "text" / "statics";
    const auto versions = nlohmann::ordered_json::parse(ReadText(statics / "versions.json"));
    ASSERT_TRUE(versions.is_object());
    ASSERT_EQ(versions.size(), 2U);
    Parser parser;
    for (const auto& [table, version] : versions.items()) {
        // Level with version 3, for example, would give Level_3.json.
        const auto file = statics / (table + "_" + std::to_string(version.get<int>()) + ".json");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        parser.ParseStatic(table, ReadText(file));
    }
    // Parsing the shipped tables must not log a single line, warnings included.
    EXPECT_TRUE(_log.Lines().empty());

    // The ids have to run from 1 to 120 without a gap and in this order, since the two vectors are
    // compared element by element.
    std::vector<int> ids(120);
    std::iota(ids.begin(), ids.end(), 1);
    ASSERT_EQ(DataBase::GetIds<Level>(), ids);
    for (const int id : DataBase::GetIds<Level>()) {
        const Level& level = DataBase::Get<Level>(id);
        // The table stores the map name without its extension, so a level whose map file is
        // missing is found here and not when it is played.
        EXPECT_TRUE(
            std::filesystem::exists(RESOURCES / "text" / "maps" / (level.map_file_name + ".txt")))
            << level.map_file_name;
        // The board has 42 pictures, which bounds the picture types a level may deal.
        EXPECT_GE(level.type_count, 1) << id;
        EXPECT_LE(level.type_count, 42) << id;
        // From a dozen tiles on one layer to a full pile: half a minute to ten.
        EXPECT_GE(level.star_time_sec, 30) << id;
        EXPECT_LE(level.star_time_sec, 600) << id;
    }

    for (const std::string_view key :
         {RemoteConfig::COINSHOP_COIN_ADS, RemoteConfig::COINSHOP_ADS_COUNT,
          RemoteConfig::ITEMSHOP_SHUFFLE_COUNT, RemoteConfig::ITEMSHOP_SHUFFLE_COST,
          RemoteConfig::ITEMSHOP_HINT_COUNT, RemoteConfig::ITEMSHOP_HINT_COST,
          RemoteConfig::ITEMSHOP_UNDO_COUNT, RemoteConfig::ITEMSHOP_UNDO_COST,
          RemoteConfig::GIFTREWARD_HINT, RemoteConfig::GIFTREWARD_SHUFFLE,
          RemoteConfig::GIFTREWARD_COIN, RemoteConfig::SUCCESS_COIN,
          RemoteConfig::SUCCESS_GIFT_STAR_MAX, RemoteConfig::INAPP_COIN}) {
        EXPECT_GT(RemoteConfig::GetInt(key), 0) << key;
        EXPECT_EQ(DataBase::Get<RemoteConfig>(key).key, key);
    }
    // The loop names 14 different keys and found each of them, so a count of 14 means the table
    // holds no further key.
    EXPECT_EQ(DataBase::GetKeys<RemoteConfig>().size(), 14U);
}

}  // namespace
