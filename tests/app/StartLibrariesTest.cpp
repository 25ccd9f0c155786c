// What a player's start maps into the process: the shipped build is no development build,
// so it sends no web request and libcurl (with its TLS, Kerberos, LDAP and SSH libraries)
// must not be opened at all; MD5 is the game's own, so libcrypto is not there either. The
// start runs in a child so that nothing an earlier case loaded counts.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/game/GameStart.h"
#include "services/BuildSetting.h"
#include "support/TempDataDir.h"

namespace Mosslight::App {
namespace {

constexpr std::array<std::string_view, 2> UNWANTED = {"libcurl", "libcrypto"};
// How the child ends: CLEAN, one of the failures, or MAPPED + the index in UNWANTED.
enum ChildEnd { CLEAN = 0, START_FAILED = 2, DEVELOPMENT_BUILD = 3, NO_MAPS = 4, MAPPED = 10 };

// Whether a file whose name starts with `name` is mapped into this process.
bool Mapped(std::string_view name) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const size_t slash = line.rfind('/');
        if (slash != std::string::npos && line.compare(slash + 1, name.size(), name) == 0) {
            return true;
        }
    }
    return false;
}

[[noreturn]] void RunStartAndExit(const std::string& picture) {
    // 120 frames: through the loader to the title, as a player sees it.
    const char* argv[] = {"mosslight", "--screenshot", picture.c_str(), "--frames", "120"};
    std::ostringstream out;
    std::ostringstream err;
    if (RunMosslight(5, argv, out, err) != 0) ::_exit(START_FAILED);
    if (Velmora::BuildTools::BuildSetting::IS_DEV()) ::_exit(DEVELOPMENT_BUILD);
    if (!Mapped("libc.so")) ::_exit(NO_MAPS);  // the check itself must see libraries
    for (size_t i = 0; i < UNWANTED.size(); ++i) {
        if (Mapped(UNWANTED[i])) ::_exit(MAPPED + static_cast<int>(i));
    }
    ::_exit(CLEAN);
}

std::string Explain(int end) {
    if (end >= MAPPED) {
        return std::string(UNWANTED[static_cast<size_t>(end - MAPPED)]) + " is mapped";
    }
    if (end == START_FAILED) return "the start failed";
    if (end == DEVELOPMENT_BUILD) return "the shipped build is a development build";
    if (end == NO_MAPS) return "/proc/self/maps shows no libraries";
    return "the child ended with " + std::to_string(end);
}

TEST(StartLibraries, APlayersStartToTheTitleMapsNoLibraryItNeverCalls) {
    const Testing::TempDataDir data;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) RunStartAndExit(data.Path() + "/title.png");
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the start crashed";
    const int end = WEXITSTATUS(status);
    ASSERT_LT(end, MAPPED + static_cast<int>(UNWANTED.size()));
    EXPECT_EQ(end, CLEAN) << Explain(end);
}

}  // namespace
}  // namespace Mosslight::App
