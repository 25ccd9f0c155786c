// Shuffling the plain pictures, choosing a hint tile, and the engine's self-play that
// validates a level.
#include <algorithm>
#include <bit>
#include <string>

#include "engine/Engine.h"
#include "engine/EngineLog.h"

namespace Mosslight {

bool Engine::IsShuffleTarget(int blockValue) {
    if (blockValue >= 1 && blockValue <= 999) return true;
    if (IsContaindType(blockValue)) return false;  // hidden and ice keep their dealt picture
    switch (GetBlockType(blockValue)) {
        case BlockType::BLANK:
        case BlockType::ROCK_1:
        case BlockType::ROCK_2:
        case BlockType::ROCK_3:
        case BlockType::KEY_1:
        case BlockType::KEY_1_LOCK:
        case BlockType::KEY_2:
        case BlockType::KEY_2_LOCK:
        case BlockType::KEY_3:
        case BlockType::KEY_3_LOCK:
        case BlockType::MISSION:
        case BlockType::STEAL:
        case BlockType::BLACK_1:
        case BlockType::BLACK_2:
        case BlockType::BLACK_3:
            return false;
        default:
            break;
    }
    const bool numbered = blockValue >= 11000 && blockValue <= 19001 &&
                          (blockValue % 1000 == 0 || blockValue % 1000 == 1);
    return !numbered;
}

// Each exchange swaps an entry of the first half with one of the second half; with an odd
// number of targets the last keeps its picture.
void Engine::Shuffle() {
    if (!_hasBoard) return;
    std::vector<int>& cells = _shuffleCells;
    std::vector<int>& values = _shuffleValues;
    cells.clear();
    values.clear();
    for (int i = 0; i < static_cast<int>(_typeMap.size()); ++i) {
        const int value = _typeMap[i];
        if (value != 0 && IsShuffleTarget(value)) {
            cells.push_back(i);
            values.push_back(value);
        }
    }
    const int half = static_cast<int>(values.size()) / 2;
    for (int round = 0; round < 10; ++round)
        for (int i = 0; i < half; ++i) {
            const int j = (_random ? DrawRandom(0, half) : DrawOwn(half)) + half;
            std::swap(values[i], values[j]);
        }
    // Targets are all selectable, so only the values move; covers and counts stay.
    for (std::size_t k = 0; k < cells.size(); ++k) _typeMap[cells[k]] = values[k];
}

bool Engine::DoShuffle(int maxCount) {
    if (!_hasBoard) return false;
    Shuffle();
    int loopCnt = 0;
    int x, y, z;
    while (!FindHint(x, y, z) && loopCnt < 100) {
        Shuffle();
        ++loopCnt;
    }
    if (loopCnt == maxCount) {
        EngineLog::Error("Shuffle loopCnt : " + std::to_string(maxCount));
        return false;
    }
    return true;
}

// Stage by tray size: empty, any takeable tile; one or two entries, a tile of a tray
// picture; three or more, a tile that completes a triple; failing that, any takeable tile.
bool Engine::FindHint(int& x1, int& y1, int& z1) const {
    x1 = y1 = z1 = -1;
    const int trayCount = deckCount();
    const int needed = trayCount >= 3 ? 2 : 1;
    // The tray's pictures held often enough for a tile of them to be wanted; a tray of
    // n entries wants at most n pictures.
    int wanted[16];
    int wantedCount = 0;
    bool manyWanted = false;
    for (int k = 0; k < trayCount; ++k) {
        const int picture = _tileDeck[k].pictureType;
        if (CountInTray(picture) < needed ||
            std::find(wanted, wanted + wantedCount, picture) != wanted + wantedCount)
            continue;
        if (wantedCount == 16) {
            manyWanted = true;  // a huge tray: ask the tray cell by cell instead
            break;
        }
        wanted[wantedCount++] = picture;
    }
    const auto isWanted = [&](int value) {
        const int picture = FilterType(value);
        if (manyWanted) return CountInTray(picture) >= needed;
        return std::find(wanted, wanted + wantedCount, picture) != wanted + wantedCount;
    };
    int first = -1;
    int chosen = -1;
    for (std::size_t word = 0; word < _takeable.size() && chosen < 0; ++word) {
        for (std::uint64_t bits = _takeable[word]; bits != 0; bits &= bits - 1) {
            const int i = static_cast<int>(word * 64) + std::countr_zero(bits);
            if (first < 0) first = i;
            if (wantedCount == 0 && !manyWanted) break;
            if (isWanted(_typeMap[i])) {
                chosen = i;
                break;
            }
        }
        if (wantedCount == 0 && !manyWanted && first >= 0) break;
    }
    if (chosen < 0) chosen = first;
    if (chosen < 0) return false;
    x1 = chosen % _mapWidth;
    y1 = chosen / _mapWidth % _mapHeight;
    z1 = chosen / (_mapWidth * _mapHeight);
    return true;
}

bool Engine::IsMatchable(int x1, int y1, int z1, int x2, int y2, int z2) const {
    if (!IsSelectable(x1, y1, z1) || !IsSelectable(x2, y2, z2)) return false;
    if (!IsUpperEmpty(x1, y1, z1) || !IsUpperEmpty(x2, y2, z2)) return false;
    const int a = _typeMap[Index(x1, y1, z1)];
    const int b = _typeMap[Index(x2, y2, z2)];
    return a == b || FilterType(a) == FilterType(b);
}

bool Engine::MatchAuto() {
    EngineLog::Info("MatchAuto");
    int x, y, z;
    if (!FindHint(x, y, z)) return false;
    if (!IsAvailableToPush()) {
        EngineLog::Info("END");
        return false;
    }
    EngineLog::Info("IsAvailableToPush");
    if (DEBUG && EngineLog::WantsRenderings()) EngineLog::Info(DrawMathLine(x, y, z, -1, -1, -1));
    PushToDeck(x, y, z);
    MatchBlock(x, y, z);
    int idx1, idx2, idx3;
    if (CheckMatch(idx1, idx2, idx3)) {
        MatchSPBlock(GetBlockTypeInDeck(idx1));
        RemoveTileInDeck(idx1, idx2, idx3);
    }
    return true;
}

void Engine::PlayAutoMatch(int maxCount) {
    for (int tried = 0; !IsAllClear() && tried < maxCount; ++tried) {
        if (MatchAuto()) continue;
        // A failed move can never be followed by a good one: shuffles do not change
        // which tiles can be taken, and a full tray stays full. With nobody listening
        // to the log, the remaining shuffles would change nothing anyone sees.
        if (!EngineLog::HasSink()) break;
        Shuffle();
    }
}

}  // namespace Mosslight
