// The sound names the game plays, and where each clip is found among the resources.
#include "sound/ESound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

using Kind = ESound::Kind;

// One expected row. The views point at string literals, so the table can be constexpr and owns no
// text.
struct Named {
    std::string_view field;
    std::string_view id;
};

// The names exactly as the clips are called; the game, the synthesiser and the resource
// folders all meet on these texts.
constexpr Named EXPECTED[] = {
    {"BGM_Title", "01. Friends_loop"},
    {"BGM_InGame", "06. Cute Little Things_loop"},
    {"BGM_Success", "Casual Win 1"},
    {"BGM_Fail", "Marimba LOSE 2"},
    {"SFX_Button", "USER_INTERFACE_Click_11"},
    {"SFX_PopupOpen", "USER_INTERFACE_Click_10"},
    {"SFX_PopupClose", ""},
    {"SFX_PaeSelect", "ITEM_Click_Item_Pick_Up"},
    {"SFX_PaeFail", "USER_INTERFACE_Error_06"},
    {"SFX_PaeMatch", "Item_UI_062"},
    {"SFX_PaeIce", "ITEM_Gear_Wood_Put"},
    {"SFX_PaeSteel", "ITEM_Metal_Put_02"},
    {"SFX_PaeRock", "ITEM_Food_Put"},
    {"SFX_PaeKey", "NOTIFICATION_Positive_Notification_29"},
    {"SFX_PaeUnlock", "ITEM_Gear_Epic_Put"},
    {"SFX_ItemShuffle", "CARTOON_MOTION_SFX_01"},
    {"SFX_ItemHint", "NOTIFICATION_Positive_Notification_29"},
    {"SFX_ItemUndo", ""},
    {"SFX_GetCoin", "ITEM_Coin Buy"},
    {"SFX_GiftOpen", "NOTIFICATION_Positive_Notification_27"},
    {"SFX_PaeFlip", ""},
    {"SFX_UseCoin", "ITEM_Coin Sell"},
    {"SFX_DogJump", "NOTIFICATION_Positive_Notification_25"},
    {"SFX_StarScore", "USER_INTERFACE_Get_Item_02"},
    {"SFX_CoinSpread", "DM-CGS-45"},
    {"SFX_Mission", "NOTIFICATION_Positive_Notification_29"},
    {"SFX_NoMatch", "Perc 2nd Star"},
    {"SFX_Fly", "DM-CGS-47"},
};

// The size is asserted first because the loop runs to the length of ALL and indexes EXPECTED with
// it; a longer ALL would read past the end. Rows are compared by position, so swapping two entries
// fails the test just as a changed name does.
TEST(ESoundTest, TableListsEveryNameWithItsClipInOrder) {
    ASSERT_EQ(ESound::ALL.size(), std::size(EXPECTED));
    for (std::size_t i = 0; i < ESound::ALL.size(); ++i) {
        EXPECT_EQ(ESound::ALL[i].field, EXPECTED[i].field) << "entry " << i;
        EXPECT_EQ(ESound::ALL[i].id, EXPECTED[i].id) << EXPECTED[i].field;
    }
}

TEST(ESoundTest, TableEntriesAreTheMembers) {
    // Samples the first, a middle and the last of the 28 rows, so adding or moving a row shifts
    // these indices too.
    EXPECT_EQ(ESound::ALL[0].id, ESound::BGM_Title);
    EXPECT_EQ(ESound::ALL[13].id, ESound::SFX_PaeKey);
    EXPECT_EQ(ESound::ALL[27].id, ESound::SFX_Fly);
    // The key, the hint and the mission share one chime.
    EXPECT_EQ(ESound::SFX_PaeKey, ESound::SFX_ItemHint);
    EXPECT_EQ(ESound::SFX_PaeKey, ESound::SFX_Mission);
}

TEST(ESoundTest, MusicIsExactlyTheBgmNames) {
    std::set<std::string_view> music, effects;
    for (const ESound::Entry& entry : ESound::ALL) {
        EXPECT_EQ(entry.kind == Kind::Music, entry.field.starts_with("BGM_")) << entry.field;
        // The kind is checked before this skip, so entries without a clip still need the right
        // prefix, while the empty name is not counted as a clip.
        if (entry.id.empty()) continue;
        (entry.kind == Kind::Music ? music : effects).insert(entry.id);
    }
    EXPECT_EQ(music.size(), 4u);
    // Sets drop repeats: of the 24 SFX rows three are empty, and the key, hint and mission rows
    // count once, so 24 - 3 - 2 = 19.
    EXPECT_EQ(effects.size(), 19u);
    // One name never stands for both a track and an effect: the clip cache is keyed by name.
    for (std::string_view id : music) EXPECT_EQ(effects.count(id), 0u) << id;
}

// A name, the flag that picks the music folder over the effects folder, and the path expected from
// the two.
struct PathCase {
    std::string_view id;
    bool bgm;
    std::string_view path;
};

class ESoundPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(ESoundPathTest, MapsNameToResourcePath) {
    EXPECT_EQ(ESound::ResourcePath(GetParam().id, GetParam().bgm), GetParam().path);
}

// An empty name must give an empty path whichever way the flag is set, never a bare folder. The
// paths carry no file extension.
INSTANTIATE_TEST_SUITE_P(
    Cases, ESoundPathTest,
    testing::Values(PathCase{ESound::BGM_Title, true, "sound/bgm/01. Friends_loop"},
                    PathCase{ESound::SFX_GetCoin, false, "sound/sfx/ITEM_Coin Buy"},
                    PathCase{ESound::SFX_Fly, false, "sound/sfx/DM-CGS-47"},
                    PathCase{ESound::SFX_ItemUndo, false, ""},
                    PathCase{ESound::SFX_PopupClose, true, ""}));

TEST(ESoundTest, EveryEntryHasThePathOfItsKind) {
    for (const ESound::Entry& entry : ESound::ALL) {
        // This overload takes no flag: the folder has to follow from the entry's own kind.
        const std::string path = ESound::ResourcePath(entry);
        if (entry.id.empty()) {
            EXPECT_EQ(path, "") << entry.field;
            continue;
        }
        const std::string folder = entry.kind == Kind::Music ? "sound/bgm/" : "sound/sfx/";
        EXPECT_EQ(path, folder + std::string(entry.id)) << entry.field;
    }
}

}  // namespace
