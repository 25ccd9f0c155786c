// The colour markup of labels split into runs.
#include <gtest/gtest.h>

#include "runtime/render/GraphicsRichText.h"

using Velmora::Runtime::Color;
using Velmora::Runtime::RichText;
using Velmora::Runtime::TextRun;

namespace {

// Checks how Parse splits label markup into runs of text, colour and a bold flag, and how Strip
// removes the tags it recognises while keeping all other text. A run outside any colour tag has
// nullopt as its colour, which differs from being given a default one.
const Color RED = Color::Rgba8(255, 0, 0);
const Color GOLD = Color::Rgba8(0xff, 0xd2, 0x00);

TEST(RichText, PlainTextIsOneUncolouredRun) {
    EXPECT_EQ(RichText::Parse("Stage 12"),
              (std::vector<TextRun>{{"Stage 12", std::nullopt, false}}));
}

TEST(RichText, ColourTagsMakeColouredRuns) {
    EXPECT_EQ(
        RichText::Parse("Need <color=red>3</color> more"),
        (std::vector<TextRun>{
            {"Need ", std::nullopt, false}, {"3", RED, false}, {" more", std::nullopt, false}}));
}

// Closing a tag restores the colour around it: z is gold again after the red y, and the bold run
// has no colour once the outer tag is closed.
TEST(RichText, HexColoursNestingAndBold) {
    EXPECT_EQ(
        RichText::Parse("<color=#ffd200>x<color=RED>y</color>z</color><b>!</b>"),
        (std::vector<TextRun>{
            {"x", GOLD, false}, {"y", RED, false}, {"z", GOLD, false}, {"!", std::nullopt, true}}));
}

TEST(RichText, UnknownOrUnbalancedTagsStayAsWritten) {
    // The first tag closes nothing, size is not a recognised tag and nope is not a colour, so each
    // is kept as literal text.
    EXPECT_EQ(RichText::Strip("a</color>b<size=3>c<color=nope>d"),
              "a</color>b<size=3>c<color=nope>d");
    EXPECT_EQ(RichText::Strip("1 < 2 > 0"), "1 < 2 > 0");
}

TEST(RichText, UnclosedColourRunsToTheEnd) {
    EXPECT_EQ(RichText::Parse("<color=red>late"), (std::vector<TextRun>{{"late", RED, false}}));
}

// The four syllables take three bytes each and must come through unchanged.
TEST(RichText, StripKeepsKoreanText) {
    EXPECT_EQ(
        RichText::Strip("<color=white>\xEC\x8A\xA4\xED\x85\x8C\xEC\x9D\xB4\xEC\xA7\x80</color> 1"),
        "\xEC\x8A\xA4\xED\x85\x8C\xEC\x9D\xB4\xEC\xA7\x80 1");
}

}  // namespace
