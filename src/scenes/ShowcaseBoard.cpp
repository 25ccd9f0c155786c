// The showcase's board; see ShowcaseBoard.h.
#include "scenes/ShowcaseBoard.h"

#include <cmath>
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/view/Animator.h"
#include "runtime/view/BoxCollider.h"
#include "runtime/view/Camera.h"
#include "runtime/view/SpriteRenderer.h"
#include "scenes/ShowcaseClips.h"

namespace Mosslight::Scenes {

using namespace Velmora::Runtime;

namespace {

constexpr float W = 0.8f;
constexpr float H = 1.2f;
constexpr float D = 0.15f;

struct Cell {
    int x, y, z, p;
};

// Three layers: 6 x 4, then 4 x 2 on top, then two tiles shifted half a cell left.
std::vector<Cell> Cells() {
    std::vector<Cell> cells;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) cells.push_back({x, y, 0, 1});
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 5; ++x) cells.push_back({x, y, 1, 1});
    cells.push_back({3, 1, 2, 2});
    cells.push_back({4, 1, 2, 2});
    return cells;
}

Vector3 Place(const Cell& cell) {
    const float dx = (cell.p == 2 || cell.p == 4) ? -0.4f : 0.0f;
    const float dy = (cell.p == 3 || cell.p == 4) ? 0.6f : 0.0f;
    float depth = static_cast<float>(-cell.x - 10 * cell.z - 3 * cell.y);
    if (dy != 0.0f) depth += 0.5f;
    return {W * static_cast<float>(cell.x) - D * static_cast<float>(cell.z) + dx,
            -H * static_cast<float>(cell.y) + D * static_cast<float>(cell.z) + dy, depth};
}

SpriteRenderer* Layer(GameObject* tile, const char* name, std::string_view sprite, Vector2 size,
                      int order) {
    SpriteRenderer* renderer = SpriteRenderer::Create(name, tile, sprite);
    renderer->SetSize(size);
    renderer->SetSortingOrder(order);
    return renderer;
}

}  // namespace

void BuildShowcaseBoard(ShowcaseController& controller) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->Transform().SetLocalPosition({0.0f, 0.0f, -200.0f});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(6.4f);  // 100 screen units per world unit
    camera->SetBackgroundColor(Color::Rgba8(34, 52, 41));
    controller.camera = camera;

    // The board's middle (2.0, -1.8 board units) at screen (360, 520).
    GameObject* pivot = GameObject::Create("Board");
    pivot->Transform().SetLocalScale({SHOWCASE_BOARD_SCALE, SHOWCASE_BOARD_SCALE, 1.0f});
    pivot->Transform().SetLocalPosition(
        {-2.0f * SHOWCASE_BOARD_SCALE, 1.2f + 1.8f * SHOWCASE_BOARD_SCALE, 0.0f});

    GameObject* surface = GameObject::Create("Touch Surface", pivot);
    surface->SetLayer("board");
    surface->Transform().SetLocalPosition({2.0f, -1.8f, 5.0f});
    surface->AddComponent<BoxCollider>()->SetSize({6.0f * W + 1.0f, 4.0f * H + 1.0f, 1.0f});

    const std::vector<Cell> cells = Cells();
    for (const Cell& cell : cells) {
        GameObject* tile = GameObject::Create(
            std::to_string(cell.x) + "," + std::to_string(cell.y) + "," + std::to_string(cell.z),
            pivot);
        const Vector3 at = Place(cell);
        tile->Transform().SetLocalPosition(at);
        const int picture = (cell.x * 7 + cell.y * 5 + cell.z * 11) % 42 + 1;
        std::string number = std::to_string(picture);
        while (number.size() < 3) number.insert(number.begin(), '0');
        Layer(tile, "base", "pae_default", {W, H}, 0);
        Layer(tile, "type", "pae_base_" + number, {0.6f, 0.6f}, 1)
            ->GetTransform()
            .SetLocalPosition({-0.04f, 0.06f, 0.0f});
        SpriteRenderer* shade = Layer(tile, "disable", "pae_eft_disable", {W, H}, 2);

        Animator* animator = tile->AddComponent<Animator>();
        animator->AddClip(TileSelectClip());
        animator->AddClip(TileWrongClip());
        animator->AddClip(TileResetClip());

        // Covered: a tile of the layer above lies over most of it.
        bool covered = false;
        for (const Cell& other : cells) {
            if (other.z != cell.z + 1) continue;
            const Vector3 above = Place(other);
            covered = covered ||
                      (std::abs(above.x - at.x) < W * 0.5f && std::abs(above.y - at.y) < H * 0.5f);
        }
        shade->SetEnabled(covered);
        controller.tiles.push_back({cell.x, cell.y, cell.z, picture, covered, tile, animator});
    }
    controller.tileHalfWidth = W * SHOWCASE_BOARD_SCALE;
    controller.tileHalfHeight = H * SHOWCASE_BOARD_SCALE * 0.5f;
}

}  // namespace Mosslight::Scenes
