// Turning a map text into a dealt, shuffled board, and validating a level by letting the
// engine play it out by itself.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/MapText.h"

namespace Mosslight {

namespace {

// A malformed map is refused with a line that says where, so a designer can mend it.
void RejectCell(std::size_t line, std::size_t column, std::string_view piece,
                std::string_view why) {
    EngineLog::Warning("Load: line " + std::to_string(line + 1) + ", column " +
                       std::to_string(column) + ": \"" + std::string(piece) + "\" " +
                       std::string(why));
}

bool IsPictureBearing(int value) {
    return Engine::IsContaindType(value);
}

}  // namespace

// Parses into fresh maps; a malformed text leaves the engine as it was.
bool Engine::ParseMap(std::string_view rawData, int rank, int width, int height,
                      std::vector<std::int32_t>& types,
                      std::vector<std::int32_t>& positions) const {
    const std::size_t cells = static_cast<std::size_t>(rank) * width * height;
    types.assign(cells, 0);
    positions.assign(cells, 0);
    const int rowLines = rank * height;
    int row = 0;  // row lines so far: layer row / height, row row % height
    bool ok = true;
    MapText::ForEachPart(rawData, '\n', [&](std::string_view line, std::size_t lineIndex) {
        if (!ok) return;
        const auto pieces = static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
        if (pieces < static_cast<std::size_t>(width)) return;
        if (row >= rowLines) {
            EngineLog::Warning("Load: line " + std::to_string(lineIndex + 1) +
                               " is one row line more than the board's " +
                               std::to_string(rowLines));
            ok = false;
            return;
        }
        const int y = row % height;
        const int z = row / height;
        MapText::ForEachPart(line, ',', [&](std::string_view piece, std::size_t column) {
            if (!ok) return;
            std::string_view parts[2];
            const std::size_t partCount =
                MapText::ForEachPart(piece, '.', [&](std::string_view part, std::size_t k) {
                    if (k < 2) parts[k] = part;
                });
            if (partCount != 2) return;  // not a tile: the cell stays empty
            int value = 0;
            int positionType = 0;
            if (!MapText::ParseInt(parts[0], value) || !MapText::ParseInt(parts[1], positionType)) {
                RejectCell(lineIndex, column, piece, "is not a number pair");
                ok = false;
            } else if (positionType < 0 || positionType > 4) {
                RejectCell(lineIndex, column, piece, "has a position type outside 0-4");
                ok = false;
            } else if (value < 0) {
                RejectCell(lineIndex, column, piece, "has a negative block value");
                ok = false;
            } else if (value == 0) {
                // No tile, whatever placement was left in the piece.
            } else if (positionType == 0) {
                RejectCell(lineIndex, column, piece, "is a tile without a position type");
                ok = false;
            } else if (column >= static_cast<std::size_t>(width)) {
                RejectCell(lineIndex, column, piece, "lies past the last column");
                ok = false;
            } else {
                const std::size_t i = (static_cast<std::size_t>(z) * height + y) * width + column;
                types[i] = value;
                positions[i] = positionType;
            }
        });
        ++row;
    });
    return ok;
}

bool Engine::Load(std::string_view rawData, int rank, int width, int height, int inNormalTypeCnt,
                  int deckSize) {
    const auto cells = static_cast<std::int64_t>(rank) * width * height;
    if (rank < 1 || width < 1 || height < 1 || rank > MAX_EXTENT || width > MAX_EXTENT ||
        height > MAX_EXTENT || cells > MAX_CELLS) {
        EngineLog::Warning("Load: a board of " + std::to_string(rank) + " layers, " +
                           std::to_string(width) + " columns and " + std::to_string(height) +
                           " rows is not playable");
        return false;
    }
    if (deckSize < 1) {
        EngineLog::Warning("Load: a tray of " + std::to_string(deckSize) +
                           " slots is not playable");
        return false;
    }
    std::vector<std::int32_t> types;
    std::vector<std::int32_t> positions;
    if (!ParseMap(rawData, rank, width, height, types, positions)) return false;

    _mapRank = rank;
    _mapHeight = height;
    _mapWidth = width;
    _normalTypeCnt = inNormalTypeCnt;
    _deckSize = deckSize;
    _typeMap = std::move(types);
    _positionMap = std::move(positions);
    _timerMap.assign(_typeMap.size(), 0.0f);
    _tileDeck.clear();
    _deckHistory.clear();
    _hasBoard = true;

    if (_normalTypeCnt == -1) {
        const std::size_t lastFeed = rawData.rfind('\n');
        const std::string_view lastLine =
            lastFeed == std::string_view::npos ? rawData : rawData.substr(lastFeed + 1);
        if (!MapText::ParseInt(lastLine, _normalTypeCnt)) _normalTypeCnt = 0;
    }

    int pictureCells = 0;
    for (std::size_t i = 0; i < _typeMap.size(); ++i) {
        const int value = _typeMap[i];
        _timerMap[i] = value == 21000   ? 10.0f
                       : value == 22000 ? 20.0f
                       : value == 23000 ? 30.0f
                                        : 0.0f;
        if (IsPictureBearing(value)) ++pictureCells;
    }

    // A negative count means nothing sensible; like 0 it deals as many pictures as the
    // tiles allow. Picture types stop at 999, the most a block value can carry.
    const int groups = pictureCells / 3;
    _normalTypeCnt = _normalTypeCnt <= 0 ? groups : std::min(groups, _normalTypeCnt);
    _normalTypeCnt = std::min(_normalTypeCnt, MAX_PICTURE_TYPE);

    if (pictureCells % 3 != 0) {
        EngineLog::Info("typeList.Length " + std::to_string(pictureCells) +
                        " % 3 == " + std::to_string(pictureCells % 3));
        RebuildCaches();
        return false;
    }
    DealPictures(_normalTypeCnt);
    RebuildCaches();
    DoShuffle(100);
    if (DEBUG && EngineLog::WantsRenderings())
        EngineLog::Info("[[ BEGIN ]] " + DrawMathLine(-1, -1, -1, -1, -1, -1));
    return true;
}

// Pictures go out in groups of three, 1, 1, 1, 2, 2, 2, ... wrapping after the last type,
// so every picture can be cleared. A dealt tile keeps its kind and takes the new picture.
void Engine::DealPictures(int pictureCount) {
    int dealt = 0;
    for (std::int32_t& value : _typeMap) {
        if (IsPictureBearing(value)) {
            const int picture = pictureCount > 0 ? (dealt / 3) % pictureCount + 1 : 1;
            value = value - value % 1000 + picture;
            ++dealt;
        } else if (value == static_cast<int>(BlockType::NUM_1)) {
            value = static_cast<int>(BlockType::NUM_1_ON);
        }
    }
}

bool Engine::Validate(std::string_view data, int rank, int width, int height, int inNormalTypeCnt) {
    if (!Load(data, rank, width, height, inNormalTypeCnt, 10)) {
        EngineLog::Info("Load Fail");
        return false;
    }
    PlayAutoMatch(100);
    const bool clear = IsAllClear();
    if (DEBUG && EngineLog::WantsRenderings())
        EngineLog::Info("[[ END ]]" + DrawMathLine(-1, -1, -1, -1, -1, -1));
    DropBoard();
    return clear;
}

}  // namespace Mosslight
