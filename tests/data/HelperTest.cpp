// The static-data loader in a release build: shipped tables, cached copies of the same
// version, refused table names, and the calls made out of order.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "HelperFixture.h"
#include "data/DataBase.h"
#include "data/Helper.h"
#include "data/Level.h"
#include "data/Parser.h"
#include "data/RemoteConfig.h"
#include "runtime/io/Files.h"
#include "runtime/resources/Resources.h"

namespace DataTests {
namespace {

using Velmora::Runtime::LogType;
using Velmora::Statics::Helper;
using Velmora::Statics::HelperSettings;

const char* LEVEL_1 = R"([{"id":0},{"id":1,"map_file_name":"one"}])";
const char* LEVEL_3 = R"([{"id":0},{"id":1,"map_file_name":"three"}])";
const char* CONFIG_1 = R"([{"key":""},{"key":"SUCCESS_COIN","value":"5"}])";
// Same version as LEVEL_3 but another name, so a test can tell the cached copy from the shipped
// one.
const char* CACHED_LEVEL_3 = R"([{"id":0},{"id":1,"map_file_name":"cached three"}])";

TEST_F(HelperTest, ReleaseLoadPrefersTheCachedCopyOfTheListedVersion) {
    // The version of RemoteConfig is given as the text "1" and has to lead to RemoteConfig_1 just
    // as a number would.
    resources.Shipped("versions", R"({"Level":3,"RemoteConfig":"1"})");
    resources.Shipped("Level_3", LEVEL_3);
    resources.Shipped("RemoteConfig_1", CONFIG_1);
    WriteFile(std::filesystem::path(data.Path()) / "Static" / "Level_3.txt", CACHED_LEVEL_3);
    Init();

    Helper::Load(reports.Listener());

    // Reported before Load returned, once; tables in the order of the version list.
    EXPECT_EQ(reports.values, std::vector<bool>{true});
    EXPECT_EQ(parsed,
              (std::vector<ParsedTable>{{"Level", CACHED_LEVEL_3}, {"RemoteConfig", CONFIG_1}}));
    EXPECT_FALSE(Helper::IsLoading());
}

// The text is written to the cache as Level_3.txt in one test and handed straight to
// Parser::CheckStatic in another, so both are held to the same set of bad tables.
struct BadCopy {
    const char* what;
    const char* text;
};

// Copies that parse as something, or not at all, yet hold no level to play.
const std::vector<BadCopy> BAD_TABLES = {
    {"garbage", "[cached level 3"},
    {"an object", R"({"id":1})"},
    {"an empty array", "[]"},
    {"a header only", R"([{"id":"int"}])"},
    {"a header without id or key", R"([{"name":0},{"id":1}])"},
    {"a record without an id", R"([{"id":0},{"map_file_name":"three"}])"},
    {"a record that is not an object", R"([{"id":0},{"id":1},7])"},
    {"an id of 0", R"([{"id":0},{"id":0,"map_file_name":"three"}])"},
    {"a text where a number goes", R"([{"id":0},{"id":1,"type_count":"four"}])"},
    {"a list where a text goes", R"([{"id":0},{"id":1,"map_file_name":["three"]}])"},
};

TEST_F(HelperTest, ACachedCopyThatIsNoTableIsMovedAsideAndTheShippedOneUsed) {
    resources.Shipped("versions", R"({"Level":3,"RemoteConfig":1})");
    resources.Shipped("Level_3", LEVEL_3);
    resources.Shipped("RemoteConfig_1", CONFIG_1);
    const std::filesystem::path cache = std::filesystem::path(data.Path()) / "Static";
    for (const BadCopy& bad : BAD_TABLES) {
        SCOPED_TRACE(bad.what);
        // A .corrupt file left by the case before would spoil the folder listing below, which
        // expects exactly one file.
        std::filesystem::remove_all(cache);
        WriteFile(cache / "Level_3.txt", bad.text);
        Helper::Shutdown();
        Init();
        parsed.clear();

        Helper::Load(reports.Listener());

        EXPECT_EQ(parsed,
                  (std::vector<ParsedTable>{{"Level", LEVEL_3}, {"RemoteConfig", CONFIG_1}}));
        // The bad copy is moved aside with its text unchanged, and the shipped table is not
        // written to the cache in its place.
        EXPECT_EQ(Velmora::Runtime::Files::List(cache.string()),
                  std::vector<std::string>{"Level_3.txt.corrupt"});
        EXPECT_EQ(ReadFile(cache / "Level_3.txt.corrupt"), bad.text);
    }
    // Record 0 is the header, so the first row with data is reported as record 1.
    EXPECT_TRUE(Logged(LogType::Warning, "Level_3.txt not used (record 1: no positive \"id\")"));
}

TEST_F(HelperTest, TheShippedTablesPassTheGamesCheck) {
    Velmora::Runtime::Resources::ResetRoots();  // the game's own assets
    const Velmora::Statics::Parser parser;
    const std::optional<std::string> list =
        Velmora::Runtime::Resources::LoadText("text/statics/versions");
    ASSERT_TRUE(list);
    const auto versions = nlohmann::json::parse(*list);
    // Without this count an empty version list would pass, as the loop would have nothing to
    // check.
    ASSERT_EQ(versions.size(), 2u);
    for (const auto& [name, version] : versions.items()) {
        // The shipped name is table_version: Level with version 3 would give text/statics/Level_3,
        // with no extension.
        const std::string table = name + "_" + std::to_string(version.get<int>());
        const std::optional<std::string> text =
            Velmora::Runtime::Resources::LoadText("text/statics/" + table);
        ASSERT_TRUE(text) << table;
        // CheckStatic returns the reason for a refusal, and an empty string means that the table
        // is accepted.
        EXPECT_EQ(parser.CheckStatic(name, *text), "") << table;
    }
    // The other half of the check: a parser that accepted everything would pass the loop above but
    // fail here.
    for (const BadCopy& bad : BAD_TABLES) {
        EXPECT_NE(parser.CheckStatic("Level", bad.text), "") << bad.what;
    }
}

// Level is listed as 4 and shipped as 3. The loader does not settle for a neighbouring version; it
// leaves the table out, carries on with the rest and still reports true.
TEST_F(HelperTest, ReleaseLoadSkipsAVersionFoundNowhere) {
    resources.Shipped("versions", R"({"Level":4,"RemoteConfig":1,"Shop":2})");
    resources.Shipped("Level_3", LEVEL_3);
    resources.Shipped("RemoteConfig_1", CONFIG_1);
    // This text is not valid JSON, so its arrival in parsed shows that the load does not turn the
    // unknown table away for its form.
    resources.Shipped("Shop_2", "[shop]");
    Init();

    Helper::Load(reports.Listener());

    EXPECT_EQ(reports.values, std::vector<bool>{true});
    // Level 4 has no copy anywhere; the unknown table is handed over all the same.
    EXPECT_EQ(parsed, (std::vector<ParsedTable>{{"RemoteConfig", CONFIG_1}, {"Shop", "[shop]"}}));
}

TEST_F(HelperTest, ReleaseLoadWithoutAUsableVersionListReportsFalse) {
    // The first entry stands for a missing file. "[1,2]" and "\"Level\"" are valid JSON but no
    // objects, so parsing without an error is not enough.
    const std::vector<std::optional<std::string>> lists = {std::nullopt, "not json", "[1,2]",
                                                           "\"Level\"", ""};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.value_or("<missing>"));
        ShippedResources own;
        // A good table is present in each case, so the false result comes from the version list
        // and not from a lack of tables.
        own.Shipped("Level_1", LEVEL_1);
        if (list) own.Shipped("versions", *list);
        Helper::Shutdown();
        Init();
        reports.values.clear();
        parsed.clear();

        Helper::Load(reports.Listener());

        EXPECT_EQ(reports.values, std::vector<bool>{false});
        EXPECT_TRUE(parsed.empty());
        // A list that was read but cannot be used is not kept, so callers see the same empty text
        // as before a load.
        EXPECT_EQ(Helper::staticVersions(), "");
    }
    EXPECT_TRUE(Logged(LogType::Error, "shipped static version list"));
}

TEST_F(HelperTest, StaticVersionsIsEmptyUntilAListIsRead) {
    // RemoteConfig stands before Level on purpose of the last check: nlohmann::json sorts its keys
    // by default and would swap the two.
    resources.Shipped("versions", R"({"RemoteConfig":1,"Level":1})");
    Init();
    // Init alone does not read the list; that happens in Load.
    EXPECT_EQ(Helper::staticVersions(), "");

    Helper::Load(nullptr);  // no listener is allowed

    // The list in its own member order, not sorted.
    EXPECT_EQ(Helper::staticVersions(), R"({"RemoteConfig":1,"Level":1})");
}

// The files planted here are the ones the bad names would reach, so a name that slipped through
// would put its text into parsed instead of just finding nothing.
TEST_F(HelperTest, HostileTableNamesNeverReachAFile) {
    // Files where "../../x", "../x" or "a/b" would lead from the cache or shipped folders.
    WriteFile(std::filesystem::path(data.Path()) / ".." / "x_1.txt", "[outside the cache]");
    // From the cache folder, "../x" with version 1 means Static/../x_1.txt, which is this file.
    WriteFile(std::filesystem::path(data.Path()) / "x_1.txt", "[outside the cache]");
    // From the shipped folder the same name means text/statics/../x_1, which is this one.
    resources.Write("text/x_1.json", "[outside the statics]");
    resources.Write("text/statics/a/b_1.json", "[a sub-folder]");
    // Level comes last, so its arrival in parsed shows that the refused names before it are
    // skipped and do not end the load.
    resources.Shipped(
        "versions",
        R"({"../../x":1,"../x":1,"a/b":1,"..":1,"":1,"a b":1,"Lévél":1,"a\nb":1,"Level":1})");
    resources.Shipped("Level_1", LEVEL_1);
    Init();

    Helper::Load(reports.Listener());

    EXPECT_EQ(reports.values, std::vector<bool>{true});
    EXPECT_EQ(parsed, (std::vector<ParsedTable>{{"Level", LEVEL_1}}));
    EXPECT_TRUE(Logged(LogType::Error, "static table name refused: \"../../x\""));
    EXPECT_TRUE(Logged(LogType::Error, "static table name refused: \"a/b\""));
    // A name with a line break in it cannot start a line of its own in the log.
    EXPECT_TRUE(Logged(LogType::Error, "static table name refused: \"a\\u000ab\""));
    EXPECT_TRUE(Logged(LogType::Error, "static table name refused: \"L\\u00e9v\\u00e9l\""));
    // This file lies outside the data folder, so the test removes it itself.
    std::filesystem::remove(std::filesystem::path(data.Path()) / ".." / "x_1.txt");
}

TEST_F(HelperTest, TableNamesAreLettersDigitsAndUnderscores) {
    for (const char* name : {"Level", "RemoteConfig", "Level_2", "_", "A9"}) {
        EXPECT_TRUE(Helper::IsTableName(name)) << name;
    }
    // The percent sign is refused as well, so "a%2Fb" cannot bring in an encoded slash. In the
    // last name the two bytes are the UTF-8 form of an accented letter, and the hex escape ends at
    // v because v is no hex digit.
    for (const char* name : {"", ".", "..", "../x", "a/b", "a\\b", "a b", "a%2Fb", "a?b", "a#b",
                             "a.b", "a\nb", "L\xC3\xA9vel"}) {
        EXPECT_FALSE(Helper::IsTableName(name)) << name;
    }
}

TEST_F(HelperTest, SaveToLocalMakesTheCacheFolderAndReplacesTheCopy) {
    // The folder must be missing at first, or the test would not show that SaveToLocal creates it.
    ASSERT_FALSE(std::filesystem::exists(std::filesystem::path(data.Path()) / "Static"));

    EXPECT_TRUE(Helper::SaveToLocal("Level", 2, "[first]"));
    EXPECT_EQ(Cached("Level_2"), "[first]");
    EXPECT_TRUE(Helper::SaveToLocal("Level", 2, "[second]"));
    EXPECT_EQ(Cached("Level_2"), "[second]");
    // STATIC_PATH ends in a slash, and CachePath puts name_version.txt straight after it.
    EXPECT_EQ(Helper::STATIC_PATH(), data.Path() + "/Static/");
    EXPECT_EQ(Helper::CachePath("Level", 2), data.Path() + "/Static/Level_2.txt");

    // Unrefused, this name would give Static/../Level_2.txt, which is the Level_2.txt in the data
    // folder checked next.
    EXPECT_FALSE(Helper::SaveToLocal("../Level", 2, "[escape]"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data.Path()) / "Level_2.txt"));
}

TEST_F(HelperTest, LoadDataReadsTheCacheBeforeTheShippedText) {
    resources.Shipped("Level_1", LEVEL_1);
    std::string text;
    EXPECT_TRUE(Helper::LoadData("Level", 1, text));
    EXPECT_EQ(text, LEVEL_1);

    ASSERT_TRUE(Helper::SaveToLocal("Level", 1, "[cached]"));
    EXPECT_TRUE(Helper::LoadData("Level", 1, text));
    // No parser was set through Init in this test, and the cached text comes back as it stands
    // although it is not valid JSON.
    EXPECT_EQ(text, "[cached]");

    EXPECT_FALSE(Helper::LoadData("Level", 7, text));
    // From the shipped folder, "../statics/Level" would lead back to the real Level_1, so the file
    // exists and the name itself has to be the ground for refusal.
    EXPECT_FALSE(Helper::LoadData("../statics/Level", 1, text));
}

// The test leaves open whether Level is then taken from the shipped text or left out. What it bars
// is a text other than LEVEL_3, both from LoadData and from a full load.
TEST_F(HelperTest, AnUnreadableCacheCountsAsNotFound) {
    resources.Shipped("versions", R"({"Level":3,"RemoteConfig":1})");
    resources.Shipped("Level_3", LEVEL_3);
    resources.Shipped("RemoteConfig_1", CONFIG_1);
    const std::filesystem::path cache =
        std::filesystem::path(data.Path()) / "Static" / "Level_3.txt";
    WriteUnreadable(cache);
    Init();

    std::string text = "[left over]";
    // Whatever the loader answers, it is never the copy it could not read.
    if (Helper::LoadData("Level", 3, text)) {
        EXPECT_EQ(text, LEVEL_3);
    }
    EXPECT_TRUE(Logged(LogType::Warning, "static cache unreadable: Cannot read " + cache.string()));

    Helper::Load(reports.Listener());
    EXPECT_EQ(reports.values, std::vector<bool>{true});
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
    // parsed.
    ASSERT_FALSE(parsed.empty());
    // RemoteConfig is last in the version list, so it is the last entry whether or not Level was
    // parsed before it.
    EXPECT_EQ(parsed.back(), (ParsedTable{"RemoteConfig", CONFIG_1}));
    for (const ParsedTable& table : parsed) {
        if (table.table == "Level") {
            EXPECT_EQ(table.text, LEVEL_3);
        }
    }
}

TEST_F(HelperTest, LoadBeforeInitReportsFalseAtOnce) {
    // Without Init there is nothing to load with, but the listener is still told, so a caller that
    // waits for the report is not left hanging.
    Helper::Load(reports.Listener());
    EXPECT_EQ(reports.values, std::vector<bool>{false});
    EXPECT_TRUE(Logged(LogType::Error, "Helper.Load before Helper.Init"));
}

// A parser that fails on one table, as a table with a broken column might make it.
class ThrowingParser final : public Velmora::Statics::IParser {
public:
    // The loader takes ownership of the parser, so the names go to a vector that the test keeps.
    // That vector is not owned here and has to outlive the load.
    explicit ThrowingParser(std::vector<std::string>* seen) : _seen(seen) {}
    void ParseStatic(Velmora::Util::TextArg key, Velmora::Util::TextArg) override {
        // The name is noted before the throw, so a table that fails still counts as seen.
        _seen->emplace_back(key.Value());
        if (key.Value() == "Level") throw std::runtime_error("broken column");
    }

private:
    std::vector<std::string>* _seen;
};

TEST_F(HelperTest, AParserThatThrowsDoesNotStopTheLoad) {
    resources.Shipped("versions", R"({"Level":1,"RemoteConfig":1})");
    resources.Shipped("Level_1", LEVEL_1);
    resources.Shipped("RemoteConfig_1", CONFIG_1);
    std::vector<std::string> seen;
    Helper::Init(std::make_unique<ThrowingParser>(&seen));

    Helper::Load(reports.Listener());

    EXPECT_EQ(reports.values, std::vector<bool>{true});
    // The exception is caught per table: RemoteConfig is still parsed after Level failed. A true
    // report therefore does not mean that every table was parsed.
    EXPECT_EQ(seen, (std::vector<std::string>{"Level", "RemoteConfig"}));
    EXPECT_TRUE(Logged(LogType::Error, "static table Level not parsed: broken column"));
}

TEST_F(HelperTest, WithoutAParserTablesAreReadAndTheLoadStillEnds) {
    resources.Shipped("versions", R"({"Level":1})");
    resources.Shipped("Level_1", LEVEL_1);
    // A null parser is logged as an error but does not block the loader: the tables are read, and
    // the report is true although nothing was parsed.
    Helper::Init(nullptr);

    Helper::Load(reports.Listener());

    EXPECT_EQ(reports.values, std::vector<bool>{true});
    EXPECT_TRUE(Logged(LogType::Error, "Helper.Init without a parser"));
}

TEST_F(HelperTest, TheGameParserFillsTheStoreFromTheShippedTables) {
    Velmora::Runtime::Resources::ResetRoots();  // the game's own assets
    // The real parser writes to DataBase and not to the parsed list of the fixture, so the results
    // are checked in the store. This runs the whole way from the version list through Helper and
    // Parser to the rows.
    Helper::Init(std::make_unique<Velmora::Statics::Parser>());

    Helper::Load(reports.Listener());

    EXPECT_EQ(reports.values, std::vector<bool>{true});
    EXPECT_GT(Velmora::Statics::DataBase::GetCount<Velmora::Statics::Level>(), 0);
    EXPECT_FALSE(Velmora::Statics::DataBase::Get<Velmora::Statics::Level>(1).map_file_name.empty());
    EXPECT_GT(Velmora::Statics::RemoteConfig::GetInt(Velmora::Statics::RemoteConfig::SUCCESS_COIN),
              0);
}

}  // namespace
}  // namespace DataTests
