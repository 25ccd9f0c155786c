// The tray: tiles of one picture stand together, three alike clear, and undo takes back
// the newest tile still waiting in the tray.
#include <string>

#include "engine/Engine.h"
#include "engine/EngineLog.h"

namespace Mosslight {

bool Engine::IsAvailableToPush() const {
    return deckCount() < _deckSize;
}

// Returns the slot the tile went into, or -1 with nothing changed if the cell is outside the board
// or empty, or the tray is full. The board keeps its tile: the caller clears the cell afterwards,
// as MatchAuto does with MatchBlock, because the entry is read from the board here.
int Engine::PushToDeck(int x, int y, int z) {
    if (!InBoard(x, y, z) || !IsAvailableToPush()) return -1;
    const int i = Index(x, y, z);
    if (_positionMap[i] == 0) return -1;
    // The placement is kept along with the picture because Undo needs both to restore the cell
    // once it is empty.
    const DeckEntry entry{x, y, z, FilterType(_typeMap[i]), _positionMap[i]};
    // A new tile joins the right end of the run of its picture, or the end of the tray.
    int at = deckCount();
    bool passedRun = false;
    // With pictures 5 5 7 in the tray, a new 5 finds the run's end at slot 2 and goes in there. A
    // new 7 sees no entry after its run, so it keeps the default, slot 3.
    for (int k = 0; k < deckCount(); ++k) {
        if (_tileDeck[k].pictureType == entry.pictureType) {
            passedRun = true;
        } else if (passedRun) {
            at = k;
            break;
        }
    }
    _tileDeck.insert(_tileDeck.begin() + at, entry);
    _deckHistory.push_back(entry);
    return at;
}

// Counting neighbours is enough because PushToDeck keeps equal pictures side by side. The three
// slots come back in ascending order, or all as -1 when nothing clears.
bool Engine::CheckMatch(int& idx1, int& idx2, int& idx3) const {
    int run = 0;
    for (int k = 0; k < deckCount(); ++k) {
        run = (k > 0 && _tileDeck[k].pictureType == _tileDeck[k - 1].pictureType) ? run + 1 : 1;
        if (run == 3) {
            idx1 = k - 2;
            idx2 = k - 1;
            idx3 = k;
            return true;
        }
    }
    idx1 = idx2 = idx3 = -1;
    return false;
}

// Compares the picture as given, so the caller filters it first; TryMatchInDeck does its own
// filtering.
int Engine::CountInTray(int picture) const {
    int count = 0;
    for (const DeckEntry& entry : _tileDeck) count += entry.pictureType == picture;
    return count;
}

// True when two of this picture already wait, so that one more would complete a triple.
bool Engine::TryMatchInDeck(int inputType) const {
    const int picture = FilterType(inputType);
    int count = 0;
    for (const DeckEntry& entry : _tileDeck)
        if (entry.pictureType == picture && ++count == 2) return true;
    return false;
}

void Engine::RemoveTileInDeck(int idx1, int idx2, int idx3) {
    // Erasing from the highest slot down keeps the lower ones valid, which relies on the ascending
    // order CheckMatch gives. The history is left alone; Undo passes over entries whose tile is
    // gone.
    for (int idx : {idx3, idx2, idx1})
        if (idx >= 0 && idx < deckCount()) _tileDeck.erase(_tileDeck.begin() + idx);
}

Engine::BlockType Engine::GetBlockTypeInDeck(int idx) const {
    return idx >= 0 && idx < deckCount() ? GetBlockType(_tileDeck[idx].pictureType)
                                         : BlockType::BLANK;
}

int Engine::GetFilterTypeInDeck(int idx) const {
    return idx >= 0 && idx < deckCount() ? FilterType(_tileDeck[idx].pictureType) : 0;
}

// Walks the history from the newest push and takes the first one whose tile is still in the tray,
// matched by its board coordinates. On failure all four outputs are -1.
bool Engine::Undo(int& x, int& y, int& z, int& idx) {
    x = y = z = idx = -1;
    if (_tileDeck.empty() || !_hasBoard) return false;
    for (auto h = _deckHistory.rbegin(); h != _deckHistory.rend(); ++h) {
        for (int k = 0; k < deckCount(); ++k) {
            // A copy, since the erase below would leave a reference pointing at another entry or
            // past the end.
            const DeckEntry entry = _tileDeck[k];
            if (entry.x != h->x || entry.y != h->y || entry.z != h->z) continue;
            if (!InBoard(entry.x, entry.y, entry.z)) return false;
            _tileDeck.erase(_tileDeck.begin() + k);
            // A reverse iterator's base lies one element after the one it refers to, so the next
            // iterator's base is exactly the entry h names. This invalidates h, which is not used
            // again before the return.
            _deckHistory.erase(std::next(h).base());
            x = entry.x;
            y = entry.y;
            z = entry.z;
            idx = k;
            // The tile comes back as its picture: a hidden tile returns face up.
            SetCell(x, y, z, entry.pictureType, entry.positionType);
            if (EngineLog::HasSink())
                EngineLog::Info(std::to_string(x) + "," + std::to_string(y) + "," +
                                std::to_string(z));
            return true;
        }
    }
    return false;
}

}  // namespace Mosslight
