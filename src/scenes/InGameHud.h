// The in-game HUD's, coin counter's and coin flight's widgets, built for the in-game scene.
#pragma once

#include "flow/CoinFx.h"
#include "flow/CoinHud.h"
#include "flow/InGameUI.h"
#include "runtime/core/GameObject.h"

namespace Mosslight::Scenes {

// The HUD on `canvas`, its tables filled and its buttons bound.
InGameUI* BuildHud(Velmora::Runtime::GameObject* canvas);
// The coin counter on `canvas`, hidden; `coinIcon` is set to its coin picture.
CoinHud* BuildCoinHud(Velmora::Runtime::GameObject* canvas, Velmora::Runtime::Transform*& coinIcon);
// The coins of a flight on `canvas`, hidden, landing on `target`.
CoinFx* BuildCoinFx(Velmora::Runtime::GameObject* canvas, Velmora::Runtime::Transform* target);

}  // namespace Mosslight::Scenes
