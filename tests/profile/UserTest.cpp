// The profile facade: setters and their floors, the dirty flag and when the file is written,
// the language that follows the device, and the profile before it is loaded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "profile/User.h"
#include "profile/UserData.h"
#include "runtime/core/Application.h"

namespace ProfileTests {
namespace {

using Velmora::Core::User;
using Velmora::Core::UserData;
using Velmora::Runtime::Application;
using Velmora::Runtime::DateTime;
using Velmora::Runtime::SystemLanguage;

// User keeps one record in static state: Init fills it from the file, setters change it in memory
// and raise the dirty flag, and Save writes it when the flag is up. Because that state outlives a
// test, the fixture unloads it before and after each one. Tests that need a fresh read call
// Init(true), or Unload followed by Init, as a plain Init keeps a record that is already loaded.
// Many of them remove or replace the file between calls to see whether a save really touched the
// disk.
struct Counter {
    const char* name;
    std::function<int()> get;
    std::function<void(int)> set;
    // Points at the matching member of the record, so the stored value can be checked apart from
    // the getter.
    int UserData::*field;
    // True when a negative value is stored as 0; stage and heart keep it as it is.
    bool floorAtZero;
};

const std::vector<Counter>& Counters() {
    static const std::vector<Counter> counters = {
        {"Coin", User::Coin, User::SetCoin, &UserData::coin, true},
        {"Star", User::Star, User::SetStar, &UserData::star, true},
        {"Hint", User::Hint, User::SetHint, &UserData::hint, true},
        {"Shuffle", User::Shuffle, User::SetShuffle, &UserData::shuffle, true},
        {"Undo", User::Undo, User::SetUndo, &UserData::undo, true},
        {"Item_1", User::Item_1, User::SetItem_1, &UserData::item_1, true},
        {"Item_2", User::Item_2, User::SetItem_2, &UserData::item_2, true},
        {"Item_3", User::Item_3, User::SetItem_3, &UserData::item_3, true},
        {"Stage", User::Stage, User::SetStage, &UserData::stage, false},
        {"Heart", User::Heart, User::SetHeart, &UserData::heart, false},
    };
    return counters;
}

TEST_F(ProfileTest, CountersStoreWhatIsSetAndItemsNeverGoBelowZero) {
    User::Init();
    for (const Counter& counter : Counters()) {
        SCOPED_TRACE(counter.name);
        // The last two are the smallest and largest int. The smallest is written as a subtraction
        // because 2147483648 does not fit an int literal. For -5, Coin stores 0 and Heart stores
        // -5.
        for (const int value : {7, 0, -5, -2147483647 - 1, 2147483647}) {
            counter.set(value);
            const int expected = counter.floorAtZero && value < 0 ? 0 : value;
            EXPECT_EQ(counter.get(), expected) << value;
            EXPECT_EQ(User::Record()->*counter.field, expected) << value;
            EXPECT_TRUE(User::IsDirty());
        }
    }
}

TEST_F(ProfileTest, EveryGetterIsZeroAndSoundOffBeforeTheProfileIsLoaded) {
    // The fixture has unloaded the profile, and this test must not call Init before these checks.
    EXPECT_FALSE(User::IsInitialize());
    for (const Counter& counter : Counters()) EXPECT_EQ(counter.get(), 0) << counter.name;
    EXPECT_FALSE(User::Sound());
    EXPECT_EQ(User::Record(), nullptr);

    User::SetCoin(5);  // a broken call: logged, nothing stored, nothing written
    User::Save();

    EXPECT_EQ(User::Coin(), 0);
    EXPECT_FALSE(User::IsInitialize());
    EXPECT_FALSE(std::filesystem::exists(ProfilePath()));
    // The setter and the save together leave a single error line.
    ASSERT_EQ(Errors().size(), 1U);
    EXPECT_NE(Errors()[0].find("profile not loaded"), std::string::npos);
}

TEST_F(ProfileTest, InitLoadsOnceUnlessForced) {
    User::Init();
    EXPECT_TRUE(User::IsInitialize());
    EXPECT_TRUE(std::filesystem::exists(ProfilePath()));  // written on the first start
    User::SetCoin(30);

    User::Init();  // already loaded: the unsaved change stays
    EXPECT_EQ(User::Coin(), 30);

    User::Init(true);  // reload: the unsaved change is dropped
    EXPECT_EQ(User::Coin(), 0);
    EXPECT_FALSE(User::IsDirty());
}

TEST_F(ProfileTest, SaveWritesOnlyWhatChangedSinceTheLastSave) {
    User::Init();
    EXPECT_FALSE(User::IsDirty());
    // With the file gone, its presence after Save tells whether anything was written.
    std::filesystem::remove(ProfilePath());

    User::Save();  // nothing changed: nothing written
    EXPECT_FALSE(std::filesystem::exists(ProfilePath()));

    User::SetCoin(12);
    User::SetStar(2);
    User::Save();
    EXPECT_FALSE(User::IsDirty());
    std::string why;
    const auto written = UserData::Decode(ReadFile(ProfilePath()), why);
    ASSERT_TRUE(written) << why;
    EXPECT_EQ(written->coin, 12);
    EXPECT_EQ(written->star, 2);

    // Removed once more: the flag fell with the last save, so this one must not bring the file
    // back.
    std::filesystem::remove(ProfilePath());
    User::Save();  // the two changes went out in one write
    EXPECT_FALSE(std::filesystem::exists(ProfilePath()));
}

TEST_F(ProfileTest, AFailedSaveIsTriedAgainOnTheNextSave) {
    User::Init();
    User::SetCoin(250);
    // Something that is not a file stands where the profile goes: the write cannot land.
    std::filesystem::remove(ProfilePath());
    // A file cannot take the place of a directory, so the save fails even for a root user.
    std::filesystem::create_directory(ProfilePath());

    User::Save();

    // The flag stays up after a failure. That is what makes the next Save try again, without
    // another setter call.
    EXPECT_TRUE(User::IsDirty());
    ASSERT_EQ(Errors().size(), 1U);
    EXPECT_NE(Errors()[0].find("profile not saved"), std::string::npos);
    EXPECT_EQ(User::Coin(), 250);

    // Removes the empty directory, which clears the way for the second attempt.
    std::filesystem::remove(ProfilePath());
    User::Save();

    EXPECT_FALSE(User::IsDirty());
    std::string why;
    const auto written = UserData::Decode(ReadFile(ProfilePath()), why);
    ASSERT_TRUE(written) << why;
    EXPECT_EQ(written->coin, 250);
}

struct Unreadable {
    const char* what;
    // Puts something that cannot be read where the profile goes; false when this machine
    // cannot make it (a root user reads any file).
    std::function<bool(const std::string& path)> make;
    // What must still stand there after the run.
    std::function<void(const std::string& path)> check;
};

TEST_F(ProfileTest, AProfileThatCannotBeReadIsLeftAsItIsAndNeverSavedOver) {
    // Coin and stage differ from the defaults, so a default record written over this one would be
    // noticed.
    UserData kept = UserData::CreateDefault();
    kept.coin = 4321;
    kept.stage = 17;
    const std::string keptText = UserData::Encode(kept);
    const std::vector<Unreadable> cases = {
        {"a folder in its place",
         [](const std::string& path) {
             std::filesystem::create_directory(path);
             // A file inside keeps the directory from being empty, so it can be neither removed
             // nor replaced by a simple call, and its content shows that it was left alone.
             WriteFile(path + "/inside", "x");
             return true;
         },
         [](const std::string& path) {
             EXPECT_TRUE(std::filesystem::is_directory(path));
             EXPECT_EQ(ReadFile(path + "/inside"), "x");
         }},
        {"no right to read it",
         [&keptText](const std::string& path) {
             WriteFile(path, keptText);
             std::filesystem::permissions(path, std::filesystem::perms::none);
             // Root ignores file permissions, so the case is reported as impossible there and
             // skipped.
             return ::geteuid() != 0;
         },
         [&keptText](const std::string& path) {
             // The rights must come back first, or the test itself could not read the file.
             std::filesystem::permissions(path, std::filesystem::perms::owner_all);
             EXPECT_EQ(ReadFile(path), keptText);
         }},
    };
    for (const Unreadable& unreadable : cases) {
        SCOPED_TRACE(unreadable.what);
        // Also clears the log, so the single error expected below is counted for each case alone.
        ClearFolder();
        if (!unreadable.make(ProfilePath())) {
            // The file was already created with no rights when make returned false, so they are
            // given back before moving on.
            std::filesystem::permissions(ProfilePath(), std::filesystem::perms::owner_all);
            continue;
        }

        // Forced, because the record of the previous case is still loaded and a plain Init would
        // keep it.
        User::Init(true);
        ASSERT_TRUE(User::IsInitialize());
        EXPECT_EQ(*User::Record(), UserData::CreateDefault());  // the game plays on
        // Two rounds of change and save must neither write to the path nor log a second error.
        User::SetCoin(5);
        User::Save();
        User::SetStage(1);
        User::Save();

        // Unlike a damaged file, one that cannot be read is not moved aside, so no ".corrupt" name
        // appears.
        EXPECT_EQ(FolderNames(), std::vector<std::string>{std::string(UserData::FILE_NAME)});
        unreadable.check(ProfilePath());
        ASSERT_EQ(Errors().size(), 1U);  // said once, at the load
        EXPECT_NE(Errors()[0].find("profile not read"), std::string::npos) << Errors()[0];
    }
}

TEST_F(ProfileTest, EveryPropertySurvivesARestart) {
    User::Init();
    // Each counter gets its own number, so two properties swapped on the way to the file would be
    // found.
    User::SetCoin(1);
    User::SetStar(2);
    User::SetHint(3);
    User::SetShuffle(4);
    User::SetUndo(5);
    User::SetItem_1(6);
    User::SetItem_2(7);
    User::SetItem_3(8);
    User::SetStage(9);
    User::SetHeart(10);
    User::SetSound(false);
    User::SetLanguage(22);
    // Whole seconds only, since the stored text drops milliseconds and the comparison after the
    // restart is exact.
    const DateTime refill{2023, 2, 28, 23, 59, 59, 0};
    const DateTime unlimited{2024, 2, 29, 0, 0, 1, 0};
    User::SetLastHeart(refill);
    User::SetInfinityHeart(unlimited);
    User::Save();

    // Drops the record in memory; without this the Init below would keep it and the file would
    // never be read.
    User::Unload();
    User::Init();

    EXPECT_EQ(User::Coin(), 1);
    EXPECT_EQ(User::Star(), 2);
    EXPECT_EQ(User::Hint(), 3);
    EXPECT_EQ(User::Shuffle(), 4);
    EXPECT_EQ(User::Undo(), 5);
    EXPECT_EQ(User::Item_1(), 6);
    EXPECT_EQ(User::Item_2(), 7);
    EXPECT_EQ(User::Item_3(), 8);
    EXPECT_EQ(User::Stage(), 9);
    EXPECT_EQ(User::Heart(), 10);
    EXPECT_FALSE(User::Sound());
    EXPECT_EQ(User::Language(), 22);
    EXPECT_EQ(User::LastHeart(), refill);
    EXPECT_EQ(User::InfinityHeart(), unlimited);
}

TEST_F(ProfileTest, ANewProfileRefilledNowWithUnlimitedHeartsEndingAtMidnight) {
    User::Init();
    EXPECT_EQ(User::LastHeart(), START);
    // This is the midnight at which the day began, 9 hours and 5 minutes before START, so the time
    // already lies in the past.
    EXPECT_EQ(User::InfinityHeart(), (DateTime{2024, 7, 4, 0, 0, 0, 0}));
    EXPECT_EQ(User::Heart(), User::HEART_MAX);
    EXPECT_TRUE(User::Sound());
}

TEST_F(ProfileTest, SoundIsOnOnlyForOne) {
    for (const int stored : {1, 0, 2, -1}) {
        ClearFolder();
        UserData record = UserData::CreateDefault();
        // Written to the file directly, because SetSound stores only 1 or 0 and could not produce
        // 2 or -1.
        record.soundOn = stored;
        ASSERT_TRUE(UserData::SaveToLocal(record));
        User::Init(true);
        EXPECT_EQ(User::Sound(), stored == 1) << stored;
    }
    User::SetSound(true);
    EXPECT_EQ(User::Record()->soundOn, 1);
    User::SetSound(false);
    EXPECT_EQ(User::Record()->soundOn, 0);
}

// A stored value of -1 means that no choice was made and the device decides; another stored value
// is expected back unchanged.
struct LanguageCase {
    SystemLanguage device;
    int stored;
    int expected;
};

TEST_F(ProfileTest, LanguageFollowsTheDeviceUntilThePlayerChooses) {
    // Russian, Italian and an unknown device have no entry of their own and fall back to 10.
    // Chinese and ChineseTraditional lead to different values, 6 and 41.
    const std::vector<LanguageCase> cases = {
        {SystemLanguage::Korean, -1, 23},
        {SystemLanguage::Russian, -1, 10},
        {SystemLanguage::Unknown, -1, 10},
        {SystemLanguage::Chinese, -1, 6},
        {SystemLanguage::ChineseTraditional, -1, 41},
        {SystemLanguage::Thai, -1, 36},
        {SystemLanguage::German, -1, 15},
        {SystemLanguage::Italian, -1, 10},
        {SystemLanguage::Korean, 34, 34},
        {SystemLanguage::Russian, 30, 30},  // a stored choice is returned as it is
    };
    User::Init();
    for (const LanguageCase& c : cases) {
        Application::SetSystemLanguage(c.device);
        User::SetLanguage(c.stored);
        EXPECT_EQ(User::Language(), c.expected)
            << "device " << static_cast<int>(c.device) << ", stored " << c.stored;
        // Reading the language does not write the answer into the record. It stays -1, so the next
        // device language in the table is followed again.
        EXPECT_EQ(User::Record()->language, c.stored);
    }
}

TEST_F(ProfileTest, BeforeLoadingTheLanguageIsTheDevicesOrEnglish) {
    // No Init here: unlike the counters, which read 0 before loading, the language is still worked
    // out from the device.
    Application::SetSystemLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(User::Language(), 22);
    // Dutch has no entry of its own, so the answer is the same fallback, 10, as with a loaded
    // profile.
    Application::SetSystemLanguage(SystemLanguage::Dutch);
    EXPECT_EQ(User::Language(), 10);
}

}  // namespace
}  // namespace ProfileTests
