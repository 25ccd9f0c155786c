// What a player's start maps into the process: the shipped build is no development build,
// so it sends no web request and libcurl (with its TLS, Kerberos, LDAP and SSH libraries)
// must not be opened at all; MD5 is the game's own, so libcrypto is not there either.
// SDL2_image (with its TIFF, JPEG and WebP readers) is opened only to rasterise an SVG:
// the first start in a fresh data folder does, a start whose pictures are kept does not.
// Each start runs in a child so that nothing an earlier one loaded counts.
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

constexpr std::array<std::string_view, 3> UNWANTED = {"libcurl", "libcrypto", "libSDL2_image"};
constexpr int SDL_IMAGE = 1 << 2;
// How the child ends: a failure, or the set of UNWANTED libraries mapped (bit i for the
// i-th; none is 0).
enum ChildEnd { START_FAILED = 16, DEVELOPMENT_BUILD, NO_MAPS };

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
    int mapped = 0;
    for (size_t i = 0; i < UNWANTED.size(); ++i) {
        if (Mapped(UNWANTED[i])) mapped |= 1 << i;
    }
    ::_exit(mapped);
}

std::string Explain(int end) {
    if (end == START_FAILED) return "the start failed";
    if (end == DEVELOPMENT_BUILD) return "the shipped build is a development build";
    if (end == NO_MAPS) return "/proc/self/maps shows no libraries";
    if (end >= 1 << UNWANTED.size()) return "the child ended with " + std::to_string(end);
    std::string mapped;
    for (size_t i = 0; i < UNWANTED.size(); ++i) {
        if ((end & (1 << i)) != 0) mapped += std::string(UNWANTED[i]) + " ";
    }
    return mapped.empty() ? "nothing unwanted is mapped" : mapped + "mapped";
}

// One start to the title in a child; how it ended (a ChildEnd or the mapped set), or -1
// when it crashed.
int StartInChild(const std::string& picture) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) RunStartAndExit(picture);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(StartLibraries, APlayersStartToTheTitleMapsNoLibraryItNeverCalls) {
    const Testing::TempDataDir data;
    // The first start rasterises the pictures it shows and keeps them...
    const int first = StartInChild(data.Path() + "/first.png");
    ASSERT_NE(first, -1) << "the first start crashed";
    EXPECT_EQ(first, SDL_IMAGE) << Explain(first);
    // ...so the next one, a player's usual start, has no SVG to read.
    const int next = StartInChild(data.Path() + "/next.png");
    ASSERT_NE(next, -1) << "the next start crashed";
    EXPECT_EQ(next, 0) << Explain(next);
}

}  // namespace
}  // namespace Mosslight::App
