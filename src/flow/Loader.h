// The loader scene's behaviour: the first scene of the game waits here, frame by frame,
// until the application object has finished its start-up (profile, static data, ads), and
// then opens the scene of build index NextSceneIdx (the title) in its place. It waits
// without limit: the title needs the static tables that start-up reads.
#pragma once

#include "runtime/core/Behaviour.h"

class Loader final : public Velmora::Runtime::Cloneable<Loader, Velmora::Runtime::Behaviour> {
public:
    // The scene opened once start-up is done; the title's build index.
    static inline int NextSceneIdx = 1;

protected:
    void Start() override;

private:
    Velmora::Runtime::Routine Co_WaitForApp();
};
