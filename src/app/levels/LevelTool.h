// The level designer's command-line face of the puzzle engine: checks that maps can be
// cleared, prints their board, and lets the engine play one move by move.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Mosslight::LevelTool {

// Runs one command line (without the program name); returns the process exit status.
// Results go to `out`, errors and progress to `err`.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace Mosslight::LevelTool
