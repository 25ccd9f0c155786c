// The atomic whole-file write; see AtomicWrite.h.
#include "util/AtomicWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace Velmora::Util {
namespace {

std::atomic<unsigned long> g_tempCounter{0};

bool WriteFully(int fd, std::string_view bytes, int& error) {
    const char* data = bytes.data();
    size_t left = bytes.size();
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

}  // namespace

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

int WriteAtomically(const std::string& path, std::string_view bytes,
                    const std::string& temporaryPrefix) {
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = temporaryPrefix + std::to_string(::getpid()) + "-" +
               std::to_string(g_tempCounter.fetch_add(1));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return errno;

    int error = 0;
    const bool written = WriteFully(fd, bytes, error) && SyncFully(fd, error);
    // close() can report a deferred write error (network and some local file systems).
    if (::close(fd) != 0 && written && errno != EINTR) error = errno;
    if (!written || error != 0) {
        ::unlink(temp.c_str());
        return error;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = errno;
        ::unlink(temp.c_str());
        return error;
    }
    SyncFolder(FolderOf(path));
    return 0;
}

}  // namespace Velmora::Util
