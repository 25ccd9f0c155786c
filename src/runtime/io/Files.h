// The game's persistent data folder and whole-file I/O in it: the player profile, the
// settings store, the static-data cache and the analytics log all go through here.
// Every write is atomic: the new text goes to a temporary file beside the target, is
// flushed to the disk and then renamed over the target, so a crash or a full disk leaves
// either the old file or the new one, never a part of either.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/io/FileResult.h"

namespace Velmora::Runtime {

class Files {
public:
    using PathProvider = std::function<std::string()>;

    // The folder the game may write to, without a trailing '/', so that callers build
    // paths as folder + "/" + name. MOSSLIGHT_DATA_DIR wins when it is set (tests, portable
    // installs); otherwise the platform's per-user folder from the provider. The folder is
    // created when missing. Never empty.
    [[nodiscard]] static std::string PersistentDataPath();

    // The SDL backend installs SDL's pref path here; until then the default below is used.
    // An empty answer from the provider falls back to the default.
    static void SetPrefPathProvider(PathProvider provider);
    // What SDL answers on Linux: $XDG_DATA_HOME (or ~/.local/share) + "/Velmora/Mosslight/".
    [[nodiscard]] static std::string DefaultPrefPath();

    [[nodiscard]] static FileResult ReadAllText(const std::string& path, std::string& text);
    // Atomic replace of the whole file. The folder must exist. On failure the old file
    // is untouched and no temporary file is left behind.
    [[nodiscard]] static FileResult WriteAllText(const std::string& path, std::string_view text);

    [[nodiscard]] static bool Exists(const std::string& path);  // file or folder
    [[nodiscard]] static bool FileExists(const std::string& path);
    [[nodiscard]] static bool DirectoryExists(const std::string& path);
    // Creates the folder and any missing parents; true when it exists afterwards.
    [[nodiscard]] static FileResult CreateDirectory(const std::string& path);
    // Removes a file or an empty folder; a missing path is not an error.
    [[nodiscard]] static FileResult Delete(const std::string& path);
    // Renames within one file system, replacing a file at `to`.
    [[nodiscard]] static FileResult Move(const std::string& from, const std::string& to);
    // Moves an unreadable file out of the way so that a fresh one can be written, keeping
    // it for a bug report: path + ".corrupt", or ".corrupt-2", ".corrupt-3", ... when taken.
    // `movedTo` receives the new path.
    [[nodiscard]] static FileResult MoveAside(const std::string& path, std::string& movedTo);
    // Names (not paths) of the entries of a folder, sorted; empty when it cannot be read.
    [[nodiscard]] static std::vector<std::string> List(const std::string& folder);
};

}  // namespace Velmora::Runtime
