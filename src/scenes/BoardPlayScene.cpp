// The board-only scene's builder; see BoardPlayScene.h.
#include "scenes/BoardPlayScene.h"

#include <utility>

#include "profile/User.h"
#include "runtime/core/SceneManager.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"
#include "scenes/BoardPlay.h"
#include "scenes/BoardScene.h"
#include "sound/SoundManager.h"
#include "util/NumberText.h"

namespace Mosslight::Scenes {

using namespace Velmora::Runtime;

namespace {

// Registers a scene that plays one map on the bare board. Registration only stores a builder; when
// it runs, it creates the board, a line of key help and a banner, then hands the banner, the
// controller and the map to a BoardPlay component, whose Start loads the map. The number of
// picture types comes from the caller, else from the map's last line, else from a default.
constexpr Color BANNER_SHADE = {0.08f, 0.12f, 0.07f, 0.72f};
constexpr Color BANNER_TEXT = {1.0f, 0.97f, 0.88f, 1.0f};
constexpr Color HELP_TEXT = {1.0f, 0.97f, 0.88f, 0.85f};

void BuildBoardPlay(const std::string& mapText, int typeCount) {
    Velmora::Core::User::Init();
    Velmora::Core::SoundManager::Init();
    const BoardParts board = BuildBoard();

    Canvas* canvas = Canvas::Create("BoardPlayCanvas", 50, board.root);
    Text* help =
        Text::Create("keys", canvas->GetGameObject(), "H hint    S shuffle    U undo", 26.0f);
    help->GetRectTransform().Place({0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 90.0f}, {680.0f, 40.0f});
    help->SetAlignment(TextAlign::Center);
    help->SetColor(HELP_TEXT);
    help->SetShadow(0.0f, 2.0f, Color{0.0f, 0.0f, 0.0f, 0.5f});
    help->SetRaycastTarget(false);

    Image* banner = Image::Create("banner", canvas->GetGameObject());
    banner->GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 46.0f}, {720.0f, 150.0f});
    banner->SetColor(BANNER_SHADE);
    Text* label = Text::Create("label", banner->GetGameObject(), "", 64.0f);
    label->GetRectTransform().Stretch();
    label->SetAlignment(TextAlign::Center);
    label->SetVerticalAlignment(TextVerticalAlign::Middle);
    label->SetBold(true);
    label->SetColor(BANNER_TEXT);
    label->SetOutline(3.0f, Color::Rgba8(40, 60, 30));
    label->SetRaycastTarget(false);

    // Start hides the banner and loads the map through these fields, so they must be set before it
    // runs; Awake does not read them.
    auto* play = board.root->AddComponent<BoardPlay>();
    play->_controller = board.controller;
    play->_banner = banner->GetGameObject();
    play->_bannerText = label;
    play->_mapText = mapText;
    play->_typeCount = typeCount > 0 ? typeCount : MapTypeCount(mapText);
    if (play->_typeCount <= 0) play->_typeCount = BOARD_PLAY_DEFAULT_TYPES;
}

}  // namespace

int MapTypeCount(std::string_view mapText) {
    // Trailing blanks and line ends go first, or a text ending in a newline would seem to have an
    // empty last line: "...\n12\r\n" gives 12.
    while (!mapText.empty() && (mapText.back() == '\n' || mapText.back() == '\r' ||
                                mapText.back() == ' ' || mapText.back() == '\t')) {
        mapText.remove_suffix(1);
    }
    const std::size_t lineStart = mapText.find_last_of('\n');
    const std::string_view last =
        lineStart == std::string_view::npos ? mapText : mapText.substr(lineStart + 1);
    const auto count = Velmora::Util::NumberText::ParseInt32(last);
    // A last line of 0 or of more than PICTURE_COUNT counts as naming none.
    if (!count || *count < 1 || *count > InGameController::PICTURE_COUNT) return 0;
    return *count;
}

void RegisterBoardPlay(std::string mapText, int typeCount) {
    SceneManager::Register(
        std::string(BOARD_PLAY), BOARD_PLAY_BUILD_INDEX,
        [mapText = std::move(mapText), typeCount](Scene&) { BuildBoardPlay(mapText, typeCount); });
}

}  // namespace Mosslight::Scenes
