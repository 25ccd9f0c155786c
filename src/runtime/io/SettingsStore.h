// A small key-value store of integers and texts kept in one JSON file: the game's
// one-off flags (such as whether the ad debug screen was shown once) live here, apart
// from the player profile.
//
// The file is read on first use. Every change is written through at once (atomically),
// so a flag set just before a crash survives; Save() writes again after a failed write.
// A file that cannot be parsed is moved aside with a warning and the store starts empty.
// Main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/io/FileResult.h"

namespace Velmora::Runtime {

class SettingsStore {
public:
    explicit SettingsStore(std::string filePath);

    [[nodiscard]] const std::string& FilePath() const noexcept { return _filePath; }

    // The stored value, or `defaultValue` when the key is absent or holds the other kind.
    [[nodiscard]] int GetInt(const std::string& key, int defaultValue = 0) const;
    [[nodiscard]] std::string GetString(const std::string& key,
                                        const std::string& defaultValue = {}) const;
    [[nodiscard]] bool HasKey(const std::string& key) const;

    // True when the value is stored and on disk. Keys and texts must be valid UTF-8;
    // anything else is refused (logged, nothing changes). When the write fails the
    // value stays in memory, the failure is logged and false is returned.
    bool SetInt(const std::string& key, int value);
    bool SetString(const std::string& key, std::string_view value);
    bool DeleteKey(const std::string& key);
    bool DeleteAll();

    // Writes the store when a change has not reached the disk yet.
    FileResult Save();

private:
    using Value = std::variant<int, std::string>;

    void EnsureLoaded() const;
    void Load() const;
    bool Store(const std::string& key, Value value);
    bool Commit();

    std::string _filePath;
    mutable std::map<std::string, Value> _values;
    mutable bool _loaded = false;
    bool _dirty = false;
};

}  // namespace Velmora::Runtime
