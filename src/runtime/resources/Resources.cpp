// Resource look-up under the resource roots; see Resources.h.
#include "runtime/resources/Resources.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "runtime/core/Log.h"

#ifndef MOSSLIGHT_ASSET_RESOURCES
// Used only when the build defines no folder of its own. The path is relative, so it is resolved
// against the working directory of the process.
#define MOSSLIGHT_ASSET_RESOURCES "assets/Resources"
#endif
#ifndef MOSSLIGHT_GENERATED_RESOURCES
#define MOSSLIGHT_GENERATED_RESOURCES "Resources"
#endif

namespace Velmora::Runtime {

namespace {

// `roots` counts only while `rootsSet` is true. Everything below it was found under those roots,
// so it must be dropped whenever they change.
struct State {
    std::vector<std::filesystem::path> roots;
    bool rootsSet = false;
    // The transparent comparison lets `find` take a string_view without building a string for each
    // look-up.
    std::map<std::string, AudioClipHandle, std::less<>> clips;
    std::set<std::string, std::less<>> reportedMissing;
    SpriteCatalogue sprites;
    bool spritesLoaded = false;
};

State& S() {
    static State state;
    return state;
}

std::vector<std::filesystem::path> EnvironmentRoots() {
    std::vector<std::filesystem::path> roots;
    const char* overridden = std::getenv("MOSSLIGHT_RESOURCES");
    // A variable set to an empty string counts as unset. The override takes the place of the
    // authored folder only; the generated one still follows it as the second root.
    if (overridden != nullptr && *overridden != '\0') {
        roots.emplace_back(overridden);
    } else {
        roots.emplace_back(MOSSLIGHT_ASSET_RESOURCES);
    }
    roots.emplace_back(MOSSLIGHT_GENERATED_RESOURCES);
    return roots;
}

// Clips already handed out live on through their shared pointers, but loading the same path again
// makes a new clip with a new id. Clearing the reports lets a path missing under the new roots be
// logged again.
void ForgetCaches() {
    State& s = S();
    s.clips.clear();
    s.reportedMissing.clear();
    s.sprites.Clear();
    s.spritesLoaded = false;
}

void ReportMissingOnce(std::string_view what, std::string_view resourcePath) {
    State& s = S();
    // The kind is part of the key, so one path missing both as text and as audio is reported once
    // for each.
    const std::string key = std::string(what) + ":" + std::string(resourcePath);
    if (s.reportedMissing.contains(key)) return;
    s.reportedMissing.insert(key);
    Log::Warning(std::string(what) + " not found: " + std::string(resourcePath));
}

std::uint64_t NextClipId() {
    // Counting starts at 1, so no loaded clip carries the 0 that a default AudioClip holds.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

const std::vector<std::filesystem::path>& Resources::Roots() {
    State& s = S();
    if (!s.rootsSet) {
        s.roots = EnvironmentRoots();
        s.rootsSet = true;
    }
    return s.roots;
}

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
    S().roots = std::move(roots);
    S().rootsSet = true;
    ForgetCaches();
}

void Resources::ResetRoots() {
    // The old list stays in place until the next call of Roots, which reads the environment
    // afresh.
    S().rootsSet = false;
    ForgetCaches();
}

bool Resources::IsSafePath(std::string_view resourcePath) {
    if (resourcePath.empty() || resourcePath.find('\0') != std::string_view::npos ||
        resourcePath.find('\\') != std::string_view::npos) {
        return false;
    }
    const std::filesystem::path path{std::string(resourcePath)};
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Only a whole part equal to ".." is refused: "a..b" passes, while "a/../b" fails although it
    // would end inside the root.
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::FindFile(
    std::string_view resourcePath, std::initializer_list<std::string_view> extensions) {
    if (!IsSafePath(resourcePath)) {
        Log::Error("bad resource path: \"" + std::string(resourcePath) + "\"");
        return std::nullopt;
    }
    // With an error code, a folder that is missing or cannot be read makes the test false instead
    // of throwing.
    std::error_code error;
    // The root outranks the extension: a .wav in the first root is taken before an .ogg of the
    // same name in the second.
    for (const auto& root : Roots()) {
        const std::filesystem::path bare = root / std::string(resourcePath);
        if (std::filesystem::is_regular_file(bare, error)) return bare;
        for (std::string_view extension : extensions) {
            std::filesystem::path candidate = bare;
            // The extension is added to the end, never swapped in: replacing it would turn "06.
            // Cute Little Things_loop" into "06.ogg".
            candidate += std::string(extension);
            if (std::filesystem::is_regular_file(candidate, error)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
    const auto file = FindFile(
        resourcePath, {".txt", ".json", ".bytes", ".csv", ".xml", ".yaml", ".md", ".html", ".htm"});
    if (!file) {
        // FindFile has already logged an unsafe path as an error, so only a path that is really
        // missing is reported here.
        if (IsSafePath(resourcePath)) ReportMissingOnce("text resource", resourcePath);
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on `text`, not on `in`, so it is returned as an empty string
    // and not as an error.
    if (!in || in.bad()) {
        Log::Error("text resource unreadable: " + file->string());
        return std::nullopt;
    }
    return text.str();
}

AudioClipHandle Resources::LoadAudio(std::string_view resourcePath) {
    State& s = S();
    // Only clips that were found are kept. A missing path is searched for again at each call,
    // though logged once.
    if (auto it = s.clips.find(resourcePath); it != s.clips.end()) return it->second;
    const auto file = FindFile(resourcePath, {".ogg", ".wav"});
    if (!file) {
        if (IsSafePath(resourcePath)) ReportMissingOnce("audio clip", resourcePath);
        return nullptr;
    }
    auto clip = std::make_shared<const AudioClip>(
        AudioClip{std::string(resourcePath), *file, NextClipId()});
    s.clips.emplace(std::string(resourcePath), clip);
    return clip;
}

SpriteCatalogue& Resources::Sprites() {
    State& s = S();
    if (!s.spritesLoaded) {
        // Set before loading, so that a missing or unreadable catalogue is not tried again at each
        // call, only after the caches are forgotten.
        s.spritesLoaded = true;
        bool found = false;
        std::error_code error;
        for (const auto& root : Roots()) {
            const auto file = root / "sprites" / "catalogue.json";
            if (!std::filesystem::is_regular_file(file, error)) continue;
            found = true;
            // Names already loaded are kept, so an earlier root wins over a later one. A file that
            // fails logs its own error and does not stop the next root.
            s.sprites.LoadFile(file);
        }
        if (!found) Log::Warning("sprite catalogue not found: sprites/catalogue.json");
    }
    return s.sprites;
}

}  // namespace Velmora::Runtime
