// The scenes of one world: the registry of the game's scenes (name, build index, builder),
// the loaded scenes, the active one, the scene of objects kept across loads, and the queue
// of loads and unloads carried out at the end of the frame. SceneManager is its face.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Scene.h"
#include "runtime/core/SceneManager.h"

namespace Velmora::Runtime {

class GameObject;
class World;

class SceneLoader {
public:
    explicit SceneLoader(World& world);
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;
    ~SceneLoader();

    void Register(std::string name, int buildIndex, SceneBuilder builder);
    [[nodiscard]] bool IsRegistered(std::string_view name) const;

    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    [[nodiscard]] Scene* ActiveScene() const { return _active; }
    bool SetActiveScene(Scene* scene);
    [[nodiscard]] Scene* GetSceneByName(std::string_view name) const;
    [[nodiscard]] std::vector<Scene*> LoadedScenes() const;
    [[nodiscard]] Scene& KeptScene() const { return *_kept; }
    // The scene new root objects go to: the one being built, else the active one.
    [[nodiscard]] Scene& SceneForNewObjects() const;

    // Frame steps (World::Tick).
    void RunCompletions();
    void RunRequests();
    // Unloads everything, kept objects included (the world is going away).
    void UnloadAll();

private:
    struct Entry {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    struct Request {
        enum class Kind { Load, Unload } kind;
        const Entry* entry = nullptr;
        LoadSceneMode mode = LoadSceneMode::Single;
        Ref<Scene> target;
        std::shared_ptr<AsyncOperation> operation;
    };

    [[nodiscard]] const Entry* Find(std::string_view name) const;
    [[nodiscard]] const Entry* Find(int buildIndex) const;
    bool LoadNowOrQueue(const Entry* entry, const std::string& what);
    std::shared_ptr<AsyncOperation> Queue(const Entry* entry, LoadSceneMode mode,
                                          const std::string& what);
    void Load(const Entry& entry, LoadSceneMode mode);
    void Unload(Scene& scene);
    void DestroyRoots(Scene& scene);

    World& _world;
    std::vector<Entry> _registry;
    std::vector<std::unique_ptr<Scene>> _loaded;  // load order
    std::unique_ptr<Scene> _kept;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    std::vector<Request> _requests;
    std::vector<std::shared_ptr<AsyncOperation>> _finished;
};

}  // namespace Velmora::Runtime
