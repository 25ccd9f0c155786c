// mosslight: the game.
#include <iostream>

#include "app/game/GameStart.h"

int main(int argc, char** argv) {
#ifdef MOSSLIGHT_FULL_TEARDOWN
    // Sanitizer builds: every object is destroyed, so that the leak check sees them all.
    constexpr auto ending = Mosslight::App::Ending::TearDown;
#else
    constexpr auto ending = Mosslight::App::Ending::EndProcess;
#endif
    return Mosslight::App::RunMosslight(argc, argv, std::cout, std::cerr, ending);
}
