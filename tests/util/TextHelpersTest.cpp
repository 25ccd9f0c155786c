// The text helpers: markup, shortening, "absent" texts, number parsing, case conversion,
// joins, escapes and MD5.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/ExtensionMethod.h"
#include "util/Utf.h"

namespace {

using Velmora::Util::ExtensionMethod;

TEST(TextHelpers, ColorAndRedWrapInMarkup) {
    EXPECT_EQ(ExtensionMethod::Color("coins", "#FFD700"), "<color=#FFD700>coins</color>");
    // Red takes a plain number here and turns it into text itself.
    EXPECT_EQ(ExtensionMethod::Red(3), "<color=RED>3</color>");
}

// The length counts characters, neither bytes nor UTF-16 units: an emoji is four bytes in UTF-8
// and still counts as one. The dots come on top of it, so "abcdef" cut at 3 is six characters
// long.
struct ShortCase {
    std::string text;
    int length;
    std::string expected;
};

TEST(TextHelpers, ShortCutsOnlyLongerTexts) {
    const std::vector<ShortCase> cases = {
        {"abcdef", 3, "abc..."}, {"abc", 3, "abc"},
        {"ab", 3, "ab"},         {"", 0, ""},
        {"abc", 0, "..."},       {"한국어입니다", 3, "한국어..."},
        {"😀😀😀", 2, "😀😀..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtensionMethod::Short(c.text, c.length), c.expected)
            << c.text << " " << c.length;
    }
    // An absent text stays absent; it does not turn into an empty one or into dots.
    EXPECT_EQ(ExtensionMethod::Short(std::optional<std::string>(), 3), std::nullopt);
    EXPECT_EQ(ExtensionMethod::Short(std::optional<std::string>("abcd"), 3), "abc...");
    // Zero is a valid length and leaves just the dots for a longer text, while a negative one
    // throws.
    EXPECT_THROW(ExtensionMethod::Short("abc", -1), std::out_of_range);
}

TEST(TextHelpers, IsNullOrEmptyTreatsAbsentEmptyAndNullTextAlike) {
    // The word "null" counts as no text, but just as a whole and in lower case: "NULL" and
    // "nullable" below are ordinary texts.
    EXPECT_TRUE(ExtensionMethod::IsNullOrEmpty("null"));
    EXPECT_TRUE(ExtensionMethod::IsNullOrEmpty(""));
    EXPECT_TRUE(ExtensionMethod::IsNullOrEmpty(std::optional<std::string>()));
    // The cast gives the null a character pointer type, so this checks the call as made with a C
    // string.
    EXPECT_TRUE(ExtensionMethod::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    // Blanks are not trimmed before the test.
    EXPECT_FALSE(ExtensionMethod::IsNullOrEmpty(" "));
    EXPECT_FALSE(ExtensionMethod::IsNullOrEmpty("NULL"));
    EXPECT_FALSE(ExtensionMethod::IsNullOrEmpty(std::string("nullable")));
    EXPECT_FALSE(ExtensionMethod::IsNullOrEmpty(std::optional<std::string>("0")));
}

struct NumberCase {
    std::optional<std::string> text;
    // The table writes the lowest int as -2147483647 - 1 because 2147483648 does not fit an int
    // before the minus applies.
    int asInt;
    long long asLong;
    double asDouble;
};

TEST(TextHelpers, NumberValuesParseTheWholeTextOrGiveZero) {
    // Blanks around a number are accepted, inside it they are not, and a plus may not be followed
    // by a second sign. "2.5" gives 0 as an integer rather than being cut to 2. 2147483648 is one
    // past the int range, so IntValue gives 0 instead of wrapping while LongValue still holds it.
    // "nan", "inf" and the overflowing "1e400" give 0 even as doubles.
    const std::vector<NumberCase> cases = {
        {"42", 42, 42, 42.0},
        {" -7\n", -7, -7, -7.0},
        {"+5", 5, 5, 5.0},
        {"2.5", 0, 0, 2.5},
        {"12abc", 0, 0, 0.0},
        {"", 0, 0, 0.0},
        {"+", 0, 0, 0.0},
        {"+-1", 0, 0, 0.0},
        {"0x10", 0, 0, 0.0},
        {"1 2", 0, 0, 0.0},
        {"2147483648", 0, 2147483648LL, 2147483648.0},
        {"-2147483648", -2147483647 - 1, -2147483648LL, -2147483648.0},
        {"nan", 0, 0, 0.0},
        {"inf", 0, 0, 0.0},
        {"1e400", 0, 0, 0.0},
        {std::nullopt, 0, 0, 0.0},
    };
    for (const auto& c : cases) {
        const std::string label = c.text.value_or("<absent>");
        EXPECT_EQ(ExtensionMethod::IntValue(c.text), c.asInt) << label;
        EXPECT_EQ(ExtensionMethod::LongValue(c.text), c.asLong) << label;
        EXPECT_DOUBLE_EQ(ExtensionMethod::DoubleValue(c.text), c.asDouble) << label;
        // The float is expected to be the double's value rounded to float, so the table needs no
        // fourth column.
        EXPECT_FLOAT_EQ(ExtensionMethod::FloatValue(c.text), static_cast<float>(c.asDouble))
            << label;
    }
}

TEST(TextHelpers, ConvertClassStringTurnsSnakeCaseIntoUpperCamelCase) {
    // An underscore is dropped and the letter after it raised, so leading, doubled and trailing
    // ones leave no trace: "a__b" gives "AB". Capitals and digits already there are kept.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"map_file_name", "MapFileName"},
        {"star_time_sec", "StarTimeSec"},
        {"id", "Id"},
        {"_lead", "Lead"},
        {"a__b", "AB"},
        {"tail_", "Tail"},
        {"", ""},
        {"already_Up2", "AlreadyUp2"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ExtensionMethod::ConvertClassString(in), out) << in;
}

TEST(TextHelpers, JoinOfAListNeedsItems) {
    EXPECT_EQ(ExtensionMethod::Join(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
    EXPECT_EQ(ExtensionMethod::Join(std::vector<std::string>{"solo"}, "|"), "solo");
    // An empty vector throws here, unlike the optional form in the next test, which gives an empty
    // text.
    EXPECT_THROW(ExtensionMethod::Join(std::vector<int>{}, ","), std::out_of_range);
}

TEST(TextHelpers, JoinOfAnArrayAcceptsAbsentAndEmpty) {
    // Floats are written without needless decimals: 2.0 becomes "2".
    EXPECT_EQ(ExtensionMethod::Join(std::optional<std::vector<float>>({0.5F, 2.0F}), "/"), "0.5/2");
    EXPECT_EQ(ExtensionMethod::Join(std::optional<std::vector<int>>(), ","), "");
    // The inner vector makes this optional present but empty, a different case from the absent one
    // above.
    EXPECT_EQ(ExtensionMethod::Join(std::optional<std::vector<int>>(std::vector<int>{}), ","), "");
    const int numbers[] = {4, 5};
    EXPECT_EQ(ExtensionMethod::Join(numbers, 2, "-"), "4-5");
    // With a null pointer the count of 3 must be ignored, or the join would read through null.
    EXPECT_EQ(ExtensionMethod::Join(static_cast<const int*>(nullptr), 3, "-"), "");
}

TEST(TextHelpers, Utf8EscapesEverythingButPrintableAscii) {
    // Escapes are UTF-16 units, so a character above U+FFFF needs two. For U+1F600, taking off
    // 0x10000 leaves 0xF600; its upper ten bits 0x3D give d83d and its lower ten bits 0x200 give
    // de00. "~" is the last printable ASCII character, and 0x7f right after it is escaped.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"é", "\\u00e9"},    {"a b~", "a b~"},  {"tab\there", "tab\\u0009here"},
        {"\x7f", "\\u007f"}, {"한", "\\ud55c"}, {"😀", "\\ud83d\\ude00"},
        {"\xff", "\\ufffd"},
    };
    // The label is the escaped form because the input may hold bytes that are not valid text.
    for (const auto& [in, out] : cases) EXPECT_EQ(ExtensionMethod::UTF8(in), out) << out;
}

TEST(TextHelpers, UnicodeKeepsGoodTextAndMendsBrokenBytes) {
    EXPECT_EQ(ExtensionMethod::Unicode("Mosslight 한국어 😀"), "Mosslight 한국어 😀");
    // A truncated three-byte character becomes one replacement; the next letter survives.
    EXPECT_EQ(ExtensionMethod::Unicode("a\xe2\x82z"), "a\xef\xbf\xbdz");
    // An overlong slash and an encoded surrogate are refused, byte by byte.
    EXPECT_EQ(ExtensionMethod::Unicode("\xc0\xaf"), "\xef\xbf\xbd\xef\xbf\xbd");
    // These bytes would spell U+D800. A surrogate never starts validly, so three bytes give three
    // marks, whereas the truncated character above was a valid beginning and gives one.
    EXPECT_EQ(ExtensionMethod::Unicode("\xed\xa0\x80"), "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");
    // The same decoder tells whether a text needs mending at all; a real U+FFFD does not.
    for (const std::string_view good : {"Mosslight 한국어 😀", "\xef\xbf\xbd", ""}) {
        EXPECT_TRUE(Velmora::Util::Utf::IsValid(good)) << good;
    }
    // The last entry would decode to U+110000, one past the highest code point.
    for (const std::string_view bad :
         {"a\xe2\x82z", "\xc0\xaf", "\xed\xa0\x80", "\xff", "\xf4\x90\x80\x80"}) {
        EXPECT_FALSE(Velmora::Util::Utf::IsValid(bad)) << bad;
    }
}

TEST(TextHelpers, Md5SumMatchesKnownDigests) {
    // The first three pairs belong to the MD5 standard's own test suite; the last pins down the
    // digest of a non-ASCII text. Digits are expected in lower case.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"한", "f7ad7dea32e2e9f801a2e8472e4089a5"},
    };
    for (const auto& [in, digest] : cases) EXPECT_EQ(ExtensionMethod::Md5Sum(in), digest) << in;
}

}  // namespace
