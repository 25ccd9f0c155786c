// The data folder's whole-file write behind the profile, the settings and the data cache,
// through the one atomic write (util/AtomicWrite.h).
//
// The text goes to ".<name>.tmp-<pid>-<n>" in the target's own folder. A process killed
// between creating and renaming its temporary file leaves it behind; the next successful
// write of the same file by a live process sweeps such leftovers.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/io/Files.h"
#include "util/AtomicWrite.h"

namespace Velmora::Runtime {
namespace {

// Keeps temporary names within the file system's name limit for long target names.
constexpr size_t MAX_NAME_IN_TEMP = 120;

std::string TempPrefix(const std::string& name) {
    std::string prefix = ".";
    prefix.append(name, 0, MAX_NAME_IN_TEMP).append(".tmp-");
    return prefix;
}

std::string Name(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Errno(int error) {
    return std::strerror(error);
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
    const std::string folder = Util::FolderOf(path);
    if (!DirectoryExists(folder)) {
        return FileResult::Fail("Cannot write " + path + ": the folder " + folder +
                                " does not exist");
    }

    const int error = Util::WriteAtomically(path, text, folder + "/" + TempPrefix(name));
    if (error != 0) return FileResult::Fail("Cannot write " + path + ": " + Errno(error));
    SweepLeftovers(folder, name);
    return FileResult::Ok();
}

}  // namespace Velmora::Runtime
