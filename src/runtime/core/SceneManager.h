// Loading and unloading scenes in the current world. Every change is carried out at the
// end of the frame that asks for it (after deferred destruction), in the order asked;
// asked outside a frame, a plain LoadScene happens at once and the asynchronous ones at
// the end of the next frame. Completion callbacks of the asynchronous ones run at the start
// of the frame after the change, never inside the call that asked.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Scene.h"

namespace Velmora::Runtime {

enum class LoadSceneMode { Single, Additive };

// The progress of one asynchronous load or unload.
class AsyncOperation {
public:
    [[nodiscard]] bool IsDone() const { return _done; }
    // Runs `callback` when the operation completes (at once if it already has).
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneLoader;
    void Complete();

    bool _done = false;
    std::vector<std::function<void()>> _callbacks;
};

class SceneManager {
public:
    // Registers a scene of the game under its name and build index.
    static void Register(std::string name, int buildIndex, SceneBuilder builder);

    // Replaces every loaded scene (but the objects kept across loads) with a fresh one.
    // False (logged) when no scene of that name or index is registered.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);

    // Loads a scene next to (Additive) or instead of (Single) the loaded ones. Null (logged)
    // for a scene that is not registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    // Unloads the first loaded scene of that name. Null (logged) when none is loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    // The scene new objects go to. When it is unloaded, the first scene still loaded
    // becomes active.
    [[nodiscard]] static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    [[nodiscard]] static Scene* GetSceneByName(std::string_view name);
    [[nodiscard]] static std::size_t SceneCount();
    [[nodiscard]] static Scene* GetSceneAt(std::size_t index);
};

}  // namespace Velmora::Runtime
