// Placing the special tiles of a plan on its layout.
#include "Builder.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace Mosslight::LevelGen {

namespace {

constexpr int PLAIN = 1, ROCK_1 = 2000, KEY_1 = 3000, KEY_1_LOCK = 3001, HIDDEN = 6000,
              MISSION = 7000, ICE = 8000, STEEL = 9000, NUM_1 = 11000, BLACK_1 = 21000,
              COIN = 30000;

bool IsPictured(int value) {
    return value == PLAIN || value == HIDDEN || value == ICE;
}

// Kinds that never count toward clearing: they leave the board without being played.
bool IsObstacle(int value) {
    return value == ROCK_1 || value == ROCK_1 + 1 || value == ROCK_1 + 2 || value == STEEL ||
           value == KEY_1_LOCK;
}

// Same-layer places beside `s` (straight or diagonal) that hold a tile.
int Neighbours(const std::vector<Tile>& tiles, const Slot& s) {
    int count = 0;
    for (const Tile& t : tiles)
        if (t.slot.z == s.z && !(t.slot == s) && std::abs(t.slot.x - s.x) <= 1 &&
            std::abs(t.slot.y - s.y) <= 1)
            ++count;
    return count;
}

bool Covers(const Slot& upper, const Slot& lower) {
    return upper.z > lower.z && Overlaps(upper, lower);
}

class Placer {
public:
    Placer(std::vector<Tile>& tiles, std::mt19937& random) : _tiles(tiles), _random(random) {}

    // Puts `value` on `count` plain places that `fits`, best `score` first (ties at
    // random); false when too few places fit.
    template <typename Fits, typename Score>
    bool Place(int value, int count, Fits fits, Score score) {
        std::vector<std::size_t> free;
        for (std::size_t i = 0; i < _tiles.size(); ++i)
            if (_tiles[i].value == PLAIN && fits(i)) free.push_back(i);
        if (static_cast<int>(free.size()) < count) return false;
        std::shuffle(free.begin(), free.end(), _random);
        std::stable_sort(free.begin(), free.end(),
                         [&](std::size_t a, std::size_t b) { return score(a) > score(b); });
        for (int k = 0; k < count; ++k) _tiles[free[static_cast<std::size_t>(k)]].value = value;
        return true;
    }
    template <typename Fits>
    bool Place(int value, int count, Fits fits) {
        return Place(value, count, fits, [](std::size_t) { return 0; });
    }

private:
    std::vector<Tile>& _tiles;
    std::mt19937& _random;
};

}  // namespace

int CoverCount(const std::vector<Tile>& tiles, const std::vector<std::size_t>& targets) {
    std::set<std::size_t> above(targets.begin(), targets.end());
    // Upper layers come later in the list: one pass upward gathers everything resting on
    // the targets.
    std::vector<std::size_t> order(tiles.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return tiles[a].slot.z < tiles[b].slot.z;
    });
    for (std::size_t i : order)
        for (std::size_t j : std::vector<std::size_t>(above.begin(), above.end()))
            if (Covers(tiles[i].slot, tiles[j].slot)) {
                above.insert(i);
                break;
            }
    int counting = 0;
    for (std::size_t i : above)
        if (!IsObstacle(tiles[i].value)) ++counting;
    for (std::size_t i : targets)
        if (!IsObstacle(tiles[i].value)) --counting;
    return counting;
}

std::optional<std::vector<Tile>> BuildTiles(const LevelPlan& plan, std::mt19937& random) {
    const std::vector<Slot> slots = MakeLayout(plan.shape, plan.layers, plan.tiles, random);
    std::vector<Tile> tiles;
    for (const Slot& s : slots) tiles.push_back({s, PLAIN});
    const Specials& sp = plan.specials;
    const int topLayer = tiles.empty() ? 0 : tiles.back().slot.z;

    // Plain, face-down and iced tiles are dealt in threes: drop top places until they are.
    const int others = sp.stones + sp.keys + sp.locks + sp.numbers + sp.missions + sp.steel +
                       sp.octopus + sp.coins;
    while (!tiles.empty() && (static_cast<int>(tiles.size()) - others) % 3 != 0) tiles.pop_back();
    if (static_cast<int>(tiles.size()) - others < 3 * plan.pictures / 2) return std::nullopt;

    Placer placer(tiles, random);
    const auto onFloor = [&](std::size_t i) { return tiles[i].slot.z == 0; };
    const auto any = [](std::size_t) { return true; };
    const auto below = [&](std::size_t i) { return tiles[i].slot.z < topLayer || topLayer == 0; };
    const auto beside = [&](int least) {
        return [&, least](std::size_t i) { return Neighbours(tiles, tiles[i].slot) >= least; };
    };

    // Gifts lie on the floor under as much of the pile as possible.
    // Each next gift where it adds the most tiles over the gifts, so they lie apart.
    std::vector<std::size_t> gifts;
    for (int k = 0; k < sp.missions; ++k) {
        std::size_t best = tiles.size();
        int bestCover = -1;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            if (tiles[i].value != PLAIN || !onFloor(i)) continue;
            std::vector<std::size_t> with = gifts;
            with.push_back(i);
            const int cover = CoverCount(tiles, with);
            if (cover > bestCover) bestCover = cover, best = i;
        }
        if (best == tiles.size()) return std::nullopt;
        tiles[best].value = MISSION;
        gifts.push_back(best);
    }
    // Steel stands only on the floor: whatever it covered would stay there for good.
    if (sp.steel && !placer.Place(STEEL, sp.steel, onFloor)) return std::nullopt;
    // Locks lie on top; a key under a lock, even at second hand, would wait for itself.
    const auto onTop = [&](std::size_t i) { return tiles[i].slot.z == topLayer && topLayer > 0; };
    if (sp.locks && !placer.Place(KEY_1_LOCK, sp.locks, onTop)) return std::nullopt;
    // Locks lie only on top, so a key one layer lower is safe when no lock lies over it.
    const auto keyPlace = [&](std::size_t i) {
        if (tiles[i].slot.z < topLayer - 1 || topLayer == 0) return false;
        for (const Tile& t : tiles)
            if (t.value == KEY_1_LOCK && Covers(t.slot, tiles[i].slot)) return false;
        return true;
    };
    if (sp.keys && !placer.Place(KEY_1, sp.keys, keyPlace)) return std::nullopt;
    // Stones and ice need tiles beside them: taking those cracks and melts them.
    for (int k = 0; k < sp.stones; ++k)
        if (!placer.Place(ROCK_1 + k % 3, 1, beside(3))) return std::nullopt;
    if (sp.ice && !placer.Place(ICE, sp.ice, beside(2))) return std::nullopt;
    // Numbers: the 1s, open from the start, on top; the closed ones on the floor, where they
    // lie over nothing, or on top over no other number, so none ever waits under a later one.
    const auto overNumber = [&](std::size_t i) {
        for (const Tile& t : tiles)
            if (t.value >= NUM_1 && t.value < NUM_1 + 9000 && Covers(tiles[i].slot, t.slot))
                return true;
        return false;
    };
    for (int n = 0; n < sp.numbers / 3; ++n) {
        const auto place = [&, n](std::size_t i) {
            const int z = tiles[i].slot.z;
            if (n == 0) return z >= topLayer - 1;
            return z == 0 || (z == topLayer && !overNumber(i));
        };
        const auto topFirst = [&](std::size_t i) { return tiles[i].slot.z; };
        if (!placer.Place(NUM_1 + 1000 * n, 3, place, topFirst)) return std::nullopt;
    }
    if (sp.octopus && !placer.Place(BLACK_1, sp.octopus, any)) return std::nullopt;
    if (sp.coins && !placer.Place(COIN, sp.coins, any)) return std::nullopt;
    if (sp.hidden && !placer.Place(HIDDEN, sp.hidden, below)) return std::nullopt;

    int pictured = 0;
    for (const Tile& t : tiles) pictured += IsPictured(t.value);
    if (pictured % 3 != 0) return std::nullopt;
    return tiles;
}

std::string MapText(const std::vector<Tile>& tiles, int pictures) {
    constexpr int RANK = 7, SIZE = 10;
    std::vector<std::string> cells(RANK * SIZE * SIZE, "0");
    for (const Tile& t : tiles)
        cells[(t.slot.z * SIZE + t.slot.y) * SIZE + t.slot.x] =
            std::to_string(t.value) + "." + std::to_string(t.slot.position);
    std::string text;
    for (int z = 0; z < RANK; ++z) {
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                if (x > 0) text += ',';
                text += cells[(z * SIZE + y) * SIZE + x];
            }
            text += '\n';
        }
        text += '\n';
    }
    return text + std::to_string(pictures);
}

}  // namespace Mosslight::LevelGen
