// The game's quit step and its end; see GameExit.h.
#include "app/game/GameExit.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "profile/User.h"
#include "services/local/AnalyticsLog.h"

namespace Mosslight::App {

void SaveBeforeExit() {
    Velmora::Core::User::Save();
    Velmora::Core::AnalyticsLog::FlushAll();
}

void EndProcess(int exitCode) {
    std::cout.flush();
    std::clog.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace Mosslight::App
