// Loading a level into the board, building its tile views and redrawing board and tray from
// the engine; see InGameController.h. Input is in InGameControllerInput.cpp, effects and
// items in InGameControllerItems.cpp.
#include "board/InGameController.h"

#include <numeric>

#include "board/BoardSpriteNames.h"
#include "board/TileLooks.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/render/PictureWarmup.h"
#include "util/ExtensionMethod.h"

using Velmora::Runtime::Log;
using Velmora::Runtime::SpriteHandle;

InGameController::InGameController() : INPUT_RANGE_W(0.8f), INPUT_RANGE_H(1.2f) {}

// Copies only what the scene sets up and the input ranges. The engine, the tile views and the look
// caches keep their defaults, so a copy starts with no level loaded. A new scene field has to be
// added here, and in OnCloned too if it points to an object.
InGameController::InGameController(const InGameController& other)
    : Cloneable<InGameController, Behaviour>(other),
      _spriteList(other._spriteList),
      _blockTemplate(other._blockTemplate),
      _deck(other._deck),
      _pivot(other._pivot),
      _fxFinger(other._fxFinger),
      _fxGood(other._fxGood),
      _fxHint(other._fxHint),
      _fxIce(other._fxIce),
      _fxKey_1(other._fxKey_1),
      _fxKey_2(other._fxKey_2),
      _fxKey_3(other._fxKey_3),
      _fxRing(other._fxRing),
      _fxSteel(other._fxSteel),
      _fxStone(other._fxStone),
      INPUT_RANGE_W(other.INPUT_RANGE_W),
      INPUT_RANGE_H(other.INPUT_RANGE_H) {}

InGameController::~InGameController() = default;

void InGameController::OnCloned(const Velmora::Runtime::CloneMap& map) {
    Behaviour::OnCloned(map);
    map.Remap(_spriteList);
    map.Remap(_blockTemplate);
    map.Remap(_deck);
    map.Remap(_pivot);
    for (GameObject** field : {&_fxFinger, &_fxGood, &_fxHint, &_fxIce, &_fxKey_1, &_fxKey_2,
                               &_fxKey_3, &_fxRing, &_fxSteel, &_fxStone}) {
        map.Remap(*field);
    }
}

// The commas keep cells apart: 1,12,3 and 11,2,3 would both read 1123 without them.
std::string InGameController::TileKey(int x, int y, int z) {
    std::string key = std::to_string(x);
    key += ',';
    key += std::to_string(y);
    key += ',';
    key += std::to_string(z);
    return key;
}

// The map holds positions in `_blockList`, so the two are filled and cleared together; reordering
// the list alone would make this return the wrong tile.
Pae* InGameController::FindBlock(int x, int y, int z) const {
    const auto found = _blockIdxMap.find(TileKey(x, y, z));
    if (found == _blockIdxMap.end()) return nullptr;
    return _blockList[static_cast<std::size_t>(found->second)];
}

int InGameController::GetCurrentSpriteType(int blockType) const {
    if (blockType < 1 || static_cast<std::size_t>(blockType) > _currentSpriteType.size()) {
        // No picture of that number: the name it gives is not in the catalogue.
        return 0;
    }
    // Types count from 1 and the shuffled list from 0: type 1 reads entry 0.
    return _currentSpriteType[static_cast<std::size_t>(blockType - 1)];
}

bool InGameController::IsAvailableToUndo() const {
    return _engine && _engine->IsAvailableToUndo();
}

SpriteHandle InGameController::Sprite(std::string_view name) const {
    return _spriteList ? _spriteList->GetSprite(name) : nullptr;
}

// --- Loading -------------------------------------------------------------------------------

bool InGameController::LoadData(std::string_view mapData, int typeCount) {
    Log::Info(mapData);
    // Has to come before the new engine is made, since Clean disposes the engine that `_engine`
    // still holds.
    Clean();
    _engine = std::make_unique<Engine>();
    _engine->SetRandom([](int minInclusive, int maxExclusive) {
        return Velmora::Runtime::Random::Range(minInclusive, maxExclusive);
    });
    // Reset before InitBlocks, because its redraw already judges the end of play and would be held
    // back by the flags of the level before.
    _winReported = false;
    _lossReported = false;
    // After a failed load the board is empty, but `_engine` still points to the new engine, so a
    // test of the pointer alone doesn't tell that a level is loaded.
    if (!_engine->Load(mapData, RANK, WIDTH, HEIGHT, typeCount, DECK_COUNT)) {
        Log::Info("LOAD FAIL");
        // The tray must not go on showing the tiles of the level that was unloaded.
        ClearDeckView();
        return false;
    }
    // The numbers from 1 up are shuffled, so no two types share a picture. If 17 lands in the
    // first entry, type 1 is drawn with picture 17 until the next load.
    _currentSpriteType.assign(PICTURE_COUNT, 0);
    std::iota(_currentSpriteType.begin(), _currentSpriteType.end(), 1);
    Velmora::Util::ExtensionMethod::ShuffleIntArray(_currentSpriteType);
    // Every sprite the redraws show is looked up here or once per kind, never per tile.
    _looks.clear();
    // One entry more than there are pictures lets a type be its own index; entry 0 stays null.
    _pictures.assign(PICTURE_COUNT + 1, nullptr);
    for (int t = 1; t <= PICTURE_COUNT; ++t) {
        _pictures[static_cast<std::size_t>(t)] =
            Sprite(BoardSpriteNames::Fill(PAE_BASE_N, GetCurrentSpriteType(t)));
    }
    // Each deal shows a few of the pictures, a different few each time: the others are made
    // ready while the player looks, so that a later deal finds them kept, not to be made
    // before its first frame. Type 1 is in every deal.
    for (int t = 2; t <= PICTURE_COUNT; ++t) {
        Velmora::Runtime::PictureWarmup::Add(_pictures[static_cast<std::size_t>(t)], _pictures[1]);
    }
    InitBlocks();
    RefreshDeck();
    PrepareFx();
    return true;
}

void InGameController::InitBlocks() {
    _blockList.clear();
    _blockIdxMap.clear();
    const std::vector<Mosslight::MapCell> map = _engine->GetMap();
    _remaindCount = _engine->GetRemaindBlockCount();
    Log::Info("_remaindCount " + std::to_string(_remaindCount));
    if (!_blockTemplate || !_blockTemplate->GetGameObject()) {
        Log::Error("InGameController: no tile template");
        return;
    }

    GameObject* templateObject = _blockTemplate->GetGameObject();
    GameObject* pivot = _pivot ? &_pivot->GetGameObject() : nullptr;
    // The template is active only while it is being copied and is hidden again afterwards, so it
    // never shows as a tile itself.
    templateObject->SetActive(true);
    _blockList.reserve(map.size());
    _blockIdxMap.reserve(map.size());
    while (_blockList.size() < map.size()) {
        Pae* clone = Velmora::Runtime::Instantiate(_blockTemplate, pivot);
        // A failed copy ends the loop early. The list may then be shorter than the map, which is
        // why the next loop counts tiles and not cells.
        if (!clone) break;
        _blockList.push_back(clone);
    }
    templateObject->SetActive(false);

    // Tile `i` stands for cell `i` of the map, and that same index is what FindBlock later looks
    // up.
    for (std::size_t i = 0; i < _blockList.size(); ++i) {
        const Mosslight::MapCell& cell = map[i];
        Pae& block = *_blockList[i];
        GameObject& object = *block.GetGameObject();
        object.Transform().SetLocalScale(Vector3::One());
        block.Init(cell.x, cell.y, cell.z, cell.positionType);
        _blockIdxMap.emplace(TileKey(cell.x, cell.y, cell.z), static_cast<int>(i));
        object.Transform().SetLocalPosition(
            Pae::Placement(cell.x, cell.y, cell.z, cell.positionType));
    }
    // This also judges the end of play, so `Param::onPlayEnd` may be called before LoadData has
    // returned.
    RefreshBlocks();
}

void InGameController::Clean() {
    // A hint or an effect cut off here would otherwise stay on screen, out of its pool.
    RevertHint();
    StopAllCoroutines();
    // The effects are moved to a local list first, so the loop is not disturbed if ReturnFx
    // touches `_outFx`. The clear makes the moved-from container surely empty. An effect whose
    // object is already gone gives null and is skipped.
    const auto out = std::move(_outFx);
    _outFx.clear();
    for (const auto& [fx, ref] : out) {
        if (GameObject* obj = ref.Get()) ReturnFx(fx, obj);
    }
    _isShuffling = false;
    // The engine is disposed but the pointer is kept; LoadData replaces it.
    if (_engine) _engine->Dispose();
    for (Pae* block : _blockList) {
        if (block) Velmora::Runtime::Destroy(block->GetGameObject());
    }
    _blockList.clear();
    _blockIdxMap.clear();
    _remaindCount = 0;
}

// --- Redrawing the board -------------------------------------------------------------------

const InGameController::TileLook* InGameController::LookOf(BlockType kind) {
    const auto code = static_cast<int>(kind);
    // A look is built the first time its kind is drawn and kept until the next load. A kind
    // without names is not stored, so it is asked for again each time.
    if (const auto found = _looks.find(code); found != _looks.end()) return &found->second;
    const TileLookNames* names = TileLookNames::Of(kind);
    if (!names) return nullptr;
    // An empty name means the kind has no such layer; it gives a null handle without asking the
    // catalogue.
    auto sprite = [this](const std::string& name) {
        return name.empty() ? SpriteHandle() : Sprite(name);
    };
    TileLook look;
    look.face = sprite(names->face);
    look.icon = sprite(names->icon);
    look.cover = sprite(names->cover);
    look.gauge = sprite(names->gauge);
    look.gaugeBg = sprite(names->gaugeBg);
    look.warning = sprite(names->warning);
    if (names->overlays) {
        look.choose = Sprite(PAE_EFT_CHOOSE);
        look.hint = Sprite(INGAME_HINT_FOCUS);
        look.bad = Sprite(PAE_EFT_BAD);
    }
    look.picture = names->picture;
    look.tray = names->tray;
    return &_looks.emplace(code, std::move(look)).first->second;
}

const SpriteHandle& InGameController::PictureOf(int pictureType) const {
    // The function returns a reference, so the null handle must outlive the call; a local one
    // would be gone.
    static const SpriteHandle none;
    if (pictureType < 1 || static_cast<std::size_t>(pictureType) >= _pictures.size()) return none;
    return _pictures[static_cast<std::size_t>(pictureType)];
}

const SpriteHandle& InGameController::PictureLayer(const TileLook& look, int pictureType) const {
    static const SpriteHandle none;
    // Both level cases give the picture dealt to the type; DrawBlock then switches it off for a
    // face-down tile.
    switch (look.picture) {
        case TileLookNames::Picture::None:
            return none;
        case TileLookNames::Picture::Icon:
            return look.icon;
        case TileLookNames::Picture::Level:
        case TileLookNames::Picture::LevelFaceDown:
            return PictureOf(pictureType);
    }
    return none;
}

void InGameController::DrawBlock(Pae& block, BlockType kind) {
    const TileLook* look = LookOf(kind);
    // A kind the board has no look for keeps the look it had.
    if (!look) return;
    const SpriteHandle& picture =
        PictureLayer(*look, _engine->FilterType(block.x(), block.y(), block.z()));
    block.SetSprite(look->choose, look->hint, look->bad, look->warning, look->cover, picture,
                    look->gauge, look->gaugeBg, look->face);
    if (look->picture == TileLookNames::Picture::LevelFaceDown) block.SetIcon(false);
}

// Drawing and judging are separate steps, so that DrawBlocks can be called alone without reporting
// a win or a loss.
void InGameController::RefreshBlocks() {
    DrawBlocks();
    JudgePlayEnd();
}

void InGameController::DrawBlocks() {
    if (!_engine) return;
    for (Pae* block : _blockList) {
        if (!block) continue;
        GameObject& object = *block->GetGameObject();
        const int x = block->x();
        const int y = block->y();
        const int z = block->z();
        const BlockType kind = _engine->GetBlockType(x, y, z);
        if (kind == BlockType::BLANK) {
            // The tile is hidden and not destroyed, so that an undo can bring it back by the
            // branch below.
            if (object.ActiveSelf()) object.SetActive(false);
            continue;
        }
        if (!object.ActiveSelf()) object.SetActive(true);
        DrawBlock(*block, kind);
        // Each redraw wipes the hint, choice, warning and bad marks. Code that wants one of them
        // to show must set it after the redraw.
        block->SetHint(false);
        block->SetChoose(false);
        // Dimmed only when the tile could be selected by its kind but can't be clicked now; a tile
        // that is not selectable at all is left undimmed.
        block->SetDisable(_engine->IsSelectable(x, y, z) && !_engine->IsClickable(x, y, z));
        block->SetWarning(false);
        block->SetBad(false);
    }

    // Updated before the callback, so that a display reading the count there gets the new one.
    _remaindCount = _engine->GetRemaindBlockCount();
    if (Param::refreshUI) Param::refreshUI();
}

void InGameController::JudgePlayEnd() {
    if (!_engine) return;
    // A cleared board is asked for first: with no tiles left there need be no hint, and the test
    // below would tell a loss. The hint's cell is not used, only whether there is one.
    if (_engine->IsAllClear()) {
        ReportPlayEnd(true);
        return;
    }
    int hx = 0;
    int hy = 0;
    int hz = 0;
    if (!_engine->FindHint(hx, hy, hz)) ReportPlayEnd(false);
}

void InGameController::ReportPlayEnd(bool cleared) {
    // A level is won once, whatever was told before; a loss is told once until an undo
    // lets play go on, and never after the win.
    if (_winReported || (!cleared && _lossReported)) return;
    (cleared ? _winReported : _lossReported) = true;
    // The flag is set before the callback runs, so a redraw started from inside it doesn't report
    // the same end twice. A win after a reported loss is still told.
    if (Param::onPlayEnd) Param::onPlayEnd(cleared);
}

// --- Redrawing the tray --------------------------------------------------------------------

void InGameController::RefreshDeck() {
    if (!_engine) return;
    for (int idx = 0; idx < DECK_COUNT; ++idx) {
        // Without a tray view the slots are skipped, but the warning count and the display are
        // still brought up to date.
        if (!_deck) break;
        const BlockType kind = _engine->GetBlockTypeInDeck(idx);
        if (kind == BlockType::BLANK) {
            _deck->SetSprite(idx, nullptr, nullptr);
            continue;
        }
        // The tray holds picture types: a hidden or iced tile shows there as a plain one.
        const TileLook* look = LookOf(kind);
        // A kind without a tray look leaves the slot as it was, not empty.
        if (!look || !look->tray) continue;
        // Setting a slot's sprites also stops its sparkle, so a sparkle has to be started after
        // this redraw.
        _deck->SetSprite(idx, look->face, PictureLayer(*look, _engine->GetFilterTypeInDeck(idx)));
    }
    RefreshDeckWarning();
    if (Param::refreshUI) Param::refreshUI();
}

void InGameController::RefreshDeckWarning() {
    const int count = _engine ? _engine->deckCount() : 0;
    const bool danger = count >= DECK_WARNING_COUNT;
    // Pulses only when the count rises above the last one warned of. Within the danger range,
    // going from 7 to 8 pulses and a second redraw at 8 does not. Falling below the limit sets the
    // memory to 0, so the next time the limit is reached it pulses again.
    if (_deck) _deck->SetWarning(danger, danger && count > _warnedCount);
    _warnedCount = danger ? count : 0;
}

// Empties the slots without asking the engine, which RefreshDeck would do; after a failed load its
// contents are no guide to what to show.
void InGameController::ClearDeckView() {
    _warnedCount = 0;
    if (!_deck) return;
    _deck->SetWarning(false, false);
    for (int idx = 0; idx < DECK_COUNT; ++idx) _deck->SetSprite(idx, nullptr, nullptr);
}
