// The board's input: touches recorded each frame, the forgiving hit test that finds the tile
// a player meant, and the tap that moves it into the tray; see InGameController.h.
#include <algorithm>
#include <cmath>

#include "board/InGameController.h"
#include "runtime/input/Input.h"
#include "runtime/view/Camera.h"
#include "runtime/view/Physics.h"
#include "sound/ESound.h"
#include "sound/SoundManager.h"

using Velmora::Core::SoundManager;
using Velmora::Runtime::Input;

namespace {
// The ray yields a point on this layer, not a tile. GetBlocksFromScreenPosition then compares tile
// positions with that point.
constexpr float RAY_DISTANCE = 10000.0f;
constexpr std::string_view BOARD_LAYER = "board";
}  // namespace

// Handles at most one touch per frame: three fingers landing together are worked off over three
// frames, oldest first. While the early return holds, no new touch is recorded and those already
// queued wait.
void InGameController::Update() {
    // isPlaying answers the pause flag: input is read only while it says false.
    if (!Param::isPlaying || Param::isPlaying() || _isShuffling) return;
    ReadTouches();
    if (_inputHistory.empty()) return;
    const Vector3 touch = _inputHistory.front();
    _inputHistory.pop();
    // BLANK stands for no favoured kind, so candidates are ranked by clickable and then by
    // distance.
    const std::vector<Pae*> blocks = GetBlocksFromScreenPosition(touch, BlockType::BLANK);
    if (blocks.empty() || !_engine) return;
    Pae* first = blocks.front();
    // Testing the best candidate is enough: clickable tiles sort first, so if this one cannot be
    // clicked, none in the list can, and the touch is spent without a tap.
    if (_engine->IsSelectable(first->x(), first->y(), first->z()) &&
        _engine->IsClickable(first->x(), first->y(), first->z())) {
        SelectBlock(first);
    }
}

// A held or dragged finger is queued once, when it lands. The mouse is read in frames without
// touches, so a press reported both ways in one frame is not queued twice. Positions stay in
// screen space; the ray is cast when the touch is handled, with the camera as it stands then.
void InGameController::ReadTouches() {
    const Input& input = Input::Main();
    if (input.TouchCount() > 0) {
        for (const Velmora::Runtime::Touch& touch : input.Touches()) {
            if (touch.phase == Velmora::Runtime::TouchPhase::Began) {
                _inputHistory.push({touch.position.x, touch.position.y, 0.0f});
            }
        }
    } else if (input.GetMouseButtonDown(0)) {
        const Velmora::Runtime::ScreenPoint mouse = input.MousePosition();
        _inputHistory.push({mouse.x, mouse.y, 0.0f});
    }
}

// Reads the engine and the tile views and changes neither. No camera, no engine, or a ray that
// misses the board layer gives an empty list, which Update treats as a touch on nothing.
std::vector<Pae*> InGameController::GetBlocksFromScreenPosition(Vector3 touchPosition,
                                                                BlockType priorityType) const {
    std::vector<Pae*> found;
    const Velmora::Runtime::Camera* camera = Velmora::Runtime::Camera::Main();
    if (!camera || !_engine) return found;
    Velmora::Runtime::RaycastHit hit;
    if (!Velmora::Runtime::Physics::RaycastFromScreen(*camera, {touchPosition.x, touchPosition.y},
                                                      hit, RAY_DISTANCE, BOARD_LAYER)) {
        return found;
    }
    const Vector3 point = hit.point;

    struct Candidate {
        Pae* block;
        bool clickable;
        bool priority;
        float distance;
    };
    std::vector<Candidate> candidates;
    for (Pae* block : _blockList) {
        if (!block) continue;
        const int x = block->x();
        const int y = block->y();
        const int z = block->z();
        // A tile failing either test is dropped before distances are compared, so it cannot win by
        // lying closer to the touch. Clickable is no filter here: tiles that are not clickable
        // stay in the list, ranked lower.
        if (!_engine->IsUpperEmpty(x, y, z) || !_engine->IsSelectable(x, y, z)) continue;
        const Vector3 at = block->position();
        const float dx = std::fabs(at.x - point.x);
        const float dy = std::fabs(at.y - point.y);
        if (dx > INPUT_RANGE_W || dy > INPUT_RANGE_H) continue;
        candidates.push_back({block, _engine->IsClickable(x, y, z),
                              _engine->GetBlockType(x, y, z) == priorityType, dx + dy});
    }
    const bool byKind = priorityType != BlockType::BLANK;
    // Clickable beats kind, and kind beats distance. Tiles at offsets (0.2, 0.1) and (0.3, 0.3)
    // have distances 0.3 and 0.6, so the first leads; if just the second is clickable, the second
    // leads. The stable sort keeps equal candidates in _blockList order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [byKind](const Candidate& a, const Candidate& b) {
                         if (a.clickable != b.clickable) return a.clickable;
                         if (byKind && a.priority != b.priority) return a.priority;
                         return a.distance < b.distance;
                     });
    found.reserve(candidates.size());
    for (const Candidate& candidate : candidates) found.push_back(candidate.block);
    return found;
}

// Runs one whole tap, changing the engine before the views that show the change. It relies on
// Update having checked that the tile can be taken and does not check again.
void InGameController::SelectBlock(Pae* block) {
    if (!block || !_engine) return;
    // Tested before anything moves, so a refused tap leaves the board, the tray and a shown hint
    // as they were.
    if (!_engine->IsAvailableToPush()) {
        ReportPlayEnd(false);
        return;
    }
    SoundManager::PlayFX(ESound::SFX_PaeSelect, 0.0f);
    const int x = block->x();
    const int y = block->y();
    const int z = block->z();
    const int idx = _engine->PushToDeck(x, y, z);
    RefreshDeck();
    if (_deck && idx >= 0) _deck->PlayInsertAnimation(idx, block->position());
    PickBlock(x, y, z);
    DrawBlocks();
    SoundManager::PlayFX(ESound::SFX_Fly, 0.0f);

    int i1 = 0;
    int i2 = 0;
    int i3 = 0;
    if (_engine->CheckMatch(i1, i2, i3)) {
        // The type is read from slot i1, and the reaction runs, before RemoveTileInDeck; after the
        // removal that index may no longer name a tile of the three.
        if (MatchBlock(_engine->GetBlockTypeInDeck(i1))) DrawBlocks();
        _engine->RemoveTileInDeck(i1, i2, i3);
        // The three about to clear are no danger, though the tray shows them a while yet.
        RefreshDeckWarning();
        // The tray view is not redrawn by the removal, so i1 to i3 still fit the slots it shows.
        // The effects are asked for at 0.3 s and the redraw comes at 0.8 s, which leaves half a
        // second between them.
        if (_deck) {
            _deck->ShowFx(i1, 0.3f);
            _deck->ShowFx(i2, 0.3f);
            _deck->ShowFx(i3, 0.3f);
        }
        // The tray closes up only once the sparkle has played over the three.
        DelayCall([this] { RefreshDeck(); }, 0.8f);
        DelayCall([] { SoundManager::PlayFX(ESound::SFX_Mission, 0.0f); }, 0.3f);
    }
    RevertHint();
    // Judged last, on the board the three's reaction left: three open ones turn the twos
    // over, three keys take the locks away, and the board before that is no end of play.
    // The game manager may also start the next level from here.
    JudgePlayEnd();
}

// Plays effects for the neighbours the engine reports and redraws nothing; SelectBlock calls
// DrawBlocks afterwards. Reported cells without a tile view are skipped.
void InGameController::PickBlock(int x1, int y1, int z1) {
    if (!_engine) return;
    for (const Mosslight::CellChange& change : _engine->MatchBlock(x1, y1, z1)) {
        const Pae* block = FindBlock(change.x, change.y, change.z);
        if (!block) continue;
        switch (Engine::GetBlockType(change.blockValue)) {
            case BlockType::ROCK_1:
            case BlockType::ROCK_2:
            case BlockType::ROCK_3:
                PlayFxAt(FX::Stone, block);
                break;
            case BlockType::ICE:
                PlayFxAt(FX::Ice, block);
                break;
            default:
                break;
        }
    }
}

bool InGameController::MatchBlock(BlockType inBlockType) {
    if (!_engine) return false;
    const std::vector<Mosslight::CellChange> list = _engine->MatchSPBlock(inBlockType);
    for (const Mosslight::CellChange& change : list) {
        const Pae* block = FindBlock(change.x, change.y, change.z);
        if (!block) continue;
        const BlockType kind = Engine::GetBlockType(change.blockValue);
        switch (kind) {
            case BlockType::KEY_1_LOCK:
                PlayFxAt(FX::Key_1, block);
                break;
            case BlockType::KEY_2_LOCK:
                PlayFxAt(FX::Key_2, block);
                break;
            case BlockType::KEY_3_LOCK:
                PlayFxAt(FX::Key_3, block);
                break;
            case BlockType::NUM_1_ON:
            case BlockType::NUM_2_ON:
            case BlockType::NUM_3_ON:
            case BlockType::NUM_4_ON:
            case BlockType::NUM_5_ON:
            case BlockType::NUM_6_ON:
            case BlockType::NUM_7_ON:
            case BlockType::NUM_8_ON:
            case BlockType::NUM_9_ON:
                PlayFxAt(FX::Steel, block);
                break;
            default:
                break;
        }
    }
    // Kinds without an effect above still count as a change, so the caller redraws for them too.
    // MISSION asks for a redraw even when the engine lists no cell.
    return !list.empty() || inBlockType == BlockType::MISSION;
}

bool InGameController::IsMatch(const Pae* a, const Pae* b) const {
    if (!a || !b || !_engine) return false;
    return _engine->IsMatchable(a->x(), a->y(), a->z(), b->x(), b->y(), b->z());
}

void InGameController::HideSelecedImage() {
    for (Pae* block : _blockList) {
        if (block) block->SetChoose(false);
    }
}
