// The level editor scene's builder; see EditorScene.h.
#include "scenes/EditorScene.h"

#include <string>
#include <vector>

#include "board/SpriteImport.h"
#include "editor/Block.h"
#include "editor/Editor.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/widgets/Button.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/EventSystem.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/InputField.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"
#include "scenes/EditorPlayTest.h"
#include "scenes/SceneWidgets.h"

namespace Mosslight::Scenes {

using namespace Velmora::Runtime;
using MapEditor::Block;
using MapEditor::Editor;

namespace {

// Centres measured down from the frame's top-left corner, sizes in canvas units.
struct EditorLayout {
    // One cell in its own units: half of it is the half-cell step of a position type.
    static constexpr Vector2 CELL = {Block::HALF_WIDTH * 2.0f, Block::HALF_HEIGHT * 2.0f};
    // In the cell's own units, like CELL; the grid's scale of 2 makes it 52 x 76 on the canvas.
    static constexpr Vector2 TILE = {26.0f, 38.0f};
    // The grid is drawn at twice its own units: 560 x 760 on the canvas.
    static constexpr float GRID_SCALE = 2.0f;
    // With the grid at 560 x 760 this puts it at x 15 to 575 and y 25 to 785; the frame below adds
    // a margin of 10 on each side.
    static constexpr Vector2 GRID_CENTRE = {295.0f, 405.0f};
    static constexpr Vector2 GRID_FRAME = {580.0f, 780.0f};

    // The switches: a column of layers and one of grids, one row per layer, "A" last.
    static constexpr float SWITCH_TOP = 70.0f;
    // Eight rows of 54-high switches put the last centre at 70 + 7 * 62 = 504 and its lower edge
    // at 531, clear of the up arrow, whose top is at 660 - 46 - 22 = 592.
    static constexpr float SWITCH_STEP = 62.0f;
    // The two columns are 62 apart and the switches 56 wide, which leaves a gap of 6. The arrows'
    // centre, 651, is midway between the columns, so it has to move along with them.
    static constexpr float LAYER_X = 620.0f;
    static constexpr float GRID_X = 682.0f;
    static constexpr Vector2 SWITCH_SIZE = {56.0f, 54.0f};
    static constexpr float SWITCH_FONT = 26.0f;
    static constexpr float HEADING_Y = 30.0f;
    static constexpr Vector2 HEADING_SIZE = {62.0f, 30.0f};
    static constexpr float HEADING_FONT = 18.0f;

    // The half-cell and whole-layer arrows, a cross under the switches.
    static constexpr Vector2 ARROW_CENTRE = {651.0f, 660.0f};
    // Must stay above the arrow size of 44, or neighbouring arrows of the cross would overlap at
    // their corners.
    static constexpr float ARROW_STEP = 46.0f;
    static constexpr Vector2 ARROW_SIZE = {44.0f, 44.0f};
    static constexpr float ARROW_FONT = 26.0f;

    // The tool palette: two rows of fourteen.
    static constexpr int TOOLS_PER_ROW = 14;
    // The first column's centre. The fourteenth is at 36 + 13 * 50 = 686 and ends at 708, so
    // another column would leave the 720-wide frame.
    static constexpr float TOOL_LEFT = 36.0f;
    static constexpr float TOOL_TOP = 840.0f;
    static constexpr Vector2 TOOL_STEP = {50.0f, 72.0f};
    static constexpr Vector2 TOOL_SIZE = {44.0f, 64.0f};
    static constexpr float TOOL_FONT = 11.0f;

    // One height for all three fields. They cover x 10 to 170, 185 to 435 and 445 to 695, so
    // widening one means moving its neighbours.
    static constexpr float FIELD_Y = 990.0f;
    static constexpr Vector2 TYPES_CENTRE = {90.0f, FIELD_Y};
    static constexpr Vector2 TYPES_SIZE = {160.0f, 50.0f};
    static constexpr Vector2 INPUT_CENTRE = {310.0f, FIELD_Y};
    static constexpr Vector2 OUTPUT_CENTRE = {570.0f, FIELD_Y};
    static constexpr Vector2 NAME_SIZE = {250.0f, 50.0f};
    static constexpr float FIELD_FONT = 24.0f;

    static constexpr float ACTION_Y = 1055.0f;
    static constexpr float ACTION_LEFT = 66.0f;
    // Spreads six buttons evenly: the last centre is 66 + 5 * 117.6 = 654, as far from the right
    // edge as the first is from the left.
    static constexpr float ACTION_STEP = 117.6f;
    static constexpr Vector2 ACTION_SIZE = {110.0f, 56.0f};
    static constexpr float ACTION_FONT = 18.0f;

    static constexpr Vector2 MESSAGE_CENTRE = {360.0f, 1180.0f};
    static constexpr Vector2 MESSAGE_SIZE = {700.0f, 170.0f};
    static constexpr float MESSAGE_FONT = 28.0f;
};

constexpr Color BACKGROUND = {0.11f, 0.14f, 0.12f, 1.0f};
constexpr Color PANEL = {0.05f, 0.07f, 0.06f, 1.0f};
constexpr Color CELL_LIGHT = {0.55f, 0.65f, 0.55f, 0.22f};
constexpr Color CELL_DARK = {0.55f, 0.65f, 0.55f, 0.12f};
// Translucent, because the marker lies over the tool's picture and the picture has to show
// through.
constexpr Color CHOSEN = {1.0f, 0.85f, 0.2f, 0.45f};
constexpr Color BLANK_TOOL = {0.35f, 0.38f, 0.36f, 1.0f};
constexpr Color FIELD_TEXT = {0.1f, 0.1f, 0.1f, 1.0f};

// The tools in palette order: plain, specials, numbers, octopus, coin, and the eraser.
const std::vector<std::string>& ToolOrder() {
    // Built on the first call and then shared by reference. The position in the list decides the
    // place in the palette, and the 28 names fill exactly two rows of fourteen. Each name must
    // also be a key of Editor::BLOCK_TYPE_MAP, since BuildTools looks it up with at(), which
    // throws on an unknown one.
    static const std::vector<std::string> order = {
        "NORMAL", "HIDDEN", "ICE",        "MISSION", "STEAL",      "ROCK_1", "ROCK_2",
        "ROCK_3", "KEY_1",  "KEY_1_LOCK", "KEY_2",   "KEY_2_LOCK", "KEY_3",  "KEY_3_LOCK",
        "NUM_1",  "NUM_2",  "NUM_3",      "NUM_4",   "NUM_5",      "NUM_6",  "NUM_7",
        "NUM_8",  "NUM_9",  "BLACK_1",    "BLACK_2", "BLACK_3",    "COIN",   "BLANK"};
    return order;
}

Text* MakeSmallLabel(GameObject* parent, std::string text, float fontSize, Vector2 centre,
                     Vector2 size) {
    Text* label = MakeLabel(parent, "label", std::move(text), fontSize, centre, size);
    // Sets the outline to zero for these small letters, which go down to size 11 in the palette;
    // the action buttons call MakeLabel directly and keep its own outline.
    label->SetOutline(0.0f, LABEL_OUTLINE);
    return label;
}

// A switch: its first child shows it on, its label names the layer.
void MakeSwitch(GameObject* parent, const std::string& name, const std::string& label,
                Vector2 centre) {
    Button* button =
        MakeButton(parent, name, "ui_btn_square_gray", centre, EditorLayout::SWITCH_SIZE);
    // Made before the label for two reasons: it has to be the button's first child, and later
    // siblings draw on top, so the letter stays readable while the switch is on. A child's centre
    // is measured from its parent's corner, hence half the switch's size.
    Image* on = MakeImage(button->GetGameObject(), "on", "ui_btn_square_green",
                          {EditorLayout::SWITCH_SIZE.x / 2.0f, EditorLayout::SWITCH_SIZE.y / 2.0f},
                          EditorLayout::SWITCH_SIZE);
    on->GetGameObject()->SetActive(false);
    MakeSmallLabel(button->GetGameObject(), label, EditorLayout::SWITCH_FONT,
                   {EditorLayout::SWITCH_SIZE.x / 2.0f, EditorLayout::SWITCH_SIZE.y / 2.0f},
                   EditorLayout::SWITCH_SIZE);
}

void BuildSwitches(GameObject* root) {
    MakeSmallLabel(root, "LAYER", EditorLayout::HEADING_FONT,
                   {EditorLayout::LAYER_X, EditorLayout::HEADING_Y}, EditorLayout::HEADING_SIZE);
    MakeSmallLabel(root, "GRID", EditorLayout::HEADING_FONT,
                   {EditorLayout::GRID_X, EditorLayout::HEADING_Y}, EditorLayout::HEADING_SIZE);
    // Runs one past the layer count for the extra "A" row. With seven layers, n = 7 gives LAYER_7
    // and GRID_7 at y 442, and n = 8 gives LAYER_A and GRID_A at y 504.
    for (int n = 1; n <= Editor::RANK + 1; ++n) {
        const std::string suffix = n <= Editor::RANK ? std::to_string(n) : "A";
        const float y =
            EditorLayout::SWITCH_TOP + EditorLayout::SWITCH_STEP * static_cast<float>(n - 1);
        MakeSwitch(root, "LAYER_" + suffix, suffix, {EditorLayout::LAYER_X, y});
        MakeSwitch(root, "GRID_" + suffix, suffix, {EditorLayout::GRID_X, y});
    }
}

void BuildArrows(GameObject* root) {
    struct Arrow {
        const char* name;
        const char* label;
        float dx, dy;
    };
    // Directions are in canvas terms, where y grows downwards, so UP has dy = -1 and lands at 660
    // - 46 = 614.
    const Arrow arrows[] = {
        {"UP", "↑", 0, -1}, {"LEFT", "←", -1, 0}, {"RIGHT", "→", 1, 0}, {"DOWN", "↓", 0, 1}};
    for (const Arrow& arrow : arrows) {
        const Vector2 centre = {EditorLayout::ARROW_CENTRE.x + arrow.dx * EditorLayout::ARROW_STEP,
                                EditorLayout::ARROW_CENTRE.y + arrow.dy * EditorLayout::ARROW_STEP};
        Button* button =
            MakeButton(root, arrow.name, "ui_btn_square_blue", centre, EditorLayout::ARROW_SIZE);
        MakeSmallLabel(button->GetGameObject(), arrow.label, EditorLayout::ARROW_FONT,
                       {EditorLayout::ARROW_SIZE.x / 2.0f, EditorLayout::ARROW_SIZE.y / 2.0f},
                       EditorLayout::ARROW_SIZE);
    }
}

// The palette under "Blocks": each tool shows its picture (the eraser a plain square), and
// its first child marks it as the chosen one.
void BuildTools(GameObject* root) {
    GameObject* blocks = RectTransform::Create("Blocks", root)->GetGameObject();
    // Stretched over the whole canvas, so that the tools' centres can be given in the same
    // coordinates as everything placed directly on the root.
    RectTransform::Of(*blocks)->Stretch();
    const Vector2 half = {EditorLayout::TOOL_SIZE.x / 2.0f, EditorLayout::TOOL_SIZE.y / 2.0f};
    const auto& order = ToolOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string& name = order[i];
        // Remainder and quotient turn the index into a cell of the palette: index 16, "NUM_3",
        // gives column 2 and row 1, so its centre is 36 + 2 * 50 = 136 across and 840 + 72 = 912
        // down.
        const int column = static_cast<int>(i) % EditorLayout::TOOLS_PER_ROW;
        const int row = static_cast<int>(i) / EditorLayout::TOOLS_PER_ROW;
        const Vector2 centre = {
            EditorLayout::TOOL_LEFT + EditorLayout::TOOL_STEP.x * static_cast<float>(column),
            EditorLayout::TOOL_TOP + EditorLayout::TOOL_STEP.y * static_cast<float>(row)};
        // An empty name means the type has no picture; such a tool gets a flat colour here and its
        // name as a label below.
        const std::string sprite = Editor::BlockSpriteName(Editor::BLOCK_TYPE_MAP.at(name));
        Button* button = MakeButton(blocks, name, sprite, centre, EditorLayout::TOOL_SIZE);
        if (sprite.empty()) button->GetImage()->SetColor(BLANK_TOOL);
        // Comes before the optional label, because the marker must be the first child whether or
        // not the tool has a label.
        Image* marker =
            MakeImage(button->GetGameObject(), "chosen", {}, half, EditorLayout::TOOL_SIZE);
        marker->SetColor(CHOSEN);
        marker->GetGameObject()->SetActive(false);
        if (sprite.empty()) {
            MakeSmallLabel(button->GetGameObject(), name, EditorLayout::TOOL_FONT, half,
                           EditorLayout::TOOL_SIZE);
        }
    }
}

InputField* MakeField(GameObject* root, std::string name, std::string placeholder, Vector2 centre,
                      Vector2 size) {
    InputField* field =
        InputField::Create(std::move(name), root, std::move(placeholder), EditorLayout::FIELD_FONT);
    CentreAt(*field->GetGameObject(), centre, size);
    // The field may have no text component, so the colour is set only when there is one.
    if (Text* text = field->TextComponent()) text->SetColor(FIELD_TEXT);
    return field;
}

void BuildFieldsAndActions(GameObject* root) {
    MakeField(root, "BLOCK_TYPE", "type count", EditorLayout::TYPES_CENTRE,
              EditorLayout::TYPES_SIZE);
    MakeField(root, "INPUT_FN", "load name", EditorLayout::INPUT_CENTRE, EditorLayout::NAME_SIZE);
    MakeField(root, "OUTPUT_FN", "save name", EditorLayout::OUTPUT_CENTRE, EditorLayout::NAME_SIZE);
    // Each entry serves as both the button's object name and its caption, so rewording a caption
    // here also renames the object. The sprites below are matched by index, and the loop runs over
    // the length of this array, so both arrays must grow together.
    const char* actions[] = {"CLEAR", "VALIDATE", "PLAY", "STATS", "SAVE", "LOAD"};
    const char* sprites[] = {"ui_btn_gray",   "ui_btn_blue", "ui_btn_green",
                             "ui_btn_orange", "ui_btn_blue", "ui_btn_blue"};
    for (std::size_t i = 0; i < std::size(actions); ++i) {
        const Vector2 centre = {
            EditorLayout::ACTION_LEFT + EditorLayout::ACTION_STEP * static_cast<float>(i),
            EditorLayout::ACTION_Y};
        Button* button =
            MakeButton(root, actions[i], sprites[i], centre, EditorLayout::ACTION_SIZE);
        MakeLabel(button->GetGameObject(), "label", actions[i], EditorLayout::ACTION_FONT,
                  {EditorLayout::ACTION_SIZE.x / 2.0f, EditorLayout::ACTION_SIZE.y / 2.0f},
                  EditorLayout::ACTION_SIZE);
    }
}

// The grid: its first child holds the seven layers, each the 100 cells of its layer in row
// order; a cell's own image is its grid background, its first child the tile picture, its
// second a label.
RectTransform* BuildGrid(GameObject* root) {
    // A sibling made before the grid rather than its parent: it draws underneath and is not
    // touched by the grid's scale, so its size is in plain canvas units.
    Image* frame =
        MakeImage(root, "GridFrame", {}, EditorLayout::GRID_CENTRE, EditorLayout::GRID_FRAME);
    frame->SetColor(PANEL);
    // The size before scaling: half of the 560 x 760 seen on the canvas, that is 280 x 380.
    const Vector2 own = {EditorLayout::CELL.x * Editor::WITH,
                         EditorLayout::CELL.y * Editor::HEIGHT};
    RectTransform* grid = RectTransform::Create("Grid", root);
    CentreAt(*grid->GetGameObject(), EditorLayout::GRID_CENTRE, own);
    // Scaling the grid object alone enlarges cells, tiles and labels together, so everything below
    // it is laid out in cell units; a label of font size 10 shows as 20.
    grid->GetGameObject()->Transform().SetLocalScale(
        {EditorLayout::GRID_SCALE, EditorLayout::GRID_SCALE, 1.0f});
    RectTransform* layers = RectTransform::Create("Layers", grid->GetGameObject());
    // This and each layer fill the grid exactly, so a cell has the same coordinates in every layer
    // and the layers lie on top of each other.
    layers->Stretch();
    for (int z = 0; z < Editor::RANK; ++z) {
        RectTransform* layer =
            RectTransform::Create("Layer" + std::to_string(z + 1), layers->GetGameObject());
        layer->Stretch();
        for (int y = 0; y < Editor::HEIGHT; ++y) {
            for (int x = 0; x < Editor::WITH; ++x) {
                // The row comes first, then the column: "Block37" is row 3, column 7. With no
                // separator, the names stay unambiguous only while both numbers have one digit.
                Image* cell = Image::Create("Block" + std::to_string(y) + std::to_string(x),
                                            layer->GetGameObject());
                // Neighbouring cells differ by one in x + y, which gives a chequered pattern.
                cell->SetColor((x + y) % 2 == 0 ? CELL_LIGHT : CELL_DARK);
                // Cells, tiles and labels all stay out of hit testing, so none of the seven
                // stacked layers can catch a press meant for what lies below.
                cell->SetRaycastTarget(false);
                // The half moves from the cell's corner to its centre: at 28 x 38 per cell, column
                // 3 of row 7 is centred at 98, 285.
                CentreAt(*cell->GetGameObject(),
                         {EditorLayout::CELL.x * (static_cast<float>(x) + 0.5f),
                          EditorLayout::CELL.y * (static_cast<float>(y) + 0.5f)},
                         EditorLayout::CELL);
                // The tile has to be created before the label to keep the child order of tile
                // first and label second.
                Image* tile = Image::Create("tile", cell->GetGameObject());
                tile->GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                               EditorLayout::TILE);
                tile->SetPreserveAspect(true);
                tile->SetRaycastTarget(false);
                Text* label = Text::Create("label", cell->GetGameObject(), "", 10.0f);
                label->GetRectTransform().Stretch();
                label->SetRaycastTarget(false);
                auto* block = cell->GetGameObject()->AddComponent<Block>();
                // The block gets its two parts directly, so it need not look them up by child
                // position.
                block->_image = tile;
                block->_label = label;
            }
        }
    }
    return grid;
}

// Builds the tree from back to front, since later siblings draw over earlier ones, and adds the
// editor component last, when the widgets are all in place.
void BuildEditor() {
    // Beside the editor's screen, not on it: it serves the test play's board while the
    // editor is hidden.
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = Canvas::Create("EditorCanvas");
    GameObject* root = canvas->GetGameObject();
    Image* background = Image::Create("background", root);
    background->GetRectTransform().Stretch();
    background->SetColor(BACKGROUND);
    // Covers the whole canvas, so it must not count as a target for presses.
    background->SetRaycastTarget(false);

    RectTransform* grid = BuildGrid(root);
    BuildSwitches(root);
    BuildArrows(root);
    BuildTools(root);
    BuildFieldsAndActions(root);

    Image* panel = MakeImage(root, "MessagePanel", {}, EditorLayout::MESSAGE_CENTRE,
                             EditorLayout::MESSAGE_SIZE);
    panel->SetColor(PANEL);
    Text* message = Text::Create("Description", root, "", EditorLayout::MESSAGE_FONT);
    // Ten units of margin at each side and five above and below: 680 x 160 inside the 700 x 170
    // panel. The text is a sibling made after the panel, so it draws over it.
    CentreAt(*message->GetGameObject(), EditorLayout::MESSAGE_CENTRE,
             {EditorLayout::MESSAGE_SIZE.x - 20.0f, EditorLayout::MESSAGE_SIZE.y - 10.0f});
    message->SetWrap(true);
    message->SetVerticalAlignment(TextVerticalAlign::Middle);
    message->SetRaycastTarget(false);

    GameObject* pannel = GameObject::Create("IngamePannel", root);
    pannel->SetActive(false);

    auto* sprites = root->AddComponent<Velmora::Util::SpriteImport>();
    for (const auto& [name, value] : Editor::BLOCK_TYPE_MAP) {
        (void)name;
        // Types without a picture give an empty name and are left out; the others cover every tile
        // picture the palette asks for.
        if (const std::string sprite = Editor::BlockSpriteName(value); !sprite.empty())
            sprites->Add(sprite);
    }

    auto* editor = root->AddComponent<Editor>();
    // Plain pointers into the tree under the same root, which owns the objects. They are set after
    // AddComponent returns, so code that runs while the component is being added cannot rely on
    // them.
    editor->_blockSprite = sprites;
    editor->_description = message;
    editor->_ingamePannel = pannel;
    editor->_t = grid;
}

}  // namespace

void RegisterEditor() {
    // Sets up the hand-over to the in-game scene before the editor can be opened. The builder
    // below is only stored here and runs when the scene is built.
    UsePlayTestInTheGame();
    SceneManager::Register(std::string(EDITOR), EDITOR_BUILD_INDEX, [](Scene&) { BuildEditor(); });
}

}  // namespace Mosslight::Scenes
