// Colour parsing for the label markup and catalogue tints.
#include <gtest/gtest.h>

#include "runtime/render/GraphicsTypes.h"

using Velmora::Runtime::Color;

namespace {

// Runs colour parsing over a table of texts, each with whether it must parse and the colour it
// must give, then checks how float channels become bytes. The expected colour is compared only for
// valid rows, so the others leave it empty.
struct ParseCase {
    const char* text;
    bool valid;
    Color expected;
};

class ColorParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ColorParse, ReadsNamesAndHex) {
    const ParseCase& c = GetParam();
    const auto parsed = Color::Parse(c.text);
    // Stops the case on a mismatch, so the dereference below is reached only when a colour is
    // present.
    ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
    if (c.valid) {
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

// Short forms double each digit: #f00 is ff 00 00, and #ff00 is ff ff 00 with alpha 00. Names
// ignore case but must match whole, so "reddish" fails, as do five digits and a lone #.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorParse,
    ::testing::Values(ParseCase{"red", true, Color::Rgba8(255, 0, 0)},
                      ParseCase{"RED", true, Color::Rgba8(255, 0, 0)},
                      ParseCase{"White", true, Color::Rgba8(255, 255, 255)},
                      ParseCase{"yellow", true, Color::Rgba8(255, 255, 0)},
                      ParseCase{"#ffd200", true, Color::Rgba8(0xff, 0xd2, 0x00)},
                      ParseCase{"#FFD200", true, Color::Rgba8(0xff, 0xd2, 0x00)},
                      ParseCase{"#ff000080", true, Color::Rgba8(0xff, 0, 0, 0x80)},
                      ParseCase{"#f00", true, Color::Rgba8(255, 0, 0)},
                      ParseCase{"\"#00ff00\"", true, Color::Rgba8(0, 255, 0)},
                      ParseCase{"#ff00", true, Color::Rgba8(255, 255, 0, 0)},
                      ParseCase{"#12345", false, {}}, ParseCase{"#gg0000", false, {}},
                      ParseCase{"", false, {}}, ParseCase{"reddish", false, {}},
                      ParseCase{"#", false, {}}));

TEST(ColorBytes, ClampsAndRounds) {
    EXPECT_EQ(Color::ToByte(-0.5f), 0);
    // 0.5 * 255 = 127.5, which rounds up to 128.
    EXPECT_EQ(Color::ToByte(0.5f), 128);
    EXPECT_EQ(Color::ToByte(1.7f), 255);
}

}  // namespace
