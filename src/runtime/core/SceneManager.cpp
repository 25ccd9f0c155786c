// The game's face of the current world's scenes.
#include "runtime/core/SceneManager.h"

#include "runtime/core/Log.h"
#include "runtime/core/SceneLoader.h"
#include "runtime/core/World.h"

namespace Velmora::Runtime {
namespace {

// Looks the world up on each call, so the static functions below follow a change of world. Without
// one it logs, and they answer with false, null or 0, or do nothing.
SceneLoader* Loader() {
    World* world = World::Current();
    if (!world) {
        Log::Error("SceneManager: no world is running");
        return nullptr;
    }
    return &world->Loader();
}

}  // namespace

// An empty callback is dropped here, since calling an empty std::function throws. A callback added
// after completion runs inside this call.
void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    if (_done) {
        callback();
    } else {
        _callbacks.push_back(std::move(callback));
    }
}

void AsyncOperation::Complete() {
    // Set before the callbacks run: one that calls OnCompleted on this same operation is then run
    // at once, and not added to a list that nobody will go through again.
    _done = true;
    // Moved to a local, so the loop does not depend on the member while callbacks run. They are
    // called in the order added, and each one once.
    std::vector<std::function<void()>> callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& callback : callbacks) callback();
}

void SceneManager::Register(std::string name, int buildIndex, SceneBuilder builder) {
    if (SceneLoader* loader = Loader())
        loader->Register(std::move(name), buildIndex, std::move(builder));
}

bool SceneManager::LoadScene(std::string_view name) {
    SceneLoader* loader = Loader();
    return loader && loader->LoadScene(name);
}

bool SceneManager::LoadScene(int buildIndex) {
    SceneLoader* loader = Loader();
    return loader && loader->LoadScene(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    SceneLoader* loader = Loader();
    return loader ? loader->LoadSceneAsync(name, mode) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    SceneLoader* loader = Loader();
    return loader ? loader->LoadSceneAsync(buildIndex, mode) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    SceneLoader* loader = Loader();
    return loader ? loader->UnloadSceneAsync(name) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    SceneLoader* loader = Loader();
    return loader ? loader->UnloadSceneAsync(scene) : nullptr;
}

Scene* SceneManager::GetActiveScene() {
    SceneLoader* loader = Loader();
    return loader ? loader->ActiveScene() : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    SceneLoader* loader = Loader();
    return loader && loader->SetActiveScene(scene);
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    SceneLoader* loader = Loader();
    return loader ? loader->GetSceneByName(name) : nullptr;
}

// Counts a scene whose builder is still running, but not the scene of the kept objects.
std::size_t SceneManager::SceneCount() {
    SceneLoader* loader = Loader();
    return loader ? loader->LoadedScenes().size() : 0;
}

// Positions follow load order and shift down when an earlier scene is unloaded: with three scenes,
// unloading number 0 makes the old number 1 the new 0. An index past the end gives null, so a loop
// over SceneCount survives a scene leaving midway.
Scene* SceneManager::GetSceneAt(std::size_t index) {
    SceneLoader* loader = Loader();
    if (!loader) return nullptr;
    const std::vector<Scene*> scenes = loader->LoadedScenes();
    return index < scenes.size() ? scenes[index] : nullptr;
}

}  // namespace Velmora::Runtime
