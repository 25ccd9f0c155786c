// Draws a world: the board's sprites through the main camera, back to front by depth, then
// every canvas of widgets over them (see CanvasWalk.h for their order). Each frame it first
// gathers the picture as a list of commands and compares it with the picture drawn last;
// when nothing changed it draws nothing, and the window presents nothing, so an idle board or
// title costs next to no CPU. The frame driver runs it after the world's frame:
//
//     world.Tick();
//     if (pass.Render(world, platform.Device(), platform.IsDirty())) platform.MarkDirty();
//     platform.EndFrame();
//
// On a device that keeps its picture between frames (the SDL window and offscreen picture)
// only the damaged rectangles are drawn again (see DrawDamage.h), so a frame costs what
// moved, not the whole board; where the device keeps a layer, the still start of the picture
// (the board's settled tiles under a flying one) is copied from it (see SettledLayer.h).
//
// A frame driver that first asks whether to draw and then draws (Sdl::RunGame's hooks) uses
// Changed and DrawWorld instead.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "runtime/render/DrawDamage.h"
#include "runtime/render/DrawList.h"
#include "runtime/render/Occlusion.h"
#include "runtime/render/SettledLayer.h"
#include "runtime/view/Camera.h"
#include "runtime/view/SpriteList.h"
#include "runtime/view/VisualPose.h"

namespace Velmora::Runtime {

class GameObject;
class Graphic;
class RectTransform;
class World;

class DrawPass {
public:
    // Gathers what `world` shows now. True when it differs from the picture drawn last (or
    // when nothing has been drawn yet). `device` is only asked to measure texts.
    bool Gather(const World& world, IRenderDevice& device);
    // Draws what was gathered last; it becomes the picture drawn last. On a device that
    // keeps its picture only the rectangles around what changed are drawn again.
    void Draw(IRenderDevice& device);
    // Gathers, and draws when the picture changed or when `force` (the window was exposed,
    // resized). True when it drew.
    bool Render(const World& world, IRenderDevice& device, bool force = false);

    // Gathers this frame's picture (measuring with the device drawn on last); true when it
    // differs from the one drawn last, and always before the first drawing.
    bool Changed(const World& world);
    // Draws this frame's picture, gathering it first unless Changed already did this frame.
    void DrawWorld(const World& world, IRenderDevice& device);

    // The picture gathered last (tests read it).
    [[nodiscard]] const DrawList& Gathered() const { return _lists[_gathered]; }
    // Makes the next Render draw even if nothing changed.
    void Invalidate() { _drawnValid = false; }

    // The area the last Draw covered, in square screen units: the whole frame, or the
    // damaged rectangles around what changed.
    [[nodiscard]] float DrawnArea() const { return _drawnArea; }
    [[nodiscard]] const DrawDamage& Damage() const { return _damage; }
    // How many commands of the last picture drawn came from the kept layer.
    [[nodiscard]] std::size_t LayeredCommands() const { return _layer.Held(); }

    // Sprites left out of the last picture because they lay wholly outside the frame.
    [[nodiscard]] int CulledSprites() const { return _culled; }

private:
    void GatherWorld(const World& world);
    void GatherCanvases(const World& world, IRenderDevice& device);
    // An object's layout rectangle and graphics, looked up by type only when its
    // components changed: the look-ups cost more than gathering the canvases.
    struct ObjectParts {
        std::uint64_t id = 0;
        std::size_t components = 0;
        RectTransform* rect = nullptr;
        std::vector<Graphic*> graphics;
    };
    const ObjectParts& PartsOf(GameObject& object);
    std::unordered_map<const GameObject*, ObjectParts> _parts;
    std::size_t _partsWalked = 0;

    // Marks the renderers on `object` and below it as posed in this picture.
    void MarkPosed(const GameObject& object);

    // Copies the shown sprites of `world` in drawing order.
    void SortSprites(const World& world, std::span<const SpriteEntry> entries);

    // The world's shown sprites in drawing order, copied from the sprite list and kept while
    // its order holds, so that a frame reads them in one sweep.
    static constexpr std::uint32_t NOT_SORTED = ~std::uint32_t{0};
    std::vector<SpriteEntry> _sorted;
    std::vector<std::uint32_t> _sortedSlot;  // the slot of each
    std::vector<std::uint32_t> _sortedAt;    // by slot: its place in _sorted, or NOT_SORTED
    const World* _sortedWorld = nullptr;
    std::uint64_t _sortedVersion = 0;
    std::uint64_t _sortedRefreshes = 0;
    // What each of _sorted draws as, kept while neither it nor the camera changes and no
    // pose of the moment moves it: most sprites of a board stand still for many frames.
    struct Placed {
        enum class State : std::uint8_t { Stale, Culled, Hidden, Shown };
        SpriteDraw draw;
        State state = State::Stale;
    };
    std::vector<Placed> _placed;
    Camera::ScreenMap _placedMap;
    const Camera* _placedCamera = nullptr;
    // Where the world's commands of the last gathering begin to differ from the one before:
    // by sorted place, how many commands and culled sprites come before it, and the first
    // place posed (drawn anew in the next gathering too). The head before the first place
    // that changed is copied from the last gathering instead of gathered and compared.
    std::vector<std::size_t> _emittedBefore;
    std::vector<int> _culledBefore;
    std::size_t _firstStale = 0;
    std::size_t _firstPosed = 0;
    std::size_t _keptHead = 0;
    std::size_t _listsAgree = 0;        // leading commands the two lists have alike, all sprites
    const World* _headWorld = nullptr;  // the world of the last gathering, when it had a camera
    std::uint64_t _gatherings = 0;
    std::uint64_t _drawnGathering = ~std::uint64_t{0};
    std::vector<std::uint64_t> _posed;  // by sprite-list slot: the picture it was posed in
    std::uint64_t _poseStamp = 0;

    // The looks of the moment of every object that has one, gathered once per picture.
    std::unordered_map<const GameObject*, VisualPose> _poses;
    DrawList _lists[2];
    int _work = 0;      // the list the next gathering fills
    int _gathered = 0;  // the list gathered last
    int _drawn = 1;     // the list drawn last
    bool _drawnValid = false;
    int _culled = 0;
    IRenderDevice* _lastDevice = nullptr;
    IRenderDevice* _drawnDevice = nullptr;
    DrawDamage _damage;
    SettledLayer _layer;
    Occlusion _occlusion;
    float _drawnArea = 0.0f;
    std::uint64_t _gatheredFrame = 0;
    // How many commands at the start of the picture gathered last are those drawn last;
    // known from gathering until the next Draw.
    std::size_t _gatheredHead = 0;
    bool _headKnown = false;
    const World* _gatheredWorld = nullptr;
};

}  // namespace Velmora::Runtime
