// The atomic whole-file write behind the profile, the settings and the data cache.
//
// The text goes to ".<name>.tmp-<pid>-<n>" in the target's own folder (a rename is only
// atomic within one file system), is written out and fsync'ed, and is then renamed over
// the target; the folder is fsync'ed last so that the rename itself survives a power cut.
// A process killed between creating and renaming its temporary file leaves it behind;
// the next successful write of the same file by a live process sweeps such leftovers.
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/io/Files.h"

namespace Velmora::Runtime {
namespace {

// Keeps temporary names within the file system's name limit for long target names.
constexpr size_t MAX_NAME_IN_TEMP = 120;

std::atomic<unsigned long> g_tempCounter{0};

std::string TempPrefix(const std::string& name) {
    std::string prefix = ".";
    prefix.append(name, 0, MAX_NAME_IN_TEMP).append(".tmp-");
    return prefix;
}

std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string Name(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Errno(int error) {
    return std::strerror(error);
}

bool WriteFully(int fd, std::string_view text, int& error) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t wrote = ::write(fd, data, left);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        data += wrote;
        left -= static_cast<size_t>(wrote);
    }
    return true;
}

bool SyncFully(int fd, int& error) {
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        error = errno;
        return false;
    }
    return true;
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    int ignored = 0;
    // The new content is already in place; a folder that cannot be synced only weakens
    // the guarantee against a power cut, not against a crash of the game.
    (void)SyncFully(fd, ignored);
    ::close(fd);
}

bool IsDeadProcess(long pid) {
    if (pid <= 0) return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes temporary files of this target left by processes that no longer run.
void SweepLeftovers(const std::string& folder, const std::string& name) {
    const std::string prefix = TempPrefix(name);
    const long self = static_cast<long>(::getpid());
    for (const std::string& entry : Files::List(folder)) {
        if (entry.compare(0, prefix.size(), prefix) != 0) continue;
        char* end = nullptr;
        const long pid = std::strtol(entry.c_str() + prefix.size(), &end, 10);
        if (end == nullptr || *end != '-' || pid == self || !IsDeadProcess(pid)) continue;
        ::unlink((folder + "/" + entry).c_str());
    }
}

}  // namespace

FileResult Files::WriteAllText(const std::string& path, std::string_view text) {
    const std::string name = Name(path);
    if (name.empty() || name == "." || name == "..") {
        return FileResult::Fail("Cannot write \"" + path + "\": not a file path");
    }
    if (DirectoryExists(path)) return FileResult::Fail("Cannot write " + path + ": it is a folder");
    const std::string folder = Folder(path);
    if (!DirectoryExists(folder)) {
        return FileResult::Fail("Cannot write " + path + ": the folder " + folder +
                                " does not exist");
    }

    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + "/" + TempPrefix(name) + std::to_string(::getpid()) + "-" +
               std::to_string(g_tempCounter.fetch_add(1));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return FileResult::Fail("Cannot write " + path + ": " + Errno(errno));

    int error = 0;
    const bool written = WriteFully(fd, text, error) && SyncFully(fd, error);
    // close() can report a deferred write error (network and some local file systems).
    if (::close(fd) != 0 && written && errno != EINTR) error = errno;
    if (!written || error != 0) {
        ::unlink(temp.c_str());
        return FileResult::Fail("Cannot write " + path + ": " + Errno(error));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = errno;
        ::unlink(temp.c_str());
        return FileResult::Fail("Cannot write " + path + ": " + Errno(error));
    }
    SyncFolder(folder);
    SweepLeftovers(folder, name);
    return FileResult::Ok();
}

}  // namespace Velmora::Runtime
