// The plot of a list of levels' difficulty, as an SVG picture the designer opens to see
// the curve rise.
#pragma once

#include <string>
#include <vector>

namespace Mosslight::LevelTool {

struct PlotPoint {
    std::string name;
    double difficulty = 0.0;  // 0 to 10
    double solverRate = 0.0;  // 0 to 1
};

// Difficulty as a line over the levels in order, the solver's clear rate as a second,
// fainter line on the same 0-100 % scale.
std::string PlotSvg(const std::vector<PlotPoint>& points);

}  // namespace Mosslight::LevelTool
