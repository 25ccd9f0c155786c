// The profile file: its name and exact bytes, every field kept, and what happens to a file
// that is damaged, cut short or written by someone else.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProfileFixture.h"
#include "profile/UserData.h"
#include "util/Base64.h"
#include "util/ExtensionMethod.h"

namespace ProfileTests {
namespace {

using Velmora::Core::UserData;

// Base64 of the UTF-16LE bytes of an ASCII text, spelled out byte by byte.
std::string AsciiFileText(const std::string& ascii) {
    std::vector<std::uint8_t> bytes;
    // A zero high byte after each character is right for ASCII only. "use" becomes 75 00 73 00 65
    // 00, which Base64 writes as "dQBzAGUA".
    for (const char c : ascii) {
        bytes.push_back(static_cast<std::uint8_t>(c));
        bytes.push_back(0);
    }
    return Velmora::Util::Base64::Encode(bytes);
}

// Compared byte for byte, so member order and the lack of spaces count. The first date is the
// fixture's wall clock and the second is midnight of the same day.
constexpr const char* DEFAULT_JSON =
    R"({"lst_heart_tm":"07/04/2024 09:05:00","infinity_heart_tm":"07/04/2024 00:00:00",)"
    R"("heart":20,"stage":0,"hint":0,"star":0,"coin":0,"shuffle":0,"undo":0,"item_1":0,)"
    R"("item_2":0,"item_3":0,"soundOn":1,"language":-1})";

TEST_F(ProfileTest, TheFileIsNamedByTheBase64OfUserData) {
    EXPECT_EQ(UserData::FILE_NAME, AsciiFileText("user_data"));
    EXPECT_EQ(UserData::Path(), data.Path() + "/dQBzAGUAcgBfAGQAYQB0AGEA");
}

TEST_F(ProfileTest, AFirstStartWritesTheDefaultRecordByteForByte) {
    // Makes sure that the file read below was written by this load.
    ASSERT_FALSE(std::filesystem::exists(ProfilePath()));

    const UserData loaded = UserData::LoadFromLocal();

    EXPECT_EQ(loaded, UserData::CreateDefault());
    EXPECT_EQ(ReadFile(ProfilePath()), AsciiFileText(DEFAULT_JSON));
    // Members in the order of the record, first and last as the file format names them.
    const auto json = nlohmann::ordered_json::parse(
        Velmora::Util::ExtensionMethod::DecodeFromBase64(ReadFile(ProfilePath())));
    // ordered_json keeps the members as they stand in the text; plain nlohmann::json would sort
    // them by name and hide a wrong order.
    EXPECT_EQ(json.begin().key(), "lst_heart_tm");
    EXPECT_EQ((--json.end()).key(), "language");
    EXPECT_EQ(json.size(), 14U);
    EXPECT_TRUE(Errors().empty());
}

// Every field differs from its default, so one that is skipped on saving or loading shows up in
// the comparison.
UserData EveryFieldSet() {
    UserData data;
    data.lst_heart_tm = "12/31/2023 23:59:58";
    data.infinity_heart_tm = "01/01/2024 00:00:00";
    // The record itself sets no limits: a negative heart count, the largest int as coins and a
    // soundOn of 2 must all come back unchanged.
    data.heart = -3;
    data.stage = 41;
    data.hint = 2;
    data.star = 3;
    data.coin = 2147483647;
    data.shuffle = 5;
    data.undo = 6;
    data.item_1 = 7;
    data.item_2 = 8;
    data.item_3 = 9;
    data.soundOn = 2;
    data.language = 23;
    return data;
}

TEST_F(ProfileTest, EveryFieldSurvivesASaveAndALoad) {
    const UserData saved = EveryFieldSet();
    ASSERT_TRUE(UserData::SaveToLocal(saved));

    EXPECT_EQ(UserData::LoadFromLocal(), saved);
    // The profile is the only file left, so a save leaves no temporary file behind.
    EXPECT_EQ(FolderNames(), std::vector<std::string>{std::string(UserData::FILE_NAME)});
}

TEST_F(ProfileTest, EmptyAndNullDatesSurviveASaveAndALoad) {
    // The record keeps dates as plain text, so even "not a date" loads without an error. "null"
    // here is a four-letter string, not a JSON null.
    for (const char* date : {"", "null", " ", "not a date"}) {
        SCOPED_TRACE(std::string("\"") + date + "\"");
        ClearFolder();
        UserData saved = EveryFieldSet();
        saved.lst_heart_tm = date;
        saved.infinity_heart_tm = date;
        ASSERT_TRUE(UserData::SaveToLocal(saved));

        EXPECT_EQ(UserData::LoadFromLocal(), saved);
        EXPECT_TRUE(Errors().empty());
    }
}

TEST_F(ProfileTest, TextsBeyondAsciiSurviveTheUtf16Form) {
    UserData saved = EveryFieldSet();
    // The emoji lies beyond U+FFFF and takes a surrogate pair in UTF-16, while the quotes and the
    // backslash need JSON escapes.
    saved.lst_heart_tm = "하트 \xF0\x9F\x8D\x93 \"quoted\" \\ end";  // Hangul, an emoji, escapes
    std::string why;

    const auto decoded = UserData::Decode(UserData::Encode(saved), why);

    ASSERT_TRUE(decoded) << why;
    EXPECT_EQ(*decoded, saved);
}

TEST_F(ProfileTest, AMissingMemberTakesItsDefault) {
    // "gems" is unknown and ignored; it causes no error because known members stand beside it.
    WriteFile(ProfilePath(), AsciiFileText(R"({"coin":7,"stage":"3","gems":99})"));

    const UserData loaded = UserData::LoadFromLocal();

    UserData expected = UserData::CreateDefault();
    expected.coin = 7;
    expected.stage = 3;  // numbers written as text read the same
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(loaded.heart, UserData::HEART_MAX);
    EXPECT_EQ(loaded.soundOn, 1);
    EXPECT_EQ(loaded.language, -1);
    EXPECT_TRUE(Errors().empty());
}

// The last field is a part of the expected reason, searched for within it, not the whole message.
struct Damaged {
    const char* what;
    std::string fileText;
    const char* why;
};

std::vector<Damaged> DamagedFiles() {
    // Four Base64 characters hold three bytes, an odd number that cannot be UTF-16, so the first
    // cut fails before any JSON is read. Cuts further along may fail at either step, hence the
    // bare "not" for two of them.
    const std::string whole = AsciiFileText(DEFAULT_JSON);
    // "QQ==" decodes to a single byte, and 00 D8 is a lone high surrogate. 4294967296 is 2^32,
    // which would turn into 0 if it were simply narrowed to 32 bits.
    return {
        {"empty", "", "not JSON"},
        {"not Base64", "this is not base64!", "not Base64"},
        {"odd byte count", "QQ==", "not Base64"},
        {"an unpaired surrogate",
         Velmora::Util::Base64::Encode(std::vector<std::uint8_t>{0x00, 0xD8}), "not Base64"},
        {"not JSON", AsciiFileText("coin=5"), "not JSON"},
        {"an array", AsciiFileText("[1,2]"), "not a JSON object"},
        {"a number", AsciiFileText("5"), "not a JSON object"},
        {"no member of the record", AsciiFileText(R"({"gems":3})"), "no member of the profile"},
        {"a word for a number", AsciiFileText(R"({"coin":"many"})"), "member \"coin\""},
        {"a fraction", AsciiFileText(R"({"coin":1.5})"), "member \"coin\""},
        {"too big", AsciiFileText(R"({"coin":4294967296})"), "member \"coin\""},
        {"a boolean", AsciiFileText(R"({"soundOn":true})"), "member \"soundOn\""},
        {"a number for a text", AsciiFileText(R"({"lst_heart_tm":5})"), "member \"lst_heart_tm\""},
        {"cut after one group", whole.substr(0, 4), "not Base64"},
        {"cut in half", whole.substr(0, whole.size() / 2), "not"},
        {"cut by one character", whole.substr(0, whole.size() - 1), "not Base64"},
        {"cut by one group", whole.substr(0, whole.size() - 4), "not"},
    };
}

TEST_F(ProfileTest, ADamagedFileIsMovedAsideAndANewProfileStarted) {
    for (const Damaged& damaged : DamagedFiles()) {
        SCOPED_TRACE(damaged.what);
        ClearFolder();
        WriteFile(ProfilePath(), damaged.fileText);
        std::string why;
        // Decode is called directly first, because it gives the reason for the refusal;
        // LoadFromLocal returns only the new record.
        EXPECT_FALSE(UserData::Decode(damaged.fileText, why));
        EXPECT_NE(why.find(damaged.why), std::string::npos) << why;

        const UserData loaded = UserData::LoadFromLocal();

        EXPECT_EQ(loaded, UserData::CreateDefault());
        // The suffix is the fixture's wall clock, 4 July 2024 at 09:05:00.
        const std::string aside = std::string(UserData::FILE_NAME) + ".corrupt-20240704-090500";
        EXPECT_EQ(FolderNames(),
                  (std::vector<std::string>{std::string(UserData::FILE_NAME), aside}));
        // The damaged text is kept exactly as it was, beside the fresh default profile.
        EXPECT_EQ(ReadFile(data.File(aside)), damaged.fileText);
        EXPECT_EQ(ReadFile(ProfilePath()), AsciiFileText(DEFAULT_JSON));
        ASSERT_EQ(Errors().size(), 1U);
        EXPECT_NE(Errors()[0].find("profile unreadable"), std::string::npos) << Errors()[0];
        EXPECT_NE(Errors()[0].find(aside), std::string::npos) << Errors()[0];
    }
}

TEST_F(ProfileTest, AnEarlierDamagedCopyIsNeverReplaced) {
    const std::string aside = ProfilePath() + ".corrupt-20240704-090500";
    WriteFile(ProfilePath(), "first damage");
    (void)UserData::LoadFromLocal();
    // Overwrites the default profile that the first load wrote. The virtual clock has not moved,
    // so the second copy would get the same name and takes "-2" instead.
    WriteFile(ProfilePath(), "second damage");
    (void)UserData::LoadFromLocal();

    EXPECT_EQ(ReadFile(aside), "first damage");
    EXPECT_EQ(ReadFile(aside + "-2"), "second damage");
}

}  // namespace
}  // namespace ProfileTests
