// What the fuzz drivers of outside inputs share: a stop that a sanitizer reports as a
// finding, and a private data folder (profile, settings, static cache) made once per run.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "runtime/core/Log.h"

namespace MosslightFuzz {

inline void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// A fresh folder under the temporary folder, set as the game's persistent folder, with the
// log kept off the terminal (the inputs are meant to make it complain).
inline const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        // In memory where there is such a folder: every save flushes to the disk.
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "mosslight-fuzz-XXXXXX").string();
        Require(::mkdtemp(pattern.data()) != nullptr);
        ::setenv("MOSSLIGHT_DATA_DIR", pattern.c_str(), 1);
        Velmora::Runtime::Log::SetConsoleEcho(false);
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// Empties the data folder between two inputs.
inline void ClearDataFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder(), ec)) {
        std::filesystem::remove_all(entry.path(), ec);
    }
}

}  // namespace MosslightFuzz
