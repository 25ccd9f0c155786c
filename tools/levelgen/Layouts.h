// The library of level shapes: where tiles may stand, layer by layer, before any kind or
// picture is chosen. Every shape starts from a footprint on the bottom layer; each layer
// above rests on the one below, half a cell off on every other layer, so that each upper
// tile lies over two to four lower ones.
#pragma once

#include <random>
#include <string_view>
#include <vector>

namespace Mosslight::LevelGen {

// One place for a tile: cell and placement (position type 1-4) as the map text writes it.
struct Slot {
    int x = 0, y = 0, z = 0, position = 1;
    friend bool operator==(const Slot&, const Slot&) = default;
};

enum class Shape { Pyramid, Ring, Heart, Stairs, Diamond, Wall };

constexpr Shape SHAPES[] = {Shape::Pyramid, Shape::Ring,    Shape::Heart,
                            Shape::Stairs,  Shape::Diamond, Shape::Wall};

std::string_view ShapeName(Shape shape);

// Slots of `shape` on the 10 x 10 board in up to `layers` layers, with about `tiles`
// slots in all (never more), bottom layers first. `random` varies the footprint's size and
// which places of a crowded upper layer stay empty.
std::vector<Slot> MakeLayout(Shape shape, int layers, int tiles, std::mt19937& random);

// Whether the squares of two tiles overlap (the covering rule, in half cells).
bool Overlaps(const Slot& a, const Slot& b);

}  // namespace Mosslight::LevelGen
