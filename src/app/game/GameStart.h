// How the game executable starts: which scene it opens (with no choice the game itself, from
// the loader through the title to the stages; --showcase, --board MAP, --editor), whether it plays
// itself (--autoplay N), and the backend's options (--screenshot FILE --frames N to draw N
// frames offscreen and save the last as a PNG, --fullscreen ...).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/game/GameExit.h"

namespace Mosslight::App {

struct StartChoice {
    enum class Scene { Game, Showcase, Board, Editor };
    Scene scene = Scene::Game;
    bool help = false;
    // --verbose: every log line on the terminal, not only warnings and errors.
    bool verbose = false;
    // --board MAP [--types N]: the map file to play alone (empty: the first shipped level),
    // and its picture types (0: the count the map ends with).
    std::string boardMap;
    int boardTypes = 0;
    // --autoplay N: the game plays itself through N stages (0: a player plays).
    int autoplay = 0;
    // --frames N was given: a screenshot of the autoplay is taken at that frame, not at
    // the end of the run.
    bool framesGiven = false;
};

// Reads the game's own arguments; false with `error` set for one it does not know.
bool ParseStartArgs(const std::vector<std::string>& args, StartChoice& choice, std::string& error);

// Runs the game; the process exit code. With Ending::EndProcess a run that played ends the
// process itself once the quit step has written what the player keeps (GameExit.h).
int RunMosslight(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                 Ending ending = Ending::TearDown);

}  // namespace Mosslight::App
