// A player's phone may kill the game at any instant, in the middle of saving the
// profile. A child process rewrites one file over and over, alternating two whole
// versions, and is killed with SIGKILL at random moments; after each kill the file must
// hold one whole version, never a mix or a part.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "runtime/io/Files.h"
#include "support/CrashChild.h"
#include "support/TempDataDir.h"

namespace Velmora::Runtime {
namespace {

using Mosslight::Testing::TempDataDir;

constexpr int KILLS = 100;

std::string Version(char fill, size_t size) {
    std::string text = "version " + std::string(1, fill) + "\n";
    text.resize(size, fill);
    text += "\nend\n";
    return text;
}

// Runs in the child: writes the two versions in turn, and after each completed write
// tells the parent through the pipe, so the parent can kill it mid-way with certainty
// that it had started writing.
[[noreturn]] void RewriteForever(const std::string& path, const std::string& a,
                                 const std::string& b, int tell) {
    for (bool useA = false;; useA = !useA) {
        if (!Files::WriteAllText(path, useA ? a : b)) ::_exit(3);
        Mosslight::Testing::ReportDone(tell, useA ? 'a' : 'b');
    }
}

TEST(FilesCrashTest, KilledWriterLeavesOneWholeVersion) {
    TempDataDir dir;
    const std::string path = dir.File("user_data");
    const std::string a = Version('a', 300 * 1024);
    const std::string b = Version('b', 420 * 1024);
    ASSERT_TRUE(Files::WriteAllText(path, a));

    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> writesBeforeKill(0, 3);
    std::uniform_int_distribution<int> extraMicros(0, 3000);
    int sawA = 0;
    int sawB = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        // A few completed writes (none at all is a kill during the first one), then a
        // little more so that the kill lands at any point of the next write.
        const int wanted = writesBeforeKill(random);
        const long extra = extraMicros(random);
        const Mosslight::Testing::KilledChild child = Mosslight::Testing::RunAndKill(
            [&](int tell) { RewriteForever(path, a, b, tell); }, wanted, extra);
        ASSERT_TRUE(child.Killed()) << "the writer stopped on its own: a write failed";

        std::string text;
        ASSERT_TRUE(Files::ReadAllText(path, text));
        ASSERT_TRUE(text == a || text == b)
            << "after kill " << kill << " the file holds " << text.size() << " bytes";
        (text == a ? sawA : sawB)++;
    }
    // The writer did replace the file during the run, so the check above saw both.
    EXPECT_GT(sawA, 0);
    EXPECT_GT(sawB, 0);

    // Killed writers leave temporaries; the next save by a live process clears them.
    ASSERT_TRUE(Files::WriteAllText(path, a));
    EXPECT_EQ(Files::List(dir.Path()), std::vector<std::string>{"user_data"});
}

}  // namespace
}  // namespace Velmora::Runtime
