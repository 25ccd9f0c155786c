// Footprints of the shapes and the layers that rest on them.
#include "Layouts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Mosslight::LevelGen {

namespace {

constexpr int SIZE = 10;  // the board's columns and rows

int Left(const Slot& s) {
    return 2 * s.x - (s.position == 2 || s.position == 4 ? 1 : 0);
}
int Top(const Slot& s) {
    return 2 * s.y - (s.position == 3 || s.position == 4 ? 1 : 0);
}

// The bottom layer of a shape at a size from 1 (smallest) up.
std::vector<Slot> Footprint(Shape shape, int size) {
    std::vector<Slot> cells;
    const auto add = [&](int x, int y, int position = 1) {
        if (x >= 0 && x < SIZE && y >= 0 && y < SIZE) cells.push_back({x, y, 0, position});
    };
    const int w = std::clamp(size, 2, SIZE);
    const int x0 = (SIZE - w) / 2;
    switch (shape) {
        case Shape::Pyramid: {
            const int h = std::clamp(size - 1, 2, SIZE);
            const int y0 = (SIZE - h) / 2;
            for (int y = y0; y < y0 + h; ++y)
                for (int x = x0; x < x0 + w; ++x) add(x, y);
            break;
        }
        case Shape::Ring: {
            for (int y = x0; y < x0 + w; ++y)
                for (int x = x0; x < x0 + w; ++x) {
                    const int edge = std::min({x - x0, y - x0, x0 + w - 1 - x, x0 + w - 1 - y});
                    if (edge < 2) add(x, y);
                }
            break;
        }
        case Shape::Heart: {
            const double scale = w / 2.3;
            for (int y = 0; y < SIZE; ++y)
                for (int x = 0; x < SIZE; ++x) {
                    const double u = (x + 0.5 - SIZE / 2.0) / scale;
                    const double v = (SIZE / 2.0 - (y + 0.5)) / scale + 0.25;
                    const double f = std::pow(u * u + v * v - 1.0, 3) - u * u * v * v * v;
                    if (f <= 0.0) add(x, y);
                }
            break;
        }
        case Shape::Stairs: {
            for (int x = x0; x < x0 + w; ++x) {
                const int height = 2 + (x - x0) * 7 / std::max(w - 1, 1);
                for (int y = SIZE - 1 - height; y < SIZE - 1; ++y) add(x, y);
            }
            break;
        }
        case Shape::Diamond: {
            const double r = w / 2.0;
            for (int y = 0; y < SIZE; ++y)
                for (int x = 0; x < SIZE; ++x)
                    if (std::abs(x + 0.5 - SIZE / 2.0) + std::abs(y + 0.5 - SIZE / 2.0) <= r + 0.01)
                        add(x, y);
            break;
        }
        case Shape::Wall: {
            const int h = std::clamp(size - 2, 2, SIZE - 1);
            const int y0 = (SIZE - h) / 2;
            for (int y = y0; y < y0 + h; ++y) {
                // Every other row stands half a cell to the left, as bricks do.
                const bool shifted = y % 2 == 1;
                for (int x = x0 + (shifted ? 1 : 0); x < x0 + w; ++x) add(x, y, shifted ? 2 : 1);
            }
            break;
        }
    }
    return cells;
}

// How many tiles below a place an upper tile must lie over to stand there.
int Support(Shape shape) {
    switch (shape) {
        case Shape::Ring:
        case Shape::Wall:
            return 2;
        case Shape::Heart:
            return 3;
        default:
            return 4;
    }
}

// The placement of a place in `layer`: walls keep their bricks, shifting each layer by
// half a cell; the rest alternate between on the grid and half a cell up and left.
int PositionFor(Shape shape, int layer, int y) {
    if (shape == Shape::Wall) return (y + layer) % 2 == 1 ? 2 : 1;
    return layer % 2 == 1 ? 4 : 1;
}

std::vector<Slot> NextLayer(Shape shape, const std::vector<Slot>& below, int layer,
                            std::mt19937& random) {
    std::vector<Slot> cells;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            const Slot place{x, y, layer, PositionFor(shape, layer, y)};
            if ((place.position == 2 || place.position == 4) && x == 0) continue;
            if ((place.position == 3 || place.position == 4) && y == 0) continue;
            const auto resting = std::count_if(below.begin(), below.end(),
                                               [&](const Slot& s) { return Overlaps(place, s); });
            if (resting < Support(shape)) continue;
            // A few places stay empty, so no two levels of one shape look alike.
            if (std::uniform_int_distribution<int>(0, 9)(random) == 0) continue;
            cells.push_back(place);
        }
    return cells;
}

std::vector<Slot> Stack(Shape shape, int size, int layers, std::mt19937 random) {
    std::vector<Slot> all;
    std::vector<Slot> layer = Footprint(shape, size);
    for (int z = 0; z < layers && !layer.empty(); ++z) {
        all.insert(all.end(), layer.begin(), layer.end());
        layer = NextLayer(shape, layer, z + 1, random);
    }
    return all;
}

}  // namespace

std::string_view ShapeName(Shape shape) {
    switch (shape) {
        case Shape::Pyramid:
            return "pyramid";
        case Shape::Ring:
            return "ring";
        case Shape::Heart:
            return "heart";
        case Shape::Stairs:
            return "stairs";
        case Shape::Diamond:
            return "diamond";
        case Shape::Wall:
            return "wall";
    }
    return "shape";
}

bool Overlaps(const Slot& a, const Slot& b) {
    return std::abs(Left(a) - Left(b)) < 2 && std::abs(Top(a) - Top(b)) < 2;
}

std::vector<Slot> MakeLayout(Shape shape, int layers, int tiles, std::mt19937& random) {
    const std::mt19937 fork(random());
    // The largest footprint whose stack is not much more than asked; a smaller one when
    // only it reaches every layer asked for and still holds three quarters of the tiles.
    // The surplus comes off the top, so no tile ever floats over an empty place.
    std::vector<Slot> widest, reaching;
    for (int size = 2; size <= SIZE; ++size) {
        std::vector<Slot> stack = Stack(shape, size, layers, fork);
        if (!widest.empty() && static_cast<int>(stack.size()) > tiles * 5 / 4) break;
        int top = 0;
        for (const Slot& s : stack) top = std::max(top, s.z);
        if (top + 1 >= layers) reaching = stack;
        widest = std::move(stack);
    }
    const bool tallEnough = !reaching.empty() && static_cast<int>(reaching.size()) * 4 >= tiles * 3;
    std::vector<Slot> best = tallEnough ? reaching : widest;
    std::stable_sort(best.begin(), best.end(),
                     [](const Slot& a, const Slot& b) { return a.z < b.z; });
    while (static_cast<int>(best.size()) > tiles) {
        const int top = best.back().z;
        const auto first =
            std::find_if(best.begin(), best.end(), [top](const Slot& s) { return s.z == top; });
        const auto span = std::distance(first, best.end());
        const auto pick = std::uniform_int_distribution<long>(0, span - 1)(random);
        best.erase(first + pick);
    }
    return best;
}

}  // namespace Mosslight::LevelGen
