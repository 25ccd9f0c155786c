// The animation clips of the showcase, written as the scene's assets: a tile's lift when it
// is picked ("Select"), its shake on a wrong pick ("Wrong") and its return ("Reset"), and the
// pop of a result star ("Star1" ... "Star3").
#pragma once

#include "runtime/view/AnimationClip.h"

namespace Mosslight::Scenes {

Velmora::Runtime::AnimationClip TileSelectClip();
Velmora::Runtime::AnimationClip TileWrongClip();
Velmora::Runtime::AnimationClip TileResetClip();
Velmora::Runtime::AnimationClip StarPopClip(const char* name);

}  // namespace Mosslight::Scenes
