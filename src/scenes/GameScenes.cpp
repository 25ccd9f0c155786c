// The game's scene list; see GameScenes.h.
#include "scenes/GameScenes.h"

#include "scenes/EditorScene.h"
#include "scenes/InGameScene.h"
#include "scenes/LoaderScene.h"
#include "scenes/TitleScene.h"

namespace Mosslight::Scenes {

void RegisterGameScenes() {
    RegisterLoader();
    RegisterTitle();
    RegisterInGame();
    RegisterEditor();
}

}  // namespace Mosslight::Scenes
