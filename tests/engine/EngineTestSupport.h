// Shared helpers of the engine tests: writing map texts the way the level editor does,
// catching the engine's log lines, and loading a board with a fixed random source.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineLog.h"

namespace Mosslight::Testing {

using BT = Engine::BlockType;

constexpr int V(BT kind) {
    return static_cast<int>(kind);
}

// A board being drawn: tiles by cell, written out in the editor's map format.
class MapDraft {
public:
    explicit MapDraft(int rank = 7, int width = 10, int height = 10)
        : _rank(rank), _width(width), _height(height), _cells(rank * width * height) {}

    MapDraft& Put(int x, int y, int z, int value, int positionType = 1) {
        _cells[(z * _height + y) * _width + x] = {value, positionType};
        return *this;
    }
    MapDraft& Put(int x, int y, int z, BT kind, int positionType = 1) {
        return Put(x, y, z, V(kind), positionType);
    }

    std::string Text(const std::string& typeCountLine = "0") const {
        std::string text;
        for (int z = 0; z < _rank; ++z) {
            for (int y = 0; y < _height; ++y) {
                for (int x = 0; x < _width; ++x) {
                    const auto& [value, type] = _cells[(z * _height + y) * _width + x];
                    if (x > 0) text += ',';
                    text += value == 0 ? "0" : std::to_string(value) + "." + std::to_string(type);
                }
                text += '\n';
            }
            text += '\n';
        }
        return text + typeCountLine;
    }

    int Rank() const { return _rank; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    int _rank, _width, _height;
    std::vector<std::pair<int, int>> _cells;
};

struct LogLine {
    EngineLogLevel level;
    std::string text;
    friend bool operator==(const LogLine&, const LogLine&) = default;
};

inline void PrintTo(const LogLine& line, std::ostream* os) {
    *os << static_cast<int>(line.level) << ":\"" << line.text << "\"";
}

// Installs a sink for the life of the object and keeps every line.
class EngineLogCapture {
public:
    explicit EngineLogCapture(bool withRenderings = true) {
        EngineLog::SetSink(
            [this](EngineLogLevel level, std::string_view text) {
                lines.push_back({level, std::string(text)});
            },
            withRenderings);
    }
    ~EngineLogCapture() { EngineLog::ResetSink(); }
    EngineLogCapture(const EngineLogCapture&) = delete;
    EngineLogCapture& operator=(const EngineLogCapture&) = delete;

    bool Has(EngineLogLevel level, const std::string& text) const {
        return std::find(lines.begin(), lines.end(), LogLine{level, text}) != lines.end();
    }
    bool HasInfo(const std::string& text) const { return Has(EngineLogLevel::Info, text); }
    int Count(const std::string& text) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const LogLine& l) { return l.text == text; }));
    }
    // Lines that are not board renderings (those start with a line feed).
    std::vector<std::string> Plain() const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.text.empty() || l.text[0] != '\n') out.push_back(l.text);
        return out;
    }

    std::vector<LogLine> lines;
};

// Loads a draft into a seeded engine; the game's dimensions unless the draft says otherwise.
inline bool LoadDraft(Engine& engine, const MapDraft& draft, int typeCount = 0, int deckSize = 9,
                      std::uint32_t seed = 7) {
    engine.Seed(seed);
    return engine.Load(draft.Text(), draft.Rank(), draft.Width(), draft.Height(), typeCount,
                       deckSize);
}

// Pushes the tile of a cell into the tray and takes it off the board, as a tap does.
inline int Take(Engine& engine, int x, int y, int z) {
    const int slot = engine.PushToDeck(x, y, z);
    engine.MatchBlock(x, y, z);
    return slot;
}

inline std::vector<int> TrayPictures(const Engine& engine) {
    std::vector<int> pictures;
    for (const DeckEntry& entry : engine.TileDeck()) pictures.push_back(entry.pictureType);
    return pictures;
}

}  // namespace Mosslight::Testing
