// Shared pieces of the board tests: a world on a virtual clock of 1/60 s frames with the
// board scene built into it, the recording audio device, the game manager's side of the
// board (what it was told), the log, scripted touches at screen points, and the screen point
// of any tile as the board camera shows it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/InGameController.h"
#include "engine/EngineTestSupport.h"
#include "profile/User.h"
#include "runtime/audio/AudioOutput.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "runtime/input/Input.h"
#include "runtime/null/TestAudioDevice.h"
#include "runtime/resources/Resources.h"
#include "scenes/BoardScene.h"
#include "sound/ESound.h"
#include "sound/SoundManager.h"
#include "support/LogCapture.h"
#include "support/ScriptedInput.h"

namespace Mosslight::Testing {

using Velmora::Runtime::ScreenPoint;
using Velmora::Runtime::Vector3;

// Thirty plain tiles, three of each of ten pictures, all free to take.
inline MapDraft TenPictures() {
    MapDraft map;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x) map.Put(x, y * 2, 0, 1);
    return map;
}

class BoardTest : public ::testing::Test {
protected:
    BoardTest() {
        Velmora::Runtime::AudioOutput::SetDevice(&audio);
        Velmora::Runtime::Random::InitState(20240611u);
        Velmora::Core::User::Init();
        Velmora::Core::User::SetSound(true);
        Velmora::Core::SoundManager::Init();
        InGameController::Param::refreshUI = [this] { ++refreshes; };
        InGameController::Param::onPlayEnd = [this](bool cleared) { ends.push_back(cleared); };
        InGameController::Param::onMatch = nullptr;
        InGameController::Param::onMatchFail = nullptr;
        InGameController::Param::isPlaying = [this] { return paused; };
        board = Mosslight::Scenes::BuildBoard();
        controller = board.controller;
        world.Tick();
        audio.ResetRecord();
    }
    ~BoardTest() override {
        InGameController::Param::refreshUI = nullptr;
        InGameController::Param::onPlayEnd = nullptr;
        InGameController::Param::isPlaying = nullptr;
        Velmora::Runtime::AudioOutput::SetDevice(nullptr);
    }

    static std::string MapFile(const std::string& name) {
        const auto text = Velmora::Runtime::Resources::LoadText("text/maps/" + name);
        EXPECT_TRUE(text.has_value()) << name;
        return text.value_or(std::string());
    }

    // The picture-type count each shipped level's record deals.
    static int TypeCount(std::string_view level) {
        if (level == "level_004" || level == "level_005") return 3;
        if (level == "level_006") return 8;
        return 4;
    }

    // Loads a level and runs one frame, as the game manager would before play begins.
    bool Load(const std::string& mapText, int typeCount) {
        const bool loaded = controller->LoadData(mapText, typeCount);
        world.Tick();
        audio.ResetRecord();
        return loaded;
    }

    const Engine& engine() const { return *controller->GetEngine(); }

    // One frame: input's edges reset, `script` feeds this frame's events, the world runs.
    void Frame(const Mosslight::Testing::ScriptedInput::Script& script = {}) {
        scripted.Frame(script);
    }
    void Frames(int count) { scripted.Frames(count); }
    // Seconds of play with no input.
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // A finger down at `at` (the board reads it in this frame), and up again the next.
    void Tap(ScreenPoint at, long long finger = 1) { scripted.Tap(at, finger); }
    void Tap(int x, int y, int z) { Tap(ScreenOf(x, y, z)); }

    // Where a tile (or a board point in world units) shows on the screen.
    ScreenPoint ScreenOf(Vector3 point) const { return board.camera->WorldToScreenPoint(point); }
    ScreenPoint ScreenOf(int x, int y, int z) const {
        const Pae* tile = controller->FindBlock(x, y, z);
        EXPECT_NE(tile, nullptr) << x << "," << y << "," << z;
        return tile ? ScreenOf(tile->position()) : ScreenPoint{};
    }

    // Effects heard since the last reset, by sound name.
    std::vector<std::string> HeardEffects() const {
        std::vector<std::string> names;
        for (const std::string& path : audio.Effects()) {
            names.push_back(path.substr(path.find_last_of('/') + 1));
        }
        return names;
    }
    int Heard(std::string_view sound) const {
        const std::vector<std::string> names = HeardEffects();
        return static_cast<int>(std::count(names.begin(), names.end(), sound));
    }

    struct Cell {
        int x = 0, y = 0, z = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    void Tap(const Cell& cell) { Tap(cell.x, cell.y, cell.z); }

    // Tiles a player could take now, in map order.
    std::vector<Cell> Takeable() const {
        std::vector<Cell> cells;
        for (const Pae* tile : controller->Blocks()) {
            const int x = tile->x(), y = tile->y(), z = tile->z();
            if (engine().IsSelectable(x, y, z) && engine().IsClickable(x, y, z)) {
                cells.push_back({x, y, z});
            }
        }
        return cells;
    }
    // Takeable plain tiles by picture type.
    std::map<int, std::vector<Cell>> TakeableByPicture() const {
        std::map<int, std::vector<Cell>> pictures;
        for (const Cell& c : Takeable()) {
            if (KindAt(c.x, c.y, c.z) == BT::NORMAL) {
                pictures[engine().FilterType(c.x, c.y, c.z)].push_back(c);
            }
        }
        return pictures;
    }

    // After loading TenPictures(): copy `copy` (0-2) of the `index`-th picture (0-9).
    Cell P(int index, int copy) const {
        const std::map<int, std::vector<Cell>> pictures = TakeableByPicture();
        EXPECT_EQ(pictures.size(), 10u);
        auto it = pictures.begin();
        std::advance(it, index);
        return it->second.at(static_cast<std::size_t>(copy));
    }

    // A cell's kind on the board now.
    BT KindAt(int x, int y, int z) const { return engine().GetBlockType(x, y, z); }

    // The tray as the engine holds it: picture types, left to right.
    std::vector<int> TrayPictures() const {
        std::vector<int> pictures;
        for (int i = 0; i < engine().deckCount(); ++i)
            pictures.push_back(engine().GetFilterTypeInDeck(i));
        return pictures;
    }

    // What the board told the game manager and logged; declared before the world, which may
    // still report while it goes.
    LogCapture log;
    int refreshes = 0;
    std::vector<bool> ends;
    bool paused = false;
    Velmora::Runtime::TestAudioDevice audio;
    Velmora::Runtime::VirtualClock clock{1.0 / 60.0};
    Velmora::Runtime::World world{clock};
    Mosslight::Testing::ScriptedInput scripted{world};
    Mosslight::Scenes::BoardParts board;
    InGameController* controller = nullptr;
};

}  // namespace Mosslight::Testing
