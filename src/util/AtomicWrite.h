// The one atomic whole-file write of the game and its tools: the bytes go to a temporary
// file beside the target (a rename is only atomic within one file system), are written out
// and flushed to the disk, and the temporary is renamed over the target; the folder is
// flushed last so that the rename itself survives a power cut. A crash or a full disk
// leaves the old file or the new one, never a part of either.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::Util {

// Replaces the file at `path` with `bytes`. The temporary is named `temporaryPrefix` +
// "<pid>-<n>" (a path in the target's folder; callers pick a prefix they can recognise to
// sweep what a killed process left). The folder must exist. Returns 0, or the errno of the
// step that failed; the old file is then untouched and no temporary is left behind.
[[nodiscard]] int WriteAtomically(const std::string& path, std::string_view bytes,
                                  const std::string& temporaryPrefix);

// The folder of `path` without a trailing '/' ("." for a bare name, "/" at the root).
[[nodiscard]] std::string FolderOf(const std::string& path);

}  // namespace Velmora::Util
