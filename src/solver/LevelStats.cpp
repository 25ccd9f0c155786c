// Playing a level's deals on every core and summing them up.
#include "solver/LevelStats.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "solver/BlindSolver.h"
#include "solver/Players.h"

namespace Mosslight {

namespace {

// Plays many seeded deals of one level on worker threads and sums them up. RunLevelStats first
// loads one deal on the calling thread to reject a bad map, then workers draw deal numbers from a
// shared counter and run PlayDeal, which loads its own engine and passes it to the solvers and
// players. Each worker writes only the slot of its own deal, and the sums are made after all
// workers are joined, so they need no lock. Meanwhile the calling thread waits and reports
// progress.
constexpr int RANK = 7, WIDTH = 10, HEIGHT = 10;
// Each plan of the blind player: enough for the easy middle of a level, small enough
// that a hundred re-plans per deal stay cheap.
constexpr std::uint64_t BLIND_PLAN_NODES = 5'000;

bool LoadDeal(Engine& engine, const StatsRequest& request, std::uint32_t seed) {
    engine.DEBUG = false;
    engine.Seed(seed);
    return engine.Load(request.mapText, RANK, WIDTH, HEIGHT, request.types, request.deck);
}

DealOutcome PlayDeal(const StatsRequest& request, std::uint32_t seed,
                     const std::atomic<bool>* cancel) {
    DealOutcome outcome;
    outcome.seed = seed;
    Engine engine;
    if (!LoadDeal(engine, request, seed)) return outcome;
    SolveLimits limits = request.limits;
    // Replaces any flag set in the request, and the two blind limits below are copied from here,
    // so one flag stops all the solver work of a deal.
    limits.cancel = cancel;
    const SolveResult solved = Solve(engine, limits);
    outcome.solver = solved.verdict;
    outcome.nodes = solved.nodes;
    outcome.hint = PlayByHint(engine).cleared;
    const PlayOutcome random = PlayAtRandom(engine, seed);
    outcome.random = random.cleared;
    outcome.randomShare = random.share;
    if (request.blind) {
        SolveLimits plan = limits;
        // The smaller limit wins: 200000 gives plans of 5000 nodes, while 1000 stays 1000.
        plan.maxNodes = std::min<std::uint64_t>(limits.maxNodes, BLIND_PLAN_NODES);
        outcome.blind = PlayBlind(engine, seed, plan).cleared;
        SolveLimits exact = limits;
        exact.maxNodes = request.blindNodes;
        outcome.fair = SolveBlind(engine, exact).verdict;
    }
    return outcome;
}

}  // namespace

double LevelSummary::Difficulty() const {
    // Without this an empty summary would score 10, as both shares are then 0.
    if (runs == 0) return 0.0;
    // If the hint follower clears 80 of 100 deals and the random share is 0.4, this is 10 * (0.35
    // * 0.2 + 0.65 * 0.6) = 4.6.
    return 10.0 * (0.35 * (1.0 - Rate(hintCleared)) + 0.65 * (1.0 - randomShare));
}

LevelMakeup CountMakeup(const Engine& loaded) {
    using B = Engine::BlockType;
    LevelMakeup makeup;
    makeup.tiles = loaded.GetRemaindBlockCount();
    makeup.pictures = loaded.NormalTypeCnt();
    std::vector<bool> layers(static_cast<std::size_t>(std::max(loaded.MapRank(), 0)), false);
    for (const MapCell& cell : loaded.GetMap()) {
        // Needs each cell's z to be below MapRank.
        layers[static_cast<std::size_t>(cell.z)] = true;
        const B kind = Engine::GetBlockType(cell.blockValue);
        const int v = cell.blockValue;
        if (kind == B::HIDDEN) ++makeup.hidden;
        if (kind == B::ICE) ++makeup.ice;
        if (kind == B::ROCK_1 || kind == B::ROCK_2 || kind == B::ROCK_3) ++makeup.stones;
        if (kind == B::STEAL) ++makeup.steel;
        if (kind == B::KEY_1 || kind == B::KEY_2 || kind == B::KEY_3) ++makeup.keys;
        if (kind == B::KEY_1_LOCK || kind == B::KEY_2_LOCK || kind == B::KEY_3_LOCK) ++makeup.locks;
        // Told by the raw value, both ends included, unlike the kind tests around it.
        if (v >= 11000 && v <= 19001) ++makeup.numbers;
        if (kind == B::MISSION) ++makeup.missions;
        if (kind == B::BLACK_1 || kind == B::BLACK_2 || kind == B::BLACK_3) ++makeup.octopus;
        if (v == 30000) ++makeup.coins;
    }
    // Empty layers do not count: tiles on layers 0, 1 and 3 give 3.
    makeup.layers = static_cast<int>(std::count(layers.begin(), layers.end(), true));
    return makeup;
}

std::optional<LevelSummary> RunLevelStats(const StatsRequest& request, std::string& error,
                                          const StatsProgress& progress,
                                          const std::atomic<bool>* cancel) {
    // The first deal is loaded here, so whatever the engine has to say about the map is
    // said once, on the caller's thread; the workers' loads of the same text are silent.
    Engine first;
    if (!LoadDeal(first, request, request.firstSeed)) {
        error = "does not load";
        return std::nullopt;
    }
    int x, y, z;
    // A board that is already clear has no tile to hint at and is still accepted.
    if (!first.FindHint(x, y, z) && !first.IsAllClear()) {
        error = "no tile can be taken";
        return std::nullopt;
    }
    LevelSummary summary;
    summary.makeup = CountMakeup(first);
    const int total = std::max(request.runs, 0);
    std::vector<DealOutcome> deals(static_cast<std::size_t>(total));
    // Chars and not bools: vector<bool> packs elements into shared words, and workers writing
    // neighbouring deals would race.
    std::vector<char> played(deals.size(), 0);
    std::atomic<int> nextDeal{0};
    std::atomic<int> done{0};
    std::mutex mutex;
    std::condition_variable finished;
    const auto cancelled = [cancel] { return cancel && cancel->load(); };

    const unsigned cores = request.threads ? request.threads : std::thread::hardware_concurrency();
    // Five runs on 16 cores start 5 workers; hardware_concurrency may return 0, which becomes 1.
    const unsigned workers =
        std::clamp<unsigned>(cores, 1, static_cast<unsigned>(std::max(total, 1)));
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            // The atomic increment gives each deal number to one worker only.
            for (int i = nextDeal++; i < total && !cancelled(); i = nextDeal++) {
                deals[static_cast<std::size_t>(i)] =
                    PlayDeal(request, request.firstSeed + static_cast<std::uint32_t>(i), cancel);
                // A deal during which cancel turned true is left out of the sums, as its searches
                // may have been cut short.
                played[static_cast<std::size_t>(i)] = !cancelled();
                {
                    // Counting under the mutex keeps the waiting thread from missing the change
                    // between its test and its wait.
                    const std::lock_guard<std::mutex> lock(mutex);
                    ++done;
                }
                finished.notify_one();
            }
        });
    int reported = -1;
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (done < total && !cancelled()) {
            if (progress && done != reported) {
                reported = done;
                // The callback runs unlocked, so a slow one does not hold up workers that have
                // finished a deal.
                lock.unlock();
                progress(reported, total);
                lock.lock();
            }
            // Setting cancel notifies nobody, so the wait ends at least every 100 ms to look at
            // the flag.
            finished.wait_for(lock, std::chrono::milliseconds(100));
        }
    }
    // After the joins the workers' writes to deals and played are visible here.
    for (std::thread& t : threads) t.join();
    if (progress) progress(done, total);

    double shares = 0.0;
    for (std::size_t i = 0; i < deals.size(); ++i) {
        if (!played[i]) continue;
        const DealOutcome& deal = deals[i];
        ++summary.runs;
        summary.solverCleared += deal.solver == SolveVerdict::Cleared;
        summary.solverImpossible += deal.solver == SolveVerdict::Impossible;
        summary.solverUnknown += deal.solver == SolveVerdict::Unknown;
        summary.hintCleared += deal.hint;
        summary.randomCleared += deal.random;
        summary.blindCleared += deal.blind;
        // Without the blind pass fair keeps its default Unknown, which would be counted as too
        // costly to prove.
        if (request.blind) {
            summary.fairProven += deal.fair == SolveVerdict::Cleared;
            summary.fairRefuted += deal.fair == SolveVerdict::Impossible;
            summary.fairUnknown += deal.fair == SolveVerdict::Unknown;
        }
        summary.nodes += deal.nodes;
        shares += deal.randomShare;
        summary.deals.push_back(deal);
    }
    summary.randomShare = summary.runs > 0 ? shares / summary.runs : 0.0;
    return summary;
}

}  // namespace Mosslight
