// The date-time text of the profile's heart fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile/DateTimeText.h"

namespace ProfileTests {
namespace {

using Velmora::Core::DateTimeText::Format;
using Velmora::Core::DateTimeText::Parse;
using Velmora::Runtime::DateTime;

// Format turns a DateTime into fixed-width text and Parse reads it back, giving an empty result
// for text it does not accept. Parse is the more lenient of the two: it takes single-digit months,
// days and hours, which Format does not write.
TEST(DateTimeTextTest, WritesMonthDayYearAndTheTimeToTheSecond) {
    // The 750 milliseconds are dropped, not rounded up, and single digits are padded with a zero.
    EXPECT_EQ(Format(DateTime{2024, 7, 4, 9, 5, 0, 750}), "07/04/2024 09:05:00");
    EXPECT_EQ(Format(DateTime{1999, 12, 31, 23, 59, 59, 0}), "12/31/1999 23:59:59");
}

TEST(DateTimeTextTest, ReadsBackWhatItWrites) {
    // A leap day and the years 1 and 9999 test the edges. The milliseconds are all 0, because the
    // text has no place for them and the comparison would fail otherwise.
    for (const DateTime& time :
         {DateTime{2024, 2, 29, 0, 0, 0, 0}, DateTime{2023, 1, 1, 23, 59, 59, 0},
          DateTime{1, 1, 1, 0, 0, 0, 0}, DateTime{9999, 12, 31, 12, 30, 1, 0}}) {
        const auto parsed = Parse(Format(time));
        ASSERT_TRUE(parsed) << Format(time);
        EXPECT_EQ(*parsed, time);
    }
}

TEST(DateTimeTextTest, ShortMonthDayAndHourAreRead) {
    const auto parsed = Parse("7/4/2024 9:05:00");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, (DateTime{2024, 7, 4, 9, 5, 0, 0}));
}

TEST(DateTimeTextTest, AnythingElseIsNoDate) {
    // The rows cover missing parts, stray spaces and letters, wrong widths and values out of
    // range. 02/29/2023 fails because 2023 is no leap year, and 24:00:00 and second 60 are not
    // rolled over.
    const std::vector<std::string> texts = {"",
                                            "07/04/2024",
                                            "07/04/2024 09:05",
                                            "07/04/2024 09:05:00 ",
                                            " 07/04/2024 09:05:00",
                                            "2024-07-04 09:05:00",
                                            "13/01/2024 00:00:00",
                                            "00/01/2024 00:00:00",
                                            "02/29/2023 00:00:00",
                                            "04/31/2024 00:00:00",
                                            "07/04/2024 24:00:00",
                                            "07/04/2024 23:60:00",
                                            "07/04/2024 23:59:60",
                                            "07/04/24 09:05:00",
                                            "07/04/2024 09:05:00 PM",
                                            "07/04/0000 09:05:00",
                                            "x7/04/2024 09:05:00",
                                            "007/04/2024 09:05:00"};
    for (const std::string& text : texts) EXPECT_FALSE(Parse(text)) << text;
}

}  // namespace
}  // namespace ProfileTests
