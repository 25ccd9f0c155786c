// Renders every clip of the game's sound table and writes them as WAV files under a sound
// folder (bgm/ and sfx/ inside it).
#pragma once

#include <filesystem>
#include <ostream>
#include <span>

#include "recipes/Recipe.h"

namespace Mosslight::Synth {

// Returns 0 on success; otherwise reports on `errors` and returns non-zero. Clips already
// written stay complete; none is ever left half-written.
int WriteClips(std::span<const Recipe> recipes, const std::filesystem::path& soundFolder,
               std::ostream& report, std::ostream& errors);

}  // namespace Mosslight::Synth
