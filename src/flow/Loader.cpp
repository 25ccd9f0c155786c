// The loader scene's wait for start-up; see Loader.h.
#include "flow/Loader.h"

#include "runtime/core/SceneManager.h"
#include "services/App.h"

void Loader::Start() {
    StartCoroutine("Co_WaitForApp", Co_WaitForApp());
}

Velmora::Runtime::Routine Loader::Co_WaitForApp() {
    while (!Velmora::Core::App::IsInitialized()) co_await Velmora::Runtime::NextFrame();
    Velmora::Runtime::SceneManager::LoadScene(NextSceneIdx);
}
