// Reading, checking and writing the settings file.
#include "runtime/io/SettingsStore.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "runtime/core/Log.h"
#include "runtime/io/Files.h"
#include "util/Utf.h"

namespace Velmora::Runtime {
namespace {

using Json = nlohmann::json;

}  // namespace

// Mirrors one JSON file of integers and texts in a map. Reads and changes go through
// EnsureLoaded() first, which fills the map from the file once per object. A change then updates
// the map, raises _dirty and calls Commit(), where Save() rewrites the whole file. _dirty drops
// only after a successful write, so a failed one is tried again by the next change or Save().
SettingsStore::SettingsStore(std::string filePath) : _filePath(std::move(filePath)) {}

void SettingsStore::EnsureLoaded() const {
    if (_loaded) return;
    // Set before Load() runs, so a missing or unreadable file is not tried again on every access;
    // the store just stays empty.
    _loaded = true;
    Load();
}

void SettingsStore::Load() const {
    _values.clear();
    if (!Files::Exists(_filePath)) return;
    std::string text;
    if (FileResult read = Files::ReadAllText(_filePath, text); !read) {
        Log::Error("Settings not loaded: " + read.Error());
        return;
    }
    // With exceptions turned off, bad syntax gives a discarded value, which the next test catches
    // together with valid JSON of another shape, such as [1].
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        std::string movedTo;
        if (FileResult moved = Files::MoveAside(_filePath, movedTo); moved) {
            Log::Warning("Settings file " + _filePath + " is corrupt; moved to " + movedTo +
                         ", starting with empty settings");
        } else {
            Log::Warning("Settings file " + _filePath +
                         " is corrupt, starting with empty settings; " + moved.Error());
        }
        return;
    }
    for (const auto& [key, value] : root.items()) {
        if (value.is_number_integer()) {
            // The parser keeps non-negative integers as unsigned and negative ones as signed, so
            // each kind is compared in its own 64-bit type before narrowing. 3000000000 exceeds
            // 2147483647 and is ignored; -5 takes the signed branch and fits.
            const bool fits = value.is_number_unsigned()
                                  ? value.get<uint64_t>() <=
                                        static_cast<uint64_t>(std::numeric_limits<int>::max())
                                  : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                        value.get<int64_t>() <= std::numeric_limits<int>::max();
            if (fits) {
                _values.emplace(key, static_cast<int>(value.get<int64_t>()));
                continue;
            }
        } else if (value.is_string()) {
            _values.emplace(key, value.get<std::string>());
            continue;
        }
        Log::Warning("Settings key \"" + key + "\" holds neither an integer nor a text; ignored");
    }
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    EnsureLoaded();
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    // Null when the key holds a text: "7" is not converted, and the caller gets the default.
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key,
                                     const std::string& defaultValue) const {
    EnsureLoaded();
    const auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

bool SettingsStore::HasKey(const std::string& key) const {
    EnsureLoaded();
    return _values.count(key) != 0;
}

bool SettingsStore::SetInt(const std::string& key, int value) {
    return Store(key, value);
}

bool SettingsStore::SetString(const std::string& key, std::string_view value) {
    // The JSON library's dump() throws on invalid UTF-8 by default, so bad text has to be stopped
    // before it enters the map.
    if (!Util::Utf::IsValid(value)) {
        Log::Error("Settings key \"" + key + "\" not set: the text is not valid UTF-8");
        return false;
    }
    return Store(key, std::string(value));
}

bool SettingsStore::Store(const std::string& key, Value value) {
    if (!Util::Utf::IsValid(key)) {
        Log::Error("Settings key not set: the key is not valid UTF-8");
        return false;
    }
    EnsureLoaded();
    auto it = _values.find(key);
    // An equal value skips the write only when nothing is pending; after a failed write, setting
    // the same value again retries it.
    if (it != _values.end() && it->second == value && !_dirty) return true;
    _values.insert_or_assign(key, std::move(value));
    _dirty = true;
    return Commit();
}

bool SettingsStore::DeleteKey(const std::string& key) {
    EnsureLoaded();
    // The erase runs whatever _dirty holds. An absent key counts as success without a write,
    // unless an earlier change is still pending.
    if (_values.erase(key) == 0 && !_dirty) return true;
    _dirty = true;
    return Commit();
}

bool SettingsStore::DeleteAll() {
    EnsureLoaded();
    if (_values.empty() && !_dirty) return true;
    _values.clear();
    _dirty = true;
    return Commit();
}

bool SettingsStore::Commit() {
    FileResult saved = Save();
    if (!saved) Log::Error("Settings not saved: " + saved.Error());
    return saved.IsOk();
}

FileResult SettingsStore::Save() {
    if (!_dirty) return FileResult::Ok();
    // Starts as an object so that an emptied store is written as {}; a default Json would be
    // written as null, which Load() treats as corrupt.
    Json root = Json::object();
    for (const auto& [key, value] : _values) {
        if (const int* number = std::get_if<int>(&value)) {
            root[key] = *number;
        } else {
            root[key] = std::get<std::string>(value);
        }
    }
    FileResult written = Files::WriteAllText(_filePath, root.dump(2) + "\n");
    if (written) _dirty = false;
    return written;
}

}  // namespace Velmora::Runtime
