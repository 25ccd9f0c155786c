/*
 * Builds the whole plot as one SVG string in memory and leaves the writing to the caller. Two
 * small functions map a point's index and a share from 0 to 1 to pixels, and the grid, labels and
 * both curves go through them, so they stay aligned. Elements are appended in painting order,
 * later ones covering earlier ones.
 */
#include "app/levels/StatsPlot.h"

#include <cstdio>

namespace Mosslight::LevelTool {

namespace {

constexpr double WIDTH = 960, HEIGHT = 420;
constexpr double LEFT = 56, RIGHT = 16, TOP = 28, BOTTOM = 44;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Escaped(const std::string& text) {
    // These three characters are enough because names are placed only between tags, never inside a
    // quoted attribute.
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string PlotSvg(const std::vector<PlotPoint>& points) {
    const double plotW = WIDTH - LEFT - RIGHT, plotH = HEIGHT - TOP - BOTTOM;
    const std::size_t n = points.size();
    // Spreads the points evenly over the 888 pixels between the margins: three points land at 56,
    // 500 and 944. A single point goes to the middle, 500, since n - 1 would make the divisor
    // zero.
    const auto px = [&](std::size_t i) {
        return LEFT +
               (n > 1 ? plotW * static_cast<double>(i) / static_cast<double>(n - 1) : plotW / 2);
    };
    // SVG's y axis runs downwards, so the share is flipped: 1 is at 28, 0.5 at 202 and 0 at 376.
    const auto py = [&](double share) { return TOP + plotH * (1.0 - share); };
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(WIDTH) +
                      "\" height=\"" + Number(HEIGHT) +
                      "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += "<text x=\"" + Number(LEFT) +
           "\" y=\"18\">difficulty (0-10, dark) and solver clear rate (light) per level</text>\n";
    for (int tick = 0; tick <= 10; tick += 2) {
        const double y = py(tick / 10.0);
        svg += "<line x1=\"" + Number(LEFT) + "\" y1=\"" + Number(y) + "\" x2=\"" +
               Number(WIDTH - RIGHT) + "\" y2=\"" + Number(y) + "\" stroke=\"#ddd\"/>\n";
        svg += "<text x=\"" + Number(LEFT - 8) + "\" y=\"" + Number(y + 4) +
               "\" text-anchor=\"end\">" + std::to_string(tick) + "</text>\n";
    }
    // Thins out the names so they don't run into each other: up to 20 levels all are shown, while
    // 25 levels give a step of 2 and 13 names. The step is at least 1, so the loop always
    // advances.
    const std::size_t every = n > 20 ? n / 10 : 1;
    for (std::size_t i = 0; i < n; i += every)
        svg += "<text x=\"" + Number(px(i)) + "\" y=\"" + Number(HEIGHT - BOTTOM + 18) +
               "\" text-anchor=\"middle\">" + Escaped(points[i].name) + "</text>\n";
    const auto line = [&](auto value, const char* colour, double width) {
        std::string path;
        for (std::size_t i = 0; i < n; ++i)
            path += (i ? " L" : "M") + Number(px(i)) + " " + Number(py(value(points[i])));
        return "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" +
               Number(width) + "\"/>\n";
    };
    if (n > 0) {
        svg += line([](const PlotPoint& p) { return p.solverRate; }, "#9cc7a4", 1.5);
        // Difficulty is divided by 10 to share the axis with the clear rate, so 7.5 is drawn at
        // 0.75. It comes second and lies on top where the curves cross.
        svg += line([](const PlotPoint& p) { return p.difficulty / 10.0; }, "#2d5a3a", 2.0);
    }
    return svg + "</svg>\n";
}

}  // namespace Mosslight::LevelTool
