// Scene loads and unloads. A load makes the scene and runs its builder with lifecycle
// notices held back, so that every object of the scene exists and is wired before the
// first Awake; a single load first tears down every scene but the kept objects'.
#include "runtime/core/SceneLoader.h"

#include <algorithm>
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"

namespace Velmora::Runtime {
namespace {

// A teardown whose OnDestroy keeps making objects must still end.
constexpr int MAX_TEARDOWN_ROUNDS = 100000;

// Built by appending: "\"" + std::string(...) trips a false overlap warning of GCC 12.
std::string Quoted(std::string_view name) {
    std::string text;
    text.reserve(name.size() + 2);
    text += '"';
    text += name;
    text += '"';
    return text;
}

}  // namespace

SceneLoader::SceneLoader(World& world) : _world(world) {
    // A world starts with one empty scene, so that objects always have a home.
    _loaded.push_back(std::unique_ptr<Scene>(new Scene("", -1)));
    // Set by hand, since no builder runs for this scene and IsLoaded would otherwise stay false.
    _loaded.back()->_loaded = true;
    _active = _loaded.back().get();
    // Held apart from _loaded, so a single load, GetSceneByName and LoadedScenes all pass it by;
    // only UnloadAll empties it.
    _kept.reset(new Scene("DontDestroyOnLoad", -1));
    _kept->_loaded = true;
}

SceneLoader::~SceneLoader() = default;

// The whole registry is checked for an index clash before anything changes, so a refused call
// leaves it as it was. With "Menu" at 0, registering "Board" at 0 is refused, while registering
// "Menu" at 2 moves it there with its new builder. Negative indexes are exempt and may be shared.
void SceneLoader::Register(std::string name, int buildIndex, SceneBuilder builder) {
    if (name.empty() || !builder) {
        Log::Error("A scene needs a name and a builder");
        return;
    }
    for (Entry& entry : _registry) {
        if (entry.buildIndex == buildIndex && entry.name != name && buildIndex >= 0) {
            Log::Error("Scene \"" + name + "\": build index " + std::to_string(buildIndex) +
                       " already belongs to \"" + entry.name + "\"");
            return;
        }
    }
    for (Entry& entry : _registry) {
        if (entry.name == name) {
            entry.buildIndex = buildIndex;
            entry.builder = std::move(builder);
            return;
        }
    }
    _registry.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool SceneLoader::IsRegistered(std::string_view name) const {
    return Find(name) != nullptr;
}

const SceneLoader::Entry* SceneLoader::Find(std::string_view name) const {
    for (const Entry& entry : _registry) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// Several entries may share a negative index; the one registered first is then found.
const SceneLoader::Entry* SceneLoader::Find(int buildIndex) const {
    for (const Entry& entry : _registry) {
        if (entry.buildIndex == buildIndex) return &entry;
    }
    return nullptr;
}

bool SceneLoader::LoadNowOrQueue(const Entry* entry, const std::string& what) {
    if (!entry) {
        Log::Error("Scene " + what + " cannot be loaded: it is not registered");
        return false;
    }
    // During a frame the load waits for RunRequests, because a single load destroys the old
    // scenes' objects, perhaps the caller's own among them. True therefore means accepted, not yet
    // loaded. The queued request carries no operation, so nothing is reported when it is done.
    if (_world.InFrame()) {
        _requests.push_back({Request::Kind::Load, entry, LoadSceneMode::Single, {}, nullptr});
    } else {
        Load(*entry, LoadSceneMode::Single);
    }
    return true;
}

bool SceneLoader::LoadScene(std::string_view name) {
    return LoadNowOrQueue(Find(name), Quoted(name));
}

bool SceneLoader::LoadScene(int buildIndex) {
    return LoadNowOrQueue(Find(buildIndex), "number " + std::to_string(buildIndex));
}

// Queues even outside a frame, unlike LoadNowOrQueue, so the caller gets the operation before the
// work starts and has time to add callbacks.
std::shared_ptr<AsyncOperation> SceneLoader::Queue(const Entry* entry, LoadSceneMode mode,
                                                   const std::string& what) {
    if (!entry) {
        Log::Error("Scene " + what + " cannot be loaded: it is not registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    _requests.push_back({Request::Kind::Load, entry, mode, {}, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(std::string_view name,
                                                            LoadSceneMode mode) {
    return Queue(Find(name), mode, Quoted(name));
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Queue(Find(buildIndex), mode, "number " + std::to_string(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneLoader::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Log::Error("Scene \"" + std::string(name) + "\" cannot be unloaded: it is not loaded");
        return nullptr;
    }
    return UnloadSceneAsync(scene);
}

std::shared_ptr<AsyncOperation> SceneLoader::UnloadSceneAsync(Scene* scene) {
    // A scene whose builder is still running is refused too, as _loaded turns true only after the
    // builder returns.
    if (!scene || !scene->_loaded || scene == _kept.get()) {
        Log::Error("Only a loaded scene of the game can be unloaded");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    // The scene may be gone by the time the request is carried out; RunRequests asks the Ref again
    // instead of trusting a plain pointer.
    _requests.push_back(
        {Request::Kind::Unload, nullptr, LoadSceneMode::Single, Ref<Scene>(scene), operation});
    return operation;
}

bool SceneLoader::SetActiveScene(Scene* scene) {
    // Only addresses are compared here, so a pointer to a scene already unloaded is turned down
    // without being read; scene->_loaded is looked at only after the pointer is found in the list.
    // The kept scene is not in the list and cannot become active.
    const bool loaded = scene && std::any_of(_loaded.begin(), _loaded.end(),
                                             [scene](const auto& s) { return s.get() == scene; });
    if (!loaded || !scene->_loaded) {
        Log::Error("Only a loaded scene can be the active scene");
        return false;
    }
    _active = scene;
    return true;
}

// Scenes still being built are skipped. Of several loaded scenes with the same name, the one
// loaded first is returned.
Scene* SceneLoader::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _loaded) {
        if (scene->_loaded && scene->_name == name) return scene.get();
    }
    return nullptr;
}

// Unlike GetSceneByName this does not test _loaded, so a scene whose builder is running is listed
// too. The vector is a snapshot, but its pointers last only as long as the scenes do.
std::vector<Scene*> SceneLoader::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _loaded) scenes.push_back(scene.get());
    return scenes;
}

// The scene being built comes first, so an additive load fills its own scene while another one
// stays active.
Scene& SceneLoader::SceneForNewObjects() const {
    if (_building) return *_building;
    return _active ? *_active : *_loaded.front();
}

void SceneLoader::RunCompletions() {
    // Taken out of the member first, so the loop walks a list that nothing run by a callback can
    // change.
    std::vector<std::shared_ptr<AsyncOperation>> finished = std::move(_finished);
    _finished.clear();
    for (auto& operation : finished) operation->Complete();
}

void SceneLoader::RunRequests() {
    // Loads asked for while these run (by a builder, by OnDestroy) wait for the next frame.
    std::vector<Request> requests = std::move(_requests);
    _requests.clear();
    for (Request& request : requests) {
        if (request.kind == Request::Kind::Load) {
            Load(*request.entry, request.mode);
        } else if (Scene* scene = request.target.Get(); scene && scene->_loaded) {
            // An unload asked for twice is carried out once: the second request finds no scene, or
            // one no longer loaded, and does nothing.
            Unload(*scene);
        }
        // Reached for a skipped unload as well, so whoever waits on its operation is still told.
        // The callbacks themselves wait for RunCompletions.
        if (request.operation) _finished.push_back(request.operation);
    }
}

void SceneLoader::DestroyRoots(Scene& scene) {
    // Takes the front root afresh each round, because OnDestroy may add or remove roots and would
    // upset an iterator. The loop relies on DestroyNow taking the root out of _roots; the round
    // limit ends it if new ones keep coming.
    for (int round = 0; !scene._roots.empty() && round < MAX_TEARDOWN_ROUNDS; ++round) {
        _world.DestroyNow(*scene._roots.front());
    }
}

void SceneLoader::Load(const Entry& entry, LoadSceneMode mode) {
    // Copied: a builder may register scenes, which may move the registry.
    const SceneBuilder builder = entry.builder;
    auto made = std::unique_ptr<Scene>(new Scene(entry.name, entry.buildIndex));
    Scene* scene = made.get();
    _loaded.push_back(std::move(made));
    if (mode == LoadSceneMode::Single) {
        // Objects that the old scenes' OnDestroy makes land in the new scene.
        _active = scene;
        // Collected first, since Unload erases from _loaded and would break a loop over it.
        std::vector<Scene*> old;
        for (const auto& loaded : _loaded) {
            if (loaded.get() != scene) old.push_back(loaded.get());
        }
        for (Scene* gone : old) Unload(*gone);
    } else if (!_active) {
        _active = scene;
    }
    // Sets the build target and holds back lifecycle notices for one scope. The previous target is
    // remembered because a builder may itself load a scene outside a frame: the inner load then
    // hands the target back to the outer one. Being a destructor, the undoing also happens if the
    // builder throws.
    struct Building {
        SceneLoader& loader;
        World& world;
        Scene* previous;
        Building(SceneLoader& l, World& w, Scene* s) : loader(l), world(w), previous(l._building) {
            loader._building = s;
            world.BeginDeferLifecycle();
        }
        ~Building() {
            // Restored before the notices are released, so root objects made in a held-back Awake
            // go to the active scene, or to an outer build, and not to this one.
            loader._building = previous;
            world.EndDeferLifecycle();
        }
    };
    {
        Building building(*this, _world, scene);
        builder(*scene);
        // Set inside the scope, so the scene already counts as loaded when the destructor of
        // `building` releases the notices.
        scene->_loaded = true;
    }
}

// The roots go while the scene is still listed and marked loaded. If it is the active scene,
// objects made by their OnDestroy land in it and are destroyed by the same loop.
void SceneLoader::Unload(Scene& scene) {
    DestroyRoots(scene);
    // Must come before the erase, which gives up the list's ownership of the scene.
    scene._loaded = false;
    std::erase_if(_loaded, [&scene](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
    if (_active == &scene) _active = nullptr;
    // Keeps at least one scene in the list, which the next step and SceneForNewObjects need when
    // they take the front one.
    if (_loaded.empty()) {
        _loaded.push_back(std::unique_ptr<Scene>(new Scene("", -1)));
        _loaded.back()->_loaded = true;
    }
    if (!_active) _active = _loaded.front().get();
}

// Requests are dropped first and their operations are not completed. Kept objects go after those
// of the loaded scenes, so the latter's OnDestroy can still reach them. No empty scene is put in
// place afterwards, unlike in Unload.
void SceneLoader::UnloadAll() {
    _requests.clear();
    for (const auto& scene : _loaded) DestroyRoots(*scene);
    DestroyRoots(*_kept);
    _loaded.clear();
    _active = nullptr;
}

}  // namespace Velmora::Runtime
