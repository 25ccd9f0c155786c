// The popup manager of the in-game scene with its nine popups; see InGamePopups.h.
#include "scenes/popups/InGamePopups.h"

#include "runtime/widgets/RectTransform.h"

namespace Mosslight::Scenes {

InGamePopups BuildPopups(Velmora::Runtime::GameObject* parent) {
    auto* rect = Velmora::Runtime::RectTransform::Create("PopupManager", parent);
    rect->Stretch();
    Velmora::Runtime::GameObject* object = rect->GetGameObject();
    InGamePopups built;
    built.mission = BuildPopupMission(object);
    built.pause = BuildPopupPause(object);
    built.noMatch = BuildPopupNoMatch(object);
    built.success = BuildPopupSuccess(object);
    built.fail = BuildPopupFail(object);
    built.itemBuy = BuildPopupItemBuy(object);
    built.coinBuy = BuildPopupCoinBuy(object);
    built.reward = BuildPopupReward(object);
    built.itemConfirm = BuildPopupItemConfirm(object);
    // The registry is made from the children, keyed by their names, when the manager wakes.
    built.manager = object->AddComponent<Velmora::UI::PopupManager>();
    return built;
}

}  // namespace Mosslight::Scenes
