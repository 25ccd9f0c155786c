// The game's packaged resources, found by path without extension ("text/maps/stage_001",
// "sound/sfx/DM-CGS-47", "Velmora/BuildSetting") under the resource roots: the authored
// assets (replaced by the folder in MOSSLIGHT_RESOURCES when that is set), then what the build
// generates (the synthesised sounds). Sprites come by name from the sprite catalogue.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/render/GraphicsSprite.h"
#include "runtime/resources/AudioClip.h"
#include "runtime/resources/ResourcesSpriteCatalogue.h"

namespace Velmora::Runtime {

class Resources {
public:
    // The folders searched, in order.
    [[nodiscard]] static const std::vector<std::filesystem::path>& Roots();
    // Replaces the roots (tests, tools) and forgets every cached look-up.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    // Back to the roots of the environment and the build.
    static void ResetRoots();

    // The first file `resourcePath` + one of `extensions` (tried in order, after the bare
    // path) under the roots. None for a path that tries to leave the roots.
    [[nodiscard]] static std::optional<std::filesystem::path> FindFile(
        std::string_view resourcePath, std::initializer_list<std::string_view> extensions);

    // A text resource (.txt, .json, .bytes, .csv, .xml ...), or none after a log line.
    [[nodiscard]] static std::optional<std::string> LoadText(std::string_view resourcePath);
    // An .ogg or .wav clip, or null after a log line (once per path). The same path always
    // gives the same clip.
    [[nodiscard]] static AudioClipHandle LoadAudio(std::string_view resourcePath);

    // The catalogue of every root's sprites/catalogue.json, loaded on first use.
    [[nodiscard]] static SpriteCatalogue& Sprites();
    [[nodiscard]] static SpriteHandle LoadSprite(std::string_view name) {
        return Sprites().Get(name);
    }

    // True for a relative path that stays inside the roots.
    [[nodiscard]] static bool IsSafePath(std::string_view resourcePath);
};

}  // namespace Velmora::Runtime
