// Gathering and drawing a world's picture; see DrawPass.h.
#include "runtime/widgets/DrawPass.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "runtime/core/World.h"
#include "runtime/view/Camera.h"
#include "runtime/view/SpriteRenderer.h"
#include "runtime/widgets/CanvasWalk.h"
#include "runtime/widgets/Graphic.h"
#include "runtime/widgets/InputField.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"

namespace Velmora::Runtime {

namespace {

using PoseMap = std::unordered_map<const GameObject*, VisualPose>;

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
        const PoseSource* source = PoseSource::ListedAt(i);
        const GameObject* object = source->PoseObject();
        if (!object || &object->GetWorld() != &world || !object->ActiveInHierarchy()) continue;
        VisualPose pose;
        if (!source->CurrentPose(pose)) continue;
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
    for (const GameObject* node = &object; node; node = node->Parent()) {
        auto found = poses.find(node);
        if (found == poses.end()) continue;
        // Parents' poses apply after (outside) the child's.
        map = Affine2::About(found->second, Xy(node->Transform().Position())) * map;
        tint = tint * found->second.tint;
    }
    return map;
}

struct WorldSprite {
    float depth;
    int sortingOrder;
    std::uint64_t order;
    SpriteRenderer* renderer;
};

}  // namespace

bool DrawPass::Gather(const World& world, IRenderDevice& device) {
    DrawList& list = _lists[_work];
    const Camera* camera = Camera::Main(world);
    list.Clear(camera ? camera->BackgroundColor() : Color::Black());
    _culled = 0;
    GatherPoses(world, _poses);
    GatherWorld(world);
    GatherCanvases(world, device);
    _gathered = _work;
    _gatheredWorld = &world;
    _gatheredFrame = world.FrameCount();
    return !_drawnValid || !list.SameAs(_lists[_drawn]);
}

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

void DrawPass::GatherWorld(const World& world) {
    const Camera* camera = Camera::Main(world);
    if (!camera) return;
    DrawList& list = _lists[_work];
    const PoseMap& poses = _poses;

    std::vector<WorldSprite> sprites;
    sprites.reserve(SpriteRenderer::ListedCount());
    for (std::size_t i = 0; i < SpriteRenderer::ListedCount(); ++i) {
        SpriteRenderer* renderer = SpriteRenderer::ListedAt(i);
        const GameObject* object = renderer->GetGameObject();
        if (!object || &object->GetWorld() != &world || !renderer->IsVisible()) continue;
        sprites.push_back(
            {renderer->Depth(), renderer->SortingOrder(), renderer->ListedOrder(), renderer});
    }
    // Far to near; equal depths by sorting order, then in the order the renderers were made.
    std::sort(sprites.begin(), sprites.end(), [](const WorldSprite& a, const WorldSprite& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.order < b.order;
    });

    const float ppu = camera->PixelsPerUnit();
    const Rect frame{0.0f, 0.0f, static_cast<float>(REFERENCE_WIDTH),
                     static_cast<float>(REFERENCE_HEIGHT)};
    for (const WorldSprite& entry : sprites) {
        const SpriteRenderer& renderer = *entry.renderer;
        const Sprite& sprite = *renderer.GetSprite();
        const Transform& transform = renderer.GetTransform();
        const Vector3 position = transform.Position();
        const Vector3 scale = transform.LossyScale();
        const Vector2 size = renderer.Size();
        const float w = size.x * std::abs(scale.x) * ppu;
        const float h = size.y * std::abs(scale.y) * ppu;
        if (w <= 0.0f || h <= 0.0f) continue;
        const ScreenPoint at = camera->WorldToScreenPoint(position);

        SpriteDraw draw;
        draw.pivotX = sprite.pivotX;
        draw.pivotY = sprite.pivotY;
        draw.dest = Rect{at.x - sprite.pivotX * w, at.y - sprite.pivotY * h, w, h};
        draw.color = renderer.GetColor();
        draw.scaleX = (renderer.FlipX() != (scale.x < 0.0f)) ? -1.0f : 1.0f;
        draw.scaleY = (renderer.FlipY() != (scale.y < 0.0f)) ? -1.0f : 1.0f;

        Color tint;
        const Affine2 map = ChainPose(*renderer.GetGameObject(), poses, tint);
        if (map.IsIdentity()) {
            const Rect& d = draw.dest;
            if (d.x >= frame.w || d.y >= frame.h || d.x + d.w <= 0.0f || d.y + d.h <= 0.0f) {
                ++_culled;
                continue;
            }
        } else {
            const ScreenPose pose = ScreenPose::From(map, Xy(position), ppu);
            draw.dest.x += pose.dx;
            draw.dest.y += pose.dy;
            draw.scaleX *= pose.scaleX;
            draw.scaleY *= pose.scaleY;
            draw.rotation = pose.rotation;
        }
        draw.color = draw.color * tint;
        if (draw.color.a <= 0.0f) continue;
        list.AddSprite(sprite, draw);
    }
}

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
    for (const Canvas* canvas : walk.Canvases()) {
        stack.assign(1, Level{Affine2{}, Color::White()});
        walk.Walk(
            *canvas,
            [&](GameObject& object) {
                Level level = stack.back();
                RectTransform* rect = object.GetComponent<RectTransform>();
                if (rect) rect->Sync();
                if (auto found = poses.find(&object); found != poses.end()) {
                    level.map = level.map *
                                Affine2::About(found->second, Xy(object.Transform().Position()));
                    level.tint = level.tint * found->second.tint;
                }
                stack.push_back(level);
                for (Graphic* graphic : object.GetComponents<Graphic>()) {
                    if (!graphic->Enabled()) continue;
                    RectTransform& own = graphic->GetRectTransform();
                    GraphicContext context;
                    context.screenRect = own.ScreenRect();
                    context.pivotX = own.Pivot().x;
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
                    color.a *= stack.back().tint.a;
                    if (caret.h > 0.0f) list.AddRect(caret, color);
                }
                stack.pop_back();
            });
    }
}

void DrawPass::Draw(IRenderDevice& device) {
    const DrawList& now = _lists[_gathered];
    if (_drawnValid && _drawnDevice == &device && device.KeepsPicture() &&
        _damage.Compare(_lists[_drawn], now, device)) {
        _layer.Redraw(now, _damage, device);
        _drawnArea = _damage.Area();
    } else {
        _layer.Drop();
        now.Replay(device);
        _drawnArea = static_cast<float>(REFERENCE_WIDTH) * static_cast<float>(REFERENCE_HEIGHT);
    }
    _drawnDevice = &device;
    _drawn = _gathered;
    _work = 1 - _gathered;
    _drawnValid = true;
}

bool DrawPass::Render(const World& world, IRenderDevice& device, bool force) {
    const bool changed = Gather(world, device);
    if (!changed && !force) return false;
    Draw(device);
    return true;
}

}  // namespace Velmora::Runtime
