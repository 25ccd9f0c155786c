// The in-game board's controller. It owns the puzzle engine of the level being played and
// turns the engine's state into views: one tile view per occupied cell on the board's pivot,
// and the nine slots of the tray. Each frame it takes the oldest new touch, finds the tile
// the player meant, and runs the tap: into the tray, off the board, the neighbours' effects,
// a match of three. It also runs the three helper items (hint, undo, shuffle) and the
// pooled effects, and tells the game manager about redraws and the end of play through its
// static Param holder.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/Deck.h"
#include "board/Pae.h"
#include "board/SpriteImport.h"
#include "board/TileLooks.h"
#include "engine/Engine.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Routine.h"
#include "runtime/core/Transform.h"
#include "runtime/core/Vector.h"

class InGameController
    : public Velmora::Runtime::Cloneable<InGameController, Velmora::Runtime::Behaviour> {
public:
    using Engine = Mosslight::Engine;
    using BlockType = Mosslight::Engine::BlockType;
    using GameObject = Velmora::Runtime::GameObject;
    using Vector3 = Velmora::Runtime::Vector3;

    static constexpr int RANK = 7;
    static constexpr int WIDTH = 10;
    static constexpr int HEIGHT = 10;
    static constexpr int DECK_COUNT = 9;
    // From this many tiles in the tray on, the tray warns that it is nearly full.
    static constexpr int DECK_WARNING_COUNT = 7;

    // Sprite names in the catalogue; "{0}" is filled with a number ("{0:D3}": three digits).
    static constexpr std::string_view PAE_BASE_N = "pae_base_{0:D3}";
    static constexpr std::string_view PAE_KEY_N = "pae_key_{0}_1";
    static constexpr std::string_view PAE_KEY_N_LOCK = "pae_key_{0}_2";
    static constexpr std::string_view PAE_NUMBER_N = "pae_number_{0}_1";
    static constexpr std::string_view PAE_NUMBER_N_LOCK = "pae_number_{0}_2";
    static constexpr std::string_view PAE_QUESTIAN = "pae_questian";
    static constexpr std::string_view PAE_QUESTIAN_1 = "pae_questian_1";
    static constexpr std::string_view PAE_QUESTIAN_2 = "pae_questian_2";
    static constexpr std::string_view PAE_SQUID_GAGE_BG = "pae_squid_gage_bg";
    static constexpr std::string_view PAE_SQUID_GAGE = "pae_squid_gage_{0}";
    static constexpr std::string_view PAE_SQUID_ICON_N = "pae_squid_icon_{0}";
    static constexpr std::string_view PAE_SQUID_WARNING = "pae_squid_warning";
    static constexpr std::string_view PAE_STEEL = "pae_steel";
    static constexpr std::string_view PAE_STONE_N = "pae_stone_{0}";
    static constexpr std::string_view PAE_STONE_W = "pae_stone_w";
    static constexpr std::string_view INGAME_HINT_FOCUS = "ingame_item_hint_focus";
    static constexpr std::string_view PAE_COIN = "pae_coin";
    static constexpr std::string_view PAE_GIFT = "pae_gift";
    static constexpr std::string_view PAE_ICE = "pae_ice";
    static constexpr std::string_view PAE_DEFAULT = "pae_default";
    static constexpr std::string_view PAE_SQUID = "pae_squid";
    static constexpr std::string_view PAE_EFT_BAD = "pae_eft_bad";
    static constexpr std::string_view PAE_EFT_CHOOSE = "pae_eft_choose";

    // The level editor's coin tile: a value of its own, taken and matched like a kind.
    static constexpr int COIN_TILE = 30000;

    // The number of tile pictures, and so of picture types a level may use.
    static constexpr int PICTURE_COUNT = 42;

    enum class FX {
        Finger = 0,
        Good = 1,
        Hint = 2,
        Ice = 3,
        Key_1 = 4,
        Key_2 = 5,
        Key_3 = 6,
        Ring = 7,
        Steel = 8,
        Stone = 9
    };
    static constexpr int FX_COUNT = 10;

    // The game manager's side of the board, set once when the in-game scene starts.
    struct Param {
        // Asks the HUD to redraw.
        static inline std::function<void()> refreshUI;
        // true: the level is cleared, told once per level, after a loss too; false: play
        // cannot go on (the tray is full, or no tile can be taken), told once until an undo
        // lets play go on. A tap is judged once it is over, its three's reaction included.
        static inline std::function<void(bool)> onPlayEnd;
        // Pair-match feedback.
        static inline std::function<void()> onMatch;
        static inline std::function<void()> onMatchFail;
        // The game is paused: while this answers true (or is unset) the board takes no touch.
        static inline std::function<bool()> isPlaying;
    };

    InGameController();
    // A copy keeps the scene's links (catalogue, template, tray, pivot, effect templates)
    // and nothing of a level.
    InGameController(const InGameController& other);
    ~InGameController() override;

    // --- Set by the scene ------------------------------------------------------------------
    Velmora::Util::SpriteImport* _spriteList = nullptr;
    Pae* _blockTemplate = nullptr;
    Deck* _deck = nullptr;
    Velmora::Runtime::Transform* _pivot = nullptr;
    GameObject* _fxFinger = nullptr;
    GameObject* _fxGood = nullptr;
    GameObject* _fxHint = nullptr;
    GameObject* _fxIce = nullptr;
    GameObject* _fxKey_1 = nullptr;
    GameObject* _fxKey_2 = nullptr;
    GameObject* _fxKey_3 = nullptr;
    GameObject* _fxRing = nullptr;
    GameObject* _fxSteel = nullptr;
    GameObject* _fxStone = nullptr;

    // Half-width and half-height, in world units, of the box around a touch in which
    // tiles are candidates.
    const float INPUT_RANGE_W;
    const float INPUT_RANGE_H;

    // --- The game manager's calls ----------------------------------------------------------
    // Builds the level of `mapData` with `typeCount` picture types. False (and the board
    // left empty) when the engine cannot read the map.
    bool LoadData(std::string_view mapData, int typeCount);
    // Tiles left that count towards clearing the level.
    [[nodiscard]] int BlockCount() const { return _remaindCount; }
    [[nodiscard]] bool IsAvailableToUndo() const;
    // The items; each answers whether it acted, so the item is only used up when it did.
    bool ShowHint();
    bool Undo();
    bool DoShuffle();

    // Takes the tile of a cell off the board and plays its neighbours' effects.
    void PickBlock(int x1, int y1, int z1);
    // The special reaction of a matched three of `inBlockType`; true when the board changed.
    bool MatchBlock(BlockType inBlockType);
    [[nodiscard]] bool IsMatch(const Pae* a, const Pae* b) const;
    void HideSelecedImage();
    void ShowMatchFx(Pae* a, Pae* b);
    void ShowMatchFailFx(Pae* a, Pae* b, float delayTime);

    // --- For the scene, tools and tests ----------------------------------------------------
    [[nodiscard]] const Engine* GetEngine() const { return _engine.get(); }
    [[nodiscard]] const std::vector<Pae*>& Blocks() const { return _blockList; }
    // The tile view of a cell occupied when the level was loaded, or null.
    [[nodiscard]] Pae* FindBlock(int x, int y, int z) const;
    [[nodiscard]] static std::string TileKey(int x, int y, int z);
    [[nodiscard]] int GetCurrentSpriteType(int blockType) const;
    [[nodiscard]] bool IsShuffling() const { return _isShuffling; }
    [[nodiscard]] bool IsHintShown() const { return static_cast<bool>(_hintFX1); }
    [[nodiscard]] Pae* HintBlock() const { return _hintA.Get(); }
    // Idle effects of a kind, and every effect of a kind made so far (idle or out).
    [[nodiscard]] int PooledCount(FX fx) const;
    [[nodiscard]] int MadeCount(FX fx) const;
    // Touches waiting to be hit-tested.
    [[nodiscard]] std::size_t PendingTouches() const { return _inputHistory.size(); }
    // The tiles a touch at a screen point would consider, best first.
    [[nodiscard]] std::vector<Pae*> GetBlocksFromScreenPosition(Vector3 touchPosition,
                                                                BlockType priorityType) const;

protected:
    void Update() override;
    void OnCloned(const Velmora::Runtime::CloneMap& map) override;

private:
    // --- Building and redrawing ------------------------------------------------------------
    void InitBlocks();
    // Redraws every tile, then judges the end of play.
    void RefreshBlocks();
    void DrawBlocks();
    void JudgePlayEnd();
    void RefreshDeck();
    // The tray's warning from the tiles the engine's tray holds now.
    void RefreshDeckWarning();
    void Clean();
    void DrawBlock(Pae& block, BlockType kind);
    // Tells the game manager of the end of play, once per outcome (see Param::onPlayEnd).
    void ReportPlayEnd(bool cleared);
    void ClearDeckView();
    [[nodiscard]] Velmora::Runtime::SpriteHandle Sprite(std::string_view name) const;
    // A kind's look with its sprites from the catalogue, looked up once per kind and level;
    // null for a kind the board has no look for.
    struct TileLook {
        Velmora::Runtime::SpriteHandle face, icon, cover, gauge, gaugeBg, warning;
        Velmora::Runtime::SpriteHandle choose, hint, bad;
        TileLookNames::Picture picture = TileLookNames::Picture::None;
        bool tray = false;
    };
    [[nodiscard]] const TileLook* LookOf(BlockType kind);
    // The level's picture of a picture type (none outside 1 to PICTURE_COUNT).
    [[nodiscard]] const Velmora::Runtime::SpriteHandle& PictureOf(int pictureType) const;
    [[nodiscard]] const Velmora::Runtime::SpriteHandle& PictureLayer(const TileLook& look,
                                                                     int pictureType) const;

    // --- Input -----------------------------------------------------------------------------
    void ReadTouches();
    void SelectBlock(Pae* block);

    // --- Effects and items -----------------------------------------------------------------
    void PrepareFx();
    [[nodiscard]] GameObject* GetFx(FX fx, Vector3 pos);
    void PlayFX(FX fx, GameObject* obj, float delayTime, float lifeTime);
    Velmora::Runtime::Routine Co_PlayFX(FX fx, GameObject* obj, float delayTime, float lifeTime);
    void ReturnFx(FX fx, GameObject* obj);
    void RevertHint();
    void DelayCall(std::function<void()> callback, float delayTime);
    Velmora::Runtime::Routine Co_DelayCall(std::function<void()> callback, float delayTime);
    Velmora::Runtime::Routine DelayDisable(Pae* a, float delayTime);
    Velmora::Runtime::Routine Co_Shuffle(int count);
    [[nodiscard]] GameObject* FxTemplate(FX fx) const;
    void PlayFxAt(FX fx, const Pae* block);

    std::unique_ptr<Engine> _engine;
    std::vector<Pae*> _blockList;
    std::unordered_map<std::string, int> _blockIdxMap;
    // Idle effects by kind, last in first out; made once, with the first level.
    std::map<FX, std::vector<GameObject*>> _pool;
    bool _poolMade = false;
    std::array<int, FX_COUNT> _madeCount{};
    // Effects out of the pool now, so that a level unloaded mid-effect puts them away.
    std::vector<std::pair<FX, Velmora::Runtime::Ref<GameObject>>> _outFx;
    std::vector<int> _currentSpriteType;
    std::unordered_map<int, TileLook> _looks;
    std::vector<Velmora::Runtime::SpriteHandle> _pictures;
    std::queue<Vector3> _inputHistory;
    int _remaindCount = 0;
    Velmora::Runtime::Ref<Pae> _hintA;
    Velmora::Runtime::Ref<GameObject> _hintFX1;
    bool _isShuffling = false;
    // Tiles in the tray when its warning last pulsed; 0 while it is off.
    int _warnedCount = 0;
    // What the game manager was told of this level.
    bool _winReported = false;
    bool _lossReported = false;
};
