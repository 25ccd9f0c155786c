// A loaded scene: the loader, the title, the in-game board, the editor. It owns its root
// objects; a scene is made by running the builder registered under its name, and every
// object made while that builder runs belongs to it. A Scene pointer is good while the scene
// is loaded; keep a Ref<Scene> to hold one across an unload.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Object.h"

namespace Velmora::Runtime {

class GameObject;
class Scene;

// Makes the objects of a scene (the scene is passed for its name; objects made while the
// builder runs belong to it whatever the builder passes around).
using SceneBuilder = std::function<void(Scene& scene)>;

class Scene : public Object {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene() override;

    [[nodiscard]] const std::string& Name() const { return _name; }
    // The scene's number in the game's list; -1 for the starting scene of a world and for
    // the scene of the objects kept across loads.
    [[nodiscard]] int BuildIndex() const { return _buildIndex; }
    // False while its builder runs and once it has been unloaded.
    [[nodiscard]] bool IsLoaded() const { return _loaded; }

    [[nodiscard]] std::size_t RootCount() const { return _roots.size(); }
    [[nodiscard]] GameObject* Root(std::size_t index) const;
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class World;
    friend class GameObject;
    friend class SceneLoader;

    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

    std::string _name;
    int _buildIndex;
    bool _loaded = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace Velmora::Runtime
