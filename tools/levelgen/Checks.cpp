/*
 * Runs a generated map through a chain of tests, cheap ones first, and stops at the first that
 * fails. The verdict fills up on the way, so a rejected map still carries the figures gathered
 * before its failure, and kept turns true only after the last test. The map text feeds the engines
 * and the solver while the tile list feeds the gift test, so both must describe the same board.
 */
#include "Checks.h"

#include "engine/Engine.h"
#include "solver/LevelStats.h"

namespace Mosslight::LevelGen {

namespace {

constexpr int RANK = 7, SIZE = 10, DECK = 9, GAME_PICTURES = 42, MISSION = 7000;

}  // namespace

std::vector<unsigned> DesignerSeeds() {
    std::vector<unsigned> seeds;
    for (unsigned s = 1; s <= 12; ++s) seeds.push_back(s);
    seeds.push_back(99);
    seeds.push_back(2024);
    return seeds;
}

Verdict Check(const std::string& text, const std::vector<Tile>& tiles, int pictures,
              const CheckLimits& limits) {
    Verdict verdict;
    Engine loaded;
    loaded.DEBUG = false;
    loaded.Seed(1);
    if (!loaded.Load(text, RANK, SIZE, SIZE, pictures, DECK)) {
        verdict.why = "does not load";
        return verdict;
    }
    verdict.tiles = loaded.GetRemaindBlockCount();
    // A count that matches the plan is still refused when it exceeds GAME_PICTURES.
    if (loaded.NormalTypeCnt() != pictures || pictures > GAME_PICTURES) {
        verdict.why = "deals " + std::to_string(loaded.NormalTypeCnt()) + " pictures";
        return verdict;
    }
    std::vector<std::size_t> gifts;
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i].value == MISSION) gifts.push_back(i);
    // CoverCount leaves the gifts themselves out. With 40 tiles and a giftCover of 0.5, at least
    // 20 must lie over them; a map without gifts skips the test.
    if (!gifts.empty() && CoverCount(tiles, gifts) < limits.giftCover * verdict.tiles) {
        verdict.why = "gifts too near the top";
        return verdict;
    }
    // The editor's check is greedy and plays with random shuffles; it is reported, not
    // required: the solver below is the proof.
    for (unsigned seed : DesignerSeeds()) {
        // A fresh engine for each seed keeps one run's state out of the next.
        Engine engine;
        engine.DEBUG = false;
        engine.Seed(seed);
        verdict.selfPlayPasses += engine.Validate(text, RANK, SIZE, SIZE, pictures);
    }
    StatsRequest request;
    request.mapText = text;
    request.types = pictures;
    request.runs = limits.deals;
    request.blind = false;
    request.threads = limits.threads;
    std::string error;
    const auto summary = RunLevelStats(request, error);
    if (!summary) {
        verdict.why = error;
        return verdict;
    }
    verdict.solverCleared = summary->solverCleared;
    verdict.deals = summary->runs;
    // With the default limits, 0.975 of 40 deals is 39, so one lost deal is allowed and two reject
    // the map.
    if (summary->solverCleared < limits.solverTarget * summary->runs) {
        verdict.why = "solver clears " + std::to_string(summary->solverCleared) + " of " +
                      std::to_string(summary->runs);
        return verdict;
    }
    verdict.kept = true;
    return verdict;
}

}  // namespace Mosslight::LevelGen
