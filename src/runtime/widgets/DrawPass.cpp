// Gathering and drawing a world's picture; see DrawPass.h.
#include "runtime/widgets/DrawPass.h"

#include <algorithm>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "runtime/core/World.h"
#include "runtime/view/Camera.h"
#include "runtime/view/SpriteList.h"
#include "runtime/view/SpriteRenderer.h"
#include "runtime/widgets/CanvasWalk.h"
#include "runtime/widgets/Graphic.h"
#include "runtime/widgets/InputField.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"

namespace Velmora::Runtime {

namespace {

using PoseMap = std::unordered_map<const GameObject*, VisualPose>;

// Joins the poses of two sources on one object. Offsets and turns add up while scales and tints
// multiply, so scales of 1.5 and 0.5 give 0.75, and an identity pose leaves the other as it is.
VisualPose Combine(const VisualPose& a, const VisualPose& b) {
    VisualPose out;
    out.offset = a.offset + b.offset;
    out.scale = {a.scale.x * b.scale.x, a.scale.y * b.scale.y};
    out.rotation = a.rotation + b.rotation;
    out.tint = a.tint * b.tint;
    return out;
}

// The looks of the moment of every object of `world` that has one.
void GatherPoses(const World& world, PoseMap& poses) {
    poses.clear();
    for (std::size_t i = 0; i < PoseSource::ListedCount(); ++i) {
        if (PoseSource::ListedFlagAt(i)) continue;  // surely no pose now
        const PoseSource* source = PoseSource::ListedAt(i);
        const GameObject* object = source->PoseObject();
        if (!object || &object->GetWorld() != &world || !object->ActiveInHierarchy()) continue;
        VisualPose pose;
        if (!source->CurrentPose(pose)) continue;
        // The first source of an object stores its pose; a further one, say a TransientScale
        // beside an animator, is combined into it.
        auto [entry, added] = poses.try_emplace(object, pose);
        if (!added) entry->second = Combine(entry->second, pose);
    }
}

Vector2 Xy(Vector3 v) {
    return {v.x, v.y};
}

// The map of every pose on `object` and its parents, outermost first, and their tints.
Affine2 ChainPose(const GameObject& object, const PoseMap& poses, Color& tint) {
    Affine2 map;
    tint = Color::White();
    if (poses.empty()) return map;
    // Each pose turns and scales about its own object's world position. If no pose is found on the
    // way up, the map stays exactly identity, which GatherWorld tests for.
    for (const GameObject* node = &object; node; node = node->Parent()) {
        auto found = poses.find(node);
        if (found == poses.end()) continue;
        // Parents' poses apply after (outside) the child's.
        map = Affine2::About(found->second, Xy(node->Transform().Position())) * map;
        tint = tint * found->second.tint;
    }
    return map;
}

}  // namespace

// Rebuilds the sorted copy of this world's visible entries together with both directions of the
// lookup: _sortedSlot from place to slot, _sortedAt from slot to place. If slots 0 and 1 have
// depths 1 and 5 and slot 2 is hidden, the places hold slots 1 and 0, and _sortedAt is 1, 0,
// NOT_SORTED. Small keys are sorted so that the large entries are copied just once.
void DrawPass::SortSprites(const World& world, std::span<const SpriteEntry> entries) {
    struct Key {
        float depth;
        int sortingOrder;
        std::uint64_t order;
        std::uint32_t slot;
    };
    std::vector<Key> keys;
    keys.reserve(_sorted.size() + 16);
    for (std::size_t slot = 0; slot < entries.size(); ++slot) {
        const SpriteEntry& entry = entries[slot];
        if (!entry.visible || entry.world != &world) continue;
        keys.push_back(
            {entry.position.z, entry.sortingOrder, entry.order, static_cast<std::uint32_t>(slot)});
    }
    // Far to near; equal depths by sorting order, then in the order the renderers were made.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // std::sort is not stable, so this last key is what keeps equal sprites from changing
        // places between sorts.
        return a.order < b.order;
    });
    _sorted.clear();
    _sortedSlot.clear();
    _sortedAt.assign(entries.size(), NOT_SORTED);
    for (const Key& key : keys) {
        _sortedAt[key.slot] = static_cast<std::uint32_t>(_sorted.size());
        _sorted.push_back(entries[key.slot]);
        _sortedSlot.push_back(key.slot);
    }
}

const DrawPass::ObjectParts& DrawPass::PartsOf(GameObject& object) {
    ++_partsWalked;
    // The key is an address, which a later object may reuse; the instance id tells the two apart.
    ObjectParts& parts = _parts[&object];
    // Components go only with their object, so the same object with as many components has
    // the same ones.
    if (parts.id != object.InstanceId() || parts.components != object.ComponentCount()) {
        parts.id = object.InstanceId();
        parts.components = object.ComponentCount();
        parts.rect = object.GetComponent<RectTransform>();
        parts.graphics = object.GetComponents<Graphic>();
    }
    return parts;
}

// Stamps the renderers on this object and everything under it as posed, and lowers _firstPosed to
// the earliest sorted place among them. GatherWorld must first raise the stamp, size _posed and
// reset _firstPosed.
void DrawPass::MarkPosed(const GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(object.ComponentAt(i))) {
            _posed[renderer->Slot()] = _poseStamp;
            const std::uint32_t at =
                renderer->Slot() < _sortedAt.size() ? _sortedAt[renderer->Slot()] : NOT_SORTED;
            if (at != NOT_SORTED) _firstPosed = std::min<std::size_t>(_firstPosed, at);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) MarkPosed(*object.Child(i));
}

// Fills the work list with the world's sprites, then its canvases, and tells whether the result
// differs from the picture drawn last. Poses are gathered first because both halves use them.
bool DrawPass::Gather(const World& world, IRenderDevice& device) {
    DrawList& list = _lists[_work];
    const Camera* camera = Camera::Main(world);
    list.Clear(camera ? camera->BackgroundColor() : Color::Black());
    _culled = 0;
    GatherPoses(world, _poses);
    GatherWorld(world);
    list.EndKeepable();
    GatherCanvases(world, device);
    _gathered = _work;
    _gatheredWorld = &world;
    _gatheredFrame = world.FrameCount();
    // Tells Draw that _gatheredHead was measured against the list drawn last; with nothing drawn
    // yet there is none to measure.
    _headKnown = _drawnValid;
    const std::uint64_t previous = _gatherings - 1;  // the gathering before this one
    ++_gatherings;
    if (!_drawnValid) return true;
    const DrawList& drawn = _lists[_drawn];
    // The head kept from the last gathering is the same as the picture drawn last when
    // that gathering is the one drawn.
    _gatheredHead = drawn.SameHead(list, _drawnGathering == previous ? _keptHead : 0);
    // Equal pictures need the same background, the same number of commands and a common head that
    // covers them all. Two lists of 40 commands that agree on 39 count as changed.
    return !(drawn.Background() == list.Background() && drawn.Size() == list.Size() &&
             _gatheredHead == list.Size());
}

// Does a full gathering for the device of the last DrawWorld, so a DrawWorld in the same frame can
// draw that one without gathering again. Before any DrawWorld the answer is simply true.
bool DrawPass::Changed(const World& world) {
    if (!_lastDevice) return true;
    return Gather(world, *_lastDevice);
}

void DrawPass::DrawWorld(const World& world, IRenderDevice& device) {
    if (_lastDevice != &device || _gatheredWorld != &world ||
        _gatheredFrame != world.FrameCount()) {
        Gather(world, device);
    }
    _lastDevice = &device;
    Draw(device);
}

// Finds the first sorted place that may draw otherwise than last time, keeps the commands before
// it and makes the rest again. That place is lowered by a new sort, a slot read again, a changed
// camera mapping, and poses of this gathering or the last.
void DrawPass::GatherWorld(const World& world) {
    const Camera* camera = Camera::Main(world);
    const bool follows = _headWorld == &world;
    // Set again only at the very end, so a gathering that stops early for want of a camera is not
    // built upon by the next.
    _headWorld = nullptr;
    _keptHead = 0;
    if (!camera) {
        _listsAgree = 0;  // the canvases take the list from its start
        return;
    }
    DrawList& list = _lists[_work];
    const PoseMap& poses = _poses;

    SpriteList& spriteList = SpriteList::Main();
    spriteList.Refresh();
    const std::span<const SpriteEntry> entries = spriteList.Entries();
    // The first sorted place that may draw otherwise than in the last gathering; those
    // before it draw as they did.
    std::size_t first = follows ? _firstStale : 0;
    // Refreshed lists the slots of the latest refresh alone. If this pass last saw count 7 and it
    // is now 9, the slots of refresh 8 are no longer known, so everything is sorted and copied
    // again.
    if (_sortedWorld != &world || _sortedVersion != spriteList.OrderVersion() ||
        _sortedRefreshes + 1 < spriteList.Refreshes()) {
        SortSprites(world, entries);
        _sortedWorld = &world;
        _sortedVersion = spriteList.OrderVersion();
        _placed.assign(_sorted.size(), Placed{});
        first = 0;
    } else if (_sortedRefreshes != spriteList.Refreshes()) {
        // The same slots in the same order: only the ones read again are copied.
        for (const std::uint32_t slot : spriteList.Refreshed()) {
            const std::uint32_t at = _sortedAt[slot];
            // A slot outside the sorted list is hidden or in another world. Had it just come into
            // view, the order version would have changed and the branch above would have run.
            if (at == NOT_SORTED) continue;
            _sorted[at] = entries[slot];
            _placed[at].state = Placed::State::Stale;
            first = std::min<std::size_t>(first, at);
        }
    }
    _sortedRefreshes = spriteList.Refreshes();

    const Camera::ScreenMap map = camera->ScreenMapping();
    if (_placedCamera != camera || !(_placedMap == map)) {
        // Placements hold screen rectangles, so a camera that moved or zoomed makes all of them
        // useless.
        _placed.assign(_sorted.size(), Placed{});
        _placedCamera = camera;
        _placedMap = map;
        first = 0;
    }

    // The renderers under an object with a pose of the moment: only their maps are chained.
    ++_poseStamp;
    // A slot is posed when its stamp equals the one just raised, so marks of earlier gatherings
    // lapse without clearing the array.
    _posed.resize(entries.size(), 0);
    _firstPosed = _sorted.size();
    for (const auto& [object, pose] : poses) MarkPosed(*object);
    first = std::min(first, _firstPosed);

    // The commands of the places before `first` are those the last gathering made.
    _emittedBefore.resize(_sorted.size() + 1, 0);
    _culledBefore.resize(_sorted.size() + 1, 0);
    first = std::min(first, _sorted.size());
    const std::size_t kept = _emittedBefore[first];
    const DrawList& last = _lists[_gathered];
    if (&last != &list) {
        // The list being filled holds the gathering before the last one, whose first
        // `_listsAgree` commands the last one copied: only the rest of the head is copied.
        const std::size_t agree = std::min(_listsAgree, kept);
        // With 30 commands agreed and 50 to keep, 30 stay in place and 20 are copied from the last
        // gathering; with 20 to keep, none are copied.
        list.KeepHead(agree);
        for (const DrawCommand& command : last.Commands().subspan(agree, kept - agree)) {
            list.Add(command);
        }
        _listsAgree = kept;
    } else {
        list.KeepHead(kept);
        // The last gathering was not drawn, so its own list is filled again. From `kept` on it may
        // now differ from the other list, so the agreed length can only shrink.
        _listsAgree = std::min(_listsAgree, kept);
    }
    _culled = _culledBefore[first];
    // Gather hands this to SameHead, so a head already known to be equal counts as such.
    _keptHead = kept;
    // Starts past the end and is lowered below by posed sprites. If there are none, the next
    // gathering may keep the whole head.
    _firstStale = _sorted.size();

    const float ppu = map.ppu;
    const Rect frame{0.0f, 0.0f, static_cast<float>(REFERENCE_WIDTH),
                     static_cast<float>(REFERENCE_HEIGHT)};
    for (std::size_t i = first; i < _sorted.size(); ++i) {
        // Running counts let a later gathering resume at any place. If places 0 and 2 are shown
        // and 1 is culled, the commands before places 0 to 2 number 0, 1, 1, so resuming at place
        // 2 keeps one command.
        _emittedBefore[i] = list.Size();
        _culledBefore[i] = _culled;
        const SpriteEntry& entry = _sorted[i];
        // Sorted entries are visible ones, and IsVisible demands a sprite, so the pointer is set.
        const Sprite& sprite = *entry.sprite;
        Placed& placed = _placed[i];
        const bool posed = _posed[_sortedSlot[i]] == _poseStamp;
        // Nothing changed for this place: a shown sprite repeats its stored draw, a culled one is
        // counted again, and a hidden one adds nothing.
        if (!posed && placed.state != Placed::State::Stale) {
            if (placed.state == Placed::State::Shown) {
                list.AddSprite(sprite, placed.draw);
            } else if (placed.state == Placed::State::Culled) {
                ++_culled;
            }
            continue;
        }
        // A posed sprite is placed anew every frame, and once more when its pose is over.
        if (posed) _firstStale = std::min(_firstStale, i);
        // Set before the early exits below, so a sprite with no area or no alpha stays Hidden. A
        // posed one stays Stale because its draw holds for this gathering alone.
        placed.state = posed ? Placed::State::Stale : Placed::State::Hidden;
        const Vector3 position = entry.position;
        const Vector3 scale = entry.scale;
        const Vector2 size = entry.size;
        // Takes the scale's magnitude, as its sign becomes a mirror below. A size of 1.28 at scale
        // -0.5 and 100 pixels per unit is 64 wide.
        const float w = size.x * std::abs(scale.x) * ppu;
        const float h = size.y * std::abs(scale.y) * ppu;
        if (w <= 0.0f || h <= 0.0f) continue;
        const ScreenPoint at = map(position);

        SpriteDraw draw;
        draw.pivotX = sprite.pivotX;
        draw.pivotY = sprite.pivotY;
        // The mapped point is where the pivot lands. At x 360 with pivot 0.5 and width 64, the
        // left edge is at 328.
        draw.dest = Rect{at.x - sprite.pivotX * w, at.y - sprite.pivotY * h, w, h};
        draw.color = entry.color;
        // A flip and a negative scale cancel out: the draw is mirrored when exactly one of them
        // holds.
        draw.scaleX = (entry.flipX != (scale.x < 0.0f)) ? -1.0f : 1.0f;
        draw.scaleY = (entry.flipY != (scale.y < 0.0f)) ? -1.0f : 1.0f;

        Color tint = Color::White();
        Affine2 chain;
        if (posed) chain = ChainPose(*entry.renderer->GetGameObject(), poses, tint);
        if (chain.IsIdentity()) {
            const Rect& d = draw.dest;
            // Tested only without a pose in effect, since the rectangle does not include one. A
            // sprite that merely touches the frame's edge, such as x -64 with width 64, is culled.
            if (d.x >= frame.w || d.y >= frame.h || d.x + d.w <= 0.0f || d.y + d.h <= 0.0f) {
                ++_culled;
                if (!posed) placed.state = Placed::State::Culled;
                continue;
            }
        } else {
            const ScreenPose pose = ScreenPose::From(chain, Xy(position), ppu);
            draw.dest.x += pose.dx;
            draw.dest.y += pose.dy;
            // Multiplied, not assigned, to keep the mirror's sign: the pose's scales are lengths
            // and carry none.
            draw.scaleX *= pose.scaleX;
            draw.scaleY *= pose.scaleY;
            draw.rotation = pose.rotation;
        }
        draw.color = draw.color * tint;
        if (draw.color.a <= 0.0f) continue;
        list.AddSprite(sprite, draw);
        if (!posed) {
            placed.draw = draw;
            placed.state = Placed::State::Shown;
        }
    }
    // The entry past the last place holds the totals, which a gathering with nothing changed reads
    // to keep every sprite command.
    _emittedBefore[_sorted.size()] = list.Size();
    _culledBefore[_sorted.size()] = _culled;
    _headWorld = &world;
}

// Walks the canvases anew at each gathering and adds their commands after the world's. The stack
// carries the pose and tint down the tree: entering an object pushes its level and leaving pops
// it, so siblings do not affect each other.
void DrawPass::GatherCanvases(const World& world, IRenderDevice& device) {
    DrawList& list = _lists[_work];
    const CanvasWalk walk(world);
    if (walk.Canvases().empty()) return;
    const PoseMap& poses = _poses;

    struct Level {
        Affine2 map;
        Color tint;
    };
    std::vector<Level> stack;
    // Parts of objects long gone are dropped now and then.
    if (_parts.size() > 2 * _partsWalked + 256) _parts.clear();
    // Counting restarts once the last walk's count has set the limit: 100 objects walked allow 456
    // entries before the cache is emptied.
    _partsWalked = 0;
    for (const Canvas* canvas : walk.Canvases()) {
        // One identity level gives the canvas's own object something to start from and carries
        // nothing over from the canvas before.
        stack.assign(1, Level{Affine2{}, Color::White()});
        walk.Walk(
            *canvas,
            [&](GameObject& object) {
                Level level = stack.back();
                const ObjectParts& parts = PartsOf(object);
                RectTransform* rect = parts.rect;
                // Parents are entered first, so only the canvas's own object may have
                // parents out of line.
                if (rect && &object == canvas->GetGameObject()) {
                    rect->Sync();
                } else if (rect) {
                    rect->SyncSelf();
                }
                if (auto found = poses.find(&object); found != poses.end()) {
                    // Coming from the top down, the inner pose goes on the right; ChainPose climbs
                    // and adds the outer one on the left, for the same order.
                    level.map = level.map *
                                Affine2::About(found->second, Xy(object.Transform().Position()));
                    level.tint = level.tint * found->second.tint;
                }
                // Pushed even for an object without graphics, because the leave step pops once per
                // object.
                stack.push_back(level);
                for (Graphic* graphic : parts.graphics) {
                    if (!graphic->Enabled()) continue;
                    RectTransform& own = graphic->GetRectTransform();
                    GraphicContext context;
                    context.screenRect = own.ScreenRect();
                    context.pivotX = own.Pivot().x;
                    // The rectangle's pivot counts upwards and the draw's downwards, so 0.25
                    // becomes 0.75.
                    context.pivotY = 1.0f - own.Pivot().y;
                    context.pose = ScreenPose::From(level.map, own.CanvasPosition(), 1.0f);
                    context.tint = level.tint;
                    graphic->Emit(list, context);
                }
            },
            [&](GameObject& object) {
                // The caret of the field being edited goes over the field's own labels.
                if (InputField* field = InputField::Focused();
                    field && field->GetGameObject() == &object && field->TextComponent()) {
                    const Rect caret = field->CaretRect(device);
                    Color color = field->TextComponent()->GetColor();
                    // The field's level is still on the stack here, so the caret fades with its
                    // field; popping earlier would give it the parent's tint.
                    color.a *= stack.back().tint.a;
                    if (caret.h > 0.0f) list.AddRect(caret, color);
                }
                stack.pop_back();
            });
    }
}

void DrawPass::Draw(IRenderDevice& device) {
    const DrawList& now = _lists[_gathered];
    // Redrawing just the damage needs a previous picture on this same device, a device that keeps
    // its picture, and a comparison that succeeds. Otherwise the whole list is replayed and the
    // drawn area is the full frame.
    if (_drawnValid && _drawnDevice == &device && device.KeepsPicture() &&
        _damage.Compare(_lists[_drawn], now, device,
                        _headKnown ? std::optional(_gatheredHead) : std::nullopt)) {
        _layer.Redraw(now, _damage, device);
        _drawnArea = _damage.Area();
    } else {
        _layer.Drop();
        _occlusion.Replay(now, device);
        _drawnArea = static_cast<float>(REFERENCE_WIDTH) * static_cast<float>(REFERENCE_HEIGHT);
    }
    // The known head compares with the list drawn before this one. Drawing the same gathering
    // again must therefore let Compare work without it.
    _headKnown = false;
    _drawnGathering = _gatherings - 1;
    _drawnDevice = &device;
    _drawn = _gathered;
    // The list just drawn stays untouched for later comparisons while the next gathering fills the
    // other.
    _work = 1 - _gathered;
    _drawnValid = true;
}

// Gathers even when forced, so the list is current. Returns false when nothing was drawn, leaving
// the previous picture as the one to compare with.
bool DrawPass::Render(const World& world, IRenderDevice& device, bool force) {
    const bool changed = Gather(world, device);
    if (!changed && !force) return false;
    Draw(device);
    return true;
}

}  // namespace Velmora::Runtime
