// Readable names of the tile kinds, for the level tool's reports.
#pragma once

#include <string_view>

#include "engine/Engine.h"

namespace Mosslight::LevelTool {

std::string_view BlockName(Engine::BlockType kind);

}  // namespace Mosslight::LevelTool
