// Resource look-up by path without extension: text, audio clips, unsafe paths.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TempResources.h"

using namespace Velmora::Runtime;
using Mosslight::Testing::TempResourcesTest;

namespace {

// Checks that text and audio are found by path without extension, that a miss is reported once,
// and that paths leading out of the roots are refused. Tests put files in place with the fixture's
// Write, load them through static Resources calls and count log messages with WarningsContaining.
// The roots are shared behind those static calls, so the test that alters the environment resets
// them before its checks.
class ResourcesTest : public TempResourcesTest {};

TEST_F(ResourcesTest, TextIsFoundWithoutItsExtension) {
    Write("text/maps/stage_001.txt", "1,2,3");
    Write("Velmora/BuildSetting.json", "{\"dev\":true}");
    EXPECT_EQ(Resources::LoadText("text/maps/stage_001"), "1,2,3");
    EXPECT_EQ(Resources::LoadText("Velmora/BuildSetting"), "{\"dev\":true}");
}

TEST_F(ResourcesTest, MissingTextIsNoneAndLoggedOnce) {
    EXPECT_FALSE(Resources::LoadText("text/maps/nowhere").has_value());
    // The same look-up is repeated so that a count of 1 proves the second miss stays silent.
    EXPECT_FALSE(Resources::LoadText("text/maps/nowhere").has_value());
    EXPECT_EQ(WarningsContaining("text resource not found: text/maps/nowhere"), 1);
}

TEST_F(ResourcesTest, AudioPrefersOggThenWavAndKeepsOneClipPerPath) {
    // The files hold four letters and no sound data, so LoadAudio has to locate a clip without
    // decoding it.
    Write("sound/sfx/DM-CGS-47.wav", "RIFF");
    Write("sound/bgm/01. Friends_loop.ogg", "OggS");
    Write("sound/bgm/01. Friends_loop.wav", "RIFF");
    const AudioClipHandle fx = Resources::LoadAudio("sound/sfx/DM-CGS-47");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->name, "sound/sfx/DM-CGS-47");
    EXPECT_EQ(fx->file.extension(), ".wav");
    const AudioClipHandle bgm = Resources::LoadAudio("sound/bgm/01. Friends_loop");
    ASSERT_NE(bgm, nullptr);
    // Both an .ogg and a .wav exist under this path, and the .ogg wins.
    EXPECT_EQ(bgm->file.extension(), ".ogg");
    // A second look-up gives back the same handle, not an equal copy under a new id.
    EXPECT_EQ(Resources::LoadAudio("sound/sfx/DM-CGS-47"), fx);
    EXPECT_NE(fx->id, bgm->id);
}

TEST_F(ResourcesTest, MissingClipIsNullAndLoggedOnce) {
    EXPECT_EQ(Resources::LoadAudio("sound/sfx/Nothing Here"), nullptr);
    EXPECT_EQ(Resources::LoadAudio("sound/sfx/Nothing Here"), nullptr);
    EXPECT_EQ(WarningsContaining("audio clip not found: sound/sfx/Nothing Here"), 1);
}

TEST_F(ResourcesTest, LaterRootsAreSearchedToo) {
    const auto generated = Root() / "generated";
    Write("generated/sound/sfx/Item_UI_062.wav", "RIFF");
    // The clip is written only below the second root, so the search has to go on after the first
    // root yields nothing.
    Resources::SetRoots({Root() / "assets", generated});
    const AudioClipHandle clip = Resources::LoadAudio("sound/sfx/Item_UI_062");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->file, generated / "sound/sfx/Item_UI_062.wav");
}

struct PathCase {
    const char* path;
    bool safe;
};

class ResourcePathSafety : public ::testing::TestWithParam<PathCase> {};

TEST_P(ResourcePathSafety, PathsStayInsideTheRoots) {
    EXPECT_EQ(Resources::IsSafePath(GetParam().path), GetParam().safe) << GetParam().path;
}

// Dots within a name are fine, as in "01. Friends_loop". A .. step is refused at the start or in
// the middle and with either kind of slash, as are absolute and empty paths.
INSTANTIATE_TEST_SUITE_P(Cases, ResourcePathSafety,
                         ::testing::Values(PathCase{"text/maps/stage_001", true},
                                           PathCase{"sound/bgm/01. Friends_loop", true},
                                           PathCase{"../secret", false},
                                           PathCase{"text/../../etc/passwd", false},
                                           PathCase{"/etc/passwd", false},
                                           PathCase{"text\\..\\x", false}, PathCase{"", false}));

TEST_F(ResourcesTest, UnsafePathIsRefusedWithAnError) {
    // The file is written first, so the refusal cannot be mistaken for a plain miss; the warning
    // text tells the two apart as well.
    Write("../outside.txt", "secret");
    EXPECT_FALSE(Resources::LoadText("../outside").has_value());
    EXPECT_EQ(WarningsContaining("bad resource path"), 1);
}

TEST(ResourcesRoots, EnvironmentReplacesTheAssetRoot) {
    const char* previous = std::getenv("MOSSLIGHT_RESOURCES");
    // Copied into a string because the pointer from getenv may no longer be valid after setenv
    // changes the variable.
    const std::string saved = previous != nullptr ? previous : "";
    setenv("MOSSLIGHT_RESOURCES", "/tmp/mosslight-other-assets", 1);
    Resources::ResetRoots();
    // Takes the roots while the changed variable is in force. The checks wait until the
    // environment is restored, because a failed ASSERT returns at once and would otherwise leave
    // the changed value to later tests.
    const auto roots = Resources::Roots();
    if (previous != nullptr) {
        setenv("MOSSLIGHT_RESOURCES", saved.c_str(), 1);
    } else {
        // A variable that was unset is removed again, since an empty value is not the same as
        // none.
        unsetenv("MOSSLIGHT_RESOURCES");
    }
    Resources::ResetRoots();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots.front(), std::filesystem::path("/tmp/mosslight-other-assets"));
    // The generated root (synthesised sounds) stays searched.
    EXPECT_EQ(roots.back().filename(), "Resources");
    EXPECT_NE(roots.back(), roots.front());
}

}  // namespace
