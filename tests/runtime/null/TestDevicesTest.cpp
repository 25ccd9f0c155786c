// The test backend's devices record what the game drew and played.
#include <gtest/gtest.h>

#include "runtime/null/TestAudioDevice.h"
#include "runtime/null/TestRenderDevice.h"

using namespace Velmora::Runtime;

namespace {

// Checks that the recording devices keep draws, texts and started clips in call order, and that
// text is measured by a fixed width per character. Each test drives a fresh device, then reads the
// record back through its query methods. Named fills in just the name, which is what the sprite
// record is searched by.
Sprite Named(const std::string& name) {
    Sprite sprite;
    sprite.name = name;
    return sprite;
}

TEST(TestRenderDevice, RecordsDrawsInOrder) {
    TestRenderDevice device;
    device.Clear(Color::Black());
    SpriteDraw draw;
    draw.dest = {10, 20, 80, 120};
    draw.fill = FillMethod::Radial360;
    draw.fillAmount = 0.25f;
    device.DrawSprite(Named("pae_default"), draw);
    device.FillRect({0, 0, 5, 5}, Color::White());
    device.DrawText("<color=red>3</color>", {0, 0, 100, 30}, TextStyle{});
    device.DrawSprite(Named("pae_base_001"), SpriteDraw{});
    EXPECT_EQ(device.SpriteNames(), (std::vector<std::string>{"pae_default", "pae_base_001"}));
    EXPECT_EQ(device.Texts(), (std::vector<std::string>{"<color=red>3</color>"}));
    // Clear and FillRect are in the call list too, though neither shows up in SpriteNames or
    // Texts: 1 clear + 2 sprites + 1 rectangle + 1 text = 5.
    ASSERT_EQ(device.Calls().size(), 5u);
    const auto* last = device.LastSprite("pae_default");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->draw.fillAmount, 0.25f);
    EXPECT_EQ(last->rect, (Rect{10, 20, 80, 120}));
    EXPECT_EQ(device.LastSprite("pae_squid"), nullptr);
}

TEST(TestRenderDevice, MeasuresTextByCharacters) {
    TestRenderDevice device;
    TextStyle style;
    style.size = 20;
    // Markup takes no width: four visible characters at half the size each give 4 * 10 = 40.
    EXPECT_EQ(device.MeasureText("<color=red>abcd</color>", style, 0).width, 40.0f);
    EXPECT_EQ(device.MeasureText("ab\ncd", style, 0).height, 40.0f);
    // Six bytes of UTF-8 hold two Korean syllables, so a width of 2 * 10 = 20 shows that
    // characters are counted, not bytes.
    EXPECT_EQ(device.MeasureText("\xED\x95\x9C\xEA\xB8\x80", style, 0).width, 20.0f);
    // Unwrapped, eight characters would be 80 wide; a limit of 40 breaks them into two lines of
    // height 20.
    const TextExtent wrapped = device.MeasureText("abcdefgh", style, 40);
    EXPECT_EQ(wrapped.width, 40.0f);
    EXPECT_EQ(wrapped.height, 40.0f);
}

TEST(TestAudioDevice, RecordsEveryClipStarted) {
    TestAudioDevice audio;
    const AudioClip bgm{"sound/bgm/06. Cute Little Things_loop", {}, 1};
    const AudioClip fly{"sound/sfx/DM-CGS-47", {}, 2};
    audio.SetMusicVolume(0.5f);
    audio.PlayMusic(bgm, true);
    audio.PlayEffect(fly, 1.0f);
    audio.PlayEffect(fly, 0.3f);
    ASSERT_EQ(audio.StartedClips().size(), 3u);
    EXPECT_EQ(audio.StartedClips()[0].kind, TestAudioDevice::Kind::Music);
    // The music volume set before PlayMusic is stored with the clip, while an effect carries the
    // volume passed to its own call.
    EXPECT_EQ(audio.StartedClips()[0].volume, 0.5f);
    EXPECT_TRUE(audio.StartedClips()[0].loop);
    EXPECT_EQ(audio.Effects(),
              (std::vector<std::string>{"sound/sfx/DM-CGS-47", "sound/sfx/DM-CGS-47"}));
    EXPECT_EQ(audio.StartedClips()[2].volume, 0.3f);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.MusicClip(), bgm.name);
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    // Stopping ends the playing state but leaves the history of started tracks as it was.
    EXPECT_EQ(audio.MusicTracks(), (std::vector<std::string>{bgm.name}));
}

}  // namespace
