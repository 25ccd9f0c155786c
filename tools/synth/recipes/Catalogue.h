// Which recipe makes which clip, and the check that the sound table and the recipes agree:
// every named clip has exactly one recipe of the right kind, and no recipe is left over.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "recipes/Recipe.h"

namespace Mosslight::Synth {

std::span<const Recipe> Catalogue();

// Empty when the catalogue covers the sound table exactly; otherwise one line per problem.
std::vector<std::string> CatalogueProblems(std::span<const Recipe> recipes);

// "bgm/<id>.wav" or "sfx/<id>.wav", relative to the sound resource folder.
std::string ClipFileName(const Recipe& recipe);

}  // namespace Mosslight::Synth
