// What a player's start maps into the process: the shipped build is no development build,
// so it sends no web request, and libcurl (with its TLS, Kerberos, LDAP and SSH libraries)
// must not be opened at all. The start runs in a child so that nothing an earlier case
// loaded counts.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/game/GameStart.h"
#include "services/BuildSetting.h"
#include "support/TempDataDir.h"

namespace Mosslight::App {
namespace {

enum ChildEnd { CLEAN = 0, START_FAILED = 2, DEVELOPMENT_BUILD = 3, NO_MAPS = 4, MAPPED = 5 };

// True when a library whose file name starts with `name` is mapped into this process.
bool Mapped(std::string_view name, bool& readable) {
    std::ifstream maps("/proc/self/maps");
    readable = maps.is_open();
    for (std::string line; std::getline(maps, line);) {
        const size_t slash = line.rfind('/');
        if (slash != std::string::npos && line.compare(slash + 1, name.size(), name) == 0) {
            return true;
        }
    }
    return false;
}

TEST(StartLibraries, APlayersStartToTheTitleOpensNoWebLibrary) {
    const Testing::TempDataDir data;
    const std::string picture = data.Path() + "/title.png";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 120 frames: through the loader to the title, as a player sees it.
        const char* argv[] = {"mosslight", "--screenshot", picture.c_str(), "--frames", "120"};
        std::ostringstream out;
        std::ostringstream err;
        if (RunMosslight(5, argv, out, err) != 0) ::_exit(START_FAILED);
        if (Velmora::BuildTools::BuildSetting::IS_DEV()) ::_exit(DEVELOPMENT_BUILD);
        bool readable = false;
        const bool curl = Mapped("libcurl", readable);
        if (!readable) ::_exit(NO_MAPS);
        ::_exit(curl ? MAPPED : CLEAN);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the start crashed";
    EXPECT_EQ(WEXITSTATUS(status), CLEAN)
        << "2: the start failed, 3: the shipped build is a development build, "
           "4: no /proc/self/maps, 5: libcurl is mapped";
}

}  // namespace
}  // namespace Mosslight::App
