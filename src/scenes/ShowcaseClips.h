// The animation clip of the showcase, written as the scene's assets: the pop of a result
// star ("Star1" ... "Star3"). The tiles' clips are the board's own.
#pragma once

#include "runtime/view/AnimationClip.h"

namespace Mosslight::Scenes {

Velmora::Runtime::AnimationClip StarPopClip(const char* name);

}  // namespace Mosslight::Scenes
