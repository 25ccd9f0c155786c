// Every clip the game plays, one render function each (one file each in recipes/).
#pragma once

#include "kit/Buffer.h"

namespace Mosslight::Synth {

// Music
Buffer RenderTitleTheme();
Buffer RenderInGameTheme();
Buffer RenderWinJingle();
Buffer RenderLoseJingle();

// Effects
Buffer RenderButtonClick();
Buffer RenderPopupOpen();
Buffer RenderTilePick();
Buffer RenderTileFly();
Buffer RenderPairFail();
Buffer RenderPairMatch();
Buffer RenderIceBreak();
Buffer RenderSteelOpen();
Buffer RenderStoneCrack();
Buffer RenderPositiveChime();
Buffer RenderUnlock();
Buffer RenderShuffle();
Buffer RenderCoinGet();
Buffer RenderCoinSpend();
Buffer RenderGiftOpen();
Buffer RenderDogJump();
Buffer RenderStarScore();
Buffer RenderCoinSpread();
Buffer RenderNoMatch();

}  // namespace Mosslight::Synth
