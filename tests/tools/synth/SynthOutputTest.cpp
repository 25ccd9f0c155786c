// The clips the build synthesised into its resource folder: one readable, clean WAV for
// every sound name, and nothing else.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "ClipChecks.h"
#include "WavFile.h"
#include "sound/ESound.h"

namespace {

using Mosslight::Testing::EffectProblems;
using Mosslight::Testing::LoopProblems;
using Mosslight::Testing::ReadWav;
using Mosslight::Testing::WavFile;

// Compares the sound table with the files on disk in both directions: each entry with an id needs
// a clip that passes the checks for its kind, and each file found under the sound folder needs an
// entry. Both tests get their paths from ClipFile, and both need the build to have written the
// clips first.
const std::filesystem::path RESOURCES = std::filesystem::path(MOSSLIGHT_BINARY_DIR) / "Resources";

std::filesystem::path ClipFile(const ESound::Entry& entry) {
    // The extension is appended as text because ids may contain dots: replace_extension would turn
    // "01. Friends_loop" into "01.wav".
    return RESOURCES / (ESound::ResourcePath(entry) + ".wav");
}

TEST(SynthOutputTest, EveryNamedSoundHasACleanClip) {
    for (const ESound::Entry& entry : ESound::ALL) {
        if (entry.id.empty()) continue;
        WavFile wav;
        std::string error;
        // Fatal, so the first unreadable clip ends the test before the checks below use an
        // incomplete WavFile.
        ASSERT_TRUE(ReadWav(ClipFile(entry), wav, error)) << entry.field << ": " << error;
        EXPECT_GT(wav.Seconds(), 0.0) << entry.field;
        // The music source loops every track, the jingles included.
        const auto problems =
            entry.kind == ESound::Kind::Music ? LoopProblems(wav) : EffectProblems(wav);
        EXPECT_THAT(problems, testing::IsEmpty()) << entry.field << " '" << entry.id << "'";
    }
}

TEST(SynthOutputTest, SoundFoldersHoldOnlyNamedClips) {
    // A set, because entries that share an id lead to one file.
    std::set<std::filesystem::path> expected;
    for (const ESound::Entry& entry : ESound::ALL) {
        if (!entry.id.empty()) expected.insert(ClipFile(entry));
    }
    std::set<std::filesystem::path> found;
    for (const auto& file : std::filesystem::recursive_directory_iterator(RESOURCES / "sound")) {
        if (file.is_regular_file()) found.insert(file.path());
    }
    EXPECT_EQ(found, expected);
}

}  // namespace
