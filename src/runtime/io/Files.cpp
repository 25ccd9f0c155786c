// The persistent folder and the plain file operations. The atomic write lives in
// FilesWrite.cpp.
#include "runtime/io/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "runtime/core/Log.h"

namespace Velmora::Runtime {
namespace {

namespace fs = std::filesystem;

constexpr const char* DATA_DIR_ENV = "MOSSLIGHT_DATA_DIR";
constexpr const char* PREF_SUFFIX = "Velmora/Mosslight/";

// The mutex guards all of the fields below. It is not recursive and is held while the provider
// runs, so a provider must not call PersistentDataPath or SetPrefPathProvider itself.
struct FolderState {
    std::mutex mutex;
    Files::PathProvider provider;
    std::optional<std::string> prefPath;  // the provider's answer, asked once
    std::string lastFailedFolder;         // so a folder that cannot be made is logged once
};

// Built on first use, so code that runs during static initialisation can already ask for the
// folder.
FolderState& State() {
    static FolderState state;
    return state;
}

// An unset variable and one set to nothing look the same to callers: both mean "not given".
std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string HomeFolder() {
    std::string home = EnvOrEmpty("HOME");
    if (!home.empty()) return home;
    // No HOME (a service account, a stripped environment): ask the user database.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit, hence the fallback size. The strings in
    // `entry` point into this buffer, so pw_dir has to be copied into the returned string before
    // the buffer goes.
    std::string buffer(size > 0 ? static_cast<size_t>(size) : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // A return of 0 alone is not enough: a user id without an entry also gives 0, but leaves
    // `found` null.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return {};
}

// The size check keeps the root folder: "/data//" becomes "/data", while "/" stays "/".
std::string StripTrailingSlashes(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string ErrorText(const std::error_code& ec) {
    return ec.message();
}

}  // namespace

std::string Files::DefaultPrefPath() {
    std::string base = EnvOrEmpty("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME counts as unset; otherwise the data folder would depend on the
    // working directory. With HOME=/home/player/ the result is
    // "/home/player/.local/share/Velmora/Mosslight/".
    if (base.empty() || base.front() != '/') {
        const std::string home = HomeFolder();
        if (!home.empty()) {
            base = StripTrailingSlashes(home) + "/.local/share";
        } else {
            // Nowhere that belongs to the player: keep the game playable for this session.
            std::error_code ec;
            base = fs::temp_directory_path(ec).string();
            if (ec || base.empty()) base = "/tmp";
        }
    }
    return StripTrailingSlashes(base) + "/" + PREF_SUFFIX;
}

void Files::SetPrefPathProvider(PathProvider provider) {
    FolderState& state = State();
    std::lock_guard lock(state.mutex);
    state.provider = std::move(provider);
    // Drops the answer of the earlier provider, so the next PersistentDataPath call asks the new
    // one.
    state.prefPath.reset();
}

std::string Files::PersistentDataPath() {
    FolderState& state = State();
    // Read afresh on every call and never cached, so a changed variable takes effect at once; only
    // the provider's answer is kept.
    std::string folder = EnvOrEmpty(DATA_DIR_ENV);
    std::lock_guard lock(state.mutex);
    if (folder.empty()) {
        if (!state.prefPath) {
            std::string answer = state.provider ? state.provider() : std::string();
            state.prefPath = answer.empty() ? DefaultPrefPath() : std::move(answer);
        }
        folder = *state.prefPath;
    }
    folder = StripTrailingSlashes(std::move(folder));

    std::error_code ec;
    fs::create_directories(folder, ec);
    // Success is judged by whether the folder is there afterwards, since create_directories also
    // returns false for one that already existed. On failure the path is still returned, and the
    // caller's own read or write then reports its error.
    if (!fs::is_directory(folder, ec)) {
        if (state.lastFailedFolder != folder) {
            state.lastFailedFolder = folder;
            Log::Error("Cannot create the data folder " + folder +
                       (ec ? ": " + ErrorText(ec) : std::string()));
        }
    }
    return folder;
}

FileResult Files::ReadAllText(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return FileResult::Fail("Cannot open " + path + ": " + std::strerror(errno));
    struct stat info {};
    // Opening a folder read-only succeeds, so the kind is checked here, on the open descriptor
    // rather than the path: the file checked is then the file read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileResult::Fail("Cannot read " + path + ": not a regular file");
    }
    std::string content;
    // The size is only a hint that saves reallocations. The loop reads until end of file, so a
    // file that grows meanwhile is still taken whole.
    content.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            // Saved first, because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            return FileResult::Fail("Cannot read " + path + ": " + std::strerror(error));
        }
        content.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    // Assigned only after a complete read; on any failure the caller's `text` is unchanged.
    text = std::move(content);
    return FileResult::Ok();
}

// An error while looking, such as a parent folder without search permission, reads as "not there".
bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool Files::FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

FileResult Files::CreateDirectory(const std::string& path) {
    if (path.empty()) return FileResult::Fail("Cannot create a folder with an empty path");
    std::error_code ec;
    fs::create_directories(path, ec);
    // A second error code, so that the check does not wipe the reason create_directories gave,
    // which the message needs.
    std::error_code checkEc;
    if (fs::is_directory(path, checkEc)) return FileResult::Ok();
    return FileResult::Fail("Cannot create the folder " + path + ": " +
                            (ec ? ErrorText(ec) : std::string("a file is in the way")));
}

FileResult Files::Delete(const std::string& path) {
    if (path.empty()) return FileResult::Fail("Cannot delete an empty path");
    std::error_code ec;
    // A missing path returns false with `ec` clear, and so ends in Ok.
    fs::remove(path, ec);
    if (ec) return FileResult::Fail("Cannot delete " + path + ": " + ErrorText(ec));
    return FileResult::Ok();
}

FileResult Files::Move(const std::string& from, const std::string& to) {
    if (from.empty() || to.empty()) return FileResult::Fail("Cannot move with an empty path");
    // rename never copies: a target on another file system fails with EXDEV and the source stays
    // in place.
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return FileResult::Fail("Cannot move " + from + " to " + to + ": " + std::strerror(errno));
    }
    return FileResult::Ok();
}

FileResult Files::MoveAside(const std::string& path, std::string& movedTo) {
    if (!FileExists(path)) return FileResult::Fail("Cannot move aside " + path + ": no such file");
    constexpr int MAX_ATTEMPTS = 1000;
    for (int attempt = 1; attempt <= MAX_ATTEMPTS; ++attempt) {
        std::string candidate = path + ".corrupt";
        // The first try has no number: for "a.json" the names run "a.json.corrupt",
        // "a.json.corrupt-2", up to "a.json.corrupt-1000".
        if (attempt > 1) candidate.append("-").append(std::to_string(attempt));
        // Never replace an earlier corrupt copy: each one may be the only trace of a bug.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) ==
            0) {
            movedTo = std::move(candidate);
            return FileResult::Ok();
        }
        // The name is taken; go on to the next number.
        if (errno == EEXIST) continue;
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system without no-replace renames: check first, then rename.
            if (Exists(candidate)) continue;
            FileResult moved = Move(path, candidate);
            if (moved) movedTo = std::move(candidate);
            return moved;
        }
        return FileResult::Fail("Cannot move aside " + path + ": " + std::strerror(errno));
    }
    return FileResult::Fail("Cannot move aside " + path + ": too many corrupt copies");
}

std::vector<std::string> Files::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // An error ends the walk without a report, leaving the names gathered so far. Dot files are
    // included, which the sweep of temporary files in FilesWrite.cpp relies on.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Velmora::Runtime
