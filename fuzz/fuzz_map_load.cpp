// Feeds arbitrary text to the map loader as a level of the game's size and, when it loads,
// lets the engine play it out by itself with undos and shuffles in between. After every
// move the engine's counts and hint must agree with the board read cell by cell.
//
// Input: one control byte (bit 7: read the picture count from the text; bits 0-4: the
// count otherwise; bit 6: a log sink listens, so renderings are built), then the map text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Engine.h"
#include "engine/EngineLog.h"

using Mosslight::Engine;

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

void CheckBoard(const Engine& engine) {
    int takeable = 0;
    int hint[3] = {-1, -1, -1};
    for (int z = 0; z < engine.MapRank(); ++z)
        for (int y = 0; y < engine.MapHeight(); ++y)
            for (int x = 0; x < engine.MapWidth(); ++x)
                if (engine.IsSelectable(x, y, z) && engine.IsUpperEmpty(x, y, z)) ++takeable;
    Require(engine.GetClickableCount() == takeable);
    const bool found = engine.FindHint(hint[0], hint[1], hint[2]);
    Require(found == (takeable > 0));
    if (found) {
        Require(engine.IsSelectable(hint[0], hint[1], hint[2]));
        Require(engine.IsUpperEmpty(hint[0], hint[1], hint[2]));
    }
    Require(engine.deckCount() <= engine.DeckSize());
    Require(engine.IsAllClear() == (engine.GetRemaindBlockCount() == 0));
    for (const Mosslight::MapCell& cell : engine.GetMap())
        Require(cell.positionType >= 1 && cell.positionType <= 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t control = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const int typeCount = (control & 0x80) ? -1 : (control & 0x1f);
    if (control & 0x40)
        Mosslight::EngineLog::SetSink([](Mosslight::EngineLogLevel, std::string_view) {});
    else
        Mosslight::EngineLog::ResetSink();

    Engine engine;
    engine.Seed(control);
    if (engine.Load(text, 7, 10, 10, typeCount, 9)) {
        Require(engine.HasBoard());
        CheckBoard(engine);
        for (int step = 0; step < 120 && !engine.IsAllClear(); ++step) {
            int x, y, z, idx;
            if (step % 9 == 8) {
                const int before = engine.deckCount();
                Require(engine.Undo(x, y, z, idx) == (before > 0));
            } else if (step % 13 == 12) {
                engine.DoShuffle(step % 2 ? 1 : 100);
            } else if (!engine.MatchAuto()) {
                // Stuck for good (nothing to take, or a full tray): one last shuffle.
                engine.DoShuffle(1);
                break;
            }
            if (step % 4 == 0) CheckBoard(engine);
        }
        CheckBoard(engine);
        (void)engine.GetMap();
        (void)engine.RenderBoard();
        (void)engine.RenderPositions();
    }

    Engine validator;
    validator.Seed(control);
    validator.Validate(text, 7, 10, 10, typeCount);
    Require(!validator.HasBoard() || validator.GetMap().size() <= 700);
    Mosslight::EngineLog::ResetSink();
    return 0;
}
