// scripts/play from another folder: the game runs in the folder the player is in, so the
// paths they type (--board my.txt, --screenshot shot.png) mean what they mean there. The
// script runs in a copy of the repository's layout whose build steps and game are stand-ins
// that record where and how they were called.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDataDir.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteScript(const fs::path& path, const std::string& body) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "#!/usr/bin/env bash\n" << body;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
}

TEST(PlayScript, TheGameRunsInTheCallersFolderWithItsArgumentsAsGiven) {
    const Mosslight::Testing::TempDataDir temp;
    const fs::path repo = fs::path(temp.Path()) / "repo";
    const fs::path record = fs::path(temp.Path()) / "record.txt";
    fs::create_directories(repo / "scripts");
    fs::copy_file(fs::path(MOSSLIGHT_SOURCE_DIR) / "scripts" / "play", repo / "scripts" / "play");
    WriteScript(repo / "scripts" / "setup", "exit 0\n");
    WriteScript(fs::path(temp.Path()) / "bin" / "cmake", "exit 0\n");
    WriteScript(repo / "build" / "release" / "src" / "app" / "mosslight",
                "{ pwd; printf '%s\\n' \"$@\"; } > '" + record.string() + "'\n");
    const fs::path elsewhere = fs::path(temp.Path()) / "my levels";
    fs::create_directories(elsewhere);

    const std::string command = "cd '" + elsewhere.string() + "' && PATH='" + temp.Path() +
                                "/bin':\"$PATH\" '" + (repo / "scripts" / "play").string() +
                                "' --board my.txt --screenshot 'shot 1.png' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    EXPECT_EQ(ReadFile(record),
              elsewhere.string() + "\n--board\nmy.txt\n--screenshot\nshot 1.png\n");
}

}  // namespace
