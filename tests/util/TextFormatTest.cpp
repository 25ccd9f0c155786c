// The label formats of the screens: padded and grouped numbers, composed texts and the
// sortable date-time stamp.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "util/NumberText.h"
#include "util/TextFormat.h"

namespace {

using Velmora::Util::Format;
using Velmora::Util::FormatSortableDateTime;
namespace NumberText = Velmora::Util::NumberText;

// The value is 64 bits wide so that one table can hold small counts and the lowest std::int64_t
// together.
struct NumberCase {
    std::int64_t value;
    const char* format;
    const char* expected;
};

TEST(TextFormat, NumbersInTheScreensFormats) {
    // D2 sets a least number of digits, not of characters: -5 becomes "-05" with the sign outside
    // the count, and 123 keeps its third digit. The lowest 64-bit value has no positive
    // counterpart in its type, so grouping cannot start by negating it. An empty format and "N9"
    // both give the bare digits.
    const NumberCase cases[] = {
        {7, "D2", "07"},
        {0, "D2", "00"},
        {123, "D2", "123"},
        {-5, "D2", "-05"},
        {42, "D5", "00042"},
        {0, "#,##0", "0"},
        {999, "#,##0", "999"},
        {1000, "#,##0", "1,000"},
        {1234, "#,##0", "1,234"},
        {1234567, "#,##0", "1,234,567"},
        {-1234, "#,##0", "-1,234"},
        {std::numeric_limits<std::int64_t>::min(), "#,##0", "-9,223,372,036,854,775,808"},
        {2147483647, "", "2147483647"},
        {55, "N9", "55"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(NumberText::Format(c.value, c.format), c.expected)
            << c.value << " as " << c.format;
    }
}

TEST(TextFormat, ComposedTextsFillTheirPlaceholders) {
    EXPECT_EQ(Format("Lv.{0}", 12), "Lv.12");
    EXPECT_EQ(Format("{0}/{1}", 3, 30), "3/30");
    // The index picks the argument, whatever the order in the text.
    EXPECT_EQ(Format("{1}/{0}", 3, 30), "30/3");
    EXPECT_EQ(Format("x{0:#,##0}", 1500), "x1,500");
    EXPECT_EQ(Format("{0:D2}:{1:D2}", 5, 9), "05:09");
    EXPECT_EQ(Format("{0}", "text"), "text");
    EXPECT_EQ(Format("{0}", true), "true");
    // Doubled braces become single literal ones, and the 0 between them is not replaced.
    EXPECT_EQ(Format("{{0}} {0}", 1), "{0} 1");
}

TEST(TextFormat, BrokenPlaceholdersStayAsWritten) {
    // One argument means index 0 alone is valid, so {1} stays visible instead of failing.
    EXPECT_EQ(Format("{1}", 1), "{1}");
    EXPECT_EQ(Format("{0", 1), "{0");
    EXPECT_EQ(Format("{x}", 1), "{x}");
    EXPECT_EQ(Format("a}b", 1), "a}b");
    // A number format on a text argument is ignored.
    EXPECT_EQ(Format("{0:D2}", "text"), "text");
    EXPECT_EQ(Format("plain"), "plain");
}

TEST(TextFormat, SortableDateTimeIsZeroPaddedAndSortsAsText) {
    EXPECT_EQ(FormatSortableDateTime(2024, 5, 1, 13, 45, 7), "2024-05-01T13:45:07");
    EXPECT_EQ(FormatSortableDateTime(987, 12, 31, 0, 0, 0), "0987-12-31T00:00:00");
    // Hours 9 and 10 show why padding matters: unpadded, "9" would sort after "10".
    EXPECT_LT(FormatSortableDateTime(2024, 5, 1, 9, 0, 0),
              FormatSortableDateTime(2024, 5, 1, 10, 0, 0));
}

}  // namespace
