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

}  // namespace

// Parses into fresh maps; a malformed text leaves the engine as it was.
bool Engine::ParseMap(std::string_view rawData, int rank, int width, int height,
                      std::vector<std::int32_t>& types,
                      std::vector<std::int32_t>& positions) const {
    const std::size_t cells = static_cast<std::size_t>(rank) * width * height;
    types.assign(cells, 0);
    positions.assign(cells, 0);
    const int rowLines = rank * height;
    int row = 0;  // row lines read: the next is row (row % height) of layer (row / height)
    std::size_t lineStart = 0;
    for (std::size_t lineIndex = 0;; ++lineIndex) {
        const std::size_t lineEnd = std::min(rawData.find('\n', lineStart), rawData.size());
        const std::string_view line = rawData.substr(lineStart, lineEnd - lineStart);
        const auto pieces = static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
        if (pieces >= static_cast<std::size_t>(width)) {
            if (row >= rowLines) {
                EngineLog::Warning("Load: line " + std::to_string(lineIndex + 1) +
                                   " is one row line more than the board's " +
                                   std::to_string(rowLines));
                return false;
            }
            const std::size_t rowBase = static_cast<std::size_t>(row) * width;
            std::size_t at = 0;
            for (std::size_t column = 0;; ++column) {
                const std::size_t pieceStart = at;
                std::size_t dot = 0;
                int dots = 0;
                for (; at < line.size() && line[at] != ','; ++at)
                    if (line[at] == '.') ++dots, dot = at;
                const std::string_view piece = line.substr(pieceStart, at - pieceStart);
                // Only a piece of exactly two parts is a tile; anything else is an empty cell.
                if (dots == 1) {
                    std::int32_t value = 0;
                    std::int32_t positionType = 0;
                    if (!ParseTile(piece, dot - pieceStart, lineIndex, column, width, value,
                                   positionType))
                        return false;
                    if (value != 0) {
                        types[rowBase + column] = value;
                        positions[rowBase + column] = positionType;
                    }
                }
                if (at >= line.size()) break;
                ++at;
            }
            ++row;
        }
        if (lineEnd >= rawData.size()) return true;
        lineStart = lineEnd + 1;
    }
}

// One "{value}.{position type}" piece. Values of 0 leave the cell empty.
bool Engine::ParseTile(std::string_view piece, std::size_t dot, std::size_t line,
                       std::size_t column, int width, std::int32_t& value,
                       std::int32_t& positionType) {
    int v = 0;
    int p = 0;
    const char* why = nullptr;
    if (!MapText::ParseInt(piece.substr(0, dot), v) || !MapText::ParseInt(piece.substr(dot + 1), p))
        why = "is not a number pair";
    else if (p < 0 || p > 4)
        why = "has a position type outside 0-4";
    else if (v < 0)
        why = "has a negative block value";
    else if (v == 0)
        return true;
    else if (p == 0)
        why = "is a tile without a position type";
    else if (column >= static_cast<std::size_t>(width))
        why = "lies past the last column";
    if (why) {
        RejectCell(line, column, piece, why);
        return false;
    }
    value = v;
    positionType = p;
    return true;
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
        if (IsContaindType(value)) ++pictureCells;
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
        if (IsContaindType(value)) {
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
