// The popup preview scene; see PopupPreview.h.
#include "scenes/popups/PopupPreview.h"

#include <algorithm>

#include "runtime/core/SceneManager.h"
#include "runtime/widgets/Canvas.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/RectTransform.h"
#include "scenes/popups/InGamePopups.h"
#include "ui/PopupManager.h"

namespace Mosslight::Scenes {

namespace Runtime = Velmora::Runtime;
using Velmora::UI::PopupManager;

namespace {

// Not one of the game's own scenes: far above their build indices.
constexpr int PREVIEW_BUILD_INDEX = 90;
// The backdrop's canvas is created without an order of its own; this one is passed for the popups
// so that they come out over it.
constexpr int POPUP_SORT_ORDER = 10;

// A typical moment for each popup.
void FillSampleParams() {
    // The holders are static, so the values can be set before any popup object exists; a popup
    // reads them when it is shown.
    PopupMission::Param::level = 12;
    PopupMission::Param::missionCount = 84;
    // This field takes a callable, not a value, so the sample supplies a lambda with a fixed
    // answer.
    PopupPause::Param::getSoundOnOff = [] { return true; };
    PopupNoMatch::Param::getUndoCount = [] { return 2; };
    PopupSuccess::Param::rewardCoin = 1250;
    PopupSuccess::Param::starCount = 3;
    // The star values must agree with one another: 21 before, plus the 3 of this win, gives 24,
    // short of the 30 for the gift.
    PopupSuccess::Param::prvStarCount = 21;
    PopupSuccess::Param::curStarCount = 24;
    PopupSuccess::Param::rewardStarCount = 30;
    PopupItemBuy::Param::hintCost = 1500;
    PopupItemBuy::Param::shuffleCost = 1200;
    PopupItemBuy::Param::undoCost = 900;
    PopupItemBuy::Param::hintCount = 3;
    PopupItemBuy::Param::shuffleCount = 3;
    PopupItemBuy::Param::undoCount = 5;
    PopupCoinBuy::Param::rewardCoin = 500;
    PopupReward::Param::rewardCoin = 300;
    PopupReward::Param::rewardHint = 1;
    PopupReward::Param::rewardShuffle = 2;
    PopupItemConfirm::Param::itemType = PopupItemConfirm::ItemType::Hint;
    PopupItemConfirm::Param::count = 3;
}

// A behaviour that shows the popup on the scene's first frame, as the game would.
class ShowOnStart final : public Runtime::Cloneable<ShowOnStart, Runtime::Behaviour> {
public:
    // Set by the scene builder right after AddComponent; it has to be in place before Start runs.
    std::string key;

protected:
    // Showing waits for Start because the manager makes its registry when it wakes, and the key is
    // looked up there.
    void Start() override { PopupManager::ShowPopup(key); }
};

}  // namespace

const std::vector<std::string>& PreviewPopupKeys() {
    // Built on the first call and kept, so the returned reference stays valid. Each entry must
    // equal the name its builder gives to Root, since the registry is keyed by object names.
    static const std::vector<std::string> keys = {
        "PopupMission", "PopupPause",   "PopupNoMatch", "PopupSuccess",    "PopupFail",
        "PopupItemBuy", "PopupCoinBuy", "PopupReward",  "PopupItemConfirm"};
    return keys;
}

bool RegisterPopupPreview(const std::string& key) {
    const auto& keys = PreviewPopupKeys();
    // The match is exact, case included; an unknown key returns before anything is registered.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) return false;
    // The key is captured by copy: the lambda runs when the scene loads, when the caller's string
    // may be gone.
    Runtime::SceneManager::Register(
        std::string(POPUP_PREVIEW), PREVIEW_BUILD_INDEX, [key](Runtime::Scene&) {
            FillSampleParams();
            Runtime::Canvas* back = Runtime::Canvas::Create("Back");
            Runtime::Image* bg =
                Runtime::Image::Create("Background", back->GetGameObject(), "ingame_bg");
            bg->GetRectTransform().Stretch();
            Runtime::Canvas* canvas = Runtime::Canvas::Create("Popups", POPUP_SORT_ORDER);
            BuildPopups(canvas->GetGameObject());
            // The behaviour sits on the canvas object because the popup's own root starts
            // inactive.
            auto* show = canvas->GetGameObject()->AddComponent<ShowOnStart>();
            show->key = key;
        });
    return true;
}

}  // namespace Mosslight::Scenes
