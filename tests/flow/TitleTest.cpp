// The title screen: the next level's number, the sound switch that names the state it is
// in, the click and popup sounds it installs, and the profile saved when it is left.
#include <gtest/gtest.h>

#include "flow/ScreenLookup.h"
#include "flow/Title.h"
#include "profile/User.h"
#include "profile/UserData.h"
#include "runtime/core/Clock.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/World.h"
#include "runtime/io/Files.h"
#include "scenes/TitleScene.h"
#include "sound/SoundManager.h"
#include "support/TempDataDir.h"
#include "ui/PopupManager.h"

namespace Mosslight::Testing {
namespace {

using Velmora::Core::User;

// Opens the real title scene over a profile kept in a temporary folder and checks both directions:
// what the profile makes the screen show, and what the screen writes back. A test first sets up
// User, then calls Open, then reads widgets under root. User is shared by the process, so it is
// unloaded before and after each case.
class TitleTest : public ::testing::Test {
protected:
    TitleTest() {
        User::Unload();
        Scenes::RegisterTitle();
    }
    ~TitleTest() override { User::Unload(); }

    // Call it after the profile is prepared, since the labels are checked straight after. A failed
    // ASSERT here returns from Open alone, and the test body goes on.
    void Open() {
        ASSERT_TRUE(Velmora::Runtime::SceneManager::LoadScene(Scenes::TITLE));
        world.Tick(2);
        title = world.FindObjectOfType<Title>();
        ASSERT_NE(title, nullptr);
        root = title->GetGameObject();
    }

    // Declared first and so destroyed last, which keeps the folder in place for as long as the
    // world exists.
    TempDataDir dataDir;
    Velmora::Runtime::VirtualClock clock{1.0 / 60.0};
    Velmora::Runtime::World world{clock};
    Title* title = nullptr;
    Velmora::Runtime::GameObject* root = nullptr;
};

TEST_F(TitleTest, ANewProfileShowsTheFirstLevelAndTheSoundOn) {
    User::Init();
    // Set outright, so the case does not lean on the default of a new profile.
    User::SetSound(true);
    Open();
    EXPECT_EQ(TextAt(root, "Level"), "Lv.1");
    EXPECT_TRUE(Shown(root, "SoundOn"));
    EXPECT_FALSE(Shown(root, "SoundOff"));
    EXPECT_TRUE(Velmora::UI::UIMono::EVENT_SOUND_BUTTON != nullptr);
    EXPECT_TRUE(Velmora::UI::PopupManager::EVENT_SOUND_OPEN != nullptr);
    EXPECT_TRUE(Velmora::UI::PopupManager::EVENT_SOUND_CLOSE != nullptr);
}

TEST_F(TitleTest, TheSwitchTurnsTheSoundOnAndLeavingSavesIt) {
    User::Init();
    User::SetStage(41);
    User::SetSound(false);
    Open();
    // The label is one above the stored stage: 41 gives "Lv.42", as a new profile gives "Lv.1".
    EXPECT_EQ(TextAt(root, "Level"), "Lv.42");
    EXPECT_FALSE(Shown(root, "SoundOn"));
    // The button is named for the state shown, so pressing SoundOff turns the sound on.
    title->OnButtonEvent(static_cast<int>(Title::BTN::SoundOff));
    EXPECT_TRUE(User::Sound());
    EXPECT_TRUE(Shown(root, "SoundOn"));
    EXPECT_FALSE(Shown(root, "SoundOff"));
    // Leaving the title writes the profile.
    root->SetActive(false);
    std::string text;
    ASSERT_TRUE(Velmora::Runtime::Files::ReadAllText(Velmora::Core::UserData::Path(), text));
    std::string why;
    const auto disk = Velmora::Core::UserData::Decode(text, why);
    ASSERT_TRUE(disk.has_value()) << why;
    EXPECT_EQ(disk->soundOn, 1);
    // The file holds the stage itself, 41, and not the 42 on the label.
    EXPECT_EQ(disk->stage, 41);
}

}  // namespace
}  // namespace Mosslight::Testing
