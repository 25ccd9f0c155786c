// The puzzle: one level's board of stacked tiles, the tray they go into, and every rule of
// taking, matching, special-tile reactions, shuffling and hinting. No drawing, input or
// timing: the board view, the level editor and the level tool drive it.
//
// Coordinates are x (column, 0 at the left), y (row, 0 at the top), z (layer, 0 at the
// bottom). Scan order is layer, then row, then column, each ascending; every search, count
// and deal follows it. Calls on cells outside the board, on tray indexes outside the tray,
// or on an engine without a board (before Load, after Dispose) answer with a safe default
// and change nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CellChange.h"
#include "engine/DeckEntry.h"
#include "engine/MapCell.h"

namespace Mosslight {

class Engine {
public:
    // Tile kinds. Plain, hidden and ice tiles carry a picture type 1...999 in the last
    // three digits of their block value; every other value is its own kind.
    enum class BlockType : std::int32_t {
        BLANK = 0,
        NORMAL = 1,
        ROCK_1 = 2000,
        ROCK_2 = 2001,
        ROCK_3 = 2002,
        KEY_1 = 3000,
        KEY_1_LOCK = 3001,
        KEY_2 = 4000,
        KEY_2_LOCK = 4001,
        KEY_3 = 5000,
        KEY_3_LOCK = 5001,
        HIDDEN = 6000,
        MISSION = 7000,
        ICE = 8000,
        STEAL = 9000,
        BLACK_1 = 21000,
        BLACK_2 = 22000,
        BLACK_3 = 23000,
        NUM_1 = 11000,
        NUM_2 = 12000,
        NUM_3 = 13000,
        NUM_4 = 14000,
        NUM_5 = 15000,
        NUM_6 = 16000,
        NUM_7 = 17000,
        NUM_8 = 18000,
        NUM_9 = 19000,
        NUM_1_ON = 11001,
        NUM_2_ON = 12001,
        NUM_3_ON = 13001,
        NUM_4_ON = 14001,
        NUM_5_ON = 15001,
        NUM_6_ON = 16001,
        NUM_7_ON = 17001,
        NUM_8_ON = 18001,
        NUM_9_ON = 19001,
    };

    // A uniform integer draw in [minInclusive, maxExclusive).
    using RandomRange = std::function<int(int minInclusive, int maxExclusive)>;

    // Largest board Load accepts; the game's board is 7 x 10 x 10.
    static constexpr int MAX_EXTENT = 1000;
    static constexpr int MAX_CELLS = 1000000;
    static constexpr int MAX_PICTURE_TYPE = 999;

    Engine();

    // When true, loading, validation and self-play write board renderings to the log.
    bool DEBUG = true;

    int MapRank() const { return _mapRank; }
    int MapHeight() const { return _mapHeight; }
    int MapWidth() const { return _mapWidth; }

    // --- Random source (shuffles). Default: a generator seeded from the device. ---
    void SetRandom(RandomRange random);  // empty: back to the engine's own generator
    void Seed(std::uint32_t seed);       // seeds the engine's own generator and uses it

    // --- Block values and board queries ---
    static constexpr BlockType GetBlockType(int type);
    BlockType GetBlockType(int x, int y, int z) const;
    static constexpr int FilterType(int type);
    int FilterType(int x, int y, int z) const;
    static constexpr bool IsContaindType(int blockType);
    bool IsContaindType(int x, int y, int z) const;
    bool IsSelectable(int x, int y, int z) const;
    bool IsUpperEmpty(int x, int y, int z) const;
    bool IsClickable(int x, int y, int z) const;
    int GetPositionType(int x, int y, int z) const;
    // The raw block value of a cell (picture included); 0 outside the board.
    int GetBlockValue(int x, int y, int z) const {
        return InBoard(x, y, z) ? _typeMap[Index(x, y, z)] : 0;
    }
    // One bit per cell in scan order (bit i of word i / 64 for cell index
    // (z * MapHeight + y) * MapWidth + x): set when the tile there can be taken. Solvers
    // walk it instead of asking every cell.
    const std::vector<std::uint64_t>& TakeableBits() const { return _takeable; }
    // Writes a cell's block value and keeps its placement, as the rules' own writes do; for
    // tools that pose what-ifs (a guess at a face-down picture). No tile, no change.
    void SetBlockValue(int x, int y, int z, int value) {
        if (InBoard(x, y, z) && _positionMap[Index(x, y, z)] != 0) SetValue(x, y, z, value);
    }
    int GetRemaindBlockCount() const;
    int GetClickableCount() const;
    bool IsAllClear() const;
    std::vector<MapCell> GetMap() const;

    // --- Loading ---
    bool Load(std::string_view rawData, int rank, int width, int height, int inNormalTypeCnt,
              int deckSize);
    bool Validate(std::string_view data, int rank, int width, int height, int inNormalTypeCnt);
    void Dispose();
    bool HasBoard() const { return _hasBoard; }
    int NormalTypeCnt() const { return _normalTypeCnt; }

    // --- Tray ---
    bool IsAvailableToPush() const;
    int deckCount() const { return static_cast<int>(_tileDeck.size()); }
    int DeckSize() const { return _deckSize; }
    // Returns the slot taken, or -1 (nothing pushed) for a cell that holds no tile, a cell
    // outside the board or a full tray.
    int PushToDeck(int x, int y, int z);
    bool CheckMatch(int& idx1, int& idx2, int& idx3) const;
    bool TryMatchInDeck(int inputType) const;
    void RemoveTileInDeck(int idx1, int idx2, int idx3);
    BlockType GetBlockTypeInDeck(int idx) const;
    int GetFilterTypeInDeck(int idx) const;
    bool IsAvailableToUndo() const { return !_tileDeck.empty(); }
    bool Undo(int& x, int& y, int& z, int& idx);
    const std::vector<DeckEntry>& TileDeck() const { return _tileDeck; }
    const std::vector<DeckEntry>& DeckHistory() const { return _deckHistory; }

    // --- Special tiles ---
    std::vector<CellChange> MatchBlock(int x1, int y1, int z1);
    std::vector<CellChange> MatchSPBlock(BlockType inBlockType);
    float GetTimer(int x, int y, int z) const;
    bool UpdateTimer(int x, int y, int z, float dt);
    bool IsContainedTimer(int x, int y, int z) const;
    bool IsScreenBlack(int x, int y, int z) const;

    // --- Shuffle, hint and self-play ---
    bool DoShuffle(int maxCount);
    bool FindHint(int& x1, int& y1, int& z1) const;
    bool IsMatchable(int x1, int y1, int z1, int x2, int y2, int z2) const;
    bool MatchAuto();

    // --- Diagnostic renderings for tools (empty without a board) ---
    std::string RenderBoard() const { return DrawMathLine(-1, -1, -1, -1, -1, -1); }
    std::string RenderPositions() const { return GetPositionMap(); }

private:
    static constexpr bool IsIceBlock(int blocktype);
    static constexpr bool IsCountTarget(int blockType);
    static constexpr bool IsSelectable(int blockType);
    static bool IsShuffleTarget(int blockValue);

    bool InBoard(int x, int y, int z) const;
    int Index(int x, int y, int z) const { return (z * _mapHeight + y) * _mapWidth + x; }
    bool UpperEmptyAt(int x, int y, int z) const;

    // Every write to the board goes through these, so the counts and the set of takeable
    // cells stay in step with the maps.
    void SetCell(int x, int y, int z, int value, int positionType);
    void SetValue(int x, int y, int z, int value);
    void RebuildCaches();
    void RefreshTakeable(int x, int y, int z);
    void RefreshColumnBelow(int x, int y, int z);
    void DropBoard();
    int CountInTray(int picture) const;

    bool ParseMap(std::string_view rawData, int rank, int width, int height,
                  std::vector<std::int32_t>& types, std::vector<std::int32_t>& positions) const;
    static bool ParseTile(std::string_view piece, std::size_t dot, std::size_t line,
                          std::size_t column, int width, std::int32_t& value,
                          std::int32_t& positionType);
    void DealPictures(int pictureCount);

    std::vector<CellChange> BreakArroundBlocks(int x1, int y1, int z1);
    std::vector<CellChange> RemoveBlockByType(int blockType);
    std::vector<CellChange> SetEnableNumberBlock(int blockType);
    void RemoveAllBlock();

    int DrawRandom(int minInclusive, int maxExclusive);
    // A uniform draw in [0, range) from the engine's own generator, by multiply and shift,
    // rejecting the few values that would bias it.
    std::uint32_t DrawOwn(std::uint32_t range) {
        std::uint64_t product = std::uint64_t{_generator()} * range;
        if (static_cast<std::uint32_t>(product) < range) {
            const std::uint32_t threshold = (0u - range) % range;
            while (static_cast<std::uint32_t>(product) < threshold)
                product = std::uint64_t{_generator()} * range;
        }
        return static_cast<std::uint32_t>(product >> 32);
    }
    void Shuffle();
    void PlayAutoMatch(int maxCount);

    std::string DrawMathLine(int x1, int y1, int z1, int x2, int y2, int z2) const;
    std::string GetPositionMap() const;
    std::string PrintMap(const std::vector<std::string>& grid) const;

    int _mapRank = 1;
    int _mapHeight = 7;
    int _mapWidth = 15;
    std::vector<std::int32_t> _positionMap;
    std::vector<std::int32_t> _typeMap;
    std::vector<float> _timerMap;
    int _normalTypeCnt = 0;
    std::vector<DeckEntry> _tileDeck;
    std::vector<DeckEntry> _deckHistory;
    int _deckSize = 0;

    bool _hasBoard = false;
    // Cells whose value counts toward clearing, and one bit per cell that is selectable and
    // uncovered, in scan order: the hint and the self-play read these instead of the maps.
    int _countTargets = 0;
    std::vector<std::uint64_t> _takeable;

    RandomRange _random;
    std::mt19937 _generator;
    std::vector<int> _shuffleCells;  // scratch of Shuffle, kept to avoid allocating
    std::vector<int> _shuffleValues;
};

// The block-value encoding, inline because every board scan asks it for each cell.

constexpr Engine::BlockType Engine::GetBlockType(int type) {
    if (type >= 1 && type <= 999) return BlockType::NORMAL;
    if (type >= 6000 && type <= 6999) return BlockType::HIDDEN;
    if (type >= 8000 && type <= 8999) return BlockType::ICE;
    return static_cast<BlockType>(type);
}

constexpr bool Engine::IsContaindType(int blockType) {
    return (blockType >= 1 && blockType <= 999) || (blockType >= 6000 && blockType <= 6999) ||
           (blockType >= 8000 && blockType <= 8999);
}

constexpr int Engine::FilterType(int type) {
    return IsContaindType(type) ? type % 1000 : type;
}

constexpr bool Engine::IsIceBlock(int blocktype) {
    return blocktype >= 8000 && blocktype <= 8999;
}

// Empty cells, stones, locks and steel never count toward clearing.
constexpr bool Engine::IsCountTarget(int blockType) {
    switch (blockType) {
        case 0:
        case 2000:
        case 2001:
        case 2002:
        case 3001:
        case 4001:
        case 5001:
        case 9000:
            return false;
        default:
            return true;
    }
}

// Ice and closed numbered tiles (11000, 12000, ... 19000) count but cannot be taken yet.
constexpr bool Engine::IsSelectable(int blockType) {
    if (!IsCountTarget(blockType) || IsIceBlock(blockType)) return false;
    return !(blockType >= 11000 && blockType <= 19000 && blockType % 1000 == 0);
}

}  // namespace Mosslight
