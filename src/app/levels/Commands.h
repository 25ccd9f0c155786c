// The commands of mosslight-levels, one function each; each returns the exit status.
#pragma once

#include <iosfwd>

#include "app/levels/ToolInput.h"

namespace Mosslight::LevelTool {

int Validate(const Options& options, std::ostream& out, std::ostream& err);
int Render(const Options& options, std::ostream& out, std::ostream& err);
int Play(const Options& options, std::ostream& out, std::ostream& err);
int Solve(const Options& options, std::ostream& out, std::ostream& err);
int Stats(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace Mosslight::LevelTool
