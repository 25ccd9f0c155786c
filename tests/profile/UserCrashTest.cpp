// A phone may kill the game at any instant, also in the middle of saving the profile. A
// child process earns a coin, a star and a stage and saves, over and over, and is killed
// with SIGKILL at random moments; after every kill the profile must read back as one whole
// record (never a damaged file moved aside), holding at least everything whose save had
// finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "profile/User.h"
#include "profile/UserData.h"
#include "support/CrashChild.h"

namespace ProfileTests {
namespace {

using Velmora::Core::User;
using Velmora::Core::UserData;

constexpr int KILLS = 60;
constexpr int SAVES_PER_CHILD = 2000;
constexpr std::size_t LONG_TEXT = 8 * 1024;

// Runs in the child: each finished save is told to the parent with the value it wrote.
void EarnAndSave(int tell) {
    User::Init(true);
    const int start = User::Coin();
    for (int i = 1; i <= SAVES_PER_CHILD; ++i) {
        const int value = start + i;
        User::SetCoin(value);
        User::SetStar(value);
        User::SetStage(value);
        User::Save();
        if (User::IsDirty()) ::_exit(3);
        Mosslight::Testing::ReportDone(tell, value);
    }
}

TEST_F(ProfileTest, AKilledSaveNeverLosesTheProfile) {
    // A long text in the record makes each save take long enough for kills to land inside it.
    UserData start = UserData::CreateDefault();
    start.infinity_heart_tm = std::string(LONG_TEXT, 'h');
    // Kills are spread over about two saves' time, so that they land in every phase of a
    // save (building the text, writing it, replacing the file), whatever this machine's speed.
    const auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(UserData::SaveToLocal(start));
    const auto saveMicros = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::steady_clock::now() - before)
                                .count();
    std::mt19937 random(20240704);
    std::uniform_int_distribution<int> savesBeforeKill(0, 3);
    std::uniform_int_distribution<long> extraMicros(0, std::max<long>(2000, 2 * saveMicros));
    int confirmed = 0;  // the last value whose save finished
    int killedMidway = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        const int wanted = savesBeforeKill(random);
        const long extra = extraMicros(random);
        const Mosslight::Testing::KilledChild child =
            Mosslight::Testing::RunAndKill(EarnAndSave, wanted, extra);
        // Every save it reported finished, also those between the last read and the kill.
        if (!child.reports.empty()) confirmed = child.reports.back();
        ASSERT_TRUE(child.Killed() || child.EndedCleanly())
            << "the child stopped on its own: a save failed";
        if (child.Killed()) ++killedMidway;

        std::string why;
        const auto record = UserData::Decode(ReadFile(ProfilePath()), why);
        ASSERT_TRUE(record) << "after kill " << kill << ": " << why;
        ASSERT_EQ(record->star, record->coin) << "a mix of two saves";
        ASSERT_EQ(record->stage, record->coin) << "a mix of two saves";
        ASSERT_EQ(record->infinity_heart_tm.size(), LONG_TEXT);
        // Every finished save is there; at most the one under way when killed is beyond it.
        ASSERT_GE(record->coin, confirmed) << "after kill " << kill;
        ASSERT_LE(record->coin, confirmed + 1) << "after kill " << kill;
        confirmed = record->coin;
    }
    EXPECT_GT(killedMidway, KILLS / 2);
    EXPECT_GT(confirmed, 0);

    // The parent reads the last state as a new run would, and nothing was ever moved aside.
    User::Init(true);
    EXPECT_EQ(User::Coin(), confirmed);
    const auto names = FolderNames();
    EXPECT_TRUE(std::none_of(names.begin(), names.end(), [](const std::string& name) {
        return name.find(".corrupt") != std::string::npos;
    }));
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace ProfileTests
