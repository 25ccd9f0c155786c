// The JSON record mapping: one field list read by the decoder, the encoder and the dump.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/ExtensionMethod.h"
#include "util/UtilLog.h"

namespace {

using Velmora::Util::ExtensionMethod;
using Velmora::Util::Field;
using Velmora::Util::StaticField;

// Records that list their members in Fields() are run through decoding, encoding and dumping, and
// the tests pin down how the three treat the same list differently. Decoding fills int, float,
// bool, text and enum members but leaves doubles, 64-bit integers and containers alone; encoding
// writes doubles and static fields but leaves out enums, 64-bit integers and containers; the dump
// prints a line for each of them. The fixture collects log lines, so a test can also check that a
// refusal is reported and a success is silent.
enum class Mood : std::int32_t { CALM = 0, HAPPY = 1, ANGRY = 7 };

// Names match exactly, including case, and value is left untouched on failure. The decoder, not
// this function, then turns an unknown name such as "SAD" into CALM.
bool TryParseEnumName(std::string_view text, Mood& value) {
    if (text == "HAPPY")
        value = Mood::HAPPY;
    else if (text == "ANGRY")
        value = Mood::ANGRY;
    else if (text == "CALM")
        value = Mood::CALM;
    else
        return false;
    return true;
}

struct BaseRow {
    int id = 0;
    static constexpr auto Fields() { return std::make_tuple(Field{"id", &BaseRow::id}); }
};

// The initial values differ from what decoding writes for a missing member, such as "unset"
// against an empty text and -1 against 0, so a test can tell a member that was reset from one that
// was never touched.
struct Row : BaseRow {
    std::string name = "unset";
    float speed = -1.0F;
    bool flag = false;
    std::optional<std::string> note;
    double ratio = 9.5;
    std::int64_t big = 11;
    Mood mood = Mood::CALM;
    std::vector<int> extra{1};
    static constexpr int VERSION = 3;

    static constexpr auto Fields() {
        // The base's fields come first, which is why id leads both the encoded object and the
        // dump.
        return std::tuple_cat(
            BaseRow::Fields(),
            std::make_tuple(Field{"name", &Row::name}, Field{"speed", &Row::speed},
                            Field{"flag", &Row::flag}, Field{"note", &Row::note},
                            Field{"ratio", &Row::ratio}, Field{"big", &Row::big},
                            Field{"mood", &Row::mood}, Field{"extra", &Row::extra},
                            StaticField{"VERSION", &Row::VERSION}));
    }
};

class JsonRecord : public ::testing::Test {
protected:
    void SetUp() override {
        Velmora::Util::UtilLog::SetSink([this](Velmora::Util::UtilLogLevel, std::string_view line) {
            _lines.emplace_back(line);
        });
    }
    // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { Velmora::Util::UtilLog::SetSink({}); }

    std::vector<std::string> _lines;
};

TEST_F(JsonRecord, DecodeReadsStringsAndNumbersThroughTheirText) {
    Row row;
    const auto node = nlohmann::json::parse(
        R"({"id":"12","name":"stage","speed":"2.5","flag":"True","note":"hi",
            "ratio":1.25,"big":99,"mood":"ANGRY","VERSION":8,"extra":[5]})");
    // Numbers may arrive as text and "True" is accepted whatever its case. The VERSION of 8 in the
    // input is ignored, since a static field is only ever read.
    ASSERT_TRUE(ExtensionMethod::DecodeTo(node, row));
    EXPECT_EQ(row.id, 12);
    EXPECT_EQ(row.name, "stage");
    EXPECT_FLOAT_EQ(row.speed, 2.5F);
    EXPECT_TRUE(row.flag);
    EXPECT_EQ(row.note, "hi");
    EXPECT_EQ(row.mood, Mood::ANGRY);
    // Doubles, 64-bit integers, containers and static fields are not filled.
    EXPECT_DOUBLE_EQ(row.ratio, 9.5);
    EXPECT_EQ(row.big, 11);
    EXPECT_EQ(row.extra, std::vector<int>{1});
    EXPECT_EQ(Row::VERSION, 3);
    EXPECT_TRUE(_lines.empty());
}

// One input and the members expected after decoding it into a row whose flag was true and whose
// mood was ANGRY.
struct MemberCase {
    const char* json;
    int id;
    std::string name;
    float speed;
    bool flag;
    std::optional<std::string> note;
    Mood mood;
};

TEST_F(JsonRecord, DecodeSetsDefaultsForMissingOrWrongMembersWithoutThrowing) {
    // Text must be a number as a whole, so "12abc" gives 0 while 90.0 gives 90. Values too large
    // for an int, such as 1e20, give 0 instead of wrapping. A flag changes only for a real boolean
    // or the words true and false, ignoring case and outer spaces: "yes" and 0 leave it true. A
    // mood may be a name, a number or a number as text, so "1" is HAPPY. A null note becomes
    // absent, whereas a missing one becomes empty.
    const std::vector<MemberCase> cases = {
        // Missing members: numbers 0, texts empty (an optional text becomes present and empty),
        // the boolean keeps its value.
        {R"({})", 0, "", 0.0F, true, "", Mood::CALM},
        {R"({"id":90.0,"speed":3})", 90, "", 3.0F, true, "", Mood::CALM},
        {R"({"id":"12abc","name":7,"flag":"yes","mood":"1"})", 0, "7", 0.0F, true, "", Mood::HAPPY},
        {R"({"id":{"x":1},"name":[1],"speed":"fast","flag":false,"note":null})", 0, "", 0.0F, false,
         std::nullopt, Mood::CALM},
        {R"({"id":1e20,"name":null,"speed":true,"flag":0,"mood":"SAD"})", 0, "", 0.0F, true, "",
         Mood::CALM},
        {R"({"id":-3,"name":"null","flag":" FALSE ","note":"","mood":7})", -3, "null", 0.0F, false,
         "", Mood::ANGRY},
        {R"({"id":18446744073709551615,"mood":""})", 0, "", 0.0F, true, "", Mood::CALM},
    };
    for (const auto& c : cases) {
        Row row;
        // Both start away from their type's default, so a kept flag and a mood reset to CALM show
        // up in the results.
        row.flag = true;
        row.mood = Mood::ANGRY;
        ASSERT_TRUE(ExtensionMethod::DecodeTo(nlohmann::json::parse(c.json), row)) << c.json;
        EXPECT_EQ(row.id, c.id) << c.json;
        EXPECT_EQ(row.name, c.name) << c.json;
        EXPECT_FLOAT_EQ(row.speed, c.speed) << c.json;
        EXPECT_EQ(row.flag, c.flag) << c.json;
        EXPECT_EQ(row.note, c.note) << c.json;
        EXPECT_EQ(row.mood, c.mood) << c.json;
    }
}

TEST_F(JsonRecord, DecodeRefusesWhatIsNotAnObject) {
    for (const char* text : {"[1,2]", "3", "null", R"("text")"}) {
        Row row;
        row.id = 5;
        EXPECT_FALSE(ExtensionMethod::DecodeTo(nlohmann::json::parse(text), row)) << text;
        // A refusal comes before the first field is written, so the row keeps what it had.
        EXPECT_EQ(row.id, 5);
        EXPECT_EQ(row.name, "unset");
    }
    Row row;
    // The cast gives the argument a pointer type; a bare nullptr could also convert to a JSON null
    // value.
    EXPECT_FALSE(ExtensionMethod::DecodeTo(static_cast<const nlohmann::json*>(nullptr), row));
    // Four refused texts and the null pointer give one line each.
    EXPECT_EQ(_lines, std::vector<std::string>(5, "Not JsonClass!!!"));
}

TEST_F(JsonRecord, EncodeWritesListedFieldsInOrderAndSkipsEmptyTexts) {
    Row row;
    row.id = 4;
    row.name = "level";
    row.speed = 0.1F;
    row.flag = true;
    row.note = "null";
    row.ratio = 0.25;
    // The note is missing because the text "null" is skipped like an empty one. The speed is
    // written as the short 0.1; widened to double, 0.1F would print as 0.10000000149011612.
    EXPECT_EQ(ExtensionMethod::EncodeToJsonClass(row).dump(),
              R"({"id":4,"name":"level","speed":0.1,"flag":true,"ratio":0.25,"VERSION":3})");

    row.name = "";
    row.note = "memo";
    EXPECT_EQ(ExtensionMethod::EncodeToJsonClass(row).dump(),
              R"({"id":4,"speed":0.1,"flag":true,"note":"memo","ratio":0.25,"VERSION":3})");
}

TEST_F(JsonRecord, EncodedRecordDecodesBackFromItsCompactText) {
    Row original;
    original.id = 77;
    original.name = "한국어 😀";
    original.speed = 12.75F;
    original.flag = true;
    original.note = "note";
    const auto text = ExtensionMethod::EncodeToJsonClass(original).dump();

    Row copy;
    // The text is parsed as ordered_json here and as plain json elsewhere, so decoding has to
    // accept both types.
    ASSERT_TRUE(ExtensionMethod::DecodeTo(nlohmann::ordered_json::parse(text), copy));
    EXPECT_EQ(copy.id, original.id);
    EXPECT_EQ(copy.name, original.name);
    EXPECT_FLOAT_EQ(copy.speed, original.speed);
    EXPECT_EQ(copy.flag, original.flag);
    EXPECT_EQ(copy.note, original.note);
}

struct Named {
    int count = 2;
    // Having a ToString changes the first line of the dump: it prints this text where Row, which
    // has none, prints its type name.
    std::string ToString() const { return "Named(" + std::to_string(count) + ")"; }
    static constexpr auto Fields() { return std::make_tuple(Field{"count", &Named::count}); }
};

TEST_F(JsonRecord, Obj2StringDumpsOneLinePerField) {
    Row row;
    row.note.reset();
    // An absent note leaves nothing after its colon, the mood is printed as its number, and the
    // vector as its type instead of its contents.
    EXPECT_EQ(ExtensionMethod::Obj2String(row),
              "(anonymous namespace)::Row\nid:0\nname:unset\nspeed:-1\nflag:false\nnote:\n"
              "ratio:9.5\nbig:11\nmood:0\nextra:std::vector<int, std::allocator<int> >\n"
              "VERSION:3\n");
    EXPECT_EQ(ExtensionMethod::Obj2String(Named{}), "Named(2)\ncount:2\n");
}

}  // namespace
