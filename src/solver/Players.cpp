// The hint follower, the random tapper and the player who cannot see face-down pictures.
#include "solver/Players.h"

#include <algorithm>
#include <bit>
#include <random>
#include <vector>

#include "solver/TakeTile.h"

namespace Mosslight {

namespace {

// Plays a copy of a dealt board to its end under three different ways of choosing taps. Each
// player notes the number of counting tiles first, takes tiles until the board is clear or no take
// succeeds, and lets Outcome turn what remains into a share: 30 left of 90 gives about 0.67, and a
// board with none to count gives 1. PlayBlind keeps two boards, the true one and a guess it plans
// on, and must keep them in step.
PlayOutcome Outcome(const Engine& engine, int counting) {
    PlayOutcome outcome;
    outcome.cleared = engine.IsAllClear();
    outcome.share =
        counting > 0 ? 1.0 - static_cast<double>(engine.GetRemaindBlockCount()) / counting : 1.0;
    return outcome;
}

// Undoes the cell index: on a 10 by 10 layer, cell 234 is x 4, y 3, z 2.
TileMove CellOf(const Engine& engine, int cell) {
    const int width = engine.MapWidth(), height = engine.MapHeight();
    return {cell % width, cell / width % height, cell / (width * height)};
}

// Walks the set bits from low to high: bits 2 and 4 of word 1 are cells 66 and 68. The fixed order
// matters, since the random player draws by position in this list.
std::vector<TileMove> Takeable(const Engine& engine) {
    std::vector<TileMove> cells;
    const auto& bits = engine.TakeableBits();
    for (std::size_t word = 0; word < bits.size(); ++word)
        for (std::uint64_t b = bits[word]; b != 0; b &= b - 1)
            cells.push_back(CellOf(engine, static_cast<int>(word * 64) + std::countr_zero(b)));
    return cells;
}

std::vector<TileMove> FaceDown(const Engine& engine) {
    std::vector<TileMove> cells;
    for (const MapCell& cell : engine.GetMap())
        if (Engine::GetBlockType(cell.blockValue) == Engine::BlockType::HIDDEN)
            cells.push_back({cell.x, cell.y, cell.z});
    return cells;
}

// The board as a player who cannot see face-down tiles might picture it: the same face-down
// pictures, dealt among the face-down tiles at random.
Engine Guess(const Engine& truth, std::mt19937& random) {
    Engine guess = truth;
    const std::vector<TileMove> cells = FaceDown(truth);
    std::vector<int> values;
    for (const TileMove& c : cells) values.push_back(truth.GetBlockValue(c.x, c.y, c.z));
    // Only whole values change places, so each picture keeps its count and each tile stays face
    // down.
    std::shuffle(values.begin(), values.end(), random);
    for (std::size_t i = 0; i < cells.size(); ++i)
        guess.SetBlockValue(cells[i].x, cells[i].y, cells[i].z, values[i]);
    return guess;
}

}  // namespace

PlayOutcome PlayByHint(const Engine& dealt) {
    Engine engine = dealt;
    const int counting = engine.GetRemaindBlockCount();
    int x, y, z;
    // FindHint fills in x, y and z before TakeTile reads them, so the order of the tests matters;
    // the tests do all the work.
    while (!engine.IsAllClear() && engine.FindHint(x, y, z) && TakeTile(engine, x, y, z)) {
    }
    return Outcome(engine, counting);
}

PlayOutcome PlayAtRandom(const Engine& dealt, std::uint32_t seed) {
    Engine engine = dealt;
    const int counting = engine.GetRemaindBlockCount();
    std::mt19937 random(seed);
    while (!engine.IsAllClear()) {
        const std::vector<TileMove> free = Takeable(engine);
        // Must come before the draw, where size() - 1 would wrap around on an empty list.
        if (free.empty()) break;
        const TileMove tap =
            free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(random)];
        if (!TakeTile(engine, tap.x, tap.y, tap.z)) break;
    }
    return Outcome(engine, counting);
}

PlayOutcome PlayBlind(const Engine& dealt, std::uint32_t seed, const SolveLimits& perPlan) {
    Engine truth = dealt;
    const int counting = truth.GetRemaindBlockCount();
    // One generator serves all the guesses, so replans draw on from it and the whole play still
    // follows from the seed.
    std::mt19937 random(seed);
    Engine guess;
    std::vector<TileMove> plan;
    std::size_t next = 0;
    bool replan = true;
    while (!truth.IsAllClear()) {
        if (replan) {
            guess = Guess(truth, random);
            const SolveResult result = Solve(guess, perPlan);
            plan = result.verdict == SolveVerdict::Cleared ? result.moves : std::vector<TileMove>{};
            next = 0;
            replan = false;
        }
        TileMove tap;
        // Once the plan is used up or was empty, the hint comes from the guess and not from truth,
        // so it does not give away a hidden picture.
        if (next < plan.size()) {
            tap = plan[next++];
        } else if (!guess.FindHint(tap.x, tap.y, tap.z)) {
            break;
        }
        // Read before the take, which changes the board at this cell.
        const bool faceDown = truth.GetBlockType(tap.x, tap.y, tap.z) == Engine::BlockType::HIDDEN;
        const bool guessedRight =
            guess.FilterType(tap.x, tap.y, tap.z) == truth.FilterType(tap.x, tap.y, tap.z);
        if (!TakeTile(truth, tap.x, tap.y, tap.z)) break;
        // After a wrong guess the old board is useless and is rebuilt from truth on the next pass.
        // Otherwise the same tile is taken on both boards, so the rest of the plan still fits.
        if (faceDown && !guessedRight)
            replan = true;
        else
            TakeTile(guess, tap.x, tap.y, tap.z);
    }
    return Outcome(truth, counting);
}

}  // namespace Mosslight
