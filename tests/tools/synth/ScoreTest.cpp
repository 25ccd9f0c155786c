// The melody text of the music recipes.
#include "music/Score.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

namespace {

using Mosslight::Synth::Note;
using Mosslight::Synth::ParsePitch;
using Mosslight::Synth::ParseScore;
using Mosslight::Synth::Score;

// Checks the melody parser with a table of pitch names, worked scores and a list of malformed
// texts. Pitches count semitones from C4 at 60: F#3 is 60 - 12 + 6 = 54, and Bb5 is 60 + 12 + 10 =
// 82.
struct PitchCase {
    std::string_view name;
    int midi;
};

class PitchTest : public testing::TestWithParam<PitchCase> {};

TEST_P(PitchTest, NamesMapToMidiNumbers) {
    EXPECT_EQ(ParsePitch(GetParam().name), GetParam().midi);
}

INSTANTIATE_TEST_SUITE_P(Cases, PitchTest,
                         testing::Values(PitchCase{"C4", 60}, PitchCase{"A4", 69},
                                         PitchCase{"F#3", 54}, PitchCase{"Bb5", 82},
                                         PitchCase{"B3", 59}, PitchCase{"C8", 108},
                                         PitchCase{"c4", 60}));

TEST(ScoreTest, LengthsCarryOverAndRestsTakeTime) {
    // E5 fills beats 0 to 0.5 and G5 inherits its length, ending at 1. The rest moves time on to
    // 2, where the three chord notes start together and last 2 beats. A4 follows at 4 with
    // velocity 1.0, so "@0.6" does not carry over as lengths do.
    const Score score = ParseScore("E5:0.5 G5 | -:1 C5+E5+G5:2@0.6 A4:1/3");
    // Fatal on a mismatch, since the loop below indexes six notes.
    ASSERT_EQ(score.notes.size(), 6u);
    const Note expected[] = {{0.0, 0.5, 76, 1.0}, {0.5, 0.5, 79, 1.0}, {2.0, 2.0, 72, 0.6},
                             {2.0, 2.0, 76, 0.6}, {2.0, 2.0, 79, 0.6}, {4.0, 1.0 / 3.0, 69, 1.0}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(score.notes[i].beat, expected[i].beat) << i;
        EXPECT_DOUBLE_EQ(score.notes[i].beats, expected[i].beats) << i;
        EXPECT_EQ(score.notes[i].midi, expected[i].midi) << i;
        EXPECT_DOUBLE_EQ(score.notes[i].velocity, expected[i].velocity) << i;
    }
    EXPECT_DOUBLE_EQ(score.length, 4.0 + 1.0 / 3.0);
}

TEST(ScoreTest, BarLinesMaySitAgainstNotes) {
    const Score score = ParseScore("C4:2|D4|E4");
    ASSERT_EQ(score.notes.size(), 3u);
    // D4 and E4 inherit two beats each, so E4 starts at 2 + 2 = 4.
    EXPECT_DOUBLE_EQ(score.notes[2].beat, 4.0);
}

class BadScoreTest : public testing::TestWithParam<std::string_view> {};

TEST_P(BadScoreTest, TyposAreRefused) {
    // Only invalid_argument passes: a std::out_of_range from a number conversion is a sibling type
    // and would fail here.
    EXPECT_THROW(ParseScore(GetParam()), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadScoreTest,
                         testing::Values("H4", "C", "C4:", "C4:0", "C4:-1", "C4:1/0", "C4@2",
                                         "C4:x", "C#", "C10", "C4+", "Cb-1"));

}  // namespace
