// Builds the board's objects; see BoardScene.h.
#include "scenes/BoardScene.h"

#include <array>
#include <string>
#include <utility>

#include "board/DeckPae.h"
#include "board/SpriteAnimator.h"
#include "runtime/resources/Resources.h"
#include "runtime/view/AnimationClip.h"
#include "runtime/view/Animator.h"
#include "runtime/view/SpriteRenderer.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"

namespace Mosslight::Scenes {

using namespace Velmora::Runtime;
using L = BoardLayout;

namespace {

constexpr float CAMERA_DEPTH = -1000.0f;
constexpr float BACKGROUND_DEPTH = 900.0f;
// Behind every tile (whose depths run from about -96 to 0), in front of the background.
constexpr float TOUCH_SURFACE_DEPTH = 50.0f;

float ArtUnits(float pixels) {
    return pixels / L::ART_PIXELS_PER_UNIT;
}

// A world sprite drawn at its art size in board units.
SpriteRenderer* MakeSprite(const std::string& name, GameObject* parent, std::string_view sprite,
                           Vector3 position = {}) {
    SpriteRenderer* renderer = SpriteRenderer::Create(name, parent, sprite, position);
    if (const SpriteHandle& art = renderer->GetSprite()) {
        renderer->SetSize({ArtUnits(art->nativeWidth), ArtUnits(art->nativeHeight)});
    }
    return renderer;
}

// One layer of a tile, on the tile's own frame; `order` stacks it within the tile.
SpriteRenderer* TileLayer(GameObject* tile, const char* name, int order, std::string_view sprite,
                          bool picture = false) {
    const Vector3 at = picture ? Vector3{L::PICTURE_DX * ArtUnits(L::TILE_WIDTH),
                                         L::PICTURE_DY * ArtUnits(L::TILE_HEIGHT), 0.0f}
                               : Vector3{};
    SpriteRenderer* layer = SpriteRenderer::Create(name, tile, sprite, at);
    const float w = picture ? L::PICTURE_SIZE : L::TILE_WIDTH;
    const float h = picture ? L::PICTURE_SIZE : L::TILE_HEIGHT;
    layer->SetSize({ArtUnits(w), ArtUnits(h)});
    layer->SetSortingOrder(order);
    layer->SetEnabled(false);
    return layer;
}

// The tile's little clips: a lift when chosen, a shake and a blush on a wrong pick, and
// back to rest.
void AddTileClips(Animator& animator) {
    AnimationClip select("Select");
    select.Key(AnimatedProperty::Scale, 0.0f, 1.0f)
        .Key(AnimatedProperty::Scale, 0.08f, 1.1f, Ease::OutQuad)
        .Key(AnimatedProperty::Scale, 0.18f, 1.0f, Ease::InOutQuad);
    animator.AddClip(std::move(select));

    AnimationClip wrong("Wrong");
    wrong.Key(AnimatedProperty::OffsetX, 0.0f, 0.0f)
        .Key(AnimatedProperty::OffsetX, 0.05f, -0.07f, Ease::OutQuad)
        .Key(AnimatedProperty::OffsetX, 0.12f, 0.07f, Ease::InOutQuad)
        .Key(AnimatedProperty::OffsetX, 0.19f, -0.05f, Ease::InOutQuad)
        .Key(AnimatedProperty::OffsetX, 0.26f, 0.03f, Ease::InOutQuad)
        .Key(AnimatedProperty::OffsetX, 0.32f, 0.0f, Ease::InQuad)
        .TintKey(0.0f, Color::White())
        .TintKey(0.08f, Color::Rgba8(255, 170, 160))
        .TintKey(0.32f, Color::White(), Ease::InQuad);
    animator.AddClip(std::move(wrong));

    AnimationClip reset("Reset");
    reset.Key(AnimatedProperty::Scale, 0.0f, 1.0f).Key(AnimatedProperty::Scale, 0.01f, 1.0f);
    animator.AddClip(std::move(reset));
}

Pae* BuildTileTemplate(GameObject* holder) {
    GameObject* tile = GameObject::Create("PaeTemplate", holder);
    Pae* pae = tile->AddComponent<Pae>();
    // Back to front, as the art is meant to stack.
    pae->_base = TileLayer(tile, "base", 0, {});
    pae->_type = TileLayer(tile, "type", 1, {}, true);
    pae->_cover = TileLayer(tile, "cover", 2, {});
    pae->_sp_squid_gauge_bg = TileLayer(tile, "gauge_bg", 3, {});
    pae->_sp_squid_gauge = TileLayer(tile, "gauge", 4, {});
    pae->_fx_disable = TileLayer(tile, "disable", 5, "pae_eft_disable");
    pae->_fx_warning = TileLayer(tile, "warning", 6, {});
    pae->_fx_choose = TileLayer(tile, "choose", 7, {});
    pae->_fx_hint = TileLayer(tile, "hint", 8, {});
    pae->_fx_bad = TileLayer(tile, "bad", 9, {});
    Animator* animator = tile->AddComponent<Animator>();
    AddTileClips(*animator);
    animator->SetEnabled(false);
    pae->_ani = animator;
    tile->SetActive(false);
    return pae;
}

// An effect template: its sprite and the clip it plays each time it is shown.
GameObject* BuildFx(GameObject* holder, const std::string& sprite, AnimationClip clip) {
    SpriteRenderer* renderer = MakeSprite(sprite, holder, sprite);
    renderer->SetSortingOrder(20);
    GameObject* fx = renderer->GetGameObject();
    Animator* animator = fx->AddComponent<Animator>();
    const std::string state = clip.Name();
    animator->AddClip(std::move(clip));
    animator->SetDefaultState(state);
    fx->SetActive(false);
    return fx;
}

// A burst: grows from `from` to `to` and fades out over `seconds`.
AnimationClip Burst(float from, float to, float seconds) {
    AnimationClip clip("Play");
    clip.Key(AnimatedProperty::Scale, 0.0f, from)
        .Key(AnimatedProperty::Scale, seconds * 0.45f, to * 0.92f, Ease::OutBack)
        .Key(AnimatedProperty::Scale, seconds, to, Ease::OutQuad)
        .Key(AnimatedProperty::Alpha, 0.0f, 1.0f)
        .Key(AnimatedProperty::Alpha, seconds * 0.55f, 1.0f)
        .Key(AnimatedProperty::Alpha, seconds, 0.0f, Ease::InQuad);
    return clip;
}

// A gentle bob that runs until the effect is put away.
AnimationClip Bob(float height, float seconds) {
    AnimationClip clip("Play", true);
    clip.Key(AnimatedProperty::OffsetY, 0.0f, 0.0f)
        .Key(AnimatedProperty::OffsetY, seconds * 0.5f, height, Ease::InOutSine)
        .Key(AnimatedProperty::OffsetY, seconds, 0.0f, Ease::InOutSine)
        .Key(AnimatedProperty::Scale, 0.0f, 1.0f)
        .Key(AnimatedProperty::Scale, seconds * 0.5f, 1.04f, Ease::InOutSine)
        .Key(AnimatedProperty::Scale, seconds, 1.0f, Ease::InOutSine);
    return clip;
}

void BuildFxTemplates(GameObject* holder, InGameController& controller) {
    controller._fxFinger = BuildFx(holder, "fx_finger", Bob(-0.12f, 0.7f));
    controller._fxGood = BuildFx(holder, "fx_good", Burst(0.6f, 1.25f, 0.6f));
    controller._fxHint = BuildFx(holder, "fx_hint", Bob(0.1f, 0.9f));
    controller._fxIce = BuildFx(holder, "fx_ice", Burst(0.7f, 1.3f, 0.55f));
    controller._fxKey_1 = BuildFx(holder, "fx_key_1", Burst(0.5f, 1.2f, 0.8f));
    controller._fxKey_2 = BuildFx(holder, "fx_key_2", Burst(0.5f, 1.2f, 0.8f));
    controller._fxKey_3 = BuildFx(holder, "fx_key_3", Burst(0.5f, 1.2f, 0.8f));
    controller._fxRing = BuildFx(holder, "fx_ring", Burst(0.4f, 1.5f, 0.6f));
    controller._fxSteel = BuildFx(holder, "fx_steel", Burst(0.7f, 1.25f, 0.6f));
    controller._fxStone = BuildFx(holder, "fx_stone", Burst(0.7f, 1.3f, 0.55f));
}

// Every sprite the board's tables name: the tiles' faces, pictures and overlays.
Velmora::Util::SpriteImport* BuildCatalogue(GameObject* root) {
    auto* catalogue = root->AddComponent<Velmora::Util::SpriteImport>();
    for (const std::string& name : Resources::Sprites().Names()) {
        if (name.starts_with("pae_") || name == InGameController::INGAME_HINT_FOCUS) {
            catalogue->Add(name);
        }
    }
    return catalogue;
}

// A widget pinned by its centre to the top-left corner of its parent.
RectTransform* TopLeftWidget(RectTransform* rect, Vector2 position, Vector2 size) {
    rect->Place({0.0f, 1.0f}, {0.5f, 0.5f}, position, size);
    return rect;
}

DeckPae* BuildSlot(GameObject* deck, int index) {
    RectTransform* rect = RectTransform::Create("DeckPae_" + std::to_string(index), deck);
    TopLeftWidget(rect, Deck::HomePosition(index), {L::TILE_WIDTH, L::TILE_HEIGHT});
    GameObject* slot = rect->GetGameObject();
    DeckPae* pae = slot->AddComponent<DeckPae>();

    pae->_bg = Image::Create("bg", slot);
    pae->_bg->GetRectTransform().Stretch();
    pae->_bg->SetRaycastTarget(false);

    pae->_icn = Image::Create("icn", slot);
    pae->_icn->GetRectTransform().Place(
        {0.5f, 0.5f}, {0.5f, 0.5f}, {L::PICTURE_DX * L::TILE_WIDTH, L::PICTURE_DY * L::TILE_HEIGHT},
        {L::PICTURE_SIZE, L::PICTURE_SIZE});
    pae->_icn->SetRaycastTarget(false);

    pae->_fx = Image::Create("fx", slot, "ingame_deck_fx_1");
    pae->_fx->SetRaycastTarget(false);
    pae->_fx->SetEnabled(false);

    auto* animator = slot->AddComponent<Velmora::Util::SpriteAnimator>();
    for (int frame = 1; frame <= 6; ++frame)
        animator->Add("ingame_deck_fx_" + std::to_string(frame));
    animator->m_Image = pae->_fx;
    animator->m_Interval = L::DECK_FX_INTERVAL;
    animator->SetEnabled(false);
    pae->_ani = animator;

    pae->SetSprite(nullptr, nullptr);
    return pae;
}

// The tray's warning: its frame again, tinted red, over the frame and under the slots. It
// pulses three times when it comes on and once more with each tile while it stays, then
// stands still (a still screen costs nothing to show).
GameObject* BuildTrayWarning(GameObject* tray, Vector2 position, Animator*& animator) {
    Image* warning = Image::Create("ingame_deck_warning", tray, "ingame_deck_bg");
    TopLeftWidget(&warning->GetRectTransform(), position, warning->GetRectTransform().Size());
    warning->SetColor(L::WARNING_TINT);
    warning->SetRaycastTarget(false);
    AnimationClip pulse("Pulse");
    pulse.Key(AnimatedProperty::Alpha, 0.0f, 0.0f)
        .Key(AnimatedProperty::Alpha, 0.18f, 1.0f, Ease::OutQuad)
        .Key(AnimatedProperty::Alpha, 0.42f, 0.4f, Ease::InOutSine)
        .Key(AnimatedProperty::Alpha, 0.66f, 1.0f, Ease::InOutSine)
        .Key(AnimatedProperty::Alpha, 0.9f, 0.4f, Ease::InOutSine)
        .Key(AnimatedProperty::Alpha, 1.14f, 1.0f, Ease::InOutSine)
        .Key(AnimatedProperty::Alpha, 1.4f, L::WARNING_REST_ALPHA, Ease::InOutSine);
    animator = warning->GetGameObject()->AddComponent<Animator>();
    animator->AddClip(std::move(pulse));
    animator->SetDefaultState("Pulse");
    warning->GetGameObject()->SetActive(false);
    return warning->GetGameObject();
}

Deck* BuildTray(Canvas* canvas) {
    RectTransform* rect = RectTransform::Create("Deck", canvas->GetGameObject());
    // The tray's top-left corner, 550 wide so that the nine slots sit centred.
    const float width = Deck::HomePosition(InGameController::DECK_COUNT).x;
    rect->Place({0.0f, 1.0f}, {0.0f, 1.0f}, {(REFERENCE_WIDTH - width) / 2.0f, -L::TRAY_TOP},
                {width, 100.0f});
    GameObject* tray = rect->GetGameObject();
    Deck* deck = tray->AddComponent<Deck>();

    const Vector2 framePosition{width / 2.0f, Deck::HomePosition(0).y};
    Image* frame = Image::Create("ingame_deck_bg", tray, "ingame_deck_bg");
    TopLeftWidget(&frame->GetRectTransform(), framePosition, {frame->GetRectTransform().Size()});
    frame->SetRaycastTarget(false);
    deck->_warning = BuildTrayWarning(tray, framePosition, deck->_warningAni);
    for (int i = 0; i < InGameController::DECK_COUNT; ++i) {
        Image* place = Image::Create("slot_" + std::to_string(i), tray, "ingame_deck_slot");
        TopLeftWidget(&place->GetRectTransform(), Deck::HomePosition(i),
                      {L::TILE_WIDTH, L::TILE_HEIGHT});
        place->SetRaycastTarget(false);
    }
    for (int i = 0; i < InGameController::DECK_COUNT; ++i) {
        deck->_paeList.push_back(BuildSlot(tray, i));
    }
    return deck;
}

}  // namespace

BoardParts BuildBoard(Canvas* trayCanvas) {
    BoardParts parts;
    parts.root = GameObject::Create("Board");

    GameObject* cameraObject = GameObject::Create("BoardCamera", parts.root);
    cameraObject->Transform().SetLocalPosition({0.0f, 0.0f, CAMERA_DEPTH});
    parts.camera = cameraObject->AddComponent<Camera>();
    parts.camera->SetOrthographicSize(REFERENCE_HEIGHT / 2.0f / L::PIXELS_PER_UNIT);
    parts.camera->SetBackgroundColor(Color::Rgba8(74, 98, 64));

    SpriteRenderer* background = SpriteRenderer::Create("ingame_bg", parts.root, "ingame_bg",
                                                        {0.0f, 0.0f, BACKGROUND_DEPTH});
    background->SetSize(
        {REFERENCE_WIDTH / L::PIXELS_PER_UNIT, REFERENCE_HEIGHT / L::PIXELS_PER_UNIT});
    background->SetSortingOrder(-100);

    // The pivot puts the centre of the full board where the layout wants it; the camera
    // looks at the world's origin, the centre of the frame.
    const float centreX = (L::BOARD_LEFT + L::BOARD_RIGHT) / 2.0f;
    const float centreY = (L::BOARD_TOP + L::BOARD_BOTTOM) / 2.0f;
    const Vector3 screenCentre{(L::BOARD_CENTRE_X - REFERENCE_WIDTH / 2.0f) / L::PIXELS_PER_UNIT,
                               (REFERENCE_HEIGHT / 2.0f - L::BOARD_CENTRE_Y) / L::PIXELS_PER_UNIT,
                               0.0f};
    // A root of its own: every tile's world place is worked out through its parents on each
    // drawn frame, so the tiles sit as few levels down as they can.
    parts.pivot = GameObject::Create("BoardPivot");
    parts.pivot->Transform().SetLocalPosition(
        {screenCentre.x - centreX, screenCentre.y - centreY, 0.0f});

    // The touch surface: the whole board and a tile's reach around it, behind the tiles.
    GameObject* surface = GameObject::Create("BoardTouch", parts.pivot);
    surface->SetLayer("board");
    surface->Transform().SetLocalPosition({centreX, centreY, TOUCH_SURFACE_DEPTH});
    parts.touchSurface = surface->AddComponent<BoxCollider>();
    parts.touchSurface->SetSize({L::BOARD_RIGHT - L::BOARD_LEFT + 2.0f * Pae::W,
                                 L::BOARD_TOP - L::BOARD_BOTTOM + 2.0f * Pae::H, 1.0f});

    GameObject* templates = GameObject::Create("Templates", parts.root);
    parts.tileTemplate = BuildTileTemplate(templates);

    parts.canvas = trayCanvas ? trayCanvas : Canvas::Create("BoardCanvas", 0, parts.root);
    parts.deck = BuildTray(parts.canvas);

    parts.sprites = BuildCatalogue(parts.root);
    parts.controller = parts.root->AddComponent<InGameController>();
    parts.controller->_spriteList = parts.sprites;
    parts.controller->_blockTemplate = parts.tileTemplate;
    parts.controller->_deck = parts.deck;
    parts.controller->_pivot = &parts.pivot->Transform();
    BuildFxTemplates(templates, *parts.controller);
    return parts;
}

}  // namespace Mosslight::Scenes
