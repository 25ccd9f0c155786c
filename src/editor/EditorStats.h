// The editor's fairness check: the solver's statistics over seeded deals of the layout on
// the grid, run on a worker thread so that the editor keeps drawing and taking input. The
// main thread polls for progress and the result; leaving the editor cancels the run.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "solver/LevelStats.h"

namespace Mosslight::MapEditor {

class EditorStats {
public:
    EditorStats() = default;
    // A copy (a cloned editor) starts idle: a run belongs to the editor that started it.
    EditorStats(const EditorStats&) {}
    EditorStats& operator=(const EditorStats&) = delete;
    ~EditorStats() { Cancel(); }

    // Starts a run of `request` (a running one is cancelled first).
    void Start(StatsRequest request);
    // Stops a running run and waits for its worker.
    void Cancel();
    [[nodiscard]] bool Running() const { return _worker.joinable() && !_finished; }

    // Deals played so far and deals asked for.
    [[nodiscard]] int Done() const { return _done; }
    [[nodiscard]] int Total() const { return _total; }

    // Once the worker has finished: its summary (or the reason it has none), handed over
    // once; nothing while it runs or after it was taken.
    struct Outcome {
        std::optional<LevelSummary> summary;
        std::string error;
    };
    [[nodiscard]] std::optional<Outcome> TakeOutcome();

    // "solver X %, hint play Y %, random Z %" of a finished summary.
    [[nodiscard]] static std::string Verdict(const LevelSummary& summary);

private:
    std::thread _worker;
    std::atomic<bool> _cancel{false};
    std::atomic<bool> _finished{false};
    std::atomic<int> _done{0};
    std::atomic<int> _total{0};
    std::mutex _mutex;
    std::optional<Outcome> _outcome;
};

}  // namespace Mosslight::MapEditor
