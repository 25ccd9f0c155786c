// Running the synthesiser as the build does: the same bytes on every run, and clear
// failures that leave nothing half-written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "WavFile.h"
#include "sound/ESound.h"
#include "support/TempDataDir.h"

namespace {

namespace fs = std::filesystem;
using Mosslight::Testing::ReadBytes;
using Mosslight::Testing::TempDataDir;

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Exit status of the synthesiser with these arguments; its output goes to `log`.
int RunSynth(const std::string& arguments, const std::string& log) {
    const std::string command =
        Quoted(MOSSLIGHT_SYNTH_EXE) + " " + arguments + " >" + Quoted(log) + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::map<std::string, std::vector<std::uint8_t>> FilesUnder(const fs::path& root) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = ReadBytes(entry.path());
    }
    return files;
}

// Names shared by several sounds are one clip; silent sounds have none.
std::size_t ClipCount() {
    std::set<std::string_view> ids;
    for (const ESound::Entry& entry : ESound::ALL) {
        if (!entry.id.empty()) ids.insert(entry.id);
    }
    return ids.size();
}

std::string Slurp(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(SynthRunTest, TwoRunsWriteIdenticalBytesAndMatchTheBuild) {
    TempDataDir temp;
    // Both runs at once: they must not share any state, and the test takes half the time.
    const std::string exe = Quoted(MOSSLIGHT_SYNTH_EXE);
    const std::string command =
        "(" + exe + " --out " + Quoted(temp.File("a")) + " --quiet >" + Quoted(temp.File("a.log")) +
        " 2>&1) & first=$!; " + exe + " --out " + Quoted(temp.File("b")) + " --quiet >" +
        Quoted(temp.File("b.log")) + " 2>&1; second=$?; wait $first && exit $second";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << Slurp(temp.File("a.log")) << Slurp(temp.File("b.log"));
    const auto first = FilesUnder(temp.File("a"));
    const auto second = FilesUnder(temp.File("b"));
    EXPECT_EQ(first.size(), ClipCount());
    EXPECT_TRUE(first == second) << "the synthesiser is not deterministic";
    // What the build put into its resources is what this synthesiser makes.
    EXPECT_TRUE(FilesUnder(fs::path(MOSSLIGHT_BINARY_DIR) / "Resources" / "sound") == first);
}

TEST(SynthRunTest, RefusesBadArguments) {
    TempDataDir temp;
    EXPECT_EQ(RunSynth("", temp.File("log")), 2);
    EXPECT_EQ(RunSynth("--loud", temp.File("log")), 2);
    EXPECT_EQ(RunSynth("--out", temp.File("log")), 2);
    EXPECT_THAT(Slurp(temp.File("log")), testing::HasSubstr("usage"));
}

TEST(SynthRunTest, UnwritableFolderFailsWithoutPartialFiles) {
    TempDataDir temp;
    // A plain file where the sound folder should be: nothing can be created under it.
    std::ofstream(temp.File("blocked")) << "not a folder";
    EXPECT_EQ(RunSynth("--out " + Quoted(temp.File("blocked")), temp.File("log")), 1);
    EXPECT_THAT(Slurp(temp.File("log")), testing::HasSubstr("cannot create"));
    EXPECT_TRUE(fs::is_regular_file(temp.File("blocked")));
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 2);
}

TEST(SynthRunTest, ListsEveryClipWithItsSound) {
    TempDataDir temp;
    ASSERT_EQ(RunSynth("--list", temp.File("list")), 0);
    const std::string list = Slurp(temp.File("list"));
    EXPECT_THAT(list, testing::HasSubstr("bgm/01. Friends_loop.wav\t"));
    EXPECT_THAT(list, testing::HasSubstr("sfx/NOTIFICATION_Positive_Notification_29.wav\t"));
    EXPECT_EQ(static_cast<std::size_t>(std::count(list.begin(), list.end(), '\n')), ClipCount());
}

}  // namespace
