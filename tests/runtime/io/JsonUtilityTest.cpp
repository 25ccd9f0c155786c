// Plain records to JSON and back, as the player profile is stored.
#include "runtime/io/JsonUtility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/core/Log.h"
#include "support/LogCapture.h"

namespace Velmora::Runtime {
namespace {

using Util::Field;
using Util::StaticField;

// Shaped like the player profile: texts first, then counters with non-zero defaults.
struct Profile {
    // The non-zero defaults are what make the tests below useful: a field reset to zero or to an
    // empty text can be told from one that was left alone.
    std::string lst_heart_tm = "2024-06-01 09:30:00";
    int heart = 20;
    int stage = 0;
    int soundOn = 1;
    int language = -1;
    // Shared by all profiles, so it is not part of a saved record. It is still listed in Fields(),
    // as a StaticField, to prove that it is skipped both ways.
    static constexpr int HEART_MAX = 20;

    // Pairs each JSON name with a member pointer. The order here is the order in the written text,
    // and a member that is not listed is neither written nor read.
    static constexpr auto Fields() {
        return std::make_tuple(
            Field{"lst_heart_tm", &Profile::lst_heart_tm}, Field{"heart", &Profile::heart},
            Field{"stage", &Profile::stage}, Field{"soundOn", &Profile::soundOn},
            Field{"language", &Profile::language}, StaticField{"HEART_MAX", &Profile::HEART_MAX});
    }
};

// The gap between 0 and 3 means that an enumerator's value and its position differ, so storing the
// position would be noticed.
enum class Kind : int32_t { PLAIN = 0, STONE = 3 };

// A record inside other records, used both as a single member and as a list element.
struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
    static constexpr auto Fields() {
        return std::make_tuple(Field{"x", &Cell::x}, Field{"y", &Cell::y});
    }
};

// Holds the one 64-bit field, so its range is tested through inheritance as well.
struct Base {
    int64_t id = 0;
    bool operator==(const Base&) const = default;
    static constexpr auto Fields() { return std::make_tuple(Field{"id", &Base::id}); }
};

// Every kind of field the utility stores, a base class's field included.
struct Everything : Base {
    bool flag = false;
    uint8_t small = 0;
    float speed = 0.0F;
    double ratio = 0.0;
    std::string name;
    // Three states must stay apart: no value is written as null, an empty text as "", and anything
    // else as itself.
    std::optional<std::string> note;
    Kind kind = Kind::PLAIN;
    Cell cell;
    std::vector<int> counts;
    std::vector<Cell> cells;
    // The defaulted comparison includes the Base part, so one == in the round trip covers `id`
    // along with every member here.
    bool operator==(const Everything&) const = default;

    // This function hides Base::Fields(), so the base's fields are taken in by hand and come
    // first. The pointer &Base::id can be applied to an Everything, because a pointer to a base
    // member also works on a derived object.
    static constexpr auto Fields() {
        return std::tuple_cat(
            Base::Fields(),
            std::make_tuple(Field{"flag", &Everything::flag}, Field{"small", &Everything::small},
                            Field{"speed", &Everything::speed}, Field{"ratio", &Everything::ratio},
                            Field{"name", &Everything::name}, Field{"note", &Everything::note},
                            Field{"kind", &Everything::kind}, Field{"cell", &Everything::cell},
                            Field{"counts", &Everything::counts},
                            Field{"cells", &Everything::cells}));
    }
};

class JsonUtilityTest : public ::testing::Test {
protected:
    // Tests compare the number of warnings exactly, so a failed member must be reported once and
    // an accepted one not at all.
    [[nodiscard]] std::vector<std::string> Warnings() const {
        return _log.Messages(LogType::Warning);
    }

    Mosslight::Testing::LogCapture _log;
};

TEST_F(JsonUtilityTest, ToJsonWritesEveryInstanceFieldInOrder) {
    Profile profile;
    // An empty text is still written. Together with `heart`, which keeps its default, this shows
    // that no field is left out for having an ordinary value.
    profile.lst_heart_tm = "";
    profile.stage = 12;
    EXPECT_EQ(JsonUtility::ToJson(profile),
              R"({"lst_heart_tm":"","heart":20,"stage":12,"soundOn":1,"language":-1})");
    // The second argument asks for the indented form, with two spaces per level and a space after
    // the colon.
    EXPECT_NE(JsonUtility::ToJson(profile, true).find("\n  \"heart\": 20,\n"), std::string::npos);
}

TEST_F(JsonUtilityTest, EveryFieldKindSurvivesARoundTrip) {
    Everything original;
    // The lowest 64-bit value, far outside the range of int, so a detour through a narrower type
    // would lose it.
    original.id = std::numeric_limits<int64_t>::min();
    original.flag = true;
    // The largest value a uint8_t can hold. The range test below uses 256, the first that does not
    // fit.
    original.small = 255;
    // A float 0.1 widened to double is about 0.10000000149. The text must say 0.1, the shortest
    // form that still reads back as the same float.
    original.speed = 0.1F;
    original.ratio = -2.5e300;
    // Quotes and a line break have to be escaped in the text, and the multi-byte character has to
    // come back with the same bytes.
    original.name = "\xED\x95\x9C \"quoted\"\n";
    original.note = std::nullopt;
    original.kind = Kind::STONE;
    original.cell = {3, -4};
    original.counts = {1, -2, 3};
    original.cells = {{1, 2}, {5, 6}};

    const std::string text = JsonUtility::ToJson(original);
    const std::optional<Everything> read = JsonUtility::FromJson<Everything>(text);
    ASSERT_TRUE(read) << text;
    EXPECT_TRUE(*read == original) << text;
    EXPECT_NE(text.find(R"("note":null)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("speed":0.1,)"), std::string::npos) << text;

    // An empty note must come back as an engaged optional holding "", not as no value.
    original.note = "";
    const std::optional<Everything> withNote =
        JsonUtility::FromJson<Everything>(JsonUtility::ToJson(original));
    ASSERT_TRUE(withNote);
    EXPECT_EQ(withNote->note, std::optional<std::string>(""));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(JsonUtilityTest, MissingMembersKeepTheRecordsDefaults) {
    // FromJson starts from a default-constructed Profile and fills in only what the text has. Both
    // a missing member and an unknown one are accepted in silence.
    const std::optional<Profile> read =
        JsonUtility::FromJson<Profile>(R"({"stage": 7, "unknown": [1, 2]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->stage, 7);
    EXPECT_EQ(read->heart, 20);
    EXPECT_EQ(read->soundOn, 1);
    EXPECT_EQ(read->language, -1);
    EXPECT_EQ(read->lst_heart_tm, "2024-06-01 09:30:00");
    EXPECT_TRUE(Warnings().empty());
}

// Nothing is converted: the text "20" is not taken as 20, 1.5 is not rounded, true does not become
// 1, and 99999999999 exceeds the int limit of 2147483647. The record is still returned, as only
// the members are bad and not the text.
TEST_F(JsonUtilityTest, MembersOfTheWrongKindKeepTheFieldAndWarn) {
    const std::optional<Profile> read = JsonUtility::FromJson<Profile>(
        R"({"lst_heart_tm": 5, "heart": "20", "stage": 1.5, "soundOn": true,
            "language": 99999999999, "HEART_MAX": 3})");
    ASSERT_TRUE(read);
    const Profile defaults;
    EXPECT_EQ(read->lst_heart_tm, defaults.lst_heart_tm);
    EXPECT_EQ(read->heart, defaults.heart);
    EXPECT_EQ(read->stage, defaults.stage);
    EXPECT_EQ(read->soundOn, defaults.soundOn);
    EXPECT_EQ(read->language, defaults.language);
    // Six members are given but five warnings expected. HEART_MAX is a static field, so it is
    // passed over like an unknown name.
    ASSERT_EQ(Warnings().size(), 5u);
    EXPECT_NE(Warnings()[0].find("\"lst_heart_tm\""), std::string::npos) << Warnings()[0];
    EXPECT_NE(Warnings()[4].find("\"language\""), std::string::npos) << Warnings()[4];
}

TEST_F(JsonUtilityTest, RangesAndNestedFailuresAreChecked) {
    // The lists start with a 9, so a list that was kept can be told from one that was emptied or
    // partly filled.
    Everything record;
    record.counts = {9};
    record.cells = {{9, 9}};
    // The result is true although five members fail. It reports that the text was a JSON object,
    // not that each member could be used.
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(
        R"({"small": 256, "id": 18446744073709551615, "counts": [1, "2"],
            "cells": [{"x": 1, "y": 2}, 3], "cell": {"x": 7, "y": "8"}, "kind": 3})",
        record));
    EXPECT_EQ(record.small, 0);
    // The text has 18446744073709551615, one less than 2^64. Cast without a check it would turn
    // into -1.
    EXPECT_EQ(record.id, 0);
    EXPECT_EQ(record.counts, std::vector<int>{9});  // one bad element keeps the whole list
    EXPECT_EQ(record.cells, (std::vector<Cell>{{9, 9}}));
    EXPECT_EQ(record.cell, (Cell{7, 0}));  // the good member of a nested record is read
    EXPECT_EQ(record.kind, Kind::STONE);
    // One warning each for `small`, `id`, `counts`, `cells` and the nested `y`. The accepted
    // `kind` adds none.
    EXPECT_EQ(Warnings().size(), 5u);
}

TEST_F(JsonUtilityTest, TextThatIsNotAnObjectYieldsNothing) {
    // Blank texts, valid JSON of another type, and malformed JSON all count the same. One entry is
    // a string that merely contains "{}", and another is a complete object with a stray character
    // after it.
    const std::vector<std::string> texts = {"",       "   ", "[]",         "42",      "null",
                                            "\"{}\"", "{",   "{\"a\":1}x", "{'a':1}", "\xFF"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(JsonUtility::FromJson<Profile>(text));
        Profile profile;
        // 33 is not the default, so a failed overwrite that resets the record first would be
        // caught too.
        profile.stage = 33;
        EXPECT_FALSE(JsonUtility::FromJsonOverwrite(text, profile));
        EXPECT_EQ(profile.stage, 33);
    }
}

TEST_F(JsonUtilityTest, OverwriteChangesOnlyWhatIsPresent) {
    Profile profile;
    // Neither value is the default of its field, so this also catches an overwrite that begins
    // from a fresh record.
    profile.stage = 40;
    profile.language = 23;
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"heart": 3})", profile));
    EXPECT_EQ(profile.heart, 3);
    EXPECT_EQ(profile.stage, 40);
    EXPECT_EQ(profile.language, 23);
}

TEST_F(JsonUtilityTest, TextThatIsNotUtf8IsWrittenReadably) {
    Profile profile;
    // The byte 0xFF cannot occur in UTF-8. It is replaced when written, so the text stays valid
    // JSON and can be read, but the original byte is lost: one byte becomes the three of the
    // replacement character.
    profile.lst_heart_tm = "bad \xFF byte";
    const std::string text = JsonUtility::ToJson(profile);
    const std::optional<Profile> read = JsonUtility::FromJson<Profile>(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(read->lst_heart_tm, "bad \xEF\xBF\xBD byte");  // U+FFFD
}

}  // namespace
}  // namespace Velmora::Runtime
