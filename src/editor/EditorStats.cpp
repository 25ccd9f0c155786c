// The editor's background statistics; see EditorStats.h.
#include "editor/EditorStats.h"

#include <cmath>
#include <utility>

namespace Mosslight::MapEditor {

void EditorStats::Start(StatsRequest request) {
    // Ends an earlier worker first, since assigning to a std::thread that is still joinable
    // terminates the program. The flags are reset afterwards because Cancel itself sets _cancel.
    Cancel();
    _cancel = false;
    _finished = false;
    _done = 0;
    _total = request.runs;
    {
        std::lock_guard lock(_mutex);
        _outcome.reset();
    }
    _worker = std::thread([this, request = std::move(request)] {
        Outcome outcome;
        outcome.summary = RunLevelStats(
            request, outcome.error,
            [this](int done, int total) {
                _done = done;
                _total = total;
            },
            &_cancel);
        {
            std::lock_guard lock(_mutex);
            _outcome = std::move(outcome);
        }
        // Set only after the outcome is stored, so a TakeOutcome that sees it finds the result.
        _finished = true;
    });
}

void EditorStats::Cancel() {
    _cancel = true;
    // Blocks until the run returns; the worker uses this object's members and must not outlive it.
    if (_worker.joinable()) _worker.join();
    std::lock_guard lock(_mutex);
    _outcome.reset();
}

std::optional<EditorStats::Outcome> EditorStats::TakeOutcome() {
    if (!_finished) return std::nullopt;
    if (_worker.joinable()) _worker.join();
    std::lock_guard lock(_mutex);
    std::optional<Outcome> outcome = std::move(_outcome);
    // A moved-from optional still counts as filled; without the reset the next call would hand out
    // a spent outcome.
    _outcome.reset();
    return outcome;
}

std::string EditorStats::Verdict(const LevelSummary& summary) {
    // A rate of 0.456 gives 45.6 and is shown as 46.
    const auto percent = [&summary](int count) {
        return std::to_string(static_cast<int>(std::lround(summary.Rate(count) * 100.0)));
    };
    return "solver " + percent(summary.solverCleared) + " %, hint play " +
           percent(summary.hintCleared) + " %, random " + percent(summary.randomCleared) + " %";
}

}  // namespace Mosslight::MapEditor
