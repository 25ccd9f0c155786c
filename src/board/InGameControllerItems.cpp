// The board's pooled effects, its delayed calls, the pair-match feedback and the three
// helper items (hint, undo, shuffle); see InGameController.h.
#include <utility>

#include "board/InGameController.h"
#include "runtime/core/Time.h"
#include "sound/ESound.h"
#include "sound/SoundManager.h"

using Velmora::Core::SoundManager;
using Velmora::Runtime::NextFrame;
using Velmora::Runtime::Routine;
using Velmora::Runtime::WaitForSeconds;

namespace {
// Effects play in front of the board, at this world depth.
constexpr float FX_DEPTH = -90.0f;
// Effects of picks and special matches stay this long.
constexpr float FX_LIFE = 1.0f;
// The tray's flight back lasts about a quarter second; board and tray are redrawn after it.
constexpr float UNDO_REDRAW_DELAY = 0.26f;
// Visible steps of one shuffle; Co_Shuffle spreads them over half a second, so 5 steps are 0.1 s
// apart.
constexpr int SHUFFLE_STEPS = 5;
constexpr int SHUFFLE_TRIES = 100;
}  // namespace

// --- The effect pool -----------------------------------------------------------------------

InGameController::GameObject* InGameController::FxTemplate(FX fx) const {
    switch (fx) {
        case FX::Finger:
            return _fxFinger;
        case FX::Good:
            return _fxGood;
        case FX::Hint:
            return _fxHint;
        case FX::Ice:
            return _fxIce;
        case FX::Key_1:
            return _fxKey_1;
        case FX::Key_2:
            return _fxKey_2;
        case FX::Key_3:
            return _fxKey_3;
        case FX::Ring:
            return _fxRing;
        case FX::Steel:
            return _fxSteel;
        case FX::Stone:
            return _fxStone;
    }
    // Reached for a value outside the enum. Callers treat it like a template the scene left unset:
    // no effect is made.
    return nullptr;
}

// Fills the pool once; later calls return at once, so the effects are reused from level to level.
// With every template set this makes 30 copies, two of them for each key kind. A kind without a
// template keeps an empty stack.
void InGameController::PrepareFx() {
    if (_poolMade) return;
    _poolMade = true;
    for (int kind = 0; kind < FX_COUNT; ++kind) _pool[static_cast<FX>(kind)];
    GameObject* pivot = _pivot ? &_pivot->GetGameObject() : nullptr;
    auto make = [&](FX fx, int count) {
        GameObject* original = FxTemplate(fx);
        if (!original) return;
        for (int i = 0; i < count; ++i) {
            GameObject* copy = Velmora::Runtime::Instantiate(original, pivot);
            if (!copy) return;
            ++_madeCount[static_cast<std::size_t>(fx)];
            _pool[fx].push_back(copy);
            copy->SetActive(false);
        }
    };
    make(FX::Finger, 3);
    make(FX::Good, 2);
    make(FX::Hint, 2);
    make(FX::Ice, 5);
    for (int twice = 0; twice < 2; ++twice) {
        make(FX::Key_1, 1);
        make(FX::Key_2, 1);
        make(FX::Key_3, 1);
    }
    make(FX::Ring, 2);
    make(FX::Steel, 5);
    make(FX::Stone, 5);
}

// Takes an effect out of the pool, switched on and listed in _outFx. The caller has to hand it
// back through PlayFX or ReturnFx, or it stays out. The pool grows on demand: with five Ice
// effects out, a sixth request makes a new one, which joins the pool when it is returned.
InGameController::GameObject* InGameController::GetFx(FX fx, Vector3 pos) {
    std::vector<GameObject*>& stack = _pool[fx];
    if (stack.empty()) {
        GameObject* original = FxTemplate(fx);
        if (!original) return nullptr;
        // Made beside its template, so it lives and dies with the board's scene.
        GameObject* copy = Velmora::Runtime::Instantiate(original, original->Parent());
        if (!copy) return nullptr;
        ++_madeCount[static_cast<std::size_t>(fx)];
        stack.push_back(copy);
    }
    GameObject* obj = stack.back();
    stack.pop_back();
    obj->SetActive(true);
    // Just x and y of the position count; the depth is replaced by FX_DEPTH.
    obj->Transform().SetPosition({pos.x, pos.y, FX_DEPTH});
    _outFx.emplace_back(fx, obj);
    return obj;
}

// Call it once for each effect taken, with the kind it was taken as: the object is pushed without
// a check, so a second return would put it in the stack twice and two users could get the same
// object.
void InGameController::ReturnFx(FX fx, GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    _pool[fx].push_back(obj);
    for (auto it = _outFx.begin(); it != _outFx.end(); ++it) {
        if (it->second.Get() == obj) {
            _outFx.erase(it);
            break;
        }
    }
}

int InGameController::PooledCount(FX fx) const {
    const auto found = _pool.find(fx);
    return found == _pool.end() ? 0 : static_cast<int>(found->second.size());
}

int InGameController::MadeCount(FX fx) const {
    return _madeCount[static_cast<std::size_t>(fx)];
}

// Takes over an effect from GetFx and sees to its return, now or when its routine ends. Null is
// accepted, so the result of GetFx can be passed on unchecked.
void InGameController::PlayFX(FX fx, GameObject* obj, float delayTime, float lifeTime) {
    if (!obj) return;
    if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy()) {
        // No routine can run on a hidden board: the effect goes straight back.
        ReturnFx(fx, obj);
        return;
    }
    StartCoroutine(Co_PlayFX(fx, obj, delayTime, lifeTime));
}

// Waits, plays the kind's sound, keeps the effect for lifeTime and returns it. For a picked tile's
// Ice neighbour that means the sound without delay and the return after 1 s. A lifeTime of 0 skips
// the second wait, which is how RevertHint puts its effect away.
Routine InGameController::Co_PlayFX(FX fx, GameObject* obj, float delayTime, float lifeTime) {
    if (delayTime > 0.0f) co_await WaitForSeconds(delayTime);
    switch (fx) {
        case FX::Ice:
            SoundManager::PlayFX(ESound::SFX_PaeIce, 0.0f);
            break;
        case FX::Key_1:
        case FX::Key_2:
        case FX::Key_3:
            SoundManager::PlayFX(ESound::SFX_PaeKey, 0.0f);
            SoundManager::PlayFX(ESound::SFX_PaeUnlock, 0.0f);
            break;
        case FX::Steel:
            SoundManager::PlayFX(ESound::SFX_PaeSteel, 0.0f);
            break;
        case FX::Stone:
            SoundManager::PlayFX(ESound::SFX_PaeRock, 0.0f);
            break;
        default:
            break;
    }
    obj->SetActive(true);
    if (lifeTime > 0.0f) co_await WaitForSeconds(lifeTime);
    ReturnFx(fx, obj);
    co_await NextFrame();
}

void InGameController::PlayFxAt(FX fx, const Pae* block) {
    if (!block) return;
    PlayFX(fx, GetFx(fx, block->position()), 0.0f, FX_LIFE);
}

// --- Delayed calls -------------------------------------------------------------------------

void InGameController::DelayCall(std::function<void()> callback, float delayTime) {
    // On a hidden board the callback is dropped, not run early, so callers cannot count on it for
    // state that must change.
    if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy()) return;
    StartCoroutine(Co_DelayCall(std::move(callback), delayTime));
}

// The callback is taken by value so that it lives in the routine's own frame during the wait; a
// reference could outlive the caller's function object.
Routine InGameController::Co_DelayCall(std::function<void()> callback, float delayTime) {
    if (delayTime > 0.0f) co_await WaitForSeconds(delayTime);
    if (callback) callback();
    co_await NextFrame();
}

Routine InGameController::DelayDisable(Pae* a, float delayTime) {
    // Held as a Ref and looked up after the wait, because the tile may be gone by then.
    Velmora::Runtime::Ref<Pae> tile(a);
    co_await WaitForSeconds(delayTime);
    if (Pae* block = tile.Get()) block->GetGameObject()->SetActive(false);
}

// --- Hint ----------------------------------------------------------------------------------

bool InGameController::ShowHint() {
    // One hint at a time, and none during a shuffle, which redraws the tiles step by step.
    if (!_engine || _isShuffling || _hintFX1) return false;
    int x = 0;
    int y = 0;
    int z = 0;
    if (!_engine->FindHint(x, y, z)) return false;
    Pae* block = FindBlock(x, y, z);
    if (!block) return false;
    _hintA = block;
    block->SetHint(true);
    const Vector3 at = block->position();
    GameObject* fx = GetFx(FX::Hint, {at.x, at.y, at.z - 1.0f});
    _hintFX1 = fx;
    return fx != nullptr;
}

// Does nothing when no hint is shown, so taps and pair feedback call it without asking. Clearing
// both links is what lets ShowHint and DoShuffle act again.
void InGameController::RevertHint() {
    if (Pae* block = _hintA.Get()) block->SetHint(false);
    _hintA.Reset();
    if (GameObject* fx = _hintFX1.Get()) PlayFX(FX::Hint, fx, 0.0f, 0.0f);
    _hintFX1.Reset();
}

// --- Undo ----------------------------------------------------------------------------------

bool InGameController::Undo() {
    if (!_engine || !_engine->IsAvailableToUndo()) return false;
    int x = 0;
    int y = 0;
    int z = 0;
    int idx = 0;
    if (!_engine->Undo(x, y, z, idx)) return false;
    // The tile is back, so play goes on: a loss reported before can be reported again.
    _lossReported = false;
    // The engine has already undone the move, but both views are redrawn after the delay, so the
    // flight starts from the tray as it still looks. RefreshBlocks then judges the end of play
    // anew.
    if (_deck) {
        const Pae* block = FindBlock(x, y, z);
        if (block) _deck->PlayUndo(idx, block->position());
    }
    DelayCall([this] { RefreshDeck(); }, UNDO_REDRAW_DELAY);
    DelayCall([this] { RefreshBlocks(); }, UNDO_REDRAW_DELAY);
    if (Param::refreshUI) Param::refreshUI();
    return true;
}

// --- Shuffle -------------------------------------------------------------------------------

bool InGameController::DoShuffle() {
    // A shown hint blocks the shuffle, since the marked tile could change its picture underneath
    // it.
    if (!_engine || _isShuffling || _hintA) return false;
    if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy()) return false;
    // This first shuffle decides whether the item acts at all: if it fails, no routine starts and
    // the item is not used up.
    if (!_engine->DoShuffle(SHUFFLE_TRIES)) return false;
    StartCoroutine("Co_Shuffle", Co_Shuffle(SHUFFLE_STEPS));
    return true;
}

// Shuffles and redraws in steps, then settles the board with a last shuffle of up to SHUFFLE_TRIES
// tries. The results of the single-try steps are ignored. The count must be above zero, as the
// interval is divided by it.
Routine InGameController::Co_Shuffle(int count) {
    _isShuffling = true;
    const float interval = 0.5f / static_cast<float>(count);
    while (count > 0) {
        _engine->DoShuffle(1);
        RefreshBlocks();
        --count;
        co_await WaitForSeconds(interval);
    }
    _engine->DoShuffle(SHUFFLE_TRIES);
    RefreshBlocks();
    // Cleared after the last redraw, so Update takes no tap while the tiles are still changing.
    _isShuffling = false;
}

// --- Pair-match feedback -------------------------------------------------------------------

void InGameController::ShowMatchFx(Pae* a, Pae* b) {
    SoundManager::PlayFX(ESound::SFX_PaeMatch, 0.0f);
    RevertHint();
    if (Param::onMatch) Param::onMatch();
    const bool running = GetGameObject() && GetGameObject()->ActiveInHierarchy();
    if (running && a) StartCoroutine(DelayDisable(a, 0.5f));
    if (running && b) StartCoroutine(DelayDisable(b, 0.5f));
    // A HIDDEN second tile holds the effects back by 0.3 s, so they return to the pool after 1.3 s
    // instead of 1 s. The kind of the first tile is not looked at.
    const float delay =
        (b && _engine && _engine->GetBlockType(b->x(), b->y(), b->z()) == BlockType::HIDDEN) ? 0.3f
                                                                                             : 0.0f;
    if (a) PlayFX(FX::Good, GetFx(FX::Good, a->position()), delay, FX_LIFE);
    if (b) PlayFX(FX::Good, GetFx(FX::Good, b->position()), delay, FX_LIFE);
}

// The sound, the end of the hint and the callback come at once; just the Wrong animation waits for
// delayTime. The tiles are captured as Refs, so one that is gone by then is skipped.
void InGameController::ShowMatchFailFx(Pae* a, Pae* b, float delayTime) {
    SoundManager::PlayFX(ESound::SFX_PaeFail, 0.0f);
    RevertHint();
    if (Param::onMatchFail) Param::onMatchFail();
    Velmora::Runtime::Ref<Pae> first(a);
    Velmora::Runtime::Ref<Pae> second(b);
    DelayCall(
        [first, second] {
            if (Pae* tile = first.Get()) tile->PlayAni(Pae::EAnimation::Wrong);
            if (Pae* tile = second.Get()) tile->PlayAni(Pae::EAnimation::Wrong);
        },
        delayTime);
}
