// Xlib's compose cache in the data folder; see SdlComposeCache.h.
#include "runtime/sdl/SdlComposeCache.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace Velmora::Runtime::Sdl {

bool UseComposeCache(const std::filesystem::path& folder) {
    if (std::getenv("XCOMPOSECACHE") != nullptr) return false;
    const std::string path = folder.string();
    // Xlib reads "FOLDER=NAME" as a folder and a name for the table: one with '=' in it would
    // be cut short.
    if (path.empty() || path.find('=') != std::string::npos) return false;
    std::error_code error;
    if (std::filesystem::create_directory(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    }
    // Xlib uses only a folder of the player's that nobody else can write to.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
        (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return false;
    }
    return ::setenv("XCOMPOSECACHE", path.c_str(), 0) == 0;
}

}  // namespace Velmora::Runtime::Sdl
