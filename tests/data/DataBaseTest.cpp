// The static record store: indexing by id and key, fresh defaults for missing records, and
// tables that are broken in every way a designer's export can be.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/DataBase.h"
#include "data/Level.h"
#include "data/RemoteConfig.h"
#include "support/LogCapture.h"

namespace {

using Velmora::Runtime::LogType;
using Velmora::Statics::DataBase;
using Velmora::Statics::Level;
using Velmora::Statics::RemoteConfig;

// The first row is a header that names the columns and is not stored as a record. The rows after
// it mix numbers and numeric texts, leave out one key and hold one time that is no number.
constexpr const char* LEVELS = R"([
  {"id":"int","key":"string","map_file_name":"string","star_time_sec":"int","type_count":"int"},
  {"id":1,"key":"first","map_file_name":"level_001","star_time_sec":60,"type_count":6},
  {"id":"2","key":"second","map_file_name":"level_002","star_time_sec":"90","type_count":"7"},
  {"id":3,"map_file_name":"level_003","star_time_sec":"2 minutes","type_count":8.0}
])";

class Store : public ::testing::Test {
protected:
    // The store is static and shared by all tests in the process, so it is emptied on both sides
    // of each test to keep records from leaking into the next.
    void SetUp() override { DataBase::Clear(); }
    void TearDown() override { DataBase::Clear(); }

    Mosslight::Testing::LogCapture _log;
};

TEST_F(Store, LevelTableIsFoundByIdAndKey) {
    DataBase::Parse<Level>(LEVELS);
    // Four rows give three records, since the header is not counted. The third has no key, so the
    // key list holds only two.
    EXPECT_EQ(DataBase::GetCount<Level>(), 3);
    EXPECT_EQ(DataBase::GetIds<Level>(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(DataBase::GetKeys<Level>(), (std::vector<std::string>{"first", "second"}));

    const Level& second = DataBase::Get<Level>(2);
    EXPECT_EQ(second.key, "second");
    EXPECT_EQ(second.map_file_name, "level_002");
    EXPECT_EQ(second.star_time_sec, 90);
    EXPECT_EQ(second.type_count, 7);
    // Comparing addresses shows that the id and the key lead to one and the same record, not to
    // two copies.
    EXPECT_EQ(&DataBase::Get<Level>("second"), &second);

    // Bare numbers and texts alike; a time that is not an integer reads as 0.
    const Level& third = DataBase::Get<Level>(3);
    // "2 minutes" is rejected as a whole rather than read as 2, and this is not logged.
    EXPECT_EQ(third.star_time_sec, 0);
    EXPECT_EQ(third.type_count, 8);
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(Store, MissingRecordsReadAsFreshDefaults) {
    DataBase::Parse<Level>(LEVELS);
    // An unknown id, the id 0 and an unknown key all give a usable record with default fields, so
    // callers need no null check but must recognise id 0 as missing.
    for (const Level* level :
         {&DataBase::Get<Level>(42), &DataBase::Get<Level>(0), &DataBase::Get<Level>("nope")}) {
        EXPECT_EQ(level->id, 0);
        EXPECT_EQ(level->key, "");
        EXPECT_EQ(level->map_file_name, "");
        EXPECT_EQ(level->star_time_sec, 0);
        EXPECT_EQ(level->type_count, 0);
    }
    // A type that was never loaded at all.
    EXPECT_EQ(DataBase::Get<RemoteConfig>("SUCCESS_COIN").value, "");
    // The missing record's value is an empty text, which GetInt turns into 0.
    EXPECT_EQ(RemoteConfig::GetInt(RemoteConfig::SUCCESS_COIN), 0);
    EXPECT_EQ(DataBase::GetCount<RemoteConfig>(), 0);
    EXPECT_TRUE(DataBase::GetIds<RemoteConfig>().empty());
    EXPECT_TRUE(DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY).empty());
}

// The header decides which indexes are built. Without a key column there, the row's key still
// fills the field but cannot be used to find the record.
TEST_F(Store, HeaderWithoutKeyMakesNoKeyIndex) {
    DataBase::Parse<Level>(R"([{"id":"int"},{"id":1,"key":"first","map_file_name":"a"}])");
    EXPECT_EQ(DataBase::Get<Level>(1).map_file_name, "a");
    EXPECT_EQ(DataBase::Get<Level>(1).key, "first");  // still decoded
    EXPECT_TRUE(DataBase::GetKeys<Level>().empty());
    EXPECT_EQ(DataBase::Get<Level>("first").id, 0);
}

TEST_F(Store, RemoteValuesReadAsIntegersOrZero) {
    // GetInt accepts a text only if all of it is an integer, apart from surrounding spaces: " 7 "
    // gives 7, while "12abc" and "1.5" give 0. An empty value, an absent value and a key not in
    // the table also give 0.
    DataBase::Parse<RemoteConfig>(R"([{"key":"","value":""},
        {"key":"SUCCESS_COIN","value":"25"},
        {"key":"GIFTREWARD_COIN","value":40},
        {"key":"ITEMSHOP_HINT_COST","value":"12abc"},
        {"key":"ITEMSHOP_UNDO_COST","value":"1.5"},
        {"key":"ITEMSHOP_HINT_COUNT","value":""},
        {"key":"ITEMSHOP_UNDO_COUNT"},
        {"key":"INAPP_COIN","value":" 7 "}])");
    const std::vector<std::pair<std::string_view, int>> expected = {
        {RemoteConfig::SUCCESS_COIN, 25},       {RemoteConfig::GIFTREWARD_COIN, 40},
        {RemoteConfig::ITEMSHOP_HINT_COST, 0},  {RemoteConfig::ITEMSHOP_UNDO_COST, 0},
        {RemoteConfig::ITEMSHOP_HINT_COUNT, 0}, {RemoteConfig::ITEMSHOP_UNDO_COUNT, 0},
        {RemoteConfig::INAPP_COIN, 7},          {RemoteConfig::COINSHOP_COIN_ADS, 0},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(RemoteConfig::GetInt(key), value) << key;
    // A bare number in the table is kept as its text, here "40".
    EXPECT_EQ(DataBase::Get<RemoteConfig>(RemoteConfig::GIFTREWARD_COIN).value, "40");
    EXPECT_EQ(DataBase::GetCount<RemoteConfig>(), 0);  // keyed only
}

// A second table adds to the first instead of replacing it, and its own header row is again left
// out.
TEST_F(Store, TwoTablesOfOneTypeShareTheIndexes) {
    DataBase::Parse<Level>(R"([{"id":0,"key":""},{"id":1,"key":"a"},{"id":2,"key":"b"}])");
    DataBase::Parse<Level>(R"([{"id":0,"key":""},{"id":5,"key":"c"}])");
    EXPECT_EQ(DataBase::GetIds<Level>(), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(DataBase::GetKeys<Level>(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Store, ListingByKeyGivesEveryKeyedRecordOnce) {
    // The row with id 2 has no key and the row with key "c" has no id, so each is missing from one
    // of the two listings while the first row is in both.
    DataBase::Parse<Level>(R"([{"id":0,"key":""},{"id":1,"key":"a"},{"id":2},{"key":"c"}])");
    const auto byKey = DataBase::GetValues<Level>(DataBase::TYPE_BY::KEY);
    ASSERT_EQ(byKey.size(), 2U);
    EXPECT_EQ(byKey[0]->key, "a");
    EXPECT_EQ(byKey[1]->key, "c");
    const auto byId = DataBase::GetValuesToList<Level>(DataBase::TYPE_BY::ID);
    ASSERT_EQ(byId.size(), 2U);
    EXPECT_EQ(byId[0], byKey[0]);  // one object in both indexes
    EXPECT_EQ(byId[1]->id, 2);
    // A value outside the enumeration yields an empty list rather than falling back to one of the
    // indexes.
    EXPECT_TRUE(DataBase::GetValues<Level>(static_cast<DataBase::TYPE_BY>(7)).empty());
}

TEST_F(Store, UnreachableRowsAreStillSkippedOrDecodedSafely) {
    // Rows that are not objects are skipped. An id that is zero, negative or not a number keeps a
    // row out of the id index, and an empty or non-text key keeps it out of the key index; the
    // other index still takes it.
    DataBase::Parse<Level>(R"([{"id":0,"key":""},
        5, "row", null, [1,2],
        {"id":0,"key":"zero","type_count":1},
        {"id":-4,"key":"negative","type_count":2},
        {"id":"x","key":"text","type_count":3},
        {"id":9,"key":"","type_count":4},
        {"id":10,"key":{"nested":true},"type_count":5}])");
    EXPECT_EQ(DataBase::GetIds<Level>(), (std::vector<int>{9, 10}));
    // The keys come back in alphabetical order, not in the table's order of zero, negative, text.
    EXPECT_EQ(DataBase::GetKeys<Level>(), (std::vector<std::string>{"negative", "text", "zero"}));
    EXPECT_EQ(DataBase::Get<Level>("negative").type_count, 2);
    EXPECT_EQ(DataBase::Get<Level>(10).key, "");
}

struct BrokenCase {
    const char* text;
    // Text that does not parse as JSON is logged as an error; valid JSON that is not an array is
    // only a warning.
    LogType logged;
};

TEST_F(Store, BrokenTextAddsNothingAndSaysWhy) {
    const std::vector<BrokenCase> cases = {
        {R"([{"id":0},{"id":1)", LogType::Error},
        {"not json at all", LogType::Error},
        {"", LogType::Error},
        {R"({"id":1,"key":"a"})", LogType::Warning},
        {"42", LogType::Warning},
    };
    for (const auto& c : cases) {
        // The count is taken anew for each case because the log grows across the loop; each bad
        // text must add exactly one line.
        const std::size_t before = _log.Lines().size();
        EXPECT_NO_THROW(DataBase::Parse<Level>(c.text)) << c.text;
        ASSERT_EQ(_log.Lines().size(), before + 1) << c.text;
        EXPECT_EQ(_log.Lines().back().type, c.logged) << c.text;
        // The message carries the record type's full name, which tells which table was at fault.
        EXPECT_NE(_log.Lines().back().message.find("Velmora::Statics::Level"), std::string::npos);
    }
    EXPECT_EQ(DataBase::GetCount<Level>(), 0);
    EXPECT_TRUE(DataBase::GetKeys<Level>().empty());
}

// A table with only a header, an empty array, an absent optional and a null pointer are all
// silent, unlike the empty text in the broken cases, which is logged as an error.
TEST_F(Store, EmptyTablesAndAbsentTextAreQuietlyIgnored) {
    DataBase::Parse<Level>(R"([{"id":0,"key":""}])");
    DataBase::Parse<Level>("[]");
    DataBase::Parse<Level>(std::optional<std::string>());
    DataBase::Parse<Level>(static_cast<const char*>(nullptr));
    EXPECT_EQ(DataBase::GetCount<Level>(), 0);
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(Store, HeaderWithNeitherColumnIsReported) {
    // The first row is taken as the header even though it is a plain text. It names neither
    // column, so the valid row after it cannot be indexed, and one warning is logged.
    DataBase::Parse<Level>(R"(["header",{"id":1,"key":"a"}])");
    EXPECT_EQ(DataBase::Get<Level>(1).id, 0);
    ASSERT_EQ(_log.Lines().size(), 1U);
    EXPECT_EQ(_log.Lines()[0].type, LogType::Warning);
}

TEST_F(Store, RepeatedIdReplacesTheEarlierRecordWhichStaysValid) {
    DataBase::Parse<Level>(R"([{"id":0},{"id":1,"map_file_name":"old"}])");
    // The reference is held across the second parse and the clear on purpose: replacing a record
    // must not destroy or overwrite the object already handed out.
    const Level& old = DataBase::Get<Level>(1);
    DataBase::Parse<Level>(R"([{"id":0},{"id":1,"map_file_name":"new"}])");
    EXPECT_EQ(DataBase::Get<Level>(1).map_file_name, "new");
    EXPECT_EQ(old.map_file_name, "old");
    // The repeated id takes over the existing slot, so the count stays 1, and the replacement is
    // logged as a warning.
    EXPECT_EQ(DataBase::GetCount<Level>(), 1);
    ASSERT_EQ(_log.Lines().size(), 1U);
    EXPECT_EQ(_log.Lines()[0].type, LogType::Warning);

    DataBase::Clear();
    EXPECT_EQ(old.map_file_name, "old");  // handed-out records outlive a clear
    EXPECT_EQ(DataBase::GetCount<Level>(), 0);
}

// A record that derives a value once its fields are decoded.
class Stage : public Level {
public:
    int parsedCalls = 0;
    // Starting at -1 separates a hook that never ran from one that ran and saw a type_count of 0.
    int parsedTypeCount = -1;
    void ParseJson() override {
        ++parsedCalls;
        // The value is copied at the moment of the call, so it shows whether the field had been
        // decoded by then.
        parsedTypeCount = type_count;
    }
};

TEST_F(Store, ParseJsonRunsOnceAfterDecoding) {
    DataBase::Parse<Stage>(R"([{"id":0},{"id":1,"type_count":"9"},{"id":2}])");
    EXPECT_EQ(DataBase::Get<Stage>(1).parsedCalls, 1);
    // The text "9" is already the integer 9 when the hook runs; the row without a type_count gives
    // 0, not the initial -1.
    EXPECT_EQ(DataBase::Get<Stage>(1).parsedTypeCount, 9);
    EXPECT_EQ(DataBase::Get<Stage>(2).parsedTypeCount, 0);
    // A subtype keeps its own indexes.
    EXPECT_EQ(DataBase::GetCount<Level>(), 0);
    // The default record for a missing id is not passed through ParseJson, so derived fields keep
    // their initial values there.
    EXPECT_EQ(DataBase::Get<Stage>(99).parsedCalls, 0);
}

}  // namespace
